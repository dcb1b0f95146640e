/*
 * Drives the depreciation code of an asset (EST99Wirtschaftsgut) and its per-year value records
 * (EST99WertEntwicklung) through fixed inputs and checks the expected numbers. The first tests
 * cover the persisted member tables, emptiness and the single building blocks: month counts, begin
 * and end dates, rates by method, the stepped-rate case and the base. YearlyRunTest then runs
 * whole yearly calculations against one straight-line asset, chains residual values across records
 * and sums the records of one year. Every record is built on the fixture's db, and a year record
 * knows its year only from m_Jahr, so each test sets that field before calculating.
 */
#include "forms/property/EST99Wirtschaftsgut.h"

#include "property_test_helpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

namespace {

using member_table::Listing;

// Adds nothing to member_table::DatabaseTest; every asset and year record here is constructed on
// its db member.
class DepreciationTest : public member_table::DatabaseTest {};

TEST_F(DepreciationTest, MemberTables) {
    // Each row gives member name, field type and slot; the int slots 0 to 3 and the date slots 0
    // to 5 run separately, and the single string starts again at 0.
    member_table::ExpectMemberTable<EST99Wirtschaftsgut>(db, {
                                                                 {"m_Nutzungsdauer", FeldTypInt, 0},
                                                                 {"m_AfAMethode", FeldTypInt, 1},
                                                                 {"m_AfATyp", FeldTypInt, 2},
                                                                 {"m_DientWohnzwecken", FeldTypInt, 3},
                                                                 {"m_Bezeichnung", FeldTypPtString, 0},
                                                                 {"m_VerkauftDatum", FeldTypPtDate, 0},
                                                                 {"m_FertigstellungsDatum", FeldTypPtDate, 1},
                                                                 {"m_AnschaffungsDatum", FeldTypPtDate, 2},
                                                                 {"m_KaufVertrag", FeldTypPtDate, 3},
                                                                 {"m_BauBeginn", FeldTypPtDate, 4},
                                                                 {"m_BauAntrag", FeldTypPtDate, 5},
                                                             });
    // The short m_AfAMonate and the four unsigned-short flags share one run of slots 0 to 4, while
    // amounts, percentages and dates each start again at 0.
    member_table::ExpectMemberTable<EST99WertEntwicklung>(db, {
                                                                  {"m_AfAMonate", FeldTypShort, 0},
                                                                  {"m_bAusgelaufen", FeldTypUShort, 1},
                                                                  {"m_bBerechnet", FeldTypUShort, 2},
                                                                  {"m_bBMGManuell", FeldTypUShort, 3},
                                                                  {"m_bAfASatzManuell", FeldTypUShort, 4},
                                                                  {"m_Restwert", FeldTypBetrag, 0},
                                                                  {"m_RestwertVorjahr", FeldTypBetrag, 1},
                                                                  {"m_AfABetrag", FeldTypBetrag, 2},
                                                                  {"m_Bemessungsgrundlage", FeldTypBetrag, 3},
                                                                  {"m_Zugang", FeldTypBetrag, 4},
                                                                  {"m_AnschaffungsKosten", FeldTypBetrag, 5},
                                                                  {"m_FesterAfABetrag", FeldTypBetrag, 6},
                                                                  {"m_AnteilKuerzung", FeldTypProzent, 0},
                                                                  {"m_AnteilEigengenutzt", FeldTypProzent, 1},
                                                                  {"m_AfASatz", FeldTypProzent, 2},
                                                                  {"m_AbwAfASatz", FeldTypProzent, 3},
                                                                  {"m_AfAEnde", FeldTypPtDate, 0},
                                                                  {"m_AfABeginn", FeldTypPtDate, 1},
                                                                  {"m_Jahr", FeldTypPtDate, 2},
                                                              });
    EST99Wirtschaftsgut asset(&db);
    // The 11 fields are the four ints, one string and six dates listed above; the nested set of
    // year records follows as its own entry.
    EXPECT_EQ(Listing(asset, true), (std::vector<std::string>{"11 fields",
                                                              "<2 m_objSetEST99WertEntwicklung EST99WertEntwicklungSet",
                                                              ">"}));
}

TEST_F(DepreciationTest, NewAssetsStartWithoutMethodAndStoredOnesKeepIt) {
    // The int slots follow the member table above: slot 1 loads m_AfAMethode and slot 3 loads
    // m_DientWohnzwecken.
    auto* rec = new StFormularDimension(&db);
    rec->SetInt(1, 3);  // m_AfAMethode
    rec->SetInt(3, 1);  // m_DientWohnzwecken
    EST99Wirtschaftsgut stored(rec, 1);
    EXPECT_EQ(stored.m_AfAMethode, 3);
    EXPECT_EQ(stored.m_DientWohnzwecken, 1);

    // A new asset starts with method, type and residential flag all at 0, and RatesByMethod shows
    // that method 0 yields no rate unless one is entered by hand.
    EST99Wirtschaftsgut fresh(&db);
    EXPECT_EQ(fresh.m_AfAMethode, 0);
    EXPECT_EQ(fresh.m_AfATyp, 0);
    EXPECT_EQ(fresh.m_DientWohnzwecken, 0);
}

TEST_F(DepreciationTest, AnAssetIsEmptyWithoutAnyDateYear) {
    EST99Wirtschaftsgut asset(&db);
    asset.m_Bezeichnung = "Haus";
    asset.m_AfAMethode = 3;
    asset.m_Nutzungsdauer = 50;
    // A name, a method and a useful life alone leave the asset empty; only a date with a year
    // marks it as used.
    EXPECT_EQ(asset.IsEmpty(), 1);
    asset.m_VerkauftDatum = D(30, 6, 1999);
    EXPECT_EQ(asset.IsEmpty(), 0);
    // Years that cancel or wrap in 16 bits still make a dated asset.
    struct Years {
        // Empty is 1 only when all six years are 0. The years are checked one by one, not added:
        // -1999 + 1999 sums to 0, four times 16384 wraps to 0 in 16 bits, and 1 + 1 - 1 - 1 is 0,
        // yet each case still counts as dated.
        int16_t verkauft, fertig, angeschafft, vertrag, beginn, antrag;
        int empty;
    } cases[] = {{0, 0, 0, 0, 0, 0, 1},
                 {-1999, 1999, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 1, 0},
                 {16384, 16384, 16384, 16384, 0, 0, 0},
                 {1, 1, -1, -1, 0, 0, 0}};
    for (const Years& c : cases) {
        asset.m_VerkauftDatum = PtDate(c.verkauft, 1, 1);
        asset.m_FertigstellungsDatum = PtDate(c.fertig, 1, 1);
        asset.m_AnschaffungsDatum = PtDate(c.angeschafft, 1, 1);
        asset.m_KaufVertrag = PtDate(c.vertrag, 1, 1);
        asset.m_BauBeginn = PtDate(c.beginn, 1, 1);
        asset.m_BauAntrag = PtDate(c.antrag, 1, 1);
        EXPECT_EQ(asset.IsEmpty(), c.empty) << c.verkauft << " " << c.fertig << " " << c.antrag;
    }

    EST99WertEntwicklung year(&db);
    year.m_AnschaffungsKosten = 600;
    year.m_AfASatz = 2;
    // Cost and rate do not make a year record non-empty, but a basis of -1 does, so a negative
    // amount counts as present just like a positive one.
    EXPECT_EQ(year.IsEmpty(), 1);
    year.m_Bemessungsgrundlage = -1;
    EXPECT_EQ(year.IsEmpty(), 0);
}

TEST_F(DepreciationTest, BuildingBlocks) {
    EST99Wirtschaftsgut asset(&db);
    EST99WertEntwicklung year(&db);
    year.m_Jahr = D(1, 1, 1999);

    // Months count inclusively from the begin month to the end month across years: July to
    // December 1998 is 6, plus 12 for 1999, gives 18. Two days in March still count as 1.
    EXPECT_EQ(year.CalcAfAMonate(D(1, 7, 1998), D(31, 12, 1999)), 18);
    EXPECT_EQ(year.CalcAfAMonate(D(15, 3, 1999), D(20, 3, 1999)), 1);
    // PtDate takes year, month, day, while D takes day, month, year. Month 0 on both bounds means
    // the whole year, January to December, which is 12.
    EXPECT_EQ(year.CalcAfAMonate(PtDate(1999, 0, 0), PtDate(1999, 0, 0)), 12);
    // A begin after the end is not clamped: October to March gives 3 - 10 + 1 = -6.
    EXPECT_EQ(year.CalcAfAMonate(D(1, 10, 1999), D(31, 3, 1999)), -6);

    year.m_AfASatz = 2.5;
    year.m_Bemessungsgrundlage = 960;
    // The amount is basis times rate, divided by twelve and multiplied by the months: 960 at 2.5 %
    // is 24 a year, so 6 months give 12. Zero or negative months give 0.
    EXPECT_EQ(year.CalcAfABetrag(0), 0.0);
    EXPECT_EQ(year.CalcAfABetrag(-3), 0.0);
    EXPECT_EQ(year.CalcAfABetrag(6), 12.0);
    // A nonzero deviating rate replaces m_AfASatz: 5 % of 960 is 48 a year, which is 24 for six
    // months.
    year.m_AbwAfASatz = 5.0;
    EXPECT_EQ(year.CalcAfABetrag(6), 24.0);
    year.m_AbwAfASatz = -1.5;
    // GetAfASatz returns the deviating rate even when it is negative, and returns 0 for a null
    // record.
    EXPECT_EQ(GetAfASatz(&year), -1.5);
    EXPECT_EQ(GetAfASatz(nullptr), 0.0);

    asset.m_AnschaffungsDatum = D(1, 2, 1999);
    asset.m_FertigstellungsDatum = D(15, 6, 1999);
    // The begin is the later of acquisition and completion: 15.06 beats 01.02, and 01.08 beats
    // 15.06. An empty acquisition leaves completion, and a null asset gives an empty date.
    EXPECT_EQ(year.CalcAfABeginn(&asset), D(15, 6, 1999));
    asset.m_AnschaffungsDatum = D(1, 8, 1999);
    EXPECT_EQ(year.CalcAfABeginn(&asset), D(1, 8, 1999));
    asset.m_AnschaffungsDatum = PtDate();
    EXPECT_EQ(year.CalcAfABeginn(&asset), D(15, 6, 1999));
    EXPECT_EQ(year.CalcAfABeginn(nullptr), PtDate());

    // Without a sale the end is 31.12 of the record's year. A sale date in that year ends it
    // there, and a sale date without a year is ignored.
    EXPECT_EQ(year.CalcAfAEnde(&asset), D(31, 12, 1999));
    asset.m_VerkauftDatum = D(30, 4, 1999);
    EXPECT_EQ(year.CalcAfAEnde(&asset), D(30, 4, 1999));
    asset.m_VerkauftDatum = PtDate(0, 4, 30);  // no year: no sale
    EXPECT_EQ(year.CalcAfAEnde(&asset), D(31, 12, 1999));

    year.m_AnschaffungsKosten = 100.2;
    year.m_Zugang = 10;
    // The base is cost plus addition, rounded up to a whole unit: 100.2 + 10 = 110.2 becomes 111,
    // and 12345678.01 still becomes 12345679.
    EXPECT_EQ(year.CalcAfABemessungsgrundlage(), 111.0);
    year.m_AnschaffungsKosten = 12345678.01;
    year.m_Zugang = 0;
    EXPECT_EQ(year.CalcAfABemessungsgrundlage(), 12345679.0);
}

TEST_F(DepreciationTest, RatesByMethod) {
    EST99Wirtschaftsgut asset(&db);
    EST99WertEntwicklung year(&db);
    year.m_Jahr = D(1, 1, 1999);
    asset.m_AfAMethode = 1;
    // Method 1 takes 100 divided by the useful life: 50 years give 2 %, 40 give 2.5 % and 3 give
    // 33.3 %. With no life the completion date decides: before 01.01.1925 gives 2.5 % and from
    // then on 2 %. Both an empty date and the invalid date 31.02.1900 fall to 2 %. A negative life
    // gives -2 %.
    struct Case {
        int nutzungsdauer;
        PtDate fertig;
        double satz;
    } lives[] = {{50, PtDate(), 2.0},          {40, PtDate(), 2.5},        {3, PtDate(), 100.0 / 3},
                 {0, D(31, 12, 1924), 2.5},    {0, D(1, 1, 1925), 2.0},    {0, PtDate(), 2.0},
                 {0, PtDate(1900, 2, 31), 2.0}, {-50, PtDate(), -2.0}};
    for (const Case& c : lives) {
        asset.m_Nutzungsdauer = c.nutzungsdauer;
        asset.m_FertigstellungsDatum = c.fertig;
        EXPECT_EQ(year.CalcAfASatz(&asset), c.satz) << c.nutzungsdauer;
    }

    asset.m_AfAMethode = 5;
    // Method 5 yields 2.5 % whatever the asset's life.
    EXPECT_EQ(year.CalcAfASatz(&asset), 2.5);
    year.m_AfASatz = 3.0;
    // Methods 6, 11, 12 and 13 give 0 even though a stored rate of 3 is present.
    for (int methode : {6, 11, 12, 13}) {
        asset.m_AfAMethode = methode;
        EXPECT_EQ(year.CalcAfASatz(&asset), 0.0) << methode;
    }
    // Each other method listed here gives 0 unless the manual flag is set. With the flag set, a
    // nonzero deviating rate (4) wins, and failing that the stored m_AfASatz (3) is used.
    for (int methode : {0, 7, 8, 10, 14, -1}) {
        asset.m_AfAMethode = methode;
        year.m_bAfASatzManuell = 0;
        year.m_AbwAfASatz = 4.0;
        EXPECT_EQ(year.CalcAfASatz(&asset), 0.0) << methode;
        year.m_bAfASatzManuell = 1;
        EXPECT_EQ(year.CalcAfASatz(&asset), 4.0) << methode;
        year.m_AbwAfASatz = 0.0;
        EXPECT_EQ(year.CalcAfASatz(&asset), 3.0) << methode;
    }
}

TEST_F(DepreciationTest, SteppedRatesFollowCaseAndYearFromCompletion) {
    EST99Wirtschaftsgut asset(&db);
    EST99WertEntwicklung year(&db);
    year.m_Jahr = D(1, 1, 1999);
    asset.m_AfAMethode = 3;
    // The year from completion is record year minus completion year plus one, so for 1999 a
    // completion in 1992 is year 8 and one in 1991 is year 9; a completion in 2001 lies before the
    // first year and still gets the first row.
    struct Case {
        int wohn;
        int fertigJahr;
        double satz;
    } cases[] = {
        {0, 1992, 5.0}, {0, 1991, 2.5}, {0, 2001, 5.0},  // case 2: years 8, 9 and before the first
        {1, 1995, 5.0}, {1, 1989, 2.0},                  // case 3: years 5 and 11
        {1, 1970, 2.0}, {1, 1960, 1.0},                  // case 1: completed before 30.07.1981
    };
    for (const Case& c : cases) {
        asset.m_DientWohnzwecken = c.wohn;
        asset.m_FertigstellungsDatum = D(1, 6, c.fertigJahr);
        EXPECT_EQ(year.CalcAfASatz(&asset), c.satz) << c.fertigJahr;
    }
    // Expected table per case and year: case 2 is 5 % through year 8 and 1.25 % at year 50; case 3
    // is 7 % through year 4, 5 % from year 5, 2 % at year 16 and 1.25 % at year 40; case 1 is 3.5
    // % through year 12, 2 % at year 13 and 1 % at year 50. Years past each table give 0, years 0
    // or below give the first row, and cases 0 and 4 give 0.
    struct Step {
        int fall, jahr;
        double satz;
    } steps[] = {{2, 51, 0.0}, {2, 50, 1.25}, {2, 0, 5.0}, {2, -3, 5.0}, {3, 41, 0.0}, {3, 40, 1.25},
                 {3, 4, 7.0},  {3, 5, 5.0},   {3, 16, 2.0}, {1, 12, 3.5}, {1, 13, 2.0}, {1, 50, 1.0},
                 {1, 51, 0.0}, {0, 1, 0.0},   {4, 1, 0.0}};
    for (const Step& st : steps) EXPECT_EQ(GetStaffelSatz(st.fall, st.jahr), st.satz) << st.fall << "/" << st.jahr;
}

TEST_F(DepreciationTest, CaseDecision) {
    EST99WertEntwicklung year(&db);
    // A null asset has case 0, which the step table maps to rate 0.
    EXPECT_EQ(year.nTestAfaFallEST99Wirtschaftsgut(nullptr), 0);
    // A completion in 1980 keeps case 1 despite a 1996 contract, and an asset with no dates is
    // case 1. Only residential value 1 reaches case 3; 0 and 2 give case 2. Completion on
    // 01.01.1989 or in 1996, or a construction start in 1996, gives case 2, while an application
    // or contract on 01.03.1989 keeps case 3. A contract on 29.07.1981 gives case 1; one on
    // 30.07.1981 gives case 2.
    struct Case {
        PtDate fertig, vertrag, antrag, beginn;
        int wohn;
        int fall;
    } cases[] = {
        {D(15, 5, 1980), D(1, 1, 1996), PtDate(), PtDate(), 0, 1},
        {PtDate(), PtDate(), PtDate(), PtDate(), 0, 1},
        // 1989 to 1995: residential buildings case 3, all others case 2.
        {D(1, 6, 1990), PtDate(), PtDate(), PtDate(), 1, 3},
        {D(1, 6, 1990), PtDate(), PtDate(), PtDate(), 0, 2},
        {D(1, 6, 1990), PtDate(), PtDate(), PtDate(), 2, 2},
        {D(1, 1, 1989), PtDate(), PtDate(), PtDate(), 1, 2},
        {D(1, 6, 1996), PtDate(), PtDate(), PtDate(), 1, 2},
        {D(1, 6, 1990), PtDate(), D(1, 3, 1989), PtDate(), 1, 3},
        {D(1, 6, 1990), PtDate(), D(1, 3, 1989), PtDate(), 0, 2},
        {D(1, 6, 1990), D(1, 3, 1989), PtDate(), PtDate(), 1, 3},
        {D(1, 6, 1990), D(1, 3, 1989), PtDate(), PtDate(), 0, 2},
        {D(1, 6, 1990), PtDate(), PtDate(), D(1, 1, 1996), 1, 2},
        {D(1, 6, 1990), D(29, 7, 1981), PtDate(), PtDate(), 0, 1},
        {D(1, 6, 1990), D(30, 7, 1981), PtDate(), PtDate(), 0, 2},
    };
    // Each case builds a fresh asset, so no date from the previous case carries over.
    for (const Case& c : cases) {
        EST99Wirtschaftsgut asset(&db);
        asset.m_FertigstellungsDatum = c.fertig;
        asset.m_KaufVertrag = c.vertrag;
        asset.m_BauAntrag = c.antrag;
        asset.m_BauBeginn = c.beginn;
        asset.m_DientWohnzwecken = c.wohn;
        EXPECT_EQ(year.nTestAfaFallEST99Wirtschaftsgut(&asset), c.fall)
            << c.fertig.year << " " << c.vertrag.year << " " << c.antrag.year << " " << c.beginn.year;
    }

    // The first year of the schedule: 7 % for a residential building, 5 % for any other.
    EST99Wirtschaftsgut asset(&db);
    asset.m_AfAMethode = 3;
    asset.m_FertigstellungsDatum = D(1, 6, 1990);
    year.m_Jahr = D(1, 1, 1990);
    for (auto [wohn, satz] : {std::pair{1, 7.0}, {0, 5.0}}) {
        asset.m_DientWohnzwecken = wohn;
        EXPECT_EQ(year.CalcAfASatz(&asset), satz) << wohn;
    }
}

TEST_F(DepreciationTest, ANullAssetHasNoRateAndNoResidual) {
    EST99WertEntwicklung year(&db);
    year.m_Jahr = D(1, 1, 1999);
    year.m_AnschaffungsKosten = 600;
    year.m_AfASatz = 3.0;
    year.m_bAfASatzManuell = 1;
    // With a null asset every rate call and both residual calls return 0, whether the residual is
    // worked out (-1) or given (20.4). The checks after the loop show that the record's rate, cost
    // and m_RestwertVorjahr are left unchanged.
    const std::pair<const char*, std::function<double()>> calls[] = {
        {"CalcAfASatz", [&] { return year.CalcAfASatz(nullptr); }},
        {"7ABS4", [&] { return year.CalcAfASatzAfAM_7ABS4(nullptr); }},
        {"7ABS4Teil", [&] { return year.CalcAfASatzAfAM_7ABS4Teil(nullptr); }},
        {"7ABS5", [&] { return year.CalcAfASatzAfAM_7ABS5(nullptr); }},
        {"7ABS5Teil", [&] { return year.CalcAfASatzAfAM_7ABS5Teil(nullptr); }},
        {"Restwert worked out", [&] { return year.CalcRestwertVorjahres(nullptr, -1.0); }},
        {"Restwert given", [&] { return year.CalcRestwertVorjahres(nullptr, 20.4); }},
    };
    for (const auto& [name, call] : calls) EXPECT_EQ(call(), 0.0) << name;
    EXPECT_EQ(year.m_AfASatz, 3.0);
    EXPECT_EQ(year.m_AnschaffungsKosten, 600.0);
    EXPECT_EQ(year.m_RestwertVorjahr, 0.0);
}

// The asset of the straight-line examples: method 1, 50 years, bought 01.04.1999.
class YearlyRunTest : public DepreciationTest {
protected:
    // The base SetUp runs first because the asset is built on its db.
    void SetUp() override {
        DepreciationTest::SetUp();
        asset = std::make_unique<EST99Wirtschaftsgut>(&db);
        asset->m_AfAMethode = 1;
        asset->m_Nutzungsdauer = 50;
        asset->m_AnschaffungsDatum = D(1, 4, 1999);
    }
    // Adds a record for 01.01 of the given year with the given cost (600 by default). Records are
    // held through unique_ptr, so a returned reference stays valid as later records are pushed.
    EST99WertEntwicklung& Year(int jahr, double kosten = 600) {
        years.push_back(std::make_unique<EST99WertEntwicklung>(&db));
        EST99WertEntwicklung& y = *years.back();
        y.m_Jahr = D(1, 1, jahr);
        y.m_AnschaffungsKosten = kosten;
        return y;
    }
    std::unique_ptr<EST99Wirtschaftsgut> asset;
    std::vector<std::unique_ptr<EST99WertEntwicklung>> years;
};

TEST_F(YearlyRunTest, StraightLineYears) {
    EST99WertEntwicklung& y1999 = Year(1999);
    // A begin of 01.04.1999 gives April to December, 9 months. 2 % of 600 is 12 a year, so 12 × 9
    // / 12 = 9 and the residual is 600 - 9 = 591. The call returns 1 and sets m_bBerechnet.
    EXPECT_EQ(y1999.CalcEST99WertEntwicklung(asset.get()), 1);
    EXPECT_EQ(y1999.m_AfABeginn, D(1, 4, 1999));
    EXPECT_EQ(y1999.m_AfAEnde, D(31, 12, 1999));
    EXPECT_EQ(y1999.m_AfASatz, 2.0);
    EXPECT_EQ(y1999.m_Bemessungsgrundlage, 600.0);
    EXPECT_EQ(y1999.m_AfAMonate, 9);
    EXPECT_EQ(y1999.m_AfABetrag, 9.0);
    EXPECT_EQ(y1999.m_RestwertVorjahr, 0.0);
    EXPECT_EQ(y1999.m_Restwert, 591.0);
    EXPECT_EQ(y1999.m_bBerechnet, 1);
    EXPECT_EQ(y1999.m_bAusgelaufen, 0);

    EST99WertEntwicklung& y2000 = Year(2000);
    // The follow-up year works out its previous residual from the asset, 600 - 9 = 591, then takes
    // a full year of 12 to reach 579.
    y2000.bBERWGWertEntwicklung(asset.get());
    EXPECT_EQ(y2000.m_RestwertVorjahr, 591.0);
    EXPECT_EQ(y2000.m_AfAMonate, 12);
    EXPECT_EQ(y2000.m_AfABetrag, 12.0);
    EXPECT_EQ(y2000.m_Restwert, 579.0);
    EXPECT_EQ(y2000.m_AfABeginn, D(1, 4, 1999));  // the begin stays; only the working start moves

    EST99WertEntwicklung& entered = Year(2000);
    // An entered previous residual of 5 is kept, and the amount stops at it instead of the full
    // 12, leaving a residual of 0.
    entered.m_RestwertVorjahr = 5;
    entered.Berechnen(asset.get(), 0);
    EXPECT_EQ(entered.m_RestwertVorjahr, 5.0);
    EXPECT_EQ(entered.m_AfABetrag, 5.0);
    EXPECT_EQ(entered.m_Restwert, 0.0);
}

TEST_F(YearlyRunTest, EndedSteppedAndEnteredBases) {
    // A null asset still returns 1 but does not mark the record as calculated.
    EXPECT_EQ(Year(1999).CalcEST99WertEntwicklung(nullptr), 1);
    EXPECT_EQ(years.back()->m_bBerechnet, 0);

    // A sale in 1998, before the record's year, ends the asset: no months, the expired flag set,
    // and even an entered previous residual of 77 cleared to 0.
    asset->m_VerkauftDatum = D(30, 6, 1998);
    EST99WertEntwicklung& ended = Year(1999);
    ended.m_RestwertVorjahr = 77;
    ended.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(ended.m_AfAMonate, 0);
    EXPECT_EQ(ended.m_bAusgelaufen, 1);
    EXPECT_EQ(ended.m_AfABetrag, 0.0);
    EXPECT_EQ(ended.m_RestwertVorjahr, 0.0);
    EXPECT_EQ(ended.m_Restwert, 0.0);
    EXPECT_EQ(ended.m_bBerechnet, 1);

    // A sale on 30.06.1999 after a purchase in 1990 counts January to June, 6 months, and ends on
    // the sale date.
    asset->m_AnschaffungsDatum = D(1, 1, 1990);
    asset->m_VerkauftDatum = D(30, 6, 1999);
    EST99WertEntwicklung& sold = Year(1999);
    sold.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(sold.m_AfAMonate, 6);
    EXPECT_EQ(sold.m_AfAEnde, D(30, 6, 1999));

    asset->m_AfAMethode = 3;
    asset->m_AnschaffungsDatum = D(1, 10, 1999);
    asset->m_FertigstellungsDatum = D(1, 10, 1999);
    asset->m_VerkauftDatum = PtDate();
    // Stepped method 3 counts the begin year as a full year: only 3 months from October, but the
    // amount is the whole rate applied to 1000, that is rate × 10.
    EST99WertEntwicklung& stepped = Year(1999, 1000);
    stepped.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(stepped.m_AfAMonate, 3);
    EXPECT_EQ(stepped.m_AfABetrag, stepped.m_AfASatz * 10);  // a full year

    // Method 7 keeps an entered basis of 123; switching the same record to method 8 recomputes the
    // basis to the cost, 600.
    asset->m_AfAMethode = 7;
    EST99WertEntwicklung& kept = Year(1999);
    kept.m_Bemessungsgrundlage = 123;
    kept.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(kept.m_Bemessungsgrundlage, 123.0);
    asset->m_AfAMethode = 8;
    kept.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(kept.m_Bemessungsgrundlage, 600.0);

    // Method 6 has rate 0, so the record ends with no amount and a residual of 0.
    asset->m_AfAMethode = 6;
    EST99WertEntwicklung& none = Year(1999);
    none.CalcEST99WertEntwicklung(asset.get());
    EXPECT_EQ(none.m_AfABetrag, 0.0);
    EXPECT_EQ(none.m_Restwert, 0.0);
}

TEST_F(YearlyRunTest, ResidualOfThePreviousYearAndSteppedSums) {
    EST99WertEntwicklung& y = Year(1999);
    // A given previous residual is rounded up to a whole unit, 20.4 to 21. A value of -1 asks for
    // the residual to be worked out, which gives 0 in the begin year.
    EXPECT_EQ(y.CalcRestwertVorjahres(asset.get(), 20.4), 21.0);
    EXPECT_EQ(y.CalcRestwertVorjahres(asset.get(), -1.0), 0.0);  // the begin year

    asset->m_AfAMethode = 3;
    asset->m_FertigstellungsDatum = D(1, 6, 1990);  // case 3: residential, contract from 1990
    asset->m_KaufVertrag = D(1, 3, 1990);
    asset->m_DientWohnzwecken = 1;
    asset->m_AnschaffungsDatum = PtDate();
    // Case 3 at 7 % of 600 is 42 a year. Only whole years within the month count are added, so 30
    // months give 2 × 42 = 84 and 11 months give 0. A null record gives 0.
    EXPECT_EQ(CalcAfABetrag7Abs5BisVorjahr(&y, asset.get(), 30), 84.0);
    EXPECT_EQ(CalcAfABetrag7Abs5BisVorjahr(&y, asset.get(), 11), 0.0);
    EXPECT_EQ(CalcAfABetrag7Abs5BisVorjahr(nullptr, asset.get(), 30), 0.0);
    // Begun 01.01.1990: nine whole years before 1999, 4 x 42 + 5 x 30 of 600.
    EXPECT_EQ(y.CalcRestwertVorjahres(asset.get(), -1.0), 600.0 - 168 - 150);
}

TEST_F(YearlyRunTest, SteppedSumsEndWithTheTable) {
    EST99WertEntwicklung& y = Year(1999, 800);  // whole DM in every step
    asset->m_AfAMethode = 3;
    struct Case {
        PtDate fertig;
        int wohn;
    } cases[] = {{D(1, 6, 1975), 0}, {D(1, 6, 1990), 0}, {D(1, 6, 1990), 1}};  // cases 1, 2 and 3
    for (const Case& c : cases) {
        asset->m_FertigstellungsDatum = c.fertig;
        asset->m_DientWohnzwecken = c.wohn;
        // Fifty years of months cover every row of each case's table, so the sum is the whole
        // cost.
        const double full = CalcAfABetrag7Abs5BisVorjahr(&y, asset.get(), 50 * 12);
        EXPECT_EQ(full, 800.0) << c.wohn;  // every row adds up to the cost
        const auto start = std::chrono::steady_clock::now();
        // Months far past the table, up to the largest int, add nothing more. The one-second bound
        // checks that run time does not grow with the month count.
        EXPECT_EQ(CalcAfABetrag7Abs5BisVorjahr(&y, asset.get(), std::numeric_limits<int>::max()), full);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(CalcAfABetrag7Abs5BisVorjahr(&y, asset.get(), 51 * 12 + 11), full);
    }
}

// A sale in a later year leaves the months of a record within its own year, so the
// residual values of consecutive records chain; the sale year counts up to the sale.
TEST_F(YearlyRunTest, ASaleInALaterYearEndsTheMonthsWithTheRecordsYear) {
    struct Row {
        int jahr, monate;
        double betrag, restVorjahr, rest;
    };
    struct Case {
        const char* name;
        int methode, wohn;
        PtDate datum, verkauft;
        double kosten;
        std::vector<Row> rows;
    } cases[] = {
        {"straight line 2 %", 1, 0, D(1, 7, 1995), D(31, 3, 2001), 80000,
         {{1995, 6, 800, 0, 79200},
          {1999, 12, 1600, 74400, 72800},
          {2000, 12, 1600, 72800, 71200},
          {2001, 3, 400, 71200, 70800}}},
        // Case 3: 7 % in 1995 to 1998, then 5 %; the begin year is a full year.
        {"stepped", 3, 1, D(1, 10, 1995), D(30, 6, 2001), 100000,
         {{1995, 3, 7000, 0, 93000},
          {1999, 12, 5000, 72000, 67000},
          {2000, 12, 5000, 67000, 62000},
          {2001, 6, 2500, 62000, 59500}}},
    };
    // Straight line: 2 % of 80000 is 1600 a year. July to December 1995 is 6 months, 800; 1996 to
    // 1998 take 4800 more, so 1999 starts at 74400; March 2001 gives 3 months, 400. Stepped: 7 %
    // of 100000 is 7000, even for three months of 1995. Four such years leave 72000, then 5 % is
    // 5000 a year, and half of that for six months of 2001.
    for (const Case& c : cases) {
        asset->m_AfAMethode = c.methode;
        asset->m_DientWohnzwecken = c.wohn;
        asset->m_AnschaffungsDatum = c.datum;
        asset->m_FertigstellungsDatum = c.datum;
        asset->m_VerkauftDatum = c.verkauft;
        const EST99WertEntwicklung* previous = nullptr;
        for (const Row& r : c.rows) {
            EST99WertEntwicklung& y = Year(r.jahr, c.kosten);
            y.CalcEST99WertEntwicklung(asset.get());
            // Every record reports the sale date as its end, even in years before the sale, while
            // its months stay within its own year.
            EXPECT_EQ(y.m_AfAEnde, c.verkauft) << c.name << " " << r.jahr;
            EXPECT_EQ(y.m_AfAMonate, r.monate) << c.name << " " << r.jahr;
            EXPECT_EQ(y.m_AfABetrag, r.betrag) << c.name << " " << r.jahr;
            EXPECT_EQ(y.m_RestwertVorjahr, r.restVorjahr) << c.name << " " << r.jahr;
            EXPECT_EQ(y.m_Restwert, r.rest) << c.name << " " << r.jahr;
            // The chain check runs only between records of consecutive years, so the gap from 1995
            // to 1999 is skipped.
            if (previous && previous->m_Jahr.year + 1 == r.jahr) {
                EXPECT_EQ(previous->m_Restwert, y.m_RestwertVorjahr) << c.name << " " << r.jahr;
            }
            previous = &y;
        }
    }
}

// Hosts and files keep months outside 1 to 12; such a month of either bound counts as no
// month, so a year record never counts more than the twelve months of its year, and such a
// date never wins the begin over a real one.
TEST_F(YearlyRunTest, AMonthOutsideTheYearCountsAsNoMonth) {
    EST99WertEntwicklung& y = Year(1999);
    // These spans test CalcAfAMonate alone. An end month above 12 counts through December and a
    // begin month above 12 counts from January, so each 1999 span gives 12, and month 13 of 1998
    // to March 1999 gives 12 + 3 = 15.
    struct Span {
        PtDate begin, end;
        short months;
    } spans[] = {
        {D(1, 1, 1999), PtDate(1999, 13, 1), 12},    // 13 before
        {D(1, 1, 1999), PtDate(1999, 255, 1), 12},   // 255 before
        {PtDate(1999, 13, 1), D(31, 12, 1999), 12},  // 0 before
        {PtDate(1999, 255, 1), PtDate(1999, 13, 1), 12},
        {PtDate(1998, 13, 1), D(31, 3, 1999), 15},
    };
    for (const Span& s : spans) {
        EXPECT_EQ(y.CalcAfAMonate(s.begin, s.end), s.months) << int(s.begin.month) << "-" << int(s.end.month);
    }

    // Method 1, 50 years, 300000 DM. In the choice of the begin, the later of acquisition and
    // completion, such a date stands for its year alone, like month 0; the begin keeps it.
    struct Case {
        const char* name;
        PtDate bought, completed, sold, begin;
        short months;
        double amount, previous, residual;
    } cases[] = {
        {"sold 31.12.1999", D(1, 1, 1999), PtDate(), D(31, 12, 1999), D(1, 1, 1999), 12, 6000, 0, 294000},
        {"sold in month 13 (6500 before)", D(1, 1, 1999), PtDate(), PtDate(1999, 13, 1), D(1, 1, 1999), 12, 6000, 0,
         294000},
        {"sold in month 255 (127500 before)", D(1, 1, 1999), PtDate(), PtDate(1999, 255, 1), D(1, 1, 1999), 12, 6000,
         0, 294000},
        {"bought in month 13 (nothing before)", PtDate(1999, 13, 1), PtDate(), PtDate(), PtDate(1999, 13, 1), 12, 6000,
         0, 294000},
        {"bought in month 255 of 1998 (no earlier AfA before)", PtDate(1998, 255, 1), PtDate(), PtDate(),
         PtDate(1998, 255, 1), 12, 6000, 294000, 288000},
        {"completed in month 13 (6000 before)", D(1, 6, 1999), PtDate(1999, 13, 1), PtDate(), D(1, 6, 1999), 7, 3500,
         0, 296500},
        {"bought in month 13, completed 01.06.1999 (6000 before)", PtDate(1999, 13, 1), D(1, 6, 1999), PtDate(),
         D(1, 6, 1999), 7, 3500, 0, 296500},
        {"completed in month 255 of 1998 (294000 before)", D(1, 6, 1998), PtDate(1998, 255, 1), PtDate(),
         D(1, 6, 1998), 12, 6000, 296500, 290500},
        {"completed in month 13 of 2000", D(1, 6, 1999), PtDate(2000, 13, 1), PtDate(), PtDate(2000, 13, 1), 0, 0,
         300000, 0},
        {"completed in a later year, month 0", D(1, 6, 1998), PtDate(1999, 0, 0), PtDate(), PtDate(1999, 0, 0), 12,
         6000, 0, 294000},
        {"completed 15.06.1999", D(1, 2, 1999), D(15, 6, 1999), PtDate(), D(15, 6, 1999), 7, 3500, 0, 296500},
    };
    // 300000 at 2 % is 6000 a year, 500 a month. A sale in month 13 or 255 still counts all 12
    // months. A purchase in month 255 of 1998 gives 1998 a full 6000, so 1999 starts at 294000. A
    // real 01.06.1999 wins the begin over a month-13 date, giving 7 months, 3500. A completion in
    // 2000 leaves 1999 with no months, the full cost as previous residual and a residual of 0.
    for (const Case& c : cases) {
        asset->m_AnschaffungsDatum = c.bought;
        asset->m_FertigstellungsDatum = c.completed;
        asset->m_VerkauftDatum = c.sold;
        // Each case gets a new record, so no result from the previous case carries into it.
        EST99WertEntwicklung& r = Year(1999, 300000);
        r.CalcEST99WertEntwicklung(asset.get());
        EXPECT_EQ(r.m_AfABeginn, c.begin) << c.name;
        EXPECT_EQ(r.m_AfAMonate, c.months) << c.name;
        EXPECT_EQ(r.m_AfABetrag, c.amount) << c.name;
        EXPECT_EQ(r.m_RestwertVorjahr, c.previous) << c.name;
        EXPECT_EQ(r.m_Restwert, c.residual) << c.name;
    }
}

TEST_F(YearlyRunTest, YearSumsComputeOnlyTheAskedYear) {
    EST99Wirtschaftsgut& a = *asset;
    // An asset with no year records sums to 0, and so does a null asset.
    EXPECT_EQ(a.CalcAfAWerte(1999), 0.0);
    EXPECT_EQ(BERUnbewWirtschaftsgutAfAWerte(nullptr, 1999), 0.0);
    std::vector<EST99WertEntwicklung*> records;
    for (auto [jahr, kosten] : {std::pair{1998, 600}, {1999, 600}, {2000, 600}, {1999, 800}}) {
        // The records are created inside the asset's own set, two of them for 1999 with different
        // costs.
        EST99WertEntwicklung* y = NewIn<EST99WertEntwicklung>(a.m_objSetEST99WertEntwicklung);
        y->m_Jahr = D(1, 1, jahr);
        y->m_AnschaffungsKosten = kosten;
        records.push_back(y);
    }
    // Only the 1999 records are calculated and summed: 9 months at 2 % of 600 is 9, and of 800 is
    // 12, together 21. The 1998 and 2000 records stay uncalculated.
    EXPECT_EQ(BERUnbewWirtschaftsgutAfAWerte(&a, 1999), 9.0 + 12.0);
    EXPECT_EQ(records[1]->m_bBerechnet, 1);
    EXPECT_EQ(records[3]->m_bBerechnet, 1);
    EXPECT_EQ(records[0]->m_bBerechnet, 0);
    EXPECT_EQ(records[2]->m_bBerechnet, 0);
    // A year with no record sums to 0.
    EXPECT_EQ(a.CalcAfAWerte(1997), 0.0);
}

}  // namespace
