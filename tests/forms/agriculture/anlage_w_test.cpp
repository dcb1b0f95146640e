/*
 * Tests for the form maps of Anlage W, each run against the fixture's database `db` or, in the
 * last test, a file that is closed and opened again. A map is built over a record (`StFormular`
 * for the form, `StFormularDimension` for its parts) and copies the record's typed slots into its
 * members. Store(1, 0) writes the map and its sub-maps back, and Store(0, 0) writes only the map
 * itself. The tests cover several things: the member tables that tie each member to a type and a
 * slot index, which sub-records a map finds or makes, the rounding of the wine-growing share, the
 * unit-by-unit area difference, and the move of each older int into its long, including after a
 * reload and a reopen.
 */
#include "forms/agriculture/EST99W.h"

#include "agriculture_test_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <type_traits>

namespace {

using agriculture::CreateSubObject;
using member_table::ExpectMemberTable;
using agriculture::FindEmbedded;
using member_table::Listing;
using Lines = std::vector<std::string>;

// Adds nothing to its base fixture; each test uses the `db` that the base provides.
class AnlageWTest : public member_table::DatabaseTest {};

TEST_F(AnlageWTest, MemberTables) {
    // Each entry is a member name, its field type and its index among the slots of that type, so
    // indexes count separately per type; the three area units sit at int slots 0 to 2, with
    // hectares at 2.
    ExpectMemberTable<EST99WBetrBeschr>(
        db, {{"m_Flaeche_qm", FeldTypInt, 0}, {"m_Flaeche_a", FeldTypInt, 1}, {"m_Flaeche_ha", FeldTypInt, 2}});
    // The five older ints take int slots 0 to 4, and their longs take long slots 0 to 4 in the
    // same order, so each older int shares its index with the long it moves into (the grapes are
    // int 4 and long 4).
    ExpectMemberTable<EST99WMengeAngaben>(db, {
                                                           {"m_FlaschenweinLiterOld", FeldTypInt, 0},
                                                           {"m_FassweinLiterOld", FeldTypInt, 1},
                                                           {"m_MostLiterOld", FeldTypInt, 2},
                                                           {"m_MaischeKgOld", FeldTypInt, 3},
                                                           {"m_TraubenKgOld", FeldTypInt, 4},
                                                           {"m_FlaschenweinLiter", FeldTypLong, 0},
                                                           {"m_FassweinLiter", FeldTypLong, 1},
                                                           {"m_MostLiter", FeldTypLong, 2},
                                                           {"m_MaischeKg", FeldTypLong, 3},
                                                           {"m_TraubenKg", FeldTypLong, 4},
                                                       });
    // Betrag and date slots are numbered separately, so the harvest year is date 0 while the
    // advance payments are Betrag 4; ReceiptsMapOnlyTheHarvestsThatExist reads that Betrag 4 back
    // as m_Vorauszahlungen.
    ExpectMemberTable<EST99WErnten>(db, {
                                            {"m_Verrechnungen", FeldTypBetrag, 0},
                                            {"m_Gutschriften", FeldTypBetrag, 1},
                                            {"m_Nachzahlungen", FeldTypBetrag, 2},
                                            {"m_Abschlusszahlungen", FeldTypBetrag, 3},
                                            {"m_Vorauszahlungen", FeldTypBetrag, 4},
                                            {"m_ErnteJahr", FeldTypPtDate, 0},
                                        });
    // The older own consumption is int 0 and its long is long 0; the two label strings count from
    // 0 again among the string slots.
    ExpectMemberTable<EST99WBetriebseinnahmen>(db, {
                                                                {"m_EigenverbrauchLiterOld", FeldTypInt, 0},
                                                                {"m_SelbstvermarktungBesen", FeldTypBetrag, 0},
                                                                {"m_Summe", FeldTypBetrag, 1},
                                                                {"m_Ausgleichsleistungen", FeldTypBetrag, 2},
                                                                {"m_SonstigeEinnahmen2", FeldTypBetrag, 3},
                                                                {"m_SonstigeEinnahmen1", FeldTypBetrag, 4},
                                                                {"m_VeraeusserungEntnahme", FeldTypBetrag, 5},
                                                                {"m_OeffentlicheZuschuesse", FeldTypBetrag, 6},
                                                                {"m_Entschaedigungen", FeldTypBetrag, 7},
                                                                {"m_Zinsen", FeldTypBetrag, 8},
                                                                {"m_EigenverbrauchNutzungen", FeldTypBetrag, 9},
                                                                {"m_Eigenverbrauch", FeldTypBetrag, 10},
                                                                {"m_BesenStraussenwirtschaft", FeldTypBetrag, 11},
                                                                {"m_Selbstvermarktung", FeldTypBetrag, 12},
                                                                {"m_SonstigeEinnahmenBezeichnung2", FeldTypPtString, 0},
                                                                {"m_SonstigeEinnahmenBezeichnung1", FeldTypPtString, 1},
                                                                {"m_EigenverbrauchLiter", FeldTypLong, 0},
                                                            });
    ExpectMemberTable<EST99WBABetraege>(db, {{"m_Gesamtbetrag", FeldTypBetrag, 0}, {"m_vH", FeldTypProzent, 0}});
    ExpectMemberTable<EST99WBetriebsausgaben>(db, {
                                                      {"m_Summe", FeldTypBetrag, 0},
                                                      {"m_Besenwirtschaft", FeldTypBetrag, 1},
                                                      {"m_Wildschutz", FeldTypBetrag, 2},
                                                      {"m_Beregnung", FeldTypBetrag, 3},
                                                      {"m_Frostschutz", FeldTypBetrag, 4},
                                                      {"m_Weinvertrieb", FeldTypBetrag, 5},
                                                      {"m_Zucker", FeldTypBetrag, 6},
                                                      {"m_Traubenvollernter", FeldTypBetrag, 7},
                                                      {"m_Hubschrauber", FeldTypBetrag, 8},
                                                      {"m_BeitragFlurbereinigung", FeldTypBetrag, 9},
                                                      {"m_Hagelversicherung", FeldTypBetrag, 10},
                                                      {"m_Pachtzinsen", FeldTypBetrag, 11},
                                                      {"m_Schuldzinsen", FeldTypBetrag, 12},
                                                      {"m_LoehneAushilfskraefte", FeldTypBetrag, 13},
                                                      {"m_LoehneStaendigBeschaeftigte", FeldTypBetrag, 14},
                                                      {"m_KostenFuerFlaschenwein", FeldTypBetrag, 15},
                                                      {"m_Ausbaukosten", FeldTypBetrag, 16},
                                                      {"m_AfAWeinberg", FeldTypBetrag, 17},
                                                      {"m_AfAMaschine", FeldTypBetrag, 18},
                                                      {"m_AfAWirtschaftsgebaeude", FeldTypBetrag, 19},
                                                      {"m_UnterhaltungWeinberg", FeldTypBetrag, 20},
                                                      {"m_UnterhaltungMaschine", FeldTypBetrag, 21},
                                                      {"m_UnterhaltungWirtschaftsgebaeude", FeldTypBetrag, 22},
                                                      {"m_Grundsteuer", FeldTypBetrag, 23},
                                                      {"m_Strom", FeldTypBetrag, 24},
                                                      {"m_Heizung", FeldTypBetrag, 25},
                                                      {"m_WasserAbwasser", FeldTypBetrag, 26},
                                                      {"m_SonstigesWirtschaftgueterBez", FeldTypPtString, 0},
                                                      {"m_SonstigesArbeitskleidung", FeldTypPtString, 1},
                                                  });
    // Unlike the parts, the form keeps its older wine stock at int 1 but its long at long 0, which
    // is why the helpers below are called with (1, 0) for EST99W.
    ExpectMemberTable<EST99W, StFormular>(db, {
                                                           {"m_MengenangabenFuerWjAbJuli", FeldTypUShort, 0},
                                                           {"m_WeinBestandLiterOld", FeldTypInt, 1},
                                                           {"m_Gewinn", FeldTypBetrag, 0},
                                                           {"m_Schulden", FeldTypBetrag, 1},
                                                           {"m_Forderung", FeldTypBetrag, 2},
                                                           {"m_WeinBestandDM", FeldTypBetrag, 3},
                                                           {"m_BetriebsausgabenWohnung", FeldTypBetrag, 4},
                                                           {"m_MietwertWohnung", FeldTypBetrag, 5},
                                                           {"m_NameVorname", FeldTypPtString, 0},
                                                           {"m_WeinBestandLiter", FeldTypLong, 0},
                                                       });
}

// The listing gives the record's own field count, then one block per sub-object between "<" and
// ">". An empty form shows its four pointer sub-objects with nothing inside, while each of its
// three embedded areas already lists its 3 fields.
TEST_F(AnlageWTest, FieldListsOfTheRecordsWithSubRecords) {
    EST99W form(&db);
    EXPECT_EQ(Listing(form, true),
              (Lines{"10 fields", "<4 m_pobjEST99WMengeAngabenZukauf EST99WMengeAngaben", ">",
                     "<4 m_pobjEST99WMengeAngabenVerkauf EST99WMengeAngaben", ">",
                     "<4 m_pobjEST99WBetriebseinnahmen EST99WBetriebseinnahmen", ">",
                     "<4 m_pobjEST99WBetriebsausgaben EST99WBetriebsausgaben", ">",
                     "<8 m_EST99WFlaecheNichtBestockt EST99WBetrBeschr", "3 fields", ">",
                     "<8 m_EST99WBewFlaeche EST99WBetrBeschr", "3 fields", ">",
                     "<8 m_EST99WJungFelder EST99WBetrBeschr", "3 fields", ">"}));

    // The 17 fields match the 17 member table entries, and the three harvest pointers are listed
    // by array index 0 to 2 with nothing inside.
    EST99WBetriebseinnahmen receipts(&db);
    Lines expected{"17 fields"};
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {"<4 m_pobjEST99WErnten[" + std::to_string(i) + "] EST99WErnten", ">"});
    EXPECT_EQ(Listing(receipts, true), expected);

