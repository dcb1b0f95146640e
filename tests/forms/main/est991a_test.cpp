/*
 * Tests the main form EST991A: its member table and listing, the sub-objects and sets it stores
 * and reloads, the dummy tree, the sums over other burdens and the counting of disability records.
 * A central rule checked here is the move of older single amounts into their split records: on
 * construction, Init, Refresh and LoadAll an older amount moves into its split total when that
 * split record holds nothing, while a negative amount stays. The move changes only the maps; the
 * stored record keeps the older value until the next Store. Sub-objects are matched to records by
 * dimension number, five single ones at 0 to 4 and six disability slots at 5 to 10.
 */
#include "forms/main/EST991A.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using member_table::Listing;

// Adds a builder for stored records that set up the loan move.
class MainFormTest : public member_table::DatabaseTest {
protected:
    // A stored form record whose loan amount and split record hold the given values.
    StFormular* FormWithLoan(double older, double total, double spouse) {
        // Amount slot 7 is m_DarlehenNachFoerderGebG, the last of the eight amounts in the member
        // table; the split record is added at dimension 11, where the form finds
        // m_GetrDarlehenNachFoerderGebG.
        auto* record = new StFormular(&db);
        record->SetDouble(PtKindBetrag, 7, older);
        AddSplit(record, 11, total, spouse);
        return record;
    }
};

TEST_F(MainFormTest, MemberTable) {
    // Built in loops because indices restart at 0 for each field type.
    std::vector<member_table::Field> table;
    int i = 0;
    // Nineteen flags take integer slots 0 to 18 in this order.
    for (const char* name :
         {"m_bBankWieVorjahr", "m_bNoBankVerbindung", "m_HaushaltsFB", "m_EStErstattung",
          "m_ErklaerungVerbleibVerlustabzug", "m_AntragFestsetzungSparzulage", "m_ESTErklaerung",
          "m_BehindNachweisLiegtVor", "m_BehindNachweisBeigefuegt", "m_AnteilHausBeschAGB",
          "m_AufteilungABFBBehindertenPB", "m_KinderZuordnVater", "m_KinderZuordnMutter",
          "m_BescheinigungEU_EWRBeamte", "m_BescheinigungAussereu_EWR", "m_BescheinigungEU_EWR", "m_StBegFamilie",
          "m_bDoNotInitAntAussergew", "m_bErmAusserordentlich"})
        table.push_back({name, FeldTypUShort, i++});
    // Reset: the amounts start their own numbering at 0.
    i = 0;
    for (const char* name : {"m_ErbschaftBetrag", "m_AkkumulationRuecklEheg", "m_AkkumulationRuecklStpfl",
                             "m_NichtAusgeglichenerVerlust93", "m_NichtAusgeglichenerVerlust92", "m_SumFrei",
                             "m_AuslEinkuenfte", "m_DarlehenNachFoerderGebG"})
        table.push_back({name, FeldTypBetrag, i++});
    table.push_back({"m_ErbschaftProz", FeldTypProzent, 0});
    table.push_back({"m_AnteilHausBeschAGBvH", FeldTypProzent, 1});
    table.push_back({"m_AnteilAussergewStpfl", FeldTypProzent, 2});
    table.push_back({"m_InlandBis", FeldTypPtDate, 0});
    table.push_back({"m_InlandVon", FeldTypPtDate, 1});
    table.push_back({"m_bisherigesFA", FeldTypPtString, 0});
    member_table::ExpectMemberTable<EST991A, WithFilledSplits<StFormular, 11, 11>>(db, table);

    EST991A form(&db);
    // 33 fields is 19 flags + 8 amounts + 3 percentages + 2 dates + 1 string.
    std::vector<std::string> expected{"33 fields",
                                      "<4 m_pobjEST99Steuerpflichtiger EST99Steuerpflichtiger",
                                      ">",
                                      "<4 m_pobjEST99Ehegatte EST99Ehegatte",
                                      ">",
                                      "<4 m_pobjEST99BeschrAbzSA EST99BeschrAbzSA",
                                      ">",
                                      "<4 m_pobjEST99UnBeschrAbzSA EST99UnBeschrAbzSA",
                                      ">",
                                      "<4 m_pobjEST99HaushaltPflege EST99HaushaltPflege",
                                      ">"};
    // Each of the six disability slots is listed as its own member.
    for (int slot = 0; slot < 6; ++slot) {
        expected.push_back("<4 m_pobjEST99BehindertenPB[" + std::to_string(slot) + "] EST99BehindertenPB");
        expected.push_back(">");
    }
    // The split record lists its own two fields inside its entry; the four sets follow.
    for (const char* line : {"<8 m_GetrDarlehenNachFoerderGebG EST99GetrennteVeranlDaten", "2 fields", ">",
                             "<2 m_objSetEST99Ausbildungsfreibetrag EST99AusbildungsfreibetragSet", ">",
                             "<2 m_objSetEST99Kinderbetreuung EST99KinderbetreuungSet", ">",
                             "<2 m_objSetEST99AndereAussergBel EST99AndereAussergBelSet", ">",
                             "<2 m_objSetEST99UnterhBeduerftPers EST99UnterhBeduerftPersSet", ">"})
        expected.push_back(line);
    EXPECT_EQ(Listing(form, true), expected);
    EXPECT_EQ(form.IsEmpty(), 0);
}

