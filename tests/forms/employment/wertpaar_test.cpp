/*
 * Checks EST99NGreWertPaar, a pair of a foreign amount and its converted amount with a rounding
 * mode. The tests cover its member table and the rounding each mode gives in CalcDM. They also
 * check that CalcDM writes only the member, and only when its flag asks for it. Finally they show
 * how emptiness, assignment, CopyValuesFrom and RemoveValues treat the rounding mode and the
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "forms/employment/EST99NGreWertPaar.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

class WertPaarTest : public member_table::DatabaseTest {};

TEST_F(WertPaarTest, MemberTable) {
    member_table::ExpectMemberTable<EST99NGreWertPaar>(db, {
                                                               {"m_WertAusl", FeldTypBetrag, 0},
                                                               {"m_WertDM", FeldTypBetrag, 1},
                                                               {"m_eRundung", FeldTypInt, 0},
                                                           });
    // A mode outside the three is kept as it is and rounds nothing.
    auto* rec = new StFormularDimension(&db);
    // Int index 0 is m_eRundung, so the record carries mode 7.
    rec->SetInt(0, 7);
    EST99NGreWertPaar pair(rec);
    EXPECT_EQ(pair.m_eRundung, 7);
    pair.m_WertAusl = 50;
    // 50 * 81 / 100 = 40.5 comes back unrounded.
    EXPECT_EQ(pair.CalcDM(81, 0), 40.5);
    ASSERT_EQ(pair.Store(1, 0), 0);
    // Store writes the unknown mode back unchanged.
    EXPECT_EQ(rec->GetInt(0), 7);
}

TEST_F(WertPaarTest, CalcDMConvertsPerHundredAndRoundsByMode) {
    struct Case {
        double ausl, rate;
        int mode;
        double want;
    };
    // CalcDM returns ausl * rate / 100. Mode 1 rounds up and mode 2 down, so 40.5 becomes 41 or 40
    // and 1234.5 becomes 1235 or 1234. Modes 0, 3 and -1 return the plain product.
    const Case cases[] = {
        {50, 81, 0, 40.5},
        {50, 81, 1, 41},
        {50, 81, 2, 40},
        {50, 81, 3, 40.5},
        {50, 81, -1, 40.5},
        {1000, 123.45, 1, 1235},
        {1000, 123.45, 2, 1234},
        {100, 82, 1, 82},
        {100, 82, 2, 82},  // whole amounts stay
                           // whole
        {0, 81, 1, 0},
        {10000000.01, 100, 1, 10000001},  // a pfennig of a large amount still rounds up
        {10000000.01, 100, 2, 10000000},
    };
    EST99NGreWertPaar pair(&db);
    for (const Case& c : cases) {
        pair.m_WertAusl = c.ausl;
        pair.m_eRundung = c.mode;
        // A sentinel that shows whether CalcDM wrote the member.
        pair.m_WertDM = -1;
        EXPECT_EQ(pair.CalcDM(c.rate, 0), c.want) << c.ausl << " at " << c.rate << ", mode " << c.mode;
        EXPECT_EQ(pair.m_WertDM, -1) << "kept without the store flag";
        EXPECT_EQ(pair.CalcDM(c.rate, 0x100), c.want);
        EXPECT_EQ(pair.m_WertDM, c.want) << "kept with any non-zero store flag";
        // Neither input member is changed by either call.
        EXPECT_EQ(pair.m_WertAusl, c.ausl);
        EXPECT_EQ(pair.m_eRundung, c.mode);
    }
}

// CalcDM writes the member only: flags, status and record stay until the next store.
TEST_F(WertPaarTest, CalcDMLeavesFlagsAndRecordAlone) {
    EST99NGreWertPaar pair(&db);
    pair.m_WertAusl = 50;
    pair.m_eRundung = 1;
    ASSERT_EQ(pair.Store(1, 0), 0);
    // The typed-zero flag on m_WertDM must survive the recalculation below.
    pair.SetGetippteNullFlag(1, &pair.m_WertDM);
    DbBase* rec = pair.GetObject();
    const uint16_t status = rec->m_Status;
    EXPECT_EQ(pair.CalcDM(81, 1), 41);
    EXPECT_EQ(pair.GetGetippteNullFlag(&pair.m_WertDM), 1);
    EXPECT_EQ(rec->m_Status, status);
    // Amount index 1, the slot of m_WertDM, still holds the 0 from the earlier store.
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 1), 0.0);
    ASSERT_EQ(pair.Store(1, 0), 0);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 1), 41);

    // No record needed.
    EST99NGreWertPaar unbound;
    unbound.m_WertAusl = 50;
    unbound.m_eRundung = 2;
    EXPECT_EQ(unbound.CalcDM(81, 1), 40);
    // Store fails with -1 when the pair has no record.
    EXPECT_EQ(unbound.Store(1, 0), -1);
}

TEST_F(WertPaarTest, EmptinessCopyAndRemove) {
    EST99NGreWertPaar a(&db);
    EST99NGreWertPaar b(&db);
    a.m_eRundung = 2;
    // The rounding mode alone does not make the pair non-empty.
    EXPECT_EQ(a.IsEmpty(), 1);
    a.m_WertDM = 5;
    EXPECT_EQ(a.IsEmpty(), 0);
    // NaN counts as a value, not as empty.
    a.m_WertDM = std::nan("");
    EXPECT_EQ(a.IsEmpty(), 0);

    a.m_WertAusl = 100;
    a.m_WertDM = 82;
    b.m_eRundung = 1;
    // Assignment copies both amounts and returns b, but b keeps its own rounding mode 1 and its
    // own record.
    EST99NGreWertPaar& result = (b = a);
    EXPECT_EQ(&result, &b);
    EXPECT_EQ(b.m_WertAusl, 100);
    EXPECT_EQ(b.m_WertDM, 82);
    EXPECT_EQ(b.m_eRundung, 1);
    EXPECT_NE(b.GetObject(), a.GetObject());

    EST99NGreWertPaar c(&db);
    // CopyValuesFrom also leaves the mode alone: c keeps its 0, not the 2 of a.
    c.CopyValuesFrom(a);
    EXPECT_EQ(c.m_WertAusl, 100);
    EXPECT_EQ(c.m_eRundung, 0);

    // RemoveValues zeroes the amounts but keeps the mode, and the pair is then empty again.
    a.RemoveValues();
    EXPECT_EQ(a.m_WertAusl, 0);
    EXPECT_EQ(a.m_WertDM, 0);
    EXPECT_EQ(a.m_eRundung, 2);
    EXPECT_EQ(a.IsEmpty(), 1);
}

}  // namespace
