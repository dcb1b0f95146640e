/*
 * Binds Anlage W to its form record: the owned sub-records through pointers on slots 0 to 3, and
 * the three vineyard areas by value on 4 to 6. AfterLoad is private, and the friend declaration
 * lets the AfterEveryLoad base call it.
 */
#include "forms/agriculture/EST99W.h"

#include "forms/agriculture/MoveOlderMember.h"

EST99W::EST99W(PtBase* db) : AfterEveryLoad(new StFormular(db), 0) { Init(); }

EST99W::EST99W(StFormular* record) : AfterEveryLoad(record, 1) { Init(); }

EST99W::~EST99W() { Destroy(); }

void EST99W::AfterLoad() {
    // The int kept on integer slot 1 goes in first, and the 32-bit stock on Long slot 0 second.
    MoveOlderMember(m_WeinBestandLiterOld, m_WeinBestandLiter);
}

int EST99W::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_MengenangabenFuerWjAbJuli", 0, m_MengenangabenFuerWjAbJuli);
    m.Int("m_WeinBestandLiterOld", 1, m_WeinBestandLiterOld);
    m.Betrag("m_Gewinn", 0, m_Gewinn);
    m.Betrag("m_Schulden", 1, m_Schulden);
    m.Betrag("m_Forderung", 2, m_Forderung);
    m.Betrag("m_WeinBestandDM", 3, m_WeinBestandDM);
    m.Betrag("m_BetriebsausgabenWohnung", 4, m_BetriebsausgabenWohnung);
    m.Betrag("m_MietwertWohnung", 5, m_MietwertWohnung);
    m.Text("m_NameVorname", 0, m_NameVorname);
    m.Long("m_WeinBestandLiter", 0, m_WeinBestandLiter);
    m.Pointer("m_pobjEST99WMengeAngabenZukauf", 0, m_pobjEST99WMengeAngabenZukauf, "EST99WMengeAngaben");
    m.Pointer("m_pobjEST99WMengeAngabenVerkauf", 1, m_pobjEST99WMengeAngabenVerkauf, "EST99WMengeAngaben");
    m.Pointer("m_pobjEST99WBetriebseinnahmen", 2, m_pobjEST99WBetriebseinnahmen, "EST99WBetriebseinnahmen");
    m.Pointer("m_pobjEST99WBetriebsausgaben", 3, m_pobjEST99WBetriebsausgaben, "EST99WBetriebsausgaben");
    // The index order differs from the declaration order: the unplanted area takes 4 though it is
    // declared second, and the valued area takes 5.
    m.Embedded("m_EST99WFlaecheNichtBestockt", 4, m_EST99WFlaecheNichtBestockt, "EST99WBetrBeschr");
    m.Embedded("m_EST99WBewFlaeche", 5, m_EST99WBewFlaeche, "EST99WBetrBeschr");
    m.Embedded("m_EST99WJungFelder", 6, m_EST99WJungFelder, "EST99WBetrBeschr");
    return m.Result();
}
