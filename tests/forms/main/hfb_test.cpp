// The household allowance: decided child by child and set on the main form.
#include "base/EST99StErklAlternative.h"
#include "base/EST99Stamm.h"
#include "forms/main/EST991A.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Calculation kind 3 and assessment kind 1 are the pair under which the cases below can expect a
// household allowance; other values appear only as explicit casts.
const auto kArt3 = static_cast<EST_BERECHNUNGS_ART>(3);
const auto kVa1 = static_cast<EST_VERANLAGUNGS_ART>(1);

class HouseholdAllowanceTest : public member_table::DatabaseTest {
protected:
    // A child under 18 all year with an allowance entered by hand.
    static void Manual(EST99Kind& kind, double kfb) {
        // The base every case starts from: born in 1990, relationship flag 1, and the manual flag
        // set to 1 so that kfb is taken as entered; each case then changes only what it names.
        kind.m_Geburtstag = PtDate(1990, 5, 10);
        kind.m_KindschaftsVerhStpfl = 1;
        kind.m_bKFBManuellAuto = 1;
        kind.m_KFBManuell = kfb;
    }

    // Both members are bound to the fixture's database; stamm is the master data passed to each
    // calculation, and form is the main form whose m_HaushaltsFB flag BerechneHFB sets.
    EST99Stamm stamm{&db};
    EST991A form{&db};
};

TEST_F(HouseholdAllowanceTest, OneChildDecides) {
    struct Case {
        const char* what;
        std::function<void(EST99Kind&, EST991A&)> set;
        EST_BERECHNUNGS_ART art;
        EST_VERANLAGUNGS_ART va;
        unsigned short expected;
    };
    // The expected results show that a second party, such as another person, a named other parent,
    // children assigned to the father or the other parent's half moved over, gives 0, while a
    // child with nothing entered still gives 1.
    const Case cases[] = {
        {"lives with the taxpayer", [](auto& k, auto&) { k.m_KindWohntBeiStpfl = 1; }, kArt3, kVa1, 1},
        {"lives-with flag 2 fits no case", [](auto& k, auto&) { k.m_KindWohntBeiStpfl = 2; }, kArt3, kVa1, 0},
        {"nothing entered", [](auto&, auto&) {}, kArt3, kVa1, 1},
        {"relationship ended, lives with another person",
         [](auto& k, auto&) {
             k.m_KindschWPersErloschen = 1;
             k.m_KindWohntBeiSonstigerPers = "Oma";
         },
         kArt3, kVa1, 0},
        {"relationship ended, nobody else", [](auto& k, auto&) { k.m_KindschWPersErloschen = 1; }, kArt3, kVa1, 1},
        {"other parent named", [](auto& k, auto&) { k.m_KindschWPersAdresse = "Vater, Bonn"; }, kArt3, kVa1, 0},
        {"children assigned to the father",
         [](auto& k, auto& f) {
             k.m_KindWohntBeiStpfl = 1;
             f.m_KinderZuordnVater = 1;
         },
         kArt3, kVa1, 0},
        {"other parent's half moved over",
         [](auto& k, auto&) {
             k.m_KindWohntBeiStpfl = 1;
             k.m_KindFreibetragAnderer = 1;
         },
         kArt3, kVa1, 0},
        {"kind of calculation not 3", [](auto& k, auto&) { k.m_KindWohntBeiStpfl = 1; },
         static_cast<EST_BERECHNUNGS_ART>(1), kVa1, 0},
        {"kind of assessment 2", [](auto& k, auto&) { k.m_KindWohntBeiStpfl = 1; }, kArt3,
         static_cast<EST_VERANLAGUNGS_ART>(2), 0},
        {"no allowance", [](auto& k, auto&) { k.m_KFBManuell = 0; }, kArt3, kVa1, 0},
    };
    for (const Case& c : cases) {
        // A fresh child and main form for each case, so that no flag from an earlier case carries
        // into the next.
        EST99Kind kind(&db);
        EST991A f(&db);
        Manual(kind, 3456);
        c.set(kind, f);
        EXPECT_EQ(kind.BerechneHFBEinzel(&stamm, nullptr, &f, c.art, c.va), c.expected) << c.what;
    }
    EST99Kind kind(&db);
    Manual(kind, 3456);
    // A child that qualifies in the first case still gives 0 when no main form is passed.
    EXPECT_EQ(kind.BerechneHFBEinzel(&stamm, nullptr, nullptr, kArt3, kVa1), 0) << "no main form";
}

