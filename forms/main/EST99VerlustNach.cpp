/*
 * Maps the nine loss amounts of one person to amount slots 0 to 8, tests them for emptiness, and
 * in HasVerlust combines that test with a separate loss deduction.
 */
#include "forms/main/EST99VerlustNach.h"

EST99VerlustNach::EST99VerlustNach(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99VerlustNach::EST99VerlustNach(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99VerlustNach::~EST99VerlustNach() { Destroy(); }

int EST99VerlustNach::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_LuF", 0, m_LuF);
    m.Betrag("m_Gewerbe", 1, m_Gewerbe);
    m.Betrag("m_Selbstaendig", 2, m_Selbstaendig);
    m.Betrag("m_NichtSelbst", 3, m_NichtSelbst);
    m.Betrag("m_Kapital", 4, m_Kapital);
    m.Betrag("m_VuV", 5, m_VuV);
    m.Betrag("m_Sonstige", 6, m_Sonstige);
    m.Betrag("m_PrivVeraeuss", 7, m_PrivVeraeuss);
    m.Betrag("m_Leistungen", 8, m_Leistungen);
    return m.Result();
}

int EST99VerlustNach::IsEmpty() {
    // The == test also holds for -0.0, so a negative zero leaves the record empty.
    for (double amount : {m_LuF, m_Gewerbe, m_Selbstaendig, m_NichtSelbst, m_Kapital, m_VuV, m_Sonstige,
                          m_PrivVeraeuss, m_Leistungen})
        if (!(amount == 0.0)) return 0;
    return 1;
}

int HasVerlust(double verlustabzug, EST99VerlustNach* breakdown) {
    // A deduction of -1200 returns 1 before the breakdown is read; with 0 and a null breakdown the
    // result is 0.
    if (!(verlustabzug == 0.0)) return 1;
    if (!breakdown) return 0;
    return breakdown->IsEmpty() ? 0 : 1;
}
