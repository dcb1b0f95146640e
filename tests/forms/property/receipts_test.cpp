/*
 * Tests for the receipts side of a built-on property record and for the income-share record. They
 * cover the storey sum and how its typed-in-zero flag follows the storey flags, and manual sums
 * against computed ones. They also cover the full receipts total with its small-amount threshold
 * and when an income-share record counts as empty. Each test builds a record on the fixture's
 * database `db`, sets fields directly, runs a compute method and checks the stored fields and
 * flags.
 */
#include "forms/property/EST99VAnteilEinkuenfte.h"
#include "forms/property/EST99VBebauteGrundstuecke.h"

#include "property_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ReceiptsTest : public member_table::DatabaseTest {};

TEST_F(ReceiptsTest, StoreySumAndItsTypedInZero) {
    EST99VBebauteGrundstuecke r(&db);
    // Sets the two lower storeys and marks at most one of the three storey fields as a typed-in
    // zero. It seeds the sum's own flag with `before`, computes, and returns the flag the sum ends
    // up with. `r` is shared across calls, so earlier values and flags carry over.
    auto run = [&](double eg, double og1, double* typed, unsigned short before) {
        r.m_Erdgeschoss = eg;
        r.m_ErstesObergeschoss = og1;
        for (double* g : {&r.m_Erdgeschoss, &r.m_ErstesObergeschoss, &r.m_ZweitesObergeschoss})
            r.SetGetippteNullFlag(g == typed ? 1 : 0, g);
        r.SetGetippteNullFlag(before, &r.m_SummeBetragGeschosse);
        EXPECT_EQ(r.Berechnen(7), 1);
        return r.GetGetippteNullFlag(&r.m_SummeBetragGeschosse);
    };
    // All storeys zero and one typed-in zero: the sum 0 gets the typed-in-zero flag.
    EXPECT_EQ(run(0, 0, &r.m_ZweitesObergeschoss, 0), 1);
    EXPECT_EQ(r.m_SummeBetragGeschosse, 0.0);
    // 500 and -500 add up to 0, so the typed zero on the ground floor still carries over to the
    // sum.
    EXPECT_EQ(run(500, -500, &r.m_Erdgeschoss, 0), 1);
    // No storey is a typed zero, so a flag of 1 on the sum is cleared.
    EXPECT_EQ(run(0, 0, nullptr, 1), 0);
    // A sum of 0.5 is not zero, so the flag is cleared even though a storey is marked.
    EXPECT_EQ(run(0.5, 0, &r.m_ZweitesObergeschoss, 1), 0);
    EXPECT_EQ(r.m_SummeBetragGeschosse, 0.5);

    // BERSummeBetragGeschosse computes the sum and sets its flag but leaves the stored sum alone,
    // as 7 shows.
    r.m_SummeBetragGeschosse = 7;
    r.SetGetippteNullFlag(1, &r.m_SummeBetragGeschosse);
    r.m_Erdgeschoss = 0;
    r.SetGetippteNullFlag(1, &r.m_Erdgeschoss);
    EXPECT_EQ(r.BERSummeBetragGeschosse(), 0.0);
    EXPECT_EQ(r.m_SummeBetragGeschosse, 7.0);  // not written
    EXPECT_EQ(r.GetGetippteNullFlag(&r.m_SummeBetragGeschosse), 1);
    // A nonzero ground floor (sum 3) drops the sum's flag.
    r.m_Erdgeschoss = 3;
    r.BERSummeBetragGeschosse();
    EXPECT_EQ(r.GetGetippteNullFlag(&r.m_SummeBetragGeschosse), 0);
}

