/*
 * Stores a total and the spouse's share of it, each set through a method that ignores negative
 * input and then clamps the spouse's share to the total. The constructors bind the value to a new
 * sub-record, to an existing one, or to none when it is held inside another record. ExchangeData
 * maps the two amounts by name and index.
 */
#include "base/EST99GetrennteVeranlDaten.h"

EST99GetrennteVeranlDaten::EST99GetrennteVeranlDaten(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99GetrennteVeranlDaten::EST99GetrennteVeranlDaten(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99GetrennteVeranlDaten::EST99GetrennteVeranlDaten() : ContractMap(nullptr, 1, 0) {}

EST99GetrennteVeranlDaten::EST99GetrennteVeranlDaten(const EST99GetrennteVeranlDaten& other)
    : ContractMap(nullptr, 1, 0), m_Gesamt(other.m_Gesamt), m_Ehegatte(other.m_Ehegatte) {}

// Only the amounts are assigned; the record this object is bound to stays as it was.
EST99GetrennteVeranlDaten& EST99GetrennteVeranlDaten::operator=(const EST99GetrennteVeranlDaten& other) {
    if (&other != this) {
        m_Gesamt = other.m_Gesamt;
        m_Ehegatte = other.m_Ehegatte;
    }
    return *this;
}

EST99GetrennteVeranlDaten::~EST99GetrennteVeranlDaten() { Destroy(); }

int EST99GetrennteVeranlDaten::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Gesamt", 0, m_Gesamt);
    m.Betrag("m_Ehegatte", 1, m_Ehegatte);
    return m.Result();
}

int EST99GetrennteVeranlDaten::IsEmpty() { return m_Gesamt == 0.0 && m_Ehegatte == 0.0 ? 1 : 0; }

void EST99GetrennteVeranlDaten::Validate() {
    // Keeps the taxpayer's share, which is the total minus the spouse's share, from going
    // negative: a total of 1000 with a spouse's share of 1500 leaves the spouse's share at 1000.
    if (m_Ehegatte > m_Gesamt) m_Ehegatte = m_Gesamt;
}

double EST99GetrennteVeranlDaten::Gesamt(double x) {
    // A negative x only reads the value. Lowering the total also lowers the spouse's share, so
    // setting the total to 800 over a spouse's share of 1000 leaves both at 800.
    if (x >= 0) m_Gesamt = x;
    Validate();
    return m_Gesamt;
}

double EST99GetrennteVeranlDaten::Ehegatte(double x) {
    if (x >= 0) m_Ehegatte = x;
    Validate();
    return m_Ehegatte;
}

void EST99GetrennteVeranlDaten::DelEhegatte() {
    m_Gesamt = m_Gesamt - m_Ehegatte;
    m_Ehegatte = 0;
}

double EST99GetrennteVeranlDaten::TakeOverSum(double& older, unsigned short force) {
    // Taking over an older 500 into an empty value gives a total of 500, a spouse's share of 0 and
    // an older of 0. The total is returned either way.
    if ((IsEmpty() || force) && older >= 0) {
        m_Gesamt = older;
        m_Ehegatte = 0;
        older = 0;
    }
    return m_Gesamt;
}
