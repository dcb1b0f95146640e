/*
 * Checks the EST99KSO form tree: the form holds four pension sub-records and one general
 * sub-record, and the general record holds capital-income and other-income sub-records for two
 * persons. The tests cover each member table (name, field type, index within that type), the
 * listing of pointer members, storing order and reload, creating sub-records by name through
 * RequestSub and CreateSub, the form set, and the sum calculations. Each test builds its maps on
 * db from member_table::DatabaseTest and expects the global store list to be empty when it starts.
 */
#include "forms/income/EST99KSO.h"

#include "forms/income/kso_u_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using member_table::Listing;
using Lines = std::vector<std::string>;

// No members of its own; every test uses db from member_table::DatabaseTest.
class KsoTest : public member_table::DatabaseTest {};

// Indices are counted separately for each field type, so m_nNummer and m_RentenAus can both take
// index 0.
TEST_F(KsoTest, MemberTables) {
    // The four entries here are the plain fields; the five pointer members are not in the table
    // and appear only in the listing below.
    member_table::ExpectMemberTable<EST99KSO, StFormular>(db, {
                                                                  {"m_nNummer", FeldTypInt, 0},
                                                                  {"m_bVA", FeldTypUShort, 1},
                                                                  {"m_RentenAus", FeldTypPtString, 0},
                                                                  {"m_NameVorname", FeldTypPtString, 1},
                                                              });
    // Betrag index 7 is used by no member here; AnUnusedCapitalIndexIsLeftAlone checks that a
    // value stored at that index survives a load and a store.
    member_table::ExpectMemberTable<EST99KSOKapitalvermoegen>(db, {
                                                                      {"m_WKoAusland", FeldTypBetrag, 0},
                                                                      {"m_WKoInland", FeldTypBetrag, 1},
                                                                      {"m_SummeInlKapErtraege", FeldTypBetrag, 2},
                                                                      {"m_SparguthabenFreistellung", FeldTypBetrag, 3},
                                                                      {"m_AuslZinsen", FeldTypBetrag, 4},
                                                                      {"m_Erstattungszinsen", FeldTypBetrag, 5},
                                                                      {"m_ZinsenSonstigeKapitalford", FeldTypBetrag, 6},
                                                                      {"m_Beteiligung1", FeldTypBetrag, 8},
                                                                      {"m_StillerGesellschafter", FeldTypBetrag, 9},
                                                                      {"m_Lebensversicherung", FeldTypBetrag, 10},
                                                                      {"m_Wandelanleihe", FeldTypBetrag, 11},
                                                                      {"m_Aktien", FeldTypBetrag, 12},
                                                                      {"m_SonsitigeKapitalforderung", FeldTypBetrag, 13},
                                                                      {"m_Tafelgeschaefte", FeldTypBetrag, 14},
                                                                      {"m_FestverzinslicheWertpapiere", FeldTypBetrag, 15},
                                                                      {"m_Bausparguthaben", FeldTypBetrag, 16},
                                                                      {"m_Sparguthaben", FeldTypBetrag, 17},
                                                                      {"m_BeteilVerlust", FeldTypBetrag, 18},
                                                                      {"m_WKoBeteilVerlust", FeldTypBetrag, 19},
                                                                  });
    member_table::ExpectMemberTable<EST99KSOSonstigeEK>(db, {
                                                                {"m_SummeLeistungen", FeldTypBetrag, 0},
                                                                {"m_SummeSpekulation", FeldTypBetrag, 1},
                                                                {"m_WKoZuWiederkehrendeBezuege", FeldTypBetrag, 2},
                                                                {"m_AbgeordMehrJahreVersorgungsb", FeldTypBetrag, 3},
                                                                {"m_AbgeordnetenbezMehrereJahre", FeldTypBetrag, 4},
                                                                {"m_AbgeordnetenbezVersorgungsbez", FeldTypBetrag, 5},
                                                                {"m_AbgeordnetenbezEinnahmen", FeldTypBetrag, 6},
                                                                {"m_WKoLeistungen", FeldTypBetrag, 7},
                                                                {"m_EinnahmenLeistungen", FeldTypBetrag, 8},
                                                                {"m_AKHKWKo", FeldTypBetrag, 9},
                                                                {"m_Veraeusserungspreis", FeldTypBetrag, 10},
                                                                {"m_EinnahmenAus", FeldTypBetrag, 11},
                                                                {"m_EinnahmenUnterhaltsleistungen", FeldTypBetrag, 12},
                                                                {"m_WKoBeteilVerlust", FeldTypBetrag, 13},
                                                            });
    // Betrag indices 11, 13 and 17 are unused, and the three strings take indices 0, 1 and 3.
    member_table::ExpectMemberTable<EST99KSOAllgemein>(
        db, {
                {"m_VergueteteKST", FeldTypBetrag, 0},
                {"m_WKoAuslGesondert", FeldTypBetrag, 1},
                {"m_WKoInlGesondert", FeldTypBetrag, 2},
                {"m_SummeKST", FeldTypBetrag, 3},
                {"m_SummeKapErtSt", FeldTypBetrag, 4},
                {"m_SummeFreistellung", FeldTypBetrag, 5},
                {"m_SolZ", FeldTypBetrag, 6},
                {"m_KStAndereEinkunftsarten", FeldTypBetrag, 7},
                {"m_KapErtStAndereEinkunftsarten", FeldTypBetrag, 8},
                {"m_AuslZinsenKapErtSt", FeldTypBetrag, 9},
                {"m_AuslZinsenFreistellung", FeldTypBetrag, 10},
                {"m_Beteiligung1KSt", FeldTypBetrag, 12},
                {"m_AktienKSt", FeldTypBetrag, 14},
                {"m_FestWertpapiereKSt", FeldTypBetrag, 15},
                {"m_TafelgsKapErtSt", FeldTypBetrag, 16},
                {"m_Beteiligung1KapErtSt", FeldTypBetrag, 18},
                {"m_StillerGesellKapErtSt", FeldTypBetrag, 19},
                {"m_LebensversicherungKapErtSt", FeldTypBetrag, 20},
                {"m_WandelanleiheKapErtSt", FeldTypBetrag, 21},
                {"m_AktienKapErtSt", FeldTypBetrag, 22},
                {"m_SonstKapitalfordKapErtSt", FeldTypBetrag, 23},
                {"m_FestWertpapiereKapErtSt", FeldTypBetrag, 24},
                {"m_BausparguthabenKapErtSt", FeldTypBetrag, 25},
                {"m_SparguthabenKapErtSt", FeldTypBetrag, 26},
                {"m_StillerGesellFreistellung", FeldTypBetrag, 27},
                {"m_LebensversicherungFreistellung", FeldTypBetrag, 28},
                {"m_WandelanleiheFreistellung", FeldTypBetrag, 29},
                {"m_AktienFreistellung", FeldTypBetrag, 30},
                {"m_SonstKapitalfordFreistellung", FeldTypBetrag, 31},
                {"m_FestWertpapiereFreistellung", FeldTypBetrag, 32},
                {"m_BausparguthabenFreistellung", FeldTypBetrag, 33},
                {"m_SparguthabenFreistellung", FeldTypBetrag, 34},
                {"m_BeteilVerlustKapErtSt", FeldTypBetrag, 35},
                {"m_BeteilVerlustKSt", FeldTypBetrag, 36},
                {"m_Zinsabschlag", FeldTypBetrag, 37},
                {"m_AuslaendischeZinsenBezeichnung", FeldTypPtString, 0},
                {"m_EinnahmenAus", FeldTypPtString, 1},
                {"m_Beteiligung1", FeldTypPtString, 3},
            });

    // The count line covers only the four table fields; each pointer member follows as an opening
    // line with its name and class and a closing ">". On a new form nothing appears between the
    // two.
    EST99KSO form(&db);
    EXPECT_EQ(Listing(form, true), (Lines{
                                       "4 fields",
                                       "<4 m_pobjEST99KSORenten_Ehegatte2 EST99KSORenten", ">",
                                       "<4 m_pobjEST99KSORenten_Ehegatte EST99KSORenten", ">",
                                       "<4 m_pobjEST99KSORenten_Stpfl2 EST99KSORenten", ">",
                                       "<4 m_pobjEST99KSORenten_Stpfl EST99KSORenten", ">",
                                       "<4 m_pobjEST99KSOAllgemein EST99KSOAllgemein", ">",
                                   }));
    // 38 fields: Betrag indices 0 to 37 minus the three unused ones give 35, plus three strings.
    EST99KSOAllgemein allgemein(&db);
    EXPECT_EQ(Listing(allgemein, true),
              (Lines{
                  "38 fields",
                  "<4 m_pobjEST99KSOKapitalvermoegen_Ehegatte EST99KSOKapitalvermoegen", ">",
                  "<4 m_pobjEST99KSOKapitalvermoegen_Stpfl EST99KSOKapitalvermoegen", ">",
                  "<4 m_pobjEST99KSOSonstigeEK_Ehegatte EST99KSOSonstigeEK", ">",
                  "<4 m_pobjEST99KSOSonstigeEK_Stpfl EST99KSOSonstigeEK", ">",
              }));
    EXPECT_EQ(form.GetMapTyp(), MapTypFormular);
    EXPECT_EQ(form.GetMapClassName(), PtString("EST99KSO"));
    EXPECT_EQ(allgemein.GetMapClassName(), PtString("EST99KSOAllgemein"));
    // A new form and a new general record report not empty, unlike EST99KSOSonstigeEK further
    // down.
    EXPECT_EQ(form.IsEmpty(), 0);
    EXPECT_EQ(allgemein.IsEmpty(), 0);
}

