/*
 * Binds an area's three integers to its dimension record, square metres on slot 0 and hectares on
 * 2; the default constructor skips Init, which InitEmbedded calls later.
 */
#include "forms/agriculture/EST99LNutzung.h"

EST99LNutzung::EST99LNutzung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LNutzung::EST99LNutzung(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LNutzung::EST99LNutzung() : ContractMap(nullptr, 1, 0) {}

EST99LNutzung::~EST99LNutzung() { Destroy(); }

int EST99LNutzung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_qm", 0, m_qm);
    m.Int("m_a", 1, m_a);
    m.Int("m_ha", 2, m_ha);
    return m.Result();
}
