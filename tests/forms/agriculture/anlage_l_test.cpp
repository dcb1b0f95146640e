/*
 * Tests the Anlage L form and its sub-records. They check each class's member table (member name,
 * field type and index within that type's storage), the listing of a fresh object, creation and
 * numbering of sub-records by name, and the refusal of unbound embeddable maps. They also check
 * how Clear and Refresh relate memory to the stored record, how a record written elsewhere keeps
 * its foreign sub-records, and a full round trip through a database file. kSubRecordsOfL ties each
 * bracketed member name to its dimension number and class name; two tests read it. All but the
 * last test use the fixture's in-memory database db.
 */
#include "forms/agriculture/EST99L.h"
#include "forms/agriculture/EST99LArbeitsL.h"
#include "forms/agriculture/EST99LBesEinnahmen.h"
#include "forms/agriculture/EST99LBesNutzung.h"
#include "forms/agriculture/EST99LWeitereBA.h"

#include "agriculture_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using agriculture::CreateSubObject;
using agriculture::FindEmbedded;
using agriculture::FindSubObject;
using member_table::ExpectMemberTable;
using member_table::Listing;
using Lines = std::vector<std::string>;

// Adds nothing to DatabaseTest; it only gives the in-memory tests their suite name.
class AnlageLTest : public member_table::DatabaseTest {};

// Each triple is member name, field type and index; indexes count per storage kind, so the int
// area fields and other kinds can all start at 0.
TEST_F(AnlageLTest, MemberTablesOfTheSubRecords) {
    ExpectMemberTable<EST99LNutzung>(db, {{"m_qm", FeldTypInt, 0}, {"m_a", FeldTypInt, 1}, {"m_ha", FeldTypInt, 2}});
    ExpectMemberTable<EST99LBesondereAngaben>(db, {
                                                      {"m_ForstschaedenAusgleichsgesetz65vH", FeldTypUShort, 0},
                                                      {"m_ForstschaedenAusgleichsgesetz90vH", FeldTypUShort, 1},
                                                      {"m_PauschaleAbgeltung40vH", FeldTypUShort, 2},
                                                      {"m_PauschaleAbgeltung65vH", FeldTypUShort, 3},
                                                  });
    // The indexes have gaps (Betrag stops at 2, Int jumps from 17 to 24 and skips 25). The test
    // pins the exact slots, so a member moved to another index would read a different slot of an
    // existing record.
    ExpectMemberTable<EST99LViehbestand>(db, {
                                                 {"m_VEDamtiereUeber1JBestand", FeldTypBetrag, 0},
                                                 {"m_VEZugekauft1Erzeugung", FeldTypBetrag, 1},
                                                 {"m_VEZugekauft2Erzeugung", FeldTypBetrag, 2},
                                                 {"m_AnzahlMastgaenseErzeugung", FeldTypInt, 2},
                                                 {"m_AnzahlMastputenErzeugung", FeldTypInt, 3},
                                                 {"m_AnzahlMastentenErzeugung", FeldTypInt, 4},
                                                 {"m_AnzahlHuehnerUeber6DGErzeugung", FeldTypInt, 5},
                                                 {"m_AnzahlHuehnerBis6DGErzeugung", FeldTypInt, 6},
                                                 {"m_AnzahlKaninchenErzeugung", FeldTypInt, 7},
                                                 {"m_AnzahlZugekauft2Erzeugung", FeldTypInt, 8},
                                                 {"m_AnzahlZugekauft1Erzeugung", FeldTypInt, 9},
                                                 {"m_AnzahlJungschweineErzeugung", FeldTypInt, 10},
                                                 {"m_AnzahlMastSchweineErzeugung", FeldTypInt, 11},
                                                 {"m_AnzahlLaeuferBis60KgErzeugung", FeldTypInt, 12},
                                                 {"m_AnzahlLaeuferBis46KgErzeugung", FeldTypInt, 13},
                                                 {"m_AnzahlFerkelBis30KgErzeugung", FeldTypInt, 14},
                                                 {"m_AnzahlFerkelBis20KgErzeugung", FeldTypInt, 15},
                                                 {"m_AnzahlFerkelBis12KgErzeugung", FeldTypInt, 16},
                                                 {"m_AnzahlRindviehErzeugung", FeldTypInt, 17},
                                                 {"m_AnzahlDamtiereUeber1JBestand", FeldTypInt, 24},
                                                 {"m_AnzahlZuchtentenBestand", FeldTypInt, 26},
                                                 {"m_AnzahlJunghennenBestand", FeldTypInt, 27},
                                                 {"m_AnzahlLegehennenBestand", FeldTypInt, 28},
                                                 {"m_AnzahlKaninchenBestand", FeldTypInt, 29},
                                                 {"m_AnzahlSchweineBestand", FeldTypInt, 30},
                                                 {"m_AnzahlSchafeUeber1JBestand", FeldTypInt, 31},
                                                 {"m_AnzahlSchafeUnter1JBestand", FeldTypInt, 32},
                                                 {"m_AnzahlPferdeUeber3JBestand", FeldTypInt, 33},
                                                 {"m_AnzahlPferdeUnter3JBestand", FeldTypInt, 34},
                                                 {"m_AnzahlZiegenBestand", FeldTypInt, 35},
                                                 {"m_AnzahlKueheBestand", FeldTypInt, 36},
                                                 {"m_AnzahlFarsenBestand", FeldTypInt, 37},
                                                 {"m_AnzahlMastrinderBestand", FeldTypInt, 38},
                                                 {"m_AnzahlZuchtbullenBestand", FeldTypInt, 39},
                                                 {"m_AnzahlRinderJungviehBestand", FeldTypInt, 40},
                                                 {"m_AnzahlRindviehBestand", FeldTypInt, 41},
                                                 {"m_EierEinzelhandel", FeldTypProzent, 0},
                                                 {"m_EierGrosshandel", FeldTypProzent, 1},
                                                 {"m_ZugekauftAls2Erzeugung", FeldTypPtString, 2},
                                                 {"m_ZugekauftAls1Erzeugung", FeldTypPtString, 3},
                                                 {"m_Tierart", FeldTypPtString, 6},
                                             });
    // The numbered timber amounts go without the m_ prefix, the second one first.
    ExpectMemberTable<EST99LHolznutzung>(db, {
                                                 {"HolznutzungNr2", FeldTypBetrag, 3},
                                                 {"HolznutzungNr1", FeldTypBetrag, 4},
                                                 {"m_Ausserordentlich", FeldTypBetrag, 5},
                                             });
    // Amount indexes start at 4 and skip 8; the gaps are part of the expected layout.
    ExpectMemberTable<EST99LEinkuenfte>(db, {
                                                {"m_GewinnNichtBerlin", FeldTypBetrag, 4},
                                                {"m_BeguenstigteSonstigeGewinne", FeldTypBetrag, 5},
                                                {"m_VGGanzerBetrieb14aAbs1", FeldTypBetrag, 6},
                                                {"m_VGGanzerBetriebAlter", FeldTypBetrag, 7},
                                                {"m_FBNach14aAbs5", FeldTypBetrag, 9},
                                                {"m_FBNach14aAbs4", FeldTypBetrag, 10},
                                                {"m_AnteilMit34e", FeldTypBetrag, 11},
                                                {"m_AnteiligerHoechstbetrag", FeldTypBetrag, 12},
                                                {"m_GewinnAlt_Neu", FeldTypBetrag, 13},
                                                {"m_AnteilOhne34e", FeldTypBetrag, 14},
                                                {"m_EntfallenderGewinnFolgeJahr", FeldTypBetrag, 15},
                                                {"m_EntfallenderGewinnLfdWj", FeldTypBetrag, 16},
                                                {"m_VGOhneFreibetrag", FeldTypBetrag, 17},
                                                {"m_ErhoehteAbsetzung", FeldTypBetrag, 18},
                                                {"m_AnteilVG14aAbs1", FeldTypBetrag, 19},
                                                {"m_GesamtVG14aAbs1", FeldTypBetrag, 20},
                                                {"m_Gewinn13a", FeldTypBetrag, 21},
                                                {"m_GewinnMitUntern", FeldTypBetrag, 22},
                                            });
    // Only the rent amount and two strings are table members; the nine embedded areas do not
    // appear here (see the parcel test).
    ExpectMemberTable<EST99LFlaechenAngaben>(db, {
                                                     {"m_Pachtzins", FeldTypBetrag, 0},
                                                     {"m_KatasterBez", FeldTypPtString, 0},
                                                     {"m_NamePaechter", FeldTypPtString, 1},
                                                 });
    // The first three int slots repeat the area layout of EST99LNutzung (qm 0, a 1, ha 2),
    // followed by amounts, a string and a date.
    ExpectMemberTable<EST99LEntnahmeGrundstuecke>(db, {
                                                          {"m_qm", FeldTypInt, 0},
                                                          {"m_a", FeldTypInt, 1},
                                                          {"m_ha", FeldTypInt, 2},
                                                          {"m_AK", FeldTypBetrag, 0},
                                                          {"m_Kosten", FeldTypBetrag, 1},
                                                          {"m_Erloes", FeldTypBetrag, 2},
                                                          {"m_BezeichnungKataster", FeldTypPtString, 0},
                                                          {"m_TagEntnahmeVeraeusserung", FeldTypPtDate, 0},
                                                      });
    // The five flags and the size share one numbering: UShort 0 to 4, then Int 5.
    ExpectMemberTable<EST99LNutzungswertWohnung>(db, {
                                                         {"m_WC", FeldTypUShort, 0},
                                                         {"m_Warmwasser", FeldTypUShort, 1},
                                                         {"m_Bad", FeldTypUShort, 2},
                                                         {"m_Sammelheizung", FeldTypUShort, 3},
                                                         {"m_Ofenheizung", FeldTypUShort, 4},
                                                         {"m_Groesse", FeldTypInt, 5},
                                                         {"m_Bj", FeldTypPtDate, 0},
                                                         {"m_Bis", FeldTypPtDate, 1},
                                                         {"m_Vom", FeldTypPtDate, 2},
                                                     });
}