    // The fifteen embedded line items in the order the listing must show them; the position in
    // this array is also the dimension number each line must carry.
    const char* lines[] = {"m_SonstigesWirtschaftgueter", "m_UmsatzsteuerAnFinanzamt", "m_Sonderabschreibungen",
                           "m_FrostUndWildSchutz", "m_ZinsenUndVersicherung", "m_Loehne", "m_Abschreibungen",
                           "m_Unterhaltung", "m_SonstigesMaterial", "m_UmsatzsteuerAufAnlagegueter",
                           "m_Sachversicherungen", "m_TreibUndSchmierstoffe", "m_Versorgung", "m_Pflanzenschutz",
                           "m_Duengung"};
    // Constructing the expenses map adds 16 objects to the database, so its embedded lines get
    // their records at once, unlike pointer sub-objects, which stay absent until one exists.
    const size_t before = db.ObjectCount();
    EST99WBetriebsausgaben expenses(&db);
    EXPECT_EQ(db.ObjectCount() - before, 16u);  // the record and its fifteen lines
    // 29 is the 27 Betrag plus 2 string entries of the expenses member table; each line then lists
    // its own 2 fields.
    expected = {"29 fields"};
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(lines[k]);
        expected.insert(expected.end(), {std::string("<8 ") + lines[k] + " EST99WBABetraege", "2 fields", ">"});
        MapBase* line = FindEmbedded(expenses, lines[k]);
        ASSERT_NE(line, nullptr);
        // Dimension numbers follow the listing order, so m_SonstigesWirtschaftgueter is 0 and
        // m_Duengung is 14.
        EXPECT_EQ(line->GetObject()->m_DimensionNr, k);
    }
    EXPECT_EQ(Listing(expenses, true), expected);
}

