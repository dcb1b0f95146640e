/*
 * Checks EST99St, a form of 32 Betrag members and no pointer members. The tests cover its member
 * table, the query it fills, the import it creates, IsEmpty, and a store followed by a reload.
 */
#include "forms/income/EST99St.h"

#include "forms/income/kso_u_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Entries are in index order 0 to 31, and the query check compares them position by position with
// the query's values.
const std::vector<member_table::Field> kTable = {
    {"m_Abs7GebaeudeLinear", FeldTypBetrag, 0},
    {"m_Abs7GebaeudeDegressiv", FeldTypBetrag, 1},
    {"m_Abs7BewWGLinear", FeldTypBetrag, 2},
    {"m_Abs7BewWGDegressiv", FeldTypBetrag, 3},
    {"m_Abs7VuVGebLinear", FeldTypBetrag, 4},
    {"m_Abs7VuVGebDegressiv", FeldTypBetrag, 5},
    {"m_Erh7h", FeldTypBetrag, 6},
    {"m_Erh7i", FeldTypBetrag, 7},
    {"m_Erh82aEStDV", FeldTypBetrag, 8},
    {"m_Weit7gAbs1", FeldTypBetrag, 9},
    {"m_Weit7gAbs3", FeldTypBetrag, 10},
    {"m_Weit3und4FoerdGG", FeldTypBetrag, 11},
    {"m_Weit3und4FoerdGGNachtr", FeldTypBetrag, 12},
    {"m_Weit2bis4FoerdGG", FeldTypBetrag, 13},
    {"m_Weit5FoerdGG", FeldTypBetrag, 14},
    {"m_Weit82fEStDV", FeldTypBetrag, 15},
    {"m_Weit11a", FeldTypBetrag, 16},
    {"m_Weit11b", FeldTypBetrag, 17},
    {"m_Weit80EStDV", FeldTypBetrag, 18},
    {"m_Weit82bEStDV", FeldTypBetrag, 19},
    {"m_Weit6a", FeldTypBetrag, 20},
    {"m_Weit6aPensGez", FeldTypBetrag, 21},
    {"m_Weit6aRueckst", FeldTypBetrag, 22},
    {"m_Weit4c", FeldTypBetrag, 23},
    {"m_Weit4cKassenVerm", FeldTypBetrag, 24},
    {"m_Weit4d", FeldTypBetrag, 25},
    {"m_Weit4dNichtRueck", FeldTypBetrag, 26},
    {"m_Weit4dRenten", FeldTypBetrag, 27},
    {"m_Weit4dKassenVerm", FeldTypBetrag, 28},
    {"m_Weit6b", FeldTypBetrag, 29},
    {"m_Weit6c", FeldTypBetrag, 30},
    {"m_Weit4Abs5", FeldTypBetrag, 31},
};

class AnlageStTest : public member_table::DatabaseTest {};

// FillQuery gives one Betrag value per member in table order, and Find by name returns the 45 set
// just before.
TEST_F(AnlageStTest, MemberTableQueryAndImport) {
    member_table::ExpectMemberTable<EST99St, StFormular>(db, kTable);

    EST99St st(&db);
    EXPECT_EQ(member_table::Listing(st, true), (std::vector<std::string>{"32 fields"}));
    st.m_Weit4Abs5 = 45;
    MapQuery q;
    ASSERT_EQ(st.FillQuery(&q), 0);
    ASSERT_EQ(q.Values().size(), 32u);
    for (size_t i = 0; i < kTable.size(); ++i) {
        EXPECT_EQ(q.Values()[i].m_Name, PtString(kTable[i].name));
        EXPECT_EQ(q.Values()[i].m_Kind, MapQuery::Betrag);
    }
    EXPECT_EQ(std::get<double>(q.Find("m_Weit4Abs5")->m_Value), 45);

    DExMapImport* raw = nullptr;
    // CreateImport hands back a heap import that the caller owns, hence the unique_ptr; its last
    // member's address is m_Weit4Abs5, the last table entry.
    ASSERT_EQ(st.CreateImport(raw), 0);
    std::unique_ptr<DExMapImport> import(raw);
    ASSERT_EQ(import->m_Members.size(), 32u);
    for (const auto& m : import->m_Members) EXPECT_EQ(m.m_Typ, FeldTypBetrag) << m.m_Name.Str();
    EXPECT_EQ(import->m_Members.back().m_pAddress, &st.m_Weit4Abs5);
    EXPECT_EQ(st.GetMapClassName(), PtString("EST99St"));
    EXPECT_EQ(st.GetMapTyp(), MapTypFormular);
}

TEST_F(AnlageStTest, StoreAndReload) {
    EST99St st(&db);
    EXPECT_EQ(st.IsEmpty(), 0);  // also with every amount 0
    st.m_Abs7GebaeudeLinear = 1200;
    st.m_Weit6b = -50.5;
    // With no sub-records, only the form's own object goes on the store list.
    ASSERT_EQ(st.Store(1, 0), 0);
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{st.GetObject()}));

    EST99St reloaded(st.GetObject());
    EXPECT_EQ(reloaded.m_Abs7GebaeudeLinear, 1200);
    EXPECT_EQ(reloaded.m_Weit6b, -50.5);
    // A member that was never set reloads as 0.
    EXPECT_EQ(reloaded.m_Weit6c, 0);
}

}  // namespace
