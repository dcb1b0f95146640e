/*
 * Tests the maps of an establishment and its municipalities. The member tables fix where each
 * plain member sits in its record. The round trip stores an establishment with one municipality
 * that refers back to it, then reloads both from the establishment's record. The listings show the
 * nesting: the municipality's reference opens the establishment's own list, which holds its
 * municipality set again. A municipality on a plain record maps its fields without a reference.
 */
#include "base/EST99StBBetriebsstaette.h"
#include "tests/base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Field;
using member_table::Listing;
using Lines = std::vector<std::string>;

class BetriebsstaetteTest : public member_table::DatabaseTest {};

TEST_F(BetriebsstaetteTest, MemberTablesGiveNamesKindsOrderAndIndices) {
    member_table::ExpectMemberTable<EST99StBBetriebsstaette>(db, {{"m_nNr", FeldTypInt, 0}});
    // Indices count per kind: the three amounts take 0 to 2, the two texts 0 and 1, the flag 0.
    member_table::ExpectMemberTable<EST99StBBetriebsstaettenGemeinde, StFormularVerweisDimension>(
        db, {
                {"m_Freiberuflich", FeldTypUShort, 0},
                {"m_VorratsVermoegen", FeldTypBetrag, 0},
                {"m_AbnutzbAnlageVerm", FeldTypBetrag, 1},
                {"m_Lohnsumme", FeldTypBetrag, 2},
                {"m_PLZ", FeldTypPtString, 0},
                {"m_Name", FeldTypPtString, 1},
            });

    auto* rec = new StFormularVerweisDimension(&db);
    rec->SetInt(0, 0x10001);  // the flag is 16 bits wide
    EST99StBBetriebsstaettenGemeinde g(rec, 1);
    // Worked: 0x10001 keeps only its low 16 bits, 0x0001, so the flag reads 1.
    EXPECT_EQ(g.m_Freiberuflich, 1);
}

// An establishment with one municipality that refers back to it.
TEST_F(BetriebsstaetteTest, EstablishmentAndMunicipalityRoundTrip) {
    StFormularDimension* bRec = nullptr;
    {
        EST99StBBetriebsstaette b(&db);
        bRec = b.GetObject();
        // A new establishment is a plain dimension record.
        EXPECT_EQ(bRec->GetClassId().m_Number, ClassIdFormularDimension);
        b.m_nNr = 7;
        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(b.m_objSetBetriebsstaettenGemeinde.CreateNewElement(made, true, false), 0);
        auto* g = dynamic_cast<EST99StBBetriebsstaettenGemeinde*>(made);
        ASSERT_NE(g, nullptr);
        // Only this record class carries the reference entry.
        EXPECT_NE(dynamic_cast<StFormularVerweisDimension*>(g->GetObject()), nullptr);
        ASSERT_TRUE(g->m_OndBetriebsstatte.IsBound());
        // A name with an 8-bit byte; the reload compares the bytes exactly.
        g->m_Name = "M\xFCnchen";
        g->m_PLZ = "80331";
        g->m_Lohnsumme = 250000;
        // A fractional amount, which the reload expects unrounded.
        g->m_AbnutzbAnlageVerm = 40000.5;
        g->m_VorratsVermoegen = 1200;
        g->m_Freiberuflich = 1;
        // The reference is set to the raw record; the reload builds an establishment map over it.
        g->m_OndBetriebsstatte.SetReference(bRec);
        ASSERT_EQ(b.Store(1, 0), 0);
        // The municipality is stored ahead of its establishment.
        ASSERT_EQ(GetGlobalStoreList()->Size(), 2u);
        EXPECT_EQ(GetGlobalStoreList()->At(0), g->GetObject());
        EXPECT_EQ(GetGlobalStoreList()->At(1), bRec);
    }

    EST99StBBetriebsstaette b(bRec, 1);
    EXPECT_EQ(b.m_nNr, 7);
    // IsEmpty gives 0 for an establishment holding data.
    EXPECT_EQ(b.IsEmpty(), 0);
    ASSERT_EQ(b.m_objSetBetriebsstaettenGemeinde.GetNum(), 1);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(b.m_objSetBetriebsstaettenGemeinde.baseGet(e, 0, SeekAbsolute), 0);
    auto* g = dynamic_cast<EST99StBBetriebsstaettenGemeinde*>(e);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_Name, PtString("M\xFCnchen"));
    EXPECT_EQ(g->m_PLZ, PtString("80331"));
    EXPECT_EQ(g->m_Lohnsumme, 250000);
    EXPECT_EQ(g->m_AbnutzbAnlageVerm, 40000.5);
    EXPECT_EQ(g->m_VorratsVermoegen, 1200);
    EXPECT_EQ(g->m_Freiberuflich, 1);
    // The reference maps an establishment, never a municipality.
    auto* referenced = dynamic_cast<EST99StBBetriebsstaette*>(g->m_OndBetriebsstatte.GetObject());
    ASSERT_NE(referenced, nullptr);
    EXPECT_EQ(referenced->GetObject(), bRec);
    EXPECT_EQ(referenced->m_nNr, 7);

    // Kinds appear as numbers: 17 for the 16-bit flag, 1 for amounts, 0 for texts; relations show
    // 9 for the on-demand reference and 2 for a set.
    EXPECT_EQ(Listing(*g), (Lines{
                               "m_Freiberuflich:17",
                               "m_VorratsVermoegen:1",
                               "m_AbnutzbAnlageVerm:1",
                               "m_Lohnsumme:1",
                               "m_PLZ:0",
                               "m_Name:0",
                               "<9 m_OndBetriebsstatte EST99StBBetriebsstaetteOnDemand",
                               "m_nNr:16",  // the referenced establishment's own list
                               "<2 m_objSetBetriebsstaettenGemeinde EST99StBBetriebsstaettenGemeindeSet",
                               ">",
                               ">",
                           }));
    // Collapsed, the same structure reads as three nested levels, each closed by its own end line.
    EXPECT_EQ(Listing(b, true), (Lines{
                                    "1 fields",
                                    "<2 m_objSetBetriebsstaettenGemeinde EST99StBBetriebsstaettenGemeindeSet",
                                    "6 fields",
                                    "<9 m_OndBetriebsstatte EST99StBBetriebsstaetteOnDemand",
                                    "1 fields",
                                    "<2 m_objSetBetriebsstaettenGemeinde EST99StBBetriebsstaettenGemeindeSet",
                                    ">",
                                    ">",
                                    ">",
                                }));
}

TEST_F(BetriebsstaetteTest, AMunicipalityOnAPlainSubRecordHasNoReference) {
    auto* rec = new StFormularDimension(&db);
    // Index 2 among the amounts is the payroll member, per the table above.
    rec->SetDouble(PtKindBetrag, 2, 99);
    EST99StBBetriebsstaettenGemeinde g(rec, 1);
    EXPECT_FALSE(g.m_OndBetriebsstatte.IsBound());
    EXPECT_EQ(g.m_Lohnsumme, 99);
    // Storing such a municipality still succeeds with 0.
    EXPECT_EQ(g.Store(1, 0), 0);
}

}  // namespace