// The record is filled before the map is built, so the 777 at the unused index 7 is in place when
// kap loads from it.
TEST_F(KsoTest, AnUnusedCapitalIndexIsLeftAlone) {
    auto* rec = new StFormularDimension(&db);
    rec->SetDouble(PtKindBetrag, 7, 777);
    EST99KSOKapitalvermoegen kap(rec);
    SteuernDatenListe list;
    kap.GetDatenListe(list, false);
    // Every field the load produced reads 0, so the value at index 7 is not picked up by the
    // neighbouring members at indices 6 or 8.
    for (auto* f : member_table::OwnFields(list)) EXPECT_EQ(*static_cast<double*>(f->m_pData), 0) << f->m_Name.Str();
    kap.m_ZinsenSonstigeKapitalford = 6;
    kap.m_Beteiligung1 = 8;
    // Storing members 6 and 8 must not overwrite index 7, which no member maps to.
    ASSERT_EQ(kap.Store(1, 0), 0);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 7), 777);
    EXPECT_EQ(kap.IsEmpty(), 0);
}

// Builds a tree three levels deep, stores it, then rebuilds it from the stored object and checks
// that only the members that had records come back.
TEST_F(KsoTest, StoreAndReloadTheWholeTree) {
    EST99KSO form(&db);
    EXPECT_EQ(form.m_pobjEST99KSOAllgemein, nullptr);  // a new form creates no sub-record
    form.m_nNummer = 2;
    form.m_bVA = 1;
    form.m_NameVorname = "M\xFCller, Anna";
    // CreateSub asks with create set and store unset, so nothing enters the store list yet, as
    // checked below.
    auto* allgemein = CreateSub<EST99KSOAllgemein>(form, "m_pobjEST99KSOAllgemein");
    auto* rente = CreateSub<EST99KSORenten>(form, "m_pobjEST99KSORenten_Stpfl2");
    ASSERT_NE(allgemein, nullptr);
    ASSERT_NE(rente, nullptr);
    rente->m_Rentenbetrag = 12000;
    rente->m_RenteLaeuftSeit = PtDate(1990, 4, 1);
    allgemein->m_Beteiligung1 = "GmbH";
    allgemein->m_Zinsabschlag = 300;
    auto* kap = CreateSub<EST99KSOKapitalvermoegen>(*allgemein, "m_pobjEST99KSOKapitalvermoegen_Stpfl");
    auto* sonst = CreateSub<EST99KSOSonstigeEK>(*allgemein, "m_pobjEST99KSOSonstigeEK_Ehegatte");
    ASSERT_NE(kap, nullptr);
    ASSERT_NE(sonst, nullptr);
    kap->m_Sparguthaben = 1500;
    sonst->m_SummeSpekulation = 900;
    ASSERT_EQ(GetGlobalStoreList()->Size(), 0u);

    // Store returns 0 on success; the one call on the form also stores every sub-record below it.
    ASSERT_EQ(form.Store(1, 0), 0);
    // Sub-records first, each before its holder; the form last.
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{rente->GetObject(), kap->GetObject(), sonst->GetObject(),
                                                       allgemein->GetObject(), form.GetObject()}));
    // The numbers follow the member each record sits in, not the order of creation: allgemein was
    // created before rente but gets 4, while rente in the Stpfl2 member gets 2. Under allgemein,
    // the Stpfl capital record gets 1 and the Ehegatte other-income record gets 2.
    EXPECT_EQ(rente->GetObject()->m_DimensionNr, 2);
    EXPECT_EQ(allgemein->GetObject()->m_DimensionNr, 4);
    EXPECT_EQ(kap->GetObject()->m_DimensionNr, 1);
    EXPECT_EQ(sonst->GetObject()->m_DimensionNr, 2);

    // Building a map from the stored object reloads the whole tree, including the grandchildren
    // under the general record.
    EST99KSO reloaded(form.GetObject());
    EXPECT_EQ(reloaded.m_nNummer, 2);
    EXPECT_EQ(reloaded.m_bVA, 1);
    EXPECT_STREQ(reloaded.m_NameVorname.StrGet(), "M\xFCller, Anna");
    EXPECT_EQ(reloaded.m_pobjEST99KSORenten_Ehegatte2, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99KSORenten_Ehegatte, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99KSORenten_Stpfl, nullptr);
    ASSERT_NE(reloaded.m_pobjEST99KSORenten_Stpfl2, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99KSORenten_Stpfl2->m_Rentenbetrag, 12000);
    EXPECT_EQ(reloaded.m_pobjEST99KSORenten_Stpfl2->m_RenteLaeuftSeit, PtDate(1990, 4, 1));
    EST99KSOAllgemein* a = reloaded.m_pobjEST99KSOAllgemein;
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->m_Beteiligung1.StrGet(), "GmbH");
    EXPECT_EQ(a->m_Zinsabschlag, 300);
    // Sub-record 2 exists, sub-record 0 does not.
    EXPECT_EQ(a->m_pobjEST99KSOKapitalvermoegen_Ehegatte, nullptr);
    EXPECT_EQ(a->m_pobjEST99KSOSonstigeEK_Stpfl, nullptr);
    ASSERT_NE(a->m_pobjEST99KSOKapitalvermoegen_Stpfl, nullptr);
    ASSERT_NE(a->m_pobjEST99KSOSonstigeEK_Ehegatte, nullptr);
    EXPECT_EQ(a->m_pobjEST99KSOKapitalvermoegen_Stpfl->m_Sparguthaben, 1500);
    EXPECT_EQ(a->m_pobjEST99KSOSonstigeEK_Ehegatte->m_SummeSpekulation, 900);

    // Cleared so that the count below covers only the second store.
    GetGlobalStoreList()->Clear();
    ASSERT_EQ(reloaded.Store(1, 0), 0);  // loading and storing create no sub-record
    // Five objects again: the form, the general record, one pension and the two records under the
    // general record.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 5u);
    // Only the pension and the general record hang directly under the form's object; the two
    // grandchildren sit under the general record's object.
    EXPECT_EQ(reloaded.GetObject()->m_SubRecords.Size(), 2u);
}

