/*
 * Maps one donation row onto a form record and exchanges its kind code, two amounts and name; the
 * rows sit in EST99SpendenSet, which the unlimited special expenses exchange as a set.
 */
#include "forms/main/EST99Spenden.h"

EST99Spenden::EST99Spenden(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99Spenden::EST99Spenden(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }

EST99Spenden::~EST99Spenden() { Destroy(); }

int EST99Spenden::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Typ", 0, m_Typ);
    m.Betrag("m_NachweisBetrag", 0, m_NachweisBetrag);
    m.Betrag("m_Betrag", 1, m_Betrag);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
    return m.Result();
}