TEST_F(ReceiptsTest, ManualSumsAndTotal) {
    EST99VBebauteGrundstuecke r(&db);
    EXPECT_EQ(r.IsEmpty(), 0);
    r.m_bSumGeschosseManuell = 1;
    r.m_Erdgeschoss = 100;
    r.m_ErstesObergeschoss = 200;
    r.m_SummeBetragGeschosse = 250;
    r.SetGetippteNullFlag(1, &r.m_Erdgeschoss);
    r.SetGetippteNullFlag(1, &r.m_WeitereGeschosse);
    r.SetGetippteNullFlag(1, &r.m_SummeBetragGeschosse);
    r.m_bSumAndereManuell = 1;
    r.m_SummeAndere = 40;
    r.m_AndereErdgeschoss = 999;
    r.m_OeffentlicheZuschuesse = 10;
    r.m_OeffentlicheZuschuesseFuerZ8_10 = 30;
    r.m_MieteFuerFruehereJahre = 1;
    r.m_Umlagen = 2;
    r.m_UmlagenEinnAngeh = 4;
    r.m_GarageWerbeflaechen = 8;
    r.m_EinnAngeh = 0.0001;
    // Before the full compute the stored subsidy sum is still 0, so the total is 40 + 250 + 1 + 2
    // + 4 + 8 = 305. The 0.0001 of m_EinnAngeh adds nothing.
    EXPECT_EQ(r.BERSummeEinnahmen(), 40.0 + 250 + 1 + 2 + 4 + 8);  // stored sums, subsidies not yet summed
    r.bBERESTVBebauteGrundstuecke();
    EXPECT_EQ(r.m_SummeBetragGeschosse, 250.0);
    EXPECT_EQ(r.m_SummeAndere, 40.0);
    // With manual sums set, 250 and 40 stay although the storeys give 300 and m_AndereErdgeschoss
    // is 999. The subsidy fields 10 and 30 give -20, so the total is 305 - 20 = 285.
    EXPECT_EQ(r.m_SummeOeffentlicheZuschuesse, -20.0);
    EXPECT_EQ(r.m_SummeEinnahmen, 40.0 + 250 + 1 + 2 + 4 + 8 - 20);
    EXPECT_EQ(r.BERSummeEinnahmen(), r.m_SummeEinnahmen);
    // Computing clears the typed-in-zero flags on the storeys but keeps the one on the manual sum.
    EXPECT_EQ(r.GetGetippteNullFlag(&r.m_Erdgeschoss), 0);
    EXPECT_EQ(r.GetGetippteNullFlag(&r.m_WeitereGeschosse), 0);
    EXPECT_EQ(r.GetGetippteNullFlag(&r.m_SummeBetragGeschosse), 1);

    for (double angeh : {0.0001 + 0.0000009, -0.0001, 0.0002}) {
        r.m_EinnAngeh = angeh;
        const double base = 40.0 + 250 + 1 + 2 + 4 + 8 - 20;
        r.bBERESTVBebauteGrundstuecke();
        // m_EinnAngeh counts only when it differs from 0.0001 by at least 0.000001. 0.0001009
        // differs by 9e-7 and is left out, while -0.0001 and 0.0002 are added.
        const bool counts = std::fabs(angeh - 0.0001) >= 0.000001;
        EXPECT_EQ(r.m_SummeEinnahmen, base + (counts ? angeh : 0.0)) << angeh;
        // The amount itself is never rounded or cleared.
        EXPECT_EQ(r.m_EinnAngeh, angeh);
    }
}

TEST_F(ReceiptsTest, IncomeSharesAreEmptyOnlyWithoutAmounts) {
    EST99VAnteilEinkuenfte a(&db);
    a.m_Jahr = 1999;
    // A year alone leaves the record empty. Any nonzero amount, negative or as small as 1e-9,
    // makes it non-empty.
    EXPECT_EQ(a.IsEmpty(), 1);
    a.m_AnteilVerlustZuw = -0.01;
    EXPECT_EQ(a.IsEmpty(), 0);
    a.m_AnteilVerlustZuw = 0;
    a.m_ZuschuesseOefflMittel = 1e-9;
    EXPECT_EQ(a.IsEmpty(), 0);
    // Both compute entry points return 0 here and leave the tiny amount as it was.
    EXPECT_EQ(a.Berechnen(1), 0);
    EXPECT_EQ(a.bBERESTVAnteilEinkuenfte(), 0);
    EXPECT_EQ(a.m_ZuschuesseOefflMittel, 1e-9);
}

}  // namespace
