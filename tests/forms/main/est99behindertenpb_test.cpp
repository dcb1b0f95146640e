/*
 * Checks the EST99BehindertenPB record three ways: the kind and index of each stored field, the
 * taxpayer share a new record starts with, and which entered values stop IsEmpty from reporting 1.
 * Every record is built against the fixture's db. Some records use the database alone; others use
 * a new StFormularDimension. These two routes differ in the starting share, so the emptiness cases
 * use the second one.
 */
#include "forms/main/EST99BehindertenPB.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class BehindertenPBTest : public member_table::DatabaseTest {};

TEST_F(BehindertenPBTest, MemberTable) {
    // Indexes restart at 0 for each field kind. For example, m_BehindertenPB is Betrag 0 even
    // though four UShort fields come before it.
    member_table::ExpectMemberTable<EST99BehindertenPB>(db, {
                                                                {"m_GehStehBehindert", FeldTypUShort, 0},
                                                                {"m_BlindHilflos", FeldTypUShort, 1},
                                                                {"m_Behindert", FeldTypUShort, 2},
                                                                {"m_Hinterblieben", FeldTypUShort, 3},
                                                                {"m_BehindertenPB", FeldTypBetrag, 0},
                                                                {"m_ZurechnungStpfl", FeldTypProzent, 0},
                                                                {"m_BehinderungsGrad", FeldTypProzent, 1},
                                                                {"m_Name", FeldTypPtString, 0},
                                                                {"m_AusweisGueltigBis", FeldTypPtDate, 0},
                                                                {"m_AusweisAusgestelltAm", FeldTypPtDate, 1},
                                                                {"m_AusweisGueltigVon", FeldTypPtDate, 2},
                                                            });
}

// Only a record constructed from the database starts at 100 per cent and reports not empty. Init
// and a record built on a new StFormularDimension both read 0, so the 100 exists only from
// construction until the first Init.
TEST_F(BehindertenPBTest, ANewRecordAttributesTheLumpSumToTheTaxpayerOnlyOnce) {
    EST99BehindertenPB fresh(&db);
    EXPECT_EQ(fresh.m_ZurechnungStpfl, 100.0);
    EXPECT_EQ(fresh.IsEmpty(), 0);
    fresh.Init();  // the record was never stored: it holds 0
    EXPECT_EQ(fresh.m_ZurechnungStpfl, 0.0);

    EST99BehindertenPB existing(new StFormularDimension(&db));
    EXPECT_EQ(existing.m_ZurechnungStpfl, 0.0);
}

TEST_F(BehindertenPBTest, EmptinessLooksAtTheDaysFlagsAmountsAndName) {
    struct Case {
        const char* what;
        std::function<void(EST99BehindertenPB&)> set;
        int expected;
    };
    // The name cases draw a fine line. A hyphen padded by two spaces on each side still counts as
    // blank, while one space each side or a bare hyphen counts as a name. A date counts only when
    // its day is set, and the validity start never counts.
    const Case cases[] = {
        {"nothing entered", [](auto&) {}, 1},
        {"blank hyphen as name", [](auto& b) { b.m_Name = "  -  "; }, 1},
        {"narrower hyphen is a name", [](auto& b) { b.m_Name = " - "; }, 0},
        {"hyphen alone is a name", [](auto& b) { b.m_Name = "-"; }, 0},
        {"year and month without a day", [](auto& b) { b.m_AusweisAusgestelltAm = PtDate(1999, 3, 0); }, 1},
        {"a day alone", [](auto& b) { b.m_AusweisGueltigBis = PtDate(0, 0, 15); }, 0},
        {"validity start does not count", [](auto& b) { b.m_AusweisGueltigVon = PtDate(1999, 1, 1); }, 1},
        {"a flag", [](auto& b) { b.m_Hinterblieben = 1; }, 0},
        {"a degree", [](auto& b) { b.m_BehinderungsGrad = 50; }, 0},
        {"a lump sum", [](auto& b) { b.m_BehindertenPB = 720; }, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own record so settings cannot carry over. These records start with a
        // share of 0, which is why "nothing entered" expects 1.
        EST99BehindertenPB b(new StFormularDimension(&db));
        c.set(b);
        EXPECT_EQ(b.IsEmpty(), c.expected) << c.what;
    }
}

}  // namespace