TEST_F(MainFormTest, ANewFormHasNoSubObjectsButItsSplitRecord) {
    EST991A form(&db);
    // Construction over a new record creates no sub-object, so no disability slot is counted.
    EXPECT_EQ(form.GetKBPBCount(), 0);
    EXPECT_EQ(form.m_pobjEST99Steuerpflichtiger, nullptr);
    EXPECT_EQ(form.m_pobjEST99HaushaltPflege, nullptr);
    // Unlike the sub-objects, the split record exists from construction and already carries
    // dimension 11.
    ASSERT_NE(form.m_GetrDarlehenNachFoerderGebG.GetObject(), nullptr);
    EXPECT_EQ(form.m_GetrDarlehenNachFoerderGebG.GetObject()->m_DimensionNr, 11);
}

TEST_F(MainFormTest, StoresAndReloadsEverySubObjectAndSet) {
    StFormular* record = nullptr;
    {
        EST991A form(&db);
        // The record pointer is kept beyond the form's block; the second half rebuilds a new form
        // from it.
        record = form.GetObject();
        form.m_KinderZuordnMutter = 1;
        form.m_bisherigesFA = "Bonn-Innenstadt";
        CreateSub<EST99Steuerpflichtiger>(form, "m_pobjEST99Steuerpflichtiger")->m_StFrei630 = 630;
        CreateSub<EST99Ehegatte>(form, "m_pobjEST99Ehegatte")->m_StFrei630 = 300;
        CreateSub<EST99BeschrAbzSA>(form, "m_pobjEST99BeschrAbzSA")->m_ANAnteilSozialversStpfl = 9000;
        CreateSub<EST99UnBeschrAbzSA>(form, "m_pobjEST99UnBeschrAbzSA")->m_KiStZahlung = 800;
        CreateSub<EST99HaushaltPflege>(form, "m_pobjEST99HaushaltPflege")->m_HaushaltsHilfe = 2;
        // The bracket index selects the disability slot, here slot 4.
        CreateSub<EST99BehindertenPB>(form, "m_pobjEST99BehindertenPB[4]")->m_BehinderungsGrad = 50;
        NewElement<EST99Ausbildungsfreibetrag>(form.m_objSetEST99Ausbildungsfreibetrag)->m_FreibetragManuell = 1800;
        NewElement<EST99Kinderbetreuung>(form.m_objSetEST99Kinderbetreuung)->m_Aufwendungen = 4000;
        NewElement<EST99AndereAussergBel>(form.m_objSetEST99AndereAussergBel)->m_AufwandImKj = 120;
        NewElement<EST99UnterhBeduerftPers>(form.m_objSetEST99UnterhBeduerftPers)->m_Aufwand = 6000;
        form.m_GetrDarlehenNachFoerderGebG.m_Gesamt = 5000;
        ASSERT_EQ(form.Store(1, 0), 0);
        // The form's own record is queued after all its sub-objects and set elements.
        EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 1), record);  // the form last
    }
    EST991A form(record);
    ASSERT_TRUE(form.m_pobjEST99Steuerpflichtiger && form.m_pobjEST99Ehegatte && form.m_pobjEST99BeschrAbzSA &&
                form.m_pobjEST99UnBeschrAbzSA && form.m_pobjEST99HaushaltPflege);
    EXPECT_EQ(form.m_pobjEST99Steuerpflichtiger->m_StFrei630, 630);
    EXPECT_EQ(form.m_pobjEST99Ehegatte->m_StFrei630, 300);
    EXPECT_EQ(form.m_pobjEST99BeschrAbzSA->m_ANAnteilSozialversStpfl, 9000);
    EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_KiStZahlung, 800);
    EXPECT_EQ(form.m_pobjEST99HaushaltPflege->m_HaushaltsHilfe, 2);
    ASSERT_NE(form.m_pobjEST99BehindertenPB[4], nullptr);
    // Slot 4 is stored under dimension 9, that is slot plus 5.
    EXPECT_EQ(form.m_pobjEST99BehindertenPB[4]->GetObject()->m_DimensionNr, 9);
    EXPECT_EQ(form.m_pobjEST99BehindertenPB[4]->m_BehinderungsGrad, 50);
    // The count follows the filled slots, here one.
    EXPECT_EQ(form.GetKBPBCount(), 1);
    EXPECT_EQ(ElementAt<EST99Ausbildungsfreibetrag>(form.m_objSetEST99Ausbildungsfreibetrag, 0)->m_FreibetragManuell,
              1800);
    EXPECT_EQ(ElementAt<EST99Kinderbetreuung>(form.m_objSetEST99Kinderbetreuung, 0)->m_Aufwendungen, 4000);
    EXPECT_EQ(ElementAt<EST99AndereAussergBel>(form.m_objSetEST99AndereAussergBel, 0)->m_AufwandImKj, 120);
    EXPECT_EQ(ElementAt<EST99UnterhBeduerftPers>(form.m_objSetEST99UnterhBeduerftPers, 0)->m_Aufwand, 6000);
    EXPECT_EQ(form.m_GetrDarlehenNachFoerderGebG.m_Gesamt, 5000);
    EXPECT_EQ(form.m_KinderZuordnMutter, 1);
    EXPECT_EQ(form.m_bisherigesFA, PtString("Bonn-Innenstadt"));
}

