/*
 * Tests the business-income section EST99GSEGewerbe and its two per-person income records
 * EST99GSEEinkuenfteGewerbe, each of which owns a set of EST99VGTeilbetrieb sale-gain elements.
 * The tests pin down the storage index of every field and which section fields decide emptiness.
 * They also show that sale gains never make a record non-empty. A full store and reload covers
 * 32-bit counts, flags cut to 16 bits, both income records and a nested gain. Sub-records are
 * reached through AnswerRequest with the create flag, and dummy creation fills the whole tree.
 */
#include "forms/income/EST99GSEGewerbe.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using member_table::Field;
using member_table::Listing;

class GSEGewerbeTest : public member_table::DatabaseTest {
protected:
    // Asks the section for the sub-object member named by member, with creation switched on, and
    // casts the result to an income record. Only the two _Stpfl and _Ehegatte members fit this
    // cast.
    static EST99GSEEinkuenfteGewerbe* Create(EST99GSEGewerbe& s, const char* member) {
        SteuParamsGetSubObject r;
        r.m_MemberName = member;
        r.m_bCreate = 1;
        s.AnswerRequest(r);
        return static_cast<EST99GSEEinkuenfteGewerbe*>(r.m_pResult);
    }
};

TEST_F(GSEGewerbeTest, MemberTables) {
    // Flags and counts share one run of integer slots, so a UShort and an Int never take the same
    // index. Amounts and strings are numbered separately. That gives 12 integer, 9 amount and 10
    // string entries: the 31 fields the listing reports below.
    member_table::ExpectMemberTable<EST99GSEGewerbe>(
        db, {
                {"m_bErwerbUnter1", FeldTypUShort, 0},
                {"m_Entfernung", FeldTypInt, 1},
                {"m_ZahlDerTage", FeldTypInt, 2},
                {"m_Erbschaftsteuer", FeldTypUShort, 3},
                {"m_AnzahlBetriebsstaetten", FeldTypInt, 7},
                {"m_bUebertragenAnteilKapGes", FeldTypUShort, 8},
                {"m_AnzahlKfZ", FeldTypInt, 11},
                {"m_AnzahlKfZPrivat", FeldTypInt, 12},
                {"m_ZahlDerPrivatnutzer", FeldTypInt, 13},
                {"m_bFahrtenbuch", FeldTypUShort, 14},
                {"m_b1Prozent", FeldTypUShort, 15},
                {"m_bVA", FeldTypUShort, 16},
                {"m_PrivatGebuchterTeil", FeldTypBetrag, 0},
                {"m_BAGemindertUm", FeldTypBetrag, 1},
                {"m_TierzuchtVerrechneteVerluste", FeldTypBetrag, 2},
                {"m_TierzuchtEnthalteneGewinne", FeldTypBetrag, 3},
                {"m_TierzuchtAusserAnsatz", FeldTypBetrag, 4},
                {"m_Listenpreis", FeldTypBetrag, 5},
                {"m_GewTerminAusserAnsatz", FeldTypBetrag, 6},
                {"m_GewTerminEnthalteneGewinne", FeldTypBetrag, 7},
                {"m_GewTerminVerrechneteVerluste", FeldTypBetrag, 8},
                {"m_ZweiterBetrieb", FeldTypPtString, 0},
                {"m_Organgesellschaft", FeldTypPtString, 3},
                {"m_WeitereMitunternehmer", FeldTypPtString, 4},
                {"m_DritterMitunternehmer", FeldTypPtString, 5},
                {"m_ZweiterMitunternehmer", FeldTypPtString, 6},
                {"m_ErsterMitunternehmer", FeldTypPtString, 7},
                {"m_GesonderterFeststellung", FeldTypPtString, 8},
                {"m_WeitereBetriebe", FeldTypPtString, 9},
                {"m_ErsterBetrieb", FeldTypPtString, 10},
                {"m_VerlustzuwGes", FeldTypPtString, 11},
            });
    // The income record keeps 17 amounts at indexes 3 to 20, with 10 skipped, which matches its
    // "17 fields" listing. No listed member uses indexes 0 to 2 or 10.
    member_table::ExpectMemberTable<EST99GSEEinkuenfteGewerbe>(db, {
                                                                       {"m_AbgezogeneVerguetungen", FeldTypBetrag, 3},
                                                                       {"m_Organschaft", FeldTypBetrag, 4},
                                                                       {"m_BeguenstigteSonstigeGewinne", FeldTypBetrag, 5},
                                                                       {"m_Tarifbegrenzung", FeldTypBetrag, 6},
                                                                       {"m_VG17EStGvHSatz", FeldTypBetrag, 7},
                                                                       {"m_VGNach17EStG", FeldTypBetrag, 8},
                                                                       {"m_VGGanzerBetriebAlter", FeldTypBetrag, 9},
                                                                       {"m_WeitereMitunternehmer", FeldTypBetrag, 11},
                                                                       {"m_DritterMitunternehmer", FeldTypBetrag, 12},
                                                                       {"m_ZweiterMitunternehmer", FeldTypBetrag, 13},
                                                                       {"m_ErsterMitunternehmer", FeldTypBetrag, 14},
                                                                       {"m_GesonderterFeststellung", FeldTypBetrag, 15},
                                                                       {"m_WeitereBetriebe", FeldTypBetrag, 16},
                                                                       {"m_ErsterBetrieb", FeldTypBetrag, 17},
                                                                       {"m_VGOhneFreibetrag", FeldTypBetrag, 18},
                                                                       {"m_ErhoehteAbsetzung", FeldTypBetrag, 19},
                                                                       {"m_VerlustzuwGes", FeldTypBetrag, 20},
                                                                   });

    EST99GSEGewerbe s(&db);
    // This section lists its spouse relation before its taxpayer relation, the reverse of EST99E.
    // The dimension numbers in the round-trip test follow that order.
    EXPECT_EQ(Listing(s, true), (std::vector<std::string>{
                                    "31 fields",
                                    "<4 m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte EST99GSEEinkuenfteGewerbe", ">",
                                    "<4 m_pobjEST99GSEEinkuenfteGewerbe_Stpfl EST99GSEEinkuenfteGewerbe", ">"}));
    EST99GSEEinkuenfteGewerbe e(&db);
    EXPECT_EQ(Listing(e, true), (std::vector<std::string>{
                                    "17 fields", "<2 m_objSetEST99VGTeilbetrieb EST99VGTeilbetriebSet", ">"}));
}