TEST_F(AnlageLTest, MemberTablesOfTheRecordsTheHostKeeps) {
    // Int and UShort again share one range: m_AnzahlMonate takes 0 and the two flags 1 and 2.
    ExpectMemberTable<EST99LArbeitsLNichtVertraglich>(db, {
                                                              {"m_AnzahlMonate", FeldTypInt, 0},
                                                              {"m_Angehoeriger", FeldTypUShort, 1},
                                                              {"m_Betriebsinhaber", FeldTypUShort, 2},
                                                              {"m_DavonvH", FeldTypProzent, 0},
                                                              {"m_vH", FeldTypProzent, 1},
                                                              {"m_Art", FeldTypPtString, 0},
                                                              {"m_Wegen", FeldTypPtString, 1},
                                                              {"m_Name", FeldTypPtString, 2},
                                                          });
    ExpectMemberTable<EST99LArbeitsLVertraglich>(db, {
                                                         {"m_AnzahlMonate", FeldTypInt, 0},
                                                         {"m_Arbeitslohn", FeldTypBetrag, 0},
                                                         {"m_DavonvH", FeldTypProzent, 0},
                                                         {"m_Art", FeldTypPtString, 0},
                                                         {"m_Name", FeldTypPtString, 1},
                                                     });
    // Here ha, a and qm run 0, 1, 2, the reverse of EST99LNutzung, where qm is 0 and ha is 2.
    ExpectMemberTable<EST99LBesBetriebseinnahmen>(db, {
                                                          {"m_Einnahmen", FeldTypBetrag, 0},
                                                          {"m_ha", FeldTypInt, 0},
                                                          {"m_a", FeldTypInt, 1},
                                                          {"m_qm", FeldTypInt, 2},
                                                      });
    ExpectMemberTable<EST99LBesEinnahmen>(db, {
                                                  {"m_AnzahlVerkaufteSchweine", FeldTypInt, 0},
                                                  {"m_AnzahlVerkaufteRinder", FeldTypInt, 1},
                                                  {"m_AnzahlVerkauftePferde", FeldTypInt, 2},
                                                  {"m_AnpassungshilfenSondernutzung", FeldTypBetrag, 0},
                                                  {"m_AnpassungshilfenGesamt", FeldTypBetrag, 1},
                                                  {"m_VeraeusserungTierbestand", FeldTypBetrag, 2},
                                                  {"m_VeraeusserungMaschinen", FeldTypBetrag, 3},
                                                  {"m_VeraeusserungWGmitRuecklage", FeldTypBetrag, 4},
                                                  {"m_AusgleichsleistungenSondernutzung", FeldTypBetrag, 5},
                                                  {"m_AusgleichsleistungenInsgesamt", FeldTypBetrag, 6},
                                                  {"m_MilchAufgabeverguetung", FeldTypBetrag, 7},
                                                  {"m_OeffentlicheFoerderung", FeldTypBetrag, 8},
                                                  {"m_PflegeFremdeNichtlandwFlaechen", FeldTypBetrag, 9},
                                                  {"m_PflegeFremdeNutzBeschrFlaechen", FeldTypBetrag, 10},
                                                  {"m_PflegeFremdeStillgelegteFlaechen", FeldTypBetrag, 11},
                                                  {"m_ErtragSchweineverkauf", FeldTypBetrag, 12},
                                                  {"m_ErtragRinderverkauf", FeldTypBetrag, 13},
                                                  {"m_ErtragNebenbetriebe", FeldTypBetrag, 14},
                                                  {"m_ErtragNebentaetigkeit", FeldTypBetrag, 15},
                                                  {"m_ErtragPferdeverkauf", FeldTypBetrag, 16},
                                                  {"m_ArtNebenbetriebe", FeldTypPtString, 0},
                                                  {"m_ArtNebentaetigkeit", FeldTypPtString, 1},
                                              });
    // Three amounts at 0 to 2 and the area triple in the same ha-first order as
    // EST99LBesBetriebseinnahmen.
    ExpectMemberTable<EST99LBesNutzung>(db, {
                                                {"m_Betrag1", FeldTypBetrag, 0},
                                                {"m_Betrag2", FeldTypBetrag, 1},
                                                {"m_Betrag3", FeldTypBetrag, 2},
                                                {"m_ha", FeldTypInt, 0},
                                                {"m_a", FeldTypInt, 1},
                                                {"m_qm", FeldTypInt, 2},
                                            });
    ExpectMemberTable<EST99LWeitereBA>(db, {{"m_Betrag", FeldTypBetrag, 0}, {"m_LautZeile", FeldTypPtString, 0}});

    // A flag keeps the low 16 bits of what the record holds.
    auto* rec = new StFormularDimension(&db);
    // 0x10002 has 2 in its low 16 bits and one higher bit set; the flag reads 2, so the higher
    // part is dropped rather than clamped or refused.
    rec->SetInt(1, 0x10002);
    EST99LArbeitsLNichtVertraglich worker(rec);
    EXPECT_EQ(worker.m_Angehoeriger, 2);
}

