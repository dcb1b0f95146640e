// The small lines of both forms: travel, capital-forming benefits, professional groups and
// the description-and-amount lines.
#include <gtest/gtest.h>

#include <limits>

#include "forms/employment/EST99NArbeitsmittel.h"
#include "forms/employment/EST99NFahrtkosten.h"
#include "forms/employment/EST99NPBBerufsgruppe.h"
#include "forms/employment/EST99NVL.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

using member_table::Field;
using member_table::Listing;

class LinesTest : public member_table::DatabaseTest {};

// The two travel lines share this table and differ only in the name of the flag at slot 0. Each
// entry gives the member, its field type and its slot. Flags and integers draw on one run of
// slots, so the integers here start at 1, while amounts, strings and dates each count from 0.
std::vector<Field> FahrtkostenTable(const char* flag) {
    return {
        {flag, FeldTypUShort, 0},
        {"m_Entfernung", FeldTypInt, 1},
        {"m_AnzahlTage", FeldTypInt, 2},
        {"m_Betrag", FeldTypBetrag, 0},
        {"m_KmPauschale", FeldTypBetrag, 1},
        {"m_Arbeitsstaette", FeldTypPtString, 0},
        {"m_EinsatzBis", FeldTypPtDate, 0},
        {"m_EinsatzVon", FeldTypPtDate, 1},
    };
}

const std::vector<Field> kVLTable = {
    {"m_Vertrag", FeldTypInt, 0},
    {"m_b20Prozent", FeldTypUShort, 1},
    {"m_Vl", FeldTypBetrag, 0},
    {"m_AnlageInstitut", FeldTypPtString, 0},
    {"m_EndeDerSperrfrist", FeldTypPtDate, 0},
};

const std::vector<Field> kGroupTable = {
    {"m_AnzahlMonate", FeldTypInt, 0},
    {"m_SumWKO", FeldTypBetrag, 0},
    {"m_BezeichnungBerufsgruppe", FeldTypPtString, 0},
};

// Every description-and-amount line holds one amount and one text, each at slot 0 of its own kind;
// only the member names differ, so they are passed in.
std::vector<Field> LineTable(const char* amount, const char* text) {
    return {{amount, FeldTypBetrag, 0}, {text, FeldTypPtString, 0}};
}

// Each plain class and its Gre twin are checked against the same table. EST99NBerufsverband has no
// twin here, and its text member is m_Bezeichung, which the table must name exactly that way.
TEST_F(LinesTest, MemberTables) {
    member_table::ExpectMemberTable<EST99NFahrtkosten>(db, FahrtkostenTable("m_fManuell"));
    member_table::ExpectMemberTable<EST99NGreFahrtkosten>(db, FahrtkostenTable("m_bManuell"));
    member_table::ExpectMemberTable<EST99NVL>(db, kVLTable);
    member_table::ExpectMemberTable<EST99NGreVL>(db, kVLTable);
    member_table::ExpectMemberTable<EST99NPBBerufsgruppe>(db, kGroupTable);
    member_table::ExpectMemberTable<EST99NGrePBBerufsgruppe>(db, kGroupTable);
    member_table::ExpectMemberTable<EST99NArbeitsmittel>(db, LineTable("m_Aufwand", "m_Bezeichnung"));
    member_table::ExpectMemberTable<EST99NGreArbeitsmittel>(db, LineTable("m_Aufwand", "m_Bezeichnung"));
    member_table::ExpectMemberTable<EST99NBerufsverband>(db, LineTable("m_Beitrag", "m_Bezeichung"));
    member_table::ExpectMemberTable<EST99NWeiterWerbKosten>(db, LineTable("m_Kosten", "m_Bezeichnung"));
    member_table::ExpectMemberTable<EST99NGreWeiterWerbKosten>(db, LineTable("m_Kosten", "m_Bezeichnung"));
}

// The twins share a table but not a persistent class name; none counts as empty.
TEST_F(LinesTest, TwinsDifferInTheirClassNames) {
    EST99NFahrtkosten fahrt(&db);
    EST99NGreFahrtkosten greFahrt(&db);
    EST99NVL vl(&db);
    EST99NGreVL greVl(&db);
    EST99NPBBerufsgruppe gruppe(&db);
    EST99NGrePBBerufsgruppe greGruppe(&db);
    EST99NArbeitsmittel mittel(&db);
    EST99NGreArbeitsmittel greMittel(&db);
    EST99NWeiterWerbKosten weitere(&db);
    EST99NGreWeiterWerbKosten greWeitere(&db);
    EST99NBerufsverband verband(&db);
    // Pairs each map with the persistent class name it must report, held as MapBase so one loop
    // can check them all; the cast below relies on each of them being a FormularDimensionMapBase.
    const std::vector<std::pair<MapBase*, const char*>> maps = {
        {&fahrt, "EST99NFahrtkosten"},
        {&greFahrt, "EST99NGreFahrtkosten"},
        {&vl, "EST99NVL"},
        {&greVl, "EST99NGreVL"},
        {&gruppe, "EST99NPBBerufsgruppe"},
        {&greGruppe, "EST99NGrePBBerufsgruppe"},
        {&mittel, "EST99NArbeitsmittel"},
        {&greMittel, "EST99NGreArbeitsmittel"},
        {&weitere, "EST99NWeiterWerbKosten"},
        {&greWeitere, "EST99NGreWeiterWerbKosten"},
        {&verband, "EST99NBerufsverband"},
    };
    for (auto [map, name] : maps) {
        EXPECT_EQ(map->GetMapClassName(), PtString(name));
        EXPECT_EQ(static_cast<FormularDimensionMapBase*>(map)->IsEmpty(), 0) << name;
    }
    EXPECT_EQ(Listing(verband), (std::vector<std::string>{"m_Beitrag:1", "m_Bezeichung:0"}));
}

