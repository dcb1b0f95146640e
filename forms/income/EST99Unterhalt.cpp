/*
 * Binds one maintenance payment, its two amounts and the recipient's name, and computes the
 * deductible part.
 */
#include "forms/income/EST99Unterhalt.h"

EST99Unterhalt::EST99Unterhalt(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99Unterhalt::EST99Unterhalt(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) {
    Init();
}

EST99Unterhalt::~EST99Unterhalt() { Destroy(); }

int EST99Unterhalt::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Sachleistung", 0, m_Sachleistung);
    m.Betrag("m_Barleistung", 1, m_Barleistung);
    m.Text("m_NameUnterhaltsempfaenger", 0, m_NameUnterhaltsempfaenger);
    return m.Result();
}

double EST99Unterhalt::berechneAbzugsfaehigeULeistung() {
    const double sum = m_Barleistung + m_Sachleistung;
    // Cash 20000 plus kind 10000 gives 30000, which is capped to 27000; 5000 plus 0 stays 5000.
    return kHoechstbetrag < sum ? kHoechstbetrag : sum;
}
