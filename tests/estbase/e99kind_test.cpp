/*
 * Checks how EST99Kind and its income sub-records EST99EinnahmenDritter map members onto typed
 * storage slots of a StFormularDimension record, and how that mapping lists, stores, reloads and
 * initialises values. Further checks cover the set and reference classes that wrap child records,
 * the section predicates that report which parts of a child are filled, HasEinnahmenEinkuenfte,
 * and the exact text the debug output writes. Every test works on the fixture's db. Stored records
 * end up on the global store list, which some tests inspect by position. The debug checks wrap
 * calls in a DebugCapture of a chosen level and compare the captured text byte for byte.
 */
#include "estbase/src/e99kind.h"

#include "base/member_table.h"
#include "estbase/kind_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

namespace {

using member_table::Field;
using member_table::Listing;

// Empty fixture: all state, including db, comes from member_table::DatabaseTest, so each test
// starts with a fresh database.
class KindTest : public member_table::DatabaseTest {};

// Expected member table of EST99Kind as name, storage type and index within that type. UShort and
// Int members share one numbering 0 to 24, Betrag runs 0 to 10, the single Prozent member is 0,
// and PtString and PtDate both start at 2. The counts 25 + 11 + 1 + 14 + 34 give the 85 fields the
// listing test expects.
const std::vector<Field> kKindTable = {
    {"m_KindWohntBeiStpfl", FeldTypUShort, 0},
    {"m_KindschWPersErloschen", FeldTypUShort, 1},
    {"m_KindFreibetragAnderer", FeldTypUShort, 2},
    {"m_KindFreibetragUebertragung", FeldTypUShort, 3},
    {"m_KindFreibetragAusland", FeldTypUShort, 4},
    {"m_KindFreibetragWeniger75vH", FeldTypUShort, 5},
    {"m_AnsatzBeiAusland", FeldTypInt, 6},
    {"m_LfdKinderNr", FeldTypInt, 7},
    {"m_FormularZeilenNr", FeldTypInt, 8},
    {"m_AnsatzKinderFreibetrag", FeldTypInt, 9},
    {"m_KindschaftsVerhEhegatte", FeldTypInt, 10},
    {"m_KindschaftsVerhStpfl", FeldTypInt, 11},
    {"m_bKFBManuellAuto", FeldTypUShort, 12},
    {"m_bBerufsausbildung", FeldTypUShort, 13},
    {"m_bAusbildungsunterbrechnung", FeldTypUShort, 14},
    {"m_bAusbildungsplatz", FeldTypUShort, 15},
    {"m_bFreiwilligesJahr", FeldTypUShort, 16},
    {"m_bArbeitslos", FeldTypUShort, 17},
    {"m_bBehindert", FeldTypUShort, 18},
    {"m_bArbeitslos21Jahre", FeldTypUShort, 19},
    {"m_bBerufsausbildung27Jahre", FeldTypUShort, 20},
    {"m_ZiviAnzahlMonate", FeldTypInt, 21},
    {"m_bVerheiratet", FeldTypUShort, 22},
    {"m_KndBetPauschbetrag", FeldTypUShort, 23},
    {"m_bKeineUebernahmeEinkuenfteInABFB", FeldTypUShort, 24},
    {"m_KindschWPersUnterhVerpfl", FeldTypBetrag, 0},
    {"m_KindschWPersUnterhGeleistet", FeldTypBetrag, 1},
    {"m_EmpfUnterhaltsLeistung", FeldTypBetrag, 2},
    {"m_AusgezahltesKindergeld", FeldTypBetrag, 3},
    {"m_KFBManuell", FeldTypBetrag, 4},
    {"m_ABFBAutomatisch", FeldTypBetrag, 5},
    {"m_ABFBManuell", FeldTypBetrag, 6},
    {"m_KndBetStFreiAGErsatz", FeldTypBetrag, 7},
    {"m_KndBetAufwendungenBeruecksichtigt", FeldTypBetrag, 8},
    {"m_KndBetAufwendungen", FeldTypBetrag, 9},
    {"m_KndBetPauschBetragHoehe", FeldTypBetrag, 10},
    {"m_ABFBAnzusetzenMit", FeldTypProzent, 0},
    {"m_KindWohntBeiSonstigerPers", FeldTypPtString, 2},
    {"m_KindschWPersAdresse", FeldTypPtString, 3},
    {"m_Notiz", FeldTypPtString, 4},
    {"m_Staat", FeldTypPtString, 5},
    {"m_AbwFamName", FeldTypPtString, 6},
    {"m_Vorname", FeldTypPtString, 7},
    {"m_Inland", FeldTypPtString, 8},
    {"m_ZiviDauer", FeldTypPtString, 9},
    {"m_AuswaertigAnschriftKind", FeldTypPtString, 10},
    {"m_ABFBNotiz", FeldTypPtString, 11},
    {"m_KndBetAufwendungenArt", FeldTypPtString, 12},
    {"m_KndBetNameAnschriftKind", FeldTypPtString, 13},
    {"m_ZiviDauer2", FeldTypPtString, 14},
    {"m_KindschWPersArt", FeldTypPtString, 15},
    {"m_Weiterbildung1Bis", FeldTypPtDate, 2},
    {"m_Weiterbildung1Von", FeldTypPtDate, 3},
    {"m_Geburtstag", FeldTypPtDate, 4},
    {"m_KindschWPersErloschenAm", FeldTypPtDate, 5},
    {"m_KindschWPersVon", FeldTypPtDate, 6},
    {"m_KindschWPersBis", FeldTypPtDate, 7},
    {"m_InlandVon", FeldTypPtDate, 8},
    {"m_InlandBis", FeldTypPtDate, 9},
    {"m_AuslandVon", FeldTypPtDate, 10},
    {"m_AuslandBis", FeldTypPtDate, 11},
    {"m_KindFreibetragAuslandVon", FeldTypPtDate, 12},
    {"m_KindFreibetragAuslandBis", FeldTypPtDate, 13},
    {"m_AuswaertigVon", FeldTypPtDate, 14},
    {"m_AuswaertigBis", FeldTypPtDate, 15},
    {"m_AufwandBAVon", FeldTypPtDate, 16},
    {"m_AufwandBABis", FeldTypPtDate, 17},
    {"m_KndBetDienstleistungenBis", FeldTypPtDate, 18},
    {"m_KndBetDienstleistungenVon", FeldTypPtDate, 19},
    {"m_KndBetZumHaushaltBis", FeldTypPtDate, 20},
    {"m_KndBetZumHaushaltVon", FeldTypPtDate, 21},
    {"m_KndBetEhegatteKrankBis", FeldTypPtDate, 22},
    {"m_KndBetEhegatteKrankVon", FeldTypPtDate, 23},
    {"m_KndBetEhegatteBehindertBis", FeldTypPtDate, 24},
    {"m_KndBetEhegatteBehindertVon", FeldTypPtDate, 25},
    {"m_KndBetEhegatteErwerbstaetigBis", FeldTypPtDate, 26},
    {"m_KndBetEhegatteErwerbstaetigVon", FeldTypPtDate, 27},
    {"m_KndBetKrankBis", FeldTypPtDate, 28},
    {"m_KndBetKrankVon", FeldTypPtDate, 29},
    {"m_KndBetBehindertBis", FeldTypPtDate, 30},
    {"m_KndBetBehindertVon", FeldTypPtDate, 31},
    {"m_KndBetErwerbstaetigBis", FeldTypPtDate, 32},
    {"m_KndBetErwerbstaetigVon", FeldTypPtDate, 33},
    {"m_KndBetGemeinsamerHaushBis", FeldTypPtDate, 34},
    {"m_KndBetGemeinsamerHaushVon", FeldTypPtDate, 35},
};

// Expected member table of EST99EinnahmenDritter: twelve Betrag slots and one PtString slot. These
// 13 entries are the "13 fields" a mapped income record shows in the child's listing.
const std::vector<Field> kEinnahmenDritterTable = {
    {"m_AndereBezuege", FeldTypBetrag, 0},
    {"m_SummeOeffentlMittel", FeldTypBetrag, 1},
    {"m_Ausbildungshilfe", FeldTypBetrag, 2},
    {"m_SummeEinkuenfte", FeldTypBetrag, 3},
    {"m_AndereEinkWKO", FeldTypBetrag, 4},
    {"m_RentenUndSonstigeBezuege", FeldTypBetrag, 5},
    {"m_AndereEink", FeldTypBetrag, 6},
    {"m_Einkuenfte", FeldTypBetrag, 7},
    {"m_Werbungskosten", FeldTypBetrag, 8},
    {"m_VersorgungsBezuege", FeldTypBetrag, 9},
    {"m_BruttoAL", FeldTypBetrag, 10},
    {"m_Kapitalertraege", FeldTypBetrag, 11},
    {"m_AndereEinkArt", FeldTypPtString, 0},
};

// Names of the four sub-record pointer members of a child, in the order the round-trip test
// expects their dimension numbers 0 to 3 and the listing shows their blocks.
const char* const kIncomeMembers[] = {
    "m_pobjEST99EinnahmenDritterAusserhZeitraum",
    "m_pobjEST99EinnahmenDritterInnerhZeitraum",
    "m_pobjEST99EinnahmenABFBAusserhZeitraum",
    "m_pobjEST99EinnahmenABFBInnerhZeitraum",
};

// Compares both member tables with the expected lists, then checks the nested field listing with
// and without a mapped income record.
TEST_F(KindTest, MemberTableAndFieldList) {
    // Guards the table itself, so the "85 fields" line expected below stays in step with the
    // entries above.
    ASSERT_EQ(kKindTable.size(), 85u);
    member_table::ExpectMemberTable<EST99Kind>(db, kKindTable);
    member_table::ExpectMemberTable<EST99EinnahmenDritter>(db, kEinnahmenDritterTable);

    // A child made from db alone has no income records yet, so each of the four blocks in the
    // listing is empty: an opening line naming the member and type, then ">".
    EST99Kind kind(&db);
    std::vector<std::string> want = {"85 fields"};
    for (const char* member : kIncomeMembers) {
        want.push_back(std::string("<4 ") + member + " EST99EinnahmenDritter");
        want.push_back(">");
    }
    EXPECT_EQ(Listing(kind, true), want);

    // A mapped own-income record lists its own entries inside its block.
    CreateEinnahmen(kind, "m_pobjEST99EinnahmenDritterInnerhZeitraum");
    // Worked position: index 0 is "85 fields", indices 1 and 2 are the first block, and index 3
    // opens the InnerhZeitraum block, so index 4 places "13 fields" inside that block before its
    // ">".
    want.insert(want.begin() + 4, "13 fields");
    EXPECT_EQ(Listing(kind, true), want);

    // Texts and dates start at index 2: nothing is stored under 0 and 1.
    ASSERT_EQ(kind.Store(1, 0), 0);
    for (PtValueKind k : {PtKindString, PtKindDate})
        for (int i : {0, 1}) EXPECT_EQ(kind.GetObject()->m_Values.count({k, i}), 0u) << int(k) << " " << i;
}

TEST_F(KindTest, SixteenBitMembersAreCutBackFromTheStoredInt) {
    auto* rec = new StFormularDimension(&db);
    // 0x10001 is 65537. The UShort member m_KindWohntBeiStpfl keeps only the low 16 bits, giving
    // 1, while the Int member at slot 6 keeps the full value.
    rec->SetInt(0, 0x10001);  // m_KindWohntBeiStpfl
    rec->SetInt(6, 0x10001);  // m_AnsatzBeiAusland, 32 bits
    EST99Kind kind(rec, 1);
    EXPECT_EQ(kind.m_KindWohntBeiStpfl, 1);
    EXPECT_EQ(kind.m_AnsatzBeiAusland, 0x10001);
}

// The default of 100 for m_ABFBAnzusetzenMit applies when a child is created, not when it is
// loaded or initialised.
TEST_F(KindTest, PercentageToApplyDefaultsOnlyOnANewChild) {
    EST99Kind fresh(&db);
    EXPECT_EQ(fresh.m_ABFBAnzusetzenMit, 100.0);
    ASSERT_EQ(fresh.Store(1, 0), 0);
    // The default reaches storage as a Prozent value, so a child loaded from the record also reads
    // 100.
    EXPECT_EQ(fresh.GetObject()->GetDouble(PtKindProzent, 0), 100.0);
    EXPECT_EQ(EST99Kind(fresh.GetObject(), 1).m_ABFBAnzusetzenMit, 100.0);

    // An explicit 0 is stored and loaded back as 0. Init on the loaded child leaves it at 0, so
    // the default does not return.
    fresh.m_ABFBAnzusetzenMit = 0.0;
    fresh.Store(1, 0);
    EST99Kind loaded(fresh.GetObject(), 1);
    EXPECT_EQ(loaded.m_ABFBAnzusetzenMit, 0.0);
    loaded.Init();
    EXPECT_EQ(loaded.m_ABFBAnzusetzenMit, 0.0);
}

// The calculated amounts below are not in either member table, so storage cannot restore them.
// Refresh and LoadAll leave them as set, while Init resets them.
TEST_F(KindTest, InMemoryValuesSurviveReloadsButNotInit) {
    EST99Kind kind(&db);
    EST99EinnahmenDritter* income = CreateEinnahmen(kind, "m_pobjEST99EinnahmenABFBInnerhZeitraum");
    ASSERT_NE(income, nullptr);
    // Sets the four calculated amounts of the child to 1 and 2 and the five of the income record
    // to 3 and 4, so that a reset to 0 is visible on each.
    auto setAll = [&] {
        kind.m_HoechstbetragABFB = kind.m_AnrechnungsfreierBetragABFB = 1.0;
        kind.m_AnzurechnendeEinkuenfteABFB = kind.m_ABFBVorAnteil = 2.0;
        income->m_Versorgungsfreibetrag = income->m_WKO2 = income->m_WKOEinkBez2 = 3.0;
        income->m_UnkostenPauschale = income->m_UnkostenPauschale2 = 4.0;
    };
    setAll();
    kind.Refresh();
    kind.LoadAll();
    EXPECT_EQ(kind.m_HoechstbetragABFB, 1.0);
    EXPECT_EQ(kind.m_ABFBVorAnteil, 2.0);
    EXPECT_EQ(income->m_WKO2, 3.0);
    EXPECT_EQ(income->m_UnkostenPauschale2, 4.0);

    // Init on the income record clears only its own five amounts. The child's values are checked
    // separately after the child's own Init.
    income->Init();
    for (double v : {income->m_Versorgungsfreibetrag, income->m_WKO2, income->m_WKOEinkBez2,
                     income->m_UnkostenPauschale, income->m_UnkostenPauschale2})
        EXPECT_EQ(v, 0.0);
    kind.Init();
    for (double v : {kind.m_HoechstbetragABFB, kind.m_AnrechnungsfreierBetragABFB,
                     kind.m_AnzurechnendeEinkuenfteABFB, kind.m_ABFBVorAnteil})
        EXPECT_EQ(v, 0.0);
}

// Round trip of a child with a text, a date, a flag, an amount and all four income records,
// followed by a child that never had income records.
TEST_F(KindTest, AChildRoundTripsWithItsFourOwnIncomeRecords) {
    EST99Kind kind(&db);
    StFormularDimension* rec = kind.GetObject();
    // A byte string with a non-ASCII byte. The reload compares it with EXPECT_STREQ, so the bytes
    // must come back unchanged.
    kind.m_Vorname = "J\xFCrgen";
    kind.m_Geburtstag = PtDate(1985, 3, 1);
    kind.m_bAusbildungsunterbrechnung = 1;
    kind.m_KndBetAufwendungen = 1234.5;
    // Each income record gets a different wage, 1000 times its position plus one, so a mix-up
    // between records after reload shows up.
    for (int k = 0; k < 4; ++k) {
        EST99EinnahmenDritter* e = CreateEinnahmen(kind, kIncomeMembers[k]);
        ASSERT_NE(e, nullptr) << k;
        e->m_BruttoAL = 1000.0 * (k + 1);
        e->m_AndereEinkArt = "Art";
    }
    ASSERT_EQ(kind.Store(1, 0), 0);
    // The sub-records go to the store list first, numbered by member.
    ASSERT_EQ(GetGlobalStoreList()->Size(), 5u);
    EXPECT_EQ(GetGlobalStoreList()->At(0), kind.m_pobjEST99EinnahmenDritterAusserhZeitraum->GetObject());
    EXPECT_EQ(GetGlobalStoreList()->At(4), rec);

    // Loading from the stored record with 1 rebuilds the child together with its mapped
    // sub-records.
    EST99Kind loaded(rec, 1);
    EXPECT_STREQ(loaded.m_Vorname.StrGet(), "J\xFCrgen");
    EXPECT_EQ(loaded.m_Geburtstag, PtDate(1985, 3, 1));
    EXPECT_EQ(loaded.m_bAusbildungsunterbrechnung, 1);
    EXPECT_EQ(loaded.m_KndBetAufwendungen, 1234.5);
    EST99EinnahmenDritter* const mapped[] = {
        loaded.m_pobjEST99EinnahmenDritterAusserhZeitraum, loaded.m_pobjEST99EinnahmenDritterInnerhZeitraum,
        loaded.m_pobjEST99EinnahmenABFBAusserhZeitraum, loaded.m_pobjEST99EinnahmenABFBInnerhZeitraum};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(mapped[k], nullptr) << k;
        // Each reloaded sub-record carries its position in kIncomeMembers as its dimension number,
        // 0 to 3.
        EXPECT_EQ(mapped[k]->GetObject()->m_DimensionNr, k);
        EXPECT_EQ(mapped[k]->m_BruttoAL, 1000.0 * (k + 1)) << k;
        EXPECT_STREQ(mapped[k]->m_AndereEinkArt.StrGet(), "Art");
    }

