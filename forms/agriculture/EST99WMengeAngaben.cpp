/*
 * Stores and loads the quantities of one trade direction and carries each older int over to its
 * long on load. The five older ints and the five longs each take indices 0 to 4.
 */
#include "forms/agriculture/EST99WMengeAngaben.h"

#include "forms/agriculture/MoveOlderMember.h"

EST99WMengeAngaben::EST99WMengeAngaben(PtBase* db) : AfterEveryLoad(new StFormularDimension(db), 0, 0) { Init(); }

EST99WMengeAngaben::EST99WMengeAngaben(StFormularDimension* record) : AfterEveryLoad(record, 1, 0) { Init(); }

EST99WMengeAngaben::~EST99WMengeAngaben() { Destroy(); }

// Each call is separate, so a quantity whose older int is already -1 keeps its long while another
// with an older of 0 or more is overwritten.
void EST99WMengeAngaben::AfterLoad() {
    MoveOlderMember(m_TraubenKgOld, m_TraubenKg);
    MoveOlderMember(m_MaischeKgOld, m_MaischeKg);
    MoveOlderMember(m_MostLiterOld, m_MostLiter);
    MoveOlderMember(m_FassweinLiterOld, m_FassweinLiter);
    MoveOlderMember(m_FlaschenweinLiterOld, m_FlaschenweinLiter);
}

// The older ints come first, and each shares its index with the long it feeds.
int EST99WMengeAngaben::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_FlaschenweinLiterOld", 0, m_FlaschenweinLiterOld);
    m.Int("m_FassweinLiterOld", 1, m_FassweinLiterOld);
    m.Int("m_MostLiterOld", 2, m_MostLiterOld);
    m.Int("m_MaischeKgOld", 3, m_MaischeKgOld);
    m.Int("m_TraubenKgOld", 4, m_TraubenKgOld);
    m.Long("m_FlaschenweinLiter", 0, m_FlaschenweinLiter);
    m.Long("m_FassweinLiter", 1, m_FassweinLiter);
    m.Long("m_MostLiter", 2, m_MostLiter);
    m.Long("m_MaischeKg", 3, m_MaischeKg);
    m.Long("m_TraubenKg", 4, m_TraubenKg);
    return m.Result();
}
