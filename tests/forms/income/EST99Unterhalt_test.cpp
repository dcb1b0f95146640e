/*
 * Tests the maintenance record EST99Unterhalt: its layout, with the in-kind amount at index 0
 * before cash at 1, and that a fresh record reports non-empty. It also checks the 27000 cap on the
 * deductible sum and a store and reload through EST99UnterhaltSet.
 */
#include "forms/income/EST99Unterhalt.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

namespace {

class UnterhaltTest : public member_table::DatabaseTest {};

TEST_F(UnterhaltTest, MemberTableKeepsKindBeforeCash) {
    member_table::ExpectMemberTable<EST99Unterhalt>(db, {
                                                            {"m_Sachleistung", FeldTypBetrag, 0},
                                                            {"m_Barleistung", FeldTypBetrag, 1},
                                                            {"m_NameUnterhaltsempfaenger", FeldTypPtString, 0},
                                                        });
    EXPECT_EQ(EST99Unterhalt(&db).IsEmpty(), 0);
}

TEST_F(UnterhaltTest, DeductiblePaymentIsCappedAt27000) {
    struct Case {
        double cash, kind, result;
    };
    // Worked examples: 100 + 100 = 200 stays under the cap. 27000 + 27000 and 26999.99 + 0.02 =
    // 27000.01 are both cut to 27000. A negative sum such as -100 comes back unchanged, so there
    // is no lower bound.
    const Case cases[] = {
        {100.0, 100.0, 200.0},     {27000.0, 27000.0, 27000.0}, {26999.99, 0.02, 27000.0},
        {20000.0, 7000.0, 27000.0}, {0.5, 0.0, 0.5},             {-100.0, 0.0, -100.0},
    };
    for (const auto& c : cases) {
        EST99Unterhalt u(&db);
        u.m_Barleistung = c.cash;
        u.m_Sachleistung = c.kind;
        // Taking the status first lets the test check that the calculation changes neither amount
        // nor the record status.
        const uint16_t status = u.GetObject()->m_Status;
        EXPECT_EQ(u.berechneAbzugsfaehigeULeistung(), c.result) << c.cash << " + " << c.kind;
        EXPECT_EQ(u.m_Barleistung, c.cash);
        EXPECT_EQ(u.m_Sachleistung, c.kind);
        EXPECT_EQ(u.GetObject()->m_Status, status);
    }
}

TEST_F(UnterhaltTest, PaymentsRoundTripThroughTheirSet) {
    // The entry outlives the first set, so the second set reloads from what the first one stored.
    auto* entry = new StSubObjectMengeEintrag(&db);
    {
        EST99UnterhaltSet set(entry);
        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(set.CreateNewElement(made, true, false), 0);
        auto* u = dynamic_cast<EST99Unterhalt*>(made);
        ASSERT_NE(u, nullptr);
        u->m_Barleistung = 12000.0;
        u->m_NameUnterhaltsempfaenger = "Erika";
        ASSERT_EQ(set.StoreOpenObjects(), 0);
    }
    EST99UnterhaltSet reloaded(entry);
    ASSERT_EQ(reloaded.GetNum(), 1);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(reloaded.baseGet(e, 0, SeekAbsolute), 0);
    auto* u = dynamic_cast<EST99Unterhalt*>(e);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->m_Barleistung, 12000.0);
    EXPECT_STREQ(u->m_NameUnterhaltsempfaenger.StrGet(), "Erika");
    // An element that was reloaded reports IsNew as 0.
    EXPECT_EQ(u->IsNew(), 0);
}

}  // namespace
