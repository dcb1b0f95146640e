/*
 * Tests the EST99BeschrAbzSA record together with its EST99Versicherung and EST99Bausparkasse
 * rows. It checks the stored field tables, the listing of sets and of the nine
 * EST99GetrennteVeranlDaten splits, and a full store and reload. It also checks how an older
 * single amount moves into an empty split when the form maps its fields, and which values make
 * IsEmpty report 0. The helpers NewElement, ElementAt and AddSplit build rows and split
 * sub-records directly on the stored record.
 */
#include "forms/main/EST99BeschrAbzSA.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using member_table::Listing;

class BeschrAbzSATest : public member_table::DatabaseTest {};

TEST_F(BeschrAbzSATest, MemberTables) {
    // The seventeen fields in the listing below are two UShort flags, fourteen Betrag amounts and
    // one string.
    member_table::ExpectMemberTable<EST99BeschrAbzSA, WithFilledSplits<StFormularDimension, 0, 8>>(
        db, {
                {"m_WoPBeantragtNein", FeldTypUShort, 0},
                {"m_WoPBeantragtJa", FeldTypUShort, 1},
                {"m_ZusFreiwPflegeVersEhegatte", FeldTypBetrag, 0},
                {"m_ZusFreiwPflegeVersStpfl", FeldTypBetrag, 1},
                {"m_BausparBetrag", FeldTypBetrag, 2},
                {"m_ANAnteilSozialversEhegatte", FeldTypBetrag, 3},
                {"m_ANAnteilSozialversStpfl", FeldTypBetrag, 4},
                {"m_HaftpflVersicherungErstattet", FeldTypBetrag, 5},
                {"m_HaftpflichtVersicherungBezahlt", FeldTypBetrag, 6},
                {"m_LebensVersicherungErstattet", FeldTypBetrag, 7},
                {"m_LebensVersicherungBezahlt", FeldTypBetrag, 8},
                {"m_UnfallVersicherungErstattet", FeldTypBetrag, 9},
                {"m_KrankenVersicherErstattet", FeldTypBetrag, 10},
                {"m_KrankenVersicherungBezahlt", FeldTypBetrag, 11},
                {"m_FreiwilligeVersicherung", FeldTypBetrag, 12},
                {"m_UnfallVersicherungBezahlt", FeldTypBetrag, 13},
                {"m_BausparBezeichnung", FeldTypPtString, 0},
            });
    member_table::ExpectMemberTable<EST99Bausparkasse>(db, {
                                                               {"m_Betrag", FeldTypBetrag, 0},
                                                               {"m_Bezeichnung", FeldTypPtString, 0},
                                                           });
    member_table::ExpectMemberTable<EST99Versicherung>(db, {
                                                               {"m_StpflEhegatte", FeldTypInt, 0},
                                                               {"m_AnzahlTeilBetraege", FeldTypInt, 1},
                                                               {"m_Typ", FeldTypInt, 2},
                                                               {"m_Art", FeldTypInt, 3},
                                                               {"m_TeilBetragGezahlt", FeldTypBetrag, 0},
                                                               {"m_BetragGezahlt", FeldTypBetrag, 1},
                                                               {"m_BetragErstattet", FeldTypBetrag, 2},
                                                               {"m_Bezeichnung", FeldTypPtString, 0},
                                                           });

    EST99BeschrAbzSA sa(&db);
    // The listing shows each embedded set or split as its own bracket: an opening "<" entry, the
    // fields it holds, then ">". Each of the nine splits lists exactly two fields.
    std::vector<std::string> expected{"17 fields", "<2 m_objSetEST99Versicherung EST99VersicherungSet", ">",
                                      "<2 m_objSetEST99Bausparkasse EST99BausparkasseSet", ">"};
    // This order is the listing order of the splits. The move test indexes its splits array in the
    // same order.
    for (const char* name :
         {"m_GetrFreiwilligeVersicherung", "m_GetrKrankenVersicherungBezahlt", "m_GetrUnfallVersicherungBezahlt",
          "m_GetrLebensVersicherungBezahlt", "m_GetrHaftpflichtVersicherungBezahlt", "m_GetrKrankenVersicherErstattet",
          "m_GetrUnfallVersicherungErstattet", "m_GetrLebensVersicherungErstattet",
          "m_GetrHaftpflVersicherungErstattet"}) {
        expected.push_back(std::string("<8 ") + name + " EST99GetrennteVeranlDaten");
        expected.push_back("2 fields");
        expected.push_back(">");
    }
    EXPECT_EQ(Listing(sa, true), expected);
    // A new row never reports empty. Even so, the emptiness test shows that rows do not make the
    // parent record non-empty.
    EXPECT_EQ(EST99Bausparkasse(&db).IsEmpty(), 0);
    EXPECT_EQ(EST99Versicherung(&db).IsEmpty(), 0);
}

