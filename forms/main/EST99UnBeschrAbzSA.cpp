/*
 * Maps the unlimited special expenses onto a form record and exchanges their amounts, texts,
 * dates, two training sub-records, thirteen split values, three row sets and the child reference
 * set. After each load AfterLoad hands twelve older single amounts to their split values, and
 * IsEmpty reads the splits, not those amounts. CalcRentenUndDauerndeLasten derives the thirteenth
 * split, the annuity and burden total, from three stored amounts and writes it back.
 */
#include "forms/main/EST99UnBeschrAbzSA.h"

#include <cmath>

// A record made on the database uses the reference dimension type, as this record carries
// reference entries; a record handed in is opened with 1.
EST99UnBeschrAbzSA::EST99UnBeschrAbzSA(PtBase* db) : AfterEveryLoad(new StFormularVerweisDimension(db), 0, 0) {
    Init();
}

EST99UnBeschrAbzSA::EST99UnBeschrAbzSA(StFormularDimension* record) : AfterEveryLoad(record, 1, 0) { Init(); }

EST99UnBeschrAbzSA::~EST99UnBeschrAbzSA() { Destroy(); }

// Twelve pairs in the slot order of ExchangeData; m_GetrSumRentenDauerndeLasten has no older
// amount and is set by CalcRentenUndDauerndeLasten instead.
void EST99UnBeschrAbzSA::AfterLoad() {
    m_GetrUnterhaltsLeistung.TakeOverSum(m_UnterhaltsLeistung, 0);
    m_GetrHauswEinnahmenErgebnis.TakeOverSum(m_HauswEinnahmenErgebnis, 0);
    m_GetrSteuerberatungsKosten.TakeOverSum(m_SteuerberatungsKosten, 0);
    m_GetrSchulgeld.TakeOverSum(m_Schulgeld, 0);
    m_GetrSpenden10vH.TakeOverSum(m_Spenden10vH, 0);
    m_GetrSpenden5vH.TakeOverSum(m_Spenden5vH, 0);
    m_GetrSpendenParteien.TakeOverSum(m_SpendenParteien, 0);
    m_GetrSpendenWaelVer.TakeOverSum(m_SpendenWaelVer, 0);
    m_GetrSpenden10vHBetriebsFA.TakeOverSum(m_Spenden10vHBetriebsFA, 0);
    m_GetrSpenden5vHBetriebsFA.TakeOverSum(m_Spenden5vHBetriebsFA, 0);
    m_GetrSpendenParteienBetriebsFA.TakeOverSum(m_SpendenParteienBetriebsFA, 0);
    m_GetrSpendenWaelVerBetriebsFA.TakeOverSum(m_SpendenWaelVerBetriebsFA, 0);
}

// Amounts use slots 0 to 21 and the percentage its own slot 0; the two training pointers and
// thirteen split values share one sub-record numbering: 0 spouse, 1 taxpayer, then 2 to 14.
int EST99UnBeschrAbzSA::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_SummeBetraegeZuBerBeras", 0, m_SummeBetraegeZuBerBeras);
    m.Betrag("m_SummeBetraegeBeras", 1, m_SummeBetraegeBeras);
    m.Betrag("m_Schulgeld", 2, m_Schulgeld);
    m.Betrag("m_Zinsen", 3, m_Zinsen);
    m.Betrag("m_SpendenWaelVer", 4, m_SpendenWaelVer);
    m.Betrag("m_SpendenWaelVerBetriebsFA", 5, m_SpendenWaelVerBetriebsFA);
    m.Betrag("m_SpendenParteien", 6, m_SpendenParteien);
    m.Betrag("m_SpendenParteienBetriebsFA", 7, m_SpendenParteienBetriebsFA);
    m.Betrag("m_Spenden5vHBetriebsFA", 8, m_Spenden5vHBetriebsFA);
    m.Betrag("m_Spenden5vH", 9, m_Spenden5vH);
    m.Betrag("m_Spenden10vHBetriebsFA", 10, m_Spenden10vHBetriebsFA);
    m.Betrag("m_Spenden10vH", 11, m_Spenden10vH);
    m.Betrag("m_DauerndeLasten", 12, m_DauerndeLasten);
    m.Betrag("m_RentenGezahlt", 13, m_RentenGezahlt);
    m.Betrag("m_SummeUmsaetzLoehne", 14, m_SummeUmsaetzLoehne);
    m.Betrag("m_SteuerberatungsKosten", 15, m_SteuerberatungsKosten);
    m.Betrag("m_HauswBeschaeftVerh", 16, m_HauswBeschaeftVerh);
    m.Betrag("m_UnterhaltsLeistung", 17, m_UnterhaltsLeistung);
    m.Betrag("m_KiStErstattung", 18, m_KiStErstattung);
    m.Betrag("m_KiStZahlung", 19, m_KiStZahlung);
    m.Betrag("m_HauswEinnahmenErgebnis", 20, m_HauswEinnahmenErgebnis);
    m.Betrag("m_HauswEinnahmen", 21, m_HauswEinnahmen);
    // Stored as a percentage; CalcRentenUndDauerndeLasten divides it by 100.
    m.Prozent("m_RentenAbziehbar", 0, m_RentenAbziehbar);
    m.Text("m_BezeichnungSchule", 0, m_BezeichnungSchule);
    m.Text("m_BerufsAusbBezeichnung", 1, m_BerufsAusbBezeichnung);
    m.Text("m_DauerndeLastenBezeichnung", 2, m_DauerndeLastenBezeichnung);
    m.Text("m_RentenBezeichnung", 3, m_RentenBezeichnung);
    m.Text("m_BerufsAusbAufwendungsart", 4, m_BerufsAusbAufwendungsart);
    m.Date("m_HauswBeschaeftVerhBis", 0, m_HauswBeschaeftVerhBis);
    m.Date("m_HauswBeschaeftVerhVon", 1, m_HauswBeschaeftVerhVon);
    m.Pointer("m_pobjEST99BerufsAusbildungEhegatte", 0, m_pobjEST99BerufsAusbildungEhegatte, "EST99BerufsAusbildung");
    m.Pointer("m_pobjEST99BerufsAusbildungStpfl", 1, m_pobjEST99BerufsAusbildungStpfl, "EST99BerufsAusbildung");
    const char* split = "EST99GetrennteVeranlDaten";
    m.Embedded("m_GetrUnterhaltsLeistung", 2, m_GetrUnterhaltsLeistung, split);
    m.Embedded("m_GetrHauswEinnahmenErgebnis", 3, m_GetrHauswEinnahmenErgebnis, split);
    m.Embedded("m_GetrSteuerberatungsKosten", 4, m_GetrSteuerberatungsKosten, split);
    m.Embedded("m_GetrSchulgeld", 5, m_GetrSchulgeld, split);
    m.Embedded("m_GetrSpenden10vH", 6, m_GetrSpenden10vH, split);
    m.Embedded("m_GetrSpenden5vH", 7, m_GetrSpenden5vH, split);
    m.Embedded("m_GetrSpendenParteien", 8, m_GetrSpendenParteien, split);
    m.Embedded("m_GetrSpendenWaelVer", 9, m_GetrSpendenWaelVer, split);
    m.Embedded("m_GetrSpenden10vHBetriebsFA", 10, m_GetrSpenden10vHBetriebsFA, split);
    m.Embedded("m_GetrSpenden5vHBetriebsFA", 11, m_GetrSpenden5vHBetriebsFA, split);
    m.Embedded("m_GetrSpendenParteienBetriebsFA", 12, m_GetrSpendenParteienBetriebsFA, split);
    m.Embedded("m_GetrSpendenWaelVerBetriebsFA", 13, m_GetrSpendenWaelVerBetriebsFA, split);
    m.Embedded("m_GetrSumRentenDauerndeLasten", 14, m_GetrSumRentenDauerndeLasten, split);
    m.Set("m_objSetEST99Spenden", 0, m_objSetEST99Spenden, "EST99SpendenSet");
    m.Set("m_objSetEST99Schulgeld", 1, m_objSetEST99Schulgeld, "EST99SchulgeldSet");
    m.Set("m_objSetEST99Zinsen", 2, m_objSetEST99Zinsen, "EST99ZinsenSet");
    // The children for the school fees are exchanged as a reference set, apart from the three row
    // sets.
    m.RefSet("m_objSetEST99KindSchulgeld", 0, m_objSetEST99KindSchulgeld, "EST99KindQSet");
    return m.Result();
}

