/*
 * Tests the taxpayer and spouse person records, EST99Steuerpflichtiger and EST99Ehegatte. Each can
 * hold an optional EST99VerlustNach loss breakdown through m_pobjEST99VerlustNach. The tests check
 * the stored field tables and the listing before and after CreateSub makes the breakdown. They
 * check that a deep store queues the breakdown ahead of its holder and renumbers it. Finally they
 * check how HasVerlust combines the loss deduction with the breakdown's nine amounts.
 */
#include "forms/main/EST99Ehegatte.h"
#include "forms/main/EST99Steuerpflichtiger.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using member_table::Listing;

class PersonRecordTest : public member_table::DatabaseTest {};

TEST_F(PersonRecordTest, MemberTables) {
    member_table::ExpectMemberTable<EST99VerlustNach>(db, {
                                                              {"m_LuF", FeldTypBetrag, 0},
                                                              {"m_Gewerbe", FeldTypBetrag, 1},
                                                              {"m_Selbstaendig", FeldTypBetrag, 2},
                                                              {"m_NichtSelbst", FeldTypBetrag, 3},
                                                              {"m_Kapital", FeldTypBetrag, 4},
                                                              {"m_VuV", FeldTypBetrag, 5},
                                                              {"m_Sonstige", FeldTypBetrag, 6},
                                                              {"m_PrivVeraeuss", FeldTypBetrag, 7},
                                                              {"m_Leistungen", FeldTypBetrag, 8},
                                                          });
    member_table::ExpectMemberTable<EST99Steuerpflichtiger>(db, {
                                                                    {"m_bEUAuslandEhegatte", FeldTypUShort, 0},
                                                                    {"m_bEUAuslandStpfl", FeldTypUShort, 1},
                                                                    {"m_VerlustabzugStpfl", FeldTypBetrag, 0},
                                                                    {"m_ESTErsatzleistungStpfl", FeldTypBetrag, 1},
                                                                    {"m_StFrei630", FeldTypBetrag, 2},
                                                                    {"m_Verzinsungsdatum", FeldTypPtDate, 0},
                                                                });
    member_table::ExpectMemberTable<EST99Ehegatte>(db, {
                                                           {"m_ESTErsatzleistung", FeldTypBetrag, 0},
                                                           {"m_Verlustabzug", FeldTypBetrag, 1},
                                                           {"m_StFrei630", FeldTypBetrag, 2},
                                                       });

    EST99Steuerpflichtiger stpfl(&db);
    EXPECT_EQ(Listing(stpfl, true),
              (std::vector<std::string>{"6 fields", "<4 m_pobjEST99VerlustNach EST99VerlustNach", ">"}));
    // Before CreateSub the breakdown's bracket is empty. Afterwards it lists the nine breakdown
    // fields.
    ASSERT_NE(CreateSub<EST99VerlustNach>(stpfl, "m_pobjEST99VerlustNach"), nullptr);
    EXPECT_EQ(Listing(stpfl, true), (std::vector<std::string>{"6 fields", "<4 m_pobjEST99VerlustNach EST99VerlustNach",
                                                              "9 fields", ">"}));
    EST99Ehegatte eheg(&db);
    // The spouse record has only three fields of its own but carries the same breakdown member.
    EXPECT_EQ(Listing(eheg, true),
              (std::vector<std::string>{"3 fields", "<4 m_pobjEST99VerlustNach EST99VerlustNach", ">"}));
    // Neither record ever counts as empty.
    EXPECT_EQ(stpfl.IsEmpty(), 0);
    EXPECT_EQ(eheg.IsEmpty(), 0);
}

