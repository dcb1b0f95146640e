/*
 * Stores one amount in the foreign currency and in DM, with a rounding mode, and derives the DM
 * side from a rate per 100 foreign units. The mode goes through ExchangeData, but CopyValuesFrom
 * and RemoveValues leave it alone and IsEmpty ignores it.
 */
#include "forms/employment/EST99NGreWertPaar.h"

#include "brunmo/betrag.h"

EST99NGreWertPaar::EST99NGreWertPaar(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99NGreWertPaar::EST99NGreWertPaar(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NGreWertPaar::EST99NGreWertPaar() : ContractMap(nullptr, 1, 0) {}

EST99NGreWertPaar::~EST99NGreWertPaar() { Destroy(); }

EST99NGreWertPaar& EST99NGreWertPaar::operator=(const EST99NGreWertPaar& other) {
    CopyValuesFrom(other);
    return *this;
}

int EST99NGreWertPaar::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_WertAusl", 0, m_WertAusl);
    m.Betrag("m_WertDM", 1, m_WertDM);
    m.Int("m_eRundung", 0, m_eRundung);
    return m.Result();
}

// A value that is not a number counts as an amount.
int EST99NGreWertPaar::IsEmpty() { return m_WertAusl == 0.0 && m_WertDM == 0.0 ? 1 : 0; }

// Example: 333 foreign units at rate 123.45 give 3.33 × 123.45 = 411.0885. Mode 1 returns 412,
// mode 2 returns 411, and mode 0 returns 411.0885 unrounded.
double EST99NGreWertPaar::CalcDM(double rate, unsigned short store) {
    double dm = m_WertAusl / 100.0;
    dm = dm * rate;
    if (m_eRundung == RundungAuf)
        dm = CTBetrag(dm).dAufRunden(0);
    else if (m_eRundung == RundungAb)
        dm = CTBetrag(dm).dAbRunden(0);
    if (store) m_WertDM = dm;
    return dm;
}

void EST99NGreWertPaar::CopyValuesFrom(const EST99NGreWertPaar& other) {
    m_WertAusl = other.m_WertAusl;
    m_WertDM = other.m_WertDM;
}

void EST99NGreWertPaar::RemoveValues() {
    m_WertAusl = 0.0;
    m_WertDM = 0.0;
}