// The maps that can also be held by value do nothing while no holder has bound them.
template <class Map>
void ExpectUnboundMapRefusesEverything() {
    // Labels any failure inside one instantiation with the class under test.
    SCOPED_TRACE(Map::kClassName);
    // Default-constructed, so the map has neither a record nor a database.
    Map map;
    // Store, Refresh, LoadAll and ResetAllFlags all answer -1 while the map is unbound.
    EXPECT_EQ(map.Store(1, 0), -1);
    EXPECT_EQ(map.Refresh(), -1);
    EXPECT_EQ(map.LoadAll(), -1);
    EXPECT_EQ(map.ResetAllFlags(~0ul), -1);
    // IsEmpty still reports 0, as it does for bound maps, and the class name is available without
    // a record.
    EXPECT_EQ(map.IsEmpty(), 0);
    EXPECT_EQ(map.GetMapClassName(), PtString(Map::kClassName));
    // Even InitEmbedded creates no object for an unbound map.
    map.InitEmbedded();
    EXPECT_FALSE(map.HasObject());
    // Nothing was queued for storing by any of the calls above.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
}

TEST_F(AnlageLTest, UnboundEmbeddableMapsRefuseEveryExchange) {
    ExpectUnboundMapRefusesEverything<EST99LNutzung>();
    ExpectUnboundMapRefusesEverything<EST99LBesNutzung>();
    ExpectUnboundMapRefusesEverything<EST99LWeitereBA>();
}

TEST_F(AnlageLTest, LivestockIsMappedOnlyWhenItsSubRecordExists) {
    // Constructed on the database, the details record starts without its livestock sub-record.
    EST99LBesondereAngaben details(&db);
    EXPECT_EQ(details.m_pobjEST99LViehbestand, nullptr);
    EXPECT_EQ(Listing(details, true), (Lines{"4 fields", "<4 m_pobjEST99LViehbestand EST99LViehbestand", ">"}));
    // The deep store succeeds with the sub-record missing and leaves the pointer null.
    ASSERT_EQ(details.Store(1, 0), 0);
    EXPECT_EQ(details.GetObject()->m_SubRecords.Size(), 0u);  // a deep store creates none

    // CreateDummyObject fills the missing sub-record, on the same database as its holder.
    details.CreateDummyObject();
    ASSERT_NE(details.m_pobjEST99LViehbestand, nullptr);
    EXPECT_EQ(details.m_pobjEST99LViehbestand->GetObject()->GetBase(), &db);
    // The livestock slot now lists its 41 fields between its brackets.
    EXPECT_EQ(Listing(details, true),
              (Lines{"4 fields", "<4 m_pobjEST99LViehbestand EST99LViehbestand", "41 fields", ">"}));
    EXPECT_EQ(details.m_pobjEST99LViehbestand->IsEmpty(), 0);
}

