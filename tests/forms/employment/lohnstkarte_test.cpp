/*
 * Tests the wage-tax card map EST99NLohnStKarte and the three employment-relation maps it reaches
 * through pointer members. The member tables of the card and of the relation are checked first. A
 * record built by hand then shows which relations a card loads. Creating relations by name or
 * through CreateDummyObject shows how they are numbered and in what order Store queues them.
 * Relation 3 sits on sub-record 0 and relation 1 on sub-record 2, which leaves sub-record 1 for
 * relation 2.
 */
#include <gtest/gtest.h>

#include "forms/employment/EST99NLohnStKarte.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

using member_table::Listing;

class LohnStKarteTest : public member_table::DatabaseTest {};

// The three pointer members in the order the listing shows them, relation 3 first, which is also
// the order of their sub-record numbers 0, 1 and 2.
const char* const kRelations[] = {"m_pobjEST99NLStKDienstverhaeltnis3", "m_pobjEST99NLStKDienstverhaeltnis2",
                                  "m_pobjEST99NLStKDienstverhaeltnis1"};

TEST_F(LohnStKarteTest, MemberTables) {
    member_table::ExpectMemberTable<EST99NLohnStKarte>(db, {
                                                               {"m_Nummer", FeldTypInt, 0},
                                                               {"m_SumSolZ", FeldTypBetrag, 0},
                                                               {"m_SumKirchEhe", FeldTypBetrag, 1},
                                                               {"m_SumKirchSt", FeldTypBetrag, 2},
                                                               {"m_SumLohnst", FeldTypBetrag, 3},
                                                               {"m_SumBrutto", FeldTypBetrag, 4},
                                                           });
    // The relation holds 23 amounts at slots 0 to 22, one string and two dates.
    member_table::ExpectMemberTable<EST99NLStKDienstverhaeltnis>(
        db, {
                {"m_EinbehaltSolZVon9", FeldTypBetrag, 0},
                {"m_EinbehaltenerSolZ", FeldTypBetrag, 1},
                {"m_SpaltenNummer", FeldTypBetrag, 2},
                {"m_SozialVersicherung", FeldTypBetrag, 3},
                {"m_AGZuschussFreiwKrankenvers", FeldTypBetrag, 4},
                {"m_AGZuschussDoppelteHaushaltsf", FeldTypBetrag, 5},
                {"m_AGZuschussVerpflegung", FeldTypBetrag, 6},
                {"m_AGPauschalBesteuert", FeldTypBetrag, 7},
                {"m_AGErsatzFahrtenWohnung", FeldTypBetrag, 8},
                {"m_ALATE", FeldTypBetrag, 9},
                {"m_ALDBA", FeldTypBetrag, 10},
                {"m_Kurzarbeitergeld", FeldTypBetrag, 11},
                {"m_EinbehalteneKiStEhegatte", FeldTypBetrag, 12},
                {"m_EinbehalteneKiSt", FeldTypBetrag, 13},
                {"m_EinbehalteESt", FeldTypBetrag, 14},
                {"m_ErmaessigtBesteuerteEntschaed", FeldTypBetrag, 15},
                {"m_ALMehrereKjOhne10", FeldTypBetrag, 16},
                {"m_VersorgungsbezMehrereKj", FeldTypBetrag, 17},
                {"m_Versorgungsbezuege", FeldTypBetrag, 18},
                {"m_KiStEhegatte", FeldTypBetrag, 19},
                {"m_KiStAN", FeldTypBetrag, 20},
                {"m_Lohnsteuer", FeldTypBetrag, 21},
                {"m_BruttoArbeitslohn", FeldTypBetrag, 22},
                {"m_ZeitraumU", FeldTypPtString, 0},
                {"m_EndeDienstVerh", FeldTypPtDate, 0},
                {"m_BeginnDienstVerh", FeldTypPtDate, 1},
            });

    EST99NLohnStKarte card(&db);
    // With pointers listed, the card's six fields come first, then one opening and one closing
    // line per relation; nothing sits between them because a new card holds no relation map yet.
    std::vector<std::string> want = {"6 fields"};
    for (const char* member : kRelations) {
        want.push_back(std::string("<4 ") + member + " EST99NLStKDienstverhaeltnis");
        want.push_back(">");
    }
    EXPECT_EQ(Listing(card, true), want);
    EXPECT_EQ(card.IsEmpty(), 0);
}

