/*
 * Stores and loads the receipts of Anlage W and three pointers to harvest-year records. The older
 * int is exchanged first and the long later in the same pass; AfterLoad then runs on the loaded
 * values.
 */
#include "forms/agriculture/EST99WBetriebseinnahmen.h"

#include "forms/agriculture/MoveOlderMember.h"

EST99WBetriebseinnahmen::EST99WBetriebseinnahmen(PtBase* db) : AfterEveryLoad(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99WBetriebseinnahmen::EST99WBetriebseinnahmen(StFormularDimension* record) : AfterEveryLoad(record, 1, 0) {
    Init();
}

EST99WBetriebseinnahmen::~EST99WBetriebseinnahmen() { Destroy(); }

// Example: an older 1200 sets m_EigenverbrauchLiter to 1200 and the older to -1, so a later load
// leaves the long alone. An older 0 also counts and sets the long to 0.
void EST99WBetriebseinnahmen::AfterLoad() {
    MoveOlderMember(m_EigenverbrauchLiterOld, m_EigenverbrauchLiter);
}

int EST99WBetriebseinnahmen::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_EigenverbrauchLiterOld", 0, m_EigenverbrauchLiterOld);
    m.Betrag("m_SelbstvermarktungBesen", 0, m_SelbstvermarktungBesen);
    m.Betrag("m_Summe", 1, m_Summe);
    m.Betrag("m_Ausgleichsleistungen", 2, m_Ausgleichsleistungen);
    m.Betrag("m_SonstigeEinnahmen2", 3, m_SonstigeEinnahmen2);
    m.Betrag("m_SonstigeEinnahmen1", 4, m_SonstigeEinnahmen1);
    m.Betrag("m_VeraeusserungEntnahme", 5, m_VeraeusserungEntnahme);
    m.Betrag("m_OeffentlicheZuschuesse", 6, m_OeffentlicheZuschuesse);
    m.Betrag("m_Entschaedigungen", 7, m_Entschaedigungen);
    m.Betrag("m_Zinsen", 8, m_Zinsen);
    m.Betrag("m_EigenverbrauchNutzungen", 9, m_EigenverbrauchNutzungen);
    m.Betrag("m_Eigenverbrauch", 10, m_Eigenverbrauch);
    m.Betrag("m_BesenStraussenwirtschaft", 11, m_BesenStraussenwirtschaft);
    m.Betrag("m_Selbstvermarktung", 12, m_Selbstvermarktung);
    m.Text("m_SonstigeEinnahmenBezeichnung2", 0, m_SonstigeEinnahmenBezeichnung2);
    m.Text("m_SonstigeEinnahmenBezeichnung1", 1, m_SonstigeEinnahmenBezeichnung1);
    m.Long("m_EigenverbrauchLiter", 0, m_EigenverbrauchLiter);
    // Each kind of member counts its own indices from 0, so these pointers take 0 to 2 beside
    // amounts 0 to 12.
    m.Pointer("m_pobjEST99WErnten[0]", 0, m_pobjEST99WErnten[0], "EST99WErnten");
    m.Pointer("m_pobjEST99WErnten[1]", 1, m_pobjEST99WErnten[1], "EST99WErnten");
    m.Pointer("m_pobjEST99WErnten[2]", 2, m_pobjEST99WErnten[2], "EST99WErnten");
    return m.Result();
}