TEST_F(AnlageLTest, TimberUseClearTouchesMemoryOnly) {
    EST99LHolznutzung timber(&db);
    timber.m_HolznutzungNr1 = 100;
    timber.m_HolznutzungNr2 = 200;
    // A zero entered by hand: the typed-zero flag marks it apart from an untouched zero.
    timber.m_Ausserordentlich = 0;
    timber.SetGetippteNullFlag(1, &timber.m_Ausserordentlich);
    ASSERT_EQ(timber.Store(1, 0), 0);
    // Nr1 is stored under amount index 4 and Nr2 under 3, matching the reversed order of the
    // member table.
    EXPECT_EQ(timber.GetObject()->GetDouble(PtKindBetrag, 4), 100);  // Nr1 under index 4
    EXPECT_EQ(timber.GetObject()->GetDouble(PtKindBetrag, 3), 200);

    // Clear zeroes the members in memory but keeps the typed-zero flag and leaves the stored
    // record at 100, until Refresh reads it back.
    timber.Clear();
    EXPECT_EQ(timber.m_HolznutzungNr1, 0);
    EXPECT_EQ(timber.m_HolznutzungNr2, 0);
    EXPECT_EQ(timber.GetGetippteNullFlag(&timber.m_Ausserordentlich), 1);
    EXPECT_EQ(timber.GetObject()->GetDouble(PtKindBetrag, 4), 100);
    ASSERT_EQ(timber.Refresh(), 0);
    EXPECT_EQ(timber.m_HolznutzungNr1, 100);
    EXPECT_EQ(timber.m_HolznutzungNr2, 200);

    // Clear followed by Store writes the zeros, so the record changes only when a store follows
    // the Clear.
    timber.Clear();
    ASSERT_EQ(timber.Store(1, 0), 0);
    EXPECT_EQ(timber.GetObject()->GetDouble(PtKindBetrag, 4), 0);
    EXPECT_EQ(timber.GetObject()->GetDouble(PtKindBetrag, 3), 0);
}

TEST_F(AnlageLTest, IncomeRecordHoldsTimberUseAndSaleGains) {
    // The income record starts with no timber sub-record, and a deep store adds none.
    EST99LEinkuenfte income(&db);
    EXPECT_EQ(income.m_pobjEST99LHolznutzung, nullptr);
    ASSERT_EQ(income.Store(1, 0), 0);
    EXPECT_EQ(income.GetObject()->m_SubRecords.Size(), 0u);

    // One CreateDummyObject call creates the timber record on the same database and also puts one
    // element into the gains set.
    income.CreateDummyObject();
    ASSERT_NE(income.m_pobjEST99LHolznutzung, nullptr);
    EXPECT_EQ(income.m_pobjEST99LHolznutzung->GetObject()->GetBase(), &db);
    EXPECT_EQ(income.m_objSetEST99VGTeilbetrieb.GetNum(), 1);
    income.CreateDummyObject();  // the set is no longer empty
    // A second call adds no further element; the count stays 1.
    EXPECT_EQ(income.m_objSetEST99VGTeilbetrieb.GetNum(), 1);
    // 18 own fields, then timber with its 3 fields, then the gains set with its one element of 4
    // fields.
    EXPECT_EQ(Listing(income, true),
              (Lines{"18 fields", "<4 m_pobjEST99LHolznutzung EST99LHolznutzung", "3 fields", ">",
                     "<2 m_objSetEST99VGTeilbetrieb EST99VGTeilbetriebSet", "4 fields", ">"}));
    // This set answers a set request with its own address, unlike the form's reference set further
    // down.
    SteuParamsGetMapSet r;
    r.m_MemberName = "m_objSetEST99VGTeilbetrieb";
    income.AnswerRequest(r);
    EXPECT_EQ(r.m_pResult, &income.m_objSetEST99VGTeilbetrieb);
}

TEST_F(AnlageLTest, ParcelNumbersItsNineAreasAgainstTheirNames) {
    // The count is taken first so that only what the constructor adds is measured.
    const size_t before = db.ObjectCount();
    EST99LFlaechenAngaben parcel(&db);
    // Ten new objects: the parcel's record plus one for each of its nine areas.
    EXPECT_EQ(db.ObjectCount() - before, 10u);
    EST99LNutzung* areas[] = {&parcel.m_Flaeche1, &parcel.m_Flaeche2, &parcel.m_Flaeche3,
                              &parcel.m_Flaeche4, &parcel.m_Flaeche5, &parcel.m_Flaeche6,
                              &parcel.m_Flaeche7, &parcel.m_Flaeche8, &parcel.m_Flaeche9};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Areas are numbered backwards: for n = 1 the dimension is 9 - 1 = 8, and m_Flaeche9 gets
        // 0.
        EXPECT_EQ(areas[n - 1]->GetObject()->m_DimensionNr, 9 - n);
        EXPECT_EQ(FindEmbedded(parcel, ("m_Flaeche" + std::to_string(n)).c_str()), areas[n - 1]);
    }
    // An embedded request finds only embedded maps; the name of a plain amount returns null.
    EXPECT_EQ(FindEmbedded(parcel, "m_Pachtzins"), nullptr);

    // The listing runs from m_Flaeche9 down to m_Flaeche1, ascending by dimension number.
    Lines expected{"3 fields"};
    for (int n = 9; n >= 1; --n)
        expected.insert(expected.end(), {"<8 m_Flaeche" + std::to_string(n) + " EST99LNutzung", "3 fields", ">"});
    EXPECT_EQ(Listing(parcel, true), expected);

    // Units stay as entered; a flat store of the parcel still stores every area deep.
    parcel.m_Flaeche1.m_qm = 150;
    // 150 square metres and 150 ares stay as entered and are not carried into larger units; ha
    // stays 0 after reload.
    parcel.m_Flaeche1.m_a = 150;
    // Store(0, 0) is a flat store of the parcel, yet every area is still stored deep.
    ASSERT_EQ(parcel.Store(0, 0), 0);
    // Ten records are queued: the areas first, starting with m_Flaeche9 at position 0, and the
    // parcel last at position 9.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 10u);
    EXPECT_EQ(GetGlobalStoreList()->At(0), parcel.m_Flaeche9.GetObject());
    EXPECT_EQ(GetGlobalStoreList()->At(9), parcel.GetObject());
    // The areas carry the deep-stored status bit; the parcel's own record does not.
    EXPECT_TRUE(parcel.m_Flaeche1.GetObject()->m_Status & StatusStoredDeep);
    EXPECT_FALSE(parcel.GetObject()->m_Status & StatusStoredDeep);
    // A form rebuilt from the stored record binds the same area record objects, not new ones.
    EST99LFlaechenAngaben reloaded(parcel.GetObject());
    EXPECT_EQ(reloaded.m_Flaeche1.GetObject(), parcel.m_Flaeche1.GetObject());
    EXPECT_EQ(reloaded.m_Flaeche1.m_qm, 150);
    EXPECT_EQ(reloaded.m_Flaeche1.m_a, 150);
    EXPECT_EQ(reloaded.m_Flaeche1.m_ha, 0);
}

