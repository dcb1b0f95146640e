#include "forms/property/EST99V.h"

#include "property_test_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace {

using member_table::Listing;

class AnlageVTest : public member_table::DatabaseTest {
protected:
    // Appends a line with the given line ID and kind (1 unless given) and year 1999, the same year
    // a new form starts with; the walks measure the years of records against this line year.
    EST99VWerbungskosten* Line(EST99V& form, int zeile, int typ = 1) {
        EST99VWerbungskosten* line = NewIn<EST99VWerbungskosten>(form.m_objSetEST99VWerbungskosten);
        line->m_ZeilenID = zeile;
        line->m_Typ = typ;
        line->m_Jahr = 1999;
        return line;
    }
    // A spreading record of one paragraph with the expense year set to 1 January of year; for
    // example, 100 over 2 years in the line's own year contributes 50.
    static EST9982ab* Spreading(EST99VWerbungskosten& line, int paragraph, int year, double expense, short years) {
        EST9982ab* r = NewIn<EST9982ab>(line.m_objSetEST9982ab);
        r->m_Paragraph = paragraph;
        r->m_JahrDerErhaltungsaufwendungen = D(1, 1, year);
        r->m_Erhaltungsaufwendungen = expense;
        r->m_AnzahlVerteilJahre = years;
        return r;
    }
    // An asset of method 5 (2.5 per cent) bought at the start of the line's year.
    static EST99Wirtschaftsgut* Asset(EST99VWerbungskosten& line, double cost) {
        // With one year record of cost, the walk over the assets of a line yields 2.5 per cent, so
        // 1000 gives 25 and 16000 gives 400.
        EST99Wirtschaftsgut* a = NewIn<EST99Wirtschaftsgut>(line.m_objSetEST99Wirtschaftsgut);
        a->m_AfAMethode = 5;
        a->m_AnschaffungsDatum = D(1, 1, 1999);
        EST99WertEntwicklung* y = NewIn<EST99WertEntwicklung>(a->m_objSetEST99WertEntwicklung);
        y->m_Jahr = D(1, 1, 1999);
        y->m_AnschaffungsKosten = cost;
        return a;
    }
};