// Storing the holder queues exactly two records, the breakdown first and the holder second. The
// number 7 given to the breakdown beforehand is replaced, so it reloads as sub-record 0.
TEST_F(PersonRecordTest, BreakdownStoresFirstAndReloadsAsSubRecordZero) {
    EST99Steuerpflichtiger stpfl(&db);
    EST99VerlustNach* breakdown = CreateSub<EST99VerlustNach>(stpfl, "m_pobjEST99VerlustNach");
    ASSERT_NE(breakdown, nullptr);
    breakdown->GetObject()->m_DimensionNr = 7;  // the holder numbers it on the deep store
    breakdown->m_VuV = -1200;
    // With the deduction at 0, the HasVerlust result of 1 after reload can only come from the
    // breakdown's m_VuV of -1200.
    stpfl.m_VerlustabzugStpfl = 0;
    stpfl.m_bEUAuslandStpfl = 1;
    stpfl.m_Verzinsungsdatum = PtDate(1999, 4, 1);
    ASSERT_EQ(stpfl.Store(1, 0), 0);
    ASSERT_EQ(GetGlobalStoreList()->Size(), 2u);
    EXPECT_EQ(GetGlobalStoreList()->At(0), breakdown->GetObject());
    EXPECT_EQ(GetGlobalStoreList()->At(1), stpfl.GetObject());

    EST99Steuerpflichtiger reloaded(static_cast<StFormularDimension*>(stpfl.GetObject()));
    ASSERT_NE(reloaded.m_pobjEST99VerlustNach, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99VerlustNach->GetObject()->m_DimensionNr, 0);
    EXPECT_EQ(reloaded.m_pobjEST99VerlustNach->m_VuV, -1200);
    EXPECT_EQ(reloaded.m_bEUAuslandStpfl, 1);
    EXPECT_EQ(reloaded.m_Verzinsungsdatum, PtDate(1999, 4, 1));
    EXPECT_EQ(reloaded.HasVerlust(), 1);
}

// HasVerlust reports 1 when the deduction or any breakdown amount differs from 0, with no
// tolerance: 0.01 counts. Both NaN cases also come out as 1, matching a test of inequality to
// zero. The same cases run against the taxpayer and spouse records.
TEST_F(PersonRecordTest, HasVerlustOfTaxpayerAndSpouse) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double verlustabzug;
        bool breakdown;
        double leistungen;  // the last of the nine amounts
        int expected;
    };
    const Case cases[] = {
        {"loss deduction alone", -300, false, 0, 1},
        {"nothing at all", 0, false, 0, 0},
        {"empty breakdown", 0, true, 0, 0},
        {"one amount in the breakdown, no tolerance", 0, true, 0.01, 1},
        {"NaN deduction counts", nan, false, 0, 1},
        {"NaN amount counts", 0, true, nan, 1},
    };
    for (const Case& c : cases) {
        EST99Steuerpflichtiger stpfl(&db);
        EST99Ehegatte eheg(&db);
        // The chained assignment gives both records the same deduction, so one expected value
        // serves both.
        stpfl.m_VerlustabzugStpfl = eheg.m_Verlustabzug = c.verlustabzug;
        if (c.breakdown) {
            // Only m_Leistungen is set. The breakdown's other eight amounts stay 0, so this one
            // value decides the breakdown cases.
            CreateSub<EST99VerlustNach>(stpfl, "m_pobjEST99VerlustNach")->m_Leistungen = c.leistungen;
            CreateSub<EST99VerlustNach>(eheg, "m_pobjEST99VerlustNach")->m_Leistungen = c.leistungen;
        }
        EXPECT_EQ(stpfl.HasVerlust(), c.expected) << c.what;
        EXPECT_EQ(eheg.HasVerlust(), c.expected) << c.what;
    }
}

// HasVerlust reads only the breakdown the form has already mapped. A sub-record inserted into the
// raw record after construction stays invisible until Refresh maps it. After that, its m_Gewerbe
// of 500 makes the result 1.
TEST_F(PersonRecordTest, HasVerlustSeesOnlyTheMappedBreakdown) {
    auto* record = new StFormularDimension(&db);
    EST99Steuerpflichtiger stpfl(record);
    auto* later = new StFormularDimension(&db);
    later->SetDouble(PtKindBetrag, 1, 500);  // m_Gewerbe
    record->m_SubRecords.Insert(later, 1);  // sub-record 0, not mapped yet
    EXPECT_EQ(stpfl.HasVerlust(), 0);
    // Refresh returns 0 on success.
    ASSERT_EQ(stpfl.Refresh(), 0);
    EXPECT_EQ(stpfl.HasVerlust(), 1);
}

}  // namespace