TEST_F(MainFormTest, ADummyFormFillsTheWholeTreeAndStoresItUnderItsNumbers) {
    StFormular* record = nullptr;
    {
        EST991A form(&db);
        record = form.GetObject();
        // The dummy fills all six disability slots, every single sub-object, a VerlustNach object
        // on each person and one element in each set.
        ASSERT_EQ(form.CreateDummyObject(), 0);
        EXPECT_EQ(form.GetKBPBCount(), 6);
        ASSERT_TRUE(form.m_pobjEST99Steuerpflichtiger && form.m_pobjEST99Ehegatte && form.m_pobjEST99BeschrAbzSA &&
                    form.m_pobjEST99UnBeschrAbzSA && form.m_pobjEST99HaushaltPflege);
        EXPECT_NE(form.m_pobjEST99Steuerpflichtiger->m_pobjEST99VerlustNach, nullptr);
        EXPECT_NE(form.m_pobjEST99Ehegatte->m_pobjEST99VerlustNach, nullptr);
        EXPECT_EQ(form.m_pobjEST99BeschrAbzSA->m_objSetEST99Versicherung.GetNum(), 1);
        EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_objSetEST99Spenden.GetNum(), 1);
        for (MapSet* set : std::initializer_list<MapSet*>{
                 &form.m_objSetEST99Ausbildungsfreibetrag, &form.m_objSetEST99Kinderbetreuung,
                 &form.m_objSetEST99AndereAussergBel, &form.m_objSetEST99UnterhBeduerftPers})
            EXPECT_EQ(set->GetNum(), 1);
        // Values set on objects the dummy created must survive Store and reload like any other.
        form.m_pobjEST99UnBeschrAbzSA->m_pobjEST99BerufsAusbildungEhegatte->m_Betrag = 66;
        form.m_pobjEST99UnBeschrAbzSA->m_pobjEST99BerufsAusbildungStpfl->m_Betrag = 77;
        ASSERT_EQ(form.Store(1, 0), 0);
    }
    EST991A form(record);
    FormularDimensionMapBase* subs[] = {form.m_pobjEST99Steuerpflichtiger, form.m_pobjEST99Ehegatte,
                                        form.m_pobjEST99BeschrAbzSA, form.m_pobjEST99UnBeschrAbzSA,
                                        form.m_pobjEST99HaushaltPflege};
    // The single sub-objects take dimensions 0 to 4 in the order of the subs array.
    for (long k = 0; k < 5; ++k) {
        ASSERT_NE(subs[k], nullptr) << k;
        EXPECT_EQ(subs[k]->GetObject()->m_DimensionNr, k);
    }
    // Disability slot k takes dimension 5 + k, so slots 0 to 5 span 5 to 10, each with the dummy's
    // 100 percent.
    for (int slot = 0; slot < 6; ++slot) {
        ASSERT_NE(form.m_pobjEST99BehindertenPB[slot], nullptr) << slot;
        EXPECT_EQ(form.m_pobjEST99BehindertenPB[slot]->GetObject()->m_DimensionNr, 5 + slot);
        EXPECT_EQ(form.m_pobjEST99BehindertenPB[slot]->m_ZurechnungStpfl, 100.0);
    }
    EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_pobjEST99BerufsAusbildungEhegatte->m_Betrag, 66);
    EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_pobjEST99BerufsAusbildungStpfl->m_Betrag, 77);
    auto* abfb = ElementAt<EST99Ausbildungsfreibetrag>(form.m_objSetEST99Ausbildungsfreibetrag, 0);
    ASSERT_NE(abfb, nullptr);
    // The dummy's training allowance carries the 100 percent default.
    EXPECT_EQ(abfb->m_FreibetragAnzusetzenMit, 100.0);
}