TEST_F(AnlageVTest, MemberTables) {
    // Ints and flags share indices 0 to 10, amounts run 0 to 15, percentages 0 to 1 and strings 0
    // to 7.
    member_table::ExpectMemberTable<EST99V, StFormular>(
        db, {
                {"m_Bescheinigung7k", FeldTypUShort, 0},        {"m_OefftlicheMittel7ck", FeldTypUShort, 1},
                {"m_AbsetzungLinear", FeldTypUShort, 2},        {"m_AbsetzungDegressiv", FeldTypUShort, 3},
                {"m_WKoAufteilungJaNein", FeldTypUShort, 4},    {"m_ObjektNummer", FeldTypInt, 5},
                {"m_Jahr", FeldTypInt, 6},                      {"m_nWohnflaeche", FeldTypInt, 7},
                {"m_nNrExcel", FeldTypInt, 8},                  {"m_bEinzelwerte", FeldTypUShort, 9},
                {"m_bVSpalte2Manuell", FeldTypUShort, 10},      {"m_KorrekturAuslVerlusteEhegatte", FeldTypBetrag, 0},
                {"m_KorrekturAuslVerlusteStpfl", FeldTypBetrag, 1}, {"m_SummeUeberschuss", FeldTypBetrag, 2},
                {"m_SummeWerbungskosten", FeldTypBetrag, 3},    {"m_SummeAller_V_Eheg", FeldTypBetrag, 4},
                {"m_SummeAller_V_Stpfl", FeldTypBetrag, 5},     {"m_SummeZurechnung_Eheg", FeldTypBetrag, 6},
                {"m_SummeZurechnung_Stpfl", FeldTypBetrag, 7},  {"m_AnteilWKoAbziehbar", FeldTypBetrag, 8},
                {"m_AufwandAusVj4", FeldTypBetrag, 9},          {"m_AufwandAusVj3", FeldTypBetrag, 10},
                {"m_AufwandAusVj2", FeldTypBetrag, 11},         {"m_AufwandAusVj1", FeldTypBetrag, 12},
                {"m_AufwandAbziehbar", FeldTypBetrag, 13},      {"m_GesamtAufwand", FeldTypBetrag, 14},
                {"m_WKoAbzugsfaehigDirekt", FeldTypBetrag, 15}, {"m_AbsetzungvH", FeldTypProzent, 0},
                {"m_AnteilStpflEhegatte", FeldTypProzent, 1},   {"m_AnteilGrundstuecksgemeinschaft3", FeldTypPtString, 0},
                {"m_AnteilGrundstuecksgemeinschaft2", FeldTypPtString, 1},
                {"m_AnteilGrundstuecksgemeinschaft1", FeldTypPtString, 2},
                {"m_AnteilImmobilienfond", FeldTypPtString, 3}, {"m_AnteilBauherrengemeinschaft", FeldTypPtString, 4},
                {"m_NameDesObjekts", FeldTypPtString, 5},       {"m_NameVorname", FeldTypPtString, 6},
                {"m_AnteilVerlustZuw", FeldTypPtString, 7},
            });
    member_table::ExpectMemberTable<EST99VWerbungskosten>(
        db, {
                {"m_Typ", FeldTypInt, 0},           {"m_Jahr", FeldTypInt, 1},
                {"m_ZeilenID", FeldTypInt, 2},      {"m_ZuordnungDirekt", FeldTypUShort, 3},
                {"m_bUseEinzelwerte", FeldTypUShort, 4}, {"m_WieVj", FeldTypUShort, 5},
                {"m_BesonderesBlatt", FeldTypUShort, 6}, {"m_GesamtBetrag", FeldTypBetrag, 0},
                {"m_NichtAbziehbarerBetrag", FeldTypBetrag, 1}, {"m_Werbungskosten", FeldTypBetrag, 2},
                {"m_EinzelWert1", FeldTypBetrag, 3}, {"m_EinzelWert2", FeldTypBetrag, 4},
                {"m_EinzelWert3", FeldTypBetrag, 5}, {"m_ErmitteltVerhaeltnismaessig", FeldTypProzent, 0},
                {"m_WKoBezeichnung", FeldTypPtString, 0},
            });
    // The amount indices run 0, 1, then 4 to 10.
    member_table::ExpectMemberTable<EST99VAnteilEinkuenfte>(
        db, {
                {"m_Jahr", FeldTypInt, 0},
                {"m_AnteilGrundstuecksgemeinschaft3", FeldTypBetrag, 0},
                {"m_ZuschuesseOefflMittel", FeldTypBetrag, 1},
                {"m_UnbebauteGrundstuecke", FeldTypBetrag, 4},
                {"m_Untervermietung", FeldTypBetrag, 5},
                {"m_AnteilGrundstuecksgemeinschaft2", FeldTypBetrag, 6},
                {"m_AnteilGrundstuecksgemeinschaft1", FeldTypBetrag, 7},
                {"m_AnteilImmobilienfond", FeldTypBetrag, 8},
                {"m_AnteilBauherrengemeinschaft", FeldTypBetrag, 9},
                {"m_AnteilVerlustZuw", FeldTypBetrag, 10},
            });
    // Ints and flags here start at index 10, not 0; the size is checked before the table is
    // compared.
    std::vector<member_table::Field> bebaut = {
        {"m_WeitereGeschosseAnzahl", FeldTypInt, 10},     {"m_DrittesObergeschossAnzahl", FeldTypInt, 11},
        {"m_ZweitesObergeschossAnzahl", FeldTypInt, 12},  {"m_ErstesObergeschossAnzahl", FeldTypInt, 13},
        {"m_ErgeschossAnzahl", FeldTypInt, 14},           {"m_Jahr", FeldTypInt, 15},
        {"m_bSumGeschosseManuell", FeldTypUShort, 16},    {"m_ErdgeschossFlaeche", FeldTypInt, 17},
        {"m_ErstesObergeschossFlaeche", FeldTypInt, 18},  {"m_ZweitesObergeschossFlaeche", FeldTypInt, 19},
        {"m_DrittesObergeschossFlaeche", FeldTypInt, 20}, {"m_WeitereGeschosseFlaeche", FeldTypInt, 21},
        {"m_bSumAndereManuell", FeldTypUShort, 22},       {"m_nErdgeschossMonate", FeldTypInt, 23},
        {"m_nErstesObergeschossMonate", FeldTypInt, 24},  {"m_nZweitesObergeschossMonate", FeldTypInt, 25},
        {"m_nDrittesObergeschossMonate", FeldTypInt, 26}, {"m_nWeitereGeschosseMonate", FeldTypInt, 27},
        {"m_nEigengenutztMonate", FeldTypInt, 28},        {"m_nUeberlassenMonate", FeldTypInt, 29},
        {"m_nEinnAngehAnzahl", FeldTypInt, 30},           {"m_nEinnAngehGroesse", FeldTypInt, 31},
        {"m_nEigengenutzt", FeldTypInt, 32},              {"m_SummeEinnahmen", FeldTypBetrag, 0},
        {"m_SummeOeffentlicheZuschuesse", FeldTypBetrag, 1}, {"m_SummeBetragGeschosse", FeldTypBetrag, 2},
        {"m_OeffentlicheZuschuesseFuerZ8_10", FeldTypBetrag, 3}, {"m_OeffentlicheZuschuesse", FeldTypBetrag, 4},
        {"m_GarageWerbeflaechen", FeldTypBetrag, 9},      {"m_Umlagen", FeldTypBetrag, 10},
        {"m_MieteFuerFruehereJahre", FeldTypBetrag, 11},  {"m_WeitereGeschosse", FeldTypBetrag, 14},
        {"m_DrittesObergeschoss", FeldTypBetrag, 15},     {"m_ZweitesObergeschoss", FeldTypBetrag, 16},
        {"m_ErstesObergeschoss", FeldTypBetrag, 17},      {"m_Erdgeschoss", FeldTypBetrag, 18},
        {"m_AndereErdgeschoss", FeldTypBetrag, 19},       {"m_AndereErstesObergeschoss", FeldTypBetrag, 20},
        {"m_AndereZweitesObergeschoss", FeldTypBetrag, 21}, {"m_AndereDrittesObergeschoss", FeldTypBetrag, 22},
        {"m_AndereWeitereGeschosse", FeldTypBetrag, 23},  {"m_SummeAndere", FeldTypBetrag, 24},
        {"m_EinnAngeh", FeldTypBetrag, 25},               {"m_UmlagenEinnAngeh", FeldTypBetrag, 26},
        {"m_LageDesGrundstuecks", FeldTypPtString, 4},    {"m_Fertiggestellt", FeldTypPtDate, 0},
        {"m_Angeschafft", FeldTypPtDate, 1},
    };
    ASSERT_EQ(bebaut.size(), 47u);
    // Checked with StFormularVerweisDimension as the record class, and the record of a fresh map
    // carries the class id ClassIdVerweis1130.
    member_table::ExpectMemberTable<EST99VBebauteGrundstuecke, StFormularVerweisDimension>(db, bebaut);
    EST99VBebauteGrundstuecke fresh(&db);
    EXPECT_EQ(fresh.GetObject()->GetClassId().m_Number, ClassIdVerweis1130);

    EST99V form(&db);
    // A created spouse sub-object is listed with its own field count (10 fields) inside its entry;
    // the taxpayer's slot, never created, shows only its brackets.
    CreateSub<EST99VAnteilEinkuenfte>(form, "m_pobjEST99VAnteilEinkuenfte_Ehegatte");
    EXPECT_EQ(Listing(form, true),
              (std::vector<std::string>{"37 fields", "<4 m_pobjEST99VAnteilEinkuenfte_Ehegatte EST99VAnteilEinkuenfte",
                                        "10 fields", ">",
                                        "<4 m_pobjEST99VAnteilEinkuenfte_Stpfl EST99VAnteilEinkuenfte", ">",
                                        "<4 m_pobjEST99VBebauteGrundstuecke EST99VBebauteGrundstuecke", ">",
                                        "<2 m_objSetEST99VWerbungskosten EST99VWerbungskostenSet", ">"}));
    EST99VWerbungskosten line(&db);
    EXPECT_EQ(Listing(line, true),
              (std::vector<std::string>{"15 fields", "<2 m_objSetEST9982ab EST99V82abSet", ">",
                                        "<2 m_objSetEST99Wirtschaftsgut EST99WirtschaftsgutSet", ">"}));
}

