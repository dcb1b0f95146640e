/*
 * Checks EST99KSORenten: its member table, IsEmpty and CalcErtragsanteil, plus IsLastInMonth.
 * CalcErtragsanteil looks up a percentage in EST99Stamm master data. Without a conversion date it
 * goes by age at the start of the pension; with one, it goes by the whole years from start to
 * conversion. It returns 0 and sets the out value on success. On failure it returns -1 for an
 * unusable age or start, -2 for no row or no master data and -3 for an invalid date it needs, and
 * leaves out as it was. With the last argument set it also writes the share, or 0 on failure, into
 * m_ErtragsAnteil.
 */
#include "forms/income/EST99KSORenten.h"

#include "forms/income/kso_u_helpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using member_table::Field;

// Takes day, month, year in that order but builds PtDate from year, month, day, cast to PtDate's
// field widths.
PtDate D(int d, int m, int y) { return PtDate(static_cast<int16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)); }

class PensionTest : public member_table::DatabaseTest {
protected:
    // Appends one row through CreateNewElement and fills its year range and share; a failed ASSERT
    // leaves only this helper, not the test.
    void AddRow(EST99SErtragsanteilSet& table, int von, int bis, double anteil) {
        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(table.CreateNewElement(made, true, false), 0);
        auto* row = static_cast<EST99SErtragsanteil*>(made);
        row->m_JahreVon = von;
        row->m_JahreBis = bis;
        row->m_Ertragsanteil = anteil;
    }

    // Master data whose rows give back the years counted: n years find n + 0.75 per cent
    // (cut to n) by age, 100 + n by term; the term table has no row for 0 years.
    void CountingTables() {
        // For example, age 64 finds the row with 64.75, which is cut to 64.
        for (int n = 0; n <= 100; ++n) AddRow(stamm.m_objSetEST99SErtragsanteilLeibR, n, n, n + 0.75);
        // For example, a term of 9 years finds 109.
        for (int n = 1; n <= 100; ++n) AddRow(stamm.m_objSetEST99SErtragsanteilAbgekLeibR, n, n, 100 + n);
    }

    EST99Stamm stamm{new StProjektVj(&db)};  // tables start empty
};

// The flag members are FeldTypUShort with indices 0 to 8; together with five amounts, one string
// and two dates that makes the 17 fields, and there are no pointer members.
TEST_F(PensionTest, MemberTable) {
    member_table::ExpectMemberTable<EST99KSORenten>(db, {
                                                            {"m_RenteAus", FeldTypUShort, 0},
                                                            {"m_nachzahlungbeguenst34_3", FeldTypUShort, 1},
                                                            {"m_fEAnteilManuell", FeldTypUShort, 2},
                                                            {"m_RentenAusVersicherung", FeldTypUShort, 3},
                                                            {"m_GrundstuecksVeraeusserung", FeldTypUShort, 4},
                                                            {"m_SonstigeRente", FeldTypUShort, 5},
                                                            {"m_Witwenrente", FeldTypUShort, 6},
                                                            {"m_Berufsunfaehigkeit", FeldTypUShort, 7},
                                                            {"m_Altersruhegeld", FeldTypUShort, 8},
                                                            {"m_NachzahlungFruehereJahreWKo", FeldTypBetrag, 0},
                                                            {"m_NachzahlungFruehereJahre", FeldTypBetrag, 1},
                                                            {"m_WKo", FeldTypBetrag, 2},
                                                            {"m_ErtragsAnteil", FeldTypBetrag, 3},
                                                            {"m_Rentenbetrag", FeldTypBetrag, 4},
                                                            {"m_RenteErlischt", FeldTypPtString, 0},
                                                            {"m_RenteWirdUmgewandeltAm", FeldTypPtDate, 0},
                                                            {"m_RenteLaeuftSeit", FeldTypPtDate, 1},
                                                        });
    EST99KSORenten rente(&db);
    EXPECT_EQ(member_table::Listing(rente, true), (std::vector<std::string>{"17 fields"}));
    EXPECT_EQ(rente.GetMapClassName(), PtString("EST99KSORenten"));
    EXPECT_EQ(rente.GetMapTyp(), MapTypFormularDimension);
}

