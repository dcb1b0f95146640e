/*
 * Checks how the EST99NWerbungskosten section maps onto a StFormularDimension record. It covers
 * the section's member table, the sub-record number under which each of its nineteen line pointers
 * is stored, and the listing it prints. It also checks how loading, Init and Store treat the
 * kilometre lump sum and the line sub-records. Each test works on the database the DatabaseTest
 * fixture supplies, and kLines feeds both the pointer-number check and the expected listing.
 */
#include <gtest/gtest.h>

#include "forms/employment/EST99NWerbungskosten.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

using member_table::Listing;

class WerbungskostenTest : public member_table::DatabaseTest {};

// Each entry pairs a pointer member with its sub-record number and the class it maps to. The
// numbers do not follow the member suffixes: m_pobjEST99NFahrkosten3 is sub-record 0 and
// m_pobjEST99NFahrkosten1 is 2, so a test that picks a line by number must look it up here.
const std::vector<SubObject> kLines = {
    {"m_pobjEST99NFahrkosten3", 0, "EST99NFahrtkosten"},
    {"m_pobjEST99NFahrkosten2", 1, "EST99NFahrtkosten"},
    {"m_pobjEST99NFahrkosten1", 2, "EST99NFahrtkosten"},
    {"m_pobjEST99NBerufsverband", 3, "EST99NBerufsverband"},
    {"m_pobjEST99NWeiterWerbKosten5", 4, "EST99NWeiterWerbKosten"},
    {"m_pobjEST99NArbeitsmittel4", 5, "EST99NArbeitsmittel"},
    {"m_pobjEST99NArbeitsmittel3", 6, "EST99NArbeitsmittel"},
    {"m_pobjEST99NArbeitsmittel2", 7, "EST99NArbeitsmittel"},
    {"m_pobjEST99NArbeitsmittel1", 8, "EST99NArbeitsmittel"},
    {"m_pobjEST99NWeiterWerbKosten4", 9, "EST99NWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten3", 10, "EST99NWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten2", 11, "EST99NWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten1", 12, "EST99NWeiterWerbKosten"},
    {"m_pobjGruppeJournalist", 13, "EST99NPBBerufsgruppe"},
    {"m_pobjGruppeKuenstlerGruppe", 14, "EST99NPBBerufsgruppe"},
    {"m_pobjGruppeKuenstlerSolo", 15, "EST99NPBBerufsgruppe"},
    {"m_pobjGruppeArtist", 16, "EST99NPBBerufsgruppe"},
    {"m_pobjEST99NPBVerpflegung", 17, "EST99NPBVerpflegung"},
    {"m_pobjEST99NDoppelterHaushalt", 18, "EST99NDoppelterHaushalt"},
};

TEST_F(WerbungskostenTest, MemberTableAndLines) {
    // Ints and unsigned shorts share one index range (0 to 7), amounts run 0 to 13 and strings 0
    // to 2. That makes 8 + 14 + 3 = 25 fields, the count the listing below starts with.
    member_table::ExpectMemberTable<EST99NWerbungskosten>(
        db, {
                {"m_UrlaubKrankheitTage", FeldTypInt, 0},   {"m_Behinderung50", FeldTypUShort, 1},
                {"m_Behinderung", FeldTypUShort, 2},        {"m_Fahrrad", FeldTypUShort, 3},
                {"m_MopedMofa", FeldTypUShort, 4},          {"m_Motorrad", FeldTypUShort, 5},
                {"m_Firmenwagen", FeldTypUShort, 6},        {"m_PrivatPkw", FeldTypUShort, 7},
                {"m_SumPBBerufsgruppen", FeldTypBetrag, 0}, {"m_SumZ62Sum", FeldTypBetrag, 1},
                {"m_SumPBVerpflGesamt", FeldTypBetrag, 2},  {"m_SumWeitWKO", FeldTypBetrag, 3},
                {"m_SumAufwArbMittel", FeldTypBetrag, 4},   {"m_SumFahrtOeffentlich", FeldTypBetrag, 5},
                {"m_WKOArbLohnMehrJahr", FeldTypBetrag, 6}, {"m_WKOEntschaed", FeldTypBetrag, 7},
                {"m_WKOVersbez", FeldTypBetrag, 8},         {"m_WKOArbLohnNichtBerlin", FeldTypBetrag, 9},
                {"m_WKOArbLohnBerlin", FeldTypBetrag, 10},  {"m_WKOEinnProgression", FeldTypBetrag, 11},
                {"m_PauschbetragKM", FeldTypBetrag, 12},    {"m_AufwandOeffentlVerkehrsmittel", FeldTypBetrag, 13},
                {"m_BezBerufsgrupppe", FeldTypPtString, 0}, {"m_Arbeitswoche", FeldTypPtString, 1},
                {"m_AmtlichesKennz", FeldTypPtString, 2},
            });
    // Each pointer in kLines must be stored under the sub-record number given beside it.
    ExpectPointerNumbers<EST99NWerbungskosten, StFormularDimension>(db, kLines);

    EST99NWerbungskosten section(&db);
    std::vector<std::string> want = {"25 fields"};
    // Every one of the nineteen lines appears after the field count in kLines order, even on a
    // fresh section with no sub-records.
    for (const std::string& line : EmptyPointerListing(kLines)) want.push_back(line);
    EXPECT_EQ(Listing(section, true), want);
    // A fresh section already reports itself as not empty.
    EXPECT_EQ(section.IsEmpty(), 0);
}

