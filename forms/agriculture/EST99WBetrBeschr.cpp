#include "forms/agriculture/EST99WBetrBeschr.h"

#include <cstdint>

namespace {

// Each unit by itself, wrapped to 32 bits as the record's ints are.
int Difference(int left, int right) { return static_cast<int>(std::int64_t{left} - right); }

}  // namespace

EST99WBetrBeschr::EST99WBetrBeschr(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99WBetrBeschr::EST99WBetrBeschr(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99WBetrBeschr::EST99WBetrBeschr() : ContractMap(nullptr, 1, 0) {}

// Loads the new record first, so the differences are what the caller finds afterwards.
// Without a database no record is made: the result stays unbound, and its Store fails.
EST99WBetrBeschr::EST99WBetrBeschr(PtBase* db, int ha, int a, int qm)
    : ContractMap(db ? new StFormularDimension(db) : nullptr, db ? 0 : 1, 0) {
    Init();
    m_Flaeche_ha = ha;
    m_Flaeche_a = a;
    m_Flaeche_qm = qm;
}

EST99WBetrBeschr::~EST99WBetrBeschr() { Destroy(); }

int EST99WBetrBeschr::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Flaeche_qm", 0, m_Flaeche_qm);
    m.Int("m_Flaeche_a", 1, m_Flaeche_a);
    m.Int("m_Flaeche_ha", 2, m_Flaeche_ha);
    return m.Result();
}

void EST99WBetrBeschr::operator=(const EST99WBetrBeschr& other) {
    m_Flaeche_ha = other.m_Flaeche_ha;
    m_Flaeche_a = other.m_Flaeche_a;
    m_Flaeche_qm = other.m_Flaeche_qm;
}

EST99WBetrBeschr EST99WBetrBeschr::operator-(const EST99WBetrBeschr& other) {
    PtBase* db = m_pObject ? m_pObject->GetBase() : nullptr;
    return EST99WBetrBeschr(db, Difference(m_Flaeche_ha, other.m_Flaeche_ha),
                            Difference(m_Flaeche_a, other.m_Flaeche_a), Difference(m_Flaeche_qm, other.m_Flaeche_qm));
}