TEST_F(MainFormTest, TheOlderLoanAmountMovesIntoAnEmptySplitRecord) {
    // Each case gives the stored older amount, the split total and spouse share, and the values
    // expected in memory after construction.
    struct Case {
        const char* what;
        double older, total, spouse;
        double olderAfter, totalAfter;
    };
    // Traced: 900 beside an empty split moves, leaving 0 and a total of 900; a total of 800 or a
    // spouse share of 50 marks the split as filled, so 900 stays; -10 never moves.
    const Case cases[] = {
        {"empty split takes it", 900, 0, 0, 0, 900},
        {"filled split keeps its total", 900, 800, 0, 900, 800},
        {"a spouse share alone keeps it", 900, 0, 50, 900, 0},
        {"negative never moves", -10, 0, 0, -10, 0},
    };
    for (const Case& c : cases) {
        StFormular* record = FormWithLoan(c.older, c.total, c.spouse);
        EST991A form(record);
        EXPECT_EQ(form.m_DarlehenNachFoerderGebG, c.olderAfter) << c.what;
        EXPECT_EQ(form.m_GetrDarlehenNachFoerderGebG.m_Gesamt, c.totalAfter) << c.what;
        // Construction changes only the map; the record still holds the older amount until Store
        // writes the map back.
        EXPECT_EQ(record->GetDouble(PtKindBetrag, 7), c.older) << c.what << ": the record waits for Store";
    }
    // Init reloads first: the move works on the stored values, not on the host's changes.
    EST991A form(FormWithLoan(900, 0, 0));
    // Traced: the in-memory 200 and 0 are dropped, the stored 900 and empty split come back, and
    // 900 moves, giving 0 and 900.
    form.m_DarlehenNachFoerderGebG = 200;
    form.m_GetrDarlehenNachFoerderGebG.m_Gesamt = 0;
    form.Init();
    EXPECT_EQ(form.m_DarlehenNachFoerderGebG, 0);
    EXPECT_EQ(form.m_GetrDarlehenNachFoerderGebG.m_Gesamt, 900);
}

// Every load moves, not only construction: a reload that showed the split values empty
// again would lose them to the next construction's view, and an edit after it would be
// stored beside the older amount.
TEST_F(MainFormTest, OlderAmountsMoveAgainAfterRefreshAndLoadAll) {
    // Each case names a reload method as a pointer to member, so the same checks run for Refresh
    // and LoadAll.
    struct Case {
        const char* what;
        int (EST991A::*reload)();
    };
    const Case cases[] = {{"Refresh", &EST991A::Refresh}, {"LoadAll", &EST991A::LoadAll}};
    for (const Case& c : cases) {
        StFormular* record = FormWithLoan(900, 0, 0);
        // Dimension 2 loads as m_pobjEST99BeschrAbzSA; its older amount has no split value beside
        // it, so it moves like the loan.
        auto* limited = new StFormularDimension(&db);
        limited->m_DimensionNr = 2;
        limited->SetDouble(PtKindBetrag, 11, 250);  // m_KrankenVersicherungBezahlt
        record->m_SubRecords.Insert(limited, 1);
        // Dimension 3 loads as m_pobjEST99UnBeschrAbzSA, here from a StFormularVerweisDimension
        // record.
        auto* unlimited = new StFormularVerweisDimension(&db);
        unlimited->m_DimensionNr = 3;
        unlimited->SetDouble(PtKindBetrag, 2, 50);  // m_Schulgeld
        record->m_SubRecords.Insert(unlimited, 1);

        EST991A form(record);
        ASSERT_TRUE(form.m_pobjEST99BeschrAbzSA && form.m_pobjEST99UnBeschrAbzSA) << c.what;
        // Called on the already constructed form, the reload must redo every move, in the form and
        // in both sub-objects.
        ASSERT_EQ((form.*c.reload)(), 0) << c.what;
        EXPECT_EQ(form.m_DarlehenNachFoerderGebG, 0) << c.what;
        EXPECT_EQ(form.m_GetrDarlehenNachFoerderGebG.m_Gesamt, 900) << c.what;
        EXPECT_EQ(form.m_pobjEST99BeschrAbzSA->m_KrankenVersicherungBezahlt, 0) << c.what;
        EXPECT_EQ(form.m_pobjEST99BeschrAbzSA->m_GetrKrankenVersicherungBezahlt.m_Gesamt, 250) << c.what;
        EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_Schulgeld, 0) << c.what;
        EXPECT_EQ(form.m_pobjEST99UnBeschrAbzSA->m_GetrSchulgeld.m_Gesamt, 50) << c.what;
        // Traced: 900, 250 and 50 now sit in the split totals while the older fields show 0; the
        // record still holds 900.
        EXPECT_EQ(record->GetDouble(PtKindBetrag, 7), 900) << c.what << ": the record waits for Store";

        // An edit after the reload is what the next construction shows.
        form.m_GetrDarlehenNachFoerderGebG.m_Gesamt = 300;
        form.m_pobjEST99BeschrAbzSA->m_GetrKrankenVersicherungBezahlt.m_Gesamt = 0;
        // Store writes the moved state, so the older fields are stored as 0 and the next
        // construction finds nothing to move: 300 and 0 stay as edited and the untouched 50
        // reloads.
        ASSERT_EQ(form.Store(1, 0), 0) << c.what;
        EST991A reloaded(record);
        EXPECT_EQ(reloaded.m_DarlehenNachFoerderGebG, 0) << c.what;
        EXPECT_EQ(reloaded.m_GetrDarlehenNachFoerderGebG.m_Gesamt, 300) << c.what;
        EXPECT_EQ(reloaded.m_pobjEST99BeschrAbzSA->m_GetrKrankenVersicherungBezahlt.m_Gesamt, 0) << c.what;
        EXPECT_EQ(reloaded.m_pobjEST99UnBeschrAbzSA->m_GetrSchulgeld.m_Gesamt, 50) << c.what;
    }
}