// The share is vH per cent of the total, rounded up to a whole amount: 7 % of 50 is 3.5 and gives
// 4, while 25.5 % of 200 is exactly 51 and stays 51.
TEST_F(AnlageWTest, WineGrowingShareIsRoundedUpToWholeDM) {
    struct Case {
        double vH, total, share;
    };
    const Case cases[] = {
        {7, 50, 4},        // 3.5 up
        {10, 999, 100},    // 99.9 up
        {25.5, 200, 51},   // whole quotient unchanged
        {100, 12.3, 13},   // all of it, rounded up
        {0, 500, 0},       {40, 0, 0},
        {150, 100, 150},   // not capped at 100 per cent
    };
    // A fresh line per case; the two checks after the share show that computing it leaves vH and
    // the total as they were set.
    for (const auto& c : cases) {
        EST99WBABetraege line(&db);
        line.m_vH = c.vH;
        line.m_Gesamtbetrag = c.total;
        EXPECT_EQ(line.GetAnteilWeinbauInDM(), c.share) << c.vH << " % of " << c.total;
        EXPECT_EQ(line.m_vH, c.vH);
        EXPECT_EQ(line.m_Gesamtbetrag, c.total);
    }
    // A map with no database gives the same result, so the computation depends only on the two
    // members.
    EST99WBABetraege unbound;  // computes all the same
    unbound.m_vH = 7;
    unbound.m_Gesamtbetrag = 50;
    EXPECT_EQ(unbound.GetAnteilWeinbauInDM(), 4);
}

