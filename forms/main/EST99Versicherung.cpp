/*
 * Binds the eight members of one insurance row to stored slots: four integer codes, three amounts
 * and one text, with each kind numbered from 0 on its own.
 */
#include "forms/main/EST99Versicherung.h"

EST99Versicherung::EST99Versicherung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

// The new-record constructor always passes 0, while this one hands its existing flag through
// unchanged.
EST99Versicherung::EST99Versicherung(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) {
    Init();
}

EST99Versicherung::~EST99Versicherung() { Destroy(); }

int EST99Versicherung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_StpflEhegatte", 0, m_StpflEhegatte);
    m.Int("m_AnzahlTeilBetraege", 1, m_AnzahlTeilBetraege);
    m.Int("m_Typ", 2, m_Typ);
    m.Int("m_Art", 3, m_Art);
    m.Betrag("m_TeilBetragGezahlt", 0, m_TeilBetragGezahlt);
    m.Betrag("m_BetragGezahlt", 1, m_BetragGezahlt);
    m.Betrag("m_BetragErstattet", 2, m_BetragErstattet);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
    return m.Result();
}
