/*
 * Builds, reads back and calculates a whole 1999 return as seven map objects held by Return: the
 * master data, the return variant with its children, and the forms ESt 1 A, Anlage N, N-Gre, V and
 * KSO. For a new file the host calls Create, which makes fresh maps in the database and fills each
 * one through its Fill function; then Calculate, Store and NameRoots, in that order. For an
 * existing file, Map wraps the records found under the same root names and LoadAll opens their
 * sets. Calculate runs the module's calculations so that each step finds the values that earlier
 * steps wrote.
 */
#include "examples/whole_return.h"

namespace whole_return {

// The arguments come in reading order, but PtDate takes year, month and day, so D(18, 6, 1979)
// becomes PtDate(1979, 6, 18).
PtDate D(int day, int month, int year) {
    return PtDate(static_cast<int16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day));
}

namespace {

// The four pointer members of a child that NewChild creates on request; the Fill code later writes
// through two of them without a null check.
const char* const kIncomeMembers[] = {
    "m_pobjEST99EinnahmenDritterInnerhZeitraum",
    "m_pobjEST99EinnahmenDritterAusserhZeitraum",
    "m_pobjEST99EinnahmenABFBInnerhZeitraum",
    "m_pobjEST99EinnahmenABFBAusserhZeitraum",
};

// A child with its four own-income records; both parents are its parents (relationship 1).
EST99Kind* NewChild(EST99StErklAlternative& variant, int number, const char* name, PtDate born) {
    // Returns nullptr if the child or any of its four income records cannot be made; FillVariant
    // then gives up on the whole variant.
    EST99Kind* kind = NewElement<EST99Kind>(variant.m_objSetEST99Kind);
    if (!kind) return nullptr;
    for (const char* member : kIncomeMembers)
        if (!SubObject<EST99EinnahmenDritter>(*kind, member, true)) return nullptr;
    kind->m_LfdKinderNr = number;
    kind->m_Vorname = name;
    kind->m_Geburtstag = born;
    kind->m_KindschaftsVerhStpfl = 1;
    kind->m_KindschaftsVerhEhegatte = 1;
    return kind;
}

bool FillVariant(EST99StErklAlternative& variant) {
    // BerechneHFBEinzel returns 0 for every calculation kind except 3, so kind 3 is the only one
    // under which a household allowance can be computed at all.
    variant.m_BerechnungsArt = static_cast<EST_BERECHNUNGS_ART>(3);
    // BerechneHFBEinzel returns 0 for assessment kind 2 before it tests where the child lives, so
    // Lena's m_KindWohntBeiStpfl = 1 has no effect on the flag.
    variant.m_VeranlagungsArt = static_cast<EST_VERANLAGUNGS_ART>(2);  // a couple: no household allowance
    variant.m_Verheiratet = 1;
    variant.m_StpflStrasseHausNr = "Am Hofgarten 12";
    variant.m_StpflPLZ = "53113";
    variant.m_StpflOrt = "Bonn";
    variant.m_StpflGeburtstag = D(5, 2, 1962);
    variant.m_StpflBeruf = "Ingenieur";
    variant.m_StpflVerheiratet = D(18, 6, 1979);
    variant.m_EhegVorname = "Sabine";
    variant.m_EhegGeburtstag = D(20, 11, 1955);
    variant.m_EhegBeruf = "Laborantin";
    // Flags for the forms this return carries: Anlage N for the taxpayer, N-Gre for the spouse,
    // one Anlage V, Anlage KSO 1 and two children.
    variant.m_AnlageNStpfl = 1;
    variant.m_AnlageNGREEhegatte = 1;
    variant.m_AnlageV = 1;
    variant.m_AnlageVAnzahl = 1;
    variant.m_AnlageKSO1 = 1;
    variant.m_AnlageKinder = 1;
    variant.m_AnlageKinderAnzahl = 2;

    // An adult son in vocational training, living away from home, with wages.
    EST99Kind* jonas = NewChild(variant, 1, "Jonas", D(22, 8, 1980));
    if (!jonas) return false;
    jonas->m_bBerufsausbildung = 1;
    jonas->m_AufwandBAVon = jonas->m_AuswaertigVon = D(1, 1, 1999);
    jonas->m_AufwandBABis = jonas->m_AuswaertigBis = D(31, 12, 1999);
    jonas->m_AuswaertigAnschriftKind = "K\xF6ln";
    // The same wages go into both in-period records: the first feeds the child's own income, the
    // second the training allowance.
    jonas->m_pobjEST99EinnahmenDritterInnerhZeitraum->m_BruttoAL = 7200;
    jonas->m_pobjEST99EinnahmenABFBInnerhZeitraum->m_BruttoAL = 7200;

    // A daughter at school, in day care after school all year.
    EST99Kind* lena = NewChild(variant, 2, "Lena", D(14, 3, 1991));
    if (!lena) return false;
    lena->m_KindWohntBeiStpfl = 1;
    lena->m_KndBetDienstleistungenVon = lena->m_KndBetZumHaushaltVon = D(1, 1, 1999);
    lena->m_KndBetDienstleistungenBis = lena->m_KndBetZumHaushaltBis = D(31, 12, 1999);
    lena->m_KndBetAufwendungen = 2600;
    return true;
}

bool FillEst1A(EST991A& form) {
    // The taxpayer and spouse records are created up front; if either request fails, the form
    // counts as not filled.
    if (!SubObject<EST99Steuerpflichtiger>(form, "m_pobjEST99Steuerpflichtiger", true) ||
        !SubObject<EST99Ehegatte>(form, "m_pobjEST99Ehegatte", true))
        return false;

    // Provident expenses: the contracts as rows, their totals in the split values (the
    // module sums no rows).
    auto* beschr = SubObject<EST99BeschrAbzSA>(form, "m_pobjEST99BeschrAbzSA", true);
    if (!beschr) return false;
    struct Contract {
        const char* name;
        double paid;
        int person;
    };
    // Each contract becomes one row; kStpfl and kEhegatte mark whose contract it is.
    for (const Contract& c : {Contract{"Private Krankenversicherung", 4800, kStpfl},
                              Contract{"Lebensversicherung", 2400, kEhegatte},
                              Contract{"Privathaftpflicht", 180, kStpfl}}) {
        auto* row = NewElement<EST99Versicherung>(beschr->m_objSetEST99Versicherung);
        if (!row) return false;
        row->m_Bezeichnung = c.name;
        row->m_BetragGezahlt = c.paid;
        row->m_StpflEhegatte = c.person;
    }
    // The split totals repeat the rows by hand: 4800 for health, 2400 for life insurance, all of
    // it the spouse's, and 180 for liability.
    beschr->m_GetrKrankenVersicherungBezahlt.Gesamt(4800);
    beschr->m_GetrLebensVersicherungBezahlt.Gesamt(2400);
    beschr->m_GetrLebensVersicherungBezahlt.Ehegatte(2400);
    beschr->m_GetrHaftpflichtVersicherungBezahlt.Gesamt(180);

    // Unlimited special expenses: church tax, tax advice, an annuity paid, donations.
    auto* unbeschr = SubObject<EST99UnBeschrAbzSA>(form, "m_pobjEST99UnBeschrAbzSA", true);
    if (!unbeschr) return false;
    unbeschr->m_KiStZahlung = 1840;
    unbeschr->m_GetrSteuerberatungsKosten.Gesamt(450);
    unbeschr->m_RentenBezeichnung = "Leibrente an Mutter";
    unbeschr->m_RentenGezahlt = 2400;
    unbeschr->m_RentenAbziehbar = 27;  // per cent
    // The two donation rows add up to 400 + 200 = 600, the total entered below.
    for (const auto& [name, amount] : {std::pair{"Deutsches Rotes Kreuz", 400.0}, {"Kirchengemeinde", 200.0}}) {
        auto* row = NewElement<EST99Spenden>(unbeschr->m_objSetEST99Spenden);
        if (!row) return false;
        row->m_Bezeichnung = name;
        row->m_Betrag = amount;
    }
    unbeschr->m_GetrSpenden10vH.Gesamt(600);
    unbeschr->m_GetrSpenden10vH.Ehegatte(200);

    // Extraordinary burdens: two other burdens and the spouse's disability.
    for (const auto& [kind, spent, refunded] :
         {std::tuple{"Krankheitskosten", 3200.0, 700.0}, {"Zahnersatz", 1500.0, 0.0}}) {
        auto* row = NewElement<EST99AndereAussergBel>(form.m_objSetEST99AndereAussergBel);
        if (!row) return false;
        row->m_ArtderBelastung = kind;
        row->m_AufwandImKj = spent;
        row->m_Erstattet = refunded;
    }
    // The index in the member name selects the first element of the disability sub-objects.
    auto* disabled = SubObject<EST99BehindertenPB>(form, "m_pobjEST99BehindertenPB[0]", true);
    if (!disabled) return false;
    disabled->m_Name = "Sabine";
    disabled->m_Behindert = 1;
    disabled->m_BehinderungsGrad = 50;
    disabled->m_AusweisGueltigVon = D(1, 1, 1996);
    disabled->m_AusweisGueltigBis = D(31, 12, 2001);
    return true;
}

bool FillN(EST99N& form) {
    form.m_NameVorname = "Berger, Thomas";
    form.m_StpflEhegatte = kStpfl;
    auto* card = SubObject<EST99NLohnStKarte>(form, "m_pobjEST99NLohnStKarte1", true);
    if (!card) return false;
    auto* job = SubObject<EST99NLStKDienstverhaeltnis>(*card, "m_pobjEST99NLStKDienstverhaeltnis1", true);
    if (!job) return false;
    job->m_BeginnDienstVerh = D(1, 1, 1999);
    job->m_EndeDienstVerh = D(31, 12, 1999);
    job->m_BruttoArbeitslohn = 68400;
    job->m_Lohnsteuer = 11234;
    job->m_EinbehaltenerSolZ = 617.87;
    job->m_KiStAN = 1010.6;
    job->m_SozialVersicherung = 13851;
    // The card's totals are the host's: the module derives none.
    card->m_Nummer = 1;
    // Each card total is copied from the card's single employment; with a second employment these
    // sums would have to add both.
    card->m_SumBrutto = job->m_BruttoArbeitslohn;
    card->m_SumLohnst = job->m_Lohnsteuer;
    card->m_SumSolZ = job->m_EinbehaltenerSolZ;
    card->m_SumKirchSt = job->m_KiStAN;

    auto* expenses = SubObject<EST99NWerbungskosten>(form, "m_pobjEST99NWerbungskosten", true);
    if (!expenses) return false;
    expenses->m_PrivatPkw = 1;
    expenses->m_AmtlichesKennz = "BN-TB 62";
    // The commute: 23 km on 220 working days, at 0.70 per km.
    auto* commute = SubObject<EST99NFahrtkosten>(*expenses, "m_pobjEST99NFahrkosten1", true);
    if (!commute) return false;
    commute->m_Arbeitsstaette = "K\xF6ln-Deutz";
    commute->m_EinsatzVon = D(1, 1, 1999);
    commute->m_EinsatzBis = D(31, 12, 1999);
    commute->m_AnzahlTage = 220;
    commute->m_Entfernung = 23;
    commute->m_Betrag = 0.70;
    return true;
}

bool FillNGre(EST99NGre& form) {
    form.m_StpflEhegatte = kEhegatte;
    form.m_GrenzgaengerNach = "Schweiz";
    form.m_bSchweiz = 1;
    // At 122 DM per 100 francs, the 61234.5 francs of gross wages correspond to 74706.09 DM.
    form.m_Umrechnungskurs = 122.0;  // DM per 100 francs
    form.m_BruttoAL.m_WertAusl = 61234.5;
    form.m_AbzugssteuerSchweiz.m_WertAusl = 2851;
    form.m_AHVIV.m_WertAusl = 3100.3;
    form.m_PrivatPkw = 1;
    auto* commute = SubObject<EST99NGreFahrtkosten>(form, "m_pobjEST99NFahrkosten1", true);
    if (!commute) return false;
    commute->m_Arbeitsstaette = "Basel";
    commute->m_AnzahlTage = 210;
    commute->m_Entfernung = 18;
    commute->m_Betrag = 0.70;
    return true;
}

// Adds one expense line to Anlage V and gives it the form's year, so all lines belong to the same
// year as the form; returns nullptr if the element cannot be made.
EST99VWerbungskosten* NewLine(EST99V& form, int number, int kind, const char* text, double amount) {
    auto* line = NewElement<EST99VWerbungskosten>(form.m_objSetEST99VWerbungskosten);
    if (!line) return nullptr;
    line->m_ZeilenID = number;
    line->m_Typ = kind;
    line->m_Jahr = form.m_Jahr;
    line->m_WKoBezeichnung = text;
    line->m_Werbungskosten = amount;
    return line;
}

bool FillV(EST99V& form) {
    form.m_NameVorname = "Berger, Thomas und Sabine";
    form.m_NameDesObjekts = "Lindenstr. 4, Bonn";
    // 50 per cent to the taxpayer leaves the other half to the spouse.
    form.m_AnteilStpflEhegatte = 50;  // the taxpayer's share of the surplus
    auto* rent = SubObject<EST99VBebauteGrundstuecke>(form, "m_pobjEST99VBebauteGrundstuecke", true);
    if (!rent) return false;
    // The receipts record takes the form's year, as every expense line does.
    rent->m_Jahr = form.m_Jahr;
    rent->m_Fertiggestellt = D(1, 7, 1997);
    rent->m_Erdgeschoss = 9600;
    rent->m_ErstesObergeschoss = 10200;
    rent->m_Umlagen = 2400;
    rent->m_GarageWerbeflaechen = 600;

    // Line 4: this year's share of a maintenance expense spread over two years.
    EST99VWerbungskosten* line4 = NewLine(form, 4, 1, "Erhaltungsaufwand Dach (verteilt)", 0);
    auto* spread = line4 ? NewElement<EST9982ab>(line4->m_objSetEST9982ab) : nullptr;
    if (!spread) return false;
    // 4000 spread over 2 years, starting in 1999, so this year's share is the first of the two
    // years.
    spread->m_Paragraph = 2;
    spread->m_Erhaltungsaufwendungen = 4000;
    spread->m_AnzahlVerteilJahre = 2;
    spread->m_JahrDerErhaltungsaufwendungen = D(1, 1, 1999);

    if (!NewLine(form, 9, 1, "Schuldzinsen", 7350)) return false;

    // Line 15 takes the building's depreciation of the year; line 16 is its partner.
    EST99VWerbungskosten* line15 = NewLine(form, 15, 3, "AfA Geb\xE4ude", 0);
    auto* building = line15 ? NewElement<EST99Wirtschaftsgut>(line15->m_objSetEST99Wirtschaftsgut) : nullptr;
    if (!building) return false;
    building->m_Bezeichnung = "Mehrfamilienhaus";
    building->m_AfAMethode = 1;  // straight line by useful life (0: 2 % for a building of 1925 or later)
    building->m_DientWohnzwecken = 1;
    building->m_AnschaffungsDatum = building->m_FertigstellungsDatum = D(1, 7, 1997);
    // One value record per year since completion (1997 to 1999), each with the acquisition cost of
    // 300000; Calculate fills in the depreciation figures of 1997 and 1998 itself.
    for (int year : {1997, 1998, 1999}) {
        auto* value = NewElement<EST99WertEntwicklung>(building->m_objSetEST99WertEntwicklung);
        if (!value) return false;
        value->m_Jahr = D(1, 1, year);
        value->m_AnschaffungsKosten = 300000;
    }
    // The literal is split because c is a hexadecimal digit and would otherwise become part of the
    // preceding \x escape.
    return NewLine(form, 16, 1, "AfA Einbauk\xFC" "chen", 480) != nullptr;
}

bool FillKSO(EST99KSO& form) {
    form.m_nNummer = 1;
    form.m_NameVorname = "Berger, Thomas und Sabine";
    auto* general = SubObject<EST99KSOAllgemein>(form, "m_pobjEST99KSOAllgemein", true);
    if (!general) return false;
    // Corporation-tax credits and capital-yields tax are entered here; Calculate sums them into
    // m_SummeKST and m_SummeKapErtSt.
    general->m_AktienKSt = 600;
    general->m_FestWertpapiereKapErtSt = 930;
    general->m_AktienKapErtSt = 350;
    // Only the taxpayer's capital record is made; Calculate skips the spouse's one while it is
    // null.
    auto* capital = SubObject<EST99KSOKapitalvermoegen>(*general, "m_pobjEST99KSOKapitalvermoegen_Stpfl", true);
    if (!capital) return false;
    capital->m_Sparguthaben = 2400;
    capital->m_FestverzinslicheWertpapiere = 3100;
    capital->m_Aktien = 1400;
    // A private life annuity of the spouse, since April 1999.
    auto* pension = SubObject<EST99KSORenten>(form, "m_pobjEST99KSORenten_Ehegatte", true);
    if (!pension) return false;
    // The taxable share of this annuity is derived in Calculate from the spouse's birthday and the
    // master data.
    pension->m_SonstigeRente = 1;
    pension->m_Rentenbetrag = 2400;
    pension->m_RenteLaeuftSeit = D(1, 4, 1999);
    return true;
}

// Looks up a named root and wraps it in a new Map object; dynamic_cast yields null both when the
// root is missing and when it holds a different record type. The map is replaced only on success.
template <class Map, class Record>
bool MapRoot(PtBase& db, const char* root, std::unique_ptr<Map>& map, std::string& error) {
    auto* record = dynamic_cast<Record*>(db.GetRoot(root));
    if (!record) {
        error = std::string("no record under the root \"") + root + "\"";
        return false;
    }
    map = std::make_unique<Map>(record);
    return true;
}

}  // namespace

