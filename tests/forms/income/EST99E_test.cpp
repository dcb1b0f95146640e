/*
 * Tests the EST99E form and its per-person sub-record EST99EErwerbsbezuege. It checks the stored
 * member layout of both types, and that a fresh form or sub-record reports non-empty. It also runs
 * a store and reload in which the taxpayer record gets dimension number 0 and the spouse record 1.
 * Sub-records are created the same way the fixture helper does it: AnswerRequest with the create
 * flag set.
 */
#include "forms/income/EST99E.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Field;
using member_table::Listing;

class AnlageETest : public member_table::DatabaseTest {
protected:
    // Asks the form for the sub-object member named by member, with creation switched on, and
    // casts the answer. The cast is only right for members that hold an EST99EErwerbsbezuege
    // record.
    static EST99EErwerbsbezuege* Create(EST99E& form, const char* member) {
        SteuParamsGetSubObject r;
        r.m_MemberName = member;
        r.m_bCreate = 1;
        form.AnswerRequest(r);
        return static_cast<EST99EErwerbsbezuege*>(r.m_pResult);
    }
};

TEST_F(AnlageETest, MemberTables) {
    // The form keeps two unsigned shorts, in integer slots 0 and 1. The sub-record keeps sixteen
    // amounts, at indexes 0 to 15 in the order listed.
    member_table::ExpectMemberTable<EST99E, StFormular>(db, {
                                                                {"m_ZuflussErwerbsbezuege", FeldTypUShort, 0},
                                                                {"m_ErwerbsbezuegeUeberst", FeldTypUShort, 1},
                                                            });
    member_table::ExpectMemberTable<EST99EErwerbsbezuege>(db, {
                                                                  {"m_Summe", FeldTypBetrag, 0},
                                                                  {"m_Kapitalvermoegen", FeldTypBetrag, 1},
                                                                  {"m_Sonderabschreibung", FeldTypBetrag, 2},
                                                                  {"m_ErhoehteAbsetzung", FeldTypBetrag, 3},
                                                                  {"m_ProdAufgabeRente", FeldTypBetrag, 4},
                                                                  {"m_Versorungsbezuege", FeldTypBetrag, 5},
                                                                  {"m_ZdlGeld", FeldTypBetrag, 6},
                                                                  {"m_Wehrsold", FeldTypBetrag, 7},
                                                                  {"m_LeistungUnfallvers", FeldTypBetrag, 8},
                                                                  {"m_Kapitalabfindung", FeldTypBetrag, 9},
                                                                  {"m_Stipendien", FeldTypBetrag, 10},
                                                                  {"m_BezuegeOeffentl", FeldTypBetrag, 11},
                                                                  {"m_Uebergangsgelder", FeldTypBetrag, 12},
                                                                  {"m_Entlassungsabfindung", FeldTypBetrag, 13},
                                                                  {"m_Schichtzuschlag", FeldTypBetrag, 14},
                                                                  {"m_Arbeitslohn", FeldTypBetrag, 15},
                                                              });
    EST99E form(&db);
    // The listing gives the two stored fields, then the taxpayer relation ahead of the spouse
    // relation.
    EXPECT_EQ(Listing(form, true),
              (std::vector<std::string>{"2 fields", "<4 m_pobjEST99EErwerbsbezuege_Stpfl EST99EErwerbsbezuege", ">",
                                        "<4 m_pobjEST99EErwerbsbezuege_Ehegatte EST99EErwerbsbezuege", ">"}));
    // IsEmpty returns 0 even for an untouched form and an untouched sub-record, so neither type
    // ever reports itself as unfilled.
    EXPECT_EQ(form.IsEmpty(), 0);
    EXPECT_EQ(EST99EErwerbsbezuege(&db).IsEmpty(), 0);
}

TEST_F(AnlageETest, TaxpayerIsSubRecordZeroAndSpouseOne) {
    // Only the record pointer outlives the block. The form built after the block therefore has to
    // get its values from storage, not from the live objects of the first form.
    StFormular* rec = nullptr;
    {
        EST99E form(&db);
        rec = form.GetObject();
        form.m_ZuflussErwerbsbezuege = 1;
        Create(form, "m_pobjEST99EErwerbsbezuege_Stpfl")->m_Arbeitslohn = 1000.0;
        Create(form, "m_pobjEST99EErwerbsbezuege_Ehegatte")->m_Wehrsold = 2000.0;
        // Store returns 0 on success, and the sub-records have dimension numbers assigned only
        // after it.
        ASSERT_EQ(form.Store(1, 0), 0);
        EXPECT_EQ(form.m_pobjEST99EErwerbsbezuege_Stpfl->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(form.m_pobjEST99EErwerbsbezuege_Ehegatte->GetObject()->m_DimensionNr, 1);
        // Both the taxpayer's wage and the spouse's pay were set, yet the total stays 0. This
        // shows that storing computes no sum.
        EXPECT_EQ(form.m_pobjEST99EErwerbsbezuege_Stpfl->m_Summe, 0.0);  // nothing sums
    }
    EST99E form(rec);
    EXPECT_EQ(form.m_ZuflussErwerbsbezuege, 1);
    ASSERT_NE(form.m_pobjEST99EErwerbsbezuege_Stpfl, nullptr);
    ASSERT_NE(form.m_pobjEST99EErwerbsbezuege_Ehegatte, nullptr);
    EXPECT_EQ(form.m_pobjEST99EErwerbsbezuege_Stpfl->m_Arbeitslohn, 1000.0);
    EXPECT_EQ(form.m_pobjEST99EErwerbsbezuege_Ehegatte->m_Wehrsold, 2000.0);
    // GetMapClassName gives the form's class name, as stored with the reloaded record.
    EXPECT_EQ(form.GetMapClassName(), PtString("EST99E"));
}

}  // namespace
