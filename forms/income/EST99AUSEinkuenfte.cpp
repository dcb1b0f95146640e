/*
 * Binds one Anlage AUS income line to its record and decides whether the line holds anything.
 */
#include "forms/income/EST99AUSEinkuenfte.h"

EST99AUSEinkuenfte::EST99AUSEinkuenfte(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99AUSEinkuenfte::EST99AUSEinkuenfte(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99AUSEinkuenfte::~EST99AUSEinkuenfte() { Destroy(); }

int EST99AUSEinkuenfte::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The seven amounts take slots 0, 1, 3, 4, 6, 7 and 8, skipping 2 and 5.
    m.Betrag("m_EnthalteneFiktiveNachDBA", 0, m_EnthalteneFiktiveNachDBA);
    m.Betrag("m_AnzurechnedeAuslSteuern", 1, m_AnzurechnedeAuslSteuern);
    m.Betrag("m_AbzuziehendeSteuern", 3, m_AbzuziehendeSteuern);
    m.Betrag("m_Einkuenfte", 4, m_Einkuenfte);
    m.Betrag("m_KSOAbzuziehendeSteuern", 6, m_KSOAbzuziehendeSteuern);
    m.Betrag("m_KSOWKo", 7, m_KSOWKo);
    m.Betrag("m_EinnahmenKSO", 8, m_EinnahmenKSO);
    m.Text("m_AndereEinkunftsquelle", 0, m_AndereEinkunftsquelle);
    m.Text("m_KapitalvermEinkunftsquelle", 1, m_KapitalvermEinkunftsquelle);
    m.Text("m_Staat", 2, m_Staat);
    return m.Result();
}

// Texts are tested before amounts, and amounts with !=, so -0.0 counts as empty and NaN as filled;
// a line holding only a state name returns 0 at the first test.
int EST99AUSEinkuenfte::IsEmpty() {
    if (!m_AndereEinkunftsquelle.IsEmpty() || !m_KapitalvermEinkunftsquelle.IsEmpty() || !m_Staat.IsEmpty())
        return 0;
    for (double v : {m_EnthalteneFiktiveNachDBA, m_AnzurechnedeAuslSteuern, m_AbzuziehendeSteuern, m_Einkuenfte,
                     m_KSOAbzuziehendeSteuern, m_KSOWKo, m_EinnahmenKSO})
        if (v != 0.0) return 0;
    return 1;
}
