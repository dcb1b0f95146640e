/*
 * Binds the two levels of Anlage U. The form record points to its application, and the application
 * carries four flags, two texts, three dates and a pointer to the maintenance payment.
 */
#include "forms/income/EST99U.h"

EST99UAntrag::EST99UAntrag(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99UAntrag::EST99UAntrag(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99UAntrag::~EST99UAntrag() { Destroy(); }

int EST99UAntrag::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Flags, texts, dates and pointers are each numbered from 0 in their own sequence.
    m.UShort("m_bEUUnterhaltsEmpf", 0, m_bEUUnterhaltsEmpf);
    m.UShort("m_ZustimmungLiegtVor", 1, m_ZustimmungLiegtVor);
    m.UShort("m_ZustimmungAntrag", 2, m_ZustimmungAntrag);
    m.UShort("m_OhneKinderunterhalt", 3, m_OhneKinderunterhalt);
    m.Text("m_FAStNrUnterhaltsempfaenger", 0, m_FAStNrUnterhaltsempfaenger);
    m.Text("m_AnschriftUnterhaltsempfaenger", 1, m_AnschriftUnterhaltsempfaenger);
    m.Date("m_DatumAlteZustimmung", 0, m_DatumAlteZustimmung);
    m.Date("m_Datum", 1, m_Datum);
    m.Date("m_GeburtstagUnterhaltsempfaenger", 2, m_GeburtstagUnterhaltsempfaenger);
    // The last argument matches EST99Unterhalt::kClassName, the class that maps sub-record 0.
    m.Pointer("m_pobjEST99Unterhalt", 0, m_pobjEST99Unterhalt, "EST99Unterhalt");
    return m.Result();
}

EST99U::EST99U(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99U::EST99U(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99U::~EST99U() { Destroy(); }

int EST99U::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Pointer("m_pobjEST99UAntrag", 0, m_pobjEST99UAntrag, "EST99UAntrag");
    return m.Result();
}