TEST_F(AnlageLTest, DwellingFlagsTravelAsZeroExtendedInts) {
    EST99LNutzungswertWohnung dwelling(&db);
    // 65535 is the largest unsigned short value.
    dwelling.m_WC = 65535;
    ASSERT_EQ(dwelling.Store(1, 0), 0);
    EST99LNutzungswertWohnung reloaded(dwelling.GetObject());
    EXPECT_EQ(reloaded.m_WC, 65535);
    MapQuery q;
    // FillQuery hands the flag out as an int of 65535, not -1, so the value is zero-extended and
    // not sign-extended.
    ASSERT_EQ(reloaded.FillQuery(&q), 0);
    ASSERT_NE(q.Find(PtString("m_WC")), nullptr);
    EXPECT_EQ(std::get<int>(q.Find(PtString("m_WC"))->m_Value), 65535);
    // Nine values, one for each member in the dwelling's table.
    EXPECT_EQ(q.Values().size(), 9u);
}

// --- the form

struct SubRecordOfL {
    // The bracketed member name a host uses in a sub-object request.
    const char* name;
    // The dimension number the sub-record should carry after a deep store.
    long k;
    // The map class name the created sub-record should report.
    const char* className;
};

// Dimension numbers are 0 and 8 to 31; 1 to 7 stay free, and the form's two embedded areas take 32
// and 33. The third sale slot, [2], comes last at 31, after the two income records at 29 and 30.
const SubRecordOfL kSubRecordsOfL[] = {
    {"m_pobjEST99LBesondereAngaben", 0, "EST99LBesondereAngaben"},
    {"m_pobjEST99LNutzungswertWohnung_Selbstgenutzt", 8, "EST99LNutzungswertWohnung"},
    {"m_pobjEST99LNutzungswertWohnung_Altenteiler", 9, "EST99LNutzungswertWohnung"},
    {"m_pobjEST99LEntnahmeGrundstuecke_Entnahme[0]", 10, "EST99LEntnahmeGrundstuecke"},
    {"m_pobjEST99LEntnahmeGrundstuecke_Entnahme[1]", 11, "EST99LEntnahmeGrundstuecke"},
    {"m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[0]", 12, "EST99LEntnahmeGrundstuecke"},
    {"m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[1]", 13, "EST99LEntnahmeGrundstuecke"},
    {"m_pobjEST99LFlaechenAngaben[0]", 14, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[1]", 15, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[2]", 16, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[3]", 17, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[4]", 18, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[5]", 19, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[6]", 20, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[7]", 21, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[8]", 22, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[9]", 23, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[10]", 24, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[11]", 25, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[12]", 26, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[13]", 27, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LFlaechenAngaben[14]", 28, "EST99LFlaechenAngaben"},
    {"m_pobjEST99LEinkuenfte_Ehegatte", 29, "EST99LEinkuenfte"},
    {"m_pobjEST99LEinkuenfte_Stpfl", 30, "EST99LEinkuenfte"},
    {"m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2]", 31, "EST99LEntnahmeGrundstuecke"},
};

