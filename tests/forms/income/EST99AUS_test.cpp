/*
 * Checks the EST99AUS form and the classes nested under it. The tests cover each class's member
 * table and the sub-record numbers that the income lines, the details section and its rows load
 * from and store to. They also cover the mark a new form sets, the set that creates and maps
 * forms, and a full store and reload. The fixture's SubRecord helper builds stored-looking records
 * by hand, so the loading tests can present any mix of sub-records. Records outlive the maps built
 * on them, so a form can be destroyed and a new one built on the same record to read back what was
 * stored.
 */
#include "forms/income/EST99AUS.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using member_table::Field;
using member_table::Listing;

// Adds the SubRecord helper to the database fixture.
class AUSTest : public member_table::DatabaseTest {
protected:
    // A sub-record of rec under number k, as a stored record holds it.
    StFormularDimension* SubRecord(DbBase* rec, int k) {
        auto* sub = new StFormularDimension(&db);
        // The number decides which member the loading map binds the record to.
        sub->m_DimensionNr = k;
        // Inserting into m_SubRecords is how a stored record holds it, so a map built on rec finds
        // it on load.
        rec->m_SubRecords.Insert(sub, 1);
        return sub;
    }
};

TEST_F(AUSTest, MemberTables) {
    member_table::ExpectMemberTable<EST99AUS, StFormular>(db, {
                                                                  {"m_nNr", FeldTypInt, 0},
                                                                  {"m_StpflEhegatte", FeldTypInt, 1},
                                                                  {"m_bEinkuenfteBereitsKopiert", FeldTypUShort, 2},
                                                                  {"m_InlSonderEinnahmen", FeldTypBetrag, 0},
                                                                  {"m_InlSonderWKo", FeldTypBetrag, 1},
                                                                  {"m_InlSonderAuslInsgesamt", FeldTypBetrag, 2},
                                                                  {"m_Bezeichnung", FeldTypPtString, 0},
                                                                  {"m_NameVorname", FeldTypPtString, 1},
                                                              });
    // The gaps at amount indices 2 and 5 are expected, since the check compares indices exactly as
    // listed.
    member_table::ExpectMemberTable<EST99AUSEinkuenfte>(db, {
                                                                {"m_EnthalteneFiktiveNachDBA", FeldTypBetrag, 0},
                                                                {"m_AnzurechnedeAuslSteuern", FeldTypBetrag, 1},
                                                                {"m_AbzuziehendeSteuern", FeldTypBetrag, 3},
                                                                {"m_Einkuenfte", FeldTypBetrag, 4},
                                                                {"m_KSOAbzuziehendeSteuern", FeldTypBetrag, 6},
                                                                {"m_KSOWKo", FeldTypBetrag, 7},
                                                                {"m_EinnahmenKSO", FeldTypBetrag, 8},
                                                                {"m_AndereEinkunftsquelle", FeldTypPtString, 0},
                                                                {"m_KapitalvermEinkunftsquelle", FeldTypPtString, 1},
                                                                {"m_Staat", FeldTypPtString, 2},
                                                            });
    // Amount index 5 is skipped here too, and the six flags are unsigned shorts 0 to 5.
    member_table::ExpectMemberTable<EST99AUSWeitereAngaben>(db, {
                                                                    {"m_MeldungVordruck", FeldTypUShort, 0},
                                                                    {"m_MeldungBeigfuegt", FeldTypUShort, 1},
                                                                    {"m_MeldungAbgegeben", FeldTypUShort, 2},
                                                                    {"m_MeldungBeteiligung", FeldTypUShort, 3},
                                                                    {"m_MeldungPersonenGes", FeldTypUShort, 4},
                                                                    {"m_Meldung138Abs2Gruendung", FeldTypUShort, 5},
                                                                    {"m_32bAusserordentlEinkuenfte", FeldTypBetrag, 0},
                                                                    {"m_32bGewinneGewerblBetrieb", FeldTypBetrag, 1},
                                                                    {"m_32bVerlustGewerblBetrieb", FeldTypBetrag, 2},
                                                                    {"m_DividendenbestGutschrift", FeldTypBetrag, 3},
                                                                    {"m_DividendenbestFrankreich", FeldTypBetrag, 4},
                                                                    {"m_HinzurechnungAuslSteuer", FeldTypBetrag, 6},
                                                                    {"m_Hinzurechnung", FeldTypBetrag, 7},
                                                                    {"m_Einkuenfte34cAbs5", FeldTypBetrag, 8},
                                                                    {"m_Einkuenfte34cAbs4", FeldTypBetrag, 9},
                                                                    {"m_HinzurechnungFAStaat", FeldTypPtString, 0},
                                                                    {"m_HinzurechnungFA", FeldTypPtString, 1},
                                                                });
    member_table::ExpectMemberTable<EST99AUS32b>(db, {
                                                         {"m_Einkuenfte", FeldTypBetrag, 0},
                                                         {"m_EinkunftsArt", FeldTypPtString, 0},
                                                         {"m_Einkunftsquelle", FeldTypPtString, 1},
                                                         {"m_AusStaat", FeldTypPtString, 2},
                                                     });
    member_table::ExpectMemberTable<EST99AUSDBA>(db, {
                                                         {"m_Nach2aAbs1", FeldTypInt, 0},
                                                         {"m_PositiveEinkuenfte", FeldTypBetrag, 0},
                                                         {"m_NichtAusgleichsfaehigeVerluste", FeldTypBetrag, 1},
                                                         {"m_NichtVerrechneteVerluste", FeldTypBetrag, 2},
                                                         {"m_BetreffendEnthaltenSp5", FeldTypPtString, 0},
                                                         {"m_BetreffendEnthalten", FeldTypPtString, 1},
                                                         {"m_Staat", FeldTypPtString, 2},
                                                     });

    // A fresh form lists its 8 fields, then one block for each of the five income lines, one for
    // the details section and one for the set. The set's block opens with a different marker from
    // the pointer members.
    EST99AUS form(&db);
    std::vector<std::string> expected = {"8 fields"};
    for (int i = 0; i < 5; ++i) {
        expected.push_back("<4 m_pobjEST99AUSEinkuenfte[" + std::to_string(i) + "] EST99AUSEinkuenfte");
        expected.push_back(">");
    }
    for (const char* s : {"<4 m_pobjEST99AUSWeitereAngaben EST99AUSWeitereAngaben", ">",
                          "<2 m_objSetEST99AUSEinkuenfte EST99AUSEinkuenfteSet", ">"})
        expected.push_back(s);
    EXPECT_EQ(Listing(form, true), expected);

    EST99AUSWeitereAngaben details(&db);
    std::vector<std::string> rows = Listing(details, true);
    // One header row, plus an opening and a closing row for each of 13 rows. Five
    // m_pobjEST99AUS32b rows fill entries 1 to 10, so rows[11] opens the first of four
    // m_pobjEST99AUSDBA_steuerfrei rows. Four m_pobjEST99AUSDBA_nichtsteuerfrei rows follow, the
    // last opening at 25.
    ASSERT_EQ(rows.size(), 1u + 2 * 13);
    EXPECT_EQ(rows[1], "<4 m_pobjEST99AUS32b[0] EST99AUS32b");
    EXPECT_EQ(rows[11], "<4 m_pobjEST99AUSDBA_steuerfrei[0] EST99AUSDBA");
    EXPECT_EQ(rows[25], "<4 m_pobjEST99AUSDBA_nichtsteuerfrei[3] EST99AUSDBA");
}

