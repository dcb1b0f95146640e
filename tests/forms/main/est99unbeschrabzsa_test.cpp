/*
 * Tests the EST99UnBeschrAbzSA record, whose stored object has class id ClassIdVerweis1130 and
 * holds reference entries. It checks the field tables of the record and of its rows (EST99Spenden,
 * EST99Schulgeld, EST99Zinsen, EST99BerufsAusbildung), and the listing of the two training
 * sub-records, thirteen splits and four sets. It also covers store and reload with sub-record
 * numbering, the move of older amounts into empty splits at construction, and the rules
 * CalcRentenUndDauerndeLasten follows. The last test covers which values IsEmpty counts.
 */
#include "forms/main/EST99UnBeschrAbzSA.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using member_table::Listing;

class UnBeschrAbzSATest : public member_table::DatabaseTest {};

TEST_F(UnBeschrAbzSATest, MemberTables) {
    // The thirty listed fields are 22 Betrag amounts, one Prozent, five strings and two dates.
    member_table::ExpectMemberTable<EST99UnBeschrAbzSA, WithFilledSplits<StFormularVerweisDimension, 2, 13>>(
        db, {
                {"m_SummeBetraegeZuBerBeras", FeldTypBetrag, 0},
                {"m_SummeBetraegeBeras", FeldTypBetrag, 1},
                {"m_Schulgeld", FeldTypBetrag, 2},
                {"m_Zinsen", FeldTypBetrag, 3},
                {"m_SpendenWaelVer", FeldTypBetrag, 4},
                {"m_SpendenWaelVerBetriebsFA", FeldTypBetrag, 5},
                {"m_SpendenParteien", FeldTypBetrag, 6},
                {"m_SpendenParteienBetriebsFA", FeldTypBetrag, 7},
                {"m_Spenden5vHBetriebsFA", FeldTypBetrag, 8},
                {"m_Spenden5vH", FeldTypBetrag, 9},
                {"m_Spenden10vHBetriebsFA", FeldTypBetrag, 10},
                {"m_Spenden10vH", FeldTypBetrag, 11},
                {"m_DauerndeLasten", FeldTypBetrag, 12},
                {"m_RentenGezahlt", FeldTypBetrag, 13},
                {"m_SummeUmsaetzLoehne", FeldTypBetrag, 14},
                {"m_SteuerberatungsKosten", FeldTypBetrag, 15},
                {"m_HauswBeschaeftVerh", FeldTypBetrag, 16},
                {"m_UnterhaltsLeistung", FeldTypBetrag, 17},
                {"m_KiStErstattung", FeldTypBetrag, 18},
                {"m_KiStZahlung", FeldTypBetrag, 19},
                {"m_HauswEinnahmenErgebnis", FeldTypBetrag, 20},
                {"m_HauswEinnahmen", FeldTypBetrag, 21},
                {"m_RentenAbziehbar", FeldTypProzent, 0},
                {"m_BezeichnungSchule", FeldTypPtString, 0},
                {"m_BerufsAusbBezeichnung", FeldTypPtString, 1},
                {"m_DauerndeLastenBezeichnung", FeldTypPtString, 2},
                {"m_RentenBezeichnung", FeldTypPtString, 3},
                {"m_BerufsAusbAufwendungsart", FeldTypPtString, 4},
                {"m_HauswBeschaeftVerhBis", FeldTypPtDate, 0},
                {"m_HauswBeschaeftVerhVon", FeldTypPtDate, 1},
            });
    member_table::ExpectMemberTable<EST99BerufsAusbildung>(db, {
                                                                   {"m_AuswaertigKennzeichen", FeldTypUShort, 0},
                                                                   {"m_BetragZuBeruecksichtigen", FeldTypBetrag, 0},
                                                                   {"m_Betrag", FeldTypBetrag, 1},
                                                               });
    member_table::ExpectMemberTable<EST99Spenden>(db, {
                                                          {"m_Typ", FeldTypInt, 0},
                                                          {"m_NachweisBetrag", FeldTypBetrag, 0},
                                                          {"m_Betrag", FeldTypBetrag, 1},
                                                          {"m_Bezeichnung", FeldTypPtString, 0},
                                                      });
    // Schulgeld and Zinsen rows share the same two-field layout, so one table checks both.
    const std::vector<member_table::Field> row{{"m_Betrag", FeldTypBetrag, 0}, {"m_Bezeichnung", FeldTypPtString, 0}};
    member_table::ExpectMemberTable<EST99Schulgeld>(db, row);
    member_table::ExpectMemberTable<EST99Zinsen>(db, row);

    EST99UnBeschrAbzSA sa(&db);
    EXPECT_EQ(sa.GetObject()->GetClassId().m_Number, ClassIdVerweis1130);  // carries reference entries
    // The spouse's training sub-record is listed before the taxpayer's. The thirteen splits and
    // the four sets follow.
    std::vector<std::string> expected{"30 fields", "<4 m_pobjEST99BerufsAusbildungEhegatte EST99BerufsAusbildung", ">",
                                      "<4 m_pobjEST99BerufsAusbildungStpfl EST99BerufsAusbildung", ">"};
    for (const char* name : {"m_GetrUnterhaltsLeistung", "m_GetrHauswEinnahmenErgebnis", "m_GetrSteuerberatungsKosten",
                             "m_GetrSchulgeld", "m_GetrSpenden10vH", "m_GetrSpenden5vH", "m_GetrSpendenParteien",
                             "m_GetrSpendenWaelVer", "m_GetrSpenden10vHBetriebsFA", "m_GetrSpenden5vHBetriebsFA",
                             "m_GetrSpendenParteienBetriebsFA", "m_GetrSpendenWaelVerBetriebsFA",
                             "m_GetrSumRentenDauerndeLasten"}) {
        expected.push_back(std::string("<8 ") + name + " EST99GetrennteVeranlDaten");
        expected.push_back("2 fields");
        expected.push_back(">");
    }
    // The child school-fee set is an EST99KindQSet that holds references to other records, not
    // rows of its own.
    for (const char* set : {"<2 m_objSetEST99Spenden EST99SpendenSet", "<2 m_objSetEST99Schulgeld EST99SchulgeldSet",
                            "<2 m_objSetEST99Zinsen EST99ZinsenSet", "<10 m_objSetEST99KindSchulgeld EST99KindQSet"}) {
        expected.push_back(set);
        expected.push_back(">");
    }
    EXPECT_EQ(Listing(sa, true), expected);
    EXPECT_EQ(EST99Spenden(&db).IsEmpty(), 0);
    EXPECT_EQ(EST99Zinsen(&db).IsEmpty(), 0);
    EXPECT_EQ(EST99BerufsAusbildung(&db).IsEmpty(), 0);
}

