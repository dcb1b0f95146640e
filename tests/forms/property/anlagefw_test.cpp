/*
 * Tests the forms EST99FW and EST99VA and their sub-records against the fixture's database. Member
 * tables are checked entry by entry against a field name, a field type and an index. Listing shows
 * the field count and the sub-objects and sets that each map holds. Round trips store a form,
 * rebuild a map from its stored record and read the values back. Sub-objects are created by name
 * through CreateSub, the way the host asks for them, and set elements through NewIn. The emptiness
 * tests show which fields count toward IsEmpty and which do not.
 */
#include "forms/property/EST99FW.h"
#include "forms/property/EST99VA.h"

#include "property_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using member_table::Listing;

// Adds nothing to DatabaseTest; every test uses its database db.
class AnlageFWTest : public member_table::DatabaseTest {};

TEST_F(AnlageFWTest, MemberTables) {
    // FeldTypInt and FeldTypUShort entries share one run of indices (0, then 2 to 8), while
    // amounts, percentages and strings each count from 0 of their own.
    member_table::ExpectMemberTable<EST99FW, StFormular>(
        db, {
                {"m_nFallArt15BFG", FeldTypInt, 0},    {"m_nFallArt10e", FeldTypInt, 2},
                {"m_nKinder10e", FeldTypInt, 3},       {"m_bZurFeststErkl", FeldTypUShort, 4},
                {"m_bZurEST", FeldTypUShort, 5},       {"m_bBFG", FeldTypUShort, 6},
                {"m_bEST", FeldTypUShort, 7},          {"m_nNrExcel", FeldTypInt, 8},
                {"m_Abzugsbetrag82aBeitrittsgebiet", FeldTypBetrag, 0},
                {"m_AnteilEhegatte", FeldTypProzent, 0}, {"m_ObjekteAbzugsbetraege10e", FeldTypPtString, 0},
                {"m_ObjekteAbzugsbetraege87", FeldTypPtString, 1}, {"m_LageDerWohnung10e", FeldTypPtString, 2},
                {"m_LageDerWohnung87", FeldTypPtString, 3}, {"m_Bezeichnung", FeldTypPtString, 4},
                {"m_ErhoehteBeanspr10f", FeldTypPtString, 5}, {"m_ErhoehteBeanspr", FeldTypPtString, 6},
                {"m_NameVorname", FeldTypPtString, 7},
            });
    // The share record used for the slots m_pobjEST99FWAnteilVor87 and m_pobjEST99FWAnteil10e.
    member_table::ExpectMemberTable<EST99FWAnteil>(db, {{"m_InAnspruchGenommen", FeldTypBetrag, 0},
                                                        {"m_Anteil", FeldTypBetrag, 1},
                                                        {"m_Gemeinschaft", FeldTypPtString, 0}});
    member_table::ExpectMemberTable<EST99FWBeitrittsgebiet>(
        db, {{"m_WieVorjahr", FeldTypUShort, 0}, {"m_Abzugsbetrag", FeldTypBetrag, 0}, {"m_BetragVj", FeldTypBetrag, 1}});
    member_table::ExpectMemberTable<EST99FWAKHKVor1187>(
        db, {
                {"m_AnderesGebAufwAKHKWieVorjahr", FeldTypUShort, 0}, {"m_AnderesGebAufwBauWieVorjahr", FeldTypUShort, 1},
                {"m_AnderesGebAufwAKHKImVjProz", FeldTypBetrag, 0},  {"m_AnderesGebAufwBauImVjProz", FeldTypBetrag, 1},
                {"m_AnderesGebAufwAKHKImVj", FeldTypBetrag, 2},      {"m_AnderesGebAufwBauImVj", FeldTypBetrag, 3},
                {"m_ErhAbsetzung82agi14bEigen", FeldTypBetrag, 4},   {"m_ErhAbsetzung14a15Eigen", FeldTypBetrag, 5},
            });
    // Kept in a vector so that its size can be checked before the table is compared. Ints and
    // flags share indices 0 to 25, amounts run 0 to 27, percentages 0 to 3, strings start at 2 and
    // dates run 0 to 5.
    std::vector<member_table::Field> fw10e = {
        {"m_FallArt10e", FeldTypInt, 0}, {"m_AbzugsBetragWieVorjahrKreuz", FeldTypUShort, 1},
        {"m_AbzugsBetrag5vH", FeldTypUShort, 2}, {"m_AbzugsBetrag6vH", FeldTypUShort, 3},
        {"m_Beigefuegt", FeldTypUShort, 4}, {"m_Vorgelegt", FeldTypUShort, 5},
        {"m_Zusammenstellung", FeldTypUShort, 6}, {"m_NachBesBerechnungKreuz", FeldTypUShort, 7},
        {"m_AbzugsBetragWieVorjahr10eKreuz", FeldTypUShort, 8}, {"m_WohnungFremdNutzung", FeldTypInt, 9},
        {"m_FlaecheWohnung", FeldTypInt, 10}, {"m_WohnsitzVerlegung", FeldTypUShort, 11},
        {"m_BetragFuerFolgeObjekt", FeldTypUShort, 12}, {"m_NutzflaecheHaus", FeldTypInt, 13},
        {"m_BauUeberlWohnung", FeldTypUShort, 14}, {"m_BauEigengenWohnung", FeldTypUShort, 15},
        {"m_AnderesHausEigengenutzt", FeldTypInt, 16}, {"m_AnderesHausAnzahlWohnungen", FeldTypInt, 17},
        {"m_AnderesHaus", FeldTypUShort, 18}, {"m_Eigentumswohnung", FeldTypUShort, 19},
        {"m_NutzungFerienwohnung", FeldTypUShort, 20}, {"m_NutzungDauerwohnen", FeldTypUShort, 21},
        {"m_VorkostenpauschaleEHZ", FeldTypUShort, 22}, {"m_AntragEHZ", FeldTypUShort, 23},
        {"m_bAlleineigentum", FeldTypUShort, 24}, {"m_bMiteigentum", FeldTypUShort, 25},
        {"m_AufwSchuldzinsen4", FeldTypBetrag, 0}, {"m_AufwSchuldzinsen3", FeldTypBetrag, 1},
        {"m_AufwSchuldzinsen2", FeldTypBetrag, 2}, {"m_AufwSchuldzinsen1", FeldTypBetrag, 3},
        {"m_VortragAbzSchuldzinsen", FeldTypBetrag, 4}, {"m_VortragBaukindergeld", FeldTypBetrag, 5},
        {"m_AndereErhaltungsAufwendungen", FeldTypBetrag, 6}, {"m_ErhaltungsAufwendungen", FeldTypBetrag, 7},
        {"m_ErweiterterSchuldzinsAbzug", FeldTypBetrag, 8}, {"m_GeldbeschaffungsKosten", FeldTypBetrag, 9},
        {"m_Damnum", FeldTypBetrag, 10}, {"m_SchuldZinsen", FeldTypBetrag, 11},
        {"m_HKNach10h", FeldTypBetrag, 12}, {"m_Aufwendungen10f", FeldTypBetrag, 13},
        {"m_AbzugsBetragWieVorjahr", FeldTypBetrag, 14}, {"m_InAnspruchGenommen", FeldTypBetrag, 15},
        {"m_AnspruchGenommen", FeldTypBetrag, 16}, {"m_NachholungImVj", FeldTypBetrag, 17},
        {"m_NachhAbzugsBetrag", FeldTypBetrag, 18}, {"m_NachtraeglAKHKGebaeude", FeldTypBetrag, 19},
        {"m_AKHKGebaeude", FeldTypBetrag, 20}, {"m_NachtraeglAKHKGrundGesamt", FeldTypBetrag, 21},
        {"m_AKHKGrundGesamt", FeldTypBetrag, 22}, {"m_AbzugsBetragWieVorjahr10e", FeldTypBetrag, 23},
        {"m_Erhaltungsaufw10i", FeldTypBetrag, 24}, {"m_HKProzentNach10h", FeldTypBetrag, 25},
        {"m_AnteilErhaltungsaufw10i", FeldTypBetrag, 26}, {"m_NachholungFix", FeldTypBetrag, 27},
        {"m_NachhAbzugsBetragvH", FeldTypProzent, 0}, {"m_AbzugsBetrag15bBerlinFG", FeldTypProzent, 1},
        {"m_AnteilFremdgenutzt", FeldTypProzent, 2}, {"m_AnteilEigengenWohnung", FeldTypProzent, 3},
        {"m_ArtFremdnutzung", FeldTypPtString, 2}, {"m_Eigentuemer", FeldTypPtString, 3},
        {"m_UeberlassenAb", FeldTypPtDate, 0}, {"m_FertiggestelltAm", FeldTypPtDate, 1},
        {"m_AngeschafftAm", FeldTypPtDate, 2}, {"m_BaubeginnAm", FeldTypPtDate, 3},
        {"m_BauantragVom", FeldTypPtDate, 4}, {"m_KaufvertragVom", FeldTypPtDate, 5},
    };
    // Stops the test when an entry is added to or dropped from the list; the listing of EST99FW10e
    // below also reports 66 fields.
    ASSERT_EQ(fw10e.size(), 66u);
    member_table::ExpectMemberTable<EST99FW10e>(db, fw10e);

    EST99FW form(&db);
    // All three Beitrittsgebiet slots are listed as separate entries [0] to [2] on a fresh form,
    // although the round trip shows that such a form holds none of them.
    EXPECT_EQ(Listing(form, true),
              (std::vector<std::string>{
                  "18 fields", "<4 m_pobjEST99FWBeitrittsgebiet[0] EST99FWBeitrittsgebiet", ">",
                  "<4 m_pobjEST99FWBeitrittsgebiet[1] EST99FWBeitrittsgebiet", ">",
                  "<4 m_pobjEST99FWBeitrittsgebiet[2] EST99FWBeitrittsgebiet", ">",
                  "<4 m_pobjEST99FWAnteilVor87 EST99FWAnteil", ">", "<4 m_pobjEST99FWAnteil10e EST99FWAnteil", ">",
                  "<4 m_pobjEST99FWAKHKVor1187 EST99FWAKHKVor1187", ">", "<4 m_pobjEST99FW10e EST99FW10e", ">",
                  "<10 m_objSetEST99Kind10e EST99KindQSet", ">"}));
    // The two EST9982ab sets are listed S2 first, then S1.
    EST99FWAKHKVor1187 costs(&db);
    EXPECT_EQ(Listing(costs, true),
              (std::vector<std::string>{"8 fields", "<4 m_pobjUnbewWirtschaftgut EST99Wirtschaftsgut", ">",
                                        "<2 m_objSetEST9982abS2 EST9982abSet", ">",
                                        "<2 m_objSetEST9982abS1 EST9982abSet", ">"}));
    EST99FW10e object(&db);
    EXPECT_EQ(Listing(object, true),
              (std::vector<std::string>{"66 fields", "<4 m_pobjUnbewWirtschaftgut10h EST99Wirtschaftsgut", ">",
                                        "<4 m_pobjUnbewWirtschaftgut EST99Wirtschaftsgut", ">",
                                        "<2 m_objSetEST9982ab EST9982abSet", ">"}));
}