TEST_F(AUSTest, NewFormsCarryTheCopiedIncomeMark) {
    EST99AUS form(&db);
    StFormular* rec = form.GetObject();
    // The constructor on a database sets the mark to 1 in the member only.
    EXPECT_EQ(form.m_bEinkuenfteBereitsKopiert, 1);
    EXPECT_EQ(rec->GetInt(2), 0);  // not before the first store
    form.Init();
    EXPECT_EQ(form.m_bEinkuenfteBereitsKopiert, 0);  // reloaded from the new record
    form.m_bEinkuenfteBereitsKopiert = 1;
    ASSERT_EQ(form.Store(0, 0), 0);
    // Refresh reloads from the record, which Store(0, 0) has now written.
    ASSERT_EQ(form.Refresh(), 0);
    EXPECT_EQ(form.m_bEinkuenfteBereitsKopiert, 1);
    // A second map on the same record reads the stored 1.
    EXPECT_EQ(EST99AUS(rec).m_bEinkuenfteBereitsKopiert, 1);

    auto* old = new StFormular(&db);  // an existing form without the mark keeps 0
    EXPECT_EQ(EST99AUS(old).m_bEinkuenfteBereitsKopiert, 0);

    // With the last argument true, the form that CreateNewElement makes already has the mark in
    // its record; with false, only its member holds it.
    auto* entry = new FormularMengeEintrag(&db);
    EST99AUSSet set(entry);
    FormularMapBase* made = nullptr;
    ASSERT_EQ(set.CreateNewElement(made, true, true), 0);
    auto* stored = dynamic_cast<EST99AUS*>(made);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetObject()->GetInt(2), 1);
    ASSERT_EQ(set.CreateNewElement(made, true, false), 0);
    EXPECT_EQ(static_cast<EST99AUS*>(made)->m_bEinkuenfteBereitsKopiert, 1);
    EXPECT_EQ(static_cast<EST99AUS*>(made)->GetObject()->GetInt(2), 0);
    // Both created forms count, whichever way the mark was handled.
    EXPECT_EQ(set.GetNum(), 2);
    // CreateElementMap builds a map on an existing record, and the test takes ownership of it.
    std::unique_ptr<FormularMapBase> mapped(set.CreateElementMap(old));
    ASSERT_NE(dynamic_cast<EST99AUS*>(mapped.get()), nullptr);
    EXPECT_EQ(static_cast<EST99AUS*>(mapped.get())->m_bEinkuenfteBereitsKopiert, 0);
    // A record with m_Exclusion set gets no map.
    old->m_Exclusion = 1;
    EXPECT_EQ(set.CreateElementMap(old), nullptr);
}