TEST_F(BeschrAbzSATest, StoresAndReloadsWithRowsAndSplitValues) {
    EST99BeschrAbzSA sa(&db);
    sa.m_GetrLebensVersicherungBezahlt.m_Gesamt = 1800;
    sa.m_GetrLebensVersicherungBezahlt.m_Ehegatte = 600;
    sa.m_WoPBeantragtJa = 1;
    NewElement<EST99Versicherung>(sa.m_objSetEST99Versicherung)->m_Typ = 70000;
    NewElement<EST99Bausparkasse>(sa.m_objSetEST99Bausparkasse)->m_Betrag = 936;
    // Store(1, 0) returns 0 on success. The reload below is built from the record that Store
    // wrote.
    ASSERT_EQ(sa.Store(1, 0), 0);

    EST99BeschrAbzSA reloaded(sa.GetObject());
    EXPECT_EQ(reloaded.m_GetrLebensVersicherungBezahlt.m_Gesamt, 1800);
    EXPECT_EQ(reloaded.m_GetrLebensVersicherungBezahlt.m_Ehegatte, 600);
    // The life-insurance split is fourth in the listing and comes back as sub-record 3. This
    // matches the pair {8, 3} used in the move test.
    EXPECT_EQ(reloaded.m_GetrLebensVersicherungBezahlt.GetObject()->m_DimensionNr, 3);
    EXPECT_EQ(reloaded.m_WoPBeantragtJa, 1);
    ASSERT_EQ(reloaded.m_objSetEST99Versicherung.GetNum(), 1);
    EXPECT_EQ(ElementAt<EST99Versicherung>(reloaded.m_objSetEST99Versicherung, 0)->m_Typ, 70000);
    ASSERT_EQ(reloaded.m_objSetEST99Bausparkasse.GetNum(), 1);
    EXPECT_EQ(ElementAt<EST99Bausparkasse>(reloaded.m_objSetEST99Bausparkasse, 0)->m_Betrag, 936);
}