// RequestSub takes the member name, then a create flag, then a store flag, and returns the
// answered request.
TEST_F(KsoTest, ARequestCreatesAPensionAndStoresItOnlyWhenAsked) {
    EST99KSO form(&db);
    // Create without store: the member is filled, the result points at it, its object uses db, and
    // nothing is put on the store list.
    SteuParamsGetSubObject made = RequestSub(form, "m_pobjEST99KSORenten_Ehegatte2", true, false);
    EXPECT_EQ(made.m_bFound, 1);
    EXPECT_EQ(made.m_bCreated, 1);
    ASSERT_NE(form.m_pobjEST99KSORenten_Ehegatte2, nullptr);
    EXPECT_EQ(made.m_pResult, form.m_pobjEST99KSORenten_Ehegatte2);
    EXPECT_EQ(form.m_pobjEST99KSORenten_Ehegatte2->GetObject()->GetBase(), &db);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);

    // With store set, the newly created record goes on the store list and nothing else does.
    SteuParamsGetSubObject stored = RequestSub(form, "m_pobjEST99KSORenten_Ehegatte", true, true);
    EXPECT_EQ(stored.m_bCreated, 1);
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{form.m_pobjEST99KSORenten_Ehegatte->GetObject()}));

    // A second request for a member that is already set creates nothing and returns the same
    // pointer.
    SteuParamsGetSubObject again = RequestSub(form, "m_pobjEST99KSORenten_Ehegatte", true, true);
    EXPECT_EQ(again.m_bCreated, 0);
    EXPECT_EQ(again.m_pResult, stored.m_pResult);

    // Without create, a null member is still reported as found, with a null result.
    SteuParamsGetSubObject absent = RequestSub(form, "m_pobjEST99KSOAllgemein", false, false);
    EXPECT_EQ(absent.m_bFound, 1);
    EXPECT_EQ(absent.m_pResult, nullptr);
}