TEST_F(AUSTest, LoadingMapsOnlyTheSubRecordsThatExist) {
    auto* rec = new StFormular(&db);
    // Sub-record 0 is the first income line, and its string index 2 is m_Staat.
    SubRecord(rec, 0)->SetString(2, PtString("Frankreich"));
    SubRecord(rec, 3);
    // Sub-record 5 of the form is the details section, and its own sub-records 0 and 7 are rows.
    StFormularDimension* details = SubRecord(rec, 5);
    SubRecord(details, 0);
    // The five m_pobjEST99AUS32b rows take 0 to 4 and the m_pobjEST99AUSDBA_steuerfrei rows start
    // at 5, so 7 is index 5 + 2 = 7, element [2].
    SubRecord(details, 7);
    EST99AUS form(rec);
    ASSERT_NE(form.m_pobjEST99AUSEinkuenfte[0], nullptr);
    EXPECT_STREQ(form.m_pobjEST99AUSEinkuenfte[0]->m_Staat.StrGet(), "Frankreich");
    EXPECT_NE(form.m_pobjEST99AUSEinkuenfte[3], nullptr);
    for (int i : {1, 2, 4}) EXPECT_EQ(form.m_pobjEST99AUSEinkuenfte[i], nullptr) << i;
    EST99AUSWeitereAngaben* w = form.m_pobjEST99AUSWeitereAngaben;
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->m_pobjEST99AUS32b[0], nullptr);
    EXPECT_NE(w->m_pobjEST99AUSDBA_steuerfrei[2], nullptr);
    int mapped = 0;
    for (auto* p : w->m_pobjEST99AUS32b) mapped += p != nullptr;
    for (auto* p : w->m_pobjEST99AUSDBA_steuerfrei) mapped += p != nullptr;
    for (auto* p : w->m_pobjEST99AUSDBA_nichtsteuerfrei) mapped += p != nullptr;
    // Only the two stored rows are mapped; the other eleven stay null.
    EXPECT_EQ(mapped, 2);
    EXPECT_EQ(form.IsEmpty(), 0);
    // The details section reports itself as not empty even though its two rows carry no values.
    EXPECT_EQ(w->IsEmpty(), 0);
}

