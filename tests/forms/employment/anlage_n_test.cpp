/*
 * Checks how the employment form EST99N maps onto its stored record: the field table, the
 * sub-record number of each section pointer, which sections a load picks up, and the order of a
 * deep store. Each test builds maps either fresh on the fixture's db or over an StFormular record
 * filled by hand with AddSubRecord. A load finds the optional sections by the numbers in
 * kSections. StoreOrder then shows which records a store wrote and in what order, with children
 * ahead of their parent.
 */
#include <gtest/gtest.h>

#include "forms/employment/EST99N.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

using member_table::Listing;

// Adds nothing to the base fixture; every map here is built on its db member.
class AnlageNTest : public member_table::DatabaseTest {};

// Each row gives the pointer member, the sub-record number it is stored under and its map class.
// The second VL and the second card take the lower numbers, 0 and 2, ahead of the first ones.
const std::vector<SubObject> kSections = {
    {"m_pobjEST99NVL2", 0, "EST99NVL"},
    {"m_pobjEST99NVL1", 1, "EST99NVL"},
    {"m_pobjEST99NLohnStKarte2", 2, "EST99NLohnStKarte"},
    {"m_pobjEST99NLohnStKarte1", 3, "EST99NLohnStKarte"},
    {"m_pobjEST99NArbeitslohn", 4, "EST99NArbeitslohn"},
    {"m_pobjEST99NWerbungskosten", 5, "EST99NWerbungskosten"},
};

TEST_F(AnlageNTest, MemberTableAndSections) {
    // Ints and UShorts share one numbering from 0 to 3, amounts run from 0 to 16 and the one
    // string is 0. That gives 4 + 17 + 1 = 22, the count the listing reports below.
    member_table::ExpectMemberTable<EST99N, StFormular>(db, {
                                                                {"m_bVLTeilzeitPauschAL", FeldTypUShort, 0},
                                                                {"m_nAnzahlVL", FeldTypInt, 1},
                                                                {"m_fGekuerzteVorsPausch", FeldTypUShort, 2},
                                                                {"m_StpflEhegatte", FeldTypInt, 3},
                                                                {"m_ATEohneProg", FeldTypBetrag, 0},
                                                                {"m_DBAohneProg", FeldTypBetrag, 1},
                                                                {"m_SumStAbzSolZ", FeldTypBetrag, 2},
                                                                {"m_SumDHStFreiAG", FeldTypBetrag, 3},
                                                                {"m_SumVerpfZStFrei", FeldTypBetrag, 4},
                                                                {"m_SumFahrtPAG", FeldTypBetrag, 5},
                                                                {"m_SumStFreiErsetzt", FeldTypBetrag, 6},
                                                                {"m_SumStAbzKEhegM", FeldTypBetrag, 7},
                                                                {"m_SumStAbzKMehrere", FeldTypBetrag, 8},
                                                                {"m_SumStAbzMehrere", FeldTypBetrag, 9},
                                                                {"m_SumEntschErm", FeldTypBetrag, 10},
                                                                {"m_SumVBMehrere", FeldTypBetrag, 11},
                                                                {"m_SumALMehrere", FeldTypBetrag, 12},
                                                                {"m_SumVersBez", FeldTypBetrag, 13},
                                                                {"m_SumATE", FeldTypBetrag, 14},
                                                                {"m_SumDBA", FeldTypBetrag, 15},
                                                                {"m_SumKUGSWG", FeldTypBetrag, 16},
                                                                {"m_NameVorname", FeldTypPtString, 0},
                                                            });
    // Each section pointer must carry its number from kSections, the same number a load looks up.
    ExpectPointerNumbers<EST99N, StFormular>(db, kSections);

    EST99N form(&db);
    // An unloaded form lists its field count and then one empty entry per section pointer, in
    // kSections order.
    std::vector<std::string> want = {"22 fields"};
    for (const std::string& line : EmptyPointerListing(kSections)) want.push_back(line);
    EXPECT_EQ(Listing(form, true), want);
    // IsEmpty gives 0 for a form with nothing set, and the store below still succeeds.
    EXPECT_EQ(form.IsEmpty(), 0);
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(form.GetObject()->m_SubRecords.Size(), 0u);  // nothing made until asked for
}

TEST_F(AnlageNTest, LoadsTheSectionsThatExistOnly) {
    auto* rec = new StFormular(&db);
    // Number 4 is the Arbeitslohn section and 5 the Werbungskosten section, as kSections says;
    // this record holds no other sections.
    AddSubRecord(db, rec, 4);
    AddSubRecord(db, rec, 5)->SetDouble(PtKindBetrag, 12, 0.52);  // m_PauschbetragKM as stored
    EST99N form(rec);
    EXPECT_NE(form.m_pobjEST99NArbeitslohn, nullptr);
    ASSERT_NE(form.m_pobjEST99NWerbungskosten, nullptr);
    EXPECT_EQ(form.m_pobjEST99NWerbungskosten->m_PauschbetragKM, 0.52);
    EXPECT_EQ(form.m_pobjEST99NVL2, nullptr);
    EXPECT_EQ(form.m_pobjEST99NVL1, nullptr);
    EXPECT_EQ(form.m_pobjEST99NLohnStKarte2, nullptr);
    EXPECT_EQ(form.m_pobjEST99NLohnStKarte1, nullptr);
    ASSERT_EQ(form.Store(1, 0), 0);
    // The store writes back the two loaded sections and creates none of the missing ones.
    EXPECT_EQ(SubRecordNumbers(rec), (std::vector<int>{4, 5}));
}