// The set is built on a heap entry, and it makes EST99KSO forms on that entry.
TEST_F(KsoTest, FormSetMakesFormsOnItsEntry) {
    auto* entry = new FormularMengeEintrag(&db);
    EST99KSOSet set(entry);
    FormularMapBase* made = nullptr;
    // With both flags clear, the element is made but neither appended nor stored.
    ASSERT_EQ(set.CreateNewElement(made, false, false), 0);
    std::unique_ptr<FormularMapBase> own(made);  // not appended: the caller keeps it
    ASSERT_NE(dynamic_cast<EST99KSO*>(made), nullptr);
    EXPECT_EQ(set.GetNum(), 0);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);

    // With both flags set, the new form is appended to the set and is the only item on the store
    // list.
    ASSERT_EQ(set.CreateNewElement(made, true, true), 0);
    EXPECT_EQ(set.GetNum(), 1);
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{made->GetObject()}));

    // CreateElementMap returns nullptr for a record with m_Exclusion set, and an EST99KSO map for
    // the form record made above.
    auto* excluded = new StFormular(&db);
    excluded->m_Exclusion = 1;
    EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
    std::unique_ptr<FormularMapBase> mapped(set.CreateElementMap(static_cast<StFormular*>(made->GetObject())));
    EXPECT_NE(dynamic_cast<EST99KSO*>(mapped.get()), nullptr);
}