TEST_F(LohnStKarteTest, LoadsOnlyTheRelationsThatExistAndCreatesNone) {
    // The record holds sub-records 0 and 2 only. Slot 22 of the amounts is m_BruttoArbeitslohn in
    // the relation's table, so 5000 must appear in relation 3. Relation 2 stays null, and relation
    // 1 binds to sub-record 2.
    auto* rec = new StFormularDimension(&db);
    AddSubRecord(db, rec, 0)->SetDouble(PtKindBetrag, 22, 5000);  // m_BruttoArbeitslohn of relation 3
    AddSubRecord(db, rec, 2);
    EST99NLohnStKarte card(rec);
    ASSERT_NE(card.m_pobjEST99NLStKDienstverhaeltnis3, nullptr);
    EXPECT_EQ(card.m_pobjEST99NLStKDienstverhaeltnis3->m_BruttoArbeitslohn, 5000);
    EXPECT_EQ(card.m_pobjEST99NLStKDienstverhaeltnis2, nullptr);
    ASSERT_NE(card.m_pobjEST99NLStKDienstverhaeltnis1, nullptr);
    EXPECT_EQ(card.m_pobjEST99NLStKDienstverhaeltnis1->GetObject()->m_DimensionNr, 2);

    // Storing must not fill the gap: relation 2 is still null and the record still holds
    // sub-records 0 and 2.
    ASSERT_EQ(card.Store(1, 0), 0);
    EXPECT_EQ(card.m_pobjEST99NLStKDienstverhaeltnis2, nullptr);
    EXPECT_EQ(SubRecordNumbers(rec), (std::vector<int>{0, 2}));
    // The card's totals are its own: a relation's wages do not reach them.
    EXPECT_EQ(card.m_SumBrutto, 0);
}

TEST_F(LohnStKarteTest, CreatedRelationsAreNumberedAndStoredBeforeTheCard) {
    EST99NLohnStKarte card(&db);
    // Asking by name with create set yields the very map the card then keeps in its member.
    MapBase* created = RequestSubObject(card, "m_pobjEST99NLStKDienstverhaeltnis2", true, true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created, card.m_pobjEST99NLStKDienstverhaeltnis2);
    EXPECT_EQ(StoreOrder(), (std::vector<PtObject*>{created->m_pObject}));  // stored at once, as asked

    // Emptying the store list lets the next check see only what CreateDummyObject and Store add.
    GetGlobalStoreList()->Clear();
    ASSERT_EQ(card.CreateDummyObject(), 0);
    ASSERT_NE(card.m_pobjEST99NLStKDienstverhaeltnis3, nullptr);
    ASSERT_NE(card.m_pobjEST99NLStKDienstverhaeltnis1, nullptr);
    EXPECT_EQ(card.m_pobjEST99NLStKDienstverhaeltnis2, created);  // kept, not made again
    // A value set on relation 1 marks it, so the reloaded card can be shown to load the same
    // sub-record.
    card.m_pobjEST99NLStKDienstverhaeltnis1->m_SpaltenNummer = 2.0;
    ASSERT_EQ(card.Store(1, 0), 0);
    // Store queues the relations in the order 3, 2, 1 and the card last, and the card's record
    // then holds sub-records 0, 1 and 2.
    EXPECT_EQ(StoreOrder(),
              (std::vector<PtObject*>{card.m_pobjEST99NLStKDienstverhaeltnis3->m_pObject,
                                      card.m_pobjEST99NLStKDienstverhaeltnis2->m_pObject,
                                      card.m_pobjEST99NLStKDienstverhaeltnis1->m_pObject, card.m_pObject}));
    EXPECT_EQ(SubRecordNumbers(card.m_pObject), (std::vector<int>{0, 1, 2}));

    EST99NLohnStKarte reloaded(static_cast<StFormularDimension*>(card.m_pObject));
    ASSERT_NE(reloaded.m_pobjEST99NLStKDienstverhaeltnis1, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99NLStKDienstverhaeltnis1->m_SpaltenNummer, 2.0);
    EXPECT_EQ(reloaded.m_pobjEST99NLStKDienstverhaeltnis1->GetObject(),
              card.m_pobjEST99NLStKDienstverhaeltnis1->GetObject());
}

}  // namespace