TEST_F(AUSTest, FormRoundTripWithLinesDetailsRowsAndFurtherLines) {
    // Kept past the first form's scope so a second form can load what the first stored.
    StFormular* rec = nullptr;
    {
        EST99AUS form(&db);
        rec = form.GetObject();
        form.m_nNr = 2;
        form.m_NameVorname = "M\xFCller, Erika";
        ASSERT_EQ(form.CreateDummyObject(), 0);  // every line, the details and all thirteen rows
        EST99AUSWeitereAngaben* w = form.m_pobjEST99AUSWeitereAngaben;
        ASSERT_NE(w, nullptr);
        for (auto* p : w->m_pobjEST99AUS32b) ASSERT_NE(p, nullptr);
        for (auto* p : w->m_pobjEST99AUSDBA_nichtsteuerfrei) ASSERT_NE(p, nullptr);
        // Written through the pointer that CreateDummyObject made, so this line exists only
        // because of that call.
        form.m_pobjEST99AUSEinkuenfte[4]->m_Einkuenfte = 500.0;
        w->m_MeldungVordruck = 1;
        w->m_pobjEST99AUS32b[4]->m_AusStaat = "Italien";
        w->m_pobjEST99AUSDBA_nichtsteuerfrei[2]->m_NichtVerrechneteVerluste = -70.0;
        EXPECT_EQ(form.m_objSetEST99AUSEinkuenfte.GetNum(), 1);  // one dummy further line
        FormularDimensionMapBase* further = nullptr;
        // SeekAbsolute with position 0 fetches the first element of the set.
        ASSERT_EQ(form.m_objSetEST99AUSEinkuenfte.baseGet(further, 0, SeekAbsolute), 0);
        static_cast<EST99AUSEinkuenfte*>(further)->m_Staat = "Schweiz";
        // Store gives each line and row its sub-record number and puts the records on the global
        // store list.
        ASSERT_EQ(form.Store(1, 0), 0);
        // The m_pobjEST99AUSDBA_nichtsteuerfrei rows start at 9, after the four steuerfrei rows at
        // 5 to 8, so index 2 becomes 9 + 2 = 11.
        EXPECT_EQ(w->m_pobjEST99AUSDBA_nichtsteuerfrei[2]->GetObject()->m_DimensionNr, 11);
        EXPECT_EQ(w->GetObject()->m_DimensionNr, 5);
        // Rows before the details, the details before the form, the form last.
        SteuernStoreList& list = *GetGlobalStoreList();
        // The form's own record comes last in the list.
        EXPECT_EQ(list.At(list.Size() - 1), rec);
        // Position of a record in the store list, or the list size when the record is absent.
        auto place = [&](PtObject* o) {
            for (size_t i = 0; i < list.Size(); ++i)
                if (list.At(i) == o) return i;
            return list.Size();
        };
        // The last row is stored before its details section.
        EXPECT_LT(place(w->m_pobjEST99AUSDBA_nichtsteuerfrei[3]->GetObject()), place(w->GetObject()));
        // The first m_pobjEST99AUS32b row is stored before the first m_pobjEST99AUSDBA_steuerfrei
        // row.
        EXPECT_LT(place(w->m_pobjEST99AUS32b[0]->GetObject()), place(w->m_pobjEST99AUSDBA_steuerfrei[0]->GetObject()));
    }
    // A new map on the same record reloads everything the first form stored, sub-records included.
    EST99AUS form(rec);
    EXPECT_EQ(form.m_nNr, 2);
    EXPECT_STREQ(form.m_NameVorname.StrGet(), "M\xFCller, Erika");
    // The mark that the constructor set reached the record with the store.
    EXPECT_EQ(form.m_bEinkuenfteBereitsKopiert, 1);
    ASSERT_NE(form.m_pobjEST99AUSEinkuenfte[4], nullptr);
    EXPECT_EQ(form.m_pobjEST99AUSEinkuenfte[4]->m_Einkuenfte, 500.0);
    EST99AUSWeitereAngaben* w = form.m_pobjEST99AUSWeitereAngaben;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_MeldungVordruck, 1);
    EXPECT_STREQ(w->m_pobjEST99AUS32b[4]->m_AusStaat.StrGet(), "Italien");
    EXPECT_EQ(w->m_pobjEST99AUSDBA_nichtsteuerfrei[2]->m_NichtVerrechneteVerluste, -70.0);
    // The further line came back as the set's only element.
    ASSERT_EQ(form.m_objSetEST99AUSEinkuenfte.GetNum(), 1);
    FormularDimensionMapBase* further = nullptr;
    ASSERT_EQ(form.m_objSetEST99AUSEinkuenfte.baseGet(further, 0, SeekAbsolute), 0);
    EXPECT_STREQ(static_cast<EST99AUSEinkuenfte*>(further)->m_Staat.StrGet(), "Schweiz");
}

