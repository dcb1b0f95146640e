/*
 * Binds one withdrawn or sold plot to its dimension record: area units on integer slots 0 to 2
 * with square metres first, acquisition cost, costs and proceeds on amount slots 0 to 2, and the
 * cadastral text and the date each on slot 0 of their kind.
 */
#include "forms/agriculture/EST99LEntnahmeGrundstuecke.h"

EST99LEntnahmeGrundstuecke::EST99LEntnahmeGrundstuecke(PtBase* db)
    : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LEntnahmeGrundstuecke::EST99LEntnahmeGrundstuecke(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99LEntnahmeGrundstuecke::~EST99LEntnahmeGrundstuecke() { Destroy(); }

int EST99LEntnahmeGrundstuecke::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_qm", 0, m_qm);
    m.Int("m_a", 1, m_a);
    m.Int("m_ha", 2, m_ha);
    m.Betrag("m_AK", 0, m_AK);
    m.Betrag("m_Kosten", 1, m_Kosten);
    m.Betrag("m_Erloes", 2, m_Erloes);
    m.Text("m_BezeichnungKataster", 0, m_BezeichnungKataster);
    m.Date("m_TagEntnahmeVeraeusserung", 0, m_TagEntnahmeVeraeusserung);
    return m.Result();
}
