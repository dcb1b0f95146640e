/*
 * Anlage VA maps: EST99VAAnteil holds ten income amounts for one person, and EST99VA points to one
 * such record for the taxpayer and one for the spouse. ExchangeData binds the fields and pointers
 * to indexed slots. The form's IsEmpty asks each person's record, so the form counts as empty when
 * each pointer is null or points to a record of zeros.
 */
#include "forms/property/EST99VA.h"

#include "forms/property/PropertyHelpers.h"

// A new record is passed with 0 and a loaded one with 1.
EST99VAAnteil::EST99VAAnteil(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99VAAnteil::EST99VAAnteil(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99VAAnteil::~EST99VAAnteil() { Destroy(); }

int EST99VAAnteil::ExchangeData(StDataExchange* x) {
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
    m.Betrag("m_GewerbTierzucht", 9, m_GewerbTierzucht);
    return m.Result();
}

int EST99VAAnteil::IsEmpty() {
    return AllZero({m_LuF, m_Gewerbe, m_Selbstaendig, m_NichtSelbst, m_Kapital, m_VuV, m_Sonstige, m_PrivVeraeuss,
                    m_Leistungen, m_GewerbTierzucht});
}

EST99VA::EST99VA(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99VA::EST99VA(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99VA::~EST99VA() { Destroy(); }

int EST99VA::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Pointer("m_pobjEST99VAAnteil_Stpfl", 0, m_pobjEST99VAAnteil_Stpfl, "EST99VAAnteil");
    m.Pointer("m_pobjEST99VAAnteil_Ehegatte", 1, m_pobjEST99VAAnteil_Ehegatte, "EST99VAAnteil");
    return m.Result();
}

int EST99VA::IsEmpty() {
    // A missing record for a person counts as empty, so a form with both pointers null is empty.
    auto empty = [](EST99VAAnteil* a) { return !a || a->IsEmpty() != 0; };
    return empty(m_pobjEST99VAAnteil_Stpfl) && empty(m_pobjEST99VAAnteil_Ehegatte) ? 1 : 0;
}
