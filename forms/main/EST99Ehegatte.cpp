/*
 * Maps the spouse's items onto a form record and exchanges three amounts and the loss-breakdown
 * sub-record at slot 0, the pointer that HasVerlust reads together with m_Verlustabzug.
 */
#include "forms/main/EST99Ehegatte.h"

EST99Ehegatte::EST99Ehegatte(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99Ehegatte::EST99Ehegatte(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99Ehegatte::~EST99Ehegatte() { Destroy(); }

int EST99Ehegatte::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_ESTErsatzleistung", 0, m_ESTErsatzleistung);
    m.Betrag("m_Verlustabzug", 1, m_Verlustabzug);
    m.Betrag("m_StFrei630", 2, m_StFrei630);
    m.Pointer("m_pobjEST99VerlustNach", 0, m_pobjEST99VerlustNach, "EST99VerlustNach");
    return m.Result();
}