// Every map is created on db before any is filled, so the Fill functions can make sub-records in
// the same database.
bool Return::Create(PtBase& db, std::string& error) {
    stamm = std::make_unique<EST99Stamm>(&db);
    variant = std::make_unique<EST99StErklAlternative>(&db);
    est1a = std::make_unique<EST991A>(&db);
    nStpfl = std::make_unique<EST99N>(&db);
    nGreEheg = std::make_unique<EST99NGre>(&db);
    v = std::make_unique<EST99V>(&db);
    kso = std::make_unique<EST99KSO>(&db);
    // All six Fill functions run while the array is initialized, in order, even after one has
    // failed; the loop then names the first form whose fill failed.
    const struct {
        const char* form;
        bool ok;
    } filled[] = {{"return variant", FillVariant(*variant)}, {"ESt 1 A", FillEst1A(*est1a)},
                  {"Anlage N", FillN(*nStpfl)},             {"Anlage N-Gre", FillNGre(*nGreEheg)},
                  {"Anlage V", FillV(*v)},                  {"Anlage KSO", FillKSO(*kso)}};
    for (const auto& f : filled)
        if (!f.ok) {
            error = std::string("a sub-record of ") + f.form + " could not be made";
            return false;
        }
    return true;
}

// The && chain stops at the first missing root, so error names that root; the maps before it stay
// set and the later ones keep their earlier value.
bool Return::Map(PtBase& db, std::string& error) {
    return MapRoot<EST99Stamm, StProjektVj>(db, kRootStamm, stamm, error) &&
           MapRoot<EST99StErklAlternative, StSteuerErklaerungsAlternative>(db, kRootVariant, variant, error) &&
           MapRoot<EST991A, StFormular>(db, kRoot1A, est1a, error) &&
           MapRoot<EST99N, StFormular>(db, kRootNStpfl, nStpfl, error) &&
           MapRoot<EST99NGre, StFormular>(db, kRootNGreEheg, nGreEheg, error) &&
           MapRoot<EST99V, StFormular>(db, kRootV1, v, error) &&
           MapRoot<EST99KSO, StFormular>(db, kRootKSO1, kso, error);
}

