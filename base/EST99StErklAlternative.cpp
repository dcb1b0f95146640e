/*
 * Maps the return variant and runs the two per-child calculations. Both constructors end in Init,
 * which marks the child set before the base load. ExchangeData maps every personal field, form
 * flag, church-tax value and the three sets. BerechneKFB and BerechneHFB walk the child set
 * through ForEachKind and give each child the master data together with this variant's calculation
 * kind and assessment kind.
 */
#include "base/EST99StErklAlternative.h"
#include "forms/main/EST991A.h"

EST99StErklAlternative::EST99StErklAlternative(PtBase* db)
    : ContractMap(new StSteuerErklaerungsAlternative(db)) {
    Init();
}

// This constructor wraps an existing return-variant record. Init runs here too, so the child set
// is marked whichever constructor is used.
EST99StErklAlternative::EST99StErklAlternative(StSteuerErklaerungsAlternative* record) : ContractMap(record) {
    Init();
}

EST99StErklAlternative::~EST99StErklAlternative() { Destroy(); }

void EST99StErklAlternative::Init() {
    // The mark goes on the set of children before the load binds the set, every time.
    m_objSetEST99Kind.m_bSetMark = 1;
    ContractMap::Init();
}

int EST99StErklAlternative::ExchangeData(StDataExchange* x) {
    // The index counts per kind of value: UShort, Int and Enum share one run from 0 to 41, while
    // Text, Date, Prozent, Betrag and Set each start again at 0.
    Members m(this, x);
    m.UShort("m_AnlageENichtBeigefuegtWeil", 0, m_AnlageENichtBeigefuegtWeil);
    m.UShort("m_AnlageENichtBeigefuegt", 1, m_AnlageENichtBeigefuegt);
    m.UShort("m_AnlageSt", 2, m_AnlageSt);
    m.UShort("m_AnlageW", 3, m_AnlageW);
    m.UShort("m_AnlageK", 4, m_AnlageK);
    m.UShort("m_AnlageE", 5, m_AnlageE);
    m.UShort("m_AnlageL", 6, m_AnlageL);
    m.UShort("m_AnlageGSE", 7, m_AnlageGSE);
    m.Int("m_AnlageUAnzahl", 8, m_AnlageUAnzahl);
    m.UShort("m_AnlageU", 9, m_AnlageU);
    m.Int("m_AnlageFWAnzahl", 10, m_AnlageFWAnzahl);
    m.UShort("m_AnlageFW", 11, m_AnlageFW);
    m.Int("m_AnlageAUSAnzahlEhegatte", 12, m_AnlageAUSAnzahlEhegatte);
    m.Int("m_AnlageAUSAnzahl", 13, m_AnlageAUSAnzahl);
    m.UShort("m_AnlageAUS", 14, m_AnlageAUS);
    m.Int("m_AnlageVAnzahl", 15, m_AnlageVAnzahl);
    m.UShort("m_AnlageV", 16, m_AnlageV);
    m.UShort("m_AnlageNGREEhegatte", 17, m_AnlageNGREEhegatte);
    m.UShort("m_AnlageNGREStpfl", 18, m_AnlageNGREStpfl);
    m.UShort("m_AnlageNEhegatte", 19, m_AnlageNEhegatte);
    m.UShort("m_AnlageNStpfl", 20, m_AnlageNStpfl);
    m.UShort("m_AnlageKSO56", 21, m_AnlageKSO56);
    m.UShort("m_AnlageKSO34", 22, m_AnlageKSO34);
    m.UShort("m_AnlageKSO2", 23, m_AnlageKSO2);
    m.UShort("m_KeineAnlageKSO", 24, m_KeineAnlageKSO);
    m.UShort("m_AnlageKSO1", 25, m_AnlageKSO1);
    m.UShort("m_KontoInhaberKreuz", 26, m_KontoInhaberKreuz);
    m.UShort("m_EhegKiStPflichtig", 27, m_EhegKiStPflichtig);
    m.UShort("m_Guetergemeinschaft", 28, m_Guetergemeinschaft);
    m.UShort("m_StpflKiStKappung", 29, m_StpflKiStKappung);
    m.UShort("m_StpflKiStPflichtig", 30, m_StpflKiStPflichtig);
    m.UShort("m_Verheiratet", 31, m_Verheiratet);
    m.Enum("m_BerechnungsArt", 32, m_BerechnungsArt);
    m.Enum("m_VeranlagungsArt", 33, m_VeranlagungsArt);
    m.UShort("m_bVorausschau", 34, m_bVorausschau);
    m.Int("m_AnlageKinderAnzahl", 35, m_AnlageKinderAnzahl);
    m.UShort("m_AnlageKinder", 36, m_AnlageKinder);
    m.UShort("m_bStZNichtKopieren", 37, m_bStZNichtKopieren);
    m.UShort("m_bKiStVZnichtSondAus", 38, m_bKiStVZnichtSondAus);
    m.UShort("m_bUebertragenABFB", 39, m_bUebertragenABFB);
    m.UShort("m_AnlageKSOAnrechSteu", 40, m_AnlageKSOAnrechSteu);
    m.UShort("m_AnlageVA", 41, m_AnlageVA);
    m.Text("m_KontoInhaberName", 0, m_KontoInhaberName);
    m.Text("m_BezeichungOrt", 1, m_BezeichungOrt);
    m.Text("m_BLZ", 2, m_BLZ);
    m.Text("m_KontoNr", 3, m_KontoNr);
    m.Text("m_EBVOrt", 4, m_EBVOrt);
    m.Text("m_EBVPLZ", 5, m_EBVPLZ);
    m.Text("m_EBVStrasseHausNr", 6, m_EBVStrasseHausNr);
    m.Text("m_EBVVorname", 7, m_EBVVorname);
    m.Text("m_EBVName", 8, m_EBVName);
    m.Text("m_EhegBeruf", 9, m_EhegBeruf);
    m.Text("m_EhegReligion", 10, m_EhegReligion);
    m.Text("m_EhegOrt", 11, m_EhegOrt);
    m.Text("m_EhegPLZ", 12, m_EhegPLZ);
    m.Text("m_EhegStrasse", 13, m_EhegStrasse);
    m.Text("m_EhegVorname", 14, m_EhegVorname);
    m.Text("m_EhegAbwName", 15, m_EhegAbwName);
    m.Text("m_StpflBeruf", 16, m_StpflBeruf);
    m.Text("m_StpflReligion", 17, m_StpflReligion);
    m.Text("m_StpflTelefon", 18, m_StpflTelefon);
    m.Text("m_StpflOrt", 19, m_StpflOrt);
    m.Text("m_StpflPLZ", 20, m_StpflPLZ);
    m.Text("m_StpflStrasseHausNr", 21, m_StpflStrasseHausNr);
    m.Date("m_EhegKiStPflichtigBis", 0, m_EhegKiStPflichtigBis);
    m.Date("m_EhegKiStPflichtigVon", 1, m_EhegKiStPflichtigVon);
    m.Date("m_EhegGeburtstag", 2, m_EhegGeburtstag);
    m.Date("m_StpflKiStPflichtigBis", 3, m_StpflKiStPflichtigBis);
    m.Date("m_StpflKiStPflichtigVon", 4, m_StpflKiStPflichtigVon);
    m.Date("m_StpflGetrenntLebend", 5, m_StpflGetrenntLebend);
    m.Date("m_StpflGeschieden", 6, m_StpflGeschieden);
    m.Date("m_StpflVerwitwet", 7, m_StpflVerwitwet);
    m.Date("m_StpflVerheiratet", 8, m_StpflVerheiratet);
    m.Date("m_StpflGeburtstag", 9, m_StpflGeburtstag);
    m.Prozent("m_KiStKappung", 0, m_KiStKappung);
    m.Prozent("m_KirchensteuerSatz", 1, m_KirchensteuerSatz);
    m.Prozent("m_GVEigenbelastung", 2, m_GVEigenbelastung);
    m.Betrag("m_KiStMindestbetrag", 0, m_KiStMindestbetrag);
    m.Betrag("m_GVGesamtbetragDerEink", 1, m_GVGesamtbetragDerEink);
    m.Betrag("m_VZEStEheg", 2, m_VZEStEheg);
    m.Betrag("m_VZSolZEheg", 3, m_VZSolZEheg);
    m.Set("m_objSetEST99Betriebsstaette", 0, m_objSetEST99Betriebsstaette, "EST99StBBetriebsstaetteSet");
    m.Set("m_objSetEST99Kind", 1, m_objSetEST99Kind, "EST99KindSet");
    m.Set("m_objSetEST99SteuerZahlung", 2, m_objSetEST99SteuerZahlung, "EST99SteuerZahlungSet");
    return m.Result();
}

