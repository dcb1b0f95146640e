/*
 * Binds one further expense amount and its line reference to slot 0 of their kinds; the default
 * constructor skips Init until InitEmbedded is called.
 */
#include "forms/agriculture/EST99LWeitereBA.h"

EST99LWeitereBA::EST99LWeitereBA(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LWeitereBA::EST99LWeitereBA(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LWeitereBA::EST99LWeitereBA() : ContractMap(nullptr, 1, 0) {}

EST99LWeitereBA::~EST99LWeitereBA() { Destroy(); }

int EST99LWeitereBA::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Betrag", 0, m_Betrag);
    m.Text("m_LautZeile", 0, m_LautZeile);
    return m.Result();
}