TEST_F(AnlageVTest, FormRoundTripWithSubRecordsAndLines) {
    StFormular* rec = nullptr;
    {
        EST99V form(&db);
        // A new form starts with year 1999 and no lines, and already reports itself as not empty.
        EXPECT_EQ(form.m_Jahr, 1999);
        EXPECT_EQ(form.IsEmpty(), 0);
        EXPECT_EQ(form.m_objSetEST99VWerbungskosten.GetNum(), 0);
        form.m_NameDesObjekts = "Mietshaus";
        CreateSub<EST99VBebauteGrundstuecke>(form, "m_pobjEST99VBebauteGrundstuecke")->m_Erdgeschoss = 1200;
        CreateSub<EST99VAnteilEinkuenfte>(form, "m_pobjEST99VAnteilEinkuenfte_Stpfl")->m_Untervermietung = 50;
        EST99VWerbungskosten* line = Line(form, 1);
        line->m_Werbungskosten = 300;
        Spreading(*line, 1, 1999, 100, 2);
        Asset(*line, 1000);
        // The line, its spreading record, its asset and the asset's year record are all stored
        // along with the form.
        ASSERT_EQ(form.Store(1, 0), 0);
        rec = form.GetObject();
    }
    // Rebuilt from the stored record; the lines are read back by index through baseGet.
    EST99V reloaded(rec);
    EXPECT_EQ(reloaded.m_Jahr, 1999);
    EXPECT_STREQ(reloaded.m_NameDesObjekts.StrGet(), "Mietshaus");
    ASSERT_NE(reloaded.m_pobjEST99VBebauteGrundstuecke, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99VBebauteGrundstuecke->m_Erdgeschoss, 1200.0);
    ASSERT_NE(reloaded.m_pobjEST99VAnteilEinkuenfte_Stpfl, nullptr);
    EXPECT_EQ(reloaded.m_pobjEST99VAnteilEinkuenfte_Stpfl->m_Untervermietung, 50.0);
    EXPECT_EQ(reloaded.m_pobjEST99VAnteilEinkuenfte_Ehegatte, nullptr);
    ASSERT_EQ(reloaded.m_objSetEST99VWerbungskosten.GetNum(), 1);
    EST99VWerbungskosten* line = nullptr;
    FormularDimensionMapBase* taken = nullptr;
    ASSERT_EQ(reloaded.m_objSetEST99VWerbungskosten.baseGet(taken, 0, SeekAbsolute), 0);
    line = static_cast<EST99VWerbungskosten*>(taken);
    EXPECT_EQ(line->m_Werbungskosten, 300.0);
    EXPECT_EQ(line->m_objSetEST9982ab.GetNum(), 1);
    EXPECT_EQ(line->m_objSetEST99Wirtschaftsgut.GetNum(), 1);
    double sum = 0;
    line->m_ZeilenID = 15;
    EXPECT_EQ(BERESTVWKoKreuzAfAWerte(line, sum), 1);
    EXPECT_EQ(sum, 25.0);  // 2.5 per cent of 1000, stored with the asset's year record
}

// The map a set holds open on its first record, or null.
template <class E>
E* FirstOpen(MapSetCore& set) {
    // Returns null when the set's entry is not an StSubObjectMengeEintrag or holds no record;
    // otherwise it asks the set for the map already open on the first record, which shows whether
    // something has opened it.
    auto* entry = dynamic_cast<StSubObjectMengeEintrag*>(set.GetEintrag());
    if (!entry || entry->m_Elements.Size() == 0) return nullptr;
    return dynamic_cast<E*>(set.FindOpen(entry->m_Elements.At(0)));
}

