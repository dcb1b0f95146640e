/*
 * Binds one person's business amounts and set of partial-business sales to the record, and reports
 * it empty when all seventeen amounts are 0.0; unlike the self-employment record, the set is bound
 * after the amounts.
 */
#include "forms/income/EST99GSEEinkuenfteGewerbe.h"

EST99GSEEinkuenfteGewerbe::EST99GSEEinkuenfteGewerbe(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99GSEEinkuenfteGewerbe::EST99GSEEinkuenfteGewerbe(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99GSEEinkuenfteGewerbe::~EST99GSEEinkuenfteGewerbe() { Destroy(); }

int EST99GSEEinkuenfteGewerbe::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Amounts take slots 3 to 9 and 11 to 20, skipping 0 to 2 and 10, and run against the header's
    // order, with m_ErsterBetrieb at 17 and m_VerlustzuwGes at 20.
    m.Betrag("m_AbgezogeneVerguetungen", 3, m_AbgezogeneVerguetungen);
    m.Betrag("m_Organschaft", 4, m_Organschaft);
    m.Betrag("m_BeguenstigteSonstigeGewinne", 5, m_BeguenstigteSonstigeGewinne);
    m.Betrag("m_Tarifbegrenzung", 6, m_Tarifbegrenzung);
    m.Betrag("m_VG17EStGvHSatz", 7, m_VG17EStGvHSatz);
    m.Betrag("m_VGNach17EStG", 8, m_VGNach17EStG);
    m.Betrag("m_VGGanzerBetriebAlter", 9, m_VGGanzerBetriebAlter);
    m.Betrag("m_WeitereMitunternehmer", 11, m_WeitereMitunternehmer);
    m.Betrag("m_DritterMitunternehmer", 12, m_DritterMitunternehmer);
    m.Betrag("m_ZweiterMitunternehmer", 13, m_ZweiterMitunternehmer);
    m.Betrag("m_ErsterMitunternehmer", 14, m_ErsterMitunternehmer);
    m.Betrag("m_GesonderterFeststellung", 15, m_GesonderterFeststellung);
    m.Betrag("m_WeitereBetriebe", 16, m_WeitereBetriebe);
    m.Betrag("m_ErsterBetrieb", 17, m_ErsterBetrieb);
    m.Betrag("m_VGOhneFreibetrag", 18, m_VGOhneFreibetrag);
    m.Betrag("m_ErhoehteAbsetzung", 19, m_ErhoehteAbsetzung);
    m.Betrag("m_VerlustzuwGes", 20, m_VerlustzuwGes);
    m.Set("m_objSetEST99VGTeilbetrieb", 0, m_objSetEST99VGTeilbetrieb, "EST99VGTeilbetriebSet");
    return m.Result();
}

int EST99GSEEinkuenfteGewerbe::IsEmpty() {
    // All seventeen amount members are tested in turn, and the first non-zero one ends the loop
    // with 0; -0.0 passes as zero, and a record whose only value is m_Organschaft = 500.0 returns
    // 0.
    for (double v : {m_ErsterBetrieb, m_WeitereBetriebe, m_GesonderterFeststellung, m_ErsterMitunternehmer,
                     m_ZweiterMitunternehmer, m_DritterMitunternehmer, m_WeitereMitunternehmer, m_VGGanzerBetriebAlter,
                     m_VGNach17EStG, m_VG17EStGvHSatz, m_Tarifbegrenzung, m_BeguenstigteSonstigeGewinne, m_Organschaft,
                     m_AbgezogeneVerguetungen, m_VGOhneFreibetrag, m_ErhoehteAbsetzung, m_VerlustzuwGes})
        if (v != 0.0) return 0;  // NaN too
    return 1;
}
