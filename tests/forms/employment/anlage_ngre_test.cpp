/*
 * Checks the form map EST99NGre: its field table of 81 plain members, 37 embedded value pairs and
 * the optional lines numbered after them. Each pair lives in its own numbered sub-record, while
 * each line is a pointer that stays null until it is requested or found on the record. Loading
 * sets a rounding mode on most pairs, and storing writes each pair's mode back to its record. The
 * fixture's Pair helper reaches any pair by member name through AnswerRequest. The last test
 * stores pairs and lines together, then checks the write order and a reload.
 */
#include <gtest/gtest.h>

#include "forms/employment/EST99NGre.h"
#include "forms/employment/employment_test_helpers.h"

#include <functional>

namespace {

using member_table::Listing;

// Adds only the Pair lookup; the database comes from the base fixture.
class AnlageNGreTest : public member_table::DatabaseTest {
protected:
    // Asks the form for an embedded sub-object by member name through AnswerRequest and returns
    // the request's result cast to a value pair. Callers assert it is not null before using it.
    static EST99NGreWertPaar* Pair(EST99NGre& form, const char* name) {
        SteuParamsGetEmbeddedSubObject r;
        r.m_MemberName = name;
        form.AnswerRequest(r);
        return static_cast<EST99NGreWertPaar*>(r.m_pResult);
    }
};

struct PairRow {
    const char* name;
    // Sub-record number the pair is stored under. The list runs from 0 to 37 with no 17.
    int number;
    int preset;  // -1: the mode the record holds
};

// A preset of 0, 1 or 2 is the rounding mode each load writes onto that pair. The two -1 rows keep
// whatever mode the record holds.
const std::vector<PairRow> kPairs = {
    {"m_BruttoAL", 0, 2},
    {"m_DavonSteuerfrei", 1, 1},
    {"m_KinderZulage", 2, 1},
    {"m_SonntagsZuschlag", 3, 1},
    {"m_SUVAGeld", 4, 1},
    {"m_LeistArbeitslos", 5, 1},
    {"m_StFreiEntlassungsEntschaed", 6, 1},
    {"m_SonstigeZeile9", 7, 1},
    {"m_Verbleiben", 8, 0},
    {"m_FahrtkostenErsatz", 9, 2},
    {"m_Spesen", 10, 2},
    {"m_ErwerbsAusfall", 11, 2},
    {"m_SonstigeZeile15", 12, 2},
    {"m_SummeZusSteuerpflichtig", 13, 0},
    {"m_FreiwAGAnteilPension", 14, 0},
    {"m_SteuerpflichtigerAL", 15, 0},
    {"m_AbzugssteuerSchweiz", 16, 1},
    {"m_Entschaed", 18, 2},
    {"m_KUGSWG", 19, 2},
    {"m_AHVIV", 20, 1},
    {"m_NBU", 21, 1},
    {"m_BetriebsKK", 22, 1},
    {"m_ANAnteil", 23, 1},
    {"m_PensionsKassen", 24, 1},
    {"m_AuslArblosVers", 25, 1},
    {"m_GewerkschVers", 26, 1},
    {"m_SonstigeZeile66", 27, 1},
    {"m_SumSeite3", 28, 0},
    {"m_CHPensANAnteil", 29, 1},
    {"m_CHPensAGAnteil", 30, 2},
    {"m_CHPensGesamt", 31, 0},
    {"m_CHPensDavonStfrei", 32, 0},
    {"m_CHPensUebersteigenderBetrag", 33, 0},
    {"m_CHPensDavon98", 34, -1},
    {"m_CHPensAGBeitragAHVIV", 35, -1},
    {"m_CHPensDiffZeile83", 36, 0},
    {"m_CHPensZeile85", 37, 0},
};

// The optional lines follow the last pair, numbered 38 to 52. Unlike pairs, they start null and
// are listed as empty pointers, not embedded blocks.
const std::vector<SubObject> kLines = {
    {"m_pobjEST99NWeiterWerbKosten1", 38, "EST99NGreWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten2", 39, "EST99NGreWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten3", 40, "EST99NGreWeiterWerbKosten"},
    {"m_pobjEST99NWeiterWerbKosten4", 41, "EST99NGreWeiterWerbKosten"},
    {"m_pobjGruppeArtist", 42, "EST99NGrePBBerufsgruppe"},
    {"m_pobjGruppeKuenstlerSolo", 43, "EST99NGrePBBerufsgruppe"},
    {"m_pobjGruppeKuenstlerGruppe", 44, "EST99NGrePBBerufsgruppe"},
    {"m_pobjGruppeJournalist", 45, "EST99NGrePBBerufsgruppe"},
    {"m_pobjEST99NArbeitsmittel1", 46, "EST99NGreArbeitsmittel"},
    {"m_pobjEST99NArbeitsmittel2", 47, "EST99NGreArbeitsmittel"},
    {"m_pobjEST99NFahrkosten1", 48, "EST99NGreFahrtkosten"},
    {"m_pobjEST99NFahrkosten2", 49, "EST99NGreFahrtkosten"},
    {"m_pobjEST99NFahrkosten3", 50, "EST99NGreFahrtkosten"},
    {"m_pobjEST99NGreVL1", 51, "EST99NGreVL"},
    {"m_pobjEST99NGreVL2", 52, "EST99NGreVL"},
};

TEST_F(AnlageNGreTest, MemberTableAndSubRecords) {
    // Ints and UShorts share numbers 0 to 30 without 22 (30 fields), strings run 0 to 13 (14),
    // amounts 0 to 32 without 17 (32) and dates 0 to 4 (5). That gives 30 + 14 + 32 + 5 = 81, the
    // count both the listing and the query report.
    member_table::ExpectMemberTable<EST99NGre, StFormular>(db,
                                                           {
                                                               {"m_StpflEhegatte", FeldTypInt, 0},
                                                               {"m_PrivatPkw", FeldTypUShort, 1},
                                                               {"m_Firmenwagen", FeldTypUShort, 2},
                                                               {"m_Motorrad", FeldTypUShort, 3},
                                                               {"m_MopedMofa", FeldTypUShort, 4},
                                                               {"m_Fahrrad", FeldTypUShort, 5},
                                                               {"m_Behinderung", FeldTypUShort, 6},
                                                               {"m_Behinderung50", FeldTypUShort, 7},
                                                               {"m_AlteUnterkunftJa", FeldTypUShort, 8},
                                                               {"m_AlteUnterkunftNein", FeldTypUShort, 9},
                                                               {"m_bErstFahrtOeff", FeldTypUShort, 10},
                                                               {"m_bErstFahrtPriv", FeldTypUShort, 11},
                                                               {"m_bHeimFahrtOeff", FeldTypUShort, 12},
                                                               {"m_bHeimFahrtPriv", FeldTypUShort, 13},
                                                               {"m_bKeinEigHausstand", FeldTypUShort, 14},
                                                               {"m_bEinsatzWechselTaet", FeldTypUShort, 15},
                                                               {"m_bFahrtaet", FeldTypUShort, 16},
                                                               {"m_bSchweiz", FeldTypUShort, 17},
                                                               {"m_nErstFahrtKM", FeldTypInt, 18},
                                                               {"m_UrlaubKrankheitTage", FeldTypInt, 19},
                                                               {"m_nHeimFahrtKM", FeldTypInt, 20},
                                                               {"m_nHeimFahrtAnzahl", FeldTypInt, 21},
                                                               {"m_nTaetigUeber10", FeldTypInt, 23},
                                                               {"m_nTaetigUeber14", FeldTypInt, 24},
                                                               {"m_nTaetigUeber24", FeldTypInt, 25},
                                                               {"m_nAnzahlVL", FeldTypInt, 26},
                                                               {"m_bVLTeilzeitPauschAL", FeldTypUShort, 27},
                                                               {"m_nTageMehraufw8h", FeldTypInt, 28},
                                                               {"m_nTageMehraufw14h", FeldTypInt, 29},
                                                               {"m_nTageMehraufw24h", FeldTypInt, 30},
                                                               {"m_Arbeitswoche", FeldTypPtString, 0},
                                                               {"m_AmtlichesKennz", FeldTypPtString, 1},
                                                               {"m_BezBerufsgrupppe", FeldTypPtString, 2},
                                                               {"m_Beschaeftigungsort", FeldTypPtString, 3},
                                                               {"m_Grund", FeldTypPtString, 4},
                                                               {"m_Hausstand", FeldTypPtString, 5},
                                                               {"m_Bezeichnung", FeldTypPtString, 6},
                                                               {"m_GrenzgaengerNach", FeldTypPtString, 7},
                                                               {"m_TextSonstigeZeile9", FeldTypPtString, 8},
                                                               {"m_TextSonstigeZeile15", FeldTypPtString, 9},
                                                               {"m_NichtBeschaeftigung", FeldTypPtString, 10},
                                                               {"m_DBAStaat", FeldTypPtString, 11},
                                                               {"m_TextAufwandsEntschaedAls", FeldTypPtString, 12},
                                                               {"m_Allgemein", FeldTypPtString, 13},
                                                               {"m_AufwandOeffentlVerkehrsmittel", FeldTypBetrag, 0},
                                                               {"m_PauschbetragKM", FeldTypBetrag, 1},
                                                               {"m_WKOEinnProgression", FeldTypBetrag, 2},
                                                               {"m_WKOArbLohnBerlin", FeldTypBetrag, 3},
                                                               {"m_WKOArbLohnNichtBerlin", FeldTypBetrag, 4},
                                                               {"m_WKOVersbez", FeldTypBetrag, 5},
                                                               {"m_WKOEntschaed", FeldTypBetrag, 6},
                                                               {"m_WKOArbLohnMehrJahr", FeldTypBetrag, 7},
                                                               {"m_SumFahrtOeffentlich", FeldTypBetrag, 8},
                                                               {"m_SumAufwArbMittel", FeldTypBetrag, 9},
                                                               {"m_SumWeitWKO", FeldTypBetrag, 10},
                                                               {"m_SumPBVerpflGesamt", FeldTypBetrag, 11},
                                                               {"m_SumZ62Sum", FeldTypBetrag, 12},
                                                               {"m_SumPBBerufsgruppen", FeldTypBetrag, 13},
                                                               {"m_ErstFahrtDMKM", FeldTypBetrag, 14},
                                                               {"m_HeimFahrtEinzel", FeldTypBetrag, 15},
                                                               {"m_KostUnterkArbOrt", FeldTypBetrag, 16},
                                                               {"m_SumZ58Sum", FeldTypBetrag, 18},
                                                               {"m_SumHeimfahrt", FeldTypBetrag, 19},
                                                               {"m_SumMehrVerpf", FeldTypBetrag, 20},
                                                               {"m_Sum58Bis61", FeldTypBetrag, 21},
                                                               {"m_SumPBVerpflTaet", FeldTypBetrag, 22},
                                                               {"m_Beitrag", FeldTypBetrag, 23},
                                                               {"m_Umrechnungskurs", FeldTypBetrag, 24},
                                                               {"m_DBA", FeldTypBetrag, 25},
                                                               {"m_ATE", FeldTypBetrag, 26},
                                                               {"m_AufwandsEntschaedAls", FeldTypBetrag, 27},
                                                               {"m_AndereLohnersatzLeist", FeldTypBetrag, 28},
                                                               {"m_SumFahrtPAG", FeldTypBetrag, 29},
                                                               {"m_SumVerpfZStFrei", FeldTypBetrag, 30},
                                                               {"m_SumDHStFreiAG", FeldTypBetrag, 31},
                                                               {"m_AllgemeinBetrag", FeldTypBetrag, 32},
                                                               {"m_Von", FeldTypPtDate, 0},
                                                               {"m_Bis", FeldTypPtDate, 1},
                                                               {"m_EhegatteVom", FeldTypPtDate, 2},
                                                               {"m_EhegatteBis", FeldTypPtDate, 3},
                                                               {"m_HausstandSeit", FeldTypPtDate, 4},
                                                           });
    ExpectPointerNumbers<EST99NGre, StFormular>(db, kLines);

    EST99NGre form(&db);
    std::vector<std::string> want = {"81 fields"};
    for (const PairRow& p : kPairs) {
        // Each pair appears as a nested block holding its three fields, in kPairs order, ahead of
        // the empty line pointers.
        want.push_back(std::string("<8 ") + p.name + " EST99NGreWertPaar");
        want.push_back("3 fields");
        want.push_back(">");
    }
    for (const std::string& line : EmptyPointerListing(kLines)) want.push_back(line);
    EXPECT_EQ(Listing(form, true), want);
    EXPECT_EQ(form.IsEmpty(), 0);

    // The query and the import name the plain members only.
    MapQuery q;
    ASSERT_EQ(form.FillQuery(&q), 0);
    // A count of 81 means none of the 37 × 3 pair fields and no line enter the query.
    EXPECT_EQ(q.Values().size(), 81u);
}

// Every load makes the pair records that are missing, never one numbered 17, and maps no
// line that does not exist.
TEST_F(AnlageNGreTest, PairRecordsAreMadeWhileLoading) {
    EST99NGre form(&db);
    // Storing a fresh form with nothing set still writes all 37 pair records.
    ASSERT_EQ(form.Store(1, 0), 0);
    std::vector<int> numbers;
    for (const PairRow& p : kPairs) numbers.push_back(p.number);
    // The records come out in kPairs order, which is ascending by number.
    EXPECT_EQ(SubRecordNumbers(form.GetObject()), numbers);
    ASSERT_EQ(numbers.size(), 37u);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 17), 0);
    // Without the create flag, RequestSubObject only looks; the store made no line.
    for (const SubObject& s : kLines) EXPECT_EQ(RequestSubObject(form, s.name), nullptr) << s.name;

    // A record that has some of its pairs gets the others.
    auto* rec = new StFormular(&db);
    // Only pair 36, m_CHPensDiffZeile83, exists on this record, with the amount 250 at index 0.
    StFormularDimension* kept = AddSubRecord(db, rec, 36);
    kept->SetDouble(PtKindBetrag, 0, 250);
    EST99NGre partial(rec);
    // The load binds the pair to the existing record instead of making a second record 36.
    EXPECT_EQ(partial.m_CHPensDiffZeile83.GetObject(), kept);
    EXPECT_EQ(partial.m_CHPensDiffZeile83.m_WertAusl, 250);
    ASSERT_EQ(partial.Store(1, 0), 0);
    // The other 36 pairs are added and 36 is not doubled, so the numbers match the fresh form's.
    EXPECT_EQ(SubRecordNumbers(rec), numbers);
}