// CalcSumInlKapErtraege adds twelve amounts, writes the total into m_SummeInlKapErtraege and
// returns it.
TEST_F(KsoTest, DomesticCapitalIncomeSum) {
    struct Case {
        const char* what;
        void (*fill)(EST99KSOKapitalvermoegen&);
        double sum;
    };
    const Case cases[] = {
        {"nothing", [](EST99KSOKapitalvermoegen&) {}, 0},
        {"only amounts outside the sum",
         [](EST99KSOKapitalvermoegen& k) {
             // None of the six members set in this case (foreign and domestic expenses, the
             // exemption, foreign interest, the loss and its expenses) enters the sum, so the
             // total stays 0.
             k.m_WKoAusland = 1;
             k.m_WKoInland = 2;
             k.m_SparguthabenFreistellung = 3;
             k.m_AuslZinsen = 4;
             k.m_BeteilVerlust = 5;
             k.m_WKoBeteilVerlust = 6;
         },
         0},
        {"all twelve",
         [](EST99KSOKapitalvermoegen& k) {
             // Powers of two make each term show as its own bit, so a term that is missing or
             // counted twice changes the total away from 4095 = 2^12 - 1.
             k.m_Sparguthaben = 1;
             k.m_Bausparguthaben = 2;
             k.m_FestverzinslicheWertpapiere = 4;
             k.m_Tafelgeschaefte = 8;
             k.m_SonsitigeKapitalforderung = 16;
             k.m_Aktien = 32;
             k.m_Wandelanleihe = 64;
             k.m_Lebensversicherung = 128;
             k.m_StillerGesellschafter = 256;
             k.m_Beteiligung1 = 512;
             k.m_ZinsenSonstigeKapitalford = 1024;
             k.m_Erstattungszinsen = 2048;
         },
         4095},
        {"negative refund interest lowers it",
         [](EST99KSOKapitalvermoegen& k) {
             k.m_Aktien = 100;
             // Refund interest is added with its sign: 100 + (-30.5) = 69.5.
             k.m_Erstattungszinsen = -30.5;
         },
         69.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EST99KSOKapitalvermoegen kap(&db);
        kap.m_SummeInlKapErtraege = 99999;  // the old sum never enters
        // The flag is set before the calculation to check that writing the new sum leaves it at 1.
        kap.SetGetippteNullFlag(1, &kap.m_SummeInlKapErtraege);
        c.fill(kap);
        EXPECT_EQ(kap.CalcSumInlKapErtraege(), c.sum);
        EXPECT_EQ(kap.m_SummeInlKapErtraege, c.sum);
        EXPECT_EQ(kap.GetGetippteNullFlag(&kap.m_SummeInlKapErtraege), 1);
    }
    // The calculations work on the map only and add nothing to the store list.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);  // nothing stored
}

// IsEmpty is 1 only when every amount compares equal to 0; the sums are amounts too.
TEST_F(KsoTest, OtherIncomeIsEmptyOnlyWhenEveryAmountIsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double EST99KSOSonstigeEK::*member;
        double value;
        int empty;
    };
    // Negative zero compares equal to 0 and counts as empty, while NaN compares unequal to 0 and
    // makes the map not empty.
    const Case cases[] = {
        {"all zero", &EST99KSOSonstigeEK::m_EinnahmenAus, 0.0, 1},
        {"negative zero", &EST99KSOSonstigeEK::m_AKHKWKo, -0.0, 1},
        {"last member", &EST99KSOSonstigeEK::m_WKoBeteilVerlust, 1, 0},
        {"a sum", &EST99KSOSonstigeEK::m_SummeSpekulation, 1, 0},
        {"one pfennig", &EST99KSOSonstigeEK::m_Veraeusserungspreis, 0.01, 0},
        {"minus one pfennig", &EST99KSOSonstigeEK::m_SummeLeistungen, -0.01, 0},
        {"not a number", &EST99KSOSonstigeEK::m_EinnahmenUnterhaltsleistungen, nan, 0},
    };
    for (const Case& c : cases) {
        EST99KSOSonstigeEK sonst(&db);
        sonst.*c.member = c.value;
        sonst.SetGetippteNullFlag(1, &sonst.m_EinnahmenAus);  // a typed-in zero is still empty
        EXPECT_EQ(sonst.IsEmpty(), c.empty) << c.what;
    }
}

