/*
 * Tests the tax payment record: its member table, and that query and import list the fields in the
 * table's order. It also round-trips one payment through a payment set that is stored into a
 * sub-object list entry and then reloaded from that entry.
 */
#include "base/EST99SteuerZahlung.h"
#include "tests/base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Field;

class SteuerZahlungTest : public member_table::DatabaseTest {};

// Visited in the table's order, not in the declaration order (the year is declared fifth).
const std::vector<Field> kTable = {
    {"m_FuerJahr", FeldTypInt, 0},      {"m_SteuerArt", FeldTypInt, 1}, {"m_Typ", FeldTypInt, 2},
    {"m_Zurechenbarkeit", FeldTypInt, 3}, {"m_Quartal", FeldTypInt, 4}, {"m_Betrag", FeldTypBetrag, 0},
    {"m_Bezeichnung", FeldTypPtString, 0}, {"m_ZahlDatum", FeldTypPtDate, 0},
};

TEST_F(SteuerZahlungTest, MemberTableGivesNamesKindsOrderAndIndices) {
    member_table::ExpectMemberTable<EST99SteuerZahlung>(db, kTable);
}

// FillQuery and CreateImport must both follow kTable position by position, which the loop checks
// by name.
TEST_F(SteuerZahlungTest, QueryAndImportFollowTheTableOrder) {
    EST99SteuerZahlung z(&db);
    MapQuery query;
    ASSERT_EQ(z.FillQuery(&query), 0);
    DExMapImport* import = nullptr;
    ASSERT_EQ(z.CreateImport(import), 0);
    // Takes ownership of the allocated import so that it is freed even when an ASSERT below
    // returns early.
    std::unique_ptr<DExMapImport> owned(import);
    ASSERT_EQ(query.Values().size(), kTable.size());
    ASSERT_EQ(import->m_Members.size(), kTable.size());
    for (size_t i = 0; i < kTable.size(); ++i) {
        EXPECT_EQ(query.Values()[i].m_Name, PtString(kTable[i].name));
        EXPECT_EQ(import->m_Members[i].m_Name, PtString(kTable[i].name));
    }
}

TEST_F(SteuerZahlungTest, PaymentsRoundTripThroughTheirSet) {
    // The entry outlives the inner set; the reloaded set is built from this same entry.
    auto* entry = new StSubObjectMengeEintrag(&db);
    {
        EST99SteuerZahlungSet set(entry);
        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(set.CreateNewElement(made, true, false), 0);
        auto* z = dynamic_cast<EST99SteuerZahlung*>(made);
        ASSERT_NE(z, nullptr);
        // By class id, the element's record is a plain form-dimension object.
        EXPECT_EQ(z->GetObject()->GetClassId().m_Number, ClassIdFormularDimension);
        z->m_FuerJahr = 1999;
        z->m_SteuerArt = 2;
        z->m_Quartal = 4;
        z->m_Betrag = 1234.56;
        z->m_Bezeichnung = "Vorauszahlung IV/99";
        z->m_ZahlDatum = PtDate(1999, 12, 10);
        EXPECT_EQ(z->IsEmpty(), 0);
        // StoreOpenObjects writes the payment and puts its record on the global store list.
        ASSERT_EQ(set.StoreOpenObjects(), 0);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(z->GetObject()));
    }
    EST99SteuerZahlungSet reloaded(entry);
    // Exactly one element comes back out of the entry.
    ASSERT_EQ(reloaded.GetNum(), 1);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(reloaded.baseGet(e, 0, SeekAbsolute), 0);
    auto* z = dynamic_cast<EST99SteuerZahlung*>(e);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->m_FuerJahr, 1999);
    EXPECT_EQ(z->m_SteuerArt, 2);
    EXPECT_EQ(z->m_Quartal, 4);
    EXPECT_EQ(z->m_Betrag, 1234.56);
    EXPECT_EQ(z->m_Bezeichnung, PtString("Vorauszahlung IV/99"));
    EXPECT_EQ(z->m_ZahlDatum, PtDate(1999, 12, 10));
    // The reloaded element still reports the payment class name.
    EXPECT_EQ(z->GetMapClassName(), PtString("EST99SteuerZahlung"));
}

}  // namespace