TEST_F(AnlageNGreTest, RoundingPresetsOnEveryLoad) {
    auto* rec = new StFormular(&db);
    // Every pair record holds mode 7 in int 0, a value no preset uses, so the checks below can
    // tell a preset from a mode read from the record.
    for (const PairRow& p : kPairs) AddSubRecord(db, rec, p.number)->SetInt(0, 7);
    EST99NGre form(rec);
    for (const PairRow& p : kPairs) {
        SCOPED_TRACE(p.name);
        EST99NGreWertPaar* pair = Pair(form, p.name);
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->GetObject()->m_DimensionNr, p.number);
        // On a -1 row the 7 from the record survives; on every other row the preset replaces it.
        EXPECT_EQ(pair->m_eRundung, p.preset < 0 ? 7 : p.preset);
    }
    ASSERT_EQ(form.Store(1, 0), 0);
    // The store writes the map's mode back to int 0. LeistArbeitslos now holds its preset 1, while
    // CHPensDavon98 keeps 7.
    EXPECT_EQ(form.m_LeistArbeitslos.GetObject()->GetInt(0), 1);
    EXPECT_EQ(form.m_CHPensDavon98.GetObject()->GetInt(0), 7);

    // Refresh, LoadAll and Init all preset again over a mode the record holds, so that a
    // conversion after a reload rounds as the form says; the two others keep theirs.
    struct Reload {
        const char* what;
        std::function<void(EST99NGre&)> run;
    };
    // Each reload entry point is run the same way; Init returns nothing to check.
    const Reload reloads[] = {
        {"Refresh", [](EST99NGre& f) { EXPECT_EQ(f.Refresh(), 0); }},
        {"LoadAll", [](EST99NGre& f) { EXPECT_EQ(f.LoadAll(), 0); }},
        {"Init", [](EST99NGre& f) { f.Init(); }},
    };
    for (const Reload& r : reloads) {
        // Before each run the modes are set away from the presets: record 2 against preset 1,
        // record 5 on a -1 row, and map 1 against preset 2.
        form.m_LeistArbeitslos.GetObject()->SetInt(0, 2);
        form.m_CHPensAGBeitragAHVIV.GetObject()->SetInt(0, 5);
        form.m_BruttoAL.m_eRundung = 1;
        // The run reloads over the changed modes; the checks then show which source won for each
        // pair.
        r.run(form);
        EXPECT_EQ(form.m_LeistArbeitslos.m_eRundung, 1) << r.what;
        EXPECT_EQ(form.m_BruttoAL.m_eRundung, 2) << r.what;
        EXPECT_EQ(form.m_CHPensAGBeitragAHVIV.m_eRundung, 5) << r.what;
    }
    // A new form not yet stored: its records hold no modes until the first store.
    EST99NGre fresh(&db);
    // Writes amount index 0 of the pair's record directly, which Refresh then reads into the map.
    fresh.m_LeistArbeitslos.GetObject()->SetDouble(PtKindBetrag, 0, 50);  // m_WertAusl
    ASSERT_EQ(fresh.Refresh(), 0);
    // 50 × 81 / 100 = 40.5, and the mode 1 that Refresh set on LeistArbeitslos makes it 41.
    EXPECT_EQ(fresh.m_LeistArbeitslos.CalcDM(81, 0), 41);  // rounded up, not 40.5

    // Also on a map bound to no record.
    form.ChangeObject(static_cast<StFormular*>(nullptr));
    form.m_Spesen.m_eRundung = 0;
    form.Init();
    EXPECT_EQ(form.m_Spesen.m_eRundung, 2);
    // With no record the store fails with -1.
    EXPECT_EQ(form.Store(1, 0), -1);
}

