/*
 * Tests the split-assessment value of a total and a spouse share: the setters' limits, taking over
 * an older amount, emptiness, copy and assignment, storing and the field list. Most cases set both
 * members directly, make one call and check its result and both members afterwards.
 */
#include "base/EST99GetrennteVeranlDaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// One case: the two start values, the call under test, its expected result and the two members
// after it.
struct SplitCase {
    const char* what;
    double total, spouse;
    std::function<double(EST99GetrennteVeranlDaten&)> act;
    double result, totalAfter, spouseAfter;
};

TEST(EST99GetrennteVeranlDaten, SettersKeepTheSpouseShareWithinTheTotal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Worked from total 100, spouse 30: a total of 20 pulls the spouse down to 20; a spouse of 150
    // stops at 100; the taxpayer share is 100 - 30 = 70, and dropping the spouse share leaves a
    // total of 70.
    const SplitCase cases[] = {
        {"negative total is ignored", 100, 30, [](auto& s) { return s.Gesamt(-1); }, 100, 100, 30},
        {"smaller total clamps spouse", 100, 30, [](auto& s) { return s.Gesamt(20); }, 20, 20, 20},
        {"NaN total is ignored", 100, 30, [=](auto& s) { return s.Gesamt(nan); }, 100, 100, 30},
        {"spouse above total clamps", 100, 30, [](auto& s) { return s.Ehegatte(150); }, 100, 100, 100},
        {"negative spouse is ignored", 100, 30, [](auto& s) { return s.Ehegatte(-5); }, 30, 100, 30},
        {"taxpayer share", 100, 30, [](auto& s) { return s.Stpfl(); }, 70, 100, 30},
        {"drop the spouse share", 100, 30, [](auto& s) { s.DelEhegatte(); return s.Gesamt(); }, 70, 70, 0},
    };
    for (const auto& c : cases) {
        EST99GetrennteVeranlDaten s;
        s.m_Gesamt = c.total;
        s.m_Ehegatte = c.spouse;
        EXPECT_EQ(c.act(s), c.result) << c.what;
        EXPECT_EQ(s.m_Gesamt, c.totalAfter) << c.what;
        EXPECT_EQ(s.m_Ehegatte, c.spouseAfter) << c.what;
    }
}

TEST(EST99GetrennteVeranlDaten, TakeOverSumMovesAnOlderAmountOnce) {
    struct Case {
        const char* what;
        double total;
        double older;
        unsigned short force;
        double result, totalAfter, olderAfter;
    };
    const Case cases[] = {
        {"empty split value takes it", 0, 250, 0, 250, 250, 0},
        {"filled split value keeps its total", 10, 250, 0, 10, 10, 250},
        {"force takes it anyway", 10, 250, 1, 250, 250, 0},
        {"negative is never taken", 0, -1, 1, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EST99GetrennteVeranlDaten s;
        s.m_Gesamt = c.total;
        // A filled value starts with a spouse share of 3, which a takeover is expected to clear.
        s.m_Ehegatte = c.total ? 3 : 0;
        double older = c.older;
        // The older amount is passed by reference and zeroed once taken, so a second call would
        // move nothing.
        EXPECT_EQ(s.TakeOverSum(older, c.force), c.result) << c.what;
        EXPECT_EQ(s.m_Gesamt, c.totalAfter) << c.what;
        EXPECT_EQ(older, c.olderAfter) << c.what;
        if (c.olderAfter == 0) {
            EXPECT_EQ(s.m_Ehegatte, 0) << c.what;
        }
    }
}

TEST(EST99GetrennteVeranlDaten, EmptinessCopiesAndBinding) {
    EST99GetrennteVeranlDaten s;
    s.m_Ehegatte = 1;
    EXPECT_EQ(s.IsEmpty(), 0);  // only the spouse's share set
    s.m_Ehegatte = 0;
    EXPECT_EQ(s.IsEmpty(), 1);

    // No fixture here, so the test clears the store list itself before and after.
    PtBase db;
    GetGlobalStoreList()->Clear();
    EST99GetrennteVeranlDaten bound(&db);
    bound.m_Gesamt = 100;
    bound.m_Ehegatte = 40;
    // The copy takes the values but no record.
    EST99GetrennteVeranlDaten copy(bound);
    EXPECT_EQ(copy.m_Gesamt, 100);
    EXPECT_EQ(copy.Store(1, 0), -1);  // a copy is bound to no record
    EST99GetrennteVeranlDaten assigned(&db);
    StFormularDimension* own = assigned.GetObject();
    // Assignment copies the amounts but keeps the target's own record.
    assigned = bound;
    EXPECT_EQ(assigned.m_Ehegatte, 40);
    EXPECT_EQ(assigned.GetObject(), own);  // the binding stays
    assigned = assigned;
    EXPECT_EQ(assigned.m_Gesamt, 100);

    ASSERT_EQ(bound.Store(1, 0), 0);
    EST99GetrennteVeranlDaten reloaded(bound.GetObject(), 1);
    EXPECT_EQ(reloaded.m_Gesamt, 100);
    EXPECT_EQ(reloaded.m_Ehegatte, 40);
    EXPECT_EQ(reloaded.GetMapClassName(), PtString("EST99GetrennteVeranlDaten"));
    GetGlobalStoreList()->Clear();
}

TEST(EST99GetrennteVeranlDaten, FieldListHoldsTheTwoAmounts) {
    PtBase db;
    EST99GetrennteVeranlDaten s(&db);
    // The entries point at the members themselves, so a change through m_pData changes the map.
    SteuernDatenListe list;
    ASSERT_EQ(s.GetDatenListe(list, false), 0);
    ASSERT_EQ(list.GetCount(), 2u);
    auto* gesamt = static_cast<SteuernDatenListeEntryField*>(list.Entry(0));
    auto* ehegatte = static_cast<SteuernDatenListeEntryField*>(list.Entry(1));
    EXPECT_EQ(gesamt->m_Name, PtString("m_Gesamt"));
    EXPECT_EQ(ehegatte->m_Name, PtString("m_Ehegatte"));
    EXPECT_EQ(gesamt->m_FeldTyp, FeldTypBetrag);
    EXPECT_EQ(ehegatte->m_FeldTyp, FeldTypBetrag);
    EXPECT_EQ(gesamt->m_pData, &s.m_Gesamt);
}

}  // namespace
