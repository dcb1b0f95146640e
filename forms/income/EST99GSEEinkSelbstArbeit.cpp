/*
 * Binds one person's self-employment amounts and set of partial-business sales to the record, and
 * reports the record empty when all eleven amounts are 0.0.
 */
#include "forms/income/EST99GSEEinkSelbstArbeit.h"

EST99GSEEinkSelbstArbeit::EST99GSEEinkSelbstArbeit(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99GSEEinkSelbstArbeit::EST99GSEEinkSelbstArbeit(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99GSEEinkSelbstArbeit::~EST99GSEEinkSelbstArbeit() { Destroy(); }

int EST99GSEEinkSelbstArbeit::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Set("m_objSetEST99VGTeilbetrieb", 0, m_objSetEST99VGTeilbetrieb, "EST99VGTeilbetriebSet");
    // The set takes set slot 0, apart from amount slot 0; the amounts take slots 0 to 6, 8 and 11
    // to 13, skipping 7, 9 and 10.
    m.Betrag("m_FreiberuflTaetigkeit", 0, m_FreiberuflTaetigkeit);
    m.Betrag("m_GesonderterFeststellung", 1, m_GesonderterFeststellung);
    m.Betrag("m_Beteiligung", 2, m_Beteiligung);
    m.Betrag("m_WeitereBeteiligungen", 3, m_WeitereBeteiligungen);
    m.Betrag("m_TaetigAls", 4, m_TaetigAls);
    m.Betrag("m_WeitereTaetigkeiten", 5, m_WeitereTaetigkeiten);
    m.Betrag("m_VGGanzerBetriebAlter", 6, m_VGGanzerBetriebAlter);
    m.Betrag("m_BeguenstigteSonstigeGewinne", 8, m_BeguenstigteSonstigeGewinne);
    m.Betrag("m_AbgezogeneVerguetungen", 11, m_AbgezogeneVerguetungen);
    m.Betrag("m_ErhoehteAbsetzung", 12, m_ErhoehteAbsetzung);
    m.Betrag("m_VGOhneFreibetrag", 13, m_VGOhneFreibetrag);
    return m.Result();
}

// Every amount member is tested; -0.0 equals 0.0 and so counts as empty, while a single 0.01 in
// m_TaetigAls makes the result 0.
int EST99GSEEinkSelbstArbeit::IsEmpty() {
    for (double v : {m_AbgezogeneVerguetungen, m_BeguenstigteSonstigeGewinne, m_VGGanzerBetriebAlter,
                     m_WeitereTaetigkeiten, m_TaetigAls, m_WeitereBeteiligungen, m_Beteiligung,
                     m_GesonderterFeststellung, m_FreiberuflTaetigkeit, m_ErhoehteAbsetzung, m_VGOhneFreibetrag})
        if (v != 0.0) return 0;  // NaN too
    return 1;
}