TEST_F(UnBeschrAbzSATest, StoresAndReloadsWithTrainingRecordsRowsAndChildren) {
    // The child is a separate record. It enters the form only as a reference, and the reload
    // counts one entry for it.
    auto* child = new StFormularDimension(&db);
    EST99UnBeschrAbzSA sa(&db);
    auto* stpfl = CreateSub<EST99BerufsAusbildung>(sa, "m_pobjEST99BerufsAusbildungStpfl");
    auto* eheg = CreateSub<EST99BerufsAusbildung>(sa, "m_pobjEST99BerufsAusbildungEhegatte");
    ASSERT_TRUE(stpfl && eheg);
    stpfl->m_Betrag = 1100;
    eheg->m_Betrag = 2200;
    NewElement<EST99Spenden>(sa.m_objSetEST99Spenden)->m_Typ = -3;
    NewElement<EST99Schulgeld>(sa.m_objSetEST99Schulgeld)->m_Bezeichnung = "Internat";
    NewElement<EST99Zinsen>(sa.m_objSetEST99Zinsen)->m_Betrag = 42;
    // AddReference returns 0 on success.
    ASSERT_EQ(sa.m_objSetEST99KindSchulgeld.AddReference(child), 0);
    sa.m_GetrSchulgeld.m_Gesamt = 3000;
    ASSERT_EQ(sa.Store(1, 0), 0);
    // The spouse's record is number 0 although the taxpayer's is declared first.
    EXPECT_EQ(eheg->GetObject()->m_DimensionNr, 0);
    EXPECT_EQ(stpfl->GetObject()->m_DimensionNr, 1);

    EST99UnBeschrAbzSA reloaded(sa.GetObject());
    ASSERT_TRUE(reloaded.m_pobjEST99BerufsAusbildungStpfl && reloaded.m_pobjEST99BerufsAusbildungEhegatte);
    EXPECT_EQ(reloaded.m_pobjEST99BerufsAusbildungStpfl->m_Betrag, 1100);
    EXPECT_EQ(reloaded.m_pobjEST99BerufsAusbildungEhegatte->m_Betrag, 2200);
    EXPECT_EQ(ElementAt<EST99Spenden>(reloaded.m_objSetEST99Spenden, 0)->m_Typ, -3);
    EXPECT_EQ(ElementAt<EST99Schulgeld>(reloaded.m_objSetEST99Schulgeld, 0)->m_Bezeichnung, PtString("Internat"));
    EXPECT_EQ(ElementAt<EST99Zinsen>(reloaded.m_objSetEST99Zinsen, 0)->m_Betrag, 42);
    EXPECT_EQ(reloaded.m_objSetEST99KindSchulgeld.GetNum(), 1);
    EXPECT_EQ(reloaded.m_GetrSchulgeld.m_Gesamt, 3000);
}

