/*
 * Tests the EST99GSE form, which holds an optional self-employment section and an optional
 * business section. A fresh form creates neither section, and storing it writes no sub-records.
 * The form's emptiness follows its sections, checked again on each call. Dummy creation builds
 * both sections, stores them as dimensions 0 and 1 ahead of the form, and reaches down into their
 * income records.
 */
#include "forms/income/EST99GSE.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Listing;

class GSETest : public member_table::DatabaseTest {};

TEST_F(GSETest, ASectionlessFormLoadsEmptyAndCreatesNothing) {
    EST99GSE form(&db);
    EXPECT_EQ(Listing(form), (std::vector<std::string>{"<4 m_pobjEST99GSESelbstArbeit EST99GSESelbstArbeit", ">",
                                                       "<4 m_pobjEST99GSEGewerbe EST99GSEGewerbe", ">"}));
    // With no sections created, the stored form has no sub-records, and the reloaded form leaves
    // both section pointers null.
    ASSERT_EQ(form.Store(1, 0), 0);
    EST99GSE reloaded(form.GetObject());
    EXPECT_EQ(reloaded.m_pobjEST99GSESelbstArbeit, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99GSEGewerbe, nullptr);
    EXPECT_EQ(reloaded.GetObject()->m_SubRecords.Size(), 0u);
    EXPECT_EQ(reloaded.IsEmpty(), 1);
    EXPECT_EQ(reloaded.GetMapClassName(), PtString("EST99GSE"));
}

TEST_F(GSETest, EmptinessFollowsTheSections) {
    EST99GSE form(&db);
    SteuParamsGetSubObject r;
    r.m_MemberName = "m_pobjEST99GSEGewerbe";
    r.m_bCreate = 1;
    form.AnswerRequest(r);
    ASSERT_NE(form.m_pobjEST99GSEGewerbe, nullptr);
    EXPECT_EQ(form.IsEmpty(), 1);  // an empty business section and no self-employment section

    SteuParamsGetSubObject s;
    s.m_MemberName = "m_pobjEST99GSESelbstArbeit";
    s.m_bCreate = 1;
    form.AnswerRequest(s);
    ASSERT_NE(form.m_pobjEST99GSESelbstArbeit, nullptr);
    // Setting and then clearing the flag flips the result back. So IsEmpty is worked out from the
    // sections' current values on every call.
    form.m_pobjEST99GSESelbstArbeit->m_bErwerbUnter2 = 1;
    EXPECT_EQ(form.IsEmpty(), 0);
    form.m_pobjEST99GSESelbstArbeit->m_bErwerbUnter2 = 0;
    EXPECT_EQ(form.IsEmpty(), 1);
    // The business section counts as soon as it holds a field that its own emptiness check counts.
    form.m_pobjEST99GSEGewerbe->m_AnzahlBetriebsstaetten = 1;
    EXPECT_EQ(form.IsEmpty(), 0);
}

TEST_F(GSETest, DummySectionsStoreAsSelfEmploymentZeroAndBusinessOne) {
    StFormular* rec = nullptr;
    {
        EST99GSE form(&db);
        rec = form.GetObject();
        // CreateDummyObject creates both sections. The self-employment section is stored as
        // dimension 0 and the business section as 1.
        ASSERT_EQ(form.CreateDummyObject(), 0);
        ASSERT_NE(form.m_pobjEST99GSESelbstArbeit, nullptr);
        ASSERT_NE(form.m_pobjEST99GSEGewerbe, nullptr);
        form.m_pobjEST99GSEGewerbe->m_ErsterBetrieb = "Baeckerei";
        form.m_pobjEST99GSESelbstArbeit->m_TaetigAls = "Arzt";
        ASSERT_EQ(form.Store(1, 0), 0);
        EXPECT_EQ(form.m_pobjEST99GSESelbstArbeit->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(form.m_pobjEST99GSEGewerbe->GetObject()->m_DimensionNr, 1);
        // The form's own record is the last entry in the global store list, after its sections.
        EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 1), rec);
    }
    EST99GSE form(rec);
    ASSERT_NE(form.m_pobjEST99GSESelbstArbeit, nullptr);
    ASSERT_NE(form.m_pobjEST99GSEGewerbe, nullptr);
    EXPECT_STREQ(form.m_pobjEST99GSEGewerbe->m_ErsterBetrieb.StrGet(), "Baeckerei");
    EXPECT_STREQ(form.m_pobjEST99GSESelbstArbeit->m_TaetigAls.StrGet(), "Arzt");
    // The dummies reached down to the income records of both sections.
    EXPECT_NE(form.m_pobjEST99GSEGewerbe->m_pobjEST99GSEEinkuenfteGewerbe_Stpfl, nullptr);
    EXPECT_NE(form.m_pobjEST99GSESelbstArbeit->m_pobjEST99GSEEinkSelbstArbeit_Ehegatte, nullptr);
}

}  // namespace