TEST_F(AnlageLTest, FormMemberTable) {
    // Seventy entries; UShort and Int share one numbering, with m_Mitunternehmer at 29 and
    // m_bKeinViehUeberbestand at 22.
    ExpectMemberTable<EST99L, StFormular>(db, {
                                                  {"m_bErwerberUN", FeldTypUShort, 0},
                                                  {"m_ZahlderTage", FeldTypInt, 1},
                                                  {"m_AntragAnlageWabVj", FeldTypUShort, 5},
                                                  {"m_AntragAnlageWabVj1", FeldTypUShort, 6},
                                                  {"m_Gewinnuebertragung6b", FeldTypUShort, 7},
                                                  {"m_StillgelegtNachFELEG", FeldTypUShort, 8},
                                                  {"m_ParzelleVerpachtet", FeldTypUShort, 9},
                                                  {"m_GanzVerpachtet", FeldTypUShort, 10},
                                                  {"m_Antrag13aAufzeichnungBV", FeldTypUShort, 11},
                                                  {"m_Antrag13aBVVergleich", FeldTypUShort, 12},
                                                  {"m_Antrag13aKennzeichen", FeldTypUShort, 13},
                                                  {"m_13aJahr", FeldTypInt, 14},
                                                  {"m_b13aAuflRueck6c", FeldTypUShort, 15},
                                                  {"m_b13aAuflRueckErsatz", FeldTypUShort, 16},
                                                  {"m_EinkuenfteHolznutzung", FeldTypUShort, 17},
                                                  {"m_GesonderterFeststellung", FeldTypUShort, 21},
                                                  {"m_Mitunternehmer", FeldTypUShort, 29},
                                                  {"m_bKeinViehUeberbestand", FeldTypUShort, 22},
                                                  {"m_bKfzKostenPauschal", FeldTypUShort, 23},
                                                  {"m_bKfzKostenEinzelnachweis", FeldTypUShort, 24},
                                                  {"m_AnzahlKFZ", FeldTypInt, 25},
                                                  {"m_AnzahlKFZPrivat", FeldTypInt, 26},
                                                  {"m_AnzahlPrivatnutzer", FeldTypInt, 27},
                                                  {"m_13aMonate", FeldTypInt, 28},
                                                  {"m_PrivatGebuchterTeil", FeldTypBetrag, 5},
                                                  {"m_FreibetragGewinnNichtBerlin", FeldTypBetrag, 7},
                                                  {"m_Gewinn4Abs1Oder3Wj", FeldTypBetrag, 9},
                                                  {"m_Gewinn4Abs1Oder3FolgeWj", FeldTypBetrag, 10},
                                                  {"m_BAGemindertUm", FeldTypBetrag, 11},
                                                  {"m_Listenpreis", FeldTypBetrag, 12},
                                                  {"m_ProdAufgRGrund", FeldTypBetrag, 13},
                                                  {"m_ProdAufgRZuschl", FeldTypBetrag, 14},
                                                  {"m_PauschHolzverkauf", FeldTypBetrag, 15},
                                                  {"m_PauschUebrigeHolz", FeldTypBetrag, 16},
                                                  {"m_PauschUebrigeForst", FeldTypBetrag, 17},
                                                  {"m_13aLWNutzFlaech", FeldTypBetrag, 18},
                                                  {"m_13aLWNutzHWert", FeldTypBetrag, 19},
                                                  {"m_13aHopfenFlaech", FeldTypBetrag, 20},
                                                  {"m_13aHopfenHWert", FeldTypBetrag, 21},
                                                  {"m_13aSpargelFlaech", FeldTypBetrag, 22},
                                                  {"m_13aSpargelHWert", FeldTypBetrag, 23},
                                                  {"m_13aWeinFlaech", FeldTypBetrag, 24},
                                                  {"m_13aWeinHWert", FeldTypBetrag, 25},
                                                  {"m_13aGaertnerFlaech", FeldTypBetrag, 26},
                                                  {"m_13aGaertnerHWert", FeldTypBetrag, 27},
                                                  {"m_13aSonstigFlaech", FeldTypBetrag, 28},
                                                  {"m_13aSonstigHWert", FeldTypBetrag, 29},
                                                  {"m_13aArt1HWert", FeldTypBetrag, 30},
                                                  {"m_13aArt2HWert", FeldTypBetrag, 31},
                                                  {"m_13aAbbaulandHWert", FeldTypBetrag, 32},
                                                  {"m_13aGeringstFlaech", FeldTypBetrag, 33},
                                                  {"m_13aNebenbetriebHWert", FeldTypBetrag, 34},
                                                  {"m_13aForstwGegenueber", FeldTypBetrag, 35},
                                                  {"m_13aForstwPausch", FeldTypBetrag, 36},
                                                  {"m_13aGewVeraeuss", FeldTypBetrag, 37},
                                                  {"m_13aGewVeraeussBetrUmst", FeldTypBetrag, 38},
                                                  {"m_13aEinnDienst", FeldTypBetrag, 39},
                                                  {"m_13aVereinnMietPacht", FeldTypBetrag, 40},
                                                  {"m_13aVerausgPacht", FeldTypBetrag, 41},
                                                  {"m_13aSchuldzins", FeldTypBetrag, 42},
                                                  {"m_13aZuAbrech", FeldTypBetrag, 43},
                                                  {"m_13aAuflRueck", FeldTypBetrag, 44},
                                                  {"m_Eigentuemer", FeldTypPtString, 1},
                                                  {"m_FAStNr", FeldTypPtString, 5},
                                                  {"m_13aArt1", FeldTypPtString, 6},
                                                  {"m_13aArt2", FeldTypPtString, 7},
                                                  {"m_13aNebenbetrieb", FeldTypPtString, 8},
                                                  {"m_BetriebsverpachtungAm", FeldTypPtDate, 1},
                                                  {"m_WjBis", FeldTypPtDate, 3},
                                                  {"m_WjVom", FeldTypPtDate, 4},
                                              });

    // A fresh form lists each table entry as an empty slot in table order, then the two embedded
    // areas with 3 fields each, then the child set.
    EST99L form(&db);
    Lines expected{"70 fields"};
    for (const auto& s : kSubRecordsOfL)
        expected.insert(expected.end(), {std::string("<4 ") + s.name + " " + s.className, ">"});
    expected.insert(expected.end(), {"<8 m_ObstbauLwUnternutz EST99LNutzung", "3 fields", ">",
                                     "<8 m_AlmenUndHutungen EST99LNutzung", "3 fields", ">",
                                     "<10 m_objSetEST99Kind EST99KindQSet", ">"});
    EXPECT_EQ(Listing(form, true), expected);
    // The embedded areas sit just above the highest sub-record number, 31.
    EXPECT_EQ(form.m_ObstbauLwUnternutz.GetObject()->m_DimensionNr, 32);
    EXPECT_EQ(form.m_AlmenUndHutungen.GetObject()->m_DimensionNr, 33);
    // The child set is already bound once the constructor returns.
    EXPECT_TRUE(form.m_objSetEST99Kind.IsBound());
    EXPECT_EQ(form.IsEmpty(), 0);
}

