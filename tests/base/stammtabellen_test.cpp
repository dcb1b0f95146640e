/*
 * Checks the member tables of six master-data record classes and a round trip of a church-tax row
 * with a nested bracket set. ExpectMemberTable compares each class's declared fields with an
 * expected list of name, field kind and index. Each index counts separately within its field kind.
 * The second test builds a row and adds one bracket element to its set, then stores it and lets
 * the object go out of scope. A fresh object is then built from the kept record alone and reads
 * the row and its bracket back.
 */
#include "base/EST99StammTabellen.h"
#include "tests/base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Field;

// The db passed to every constructor below is inherited from member_table::DatabaseTest.
class StammTabellenTest : public member_table::DatabaseTest {};

TEST_F(StammTabellenTest, MemberTablesGiveNamesKindsOrderAndIndices) {
    using member_table::ExpectMemberTable;
    ExpectMemberTable<EST99SAGB>(db, {
                                         {"m_Familienstand", FeldTypInt, 0},
                                         {"m_GesamtbetragDerEinkuenfte", FeldTypBetrag, 0},
                                         {"m_Prozentsatz", FeldTypProzent, 0},
                                     });
    // Indices restart at 0 in each field kind: the three ints take 0 to 2, while the percentage
    // field takes 0 again.
    ExpectMemberTable<EST99SErtragsanteil>(db, {
                                                   {"m_JahreBis", FeldTypInt, 0},
                                                   {"m_JahreVon", FeldTypInt, 1},
                                                   {"m_Art", FeldTypInt, 2},
                                                   {"m_Ertragsanteil", FeldTypProzent, 0},
                                               });
    ExpectMemberTable<EST99SKBPB>(db, {
                                          {"m_BehindertenPauschbetrag", FeldTypBetrag, 0},
                                          {"m_GradDerBehinderung", FeldTypProzent, 0},
                                      });
    ExpectMemberTable<EST99SKirchgeld>(db, {
                                               {"m_Grenzbetrag", FeldTypBetrag, 0},
                                               {"m_Kirchgeld", FeldTypBetrag, 1},
                                           });
    // Five fields over three kinds, two amounts, two percentages and one string, which the listing
    // in the next test reports as "5 fields".
    ExpectMemberTable<EST99SKiSt>(db, {
                                          {"m_KirchensteuerRundung", FeldTypBetrag, 0},
                                          {"m_KiStMindestbetrag", FeldTypBetrag, 1},
                                          {"m_KirchensteuerSatz", FeldTypProzent, 0},
                                          {"m_KiStKappung", FeldTypProzent, 1},
                                          {"m_Land", FeldTypPtString, 0},
                                      });
    ExpectMemberTable<EST99SLaenderDrittelung>(db, {
                                                       {"m_Drittelung", FeldTypInt, 0},
                                                       {"m_Land", FeldTypPtString, 0},
                                                   });
}

TEST_F(StammTabellenTest, AChurchTaxRowKeepsItsBrackets) {
    // Keeps the stored record beyond the inner scope, so the second object can be rebuilt from it
    // alone.
    StFormularDimension* rec = nullptr;
    {
        EST99SKiSt land(&db);
        rec = land.GetObject();
        EXPECT_EQ(land.m_objSetEST99SKirchgeld.GetNum(), 0);  // brackets come from the host
        EXPECT_EQ(land.IsEmpty(), 0);
        land.m_Land = "Bayern";
        FormularDimensionMapBase* made = nullptr;
        // Only the return value 0 and the element's class are relied on; the element is reached
        // through the base pointer and must be cast.
        ASSERT_EQ(land.m_objSetEST99SKirchgeld.CreateNewElement(made, true, false), 0);
        auto* bracket = dynamic_cast<EST99SKirchgeld*>(made);
        ASSERT_NE(bracket, nullptr);
        bracket->m_Grenzbetrag = 1000;
        bracket->m_Kirchgeld = 12;
        // Store writes the row together with its bracket; the listing shows the five own fields,
        // then the nested set entry naming member and set class, its element's two fields, and the
        // closing marker.
        ASSERT_EQ(land.Store(1, 0), 0);
        EXPECT_EQ(member_table::Listing(land, true),
                  (std::vector<std::string>{"5 fields", "<2 m_objSetEST99SKirchgeld EST99SKirchgeldSet", "2 fields",
                                            ">"}));
    }
    // Built from the kept record, so every value checked below comes from what Store wrote, not
    // from the destroyed object.
    EST99SKiSt land(rec, 1);
    EXPECT_EQ(land.m_Land, PtString("Bayern"));
    FormularDimensionMapBase* e = nullptr;
    // Absolute index 0 reaches the single bracket added above.
    ASSERT_EQ(land.m_objSetEST99SKirchgeld.baseGet(e, 0, SeekAbsolute), 0);
    auto* bracket = dynamic_cast<EST99SKirchgeld*>(e);
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->m_Grenzbetrag, 1000);
    EXPECT_EQ(bracket->m_Kirchgeld, 12);
}

}  // namespace