// Here the move happens as soon as the form is built from the record, so the members are read
// straight after construction. A value of 50 moves only into a split whose total and spouse share
// are both 0. A spouse share of 10 blocks the move, and -20 never moves.
TEST_F(UnBeschrAbzSATest, OlderAmountsMoveIntoEmptySplitValues) {
    struct Case {
        const char* what;
        double older, total, spouse;
        double olderAfter, totalAfter;
    };
    const Case cases[] = {
        {"empty split takes it", 50, 0, 0, 0, 50},
        {"a spouse share alone keeps it", 50, 0, 10, 50, 0},
        {"negative never moves", -20, 0, 0, -20, 0},
    };
    for (const Case& c : cases) {
        auto* record = new StFormularVerweisDimension(&db);
        // Betrag 2 pairs with split sub-record 5, and Betrag 9 with sub-record 7. Both pairs get
        // the same case values.
        record->SetDouble(PtKindBetrag, 2, c.older);  // m_Schulgeld
        record->SetDouble(PtKindBetrag, 9, c.older);  // m_Spenden5vH
        AddSplit(record, 5, c.total, c.spouse);       // m_GetrSchulgeld
        AddSplit(record, 7, c.total, c.spouse);       // m_GetrSpenden5vH
        EST99UnBeschrAbzSA sa(record);
        EXPECT_EQ(sa.m_Schulgeld, c.olderAfter) << c.what;
        EXPECT_EQ(sa.m_GetrSchulgeld.m_Gesamt, c.totalAfter) << c.what;
        EXPECT_EQ(sa.m_Spenden5vH, c.olderAfter) << c.what;
        EXPECT_EQ(sa.m_GetrSpenden5vH.m_Gesamt, c.totalAfter) << c.what;
        // In the moving case the spouse share was 0 anyway, so the share is unchanged in every
        // case.
        EXPECT_EQ(sa.m_GetrSchulgeld.m_Ehegatte, c.spouse) << c.what;
    }
    // Once stored, the record has the moved shape: a second Init finds the split filled.
    auto* record = new StFormularVerweisDimension(&db);
    record->SetDouble(PtKindBetrag, 17, 700);  // m_UnterhaltsLeistung
    EST99UnBeschrAbzSA sa(record);
    // The 700 at Betrag 17 has already moved at construction. After Store and Init the older field
    // reads 0 and the split still holds 700, so the stored record keeps the moved shape and
    // nothing is counted twice.
    EXPECT_EQ(sa.m_GetrUnterhaltsLeistung.m_Gesamt, 700);
    ASSERT_EQ(sa.Store(1, 0), 0);
    sa.Init();
    EXPECT_EQ(sa.m_UnterhaltsLeistung, 0);
    EXPECT_EQ(sa.m_GetrUnterhaltsLeistung.m_Gesamt, 700);
}