TEST_F(MainFormTest, SumsOverTheOtherBurdens) {
    EST991A form(&db);
    double sum = -1;
    // On an empty set the sum is written as 0, replacing the -1.
    EXPECT_EQ(form.GetAGBAufwandImKj(sum), 0);
    EXPECT_EQ(sum, 0.0);
    // Traced: costs 100 + 250 + 0 give 350, refunds 10 + 25 + 0 give 35.
    for (double aufwand : {100.0, 250.0, 0.0}) {
        auto* row = NewElement<EST99AndereAussergBel>(form.m_objSetEST99AndereAussergBel);
        row->m_AufwandImKj = aufwand;
        row->m_Erstattet = aufwand / 10;
    }
    EXPECT_EQ(form.GetAGBAufwandImKj(sum), 0);
    EXPECT_EQ(sum, 350.0);
    EXPECT_EQ(form.GetAGBErstattet(sum), 0);
    EXPECT_EQ(sum, 35.0);

    // A record in the set that maps to no row: the walk fails there and sum stays.
    form.m_objSetEST99AndereAussergBel.GetEintrag()->m_Elements.Insert(new StFormular(&db), 1);
    sum = 7;
    // A negative return means the walk stopped; sum keeps its 7, so the return must be checked
    // before the sum is used.
    EXPECT_LT(form.GetAGBAufwandImKj(sum), 0);
    EXPECT_EQ(sum, 7.0);
}

TEST_F(MainFormTest, CountsDisabilityRecordsInAnySlotAndHasNoOverflow) {
    auto* record = new StFormular(&db);
    // Dimensions 5, 7 and 10 fill slots 0, 2 and 5; the count is 3 and slot 1 stays null.
    for (long k : {5, 7, 10}) {
        auto* sub = new StFormularDimension(&db);
        sub->m_DimensionNr = static_cast<int32_t>(k);
        record->m_SubRecords.Insert(sub, 1);
    }
    EST991A form(record);
    EXPECT_EQ(form.GetKBPBCount(), 3);
    EXPECT_NE(form.m_pobjEST99BehindertenPB[2], nullptr);
    EXPECT_EQ(form.m_pobjEST99BehindertenPB[1], nullptr);

    CNPtObject* p = nullptr;
    // Neither call makes an overflow object: both return -1 and leave the out-parameter as it was.
    EXPECT_EQ(form.CreateKBPBOverflowObject(p), -1);
    EXPECT_EQ(p, nullptr);
    // A non-null value, never dereferenced here, shows the call does not reset the pointer.
    p = reinterpret_cast<CNPtObject*>(&form);
    EXPECT_EQ(form.CreateAGBOverflowObject(p), -1);
    EXPECT_EQ(p, reinterpret_cast<CNPtObject*>(&form));
}

}  // namespace