// An older amount moves only when it is not negative and both the split total and the spouse share
// are 0. For example, 250 with an empty split leaves 0 behind and a total of 250. 300 against a
// total of 500 stays where it is.
TEST_F(BeschrAbzSATest, OlderAmountsMoveIntoEmptySplitValues) {
    struct Case {
        const char* what;
        double older, total, spouse;
        double olderAfter, totalAfter;
    };
    const Case cases[] = {
        {"empty split takes it", 250, 0, 0, 0, 250},
        {"filled split keeps its total", 300, 500, 0, 300, 500},
        {"a spouse share alone is not empty", 300, 0, 100, 300, 0},
        {"negative never moves", -50, 0, 0, -50, 0},
    };
    // Older amount index and split sub-record of each of the nine pairs.
    const std::pair<int, long> pairs[] = {{12, 0}, {11, 1}, {13, 2}, {8, 3}, {6, 4}, {10, 5}, {9, 6}, {7, 7}, {5, 8}};
    for (const Case& c : cases) {
        for (auto [index, k] : pairs) {
            auto* record = new StFormularDimension(&db);
            // The older amount is written straight into the raw record at its Betrag index before
            // the form maps it. This way the move happens while the form loads.
            record->SetDouble(PtKindBetrag, index, c.older);
            AddSplit(record, k, c.total, c.spouse);
            EST99BeschrAbzSA sa(record);
            SteuernDatenListe list;
            // GetDatenListe hands back pointers to the form's members. The older amount is read
            // from there after the move, not from the record.
            sa.GetDatenListe(list, false);
            EST99GetrennteVeranlDaten* splits[] = {
                &sa.m_GetrFreiwilligeVersicherung,       &sa.m_GetrKrankenVersicherungBezahlt,
                &sa.m_GetrUnfallVersicherungBezahlt,     &sa.m_GetrLebensVersicherungBezahlt,
                &sa.m_GetrHaftpflichtVersicherungBezahlt, &sa.m_GetrKrankenVersicherErstattet,
                &sa.m_GetrUnfallVersicherungErstattet,   &sa.m_GetrLebensVersicherungErstattet,
                &sa.m_GetrHaftpflVersicherungErstattet};
            // The field list gives the older amount's member: two flags, then amounts by index.
            const double older = *static_cast<double*>(member_table::OwnFields(list)[2 + index]->m_pData);
            EXPECT_EQ(older, c.olderAfter) << c.what << " at sub-record " << k;
            EXPECT_EQ(splits[k]->m_Gesamt, c.totalAfter) << c.what << " at sub-record " << k;
            // The move needs a spouse share of 0, so in every case listed the expected spouse
            // share equals the input one.
            EXPECT_EQ(splits[k]->m_Ehegatte, c.older >= 0 && c.total == 0 && c.spouse == 0 ? 0 : c.spouse) << c.what;
            // Nothing reaches the record by the move itself.
            EXPECT_EQ(record->GetDouble(PtKindBetrag, index), c.older) << c.what;
        }
    }
}

// Only the nine splits (total or spouse share) and the four contribution amounts make the record
// non-empty. The building-society amount and name, the WoP flag, a negative older amount and added
// rows all leave it reporting 1.
TEST_F(BeschrAbzSATest, EmptinessCountsSplitValuesAndContributionsOnly) {
    struct Case {
        const char* what;
        std::function<void(EST99BeschrAbzSA&)> set;
        int expected;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, 1},
        {"first split", [](auto& s) { s.m_GetrFreiwilligeVersicherung.m_Gesamt = 1; }, 0},
        {"last split, spouse only", [](auto& s) { s.m_GetrHaftpflVersicherungErstattet.m_Ehegatte = 1; }, 0},
        {"social security of the spouse", [](auto& s) { s.m_ANAnteilSozialversEhegatte = 1; }, 0},
        {"care insurance of the taxpayer", [](auto& s) { s.m_ZusFreiwPflegeVersStpfl = 1; }, 0},
        {"building-society amount and name",
         [](auto& s) {
             // Amount, name and flag together still count as empty.
             s.m_BausparBetrag = 500;
             s.m_BausparBezeichnung = "Kasse";
             s.m_WoPBeantragtJa = 1;
         },
         1},
        {"an older amount that did not move", [](auto& s) { s.m_FreiwilligeVersicherung = -5; }, 1},
        {"rows",
         [](auto& s) {
             // Even rows that report not empty themselves leave the parent empty.
             NewElement<EST99Versicherung>(s.m_objSetEST99Versicherung);
             NewElement<EST99Bausparkasse>(s.m_objSetEST99Bausparkasse);
         },
         1},
    };
    for (const Case& c : cases) {
        EST99BeschrAbzSA sa(&db);
        c.set(sa);
        EXPECT_EQ(sa.IsEmpty(), c.expected) << c.what;
    }
}

}  // namespace