// Only a section made on a database starts with 0.70 per kilometre; an existing one
// and Init keep what the record holds.
TEST_F(WerbungskostenTest, NewSectionGetsTheKilometreLumpSum) {
    EST99NWerbungskosten fresh(&db);
    // The constructor on a database sets only the member.
    EXPECT_EQ(fresh.m_PauschbetragKM, 0.70);
    auto* rec = static_cast<StFormularDimension*>(fresh.GetObject());
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 12), 0.0);  // reaches the record with the next store
    // The amount slot carries no member flags yet either.
    EXPECT_EQ(rec->GetMemberFlags(PtKindBetrag, 12), 0u);
    // Init reloads the members from the record, so the 0.70 that never reached it is lost.
    fresh.Init();
    EXPECT_EQ(fresh.m_PauschbetragKM, 0.0);

    fresh.m_PauschbetragKM = 0.70;
    // Store writes the member to amount index 12, the slot the member table gives
    // m_PauschbetragKM.
    ASSERT_EQ(fresh.Store(1, 0), 0);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 12), 0.70);

    // A section built on an existing record loads 0.0 instead of the default.
    EST99NWerbungskosten existing(new StFormularDimension(&db));
    EXPECT_EQ(existing.m_PauschbetragKM, 0.0);
}

TEST_F(WerbungskostenTest, LoadsOnlyTheLinesThatExist) {
    auto* rec = new StFormularDimension(&db);
    AddSubRecord(db, rec, 0)->SetInt(1, 23);   // m_Entfernung of the third travel line
    AddSubRecord(db, rec, 18)->SetInt(2, 30);  // m_nHeimFahrtAnzahl
    // Loading binds only the sub-records present: 0 to m_pobjEST99NFahrkosten3 and 18 to
    // m_pobjEST99NDoppelterHaushalt, as kLines numbers them.
    EST99NWerbungskosten section(rec);
    ASSERT_NE(section.m_pobjEST99NFahrkosten3, nullptr);
    EXPECT_EQ(section.m_pobjEST99NFahrkosten3->m_Entfernung, 23);
    ASSERT_NE(section.m_pobjEST99NDoppelterHaushalt, nullptr);
    EXPECT_EQ(section.m_pobjEST99NDoppelterHaushalt->m_nHeimFahrtAnzahl, 30);
    // Lines without a sub-record stay null; loading creates none of them.
    EXPECT_EQ(section.m_pobjEST99NFahrkosten1, nullptr);
    EXPECT_EQ(section.m_pobjEST99NPBVerpflegung, nullptr);
    EXPECT_EQ(section.m_pobjGruppeArtist, nullptr);
    ASSERT_EQ(section.Store(1, 0), 0);
    // Store leaves exactly the two loaded sub-records, and the null lines add none.
    EXPECT_EQ(SubRecordNumbers(rec), (std::vector<int>{0, 18}));
    // A mapped line lists its own entries inside its block.
    std::vector<std::string> listing = Listing(section, true);
    ASSERT_GE(listing.size(), 3u);
    // Entry 0 is the section's own field count, so the first mapped line's block opens at entry 1,
    // with that line's field count right after it.
    EXPECT_EQ(listing[1], "<4 m_pobjEST99NFahrkosten3 EST99NFahrtkosten");
    EXPECT_EQ(listing[2], "8 fields");
}

}  // namespace