TEST_F(AnlageFWTest, FormRoundTripWithAllSubRecords) {
    StFormular* rec = nullptr;
    {
        // The map lives only in this scope; the test relies on the stored record rec outliving it,
        // since it is reopened after the map is gone.
        EST99FW form(&db);
        form.m_nKinder10e = 2;
        // Creating index 1 of the array alone leaves its neighbours null, as the next two checks
        // show.
        CreateSub<EST99FWBeitrittsgebiet>(form, "m_pobjEST99FWBeitrittsgebiet[1]")->m_Abzugsbetrag = 11;
        EXPECT_EQ(form.m_pobjEST99FWBeitrittsgebiet[0], nullptr);
        EXPECT_EQ(form.m_pobjEST99FWBeitrittsgebiet[2], nullptr);
        CreateSub<EST99FWAnteil>(form, "m_pobjEST99FWAnteil10e")->m_Gemeinschaft = "WEG";
        auto* costs = CreateSub<EST99FWAKHKVor1187>(form, "m_pobjEST99FWAKHKVor1187");
        CreateSub<EST99Wirtschaftsgut>(*costs, "m_pobjUnbewWirtschaftgut")->m_Nutzungsdauer = 40;
        // One element in S1 and none in S2, so that the reload can show that the two sets are kept
        // apart (1 and 0 elements).
        NewIn<EST9982ab>(costs->m_objSetEST9982abS1)->m_Paragraph = 1;
        auto* object = CreateSub<EST99FW10e>(form, "m_pobjEST99FW10e");
        object->m_Eigentuemer = "Erika";
        // The plain asset is created before the 10h asset.
        CreateSub<EST99Wirtschaftsgut>(*object, "m_pobjUnbewWirtschaftgut")->m_Nutzungsdauer = 50;
        CreateSub<EST99Wirtschaftsgut>(*object, "m_pobjUnbewWirtschaftgut10h")->m_Nutzungsdauer = 25;
        ASSERT_EQ(form.Store(1, 0), 0);
        // After storing, the 10h asset has dimension number 0 and the plain one 1, the reverse of
        // their creation order and the same order as in the listing of EST99FW10e.
        EXPECT_EQ(object->m_pobjUnbewWirtschaftgut10h->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(object->m_pobjUnbewWirtschaftgut->GetObject()->m_DimensionNr, 1);
        rec = form.GetObject();
    }
    // A map built on the stored record reads the form and all its sub-records back.
    EST99FW form(rec);
    EXPECT_EQ(form.m_nKinder10e, 2);
    ASSERT_NE(form.m_pobjEST99FWBeitrittsgebiet[1], nullptr);
    EXPECT_EQ(form.m_pobjEST99FWBeitrittsgebiet[1]->m_Abzugsbetrag, 11.0);
    // A slot that was never created stays null after the reload.
    EXPECT_EQ(form.m_pobjEST99FWAnteilVor87, nullptr);
    ASSERT_NE(form.m_pobjEST99FWAnteil10e, nullptr);
    EXPECT_STREQ(form.m_pobjEST99FWAnteil10e->m_Gemeinschaft.StrGet(), "WEG");
    ASSERT_NE(form.m_pobjEST99FWAKHKVor1187, nullptr);
    ASSERT_NE(form.m_pobjEST99FWAKHKVor1187->m_pobjUnbewWirtschaftgut, nullptr);
    EXPECT_EQ(form.m_pobjEST99FWAKHKVor1187->m_pobjUnbewWirtschaftgut->m_Nutzungsdauer, 40);
    EXPECT_EQ(form.m_pobjEST99FWAKHKVor1187->m_objSetEST9982abS1.GetNum(), 1);
    EXPECT_EQ(form.m_pobjEST99FWAKHKVor1187->m_objSetEST9982abS2.GetNum(), 0);
    ASSERT_NE(form.m_pobjEST99FW10e, nullptr);
    EXPECT_STREQ(form.m_pobjEST99FW10e->m_Eigentuemer.StrGet(), "Erika");
    EXPECT_EQ(form.m_pobjEST99FW10e->m_pobjUnbewWirtschaftgut->m_Nutzungsdauer, 50);
    EXPECT_EQ(form.m_pobjEST99FW10e->m_pobjUnbewWirtschaftgut10h->m_Nutzungsdauer, 25);
    // The child set is bound after the reload, even though no child was ever added.
    EXPECT_TRUE(form.m_objSetEST99Kind10e.IsBound());

    // A record flagged with m_Exclusion gets no element map from the set.
    auto* excluded = new StFormular(&db);
    excluded->m_Exclusion = 1;
    EST99FWSet set;
    EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
}

TEST_F(AnlageFWTest, Emptiness) {
    // A flag, a description, the spouse's percentage, m_nNrExcel and a negative zero amount
    // together still leave the form empty, so these fields are not counted, and -0.0 counts as
    // zero.
    EST99FW form(&db);
    form.m_bBFG = 1;
    form.m_Bezeichnung = "x";
    form.m_AnteilEhegatte = 50;
    form.m_nNrExcel = 3;
    form.m_Abzugsbetrag82aBeitrittsgebiet = -0.0;
    EXPECT_EQ(form.IsEmpty(), 1);
    // NaN is unequal to zero, so it makes the form non-empty.
    form.m_Abzugsbetrag82aBeitrittsgebiet = std::nan("");
    EXPECT_EQ(form.IsEmpty(), 0);
    form.m_Abzugsbetrag82aBeitrittsgebiet = 0;
    // A created share sub-object makes the form non-empty even with no value set, and that share
    // reports itself as not empty.
    CreateSub<EST99FWAnteil>(form, "m_pobjEST99FWAnteilVor87");
    EXPECT_EQ(form.IsEmpty(), 0);
    EXPECT_EQ(form.m_pobjEST99FWAnteilVor87->IsEmpty(), 0);

    EST99FWAKHKVor1187 costs(&db);
    // A sale date alone on the asset leaves costs empty; the previous-year flag on the next line
    // does not.
    CreateSub<EST99Wirtschaftsgut>(costs, "m_pobjUnbewWirtschaftgut")->m_VerkauftDatum = D(1, 1, 1999);
    EXPECT_EQ(costs.IsEmpty(), 1);
    costs.m_AnderesGebAufwBauWieVorjahr = 1;
    EXPECT_EQ(costs.IsEmpty(), 0);

    EST99FW10e object(&db);
    // One empty EST9982ab element, the enclosed and submitted ticks, the sole and co-ownership
    // flags, the two carried-forward amounts and the 10i share and fixed catch-up amount are all
    // ignored by IsEmpty.
    NewIn<EST9982ab>(object.m_objSetEST9982ab);
    object.m_Vorgelegt = object.m_Beigefuegt = object.m_bAlleineigentum = object.m_bMiteigentum = 1;
    object.m_VortragBaukindergeld = object.m_VortragAbzSchuldzinsen = 1;
    object.m_AnteilErhaltungsaufw10i = object.m_NachholungFix = 1;
    EXPECT_EQ(object.IsEmpty(), 1);
    // Creating the 10h asset adds nothing, but a building application date on it does; the default
    // PtDate then clears the date again.
    EST99Wirtschaftsgut* asset = CreateSub<EST99Wirtschaftsgut>(object, "m_pobjUnbewWirtschaftgut10h");
    EXPECT_EQ(object.IsEmpty(), 1);
    asset->m_BauAntrag = D(1, 1, 1995);
    EXPECT_EQ(object.IsEmpty(), 0);
    asset->m_BauAntrag = PtDate();
    // Each setter runs on a fresh object and sets one field of its own sort (tick, date,
    // percentage, string) that does count.
    for (auto set : std::initializer_list<void (*)(EST99FW10e&)>{
             [](EST99FW10e& o) { o.m_Zusammenstellung = 1; }, [](EST99FW10e& o) { o.m_AntragEHZ = 1; },
             [](EST99FW10e& o) { o.m_UeberlassenAb = D(1, 1, 1999); },
             [](EST99FW10e& o) { o.m_HKProzentNach10h = 1; }, [](EST99FW10e& o) { o.m_ArtFremdnutzung = "a"; }}) {
        EST99FW10e o(&db);
        set(o);
        EXPECT_EQ(o.IsEmpty(), 0);
    }
}

TEST_F(AnlageFWTest, AnlageVAMapsAndAnswersEmptiness) {
    // Ten amount fields numbered 0 to 9.
    member_table::ExpectMemberTable<EST99VAAnteil>(
        db, {{"m_LuF", FeldTypBetrag, 0}, {"m_Gewerbe", FeldTypBetrag, 1}, {"m_Selbstaendig", FeldTypBetrag, 2},
             {"m_NichtSelbst", FeldTypBetrag, 3}, {"m_Kapital", FeldTypBetrag, 4}, {"m_VuV", FeldTypBetrag, 5},
             {"m_Sonstige", FeldTypBetrag, 6}, {"m_PrivVeraeuss", FeldTypBetrag, 7},
             {"m_Leistungen", FeldTypBetrag, 8}, {"m_GewerbTierzucht", FeldTypBetrag, 9}});
    StFormular* rec = nullptr;
    {
        EST99VA form(&db);
        // A fresh EST99VA is empty, and its listing holds no field-count entry, only the two share
        // slots.
        EXPECT_EQ(form.IsEmpty(), 1);
        EXPECT_EQ(Listing(form, true),
                  (std::vector<std::string>{"<4 m_pobjEST99VAAnteil_Stpfl EST99VAAnteil", ">",
                                            "<4 m_pobjEST99VAAnteil_Ehegatte EST99VAAnteil", ">"}));
        // A created share with zero amounts leaves the form empty; any amount that is not zero,
        // even the negative -50, makes it non-empty.
        CreateSub<EST99VAAnteil>(form, "m_pobjEST99VAAnteil_Stpfl");
        CreateSub<EST99VAAnteil>(form, "m_pobjEST99VAAnteil_Ehegatte")->m_VuV = -50;
        EXPECT_EQ(form.IsEmpty(), 0);
        form.m_pobjEST99VAAnteil_Ehegatte->m_VuV = 0;
        EXPECT_EQ(form.IsEmpty(), 1);
        form.m_pobjEST99VAAnteil_Stpfl->m_Kapital = 100;
        EXPECT_EQ(form.IsEmpty(), 0);
        // Clearing the global store list first lets its size after Store count only the records of
        // this store.
        GetGlobalStoreList()->Clear();
        ASSERT_EQ(form.Store(1, 0), 0);
        ASSERT_EQ(GetGlobalStoreList()->Size(), 3u);  // taxpayer's, spouse's, then the form's record
        // The taxpayer's share gets dimension number 0 and the spouse's 1.
        EXPECT_EQ(form.m_pobjEST99VAAnteil_Stpfl->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(form.m_pobjEST99VAAnteil_Ehegatte->GetObject()->m_DimensionNr, 1);
        rec = form.GetObject();
    }
    // Only the taxpayer's share is checked after the reload.
    EST99VA reloaded(rec);
    ASSERT_NE(reloaded.m_pobjEST99VAAnteil_Stpfl, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99VAAnteil_Stpfl->m_Kapital, 100.0);
}

}  // namespace