// Both flags once went to integer 22, where the second overwrote the first on every store.
TEST_F(AnlageLTest, CoEntrepreneurFlagNoLongerSharesItsIndex) {
    // A record holding only integer 22, as both flags once wrote it.
    auto* old = new StFormular(&db);
    old->SetInt(22, 1);  // a record written while the two shared the index
    EST99L fromOld(old);
    // Index 22 now feeds only m_bKeinViehUeberbestand; m_Mitunternehmer reads 29, which is unset,
    // so 0.
    EXPECT_EQ(fromOld.m_bKeinViehUeberbestand, 1);
    EXPECT_EQ(fromOld.m_Mitunternehmer, 0);

    EST99L form(&db);
    form.m_Mitunternehmer = 1;
    form.m_bKeinViehUeberbestand = 0;
    // Storing different values for the two flags and reloading them shows that they no longer
    // collide.
    ASSERT_EQ(form.Store(1, 0), 0);
    EST99L reloaded(form.GetObject());
    EXPECT_EQ(reloaded.m_Mitunternehmer, 1);
    EXPECT_EQ(reloaded.m_bKeinViehUeberbestand, 0);
}

TEST_F(AnlageLTest, SubRecordsAreNumberedAndFoundByTheirBracketedNames) {
    EST99L form(&db);
    // Each bracketed name, sent with m_bCreate, yields a new map of the expected class in
    // m_pResult.
    for (const auto& s : kSubRecordsOfL) {
        SteuParamsGetSubObject r;
        r.m_MemberName = s.name;
        r.m_bCreate = 1;
        form.AnswerRequest(r);
        ASSERT_NE(r.m_pResult, nullptr) << s.name;
        EXPECT_EQ(r.m_pResult->GetMapClassName(), PtString(s.className));
    }
    // Dimension numbers are only checked after the deep store, against the k column of the table.
    ASSERT_EQ(form.Store(1, 0), 0);
    for (const auto& s : kSubRecordsOfL)
        EXPECT_EQ(FindSubObject(form, s.name)->GetObject()->m_DimensionNr, s.k) << s.name;
    // An indexed name reaches the array element itself; the bare array name matches none.
    EXPECT_EQ(FindSubObject(form, "m_pobjEST99LFlaechenAngaben[14]"), form.m_pobjEST99LFlaechenAngaben[14]);
    EXPECT_EQ(FindSubObject(form, "m_pobjEST99LFlaechenAngaben"), nullptr);
    // An embedded request by name returns the form's own member.
    EXPECT_EQ(FindEmbedded(form, "m_AlmenUndHutungen"), &form.m_AlmenUndHutungen);
    SteuParamsGetMapSet set;
    set.m_MemberName = "m_objSetEST99Kind";
    form.AnswerRequest(set);
    EXPECT_EQ(set.m_pResult, nullptr);  // a reference set answers no set request

    // Every sub-record reaches the store list before the form; the form comes last.
    EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 1), form.GetObject());
    // 27 sub-records: the 25 table entries plus the two embedded areas; the child set adds none.
    EXPECT_EQ(form.GetObject()->m_SubRecords.Size(), 27u);
}

TEST_F(AnlageLTest, ForeignAndMissingSubRecordsOfAnExistingForm) {
    auto* rec = new StFormular(&db);
    // Dimensions 1 to 7, which no member of the form uses, get records the form does not know,
    // each with a distinct value.
    for (int k = 1; k <= 7; ++k) {
        auto* foreign = new StFormularDimension(&db);
        foreign->m_DimensionNr = k;
        foreign->SetInt(0, 100 + k);
        rec->m_SubRecords.Insert(foreign, 1);
    }
    // Dimension 32 belongs to m_ObstbauLwUnternutz, so the constructor binds this record instead
    // of creating one.
    auto* fruit = new StFormularDimension(&db);
    fruit->m_DimensionNr = 32;
    fruit->SetInt(2, 4);  // 4 ha
    rec->m_SubRecords.Insert(fruit, 1);
    {
        EST99L form(rec);
        EXPECT_EQ(form.m_ObstbauLwUnternutz.GetObject(), fruit);
        EXPECT_EQ(form.m_ObstbauLwUnternutz.m_ha, 4);
        ASSERT_NE(form.m_AlmenUndHutungen.GetObject(), nullptr);  // made at once, read-only or not
        // No record for dimension 33 existed, so the constructor created one on the same database.
        EXPECT_EQ(form.m_AlmenUndHutungen.GetObject()->m_DimensionNr, 33);
        EXPECT_EQ(form.m_AlmenUndHutungen.GetObject()->GetBase(), &db);
        // Deep store, flat store, Refresh, LoadAll and CreateDummyObject all succeed while foreign
        // sub-records are present.
        ASSERT_EQ(form.Store(1, 0), 0);
        ASSERT_EQ(form.Store(0, 0), 0);
        ASSERT_EQ(form.Refresh(), 0);
        ASSERT_EQ(form.LoadAll(), 0);
        form.CreateDummyObject();
    }
    // After the form is destroyed, each foreign record is still found under its number with its
    // value, and none was queued for storing.
    for (int k = 1; k <= 7; ++k) {
        StFormularDimension* foreign = nullptr;
        ASSERT_EQ(rec->GetDimension(foreign, k), 0) << k;
        EXPECT_EQ(foreign->GetInt(0), 100 + k);
        EXPECT_FALSE(GetGlobalStoreList()->Contains(foreign));
    }
}

// Uses a database file per test instead of the in-memory database.
class AnlageLFileTest : public agriculture::FileTest {};