// Each case builds a fresh section, applies fill, and compares IsEmpty with the expected value.
// Vehicle data, the second-business name, the acquisition flag or the VA flag on its own leaves
// the section empty. Any of the other listed fields makes it non-empty.
TEST_F(GSEGewerbeTest, SectionEmptiness) {
    using Fill = std::function<void(EST99GSEGewerbe&)>;
    struct Case {
        const char* what;
        Fill fill;
        int empty;
    };
    // The cases show where the line falls. A string holding only one blank counts as filled in, as
    // do an amount of -1.0 and a NaN amount. So the test for amounts is not "greater than zero".
    const Case cases[] = {
        {"nothing", [](auto&) {}, 1},
        {"vehicle data only",
         [](auto& s) {
             s.m_AnzahlKfZ = 2;
             s.m_AnzahlKfZPrivat = 1;
             s.m_ZahlDerPrivatnutzer = 1;
             s.m_bFahrtenbuch = 1;
             s.m_b1Prozent = 1;
             s.m_Listenpreis = 45000.0;
         },
         1},
        {"second business text only", [](auto& s) { s.m_ZweiterBetrieb = "B"; }, 1},
        {"acquisition flag only", [](auto& s) { s.m_bErwerbUnter1 = 1; }, 1},
        {"VA flag only", [](auto& s) { s.m_bVA = 1; }, 1},
        {"establishments", [](auto& s) { s.m_AnzahlBetriebsstaetten = 1; }, 0},
        {"controlled company", [](auto& s) { s.m_Organgesellschaft = " "; }, 0},
        {"transferred share", [](auto& s) { s.m_bUebertragenAnteilKapGes = 1; }, 0},
        {"loss-allocation company", [](auto& s) { s.m_VerlustzuwGes = "V"; }, 0},
        {"forward losses", [](auto& s) { s.m_GewTerminVerrechneteVerluste = -1.0; }, 0},
        {"NaN animal-breeding amount",
         [](auto& s) { s.m_TierzuchtAusserAnsatz = std::numeric_limits<double>::quiet_NaN(); }, 0},
        {"taxpayer's income",
         [](auto& s) { Create(s, "m_pobjEST99GSEEinkuenfteGewerbe_Stpfl")->m_ErsterBetrieb = 1.0; }, 0},
        {"spouse's income",
         [](auto& s) { Create(s, "m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte")->m_VerlustzuwGes = -5.0; }, 0},
        {"income records with sale gains only",
         [](auto& s) {
             // Both income records get a 1000.0 sale gain, but the section stays empty. An income
             // record's emptiness ignores its set, as the next test shows directly.
             for (auto* name : {"m_pobjEST99GSEEinkuenfteGewerbe_Stpfl", "m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte"}) {
                 FormularDimensionMapBase* gain = nullptr;
                 Create(s, name)->m_objSetEST99VGTeilbetrieb.CreateNewElement(gain, true, false);
                 static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG = 1000.0;
             }
         },
         1},
    };
    for (const auto& c : cases) {
        EST99GSEGewerbe s(&db);
        c.fill(s);
        // c.what is streamed into the failure message, so a failing case names itself.
        EXPECT_EQ(s.IsEmpty(), c.empty) << c.what;
    }
}