TEST_F(HouseholdAllowanceTest, TheComputedChildAllowanceRunsFirstWhateverTheAnswer) {
    EST99Kind kind(&db);
    Manual(kind, 0);
    kind.m_bKFBManuellAuto = 0;
    kind.m_KindWohntBeiStpfl = 1;
    kind.m_AnsatzKinderFreibetrag = 9;
    // Assessment kind 2 gives 0, yet m_AnsatzKinderFreibetrag has already been overwritten, so the
    // child allowance is computed before the answer is decided.
    EXPECT_EQ(kind.BerechneHFBEinzel(&stamm, nullptr, &form, kArt3, static_cast<EST_VERANLAGUNGS_ART>(2)), 0);
    EXPECT_NE(kind.m_AnsatzKinderFreibetrag, 9);
    // With assessment kind 1 the same child qualifies, so the computed allowance is not zero.
    EXPECT_EQ(kind.BerechneHFBEinzel(&stamm, nullptr, &form, kArt3, kVa1), 1);
    // Entered by hand: the allowance is not computed.
    kind.m_bKFBManuellAuto = 1;
    kind.m_AnsatzKinderFreibetrag = 9;
    // With the manual flag set, the entered amount of 0 is used and the field keeps its 9.
    EXPECT_EQ(kind.BerechneHFBEinzel(&stamm, nullptr, &form, kArt3, kVa1), 0);
    EXPECT_EQ(kind.m_AnsatzKinderFreibetrag, 9);
    // Without master data a computed allowance is 0.
    kind.m_bKFBManuellAuto = 0;
    EXPECT_EQ(kind.BerechneHFBEinzel(nullptr, nullptr, &form, kArt3, kVa1), 0);
}

TEST_F(HouseholdAllowanceTest, TheReturnSetsTheFlagOnTheMainForm) {
    // variant carries the calculation and assessment kinds itself; BerechneHFB returns 0 in every
    // call here and reports its decision only through form.m_HaushaltsFB.
    EST99StErklAlternative variant(&db);
    variant.m_BerechnungsArt = kArt3;
    variant.m_VeranlagungsArt = kVa1;
    form.m_HaushaltsFB = 1;
    EXPECT_EQ(variant.BerechneHFB(&stamm, &form), 0);
    EXPECT_EQ(form.m_HaushaltsFB, 0) << "no children clears the flag";

    EST99Kind* other = NewElement<EST99Kind>(variant.m_objSetEST99Kind);
    EST99Kind* home = NewElement<EST99Kind>(variant.m_objSetEST99Kind);
    ASSERT_TRUE(other && home);
    Manual(*other, 3456);
    other->m_KindschWPersAdresse = "Vater, Bonn";
    Manual(*home, 3456);
    home->m_KindWohntBeiStpfl = 1;
    // One qualifying child is enough: other is ruled out by the named parent address, and home
    // qualifies.
    EXPECT_EQ(variant.BerechneHFB(&stamm, &form), 0);
    EXPECT_EQ(form.m_HaushaltsFB, 1);

    // With lives-with flag 2 no child qualifies any more, so the flag that the previous call set
    // is cleared.
    home->m_KindWohntBeiStpfl = 2;
    EXPECT_EQ(variant.BerechneHFB(&stamm, &form), 0);
    EXPECT_EQ(form.m_HaushaltsFB, 0);
    // Without a main form the call still returns 0.
    EXPECT_EQ(variant.BerechneHFB(&stamm, nullptr), 0);
}

}  // namespace