TEST_F(AnlageLFileTest, WholeFormSurvivesReopening) {
    {
        PtBase file;
        // Create answers PtOk on success; LastError explains any failure in the assertion message.
        ASSERT_EQ(file.Create(path.string()), PtOk) << file.LastError();
        EST99L form(&file);
        // The name holds a byte outside ASCII, to check that strings come back byte for byte.
        form.m_Eigentuemer = "M\xFC" "ller";
        form.m_13aAuflRueck = 1234.5;
        form.m_WjVom = PtDate(1998, 7, 1);
        form.m_Mitunternehmer = 1;
        form.m_AlmenUndHutungen.m_ha = 3;
        // CreateSubObject returns the holder's member after the request, so nested records are
        // created through their holders: livestock through the details, timber through the income.
        auto* details = CreateSubObject(form, "m_pobjEST99LBesondereAngaben", form.m_pobjEST99LBesondereAngaben);
        details->m_PauschaleAbgeltung65vH = 1;
        CreateSubObject(*details, "m_pobjEST99LViehbestand", details->m_pobjEST99LViehbestand)->m_Tierart = "Ziegen";
        auto* income = CreateSubObject(form, "m_pobjEST99LEinkuenfte_Stpfl", form.m_pobjEST99LEinkuenfte_Stpfl);
        income->m_Gewinn13a = 5000;
        CreateSubObject(*income, "m_pobjEST99LHolznutzung", income->m_pobjEST99LHolznutzung)->m_HolznutzungNr1 = 7;
        FormularDimensionMapBase* gain = nullptr;
        // CreateNewElement adds one element to the gains set and returns it through gain.
        ASSERT_EQ(income->m_objSetEST99VGTeilbetrieb.CreateNewElement(gain, true, false), 0);
        static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG = 800;
        // Only the last parcel slot is created; slot 13 stays null after reopening, so only
        // created slots come back.
        auto* parcel = CreateSubObject(form, "m_pobjEST99LFlaechenAngaben[14]", form.m_pobjEST99LFlaechenAngaben[14]);
        parcel->m_Pachtzins = 450;
        parcel->m_Flaeche1.m_qm = 150;
        CreateSubObject(form, "m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2]",
                        form.m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2])
            ->m_Erloes = 9000;
        CreateSubObject(form, "m_pobjEST99LNutzungswertWohnung_Altenteiler",
                        form.m_pobjEST99LNutzungswertWohnung_Altenteiler)
            ->m_Bad = 1;
        // Deep store, then SetRoot names the record "L", and Commit writes the file; leaving the
        // scope destroys the form and the database before reopening.
        ASSERT_EQ(form.Store(1, 0), 0);
        file.SetRoot("L", form.GetObject());
        ASSERT_EQ(file.Commit(), PtOk) << file.LastError();
    }
    PtBase file;
    ASSERT_EQ(file.Open(path.string()), PtOk) << file.LastError();
    // The root record is read back by its name and cast to StFormular to build the form.
    EST99L form(static_cast<StFormular*>(file.GetRoot("L")));
    EXPECT_STREQ(form.m_Eigentuemer.StrGet(), "M\xFC" "ller");
    EXPECT_EQ(form.m_13aAuflRueck, 1234.5);
    EXPECT_EQ(form.m_WjVom, PtDate(1998, 7, 1));
    EXPECT_EQ(form.m_Mitunternehmer, 1);
    EXPECT_EQ(form.m_AlmenUndHutungen.m_ha, 3);
    ASSERT_NE(form.m_pobjEST99LBesondereAngaben, nullptr);
    EXPECT_EQ(form.m_pobjEST99LBesondereAngaben->m_PauschaleAbgeltung65vH, 1);
    ASSERT_NE(form.m_pobjEST99LBesondereAngaben->m_pobjEST99LViehbestand, nullptr);
    EXPECT_STREQ(form.m_pobjEST99LBesondereAngaben->m_pobjEST99LViehbestand->m_Tierart.StrGet(), "Ziegen");
    // The spouse's income was never created and stays null after reopening.
    EXPECT_EQ(form.m_pobjEST99LEinkuenfte_Ehegatte, nullptr);
    ASSERT_NE(form.m_pobjEST99LEinkuenfte_Stpfl, nullptr);
    EXPECT_EQ(form.m_pobjEST99LEinkuenfte_Stpfl->m_Gewinn13a, 5000);
    ASSERT_NE(form.m_pobjEST99LEinkuenfte_Stpfl->m_pobjEST99LHolznutzung, nullptr);
    EXPECT_EQ(form.m_pobjEST99LEinkuenfte_Stpfl->m_pobjEST99LHolznutzung->m_HolznutzungNr1, 7);
    auto& gains = form.m_pobjEST99LEinkuenfte_Stpfl->m_objSetEST99VGTeilbetrieb;
    ASSERT_EQ(gains.GetNum(), 1);
    FormularDimensionMapBase* gain = nullptr;
    // Reads element 0 by absolute position; baseUnget releases it once its value is checked.
    ASSERT_EQ(gains.baseGet(gain, 0, SeekAbsolute), 0);
    EXPECT_EQ(static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG, 800);
    gains.baseUnget(gain);
    ASSERT_NE(form.m_pobjEST99LFlaechenAngaben[14], nullptr);
    EXPECT_EQ(form.m_pobjEST99LFlaechenAngaben[13], nullptr);
    EXPECT_EQ(form.m_pobjEST99LFlaechenAngaben[14]->m_Pachtzins, 450);
    EXPECT_EQ(form.m_pobjEST99LFlaechenAngaben[14]->m_Flaeche1.m_qm, 150);
    ASSERT_NE(form.m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2], nullptr);
    EXPECT_EQ(form.m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2]->m_Erloes, 9000);
    ASSERT_NE(form.m_pobjEST99LNutzungswertWohnung_Altenteiler, nullptr);
    EXPECT_EQ(form.m_pobjEST99LNutzungswertWohnung_Altenteiler->m_Bad, 1);
    // The self-used dwelling was never created, so only the retired farmer's dwelling comes back.
    EXPECT_EQ(form.m_pobjEST99LNutzungswertWohnung_Selbstgenutzt, nullptr);
}

}  // namespace
