/*
 * Builds, tears down and exchanges one stored tax payment: both constructors hand the record to
 * the base and then run Init, the destructor runs Destroy, and ExchangeData visits its eight
 * fields by kind and index.
 */
#include "base/EST99SteuerZahlung.h"

EST99SteuerZahlung::EST99SteuerZahlung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99SteuerZahlung::EST99SteuerZahlung(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99SteuerZahlung::~EST99SteuerZahlung() { Destroy(); }

int EST99SteuerZahlung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_FuerJahr", 0, m_FuerJahr);
    m.Int("m_SteuerArt", 1, m_SteuerArt);
    m.Int("m_Typ", 2, m_Typ);
    m.Int("m_Zurechenbarkeit", 3, m_Zurechenbarkeit);
    m.Int("m_Quartal", 4, m_Quartal);
    m.Betrag("m_Betrag", 0, m_Betrag);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
    m.Date("m_ZahlDatum", 0, m_ZahlDatum);
    return m.Result();
}