// The null check matters after a Map that failed partway and left some maps unset.
void Return::LoadAll() {
    // LoadAll opens every element of a map's sets, however many sets deep.
    for (MapBase* map : std::initializer_list<MapBase*>{stamm.get(), variant.get(), est1a.get(), nStpfl.get(),
                                                       nGreEheg.get(), v.get(), kso.get()})
        if (map) map->LoadAll();
}

// Elements returns pointers into the variant's child set; they are only valid while that variant
// map exists.
std::vector<EST99Kind*> Return::Children() { return Elements<EST99Kind>(variant->m_objSetEST99Kind); }

void Return::Calculate() {
    // Children: own income, child allowance (each child's share), household allowance on
    // ESt 1 A, then training allowance (reads the share) and childcare.
    std::vector<EST99Kind*> children = Children();
    // Own income must be computed for every child before BerechneKFB.
    for (EST99Kind* kind : children) kind->CalcEinnahmenDritter(0);
    variant->BerechneKFB(stamm.get(), 0);
    // The household allowance runs after BerechneKFB: BerechneHFBEinzel returns 0 when the child
    // allowance is 0.
    variant->BerechneHFB(stamm.get(), est1a.get());
    // The higher childcare cap goes to the first child with childcare, the lower one to each
    // further child.
    unsigned short firstCare = 1;
    for (EST99Kind* kind : children) {
        kind->CalculateABFB();
        kind->CalculateKinderbetreuungskosten(firstCare);
        // firstCare is cleared only once a child actually gets an amount above 0, so a child
        // without childcare costs does not use up the higher cap.
        if (kind->m_KndBetAufwendungenBeruecksichtigt > 0) firstCare = 0;
    }

    // ESt 1 A: the deductible annuities and permanent burdens.
    if (est1a->m_pobjEST99UnBeschrAbzSA) est1a->m_pobjEST99UnBeschrAbzSA->CalcRentenUndDauerndeLasten();

    // Anlage N-Gre: every value pair into DM at the form's rate.
    for (EST99NGreWertPaar* pair : {&nGreEheg->m_BruttoAL, &nGreEheg->m_AbzugssteuerSchweiz, &nGreEheg->m_AHVIV})
        pair->CalcDM(nGreEheg->m_Umrechnungskurs, 1);

    // Anlage V: the assets' earlier years, the receipts, then the form with its lines
    // (which runs this year's depreciation and spreading shares).
    for (EST99VWerbungskosten* line : Elements<EST99VWerbungskosten>(v->m_objSetEST99VWerbungskosten))
        for (EST99Wirtschaftsgut* asset : Elements<EST99Wirtschaftsgut>(line->m_objSetEST99Wirtschaftsgut))
            for (short year = 1997; year < 1999; ++year) asset->CalcAfAWerte(year);
    // The receipts are summed before bBERESTV, the same order ChangeRent keeps when it recomputes
    // the form.
    v->BERSummeEinnahmen();
    v->bBERESTV(0);

    // Anlage KSO: the capital-income sums and the pension's taxable share.
    if (EST99KSOAllgemein* general = kso->m_pobjEST99KSOAllgemein) {
        for (EST99KSOKapitalvermoegen* capital :
             {general->m_pobjEST99KSOKapitalvermoegen_Stpfl, general->m_pobjEST99KSOKapitalvermoegen_Ehegatte})
            if (capital) capital->CalcSumInlKapErtraege();
        // Runs after the capital sums are computed.
        general->CalcSummeKST();
        general->CalcSummeKapErtSt();
    }
    // Each pension is paired with its owner's birthday by reference; in this sample only the
    // spouse's annuity exists, and the three null pensions are skipped.
    const struct {
        EST99KSORenten* pension;
        const PtDate& born;
    } pensions[] = {{kso->m_pobjEST99KSORenten_Stpfl, variant->m_StpflGeburtstag},
                    {kso->m_pobjEST99KSORenten_Stpfl2, variant->m_StpflGeburtstag},
                    {kso->m_pobjEST99KSORenten_Ehegatte, variant->m_EhegGeburtstag},
                    {kso->m_pobjEST99KSORenten_Ehegatte2, variant->m_EhegGeburtstag}};
    for (const auto& p : pensions) {
        double share = 0;
        // The share is also written into a local that is dropped after each pass.
        if (p.pension) p.pension->CalcErtragsanteil(p.born, stamm.get(), share, 0, 1);
    }
}

// Stores the seven maps in a fixed order and stops at the first nonzero result, which is returned
// and leaves the later maps unstored. There is no null check, so all seven maps must exist, as
// they do after Create or a successful Map.
int Return::Store() {
    for (MapBase* map : std::initializer_list<MapBase*>{stamm.get(), variant.get(), est1a.get(), nStpfl.get(),
                                                       nGreEheg.get(), v.get(), kso.get()})
        if (int r = map->Store(1, 0); r != 0) return r;
    return 0;
}

// The root names are the same ones Map looks up, so a file saved after NameRoots can be mapped
// again.
void Return::NameRoots(PtBase& db) {
    db.SetRoot(kRootStamm, stamm->GetObject());
    db.SetRoot(kRootVariant, variant->GetObject());
    db.SetRoot(kRoot1A, est1a->GetObject());
    db.SetRoot(kRootNStpfl, nStpfl->GetObject());
    db.SetRoot(kRootNGreEheg, nGreEheg->GetObject());
    db.SetRoot(kRootV1, v->GetObject());
    db.SetRoot(kRootKSO1, kso->GetObject());
}

}  // namespace whole_return