TEST_F(AnlageNGreTest, StoresAndReloadsWithPairsAndLines) {
    EST99NGre form(&db);
    EXPECT_EQ(form.m_PauschbetragKM, 0.0);  // no lump sum for a new N-Gre form
    // The rate 81.5 turns the 60000 below into 60000 × 81.5 / 100 = 48900 for m_WertDM, which is
    // checked after the reload.
    form.m_Umrechnungskurs = 81.5;
    form.m_bSchweiz = 1;
    form.m_GrenzgaengerNach = "Schweiz";
    form.m_HausstandSeit = PtDate(1995, 4, 1);
    form.m_BruttoAL.m_WertAusl = 60000;
    form.m_BruttoAL.CalcDM(form.m_Umrechnungskurs, 1);
    // With both flags set, the request creates the line and already puts its record on the store
    // list, as the next check shows.
    auto* vl2 = static_cast<EST99NGreVL*>(RequestSubObject(form, "m_pobjEST99NGreVL2", true, true));
    ASSERT_NE(vl2, nullptr);
    EXPECT_EQ(StoreOrder(), (std::vector<PtObject*>{vl2->GetObject()}));
    vl2->m_Vl = 936;
    // With only the first flag, the line is created but does not go on the store list.
    auto* fahrt = static_cast<EST99NGreFahrtkosten*>(RequestSubObject(form, "m_pobjEST99NFahrkosten1", true));
    ASSERT_NE(fahrt, nullptr);
    fahrt->m_Entfernung = 23;

    // Clears the list so the order below counts only this store.
    GetGlobalStoreList()->Clear();
    ASSERT_EQ(form.Store(1, 0), 0);
    std::vector<PtObject*> order = StoreOrder();
    // 37 pair records, the two requested lines and the form make 40 writes; vl2 appears again even
    // though it was written when requested.
    ASSERT_EQ(order.size(), 37u + 2 + 1);
    EXPECT_EQ(order[0], form.m_BruttoAL.GetObject());
    // Pairs fill indices 0 to 36 in number order, then come the lines by number (Fahrkosten1 at 48
    // before VL2 at 52), then the form.
    EXPECT_EQ(order[37], fahrt->GetObject());
    EXPECT_EQ(order[38], vl2->GetObject());
    EXPECT_EQ(order[39], form.GetObject());

    EST99NGre reloaded(static_cast<StFormular*>(form.GetObject()));
    // Plain members of each kind (amount, flag, string and date) come back as stored.
    EXPECT_EQ(reloaded.m_Umrechnungskurs, 81.5);
    EXPECT_EQ(reloaded.m_bSchweiz, 1);
    EXPECT_STREQ(reloaded.m_GrenzgaengerNach.StrGet(), "Schweiz");
    EXPECT_EQ(reloaded.m_HausstandSeit, PtDate(1995, 4, 1));
    EXPECT_EQ(reloaded.m_BruttoAL.m_WertAusl, 60000);
    // Both halves of the pair survive: the foreign amount and the 48900 converted before the
    // store.
    EXPECT_EQ(reloaded.m_BruttoAL.m_WertDM, 48900);
    ASSERT_NE(reloaded.m_pobjEST99NGreVL2, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99NGreVL2->m_Vl, 936);
    // The reloaded line keeps its number 52 from kLines.
    EXPECT_EQ(reloaded.m_pobjEST99NGreVL2->GetObject()->m_DimensionNr, 52);
    ASSERT_NE(reloaded.m_pobjEST99NFahrkosten1, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99NFahrkosten1->m_Entfernung, 23);
    // VL1 was never requested, so it has no record and stays null after the reload.
    EXPECT_EQ(reloaded.m_pobjEST99NGreVL1, nullptr);
}

}  // namespace