    // A child without own-income records loads and stores without making any.
    EST99Kind plain(&db);
    plain.Store(1, 0);
    EST99Kind reloaded(plain.GetObject(), 1);
    EXPECT_EQ(reloaded.m_pobjEST99EinnahmenDritterInnerhZeitraum, nullptr);
    reloaded.Store(1, 0);
    EXPECT_EQ(plain.GetObject()->m_SubRecords.Size(), 0u);
}

TEST_F(KindTest, SetClassesMakeChildren) {
    // The parent record provides the set entry at index 0 that EST99KindSet wraps. The test
    // expects 0 from that lookup.
    auto* parent = new StFormularDimension(&db);
    StSubObjectMengeEintrag* entry = nullptr;
    ASSERT_EQ(parent->GetSubObjectMengeEintrag(entry, 0), 0);
    EST99KindSet set(entry);
    FormularDimensionMapBase* out = nullptr;
    // CreateNewElement returns a new child through out as a FormularDimensionMapBase. The cast
    // below checks that it really is an EST99Kind.
    ASSERT_EQ(set.CreateNewElement(out, true, true), 0);
    auto* made = dynamic_cast<EST99Kind*>(out);
    ASSERT_NE(made, nullptr);
    // The new child has the default 100, one element is counted in the set, and its record is
    // already on the global store list.
    EXPECT_EQ(made->m_ABFBAnzusetzenMit, 100.0);
    EXPECT_EQ(set.GetNum(), 1);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(made->GetObject()));

    // One body maps a child for the owning set and both kinds of reference.
    EST99KindQSet refs;
    EST99KindQOnDemand one;
    auto* excluded = new StFormularDimension(&db);
    // A record marked with m_Exclusion = 1 must yield no map from any of the three classes.
    excluded->m_Exclusion = 1;
    // The unary + turns each captureless lambda into a plain function pointer, so the three
    // classes can be walked in one loop over a braced list.
    for (EST99Kind* (*make)(StFormularDimension*) :
         {+[](StFormularDimension* r) { return EST99KindSet().CreateElementMap(r); },
          +[](StFormularDimension* r) { return EST99KindQSet().CreateElementMap(r); },
          +[](StFormularDimension* r) { return EST99KindQOnDemand().CreateElementMap(r); }}) {
        EST99Kind* m = make(made->GetObject());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetObject(), made->GetObject());
        // The test deletes each returned map itself, so the caller owns what CreateElementMap
        // returns.
        delete m;
        EXPECT_EQ(make(excluded), nullptr);
    }
    // Default-constructed reference sets are not bound to any record, and using CreateElementMap
    // on temporaries did not bind refs or one.
    EXPECT_FALSE(refs.IsBound());
    EXPECT_FALSE(one.IsBound());
}