TEST_F(AUSTest, ARowAskedForByNameGetsItsNumberOnTheNextStore) {
    EST99AUSWeitereAngaben w(&db);
    SteuParamsGetSubObject r;
    // The name with its index selects the row, and m_bCreate asks for it to be made when missing.
    r.m_MemberName = "m_pobjEST99AUSDBA_nichtsteuerfrei[2]";
    r.m_bCreate = 1;
    // The created row is handed back in m_pResult as the same object the member now points at.
    w.AnswerRequest(r);
    ASSERT_NE(w.m_pobjEST99AUSDBA_nichtsteuerfrei[2], nullptr);
    EXPECT_EQ(r.m_pResult, w.m_pobjEST99AUSDBA_nichtsteuerfrei[2]);
    EXPECT_NE(dynamic_cast<EST99AUSDBA*>(r.m_pResult), nullptr);
    ASSERT_EQ(w.Store(1, 0), 0);
    // 9 + 2 = 11, the same as for a row that CreateDummyObject makes.
    EXPECT_EQ(w.m_pobjEST99AUSDBA_nichtsteuerfrei[2]->GetObject()->m_DimensionNr, 11);

    auto* rec = new StFormularDimension(&db);
    // Int index 3 holds m_MeldungBeteiligung.
    rec->SetInt(3, 0x30002);
    EXPECT_EQ(EST99AUSWeitereAngaben(rec).m_MeldungBeteiligung, 2);  // the low 16 bits
}

TEST_F(AUSTest, IncomeLineEmptiness) {
    using Fill = std::function<void(EST99AUSEinkuenfte&)>;
    struct Case {
        const char* what;
        Fill fill;
        int empty;
    };
    // A typed-in zero and a negative zero both count as empty, while any string or any non-zero
    // amount, even -0.01, does not.
    const Case cases[] = {
        {"nothing", [](auto&) {}, 1},
        {"typed-in zero",
         [](auto& e) {
             e.SetGetippteNullFlag(1, &e.m_Einkuenfte);
             EXPECT_EQ(e.GetGetippteNullFlag(&e.m_Einkuenfte), 1);
         },
         1},
        {"negative zero", [](auto& e) { e.m_KSOWKo = -0.0; }, 1},
        {"state only", [](auto& e) { e.m_Staat = "USA"; }, 0},
        {"a cent of loss", [](auto& e) { e.m_EinnahmenKSO = -0.01; }, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh line so that the fills do not add up.
        EST99AUSEinkuenfte e(&db);
        c.fill(e);
        EXPECT_EQ(e.IsEmpty(), c.empty) << c.what;
    }
}

}  // namespace
