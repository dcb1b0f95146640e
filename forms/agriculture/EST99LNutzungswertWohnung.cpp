/*
 * Binds the dwelling's five fitting flags, its size and three dates to its dimension record; the
 * flags and the size use one run of integer slots without overlap, 0 to 4 and then 5.
 */
#include "forms/agriculture/EST99LNutzungswertWohnung.h"

EST99LNutzungswertWohnung::EST99LNutzungswertWohnung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LNutzungswertWohnung::EST99LNutzungswertWohnung(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99LNutzungswertWohnung::~EST99LNutzungswertWohnung() { Destroy(); }

int EST99LNutzungswertWohnung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_WC", 0, m_WC);
    m.UShort("m_Warmwasser", 1, m_Warmwasser);
    m.UShort("m_Bad", 2, m_Bad);
    m.UShort("m_Sammelheizung", 3, m_Sammelheizung);
    m.UShort("m_Ofenheizung", 4, m_Ofenheizung);
    m.Int("m_Groesse", 5, m_Groesse);
    // The dates run year of construction, end and start on date slots 0 to 2.
    m.Date("m_Bj", 0, m_Bj);
    m.Date("m_Bis", 1, m_Bis);
    m.Date("m_Vom", 2, m_Vom);
    return m.Result();
}