// -70000 and 70000 lie outside the 16-bit range, and 0xFFFF is 65535, the top of an unsigned
// 16-bit flag; a Store followed by a new map on the same record must give all three back
// unchanged.
TEST_F(LinesTest, IntegersKeepAll32Bits) {
    EST99NGreVL vl(&db);
    vl.m_Vertrag = -70000;
    vl.m_b20Prozent = 0xFFFF;
    EST99NPBBerufsgruppe gruppe(&db);
    gruppe.m_AnzahlMonate = 70000;
    ASSERT_EQ(vl.Store(1, 0), 0);
    ASSERT_EQ(gruppe.Store(1, 0), 0);
    EST99NGreVL vlAgain(static_cast<StFormularDimension*>(vl.GetObject()));
    EST99NPBBerufsgruppe gruppeAgain(static_cast<StFormularDimension*>(gruppe.GetObject()));
    EXPECT_EQ(vlAgain.m_Vertrag, -70000);
    EXPECT_EQ(vlAgain.m_b20Prozent, 0xFFFF);
    EXPECT_EQ(gruppeAgain.m_AnzahlMonate, 70000);
    EXPECT_TRUE(gruppeAgain.m_BezeichnungBerufsgruppe.IsEmpty());  // no name written for the group
}

// CalcFahrtKosten multiplies distance, days and rate and rounds up to a whole DM: 10 km, 3 days
// and 0.75 give 22.5, so 23. Because 0.70 has no exact binary form, 23 × 220 × 0.70 must still
// come out as 3542. A zero distance or day count gives 0. The 100000 × 100000 kilometre-days
// overflow a 32-bit int yet must yield 5e9.
TEST_F(LinesTest, CalcFahrtKostenRoundsUpToWholeDM) {
    struct Case {
        int km, tage;
        double betrag, kmPauschale, want;
    };
    const Case cases[] = {
        {10, 3, 0.75, 0, 23},      // 22.5 before rounding
        {23, 220, 0.70, 0, 3542},  // exact, not pushed to 3543 by representation error
        {0, 220, 0.70, 99, 0},      {23, 0, 0.70, 99, 0},
        {23, 220, 0.70, 5.0, 3542},                                 // the kilometre lump sum takes no part
        {1, 1, 0.01, 0, 1},         {100000, 100000, 0.5, 0, 5e9},  // kilometre-days past the int range
    };
    EST99NGreFahrtkosten line(&db);
    line.m_bManuell = 1;
    for (const Case& c : cases) {
        line.m_Entfernung = c.km;
        line.m_AnzahlTage = c.tage;
        line.m_Betrag = c.betrag;
        line.m_KmPauschale = c.kmPauschale;
        EXPECT_EQ(line.CalcFahrtKosten(), c.want) << c.km << " km, " << c.tage << " days, " << c.betrag;
        // Each case also checks that m_Betrag and m_KmPauschale keep the values set, so the
        // calculation only reads them.
        EXPECT_EQ(line.m_Betrag, c.betrag);
        EXPECT_EQ(line.m_KmPauschale, c.kmPauschale);
    }
    // Working out the cost must not set the modified bit on the line's record.
    EXPECT_EQ(line.GetObject()->m_Status & StatusModified, 0);

    // It reads the members as they stand, also on a line bound to no record.
    line.ChangeObject(nullptr);
    line.m_Entfernung = 10;
    line.m_AnzahlTage = 3;
    line.m_Betrag = 0.75;
    EXPECT_EQ(line.CalcFahrtKosten(), 23);
}

// Once ChangeObject(nullptr) leaves the line with no record, each call that stores, resets,
// refreshes, loads or exchanges data returns -1.
TEST_F(LinesTest, UnboundLineAnswersMinusOne) {
    EST99NArbeitsmittel line(&db);
    line.ChangeObject(nullptr);
    StDataExchange x(0, StDataExchange::ActionInit);
    EXPECT_EQ(line.Store(1, 0), -1);
    EXPECT_EQ(line.ResetAllFlags(0), -1);
    EXPECT_EQ(line.Refresh(), -1);
    EXPECT_EQ(line.LoadAll(), -1);
    EXPECT_EQ(line.ExchangeData(&x), -1);
}

}  // namespace
