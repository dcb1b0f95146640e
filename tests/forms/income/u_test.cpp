/*
 * Tests the income form EST99U, which holds one application sub-object that in turn holds one
 * maintenance sub-object. The tests check the member tables and query output of both maps,
 * creation of the application on request, the order in which Store queues records on the global
 * store list, rebuilding the whole chain from the stored form record, and the element factory of
 * the form set. Each test builds its maps over the fixture's database `db` and reads the global
 * store list to see what was queued.
 */
#include "forms/income/EST99U.h"

#include "forms/income/kso_u_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using member_table::Listing;
using Lines = std::vector<std::string>;

// No extra setup: every test here works only with the fixture's `db`.
class AnlageUTest : public member_table::DatabaseTest {};

TEST_F(AnlageUTest, MemberTablesAndQueries) {
    // Indices count per field type, not across the table: the four flags take integer slots 0 to
    // 3, the two strings text slots 0 and 1, and the three dates date slots 0 to 2.
    member_table::ExpectMemberTable<EST99UAntrag>(db, {
                                                          {"m_bEUUnterhaltsEmpf", FeldTypUShort, 0},
                                                          {"m_ZustimmungLiegtVor", FeldTypUShort, 1},
                                                          {"m_ZustimmungAntrag", FeldTypUShort, 2},
                                                          {"m_OhneKinderunterhalt", FeldTypUShort, 3},
                                                          {"m_FAStNrUnterhaltsempfaenger", FeldTypPtString, 0},
                                                          {"m_AnschriftUnterhaltsempfaenger", FeldTypPtString, 1},
                                                          {"m_DatumAlteZustimmung", FeldTypPtDate, 0},
                                                          {"m_Datum", FeldTypPtDate, 1},
                                                          {"m_GeburtstagUnterhaltsempfaenger", FeldTypPtDate, 2},
                                                      });
    EST99U form(&db);
    EST99UAntrag antrag(&db);
    // The form has no fields of its own, so its listing has no field count, only the application
    // member; the application lists its nine fields (4 + 2 + 3) and its maintenance member.
    EXPECT_EQ(Listing(form, true), (Lines{"<4 m_pobjEST99UAntrag EST99UAntrag", ">"}));
    EXPECT_EQ(Listing(antrag, true), (Lines{"9 fields", "<4 m_pobjEST99Unterhalt EST99Unterhalt", ">"}));

    MapQuery q;
    // With no fields of its own, the form adds nothing to the query.
    ASSERT_EQ(form.FillQuery(&q), 0);
    EXPECT_TRUE(q.Values().empty());
    // Only two of the nine fields are set, yet the query must still hold all nine in table order:
    // flags as Int, strings as Text, dates as Date.
    antrag.m_ZustimmungAntrag = 1;
    antrag.m_Datum = PtDate(1999, 5, 31);
    ASSERT_EQ(antrag.FillQuery(&q), 0);
    ASSERT_EQ(q.Values().size(), 9u);
    const MapQuery::ValueKind kinds[] = {MapQuery::Int,  MapQuery::Int,  MapQuery::Int,
                                         MapQuery::Int,  MapQuery::Text, MapQuery::Text,
                                         MapQuery::Date, MapQuery::Date, MapQuery::Date};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(q.Values()[i].m_Kind, kinds[i]) << i;
    // Set values come through with their types and are read back by member name.
    EXPECT_EQ(std::get<int>(q.Find("m_ZustimmungAntrag")->m_Value), 1);
    EXPECT_EQ(std::get<PtDate>(q.Find("m_Datum")->m_Value), PtDate(1999, 5, 31));

    EXPECT_EQ(form.GetMapClassName(), PtString("EST99U"));
    EXPECT_EQ(antrag.GetMapClassName(), PtString("EST99UAntrag"));
    EXPECT_EQ(form.GetMapTyp(), MapTypFormular);
    EXPECT_EQ(antrag.GetMapTyp(), MapTypFormularDimension);
    // IsEmpty reports 0 even for new maps with nothing set.
    EXPECT_EQ(form.IsEmpty(), 0);
    EXPECT_EQ(antrag.IsEmpty(), 0);
}