TEST_F(GSEGewerbeTest, IncomeRecordEmptinessIgnoresTheSaleGains) {
    // The record stays empty while it holds a 1000.0 gain. -0.0 compares equal to zero and also
    // leaves it empty, while -0.01 is enough to make it non-empty.
    EST99GSEEinkuenfteGewerbe e(&db);
    FormularDimensionMapBase* gain = nullptr;
    // CreateNewElement returns 0 on success and hands the new element back through gain. The cast
    // assumes the set's elements are EST99VGTeilbetrieb.
    ASSERT_EQ(e.m_objSetEST99VGTeilbetrieb.CreateNewElement(gain, true, false), 0);
    static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG = 1000.0;
    EXPECT_EQ(e.IsEmpty(), 1);
    e.m_VGOhneFreibetrag = -0.0;
    EXPECT_EQ(e.IsEmpty(), 1);
    e.m_VGOhneFreibetrag = -0.01;
    EXPECT_EQ(e.IsEmpty(), 0);
}

TEST_F(GSEGewerbeTest, IncomeRecordsRoundTripWithTheirNumbersAndSaleGains) {
    StFormularDimension* rec = nullptr;
    {
        EST99GSEGewerbe s(&db);
        rec = s.GetObject();
        // 70000 does not fit in 16 bits. Reading it back intact shows that m_AnzahlKfZ is stored
        // as a full int.
        s.m_AnzahlKfZ = 70000;  // 32 bits
        s.m_ErsterBetrieb = "Schreinerei";
        Create(s, "m_pobjEST99GSEEinkuenfteGewerbe_Stpfl")->m_ErsterBetrieb = 100.0;
        EST99GSEEinkuenfteGewerbe* spouse = Create(s, "m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte");
        spouse->m_ErsterBetrieb = 200.0;
        FormularDimensionMapBase* gain = nullptr;
        ASSERT_EQ(spouse->m_objSetEST99VGTeilbetrieb.CreateNewElement(gain, true, false), 0);
        static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG = 300.0;
        ASSERT_EQ(s.Store(1, 0), 0);
        // The spouse record gets dimension 0 and the taxpayer record 1, matching the listing
        // order. EST99E numbers its records the other way round.
        EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl->GetObject()->m_DimensionNr, 1);
        // Sub-records and the sale gain reach the store list before the section.
        EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 1), rec);
        // The gain created inside the spouse's record is stored as well, through the same global
        // store list.
        EXPECT_TRUE(GetGlobalStoreList()->Contains(gain->GetObject()));
    }
    // 0x10001 is 65537, written straight into integer slot 14 of the stored record. Only the low
    // 16 bits survive the load (65537 mod 65536 = 1), so m_bFahrtenbuch reads 1.
    rec->SetInt(14, 0x10001);  // m_bFahrtenbuch keeps its low 16 bits
    // Building the section from the stored record reloads both income records and the spouse's
    // gain from storage.
    EST99GSEGewerbe s(rec);
    EXPECT_EQ(s.m_AnzahlKfZ, 70000);
    EXPECT_EQ(s.m_bFahrtenbuch, 1);
    EXPECT_STREQ(s.m_ErsterBetrieb.StrGet(), "Schreinerei");
    ASSERT_NE(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl, nullptr);
    ASSERT_NE(s.m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte, nullptr);
    EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl->m_ErsterBetrieb, 100.0);
    EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte->m_ErsterBetrieb, 200.0);
    EST99VGTeilbetriebSet& gains = s.m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte->m_objSetEST99VGTeilbetrieb;
    ASSERT_EQ(gains.GetNum(), 1);
    FormularDimensionMapBase* gain = nullptr;
    // baseGet with index 0 and SeekAbsolute returns 0 and fills gain with the first element of the
    // set.
    ASSERT_EQ(gains.baseGet(gain, 0, SeekAbsolute), 0);
    EXPECT_EQ(static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG, 300.0);
    // Only the spouse's record was given a gain, so the taxpayer's set reloads with none.
    EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl->m_objSetEST99VGTeilbetrieb.GetNum(), 0);
}

TEST_F(GSEGewerbeTest, ADummyIncomeRecordGetsOneSaleGainOnlyWhenItHasNone) {
    EST99GSEEinkuenfteGewerbe e(&db);
    // CreateDummyObject adds a sale gain to a record whose set is empty. A second call finds one
    // already there and adds nothing, so the count stays at 1.
    ASSERT_EQ(e.CreateDummyObject(), 0);
    EXPECT_EQ(e.m_objSetEST99VGTeilbetrieb.GetNum(), 1);
    ASSERT_EQ(e.CreateDummyObject(), 0);
    EXPECT_EQ(e.m_objSetEST99VGTeilbetrieb.GetNum(), 1);

    EST99GSEGewerbe s(&db);
    // On the section, CreateDummyObject creates both income records, and the taxpayer record
    // carries one dummy gain.
    ASSERT_EQ(s.CreateDummyObject(), 0);
    ASSERT_NE(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl, nullptr);
    ASSERT_NE(s.m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte, nullptr);
    EXPECT_EQ(s.m_pobjEST99GSEEinkuenfteGewerbe_Stpfl->m_objSetEST99VGTeilbetrieb.GetNum(), 1);
}

}  // namespace