int EST99UnBeschrAbzSA::IsEmpty() {
    // A mapped training record counts whatever it holds; its own IsEmpty always says no.
    for (EST99BerufsAusbildung* training : {m_pobjEST99BerufsAusbildungStpfl, m_pobjEST99BerufsAusbildungEhegatte})
        if (training && !training->IsEmpty()) return 0;
    auto zero = [](double amount) { return amount == 0.0; };  // a NaN is not
    // m_RentenAbziehbar is tested on its own, so 50 per cent with m_RentenGezahlt at 0 still
    // returns 0.
    if (!zero(m_KiStZahlung) || !zero(m_KiStErstattung) || !m_GetrUnterhaltsLeistung.IsEmpty() ||
        !zero(m_HauswBeschaeftVerh) || !m_GetrSteuerberatungsKosten.IsEmpty() || !zero(m_SummeUmsaetzLoehne) ||
        !zero(m_RentenGezahlt) || !zero(m_RentenAbziehbar) || !zero(m_DauerndeLasten))
        return 0;
    // Nine of the thirteen splits; the annuity total split is not tested, but its three source
    // amounts are tested just above.
    for (EST99GetrennteVeranlDaten* split :
         {&m_GetrSpenden10vH, &m_GetrSpenden10vHBetriebsFA, &m_GetrSpenden5vH, &m_GetrSpenden5vHBetriebsFA,
          &m_GetrSpendenParteienBetriebsFA, &m_GetrSpendenParteien, &m_GetrSpendenWaelVerBetriebsFA,
          &m_GetrSpendenWaelVer, &m_GetrSchulgeld})
        if (!split->IsEmpty()) return 0;
    // Last m_SummeBetraegeBeras and m_SummeBetraegeZuBerBeras: 1 only when both compare equal to
    // 0.0, so a NaN in either gives 0.
    return zero(m_SummeBetraegeBeras) && zero(m_SummeBetraegeZuBerBeras) ? 1 : 0;
}

// Example: m_RentenAbziehbar 27, m_RentenGezahlt 10000 and m_DauerndeLasten 300 give 27 * 10000 /
// 100 + 300 = 3000; with m_DauerndeLasten at -5000 the sum is -2300 and 0 is stored.
double EST99UnBeschrAbzSA::CalcRentenUndDauerndeLasten() {
    const double x = m_RentenAbziehbar * m_RentenGezahlt / 100.0 + m_DauerndeLasten;
    // A sum below zero, infinite or not a number deducts nothing; keeping the earlier total
    // would report a stale deduction as current once the burdens were corrected.
    m_GetrSumRentenDauerndeLasten.Gesamt(std::isfinite(x) && x >= 0.0 ? x : 0.0);
    // Read back from the split rather than returned as x, so the caller gets what the split holds
    // after the store.
    return m_GetrSumRentenDauerndeLasten.Gesamt();
}