TEST_F(AnlageUTest, ANewFormStoresAloneAndRequestsCreateTheApplicationOnce) {
    EST99U form(&db);
    EXPECT_EQ(form.m_pobjEST99UAntrag, nullptr);
    // A form whose application pointer is null stores only its own record.
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{form.GetObject()}));
    // Emptied so that the following checks see only what the requests queue.
    GetGlobalStoreList()->Clear();

    // The form answers only for its own member, not for the application's.
    SteuParamsGetSubObject deeper = RequestSub(form, "m_pobjEST99Unterhalt", true, true);
    // Asking the form for the application's member finds nothing and creates nothing, leaving the
    // application pointer null.
    EXPECT_EQ(deeper.m_bFound, 0);
    EXPECT_EQ(deeper.m_pResult, nullptr);
    EXPECT_EQ(form.m_pobjEST99UAntrag, nullptr);

    SteuParamsGetSubObject first = RequestSub(form, "m_pobjEST99UAntrag", true, true);
    // The first request creates the application over the form's database, sets m_bCreated for the
    // caller and queues the new record for storage.
    EXPECT_EQ(first.m_bFound, 1);
    EXPECT_EQ(first.m_bCreated, 1);
    ASSERT_NE(form.m_pobjEST99UAntrag, nullptr);
    EXPECT_EQ(first.m_pResult, form.m_pobjEST99UAntrag);
    EXPECT_EQ(form.m_pobjEST99UAntrag->GetObject()->GetBase(), &db);
    EXPECT_EQ(StoreListItems(), (std::vector<PtObject*>{form.m_pobjEST99UAntrag->GetObject()}));

    SteuParamsGetSubObject second = RequestSub(form, "m_pobjEST99UAntrag", true, true);
    // A second request returns the same object without creating it again, so the store list still
    // holds one record.
    EXPECT_EQ(second.m_bCreated, 0);
    EXPECT_EQ(second.m_pResult, first.m_pResult);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 1u);
}

TEST_F(AnlageUTest, StoreAndReloadTheChain) {
    EST99U form(&db);
    auto* antrag = CreateSub<EST99UAntrag>(form, "m_pobjEST99UAntrag");
    ASSERT_NE(antrag, nullptr);
    antrag->m_bEUUnterhaltsEmpf = 1;
    // The literal is split after the hex escape so that the following 'e' is not read as one more
    // hex digit.
    antrag->m_AnschriftUnterhaltsempfaenger = "Hauptstra\xDF" "e 1";
    antrag->m_GeburtstagUnterhaltsempfaenger = PtDate(1960, 2, 29);
    auto* unterhalt = CreateSub<EST99Unterhalt>(*antrag, "m_pobjEST99Unterhalt");
    ASSERT_NE(unterhalt, nullptr);
    unterhalt->m_Barleistung = 12000;

    // Store queues sub-objects before their parent: maintenance first, then application, then the
    // form.
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(StoreListItems(),
              (std::vector<PtObject*>{unterhalt->GetObject(), antrag->GetObject(), form.GetObject()}));
    // Each single sub-object is stored at dimension number 0.
    EXPECT_EQ(antrag->GetObject()->m_DimensionNr, 0);
    EXPECT_EQ(unterhalt->GetObject()->m_DimensionNr, 0);

    // Constructing from the stored record rebuilds both levels with their values.
    EST99U reloaded(form.GetObject());
    ASSERT_NE(reloaded.m_pobjEST99UAntrag, nullptr);
    EST99UAntrag& a = *reloaded.m_pobjEST99UAntrag;
    EXPECT_EQ(a.m_bEUUnterhaltsEmpf, 1);
    EXPECT_STREQ(a.m_AnschriftUnterhaltsempfaenger.StrGet(), "Hauptstra\xDF" "e 1");
    EXPECT_EQ(a.m_GeburtstagUnterhaltsempfaenger, PtDate(1960, 2, 29));
    // A date that was never set reloads as the default PtDate().
    EXPECT_EQ(a.m_DatumAlteZustimmung, PtDate());
    ASSERT_NE(a.m_pobjEST99Unterhalt, nullptr);
    EXPECT_EQ(a.m_pobjEST99Unterhalt->m_Barleistung, 12000);
}

TEST_F(AnlageUTest, FormSet) {
    auto* entry = new FormularMengeEintrag(&db);
    EST99USet set(entry);
    FormularMapBase* made = nullptr;
    // The set makes a bare EST99U that the caller owns; it is neither counted in the set nor
    // queued for storage.
    ASSERT_EQ(set.CreateNewElement(made, false, false), 0);
    std::unique_ptr<FormularMapBase> own(made);
    auto* u = dynamic_cast<EST99U*>(made);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->m_pobjEST99UAntrag, nullptr);  // no defaults
    EXPECT_EQ(set.GetNum(), 0);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);

    // A record marked with m_Exclusion gets no map from the set.
    auto* excluded = new StFormular(&db);
    excluded->m_Exclusion = 1;
    EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
}

}  // namespace
