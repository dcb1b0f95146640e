/*
 * Tests the sale-gain element EST99VGTeilbetrieb. It checks the layout, with two flags, one amount
 * and one percentage. Only the gain amount decides emptiness, and flags keep just their low 16
 * bits when loaded. A store and reload goes through EST99VGTeilbetriebSet, and a record marked as
 * excluded gets no element.
 */
#include "forms/income/EST99VGTeilbetrieb.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using member_table::Field;

class VGTeilbetriebTest : public member_table::DatabaseTest {};

TEST_F(VGTeilbetriebTest, MemberTable) {
    // The age flag is declared first but stored as integer 1.
    member_table::ExpectMemberTable<EST99VGTeilbetrieb>(db, {
                                                                {"m_LtGesonderterFeststellung", FeldTypUShort, 0},
                                                                {"m_WegenAlterGrund", FeldTypUShort, 1},
                                                                {"m_TeilVG", FeldTypBetrag, 0},
                                                                {"m_vHSatz", FeldTypProzent, 0},
                                                            });
}

// The flags and the percentage are non-zero in every case, yet only m_TeilVG decides. -0.0 equals
// zero and leaves the element empty, while -0.01 and NaN make it non-empty.
TEST_F(VGTeilbetriebTest, OnlyTheGainMakesARecordNonEmpty) {
    struct Case {
        const char* what;
        double gain;
        int empty;
    };
    const Case cases[] = {
        {"no gain", 0.0, 1},
        {"negative zero", -0.0, 1},
        {"a loss", -0.01, 0},
        {"a gain", 500.0, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EST99VGTeilbetrieb v(&db);
        v.m_WegenAlterGrund = 1;
        v.m_LtGesonderterFeststellung = 1;
        v.m_vHSatz = 50.0;
        v.m_TeilVG = c.gain;
        EXPECT_EQ(v.IsEmpty(), c.empty) << c.what;
    }
}

TEST_F(VGTeilbetriebTest, FlagsKeepTheLowSixteenBits) {
    auto* rec = new StFormularDimension(&db);
    // 0x10001 keeps its low 16 bits as 1. 0x20000 has low bits of 0, so that flag reads 0 even
    // though its slot is non-zero.
    rec->SetInt(0, 0x10001);
    rec->SetInt(1, 0x20000);
    EST99VGTeilbetrieb v(rec, 1);
    EXPECT_EQ(v.m_LtGesonderterFeststellung, 1);
    EXPECT_EQ(v.m_WegenAlterGrund, 0);
    // An element built from an existing record reports IsNew as 0.
    EXPECT_EQ(v.IsNew(), 0);
}

TEST_F(VGTeilbetriebTest, ElementsRoundTripThroughTheirSet) {
    auto* entry = new StSubObjectMengeEintrag(&db);
    {
        EST99VGTeilbetriebSet set(entry);
        FormularDimensionMapBase* made = nullptr;
        // With the third argument true, the new element's record goes straight into the global
        // store list, as the next assertion checks.
        ASSERT_EQ(set.CreateNewElement(made, true, true), 0);
        auto* v = dynamic_cast<EST99VGTeilbetrieb*>(made);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(v->GetObject()));  // stored at once
        v->m_TeilVG = 12345.5;
        v->m_vHSatz = 25.0;
        v->m_WegenAlterGrund = 1;
        ASSERT_EQ(set.StoreOpenObjects(), 0);
        auto* excluded = new StFormularDimension(&db);
        // CreateElementMap returns null for a record whose m_Exclusion is set, so no element is
        // made from it.
        excluded->m_Exclusion = 1;
        EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
    }
    EST99VGTeilbetriebSet reloaded(entry);
    ASSERT_EQ(reloaded.GetNum(), 1);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(reloaded.baseGet(e, 0, SeekAbsolute), 0);
    auto* v = dynamic_cast<EST99VGTeilbetrieb*>(e);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_TeilVG, 12345.5);
    EXPECT_EQ(v->m_vHSatz, 25.0);
    EXPECT_EQ(v->m_WegenAlterGrund, 1);
    // A flag that was never set reloads as 0.
    EXPECT_EQ(v->m_LtGesonderterFeststellung, 0);
    EXPECT_EQ(v->GetMapClassName(), PtString("EST99VGTeilbetrieb"));
}

}  // namespace
