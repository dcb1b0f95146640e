/*
 * Maps the taxpayer's own items onto a form record and exchanges two flags, three amounts, a date
 * and the loss-breakdown sub-record with storage.
 */
#include "forms/main/EST99Steuerpflichtiger.h"

EST99Steuerpflichtiger::EST99Steuerpflichtiger(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99Steuerpflichtiger::EST99Steuerpflichtiger(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99Steuerpflichtiger::~EST99Steuerpflichtiger() { Destroy(); }

int EST99Steuerpflichtiger::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Slot 0 holds the spouse's flag and slot 1 the taxpayer's.
    m.UShort("m_bEUAuslandEhegatte", 0, m_bEUAuslandEhegatte);
    m.UShort("m_bEUAuslandStpfl", 1, m_bEUAuslandStpfl);
    m.Betrag("m_VerlustabzugStpfl", 0, m_VerlustabzugStpfl);
    m.Betrag("m_ESTErsatzleistungStpfl", 1, m_ESTErsatzleistungStpfl);
    m.Betrag("m_StFrei630", 2, m_StFrei630);
    m.Date("m_Verzinsungsdatum", 0, m_Verzinsungsdatum);
    // Sub-record slot 0; HasVerlust reads this pointer together with m_VerlustabzugStpfl.
    m.Pointer("m_pobjEST99VerlustNach", 0, m_pobjEST99VerlustNach, "EST99VerlustNach");
    return m.Result();
}