// --- section tests

enum Section {
    // The enumerators index the array RunTests returns. kTests counts them and sizes every result
    // array in this test.
    FreibetragUebertragenEmpty,
    HFBEmpty,
    VerhaeltnisEmpty,
    HasHaushaltsfreibetrag,
    HasKinderMitEinkuenften,
    HasKindschaftsverhaeltnis,
    HasUebertragungKinderfreibetrag,
    HasAusbildungsfreibetrag,
    HasKinderbetreuungskosten,
    kTests
};

// The order of the calls must match the enum order above, or a case's expected entries would
// compare against the wrong predicate.
std::array<unsigned short, kTests> RunTests(EST99Kind& k) {
    return {k.IsFreibetragUebertragenEmpty(),       k.IsHFBEmpty(),
            k.IsVerhaeltnisEmpty(),                 k.KindHasHaushaltsfreibetrag(),
            k.KindHasKinderMitEinkuenften(),        k.KindHasKindschaftsverhaeltnis(),
            k.KindHasUebertragungKinderfreibetrag(), k.KindHasAusbildungsfreibetrag(),
            k.KindHasKinderbetreuungskosten()};
}

TEST_F(KindTest, SectionTests) {
    // A date with year 1999 but month and day 0. The cases show it counts as an entry in some date
    // members and as no entry in others.
    const PtDate bareYear(1999, 0, 0);
    struct Case {
        const char* what;
        std::function<void(EST99Kind&)> setup;
        // Only the entries that differ from the empty child's results are listed. All other
        // entries are taken from the baseline.
        std::vector<std::pair<Section, unsigned short>> changed;  // against an empty child
    };
    // Creates an income record in db, stores it in the child's pointer member through the
    // reference and returns it, so a case can fill it in one expression.
    auto income = [this](EST99EinnahmenDritter*& slot) { return slot = new EST99EinnahmenDritter(&db); };
    const Case cases[] = {
        {"empty child", [](EST99Kind&) {}, {}},
        {"maintenance owed only: not empty, yet no relationship",
         [](EST99Kind& k) { k.m_KindschWPersUnterhVerpfl = 50; }, {{VerhaeltnisEmpty, 0}}},
        {"start of relationship only: empty, yet a relationship",
         [](EST99Kind& k) { k.m_KindschWPersVon = PtDate(1999, 3, 1); }, {{HasKindschaftsverhaeltnis, 1}}},
        {"bare year as start is not entered", [&](EST99Kind& k) { k.m_KindschWPersVon = bareYear; }, {}},
        {"month without day is entered", [](EST99Kind& k) { k.m_KindschWPersBis = PtDate(1999, 5, 0); },
         {{HasKindschaftsverhaeltnis, 1}}},
        {"bare year as end date counts", [&](EST99Kind& k) { k.m_KindschWPersErloschenAm = bareYear; },
         {{HasKindschaftsverhaeltnis, 1}}},
        {"relationship ended", [](EST99Kind& k) { k.m_KindschWPersErloschen = 1; },
         {{VerhaeltnisEmpty, 0}, {HasKindschaftsverhaeltnis, 1}}},
        {"transfer abroad", [](EST99Kind& k) { k.m_KindFreibetragAusland = 1; },
         {{FreibetragUebertragenEmpty, 0}, {HasUebertragungKinderfreibetrag, 1}}},
        {"lives with another person", [](EST99Kind& k) { k.m_KindWohntBeiSonstigerPers = "Oma"; },
         {{HFBEmpty, 0}, {HasHaushaltsfreibetrag, 1}}},
        {"married child", [](EST99Kind& k) { k.m_bVerheiratet = 1; }, {{HasAusbildungsfreibetrag, 1}}},
        {"training costs with the bare year", [&](EST99Kind& k) { k.m_AufwandBABis = bareYear; }, {}},
        {"away from home", [](EST99Kind& k) { k.m_AuswaertigVon = PtDate(1999, 10, 1); },
         {{HasAusbildungsfreibetrag, 1}}},
        {"childcare: name and address alone", [](EST99Kind& k) { k.m_KndBetNameAnschriftKind = "x"; }, {}},
        {"childcare: spouse ill", [](EST99Kind& k) { k.m_KndBetEhegatteKrankBis = PtDate(1999, 4, 30); },
         {{HasKinderbetreuungskosten, 1}}},
        {"childcare: bare year", [&](EST99Kind& k) { k.m_KndBetZumHaushaltVon = bareYear; }, {}},
        {"childcare: typed-in zero costs",
         [](EST99Kind& k) { k.SetGetippteNullFlag(1, &k.m_KndBetAufwendungen); }, {}},
        {"childcare: reimbursement", [](EST99Kind& k) { k.m_KndBetStFreiAGErsatz = 10; },
         {{HasKinderbetreuungskosten, 1}}},
        {"inner income: work expenses on annuities only",
         [&](EST99Kind& k) { income(k.m_pobjEST99EinnahmenDritterInnerhZeitraum)->m_AndereEinkWKO = 5; }, {}},
        {"outer income: typed-in zero wages",
         [&](EST99Kind& k) {
             EST99EinnahmenDritter* e = income(k.m_pobjEST99EinnahmenDritterAusserhZeitraum);
             e->SetGetippteNullFlag(1, &e->m_BruttoAL);
         },
         {{HasKinderMitEinkuenften, 1}}},
        {"training-allowance income is not consulted",
         [&](EST99Kind& k) { income(k.m_pobjEST99EinnahmenABFBInnerhZeitraum)->m_BruttoAL = 900; }, {}},
    };
    // Baseline for an empty child: the three Empty predicates give 1 and the six Has predicates
    // give 0.
    const std::array<unsigned short, kTests> empty = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    // Each case runs at debug level 1 and then at level 0. The results must not depend on the
    // level, and at level 0 the predicates must write no text at all.
    for (int level : {1, 0}) {
        DebugCapture capture(level);
        for (const auto& c : cases) {
            EST99Kind kind(&db);
            c.setup(kind);
            std::array<unsigned short, kTests> want = empty;
            // Copies the baseline and overwrites the listed entries. For example, "relationship
            // ended" sets VerhaeltnisEmpty to 0 and HasKindschaftsverhaeltnis to 1.
            for (auto [test, value] : c.changed) want[test] = value;
            EXPECT_EQ(RunTests(kind), want) << c.what << " (level " << level << ")";
        }
        if (level <= 0) {
            EXPECT_EQ(capture.Text(), "");
        }
    }
}

