/*
 * Stores and loads the five payment amounts and the harvest date of one harvest year.
 */
#include "forms/agriculture/EST99WErnten.h"

EST99WErnten::EST99WErnten(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99WErnten::EST99WErnten(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99WErnten::~EST99WErnten() { Destroy(); }

// Amounts take indices 0 to 4 and the date its own index 0.
int EST99WErnten::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Verrechnungen", 0, m_Verrechnungen);
    m.Betrag("m_Gutschriften", 1, m_Gutschriften);
    m.Betrag("m_Nachzahlungen", 2, m_Nachzahlungen);
    m.Betrag("m_Abschlusszahlungen", 3, m_Abschlusszahlungen);
    m.Betrag("m_Vorauszahlungen", 4, m_Vorauszahlungen);
    m.Date("m_ErnteJahr", 0, m_ErnteJahr);
    return m.Result();
}