template <class Visit>
void EST99StErklAlternative::ForEachKind(Visit visit) {
    // The walk borrows elements from the set. The first get is absolute at 0, and each later one
    // moves one step relative. The walk ends on a non-zero result or a null element.
    FormularDimensionMapBase* element = nullptr;
    int result = m_objSetEST99Kind.baseGet(element, 0, SeekAbsolute);
    while (result == 0 && element) {
        // An element of another type is passed over without a call.
        if (auto* kind = dynamic_cast<EST99Kind*>(element)) visit(*kind);
        // Each borrowed element, visited or not, goes back to the set before the next get.
        m_objSetEST99Kind.baseUnget(element);
        result = m_objSetEST99Kind.baseGet(element, 1, SeekRelative);
    }
}

int EST99StErklAlternative::BerechneKFB(EST99Stamm* stamm, unsigned short jahresModus) {
    ForEachKind([&](EST99Kind& kind) {
        // Each child works out its allowance from the master data using this variant's calculation
        // kind and assessment kind. jahresModus is passed through unchanged.
        kind.GetKinderFreibetrag(stamm, m_BerechnungsArt, m_VeranlagungsArt, jahresModus);
    });
    return 0;
}

int EST99StErklAlternative::BerechneHFB(EST99Stamm* stamm, EST991A* form) {
    // The per-child answers are added up, and any non-zero total counts as a household allowance:
    // answers of 0, 1 and 0 give 1, while all zeros give 0.
    int sum = 0;
    ForEachKind([&](EST99Kind& kind) {
        sum += kind.BerechneHFBEinzel(stamm, this, form, m_BerechnungsArt, m_VeranlagungsArt);
    });
    // With a null form every child is still asked, but the sum is not used.
    if (form) form->m_HaushaltsFB = sum != 0 ? 1 : 0;
    return 0;
}