// Preset values (55 in the member, -7 in out) show which of the two each case overwrites.
TEST_F(PensionTest, ShareByAgeAtTheStart) {
    CountingTables();
    struct Case {
        const char* what;
        PtDate birth, start;
        int result;
        double share;
    };
    // 15.6.1934 to 1.3.1999: 1999 - 1934 = 65, but the June birthday has not come by March, so age
    // 64 and share 64. A birthday in the start month counts as reached even on a later day, giving
    // 65. An age of 0 or less gives -1, and 1800 gives an age of 199, beyond the table's 100 rows,
    // so -2.
    const Case cases[] = {
        {"birthday later in the year", D(15, 6, 1934), D(1, 3, 1999), 0, 64},
        {"month of birth counts as completed", D(20, 3, 1934), D(1, 3, 1999), 0, 65},
        {"born in the start year", D(1, 1, 1999), D(1, 12, 1999), -1, 0},
        {"born after the start", D(1, 1, 2000), D(1, 12, 1999), -1, 0},
        {"no start", D(1, 1, 1934), PtDate(), -1, 0},
        {"start with a year but not valid", D(1, 1, 1934), D(31, 2, 1999), -1, 0},
        {"birth date not valid", D(31, 2, 1934), D(1, 3, 1999), -3, 0},
        {"no row for the age", D(1, 1, 1800), D(1, 3, 1999), -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EST99KSORenten rente(&db);
        rente.m_RenteLaeuftSeit = c.start;
        rente.m_ErtragsAnteil = 55;
        double out = -7;
        EXPECT_EQ(rente.CalcErtragsanteil(c.birth, &stamm, out, 0, 1), c.result);
        EXPECT_EQ(out, c.result == 0 ? c.share : -7);
        EXPECT_EQ(rente.m_ErtragsAnteil, c.share);
    }
}

// The term is in whole years. 15.3.1990 to 14.3.1999 is 9 years, so 109; starting a day later on
// 16.3 gives only 8.
TEST_F(PensionTest, ShareByTermWhenThePensionIsConverted) {
    CountingTables();
    struct Case {
        PtDate start, end;
        int result;
        double share;  // 100 + years
    };
    // An end on the last day of February counts like an end on the last day of March: 1.4.1990 to
    // 28.2.1999 gives 9, but in the leap year 1996 the 28th is not the last day and gives only 5.
    const Case cases[] = {
        {D(1, 1, 1990), D(31, 12, 1999), 0, 110},
        {D(15, 3, 1990), D(14, 3, 1999), 0, 109},
        {D(16, 3, 1990), D(14, 3, 1999), 0, 108},
        {D(1, 4, 1990), D(31, 3, 1999), 0, 109},
        {D(1, 4, 1990), D(30, 3, 1999), 0, 108},
        {D(1, 4, 1990), D(28, 2, 1999), 0, 109},   // last day of February
        {D(1, 4, 1990), D(28, 2, 1996), 0, 105},   // not the last day in a leap year
        {D(2, 4, 1990), D(31, 3, 1999), 0, 108},
        {D(1, 1, 1999), D(31, 12, 1999), 0, 101},  // one whole year
        {D(2, 1, 1999), D(31, 12, 1999), -2, 0},   // 0 years: no row
        {D(1, 1, 1998), D(31, 12, 1999), 0, 102},
        {D(1, 1, 1999), D(31, 12, 1998), -2, 0},   // end before start counts 65535
        {PtDate(), D(31, 12, 1999), -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.day << "." << int(c.start.month) << "." << c.start.year << " - "
                                        << int(c.end.day) << "." << int(c.end.month) << "." << c.end.year);
        EST99KSORenten rente(&db);
        rente.m_RenteLaeuftSeit = c.start;
        rente.m_RenteWirdUmgewandeltAm = c.end;
        double out = -7;
        // The birth date is not looked at on this path, valid or not.
        EXPECT_EQ(rente.CalcErtragsanteil(D(31, 2, 1999), &stamm, out, 0, 1), c.result);
        EXPECT_EQ(out, c.result == 0 ? c.share : -7);
        EXPECT_EQ(rente.m_ErtragsAnteil, c.share);
    }
}

// Rows for 65535 and 0 years show which term is looked up: end before start finds 65535 (share 1),
// and a start one day into the year finds 0 (share 2). Here the store flag is 0.
TEST_F(PensionTest, TermOfEndBeforeStartIsLookedUpAs65535Years) {
    AddRow(stamm.m_objSetEST99SErtragsanteilAbgekLeibR, 65535, 65535, 1);
    AddRow(stamm.m_objSetEST99SErtragsanteilAbgekLeibR, 0, 0, 2);
    EST99KSORenten rente(&db);
    rente.m_RenteLaeuftSeit = D(1, 1, 1999);
    rente.m_RenteWirdUmgewandeltAm = D(31, 12, 1998);
    double out = 0;
    EXPECT_EQ(rente.CalcErtragsanteil(PtDate(), &stamm, out, 0, 0), 0);
    EXPECT_EQ(out, 1);
    rente.m_RenteLaeuftSeit = D(2, 1, 1999);  // 0 years within one year
    rente.m_RenteWirdUmgewandeltAm = D(31, 12, 1999);
    EXPECT_EQ(rente.CalcErtragsanteil(PtDate(), &stamm, out, 0, 0), 0);
    EXPECT_EQ(out, 2);
}

// A single row covers ages 0 to 200, so only the row value changes between cases.
TEST_F(PensionTest, TablePercentagesAreCutTowardZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double row;
        int result;
        double share;
    };
    // 27.9 gives 27 and -0.5 gives 0, both successes; -1.0 and NaN fail with -2; 1e300 comes out
    // as 2147483647, the largest int.
    const Case cases[] = {{27.9, 0, 27}, {-0.5, 0, 0}, {-1.0, -2, 0}, {nan, -2, 0}, {1e300, 0, 2147483647.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EST99Stamm s(new StProjektVj(&db));
        AddRow(s.m_objSetEST99SErtragsanteilLeibR, 0, 200, c.row);
        EST99KSORenten rente(&db);
        rente.m_RenteLaeuftSeit = D(1, 1, 1999);
        double out = -7;
        EXPECT_EQ(rente.CalcErtragsanteil(D(1, 1, 1930), &s, out, 0, 1), c.result);
        EXPECT_EQ(rente.m_ErtragsAnteil, c.share);
    }
}

// Without the store flag, out gets 64 but the member keeps 31.
TEST_F(PensionTest, StoreFlagAndMissingMasterData) {
    CountingTables();
    EST99KSORenten rente(&db);
    rente.m_RenteLaeuftSeit = D(1, 3, 1999);
    rente.m_ErtragsAnteil = 31;
    rente.SetGetippteNullFlag(1, &rente.m_ErtragsAnteil);
    double out = 0;
    EXPECT_EQ(rente.CalcErtragsanteil(D(15, 6, 1934), &stamm, out, 0, 0), 0);
    EXPECT_EQ(out, 64);
    EXPECT_EQ(rente.m_ErtragsAnteil, 31);  // without the store flag nothing changes

    out = 5;
    // Null master data fails with -2, keeps out at 5, writes 0 into the member and keeps its
    // typed-zero flag.
    EXPECT_EQ(rente.CalcErtragsanteil(D(15, 6, 1934), nullptr, out, 0, 1), -2);
    EXPECT_EQ(out, 5);
    EXPECT_EQ(rente.m_ErtragsAnteil, 0.0);
    EXPECT_EQ(rente.GetGetippteNullFlag(&rente.m_ErtragsAnteil), 1);  // written directly

    // With a conversion date the term path is taken, and null master data fails there with -2 as
    // well.
    rente.m_RenteWirdUmgewandeltAm = D(28, 2, 2009);
    EXPECT_EQ(rente.CalcErtragsanteil(PtDate(), nullptr, out, 0, 1), -2);
}

// Text on the end date, the two flags for a hand-entered share and a favoured back payment, and an
// invalid date all leave the record empty. A valid date, any nonzero amount including a negative
// one, or any other flag makes it not empty.
TEST_F(PensionTest, EmptyUnlessAnAmountAKindOrADateIsGiven) {
    struct Case {
        const char* what;
        void (*fill)(EST99KSORenten&);
        int empty;
    };
    const Case cases[] = {
        {"nothing", [](EST99KSORenten&) {}, 1},
        {"text on the end", [](EST99KSORenten& r) { r.m_RenteErlischt = "bei Tod"; }, 1},
        {"share entered by hand", [](EST99KSORenten& r) { r.m_fEAnteilManuell = 1; }, 1},
        {"favoured back payment", [](EST99KSORenten& r) { r.m_nachzahlungbeguenst34_3 = 1; }, 1},
        {"date not valid", [](EST99KSORenten& r) { r.m_RenteLaeuftSeit = D(31, 2, 1999); }, 1},
        {"start", [](EST99KSORenten& r) { r.m_RenteLaeuftSeit = D(1, 1, 1999); }, 0},
        {"conversion", [](EST99KSORenten& r) { r.m_RenteWirdUmgewandeltAm = D(1, 1, 1999); }, 0},
        {"share", [](EST99KSORenten& r) { r.m_ErtragsAnteil = 27; }, 0},
        {"back payment expenses", [](EST99KSORenten& r) { r.m_NachzahlungFruehereJahreWKo = -1; }, 0},
        {"paid from", [](EST99KSORenten& r) { r.m_RenteAus = 2; }, 0},
        {"widow", [](EST99KSORenten& r) { r.m_Witwenrente = 1; }, 0},
    };
    for (const Case& c : cases) {
        EST99KSORenten rente(&db);
        c.fill(rente);
        EXPECT_EQ(rente.IsEmpty(), c.empty) << c.what;
    }
}

// Nonzero means the day is the last of its month; 2000 is a leap year, so 29.2.2000 is the last
// day and 28.2.2000 is not.
TEST(IsLastInMonth, Days) {
    EXPECT_NE(IsLastInMonth(31, 12, 1999), 0);
    EXPECT_EQ(IsLastInMonth(30, 12, 1999), 0);
    EXPECT_NE(IsLastInMonth(29, 2, 2000), 0);
    EXPECT_EQ(IsLastInMonth(28, 2, 2000), 0);
    EXPECT_NE(IsLastInMonth(31 + 256, 12 + 256, 1999 + 65536), 0);  // only the low bits count
}

}  // namespace