TEST_F(KindTest, HasEinnahmenEinkuenfte) {
    // A null record has no income.
    EXPECT_EQ(HasEinnahmenEinkuenfte(nullptr), 0);
    struct Case {
        const char* what;
        std::function<void(EST99EinnahmenDritter&)> setup;
        // Three expectations per row: the free function, the member with 0 and the member with 1.
        // The "typed-in zero grant" row shows that only the 1 form counts a typed-in zero.
        unsigned short has;       // HasEinnahmenEinkuenfte
        unsigned short own;       // HasEinkuenfte(0)
        unsigned short ownTyped;  // HasEinkuenfte(1)
    };
    const Case cases[] = {
        {"nothing", [](EST99EinnahmenDritter&) {}, 0, 0, 0},
        {"typed-in zero grant", [](EST99EinnahmenDritter& e) { e.SetGetippteNullFlag(1, &e.m_Ausbildungshilfe); },
         1, 0, 1},
        {"work expenses on annuities", [](EST99EinnahmenDritter& e) { e.m_AndereEinkWKO = 5; }, 0, 0, 0},
        {"work expenses on wages", [](EST99EinnahmenDritter& e) { e.m_Werbungskosten = 5; }, 1, 0, 0},
        {"kind of other income", [](EST99EinnahmenDritter& e) { e.m_AndereEinkArt = "x"; }, 1, 0, 0},
        {"capital income", [](EST99EinnahmenDritter& e) { e.m_Kapitalertraege = 5; }, 1, 0, 0},
        {"sum of income", [](EST99EinnahmenDritter& e) { e.m_SummeEinkuenfte = 5; }, 0, 0, 0},
        {"counted grants", [](EST99EinnahmenDritter& e) { e.m_SummeOeffentlMittel = 5; }, 0, 1, 1},
        {"income from employment", [](EST99EinnahmenDritter& e) { e.m_Einkuenfte = -5; }, 0, 1, 1},
        {"pension payments", [](EST99EinnahmenDritter& e) { e.m_VersorgungsBezuege = 5; }, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EST99EinnahmenDritter e(&db);
        c.setup(e);
        EXPECT_EQ(HasEinnahmenEinkuenfte(&e), c.has) << c.what;
        EXPECT_EQ(e.HasEinkuenfte(0), c.own) << c.what;
        EXPECT_EQ(e.HasEinkuenfte(1), c.ownTyped) << c.what;
        // IsEmpty is expected to give 0 for every row, the untouched record included.
        EXPECT_EQ(e.IsEmpty(), 0) << c.what;
    }
}

TEST_F(KindTest, DebugLinesByteForByte) {
    // At level 1 each predicate that finds data writes one line with its collected values. The
    // expected text pins the exact bytes, including dates as dd.mm.yyyy and empty dates as
    // 00.00.0000.
    DebugCapture capture(1);
    EST99Kind kind(&db);
    kind.m_KindschWPersErloschenAm = PtDate(1999, 6, 15);
    kind.m_KindschWPersErloschen = 1;
    kind.m_KindschWPersAdresse = "M\xFCller, Bonn";
    kind.m_KindschWPersVon = PtDate(1999, 1, 1);
    kind.m_KindFreibetragAusland = 1;
    kind.m_KindFreibetragAnderer = 1;
    kind.m_bVerheiratet = 1;
    kind.m_AufwandBAVon = PtDate(1999, 9, 1);
    // The three predicates are asserted first, so a failing text comparison cannot come from a
    // predicate that took another path.
    ASSERT_EQ(kind.KindHasKindschaftsverhaeltnis(), 1);
    ASSERT_EQ(kind.KindHasUebertragungKinderfreibetrag(), 1);
    ASSERT_EQ(kind.KindHasAusbildungsfreibetrag(), 1);
    EXPECT_EQ(capture.Text(),
              "estbase\\src\\e99kind, 1782: KindVerh\xE4ltnis15.06.19991M\xFC" "ller, Bonn01.01.199900.00.0000\n"
              "estbase\\src\\e99kind, 1805: \xDC" "bertragung KFB0101\n"
              "estbase\\src\\e99kin2, 35: ABFB101.09.199900.00.000000.00.000000.00.0000\n");
}

TEST_F(KindTest, DumpEinnahmenDritter) {
    // A wage, a text member and one calculated amount. Each filled value appears at its place in
    // the dump, and every other value prints as 0.00.
    EST99EinnahmenDritter e(&db);
    e.m_BruttoAL = 1500;
    e.m_AndereEinkArt = "12.5 DM";
    e.m_WKO2 = 2000;
    {
        DebugCapture capture(1);
        // Without a title the dump writes four lines. The text member "12.5 DM" prints as 12.50,
        // the number its text starts with.
        DumpEinnahmenDritter(&e, nullptr);
        EXPECT_EQ(capture.Text(),
                  "estbase\\src\\e99kind, 234: m_BruttoAL: 1500.00 m_VersorgungsBezuege: 0.00 "
                  "m_Werbungskosten: 0.00 m_Einkuenfte: 0.00\n"
                  "estbase\\src\\e99kind, 238:  m_AndereEinkArt: 12.50 m_AndereEink: 0.00 "
                  "m_RentenUndSonstigeBezuege: 0.00 m_AndereEinkWKO: 0.00\n"
                  "estbase\\src\\e99kind, 244:  m_SummeEinkuenfte: 0.00 m_Ausbildungshilfe: 0.00 "
                  "m_SummeOeffentlMittel: 0.00 m_AndereBezuege: 0.00 m_Versorgungsfreibetrag: 0.00\n"
                  "estbase\\src\\e99kind, 248:  m_WKO2: 2000.00 m_WKOEinkBez2: 0.00 "
                  "m_UnkostenPauschale: 0.00 m_UnkostenPauschale2: 0.00\n");
    }
    {
        DebugCapture capture(1);
        DumpEinnahmenDritter(&e, "Innerhalb");
        // With a title the first line is the title alone, so the full dump is five lines.
        EXPECT_EQ(capture.Text().rfind("estbase\\src\\e99kind, 229: Innerhalb\n", 0), 0u);
        // Dumping a null record adds no line: the total stays at the five lines from the dump
        // above.
        DumpEinnahmenDritter(nullptr, "Innerhalb");
        const std::string text = capture.Text();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    }
    {
        // At level 0 the dump writes nothing.
        DebugCapture capture(0);
        DumpEinnahmenDritter(&e, "Innerhalb");
        EXPECT_EQ(capture.Text(), "");
    }
}

}  // namespace
