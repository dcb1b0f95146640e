/*
 * Binds the meal-allowance record of Anlage N to its stored slots, and only stores and loads it.
 */
#include "forms/employment/EST99NPBVerpflegung.h"

EST99NPBVerpflegung::EST99NPBVerpflegung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99NPBVerpflegung::EST99NPBVerpflegung(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NPBVerpflegung::~EST99NPBVerpflegung() { Destroy(); }

int EST99NPBVerpflegung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_nTaetigUeber10", 3, m_nTaetigUeber10);
    m.Int("m_nTaetigUeber14", 4, m_nTaetigUeber14);
    m.Int("m_nTaetigUeber24", 5, m_nTaetigUeber24);
    // The unsigned shorts continue the integers' numbering at 6 and 7 instead of starting again at
    // 0.
    m.UShort("m_bEinsatzWechselTaet", 6, m_bEinsatzWechselTaet);
    m.UShort("m_bFahrtaet", 7, m_bFahrtaet);
    m.Betrag("m_SumPBVerpflTaet", 0, m_SumPBVerpflTaet);
    return m.Result();
}
