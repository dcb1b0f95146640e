/*
 * Tests the EST99K form and its consenting-person sub-record. They cover member tables, the
 * listing of a fresh form, creating the sub-record by name, a store and reload without it, and
 * reading a record whose reference lookups fail. The fixture's helper sends the same by-name
 * request a host would send, with m_bCreate set. It then returns the form's own member pointer
 * rather than the request's result, so a non-null value shows that the form itself kept what it
 * created.
 */
#include "estbase/src/EST99K.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

namespace {

using member_table::Listing;

class AnlageKTest : public member_table::DatabaseTest {
protected:
    // The form fills m_pobjEST99KZustimmender in answer to the request; the helper reads that
    // member back after AnswerRequest returns.
    static EST99KZustimmender* CreateZustimmender(EST99K& form) {
        SteuParamsGetSubObject r;
        r.m_MemberName = "m_pobjEST99KZustimmender";
        r.m_bCreate = 1;
        form.AnswerRequest(r);
        return form.m_pobjEST99KZustimmender;
    }
};

TEST_F(AnlageKTest, MemberTables) {
    member_table::ExpectMemberTable<EST99K, StFormular>(db, {
                                                                {"m_AnschriftAntragsteller", FeldTypPtString, 0},
                                                                {"m_NameAntragsteller", FeldTypPtString, 1},
                                                                {"m_GeburtsdatumAntragsteller", FeldTypPtDate, 0},
                                                            });
    member_table::ExpectMemberTable<EST99KZustimmender, StFormularVerweisDimension>(
        db, {
                {"m_AenderungFuerFolgeJahreJaNein", FeldTypUShort, 0},
                {"m_AenderungZuordnung", FeldTypUShort, 1},
                {"m_ZustimmungFuerFolgeJahreJaNein", FeldTypUShort, 2},
                {"m_UebertragungZugestimmt", FeldTypUShort, 3},
                {"m_UebertragungZugestimmtGross", FeldTypUShort, 4},
                {"m_AenderungZuordnungGross", FeldTypUShort, 5},
                {"m_FAStNrZustimmender", FeldTypPtString, 0},
                {"m_AnschriftZustimmender", FeldTypPtString, 1},
                {"m_NameZustimmender", FeldTypPtString, 2},
                {"m_DatumUnterschrift", FeldTypPtDate, 0},
                {"m_GeburtsdatumZustimmender", FeldTypPtDate, 1},
            });

    EST99K form(&db);
    // Constructing the form creates no sub-record, so the consenting person's entry opens and
    // closes with nothing listed between.
    EXPECT_EQ(Listing(form, true),
              (std::vector<std::string>{"3 fields", "<4 m_pobjEST99KZustimmender EST99KZustimmender", ">"}));
    EST99KZustimmender* z = CreateZustimmender(form);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetObject()->GetClassId().m_Number, ClassIdVerweis1130);  // carries reference entries
    // The 11 fields are the eleven entries of the member table above; both child sets are listed
    // but hold nothing yet.
    EXPECT_EQ(Listing(*z, true),
              (std::vector<std::string>{"11 fields", "<10 m_objSetEST99KindZuordnung EST99KindQSet", ">",
                                        "<10 m_objSetEST99KindUebertragung EST99KindQSet", ">"}));
    // IsEmpty reports 0 for the form and the sub-record alike, even when no value has been set.
    EXPECT_EQ(form.IsEmpty(), 0);
    EXPECT_EQ(z->IsEmpty(), 0);
}

TEST_F(AnlageKTest, AFormWithoutConsentingPersonStaysWithoutOne) {
    EST99K form(&db);
    form.m_NameAntragsteller = "Erika";
    // A deep store with no consenting person leaves the pointer null and adds no sub-record; only
    // the form's own record reaches the global store list.
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(form.m_pobjEST99KZustimmender, nullptr);
    EXPECT_EQ(form.GetObject()->m_SubRecords.Size(), 0u);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 1u);

    // Building a second form from the stored record reads the name back and still finds no
    // sub-record.
    EST99K reloaded(form.GetObject());
    EXPECT_STREQ(reloaded.m_NameAntragsteller.StrGet(), "Erika");
    EXPECT_EQ(reloaded.m_pobjEST99KZustimmender, nullptr);
}

TEST_F(AnlageKTest, MissingReferenceEntriesLeaveTheSetsUnbound) {
    auto* rec = new StFormularVerweisDimension(&db);
    // Integer index 3 is m_UebertragungZugestimmt and string index 2 is m_NameZustimmender, as the
    // member table assigns them.
    rec->SetInt(3, 1);  // m_UebertragungZugestimmt
    rec->SetString(2, PtString("Max"));
    // With lookups forced to fail, the constructor leaves both sets unbound but still reads the
    // plain fields; the unset index 4 reads as 0.
    rec->m_bFailLookups = true;
    EST99KZustimmender z(rec);
    EXPECT_FALSE(z.m_objSetEST99KindZuordnung.IsBound());
    EXPECT_FALSE(z.m_objSetEST99KindUebertragung.IsBound());
    EXPECT_EQ(z.m_UebertragungZugestimmt, 1);
    EXPECT_EQ(z.m_UebertragungZugestimmtGross, 0);
    EXPECT_STREQ(z.m_NameZustimmender.StrGet(), "Max");
}

}  // namespace