// Each unit is subtracted on its own with no borrow: 5 ha 0 a minus 0 ha 50 a gives 5 ha and -50
// a, not 4 ha 50 a.
TEST_F(AnlageWTest, AreaDifferenceGoesUnitByUnitIntoANewRecord) {
    struct Case {
        int l[3], r[3], d[3];  // ha, a, qm
    };
    const Case cases[] = {
        {{5, 0, 0}, {0, 50, 0}, {5, -50, 0}},  // no borrow between the units
        {{1, 20, 30}, {1, 20, 30}, {0, 0, 0}},
        {{0, 0, 0}, {2, 3, 4}, {-2, -3, -4}},
    };
    for (const auto& c : cases) {
        EST99WBetrBeschr left(&db), right(&db);
        left.m_Flaeche_ha = c.l[0], left.m_Flaeche_a = c.l[1], left.m_Flaeche_qm = c.l[2];
        right.m_Flaeche_ha = c.r[0], right.m_Flaeche_a = c.r[1], right.m_Flaeche_qm = c.r[2];
        // The left area is stored first so its record holds the hectares that the check further
        // down reads back through int slot 2; the store list is then cleared so that the final
        // check sees only what the subtraction itself queued.
        ASSERT_EQ(left.Store(1, 0), 0);
        GetGlobalStoreList()->Clear();
        const size_t before = db.ObjectCount();
        EST99WBetrBeschr d = left - right;
        // The difference gets exactly one new record in the same database, distinct from both
        // operands, and neither operand changes.
        EXPECT_EQ(db.ObjectCount() - before, 1u);
        EXPECT_EQ(d.m_Flaeche_ha, c.d[0]);
        EXPECT_EQ(d.m_Flaeche_a, c.d[1]);
        EXPECT_EQ(d.m_Flaeche_qm, c.d[2]);
        EXPECT_EQ(d.GetObject()->GetBase(), &db);
        EXPECT_NE(d.GetObject(), left.GetObject());
        EXPECT_NE(d.GetObject(), right.GetObject());
        EXPECT_EQ(left.m_Flaeche_ha, c.l[0]);
        EXPECT_EQ(left.GetObject()->GetInt(2), c.l[0]);
        EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);  // nothing stored
    }
    // Two differences of the same operands each make their own record, so a result never reuses an
    // earlier one.
    EST99WBetrBeschr a(&db), b(&db);
    a.m_Flaeche_a = 7;
    EST99WBetrBeschr first = a - b;
    EST99WBetrBeschr second = a - b;
    EXPECT_NE(first.GetObject(), second.GetObject());
}

// Each unit wraps in 32 bits: INT_MIN minus 1 gives INT_MAX, INT_MAX minus INT_MIN is 2^32 - 1 and
// gives -1, and -5 minus INT_MAX is -(2^31 + 4) and gives INT_MAX - 3.
TEST_F(AnlageWTest, AreaDifferenceWrapsEachUnitToThirtyTwoBits) {
    struct Case {
        int l, r, d;
    };
    const Case cases[] = {
        {INT_MIN, 1, INT_MAX},
        {INT_MAX, -1, INT_MIN},
        {INT_MIN, INT_MIN, 0},
        {INT_MAX, INT_MIN, -1},
        {-5, INT_MAX, INT_MAX - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l);
        SCOPED_TRACE(c.r);
        EST99WBetrBeschr left(&db), right(&db);
        left.m_Flaeche_ha = left.m_Flaeche_a = left.m_Flaeche_qm = c.l;
        right.m_Flaeche_ha = right.m_Flaeche_a = right.m_Flaeche_qm = c.r;
        EST99WBetrBeschr d = left - right;
        EXPECT_EQ(d.m_Flaeche_ha, c.d);
        EXPECT_EQ(d.m_Flaeche_a, c.d);
        EXPECT_EQ(d.m_Flaeche_qm, c.d);
    }
}

// No database to make a record in: the differences live in an unbound map that cannot be
// stored, so no store can report a success that no commit would write.
TEST_F(AnlageWTest, AreaDifferenceOfAnUnboundAreaIsUnbound) {
    // Only the left area is unbound, and that alone makes the difference unbound; its hectares
    // come out as 5 - 0 = 5, its ares as 0 - 50 = -50, and its square metres as INT_MIN - 1, which
    // wraps to INT_MAX.
    EST99WBetrBeschr left, right(&db);
    left.m_Flaeche_ha = 5;
    left.m_Flaeche_qm = INT_MIN;
    right.m_Flaeche_a = 50;
    right.m_Flaeche_qm = 1;
    const size_t before = db.ObjectCount();
    EST99WBetrBeschr d = left - right;
    EXPECT_EQ(db.ObjectCount(), before);
    EXPECT_EQ(d.GetObject(), nullptr);
    EXPECT_EQ(d.m_Flaeche_ha, 5);
    EXPECT_EQ(d.m_Flaeche_a, -50);
    EXPECT_EQ(d.m_Flaeche_qm, INT_MAX);
    // Both a deep and a flat store report -1 and queue nothing.
    EXPECT_EQ(d.Store(1, 0), -1);
    EXPECT_EQ(d.Store(0, 0), -1);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    EXPECT_EQ(d.m_Flaeche_a, -50);  // the failed store changes nothing
}