// CalcSummeKST and CalcSummeKapErtSt each add their own list of amounts, write the result into
// their sum member and return it; on a new record both are 0.
TEST_F(KsoTest, CreditAndWithheldTaxSums) {
    EST99KSOAllgemein a(&db);
    EXPECT_EQ(a.CalcSummeKST(), 0.0);
    EXPECT_EQ(a.CalcSummeKapErtSt(), 0.0);

    // Amounts outside both sums.
    a.m_VergueteteKST = 1;
    a.m_SolZ = 2;
    a.m_Zinsabschlag = 3;
    a.m_SummeFreistellung = 4;
    a.m_AktienFreistellung = 5;
    a.m_AuslZinsenFreistellung = 6;
    // The old sums 500 and 600 are set only to show that both calculations overwrite them with 0.
    a.m_SummeKST = 500;
    a.m_SummeKapErtSt = 600;
    EXPECT_EQ(a.CalcSummeKST(), 0.0);
    EXPECT_EQ(a.CalcSummeKapErtSt(), 0.0);
    EXPECT_EQ(a.m_SummeKST, 0.0);
    EXPECT_EQ(a.m_SummeKapErtSt, 0.0);

    // The loss amount is added with its sign: 1 + 2 + 4 + 8 - 16 = -1.
    a.m_FestWertpapiereKSt = 1;
    a.m_AktienKSt = 2;
    a.m_Beteiligung1KSt = 4;
    a.m_KStAndereEinkunftsarten = 8;
    a.m_BeteilVerlustKSt = -16;
    EXPECT_EQ(a.CalcSummeKST(), -1.0);
    EXPECT_EQ(a.CalcSummeKST(), -1.0);  // the previous sum never enters

    // The thirteen withheld-tax amounts get 1, 2, 4 up to 4096, so a total of 8191 = 2^13 - 1
    // means each one is counted exactly once.
    double bit = 1;
    for (double* m : {&a.m_SparguthabenKapErtSt, &a.m_BausparguthabenKapErtSt, &a.m_FestWertpapiereKapErtSt,
                      &a.m_SonstKapitalfordKapErtSt, &a.m_AktienKapErtSt, &a.m_WandelanleiheKapErtSt,
                      &a.m_LebensversicherungKapErtSt, &a.m_StillerGesellKapErtSt, &a.m_Beteiligung1KapErtSt,
                      &a.m_TafelgsKapErtSt, &a.m_AuslZinsenKapErtSt, &a.m_KapErtStAndereEinkunftsarten,
                      &a.m_BeteilVerlustKapErtSt}) {
        *m = bit;
        bit *= 2;
    }
    // Set before the calculation to check that the new sum keeps the flag.
    a.SetGetippteNullFlag(1, &a.m_SummeKapErtSt);
    EXPECT_EQ(a.CalcSummeKapErtSt(), 8191.0);
    EXPECT_EQ(a.m_SummeKapErtSt, 8191.0);
    EXPECT_EQ(a.GetGetippteNullFlag(&a.m_SummeKapErtSt), 1);
}

}  // namespace