TEST_F(AnlageVTest, OneLoadAllOpensEverySetDownToTheYearRecords) {
    StFormular* rec = nullptr;
    {
        EST99V form(&db);
        Asset(*Line(form, 15, 3), 1000);
        ASSERT_EQ(form.Store(1, 0), 0);
        rec = form.GetObject();
    }
    EST99V reloaded(rec);
    // One LoadAll on the form is enough to open three levels: the line, its asset, and the asset's
    // year record.
    ASSERT_EQ(reloaded.LoadAll(), 0);
    auto* line = FirstOpen<EST99VWerbungskosten>(reloaded.m_objSetEST99VWerbungskosten);
    ASSERT_NE(line, nullptr);
    auto* asset = FirstOpen<EST99Wirtschaftsgut>(line->m_objSetEST99Wirtschaftsgut);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->m_AfAMethode, 5);
    auto* year = FirstOpen<EST99WertEntwicklung>(asset->m_objSetEST99WertEntwicklung);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->m_AnschaffungsKosten, 1000.0);
}

TEST_F(AnlageVTest, CreationFunctionsAndKindTests) {
    // The output pointer is preset to a value that is not null, so that the check shows the
    // failing call writes null into it.
    EST99VWerbungskosten* out = reinterpret_cast<EST99VWerbungskosten*>(1);
    EXPECT_EQ(CreateWKoText99(out, static_cast<PtBase*>(nullptr)), -1);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<EST99VWerbungskosten*>(1);
    EXPECT_EQ(CreateWerbungskosten99(out, static_cast<StFormularDimension*>(nullptr)), -1);
    EXPECT_EQ(out, nullptr);
    // Each kind test returns 0 for null.
    EXPECT_EQ(IsWerbungskosten(nullptr) + IsWKoText(nullptr) + IsWKoKreuz(nullptr), 0);

    auto* rec = new StFormularDimension(&db);
    rec->SetInt(0, 1);  // stored kind: plain
    // The map created is a cross line and not a plain expense line, whatever stored kind the
    // record holds.
    ASSERT_EQ(CreateWKoKreuz99(out, rec), 0);
    // The test owns each returned map and deletes it through unique_ptr.
    std::unique_ptr<EST99VWerbungskosten> kreuz(out);
    EXPECT_EQ(IsWKoKreuz(kreuz.get()), 1);
    EXPECT_EQ(IsWerbungskosten(kreuz.get()), 0);
    ASSERT_EQ(CreateWKoText99(out, &db), 0);
    std::unique_ptr<EST99VWerbungskosten> text(out);
    EXPECT_EQ(IsWKoText(text.get()), 1);
    // The text line is bound to a new record on the database it was given.
    EXPECT_EQ(text->GetObject()->GetBase(), &db);

    // A line with no record: every storage call returns -1, and it counts as empty.
    EST99VWerbungskosten unbound;
    EXPECT_EQ(unbound.Store(1, 0), -1);
    EXPECT_EQ(unbound.Refresh(), -1);
    EXPECT_EQ(unbound.LoadAll(), -1);
    EXPECT_EQ(unbound.ResetAllFlags(0), -1);
    EXPECT_EQ(unbound.IsEmpty(), 1);
    unbound.m_NichtAbziehbarerBetrag = 5;
    unbound.m_ErmitteltVerhaeltnismaessig = 5;
    // The non-deductible amount and the percentage do not count toward emptiness; a description
    // does.
    EXPECT_EQ(unbound.IsEmpty(), 1);
    unbound.m_WKoBezeichnung = "a";
    EXPECT_EQ(unbound.IsEmpty(), 0);
}

