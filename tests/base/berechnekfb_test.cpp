/*
 * Tests the child calculation chain of a tax-return variant. The first test creates three children
 * in the variant's child set, fills and stores them, then loads the variant from its record and
 * runs own income, the child allowance over all children, training allowance and childcare. It
 * stores again and loads a third time, so it checks only what was stored. The second test checks
 * that the allowance pass leaves a child alone when given no master data. Both tests rely on the
 * set returning children in creation order.
 */
#include "base/EST99StErklAlternative.h"

#include "base/EST99Stamm.h"
#include "base/member_table.h"
#include "estbase/kind_test_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChildChainTest : public member_table::DatabaseTest {
protected:
    // Creation is expected to return 0; the cast gives null when the new element is not a child
    // map, which the callers assert against.
    static EST99Kind* NewChild(EST99StErklAlternative& variant) {
        FormularDimensionMapBase* out = nullptr;
        EXPECT_EQ(variant.m_objSetEST99Kind.CreateNewElement(out, true, false), 0);
        return dynamic_cast<EST99Kind*>(out);
    }
    // Reads each element by absolute position from 0 to GetNum() - 1, the order the tests index
    // the children by.
    static std::vector<EST99Kind*> Children(EST99StErklAlternative& variant) {
        std::vector<EST99Kind*> children;
        for (long i = 0; i < variant.m_objSetEST99Kind.GetNum(); ++i) {
            FormularDimensionMapBase* out = nullptr;
            EXPECT_EQ(variant.m_objSetEST99Kind.baseGet(out, i, SeekAbsolute), 0);
            children.push_back(dynamic_cast<EST99Kind*>(out));
        }
        return children;
    }
    // A student living away from home all year with 5000 DM of own income in the period.
    static void Student(EST99Kind& kind) {
        kind.m_Geburtstag = D(15, 5, 1979);
        kind.m_KindschaftsVerhStpfl = 1;
        kind.m_AufwandBAVon = kind.m_AuswaertigVon = D(1, 1, 1999);
        kind.m_AufwandBABis = kind.m_AuswaertigBis = D(31, 12, 1999);
        CreateEinnahmen(kind, "m_pobjEST99EinnahmenABFBInnerhZeitraum")->m_AndereEink = 5000;
        CreateEinnahmen(kind, "m_pobjEST99EinnahmenABFBAusserhZeitraum");
    }

    EST99Stamm stamm{&db};
};