// Assignment copies the three numbers but keeps each map's own record, so b's record still reads 0
// in int slot 2 until b is stored.
TEST_F(AnlageWTest, AreaAssignmentCopiesTheNumbersOnly) {
    EST99WBetrBeschr a(&db), b(&db);
    a.m_Flaeche_ha = 1, a.m_Flaeche_a = 2, a.m_Flaeche_qm = 3;
    b = a;
    EXPECT_EQ(b.m_Flaeche_ha, 1);
    EXPECT_EQ(b.m_Flaeche_a, 2);
    EXPECT_EQ(b.m_Flaeche_qm, 3);
    EXPECT_NE(b.GetObject(), a.GetObject());
    EXPECT_EQ(b.GetObject()->GetInt(2), 0);  // reaches the record with the next store
    // Assigning a map to itself leaves its values as they were.
    a = a;
    EXPECT_EQ(a.m_Flaeche_ha, 1);
}

// The older int of each record moves into its long on construction; -1 marks it moved.
template <class Map, class Rec>
void ExpectOlderValueMoves(PtBase& db, int olderIndex, int longIndex, int Map::*older, std::int32_t Map::*current) {
    // Each case gives what the record holds in the older int and the long, and what the map
    // members must hold after construction.
    struct Case {
        int storedOlder;
        std::int32_t storedCurrent;
        int older;
        std::int32_t current;
    };
    // 250 and 0 both move into the long, and the older member then reads -1. With -1 and -5,
    // nothing moves: the long keeps 7 and the older member keeps its value.
    const Case cases[] = {
        {250, 100, -1, 250},  // the older value wins
        {0, 7, -1, 0},        // 0 moves too
        {-1, 7, -1, 7},       {-5, 7, -5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Map::kClassName);
        SCOPED_TRACE(c.storedOlder);
        auto* rec = new Rec(&db);
        rec->SetInt(olderIndex, c.storedOlder);
        rec->SetLong(longIndex, c.storedCurrent);
        Map map(rec);
        EXPECT_EQ(map.*older, c.older);
        EXPECT_EQ(map.*current, c.current);
        // Construction changes only the map's members; the record keeps its older int until a
        // store writes the map back.
        EXPECT_EQ(rec->GetInt(olderIndex), c.storedOlder);  // memory only until a store
    }
}

// The slot pairs are int 4 and long 4 for the grapes, int 0 and long 0 for own consumption, and
// int 1 and long 0 for the form's wine stock.
TEST_F(AnlageWTest, OlderMembersMoveIntoTheirLongs) {
    ExpectOlderValueMoves<EST99WMengeAngaben, StFormularDimension>(db, 4, 4, &EST99WMengeAngaben::m_TraubenKgOld,
                                                                   &EST99WMengeAngaben::m_TraubenKg);
    ExpectOlderValueMoves<EST99WBetriebseinnahmen, StFormularDimension>(
        db, 0, 0, &EST99WBetriebseinnahmen::m_EigenverbrauchLiterOld, &EST99WBetriebseinnahmen::m_EigenverbrauchLiter);
    ExpectOlderValueMoves<EST99W, StFormular>(db, 1, 0, &EST99W::m_WeinBestandLiterOld, &EST99W::m_WeinBestandLiter);

    // The five quantities move each on their own.
    auto* rec = new StFormularDimension(&db);
    // All longs start at 9, so a 9 afterwards means that quantity did not move. Flaschenwein 10
    // moves, Fasswein -1 keeps 9, Most 30 moves, Maische -2 keeps 9 and its older member stays -2,
    // and Trauben 0 moves to 0.
    for (int i = 0; i < 5; ++i) rec->SetLong(i, 9);
    rec->SetInt(0, 10), rec->SetInt(1, -1), rec->SetInt(2, 30), rec->SetInt(3, -2), rec->SetInt(4, 0);
    EST99WMengeAngaben q(rec);
    EXPECT_EQ(q.m_FlaschenweinLiter, 10);
    EXPECT_EQ(q.m_FassweinLiter, 9);
    EXPECT_EQ(q.m_MostLiter, 30);
    EXPECT_EQ(q.m_MaischeKg, 9);
    EXPECT_EQ(q.m_TraubenKg, 0);
    EXPECT_EQ(q.m_MaischeKgOld, -2);
}