// The expected results follow annuities times percentage over 100, plus burdens. For example, 100
// × 27 / 100 + 10 = 37. The result becomes the split total, and a spouse share above it is cut to
// it: 50 becomes 37 while 30 stays. A result that is zero, negative, NaN or infinite returns 0 and
// clears both total and spouse share. This includes 1e300 × 1e10 and 1e308 at 200 per cent, which
// overflow. The finite 1e308 stays, and so does its spouse share of 10.
TEST_F(UnBeschrAbzSATest, RentenUndDauerndeLasten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double renten, prozent, lasten;
        double total, spouse;  // before
        double result, spouseAfter;
    };
    const Case cases[] = {
        {"share plus burdens", 100, 27, 10, 0, 50, 37, 37},
        {"spouse share within the total stays", 100, 27, 10, 0, 30, 37, 30},
        {"negative deducts nothing", 0, 0, -50, 80, 60, 0, 0},
        {"NaN deducts nothing", nan, 27, 0, 20, 10, 0, 0},
        {"NaN burdens deduct nothing", 100, 27, nan, 20, 10, 0, 0},
        {"an overflowing share deducts nothing", 1e300, 1e10, 0, 20, 10, 0, 0},
        {"an infinite annuity deducts nothing", inf, 29, 0, 20, 10, 0, 0},
        {"1e308 at 200 per cent deducts nothing", 1e308, 200, 0, 20, 10, 0, 0},
        {"infinite burdens deduct nothing", 0, 0, inf, 20, 10, 0, 0},
        {"the largest finite sum stays", 0, 0, 1e308, 20, 10, 1e308, 10},
        {"exactly zero", 0, 0, 0, 80, 60, 0, 0},
    };
    for (const Case& c : cases) {
        EST99UnBeschrAbzSA sa(&db);
        sa.m_RentenGezahlt = c.renten;
        sa.m_RentenAbziehbar = c.prozent;
        sa.m_DauerndeLasten = c.lasten;
        sa.m_GetrSumRentenDauerndeLasten.m_Gesamt = c.total;
        sa.m_GetrSumRentenDauerndeLasten.m_Ehegatte = c.spouse;
        EXPECT_EQ(sa.CalcRentenUndDauerndeLasten(), c.result) << c.what;
        EXPECT_EQ(sa.m_GetrSumRentenDauerndeLasten.m_Gesamt, c.result) << c.what;
        EXPECT_EQ(sa.m_GetrSumRentenDauerndeLasten.m_Ehegatte, c.spouseAfter) << c.what;
    }
    // A corrected burden leaves no stale deduction in the file.
    auto* record = new StFormularVerweisDimension(&db);
    // The split sub-record starts with a total of 80 and a spouse share of 60. The negative burden
    // must clear both in the stored record as well, not just in memory.
    AddSplit(record, 14, 80, 60);  // m_GetrSumRentenDauerndeLasten
    EST99UnBeschrAbzSA sa(record);
    sa.m_DauerndeLasten = -50;
    EXPECT_EQ(sa.CalcRentenUndDauerndeLasten(), 0.0);
    ASSERT_EQ(sa.Store(1, 0), 0);
    // The reload reads the same record that Store just wrote.
    EST99UnBeschrAbzSA reloaded(record);
    EXPECT_EQ(reloaded.m_GetrSumRentenDauerndeLasten.m_Gesamt, 0.0);
    EXPECT_EQ(reloaded.m_GetrSumRentenDauerndeLasten.m_Ehegatte, 0.0);
}

// IsEmpty counts several things: the deductible percentage and either training record, even an
// empty one. It also counts both church-tax amounts (NaN included), the sums and every split
// except the household-income result and the annuity sum. Interest, household income, those two
// splits, a negative school fee, the annuity name, the employment start date and donation rows
// leave it at 1.
TEST_F(UnBeschrAbzSATest, Emptiness) {
    struct Case {
        const char* what;
        std::function<void(EST99UnBeschrAbzSA&)> set;
        int expected;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, 1},
        {"values that do not count",
         [](auto& s) {
             s.m_Zinsen = 5;
             s.m_HauswEinnahmen = 5;
             s.m_GetrHauswEinnahmenErgebnis.m_Gesamt = 5;
             s.m_GetrSumRentenDauerndeLasten.m_Gesamt = 5;
             s.m_Schulgeld = -1;
             s.m_RentenBezeichnung = "Rente";
             s.m_HauswBeschaeftVerhVon = PtDate(1999, 1, 1);
             NewElement<EST99Spenden>(s.m_objSetEST99Spenden);
         },
         1},
        {"deductible percentage alone", [](auto& s) { s.m_RentenAbziehbar = 27; }, 0},
        {"taxpayer's training record with nothing in it",
         [](auto& s) { CreateSub<EST99BerufsAusbildung>(s, "m_pobjEST99BerufsAusbildungStpfl"); }, 0},
        {"spouse's training record", [](auto& s) { CreateSub<EST99BerufsAusbildung>(s, "m_pobjEST99BerufsAusbildungEhegatte"); },
         0},
        {"church tax refunded", [](auto& s) { s.m_KiStErstattung = 1; }, 0},
        {"NaN church tax", [](auto& s) { s.m_KiStZahlung = std::numeric_limits<double>::quiet_NaN(); }, 0},
        {"split of maintenance", [](auto& s) { s.m_GetrUnterhaltsLeistung.m_Ehegatte = 1; }, 0},
        {"split of school fees", [](auto& s) { s.m_GetrSchulgeld.m_Gesamt = 1; }, 0},
        {"last sum", [](auto& s) { s.m_SummeBetraegeZuBerBeras = 1; }, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a new record built from db, so the "nothing" case shows that such
        // a record starts empty.
        EST99UnBeschrAbzSA sa(&db);
        c.set(sa);
        EXPECT_EQ(sa.IsEmpty(), c.expected) << c.what;
    }
}

}  // namespace
