/*
 * Tests for the record that spreads maintenance expenses over several years. They check the member
 * table, then the yearly share and the remainder computed by `bBEREST82ab` for a spend year and an
 * asked year, then when the record counts as empty. The share is written both to the out-parameter
 * and to m_AfABetrag, and the remainder to m_Restwert.
 */
#include "forms/property/EST9982ab.h"

#include "property_test_helpers.h"

#include <gtest/gtest.h>

namespace {

class SpreadingTest : public member_table::DatabaseTest {};

TEST_F(SpreadingTest, MemberTable) {
    // Each member is listed with its field type and its index, which counts separately within each
    // type (the three amounts use 0, 1, 2).
    member_table::ExpectMemberTable<EST9982ab>(db, {
                                                   {"m_AnzahlVerteilJahre", FeldTypShort, 0},
                                                   {"m_Paragraph", FeldTypInt, 1},
                                                   {"m_AfABetrag", FeldTypBetrag, 0},
                                                   {"m_Restwert", FeldTypBetrag, 1},
                                                   {"m_Erhaltungsaufwendungen", FeldTypBetrag, 2},
                                                   {"m_JahrDerErhaltungsaufwendungen", FeldTypPtDate, 0},
                                               });
}

// The cases fit share = expense / years rounded up (100 / 3 gives 34) and rest = expense - share ×
// (asked - spent + 1), never below 0. For example 900 over 4 years, spent 1997 and asked 1999,
// gives 900 - 225 × 3 = 225. Asking 2001 gives 100 - 102, which goes to 0. Asking 1997 gives 100 +
// 34 = 134, and zero years gives share 0 and the whole 500 as rest.
TEST_F(SpreadingTest, YearlyShareAndRemainder) {
    struct Case {
        double expense;
        short years;
        int spent, asked;
        double share, rest;
    } cases[] = {
        {900, 4, 1997, 1999, 225, 225}, {100, 3, 1999, 1999, 34, 66},   {100, 3, 1999, 2001, 34, 0},
        {500, 0, 1999, 1999, 0, 500},   {100, 3, 1999, 1998, 34, 100},  {100, 3, 1999, 1997, 34, 134},
    };
    for (const Case& c : cases) {
        EST9982ab rec(&db);
        rec.m_Erhaltungsaufwendungen = c.expense;
        rec.m_AnzahlVerteilJahre = c.years;
        rec.m_JahrDerErhaltungsaufwendungen = D(1, 1, c.spent);
        double share = -1;
        EXPECT_EQ(bBEREST82ab(&rec, share, static_cast<short>(c.asked)), 1);
        EXPECT_EQ(share, c.share) << c.expense << "/" << c.asked;
        EXPECT_EQ(rec.m_AfABetrag, c.share);
        EXPECT_EQ(rec.m_Restwert, c.rest) << c.expense << "/" << c.asked;
        // After `bBEREST82ab`, the record's own Berechnen(0) returns 0.
        EXPECT_EQ(rec.Berechnen(0), 0);
    }
    double share = -1;
    // A null record returns 0 and still sets the share to 0.
    EXPECT_EQ(bBEREST82ab(nullptr, share, 1999), 0);
    EXPECT_EQ(share, 0.0);
}

TEST_F(SpreadingTest, EmptyUnlessYearsYearAndExpenseArePositive) {
    EST9982ab rec(&db);
    rec.m_Erhaltungsaufwendungen = 500;
    rec.m_AnzahlVerteilJahre = 5;
    // Without a year of expense the record is empty even with amount and years set. A negative
    // expense makes it empty again.
    EXPECT_EQ(rec.IsEmpty(), 1);
    rec.m_JahrDerErhaltungsaufwendungen = D(1, 1, 1999);
    EXPECT_EQ(rec.IsEmpty(), 0);
    rec.m_Erhaltungsaufwendungen = -500;
    EXPECT_EQ(rec.IsEmpty(), 1);
}

}  // namespace
