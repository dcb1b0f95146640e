/*
 * Maps one child's childcare claim onto a form record and exchanges its flag, four amounts, two
 * texts, nine periods and the child reference. A record made on the database uses the reference
 * dimension type, as the record carries the child's reference entry. A record handed in keeps the
 * flag its caller gives.
 */
#include "forms/main/EST99Kinderbetreuung.h"

EST99Kinderbetreuung::EST99Kinderbetreuung(PtBase* db) : ContractMap(new StFormularVerweisDimension(db), 0, 0) {
    Init();
}

// existing goes through unchanged as the base's second argument, where the one-argument
// constructors of the other records fix it at 1.
EST99Kinderbetreuung::EST99Kinderbetreuung(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99Kinderbetreuung::~EST99Kinderbetreuung() { Destroy(); }

int EST99Kinderbetreuung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_Pauschbetrag", 0, m_Pauschbetrag);
    m.Betrag("m_StFreiAGErsatz", 0, m_StFreiAGErsatz);
    m.Betrag("m_AufwendungenBeruecksichtigt", 1, m_AufwendungenBeruecksichtigt);
    m.Betrag("m_Aufwendungen", 2, m_Aufwendungen);
    m.Betrag("m_PauschBetragHoehe", 3, m_PauschBetragHoehe);
    m.Text("m_AufwendungenArt", 0, m_AufwendungenArt);
    m.Text("m_NameAnschriftKind", 1, m_NameAnschriftKind);
    // Each period end first, then its start
    m.Date("m_DienstleistungenBis", 0, m_DienstleistungenBis);
    m.Date("m_DienstleistungenVon", 1, m_DienstleistungenVon);
    m.Date("m_ZumHaushaltBis", 2, m_ZumHaushaltBis);
    m.Date("m_ZumHaushaltVon", 3, m_ZumHaushaltVon);
    m.Date("m_EhegatteKrankBis", 4, m_EhegatteKrankBis);
    m.Date("m_EhegatteKrankVon", 5, m_EhegatteKrankVon);
    m.Date("m_EhegatteBehindertBis", 6, m_EhegatteBehindertBis);
    m.Date("m_EhegatteBehindertVon", 7, m_EhegatteBehindertVon);
    m.Date("m_EhegatteErwerbstaetigBis", 8, m_EhegatteErwerbstaetigBis);
    m.Date("m_EhegatteErwerbstaetigVon", 9, m_EhegatteErwerbstaetigVon);
    m.Date("m_KrankBis", 10, m_KrankBis);
    m.Date("m_KrankVon", 11, m_KrankVon);
    m.Date("m_BehindertBis", 12, m_BehindertBis);
    m.Date("m_BehindertVon", 13, m_BehindertVon);
    m.Date("m_ErwerbstaetigBis", 14, m_ErwerbstaetigBis);
    m.Date("m_ErwerbstaetigVon", 15, m_ErwerbstaetigVon);
    m.Date("m_GemeinsamerHaushBis", 16, m_GemeinsamerHaushBis);
    m.Date("m_GemeinsamerHaushVon", 17, m_GemeinsamerHaushVon);
    // The child is exchanged as an on-demand member of class EST99Kind at slot 0, a numbering
    // apart from the flat values above.
    m.OnDemand("m_pobjEST99Kind", 0, m_pobjEST99Kind, "EST99Kind");
    return m.Result();
}