TEST_F(AnlageVTest, LineCalculation) {
    struct Case {
        const char* name;
        int zeile;
        double p, gesamt, nichtAbz, wko, prozent;
        unsigned short direkt;
        double outGesamt, outNichtAbz, outWko, outProzent;
    } cases[] = {
        {"line 4 takes cur", 4, 0, 0, 0, 0, 0, 0, 0, 0, 1200, 0},
        {"line 5 takes vj3 + vj4", 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0},
        {"line 6 takes vj1 + vj2", 6, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
        {"split by the form's p", 1, 20, 1000, 0, 0, 0, 0, 1000, 200, 800, 20},
        {"own percentage, rounded down", 1, 20, 100, 0, 0, 33.5, 0, 100, 33, 67, 33.5},
        {"line 3 keeps a typed part", 3, 20, 100, 40, 0, 0, 0, 100, 40, 60, 0},
        {"line 7 is never split", 7, 20, 300, 10, 500, 0, 0, 0, 0, 500, 0},
        {"direct allocation drops the percentage", 1, 20, 100, 30, 0, 25, 1, 100, 30, 70, 0},
        {"empty line stays zero", 1, 20, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EST99VWerbungskosten line(&db);
        line.m_ZeilenID = c.zeile;
        line.m_Typ = 1;
        line.m_GesamtBetrag = c.gesamt;
        line.m_NichtAbziehbarerBetrag = c.nichtAbz;
        line.m_Werbungskosten = c.wko;
        line.m_ErmitteltVerhaeltnismaessig = c.prozent;
        line.m_ZuordnungDirekt = c.direkt;
        // Each line starts with its expense marked as a typed-in zero, so the last check can tell
        // which cases wrote that field.
        line.SetGetippteNullFlag(1, &line.m_Werbungskosten);
        EXPECT_EQ(line.Berechnen(c.p, 1200, 1, 2, 3, 4, 0), 1) << c.name;
        EXPECT_EQ(line.m_GesamtBetrag, c.outGesamt) << c.name;
        EXPECT_EQ(line.m_NichtAbziehbarerBetrag, c.outNichtAbz) << c.name;
        EXPECT_EQ(line.m_Werbungskosten, c.outWko) << c.name;
        EXPECT_EQ(line.m_ErmitteltVerhaeltnismaessig, c.outProzent) << c.name;
        // A written value loses its typed-in zero; one left alone keeps it.
        EXPECT_EQ(line.GetGetippteNullFlag(&line.m_Werbungskosten), c.wko == c.outWko ? 1 : 0) << c.name;
    }
}

TEST_F(AnlageVTest, CheckKeepsDirectAllocationAndPercentageConsistent) {
    EST99VWerbungskosten line(&db);
    line.m_GesamtBetrag = 100;
    line.m_ZuordnungDirekt = 1;
    line.m_ErmitteltVerhaeltnismaessig = 25;
    // With an argument of 20 and the default line ID, the percentage is cleared and direct
    // allocation is kept.
    line.BERWerbungskostenCheck(20);
    EXPECT_EQ(line.m_ErmitteltVerhaeltnismaessig, 0.0);
    EXPECT_EQ(line.m_ZuordnungDirekt, 1);

    for (int zeile : {1, 16}) {
        line.m_ZeilenID = zeile;
        line.m_ZuordnungDirekt = 1;
        line.m_ErmitteltVerhaeltnismaessig = 25;
        line.BERWerbungskostenCheck(0);
        EXPECT_EQ(line.m_ZuordnungDirekt, 0);
        EXPECT_EQ(line.m_ErmitteltVerhaeltnismaessig, zeile == 16 ? 25.0 : 0.0);
    }
}

TEST_F(AnlageVTest, SingleValues) {
    EST99VWerbungskosten line(&db);
    line.m_EinzelWert1 = 10.4;
    line.m_EinzelWert2 = 20.3;
    // The sum 10.4 + 20.3 = 30.7 is rounded to 31, and the single values are left in place.
    EXPECT_EQ(line.SetSummeFromEinzelwerte(), 0);
    EXPECT_EQ(line.m_Werbungskosten, 31.0);
    EXPECT_EQ(line.m_EinzelWert1, 10.4);
    line.m_Werbungskosten = 0;
    line.m_bUseEinzelwerte = 1;
    // Turning single values off first takes their sum into the expense (31, after it was zeroed),
    // then clears all three values and the flag.
    EXPECT_EQ(line.SetUseEinzelwerte(0), 0);
    EXPECT_EQ(line.m_Werbungskosten, 31.0);
    EXPECT_EQ(line.m_EinzelWert1 + line.m_EinzelWert2 + line.m_EinzelWert3, 0.0);
    EXPECT_EQ(line.m_bUseEinzelwerte, 0);

    line.m_GesamtBetrag = 500;
    line.m_WKoBezeichnung = "Zinsen";
    line.m_EinzelWert3 = 7;
    // Turning single values on moves the total 500 into single value 1 and clears the other two
    // values and the description.
    EXPECT_EQ(line.SetUseEinzelwerte(1), 0);
    EXPECT_EQ(line.m_EinzelWert1, 500.0);
    EXPECT_EQ(line.m_EinzelWert2 + line.m_EinzelWert3, 0.0);
    EXPECT_EQ(line.m_WKoBezeichnung.Len(), 0);
    EXPECT_EQ(line.m_bUseEinzelwerte, 1);
}

TEST_F(AnlageVTest, CrossLinesTakeTheirOwnRecords) {
    EST99V form(&db);
    // A cross line of kind 3 with no records: each walk returns 0, the 82a and 82b walks leave
    // their outputs untouched, the asset walk sets its sum to 0, and Berechnen keeps the line's
    // own 77.
    EST99VWerbungskosten* none = Line(form, 19, 3);
    double first = 5, second = 6;
    EXPECT_EQ(bBERESTVWKoKreuzAfAWerte82a(none, first, second), 0);
    EXPECT_EQ(first + second, 11.0);  // left as they were
    double t = 1, c = 1, v1 = 1, v2 = 1, v3 = 1, v4 = 1;
    EXPECT_EQ(bBERESTVWKoKreuzAfAWerte82b(none, t, c, v1, v2, v3, v4), 0);
    EXPECT_EQ(t + c + v1 + v2 + v3 + v4, 6.0);
    double sum = 9;
    EXPECT_EQ(bBERESTVWKoKreuzAfAWerteUbwg(none, sum), 0);
    EXPECT_EQ(sum, 0.0);
    none->m_Werbungskosten = 77;
    none->Berechnen(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(none->m_Werbungskosten, 77.0);  // own input without records

    EST99VWerbungskosten* z19 = Line(form, 19, 3);
    Spreading(*z19, 1, 1999, 100, 2);
    Spreading(*z19, 1, 1998, 90, 3);
    EST9982ab* b = Spreading(*z19, 2, 1999, 500, 5);
    Spreading(*z19, 3, 1999, 40, 4);
    // The paragraph 1 records give 100 / 2 = 50 and 90 / 3 = 30 (the 1998 record in its second
    // year). The paragraph 2 record gets its yearly amount 500 / 5 = 100 stored, but this is not
    // added to the expense.
    z19->Berechnen(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(z19->m_Werbungskosten, 50.0 + 30.0);
    EXPECT_EQ(b->m_AfABetrag, 100.0);  // computed by the walk, counted nowhere
    EXPECT_EQ(bBERESTVWKoKreuzAfAWerte82a(z19, first, second), 1);
    // The second 82a output takes the paragraph 3 record: 40 / 4 = 10.
    EXPECT_EQ(second, 10.0);

    EST99VWerbungskosten* z4 = Line(form, 4, 1);
    // The paragraph 2 records of 1994 and 2000 add nothing. t is the 500 of the 1999 record and c
    // is 100. v1 and v4 take 100 each from the 1998 and 1995 records, and v2 and v3 stay 0 because
    // there are no 1997 or 1996 records.
    for (int year : {1999, 1998, 1995, 1994, 2000}) Spreading(*z4, 2, year, 500, 5);
    Spreading(*z4, 1, 1999, 100, 1);
    EXPECT_EQ(bBERESTVWKoKreuzAfAWerte82b(z4, t, c, v1, v2, v3, v4), 1);
    EXPECT_EQ(t, 500.0);
    EXPECT_EQ(c, 100.0);
    EXPECT_EQ(v1, 100.0);
    EXPECT_EQ(v2 + v3, 0.0);
    EXPECT_EQ(v4, 100.0);

    EST99VWerbungskosten* z15 = Line(form, 15, 1);  // the kind does not matter here
    Asset(*z15, 1000);
    Asset(*z15, 2000);
    EXPECT_EQ(BERESTVWKoKreuzAfAWerte(z15, sum), 1);
    EXPECT_EQ(sum, 75.0);
    z15->m_ZeilenID = 7;
    EXPECT_EQ(BERESTVWKoKreuzAfAWerte(z15, sum), 0);
    EXPECT_EQ(sum, 0.0);
}

// A record in a set that maps to no element: every walk over the set breaks off there.
void AddForeignRecord(MapSet& set, PtBase& db) { set.GetEintrag()->m_Elements.Insert(new StFormular(&db), 1); }

TEST_F(AnlageVTest, CrossLineSumsReportAWalkThatBreaksOff) {
    EST99V form(&db);
    EST99VWerbungskosten* line = Line(form, 19, 3);
    Spreading(*line, 1, 1999, 100, 2);
    Spreading(*line, 2, 1999, 500, 5);
    Asset(*line, 1000);
    AddForeignRecord(line->m_objSetEST9982ab, db);
    AddForeignRecord(line->m_objSetEST99Wirtschaftsgut, db);
    double a = 0, b = 0, t = 0, c = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0, sum = 0;
    const std::pair<const char*, std::function<unsigned short()>> walks[] = {
        {"82a", [&] { return bBERESTVWKoKreuzAfAWerte82a(line, a, b); }},
        {"82b", [&] { return bBERESTVWKoKreuzAfAWerte82b(line, t, c, v1, v2, v3, v4); }},
        {"assets", [&] { return bBERESTVWKoKreuzAfAWerteUbwg(line, sum); }},
    };
    // Each walk hits the foreign record and returns 0.
    for (const auto& [name, walk] : walks) EXPECT_EQ(walk(), 0) << name;
    // a keeps 50 from the paragraph 1 record and t keeps 500 from the paragraph 2 record.
    EXPECT_EQ(a, 50.0);  // what was gathered before the break stays in the outputs
    EXPECT_EQ(t, 500.0);
    // The line keeps its own input rather than a part of its records.
    line->m_Werbungskosten = 77;
    line->Berechnen(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(line->m_Werbungskosten, 77.0);
}

TEST_F(AnlageVTest, The82bSumsTakeAnyYearOfTheLine) {
    EST99V form(&db);
    // The differences between these years, such as INT_MAX - (-1) or 1999 - INT_MIN, lie beyond
    // the range of int, yet each walk still succeeds and counts nothing.
    for (auto [lineYear, recordYear] : {std::pair{INT_MIN, 1999}, {INT_MAX, -1}, {INT_MAX, -32768}}) {
        EST99VWerbungskosten* line = Line(form, 4);
        line->m_Jahr = lineYear;
        Spreading(*line, 2, recordYear, 500, 5);
        double t = 1, c = 1, v1 = 1, v2 = 1, v3 = 1, v4 = 1;
        EXPECT_EQ(bBERESTVWKoKreuzAfAWerte82b(line, t, c, v1, v2, v3, v4), 1) << lineYear;
        EXPECT_EQ(t + c + v1 + v2 + v3 + v4, 0.0) << lineYear;  // too far apart to count
    }
}

class AnlageVSumsTest : public AnlageVTest {
protected:
    // The base SetUp runs first so that db exists before the form is bound to it; each test gets a
    // fresh form.
    void SetUp() override {
        AnlageVTest::SetUp();
        form = std::make_unique<EST99V>(&db);
    }
    std::unique_ptr<EST99V> form;
};

TEST_F(AnlageVSumsTest, SurplusAndShares) {
    form->m_AnteilStpflEhegatte = 50;
    // With no lines the sum is 0, and with no receipts record bBERESTV leaves the surplus at 0.
    EXPECT_EQ(form->BERSummeWerbungskosten(), 0.0);
    form->bBERESTV(0);
    EXPECT_EQ(form->m_SummeUeberschuss, 0.0);  // no receipts record

    Line(*form, 1)->m_Werbungskosten = 100;
    Line(*form, 0)->m_Werbungskosten = 999;
    auto* bebaut = CreateSub<EST99VBebauteGrundstuecke>(*form, "m_pobjEST99VBebauteGrundstuecke");
    bebaut->m_Erdgeschoss = 201;
    EXPECT_EQ(form->BERSummeEinnahmen(), 201.0);
    form->m_SummeAller_V_Stpfl = 5;
    // Surplus 201 - 100 = 101. The taxpayer's 50 per cent, 50.5, rounds up to 51, the spouse gets
    // the remaining 50, and m_SummeAller_V_Stpfl is reset from 5 to 0.
    EXPECT_EQ(form->Berechnen(0, 0), 1);
    EXPECT_EQ(form->m_SummeWerbungskosten, 100.0);
    EXPECT_EQ(form->m_SummeUeberschuss, 101.0);
    EXPECT_EQ(form->m_SummeZurechnung_Stpfl, 51.0);
    EXPECT_EQ(form->m_SummeZurechnung_Eheg, 50.0);
    EXPECT_EQ(form->m_SummeAller_V_Stpfl, 0.0);

    // The form's calculation does not add up the receipts again, so a changed floor amount only
    // counts after BERSummeEinnahmen is called.
    bebaut->m_Erdgeschoss = 1000;  // not recomputed by the form's calculation
    form->bBERESTV(0);
    EXPECT_EQ(form->m_SummeUeberschuss, 101.0);

    // The half, 10000000.01, is rounded up to the next whole unit.
    form->m_SummeUeberschuss = 20000000.02;  // the half's pfennig still rounds up
    EXPECT_EQ(form->BERSummeZurechnung_Stpfl(), 10000001.0);
}

// Receipts less expenses in pfennigs: the shares are those of exact arithmetic, though the
// surplus carries the error of its larger terms.
TEST_F(AnlageVSumsTest, SharesOfASurplusOfPfennigAmounts) {
    struct Row {
        // The receipts less expenses come to 2, 2, 100, -100 and -2 in exact arithmetic; the
        // halves at 50 per cent are 1 and -1. The spouse's share is compared within 1e-6, and the
        // taxpayer's exactly.
        double ground, first, expenses, percent, stpfl, eheg;
    } rows[] = {
        {8400.60, 6000.30, 14398.90, 50, 1, 1},  // surplus 2
        {8400.60, 6000.30, 14398.90, 100, 2, 0},
        {8400.60, 4200.55, 12501.15, 100, 100, 0},
        {8400.60, 4200.55, 12701.15, 100, -100, 0},
        {8400.60, 6000.30, 14402.90, 50, -1, -1},  // loss 2
    };
    for (const Row& r : rows) {
        EST99V v(&db);
        auto* bebaut = CreateSub<EST99VBebauteGrundstuecke>(v, "m_pobjEST99VBebauteGrundstuecke");
        bebaut->m_Erdgeschoss = r.ground;
        bebaut->m_ErstesObergeschoss = r.first;
        // Called before Berechnen, which does not add up the receipts itself.
        v.BERSummeEinnahmen();
        Line(v, 1)->m_Werbungskosten = r.expenses;
        v.m_AnteilStpflEhegatte = r.percent;
        EXPECT_EQ(v.Berechnen(0, 0), 1);
        EXPECT_EQ(v.m_SummeZurechnung_Stpfl, r.stpfl) << r.expenses << " at " << r.percent;
        EXPECT_NEAR(v.m_SummeZurechnung_Eheg, r.eheg, 1e-6) << r.expenses << " at " << r.percent;
    }
}

TEST_F(AnlageVSumsTest, Lines15And16) {
    EST99VWerbungskosten* z15 = Line(*form, 15);
    Line(*form, 16)->m_Werbungskosten = 300;
    EXPECT_EQ(form->BERSummeWerbungskosten(), 300.0);
    EXPECT_EQ(z15->m_Werbungskosten, 300.0);
    EXPECT_EQ(z15->RememberCount(), 0);

    EST99V crossed(&db);
    EST99VWerbungskosten* k15 = Line(crossed, 15, 3);
    Asset(*k15, 16000);
    Asset(*k15, 16000);
    Line(crossed, 16)->m_Werbungskosten = 300;
    EXPECT_EQ(crossed.BERSummeWerbungskosten(), 800.0 + 300.0);
    EXPECT_EQ(k15->m_Werbungskosten, 800.0);

    EST99V alone(&db);
    EST99VWerbungskosten* only15 = Line(alone, 15);
    only15->m_Werbungskosten = 40;
    only15->m_ErmitteltVerhaeltnismaessig = 5;
    EXPECT_EQ(alone.BERSummeWerbungskosten(), 0.0);
    EXPECT_EQ(only15->m_ErmitteltVerhaeltnismaessig, 5.0);  // not calculated
}

TEST_F(AnlageVSumsTest, Line4RefillsThe82bFieldsOnlyFromItsRecords) {
    form->m_AufwandAbziehbar = 70;
    form->m_GesamtAufwand = 1;
    EXPECT_EQ(Line(*form, 4) != nullptr, true);
    EXPECT_EQ(form->BERSummeWerbungskosten(), 70.0);
    EXPECT_EQ(form->m_GesamtAufwand, 1.0);

    EST99V other(&db);
    Spreading(*Line(other, 4), 2, 1999, 500, 5);
    // With one paragraph 2 record of 500 over 5 years, both fields are refilled from it: total 500
    // and deductible 100.
    EXPECT_EQ(other.BERSummeWerbungskosten(), 100.0);
    EXPECT_EQ(other.m_GesamtAufwand, 500.0);
    EXPECT_EQ(other.m_AufwandAbziehbar, 100.0);
}

TEST_F(AnlageVSumsTest, SumsOverAllFormsSkipPositionZero) {
    auto* entry = new FormularMengeEintrag(&db);
    EST99VSet set(entry);
    // Of the four elements, the one at position 0 (100) is skipped and the 1998 element does not
    // match the form's year 1999, so 200 + 400 = 600 remains, with the halves 300 and the quarters
    // 150.
    for (auto [jahr, ueberschuss] : {std::pair{1999, 100.0}, {1999, 200.0}, {1998, 50.0}, {1999, 400.0}}) {
        FormularMapBase* out = nullptr;
        ASSERT_EQ(set.CreateNewElement(out, true, false), 0);
        auto* v = static_cast<EST99V*>(out);
        // Each new element of the set starts with year 1999.
        EXPECT_EQ(v->m_Jahr, 1999);
        v->m_Jahr = jahr;
        v->m_SummeUeberschuss = ueberschuss;
        v->m_SummeZurechnung_Stpfl = ueberschuss / 2;
        v->m_SummeZurechnung_Eheg = ueberschuss / 4;
    }
    double stpfl = -1, eheg = -1;
    EXPECT_EQ(BERSummeAller_V(form.get(), &set, stpfl, eheg), 600.0);
    EXPECT_EQ(stpfl, 300.0);
    EXPECT_EQ(eheg, 150.0);
    // Without a form the result is 0 and both outputs are set to 0.
    EXPECT_EQ(BERSummeAller_V(nullptr, &set, stpfl, eheg), 0.0);
    EXPECT_EQ(stpfl + eheg, 0.0);
    // The form's own method, with no set of forms behind it, gives 0 for both outputs.
    form->BERSummeAller_V(stpfl, eheg);
    EXPECT_EQ(stpfl + eheg, 0.0);

    auto* excluded = new StFormular(&db);
    excluded->m_Exclusion = 1;
    EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
}

TEST_F(AnlageVSumsTest, ALineSetThatCannotBeReadKeepsTheSums) {
    form->m_AnteilStpflEhegatte = 50;
    CreateSub<EST99VBebauteGrundstuecke>(*form, "m_pobjEST99VBebauteGrundstuecke")->m_SummeEinnahmen = 1000;
    Line(*form, 1)->m_Werbungskosten = 100;
    // The line walk is intact: 1000 - 100 = 900.
    EXPECT_EQ(form->bBERESTV(0), 1);
    EXPECT_EQ(form->m_SummeUeberschuss, 900.0);

    AddForeignRecord(form->m_objSetEST99VWerbungskosten, db);
    Line(*form, 1)->m_Werbungskosten = 200;
    // Once the walk over the lines breaks at the foreign record, the total is 0, the calculations
    // return 0, and the stored sums and shares keep their earlier values.
    EXPECT_EQ(form->BERSummeWerbungskosten(), 0.0);  // the total of a broken walk
    EXPECT_EQ(form->bBERESTV(0), 0);
    EXPECT_EQ(form->Berechnen(0, 0), 0);
    EXPECT_EQ(form->m_SummeWerbungskosten, 100.0);
    EXPECT_EQ(form->m_SummeUeberschuss, 900.0);
    EXPECT_EQ(form->m_SummeZurechnung_Stpfl, 450.0);
    EXPECT_EQ(form->m_SummeZurechnung_Eheg, 450.0);
}

TEST_F(AnlageVSumsTest, Line3LosesItsDirectAllocationOnce) {
    form->m_AnteilWKoAbziehbar = 25;
    Line(*form, 1)->m_GesamtBetrag = 10;
    EST99VWerbungskosten* first3 = Line(*form, 3);
    first3->m_ZuordnungDirekt = 1;
    first3->m_GesamtBetrag = 100;
    EST99VWerbungskosten* second3 = Line(*form, 3);
    second3->m_ZuordnungDirekt = 1;
    second3->m_GesamtBetrag = 50;
    ASSERT_EQ(form->Store(1, 0), 0);
    GetGlobalStoreList()->Clear();
    StFormular* rec = form->GetObject();
    form.reset();

    EST99V loaded(rec);
    // Loading alone stores records again, because the load changes a line.
    EXPECT_GT(GetGlobalStoreList()->Size(), 0u);  // the line and the form were stored
    EXPECT_EQ(loaded.m_SummeWerbungskosten, 75.0 + 8.0 + 50.0);
    EST99V again(rec);
    FormularDimensionMapBase* taken = nullptr;
    ASSERT_EQ(again.m_objSetEST99VWerbungskosten.baseGet(taken, 1, SeekAbsolute), 0);
    auto* l3 = static_cast<EST99VWerbungskosten*>(taken);
    EXPECT_EQ(l3->m_ZuordnungDirekt, 0);
    EXPECT_EQ(l3->m_ErmitteltVerhaeltnismaessig, 25.0);
    ASSERT_EQ(again.m_objSetEST99VWerbungskosten.baseGet(taken, 2, SeekAbsolute), 0);
    EXPECT_EQ(static_cast<EST99VWerbungskosten*>(taken)->m_ZuordnungDirekt, 1);

    GetGlobalStoreList()->Clear();
    EST99V third(rec);
    // A third load finds first3 already changed and stores nothing.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);  // nothing left to change
}

}  // namespace
