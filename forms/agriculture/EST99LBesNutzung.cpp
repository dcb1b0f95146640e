/*
 * Binds the three amounts and three area units of a special use of Anlage L to its dimension
 * record through ExchangeData; unlike EST99LNutzung, hectares lie on integer slot 0 and square
 * metres on 2.
 */
#include "forms/agriculture/EST99LBesNutzung.h"

EST99LBesNutzung::EST99LBesNutzung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LBesNutzung::EST99LBesNutzung(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LBesNutzung::EST99LBesNutzung() : ContractMap(nullptr, 1, 0) {}

EST99LBesNutzung::~EST99LBesNutzung() { Destroy(); }

int EST99LBesNutzung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Betrag1", 0, m_Betrag1);
    m.Betrag("m_Betrag2", 1, m_Betrag2);
    m.Betrag("m_Betrag3", 2, m_Betrag3);
    m.Int("m_ha", 0, m_ha);
    m.Int("m_a", 1, m_a);
    m.Int("m_qm", 2, m_qm);
    return m.Result();
}