// A reload moves again what the record still holds as older, so an edit made after it
// survives the store and the next map.
template <class Map, class Rec>
void ExpectReloadKeepsTheMove(PtBase& db, int olderIndex, int longIndex, int Map::*older,
                              std::int32_t Map::*current) {
    // Refresh and LoadAll are both taken as int-returning member pointers and checked alike.
    for (int (Map::*reload)() : {&Map::Refresh, &Map::LoadAll}) {
        SCOPED_TRACE(Map::kClassName);
        SCOPED_TRACE(reload == &Map::Refresh ? "Refresh" : "LoadAll");
        auto* rec = new Rec(&db);
        rec->SetInt(olderIndex, 250);
        rec->SetLong(longIndex, 100);
        {
            Map map(rec);
            // The reload reads the record, which still holds 250 as older since nothing was
            // stored, and moves it into the member again; the stored long of 100 must not show.
            ASSERT_EQ((map.*reload)(), 0);
            EXPECT_EQ(map.*current, 250);
            EXPECT_EQ(map.*older, -1);
            map.*current = 300;
            // A deep store writes both slots, -1 into the older int and the edited 300 into the
            // long, so the next map finds nothing to move and shows 300.
            ASSERT_EQ(map.Store(1, 0), 0);
        }
        EXPECT_EQ(rec->GetInt(olderIndex), -1);
        EXPECT_EQ(rec->GetLong(longIndex), 300);
        Map again(rec);
        EXPECT_EQ(again.*current, 300);
        EXPECT_EQ(again.*older, -1);
    }
}

TEST_F(AnlageWTest, ReloadMovesTheOlderValueAgainSoAnEditSurvives) {
    ExpectReloadKeepsTheMove<EST99WMengeAngaben, StFormularDimension>(db, 4, 4, &EST99WMengeAngaben::m_TraubenKgOld,
                                                                      &EST99WMengeAngaben::m_TraubenKg);
    ExpectReloadKeepsTheMove<EST99WBetriebseinnahmen, StFormularDimension>(
        db, 0, 0, &EST99WBetriebseinnahmen::m_EigenverbrauchLiterOld, &EST99WBetriebseinnahmen::m_EigenverbrauchLiter);
    ExpectReloadKeepsTheMove<EST99W, StFormular>(db, 1, 0, &EST99W::m_WeinBestandLiterOld,
                                                 &EST99W::m_WeinBestandLiter);
}

// After a flat store the sub-records still hold their older values; a reload of the form
// shows the moved values throughout, and a deep store then writes them.
TEST_F(AnlageWTest, FormReloadAfterAFlatStoreShowsTheMovedValues) {
    // The form's sub-records are found by dimension number: 0 is the bought quantities and 2 the
    // receipts.
    for (bool loadAll : {false, true}) {
        SCOPED_TRACE(loadAll ? "LoadAll" : "Refresh");
        auto* rec = new StFormular(&db);
        rec->SetInt(1, 5000);
        auto* bought = new StFormularDimension(&db);
        bought->m_DimensionNr = 0;
        bought->SetInt(2, 70);  // older must
        rec->m_SubRecords.Insert(bought, 0);
        auto* receipts = new StFormularDimension(&db);
        receipts->m_DimensionNr = 2;
        receipts->SetInt(0, 1200);  // older own consumption
        rec->m_SubRecords.Insert(receipts, 2);

        EST99W form(rec);
        // A flat store leaves the bought record's older 70 in place, so the reload must move it
        // again from the sub-record rather than rely on an earlier store.
        ASSERT_EQ(form.Store(0, 0), 0);
        EXPECT_EQ(bought->GetInt(2), 70);
        ASSERT_EQ(loadAll ? form.LoadAll() : form.Refresh(), 0);
        EXPECT_EQ(form.m_WeinBestandLiter, 5000);
        EXPECT_EQ(form.m_WeinBestandLiterOld, -1);
        EXPECT_EQ(form.m_pobjEST99WMengeAngabenZukauf->m_MostLiter, 70);
        EXPECT_EQ(form.m_pobjEST99WMengeAngabenZukauf->m_MostLiterOld, -1);
        EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_EigenverbrauchLiter, 1200);
        EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_EigenverbrauchLiterOld, -1);
        // Only the deep store writes the moved values into the sub-records: -1 into each older int
        // and the quantity into its long.
        ASSERT_EQ(form.Store(1, 0), 0);
        EXPECT_EQ(bought->GetInt(2), -1);
        EXPECT_EQ(bought->GetLong(2), 70);
        EXPECT_EQ(receipts->GetInt(0), -1);
        EXPECT_EQ(receipts->GetLong(0), 1200);
    }
}

