/*
 * Binds a wage-tax card and each of its employment relations to stored records. The constructors
 * attach a fresh or an existing record and call Init, and the destructors call Destroy.
 * ExchangeData pairs every member with its name and a slot number. The card reaches its relations
 * only through three pointer members, and neither class computes anything.
 */
#include "forms/employment/EST99NLohnStKarte.h"

// Creates a fresh record on the given database and passes 0 as the second base argument. The
// record constructor below wraps an existing record and passes 1; the card's constructors follow
// the same pattern.
EST99NLStKDienstverhaeltnis::EST99NLStKDienstverhaeltnis(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99NLStKDienstverhaeltnis::EST99NLStKDienstverhaeltnis(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99NLStKDienstverhaeltnis::~EST99NLStKDienstverhaeltnis() { Destroy(); }

// Amount slots run from 0 to 22 in the reverse order of the header's declarations. Text and date
// slots count from 0 on their own, so m_ZeitraumU and m_EndeDienstVerh both use slot 0.
int EST99NLStKDienstverhaeltnis::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_EinbehaltSolZVon9", 0, m_EinbehaltSolZVon9);
    m.Betrag("m_EinbehaltenerSolZ", 1, m_EinbehaltenerSolZ);
    m.Betrag("m_SpaltenNummer", 2, m_SpaltenNummer);
    m.Betrag("m_SozialVersicherung", 3, m_SozialVersicherung);
    m.Betrag("m_AGZuschussFreiwKrankenvers", 4, m_AGZuschussFreiwKrankenvers);
    m.Betrag("m_AGZuschussDoppelteHaushaltsf", 5, m_AGZuschussDoppelteHaushaltsf);
    m.Betrag("m_AGZuschussVerpflegung", 6, m_AGZuschussVerpflegung);
    m.Betrag("m_AGPauschalBesteuert", 7, m_AGPauschalBesteuert);
    m.Betrag("m_AGErsatzFahrtenWohnung", 8, m_AGErsatzFahrtenWohnung);
    m.Betrag("m_ALATE", 9, m_ALATE);
    m.Betrag("m_ALDBA", 10, m_ALDBA);
    m.Betrag("m_Kurzarbeitergeld", 11, m_Kurzarbeitergeld);
    m.Betrag("m_EinbehalteneKiStEhegatte", 12, m_EinbehalteneKiStEhegatte);
    m.Betrag("m_EinbehalteneKiSt", 13, m_EinbehalteneKiSt);
    m.Betrag("m_EinbehalteESt", 14, m_EinbehalteESt);
    m.Betrag("m_ErmaessigtBesteuerteEntschaed", 15, m_ErmaessigtBesteuerteEntschaed);
    m.Betrag("m_ALMehrereKjOhne10", 16, m_ALMehrereKjOhne10);
    m.Betrag("m_VersorgungsbezMehrereKj", 17, m_VersorgungsbezMehrereKj);
    m.Betrag("m_Versorgungsbezuege", 18, m_Versorgungsbezuege);
    m.Betrag("m_KiStEhegatte", 19, m_KiStEhegatte);
    m.Betrag("m_KiStAN", 20, m_KiStAN);
    m.Betrag("m_Lohnsteuer", 21, m_Lohnsteuer);
    m.Betrag("m_BruttoArbeitslohn", 22, m_BruttoArbeitslohn);
    m.Text("m_ZeitraumU", 0, m_ZeitraumU);
    m.Date("m_EndeDienstVerh", 0, m_EndeDienstVerh);
    m.Date("m_BeginnDienstVerh", 1, m_BeginnDienstVerh);
    return m.Result();
}

EST99NLohnStKarte::EST99NLohnStKarte(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99NLohnStKarte::EST99NLohnStKarte(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NLohnStKarte::~EST99NLohnStKarte() { Destroy(); }

int EST99NLohnStKarte::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // m_Nummer takes integer slot 0 while m_SumSolZ takes amount slot 0, so integer and amount
    // slots are counted apart.
    m.Int("m_Nummer", 0, m_Nummer);
    m.Betrag("m_SumSolZ", 0, m_SumSolZ);
    m.Betrag("m_SumKirchEhe", 1, m_SumKirchEhe);
    m.Betrag("m_SumKirchSt", 2, m_SumKirchSt);
    m.Betrag("m_SumLohnst", 3, m_SumLohnst);
    m.Betrag("m_SumBrutto", 4, m_SumBrutto);
    // Each pointer entry also names the class EST99NLStKDienstverhaeltnis of the sub-record it
    // holds.
    m.Pointer("m_pobjEST99NLStKDienstverhaeltnis3", 0, m_pobjEST99NLStKDienstverhaeltnis3,
              "EST99NLStKDienstverhaeltnis");
    m.Pointer("m_pobjEST99NLStKDienstverhaeltnis2", 1, m_pobjEST99NLStKDienstverhaeltnis2,
              "EST99NLStKDienstverhaeltnis");
    m.Pointer("m_pobjEST99NLStKDienstverhaeltnis1", 2, m_pobjEST99NLStKDienstverhaeltnis1,
              "EST99NLStKDienstverhaeltnis");
    return m.Result();
}