// Own-income sums, then the child allowance over the return, then training allowance and
// childcare, each step on what the one before stored.
TEST_F(ChildChainTest, TheWholeChainOnAStoredReturn) {
    StSteuerErklaerungsAlternative* record = nullptr;
    {
        // Only the record pointer leaves this scope, so every later step has to load the children
        // from the store.
        EST99StErklAlternative variant(&db);
        record = variant.GetObject();
        variant.m_BerechnungsArt = static_cast<EST_BERECHNUNGS_ART>(1);
        variant.m_VeranlagungsArt = static_cast<EST_VERANLAGUNGS_ART>(1);
        EST99Kind* half = NewChild(variant);
        EST99Kind* transferred = NewChild(variant);
        EST99Kind* young = NewChild(variant);
        ASSERT_TRUE(half && transferred && young);
        // The other parent named: half the child allowance, so a free part of the own income.
        Student(*half);
        half->m_KindschWPersAdresse = "Vater, Bonn";
        half->m_bBerufsausbildung = 1;
        CreateEinnahmen(*half, "m_pobjEST99EinnahmenDritterInnerhZeitraum")->m_BruttoAL = 15000;
        CreateEinnahmen(*half, "m_pobjEST99EinnahmenDritterAusserhZeitraum");
        // Transferred to another person: no child allowance, no free part.
        Student(*transferred);
        transferred->m_KindFreibetragUebertragung = 1;
        young->m_Geburtstag = D(10, 5, 1990);
        young->m_KndBetDienstleistungenVon = young->m_KndBetZumHaushaltVon = D(1, 1, 1999);
        young->m_KndBetDienstleistungenBis = young->m_KndBetZumHaushaltBis = D(31, 12, 1999);
        young->m_KndBetAufwendungen = 3000;
        // 9 matches none of the expected codes 0, 1 and 2, so each check below shows that the
        // calculation set the code.
        for (EST99Kind* k : {half, transferred, young}) k->m_AnsatzKinderFreibetrag = 9;
        ASSERT_EQ(variant.Store(1, 0), 0);
    }
    {
        // A second load from the record: the computations run on reloaded maps, not on the ones
        // filled above.
        EST99StErklAlternative variant(record);
        std::vector<EST99Kind*> children = Children(variant);
        ASSERT_EQ(children.size(), 3u);
        for (EST99Kind* k : children) k->CalcEinnahmenDritter(0);
        EXPECT_EQ(variant.BerechneKFB(&stamm, 0), 0);
        for (EST99Kind* k : children) {
            k->CalculateABFB();
            k->CalculateKinderbetreuungskosten(1);
        }
        ASSERT_EQ(variant.Store(1, 0), 0);
    }

    EST99StErklAlternative variant(record);
    std::vector<EST99Kind*> children = Children(variant);
    ASSERT_EQ(children.size(), 3u);
    EST99Kind& half = *children[0];
    EST99Kind& transferred = *children[1];
    EST99Kind& young = *children[2];

    ASSERT_NE(half.m_pobjEST99EinnahmenDritterInnerhZeitraum, nullptr);
    // The third-party gross of 15000 is expected to yield 13000 of income, both as single income
    // and as sum.
    EXPECT_EQ(half.m_pobjEST99EinnahmenDritterInnerhZeitraum->m_Einkuenfte, 13000);
    EXPECT_EQ(half.m_pobjEST99EinnahmenDritterInnerhZeitraum->m_SummeEinkuenfte, 13000);
    ASSERT_NE(half.m_pobjEST99EinnahmenABFBInnerhZeitraum, nullptr);
    EXPECT_EQ(half.m_pobjEST99EinnahmenABFBInnerhZeitraum->m_SummeEinkuenfte, 5000);

    EXPECT_EQ(half.m_AnsatzKinderFreibetrag, 1);
    EXPECT_EQ(transferred.m_AnsatzKinderFreibetrag, 0);
    EXPECT_EQ(young.m_AnsatzKinderFreibetrag, 2);

    // 4200 maximum; own income 5000 less the free part 3600, or less nothing.
    EXPECT_EQ(half.m_ABFBAutomatisch, 2800);
    // Worked: the half child gets 4200 - (5000 - 3600) = 2800; for the transferred child 4200 -
    // 5000 is negative, and the expected result is 0.
    EXPECT_EQ(transferred.m_ABFBAutomatisch, 0);
    EXPECT_EQ(young.m_ABFBAutomatisch, 0);

    // Only the young child has childcare costs: all 3000 count, with a flat amount of 480, while
    // the student gets neither.
    EXPECT_EQ(young.m_KndBetPauschBetragHoehe, 480);
    EXPECT_EQ(young.m_KndBetAufwendungenBeruecksichtigt, 3000);
    EXPECT_EQ(half.m_KndBetPauschBetragHoehe, 0);
    EXPECT_EQ(half.m_KndBetAufwendungenBeruecksichtigt, 0);

    // The half allowance of the reloaded child: its stored income of 13000 is below the limit.
    EXPECT_EQ(half.GetKinderFreibetrag(&stamm, variant.m_BerechnungsArt, variant.m_VeranlagungsArt, 0), 12 * 288.0);
}

TEST_F(ChildChainTest, WithoutMasterDataNoChildIsTouched) {
    EST99StErklAlternative variant(&db);
    EXPECT_EQ(variant.BerechneKFB(&stamm, 1), 0);  // no children
    EST99Kind* child = NewChild(variant);
    ASSERT_NE(child, nullptr);
    child->m_Geburtstag = D(10, 5, 1990);
    child->m_AnsatzKinderFreibetrag = 9;
    // A null master pointer still returns 0 but changes nothing, so the 2 below comes from the
    // call with master data.
    EXPECT_EQ(variant.BerechneKFB(nullptr, 0), 0);
    EXPECT_EQ(child->m_AnsatzKinderFreibetrag, 9);
    EXPECT_EQ(variant.BerechneKFB(&stamm, 1), 0);
    EXPECT_EQ(child->m_AnsatzKinderFreibetrag, 2);
}

}  // namespace