// A dummy form holds every section, card relation and expense line; a deep store puts
// each record after those below it, and a new map finds them all again.
TEST_F(AnlageNTest, DummyFormStoresDeepAndReloads) {
    EST99N form(&db);
    // CreateDummyObject fills every section and goes further down, giving cards their relations
    // and the expense section its lines.
    ASSERT_EQ(form.CreateDummyObject(), 0);
    for (MapBase* sub : std::initializer_list<MapBase*>{form.m_pobjEST99NVL2, form.m_pobjEST99NVL1,
                                                        form.m_pobjEST99NLohnStKarte2, form.m_pobjEST99NLohnStKarte1,
                                                        form.m_pobjEST99NArbeitslohn, form.m_pobjEST99NWerbungskosten})
        ASSERT_NE(sub, nullptr);
    EST99NLohnStKarte* card1 = form.m_pobjEST99NLohnStKarte1;
    EST99NLohnStKarte* card2 = form.m_pobjEST99NLohnStKarte2;
    EST99NWerbungskosten* wk = form.m_pobjEST99NWerbungskosten;
    ASSERT_NE(card1->m_pobjEST99NLStKDienstverhaeltnis2, nullptr);
    ASSERT_NE(wk->m_pobjEST99NDoppelterHaushalt, nullptr);
    // Here the loaded section keeps the stored 0.52, where the one in the previous test starts at
    // 0.70.
    EXPECT_EQ(wk->m_PauschbetragKM, 0.70);  // made on a database

    // A value is set at each depth (form, card, relation, expense line and VL) so the reload can
    // show that every level was written.
    form.m_NameVorname = "Mustermann, Erika";
    form.m_StpflEhegatte = 2;
    card1->m_SumBrutto = 52000;
    card1->m_pobjEST99NLStKDienstverhaeltnis1->m_BruttoArbeitslohn = 50000;
    wk->m_pobjEST99NFahrkosten1->m_Arbeitsstaette = "Kiel";
    wk->m_pobjGruppeArtist->m_AnzahlMonate = 4;
    form.m_pobjEST99NVL2->m_Vl = 936;
    ASSERT_EQ(form.Store(1, 0), 0);

    std::vector<PtObject*> order = StoreOrder();
    // Two VL records; card 2 and card 1, each with three relations plus itself (4 + 4);
    // Arbeitslohn alone; Werbungskosten with nineteen lines plus itself (20); and the form last.
    // That makes 32 records.
    ASSERT_EQ(order.size(), 2u + 4 + 4 + 1 + 20 + 1);
    EXPECT_EQ(order[0], form.m_pobjEST99NVL2->GetObject());
    EXPECT_EQ(order[1], form.m_pobjEST99NVL1->GetObject());
    // Sections are written in number order. Inside card 2 its third relation comes first, so
    // indices 2 to 4 are relations and index 5 is the card.
    EXPECT_EQ(order[2], card2->m_pobjEST99NLStKDienstverhaeltnis3->GetObject());
    EXPECT_EQ(order[5], card2->GetObject());
    EXPECT_EQ(order[9], card1->GetObject());
    EXPECT_EQ(order[10], form.m_pobjEST99NArbeitslohn->GetObject());
    // The expense lines fill indices 11 to 29, starting with the third Fahrkosten, before the
    // section at 30 and the form at 31.
    EXPECT_EQ(order[11], wk->m_pobjEST99NFahrkosten3->GetObject());
    EXPECT_EQ(order[30], wk->GetObject());
    EXPECT_EQ(order[31], form.GetObject());
    EXPECT_EQ(form.m_SumALMehrere, 0);  // totals are the host's, not derived from the cards

    // Maps the same stored record again, so every check below reads what the store wrote.
    EST99N reloaded(static_cast<StFormular*>(form.GetObject()));
    EXPECT_STREQ(reloaded.m_NameVorname.StrGet(), "Mustermann, Erika");
    EXPECT_EQ(reloaded.m_StpflEhegatte, 2);
    ASSERT_NE(reloaded.m_pobjEST99NLohnStKarte1, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99NLohnStKarte1->m_SumBrutto, 52000);
    ASSERT_NE(reloaded.m_pobjEST99NLohnStKarte1->m_pobjEST99NLStKDienstverhaeltnis1, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99NLohnStKarte1->m_pobjEST99NLStKDienstverhaeltnis1->m_BruttoArbeitslohn, 50000);
    EXPECT_EQ(reloaded.m_pobjEST99NLohnStKarte2->m_SumBrutto, 0);
    EST99NWerbungskosten* wkAgain = reloaded.m_pobjEST99NWerbungskosten;
    ASSERT_NE(wkAgain, nullptr);
    EXPECT_EQ(wkAgain->m_PauschbetragKM, 0.70);
    EXPECT_STREQ(wkAgain->m_pobjEST99NFahrkosten1->m_Arbeitsstaette.StrGet(), "Kiel");
    EXPECT_EQ(wkAgain->m_pobjGruppeArtist->m_AnzahlMonate, 4);
    // Group records keep their own numbers inside the expense section, 16 for the Artist group,
    // just as VL2 keeps 0 under the form.
    EXPECT_EQ(wkAgain->m_pobjGruppeArtist->GetObject()->m_DimensionNr, 16);
    EXPECT_EQ(reloaded.m_pobjEST99NVL2->m_Vl, 936);
    EXPECT_EQ(reloaded.m_pobjEST99NVL2->GetObject()->m_DimensionNr, 0);
}

}  // namespace