// Every value in 32 bits travels unchanged between record and member, both ways.
TEST_F(AnlageWTest, LongMembersHoldThirtyTwoBits) {
    // The three long members are pinned to 32 bits at compile time.
    static_assert(std::is_same_v<decltype(EST99W::m_WeinBestandLiter), std::int32_t>);
    static_assert(std::is_same_v<decltype(EST99WBetriebseinnahmen::m_EigenverbrauchLiter), std::int32_t>);
    static_assert(std::is_same_v<decltype(EST99WMengeAngaben::m_MaischeKg), std::int32_t>);
    // Each older int is set to -1 so nothing moves, and the long alone carries the value from
    // INT32_MIN to INT32_MAX into the member.
    for (std::int32_t v : {INT32_MIN, -1, 0, INT32_MAX}) {
        SCOPED_TRACE(v);
        auto* q = new StFormularDimension(&db);
        q->SetInt(3, -1);
        q->SetLong(3, v);
        auto* f = new StFormular(&db);
        f->SetInt(1, -1);
        f->SetLong(0, v);
        EST99WMengeAngaben quantities(q);
        EST99W form(f);
        EXPECT_EQ(quantities.m_MaischeKg, v);
        EXPECT_EQ(form.m_WeinBestandLiter, v);
        // The records are overwritten with 7 behind the maps, so reading back v after the stores
        // shows that a store writes the members' full 32-bit values over whatever the record held.
        q->SetLong(3, 7);
        f->SetLong(0, 7);
        ASSERT_EQ(quantities.Store(1, 0), 0);
        ASSERT_EQ(form.Store(1, 0), 0);
        EXPECT_EQ(q->GetLong(3), v);
        EXPECT_EQ(f->GetLong(0), v);
        MapQuery query;
        // The query carries the wine stock as its `long` alternative, and the check compares it
        // with the original 32-bit value.
        ASSERT_EQ(form.FillQuery(&query), 0);
        EXPECT_EQ(std::get<long>(query.Find("m_WeinBestandLiter")->m_Value), v);
    }
}

// Only a dimension 1 sub-record exists, so only the sold quantities get a map, and its older mash
// of 40 moves into m_MaischeKg.
TEST_F(AnlageWTest, FormMapsTheSubRecordsItFindsAndMovesTheirQuantities) {
    auto* rec = new StFormular(&db);
    rec->SetInt(1, 5000);  // older wine stock
    auto* sold = new StFormularDimension(&db);
    sold->m_DimensionNr = 1;
    sold->SetInt(3, 40);  // older mash
    rec->m_SubRecords.Insert(sold, 1);

    EST99W form(rec);
    EXPECT_EQ(form.m_pobjEST99WMengeAngabenZukauf, nullptr);
    EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen, nullptr);
    EXPECT_EQ(form.m_pobjEST99WBetriebsausgaben, nullptr);
    ASSERT_NE(form.m_pobjEST99WMengeAngabenVerkauf, nullptr);
    EXPECT_EQ(form.m_pobjEST99WMengeAngabenVerkauf->m_MaischeKg, 40);
    EXPECT_EQ(form.m_WeinBestandLiter, 5000);
    // The three areas are made at once, numbered 4 to 6.
    EXPECT_EQ(form.m_EST99WFlaecheNichtBestockt.GetObject()->m_DimensionNr, 4);
    EXPECT_EQ(form.m_EST99WBewFlaeche.GetObject()->m_DimensionNr, 5);
    EXPECT_EQ(form.m_EST99WJungFelder.GetObject()->m_DimensionNr, 6);

    // A flat store leaves the sub-objects alone.
    ASSERT_EQ(form.Store(0, 0), 0);
    EXPECT_EQ(rec->GetInt(1), -1);
    EXPECT_EQ(rec->GetLong(0), 5000);
    EXPECT_EQ(sold->GetInt(3), 40);
    EXPECT_FALSE(GetGlobalStoreList()->Contains(sold));
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(sold->GetInt(3), -1);
    EXPECT_EQ(sold->GetLong(3), 40);
}

// Only the harvest at dimension 1 gets a map; its Betrag 4 of 300 shows as m_Vorauszahlungen, and
// indexes 0 and 2 stay null.
TEST_F(AnlageWTest, ReceiptsMapOnlyTheHarvestsThatExist) {
    auto* rec = new StFormularDimension(&db);
    auto* harvest = new StFormularDimension(&db);
    harvest->m_DimensionNr = 1;
    harvest->SetDouble(PtKindBetrag, 4, 300);
    rec->m_SubRecords.Insert(harvest, 1);
    EST99WBetriebseinnahmen receipts(rec);
    EXPECT_EQ(receipts.m_pobjEST99WErnten[0], nullptr);
    EXPECT_EQ(receipts.m_pobjEST99WErnten[2], nullptr);
    ASSERT_NE(receipts.m_pobjEST99WErnten[1], nullptr);
    EXPECT_EQ(receipts.m_pobjEST99WErnten[1]->m_Vorauszahlungen, 300);
}

// Adds nothing to its base fixture; the test uses the `path` that the base provides for its file.
class AnlageWFileTest : public agriculture::FileTest {};

// The first block fills the form across the pointer sub-objects, an embedded area and an expense
// line, does a deep store, sets the form as root "W" and commits. The file object is destroyed at
// the block's end, and the rest reads everything back from a fresh open.
TEST_F(AnlageWFileTest, WholeFormSurvivesReopening) {
    {
        PtBase file;
        ASSERT_EQ(file.Create(path.string()), PtOk) << file.LastError();
        EST99W form(&file);
        form.m_NameVorname = "Weinbauer, Erika";
        form.m_WeinBestandLiter = 12000;
        form.m_MengenangabenFuerWjAbJuli = 1;
        form.m_EST99WJungFelder.m_Flaeche_a = 35;
        // CreateSubObject returns the new sub-map, so members can be set on it straight away.
        CreateSubObject(form, "m_pobjEST99WMengeAngabenZukauf", form.m_pobjEST99WMengeAngabenZukauf)->m_MostLiter = 800;
        auto* receipts = CreateSubObject(form, "m_pobjEST99WBetriebseinnahmen", form.m_pobjEST99WBetriebseinnahmen);
        receipts->m_EigenverbrauchLiter = 60;
        receipts->m_SonstigeEinnahmenBezeichnung1 = "Pacht";
        auto* harvest = CreateSubObject(*receipts, "m_pobjEST99WErnten[2]", receipts->m_pobjEST99WErnten[2]);
        harvest->m_ErnteJahr = PtDate(1998, 1, 1);
        harvest->m_Abschlusszahlungen = 2500;
        auto* expenses = CreateSubObject(form, "m_pobjEST99WBetriebsausgaben", form.m_pobjEST99WBetriebsausgaben);
        expenses->m_Strom = 99;
        expenses->m_Duengung.m_Gesamtbetrag = 400;
        expenses->m_Duengung.m_vH = 75;
        // The deep store must come before the commit, since the commit writes the records and not
        // the map members.
        ASSERT_EQ(form.Store(1, 0), 0);
        file.SetRoot("W", form.GetObject());
        ASSERT_EQ(file.Commit(), PtOk) << file.LastError();
    }
    PtBase file;
    ASSERT_EQ(file.Open(path.string()), PtOk) << file.LastError();
    EST99W form(static_cast<StFormular*>(file.GetRoot("W")));
    EXPECT_STREQ(form.m_NameVorname.StrGet(), "Weinbauer, Erika");
    EXPECT_EQ(form.m_WeinBestandLiter, 12000);
    // The older wine stock reads -1 after the reopen, because the stored form holds the value in
    // its long alone.
    EXPECT_EQ(form.m_WeinBestandLiterOld, -1);
    EXPECT_EQ(form.m_MengenangabenFuerWjAbJuli, 1);
    EXPECT_EQ(form.m_EST99WJungFelder.m_Flaeche_a, 35);
    // The sold quantities and harvest 0 were never created, so they are still absent after the
    // reopen.
    EXPECT_EQ(form.m_pobjEST99WMengeAngabenVerkauf, nullptr);
    ASSERT_NE(form.m_pobjEST99WMengeAngabenZukauf, nullptr);
    EXPECT_EQ(form.m_pobjEST99WMengeAngabenZukauf->m_MostLiter, 800);
    ASSERT_NE(form.m_pobjEST99WBetriebseinnahmen, nullptr);
    EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_EigenverbrauchLiter, 60);
    EXPECT_STREQ(form.m_pobjEST99WBetriebseinnahmen->m_SonstigeEinnahmenBezeichnung1.StrGet(), "Pacht");
    EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_pobjEST99WErnten[0], nullptr);
    ASSERT_NE(form.m_pobjEST99WBetriebseinnahmen->m_pobjEST99WErnten[2], nullptr);
    EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_pobjEST99WErnten[2]->m_ErnteJahr, PtDate(1998, 1, 1));
    EXPECT_EQ(form.m_pobjEST99WBetriebseinnahmen->m_pobjEST99WErnten[2]->m_Abschlusszahlungen, 2500);
    ASSERT_NE(form.m_pobjEST99WBetriebsausgaben, nullptr);
    EXPECT_EQ(form.m_pobjEST99WBetriebsausgaben->m_Strom, 99);
    // The share is worked out from the stored line: 75 % of 400 is exactly 300.
    EXPECT_EQ(form.m_pobjEST99WBetriebsausgaben->m_Duengung.GetAnteilWeinbauInDM(), 300);
}

}  // namespace
