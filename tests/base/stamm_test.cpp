/*
 * Tests the master-data map. A map built on the database gives its 49 plain members the defaults
 * listed in stamm_expected and creates 146 default rows in four of its six tables. It stores each
 * row at once but not the master record, while a map given an existing record gets neither
 * defaults nor rows. Further tests check the member indices, the shape of the field list, a store
 * and reload, and the lookups over the rows: reasonable burden, annuity share, church tax and
 * church levy.
 */
#include "base/EST99Stamm.h"
#include "tests/base/member_table.h"
#include "tests/base/stamm_expected.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using member_table::Field;
using Lines = std::vector<std::string>;

class StammTest : public member_table::DatabaseTest {};

// The first 44 plain members are amounts; the remaining ones are percentages, whose indices count
// from 0 again.
constexpr size_t kAmounts = 44;

// The 49 plain members as the transcription lists them: amounts first, then percentages.
std::vector<Field> PlainMembers() {
    std::vector<Field> table;
    for (size_t i = 0; i < std::size(stamm_expected::kDefaults); ++i) {
        const bool amount = i < kAmounts;
        // Worked: member 43 is amount index 43, member 44 percentage index 0, member 48 percentage
        // index 4.
        table.push_back({stamm_expected::kDefaults[i].name, amount ? FeldTypBetrag : FeldTypProzent,
                         static_cast<int>(amount ? i : i - kAmounts)});
    }
    return table;
}

// Walks a table in its stored order, checks each row, and collects the rows' records.
template <class Row, class Expected, size_t N, class Check>
void ExpectRows(MapSet& set, const Expected (&expected)[N], Check check, std::vector<PtObject*>& records) {
    // The row count must match the expected array before any row is read.
    ASSERT_EQ(set.GetNum(), static_cast<long>(N));
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        FormularDimensionMapBase* e = nullptr;
        ASSERT_EQ(set.baseGet(e, static_cast<long>(i), SeekAbsolute), 0);
        auto* row = dynamic_cast<Row*>(e);
        ASSERT_NE(row, nullptr);
        check(*row, expected[i]);
        // The record is kept, not the row map, which baseUnget then gives back to the set before
        // the next read.
        records.push_back(row->GetObject());
        set.baseUnget(e);
    }
}

void ExpectAnnuity(const EST99SErtragsanteil& row, const stamm_expected::Ertragsanteil& want) {
    EXPECT_EQ(row.m_JahreVon, want.jahreVon);
    EXPECT_EQ(row.m_JahreBis, want.jahreBis);
    EXPECT_EQ(row.m_Ertragsanteil, want.anteil);
    // Every default annuity row is expected to have kind 0.
    EXPECT_EQ(row.m_Art, 0);
}

// The 146 default rows in creation order; empty tables stay empty.
std::vector<PtObject*> ExpectDefaultRows(EST99Stamm& s) {
    // Tables are walked in the order their rows are stored: reasonable burden, disability, life
    // annuity, then the shorter annuity.
    std::vector<PtObject*> records;
    ExpectRows<EST99SAGB>(
        s.m_objSetEST99SAGB, stamm_expected::kAGB,
        [](const EST99SAGB& row, const stamm_expected::AGB& want) {
            EXPECT_EQ(row.m_Familienstand, want.familienstand);
            EXPECT_EQ(row.m_GesamtbetragDerEinkuenfte, want.gesamtbetrag);
            EXPECT_EQ(row.m_Prozentsatz, want.prozentsatz);
        },
        records);
    ExpectRows<EST99SKBPB>(
        s.m_objSetEST99SKBPB, stamm_expected::kKBPB,
        [](const EST99SKBPB& row, const stamm_expected::KBPB& want) {
            EXPECT_EQ(row.m_GradDerBehinderung, want.grad);
            EXPECT_EQ(row.m_BehindertenPauschbetrag, want.pauschbetrag);
        },
        records);
    ExpectRows<EST99SErtragsanteil>(s.m_objSetEST99SErtragsanteilLeibR, stamm_expected::kLeibR, ExpectAnnuity,
                                    records);
    ExpectRows<EST99SErtragsanteil>(s.m_objSetEST99SErtragsanteilAbgekLeibR, stamm_expected::kAbgekLeibR,
                                    ExpectAnnuity, records);
    // The church-tax and state tables get no default rows.
    EXPECT_EQ(s.m_objSetEST99SKiSt.GetNum(), 0);
    EXPECT_EQ(s.m_objSetEST99SLaenderDrittelung.GetNum(), 0);
    return records;
}

std::vector<PtObject*> StoreList() {
    // Copies the global store list so it compares element by element with the collected rows.
    std::vector<PtObject*> items;
    for (size_t i = 0; i < GetGlobalStoreList()->Size(); ++i) items.push_back(GetGlobalStoreList()->At(i));
    return items;
}

TEST_F(StammTest, NewRecordCarriesThe1999DefaultsAndDefaultRows) {
    EST99Stamm s(&db);
    SteuernDatenListe list;
    ASSERT_EQ(s.GetDatenListe(list, false), 0);
    std::vector<SteuernDatenListeEntryField*> fields = member_table::OwnFields(list);
    const std::vector<Field> table = PlainMembers();
    ASSERT_EQ(fields.size(), 49u);
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(fields[i]->m_Name, PtString(table[i].name));
        EXPECT_EQ(fields[i]->m_FeldTyp, table[i].typ);
        // Each default is read through the entry's pointer as a double, amounts and percentages
        // alike.
        EXPECT_EQ(*static_cast<double*>(fields[i]->m_pData), stamm_expected::kDefaults[i].value);
    }
    // The two mended defaults, spelt out.
    EXPECT_EQ(s.m_SolidaritaetszuschlagvH, 5.5);
    EXPECT_EQ(s.m_WKoPBSonstigeEinkuenfte, 200);

    // Every row is stored at once, in creation order; the master record itself is not.
    const std::vector<PtObject*> rows = ExpectDefaultRows(s);
    EXPECT_EQ(rows.size(), 146u);
    EXPECT_EQ(StoreList(), rows);
    // Each row also carries the deep-stored status bit.
    for (PtObject* r : rows) EXPECT_NE(r->m_Status & StatusStoredDeep, 0);
}

TEST_F(StammTest, FieldListHoldsThePlainMembersThenTheSixTables) {
    EST99Stamm s(&db);
    // Field counts are rows times columns: 12 reasonable-burden rows of 3 give 36, 8 disability
    // rows of 2 give 16, 70 and 56 annuity rows of 4 give 280 and 224, and 12 + 8 + 70 + 56 = 146.
    // Empty tables show their relation and end lines only.
    EXPECT_EQ(member_table::Listing(s, true),
              (Lines{
                  "49 fields",
                  "<2 m_objSetEST99SErtragsanteilAbgekLeibR EST99SErtragsanteilSet",
                  "224 fields",
                  ">",
                  "<2 m_objSetEST99SErtragsanteilLeibR EST99SErtragsanteilSet",
                  "280 fields",
                  ">",
                  "<2 m_objSetEST99SKBPB EST99SKBPBSet",
                  "16 fields",
                  ">",
                  "<2 m_objSetEST99SLaenderDrittelung EST99SLaenderDrittelungSet",
                  ">",
                  "<2 m_objSetEST99SAGB EST99SAGBSet",
                  "36 fields",
                  ">",
                  "<2 m_objSetEST99SKiSt EST99SKiStSet",
                  ">",
              }));
    EXPECT_EQ(s.GetMapTyp(), MapTypProjektVj);
    EXPECT_EQ(s.GetMapClassName(), PtString("EST99Stamm"));
}

TEST_F(StammTest, PlainMembersKeepTheirIndices) {
    // The master map sits on a year-project record, so the member check uses that class.
    member_table::ExpectMemberTable<EST99Stamm, StProjektVj>(db, PlainMembers());
}

TEST_F(StammTest, StoreAndReload) {
    StProjektVj* rec = nullptr;
    std::vector<double> values;
    {
        EST99Stamm s(&db);
        rec = s.GetObject();
        s.m_KinderFB = 600;
        s.m_VLProzentsatz = 20;
        ASSERT_EQ(s.Store(1, 0), 0);
        // The master record comes last in the store list, behind the rows stored when the map was
        // made.
        EXPECT_EQ(StoreList().back(), rec);
        SteuernDatenListe list;
        s.GetDatenListe(list, false);
        for (auto* f : member_table::OwnFields(list)) values.push_back(*static_cast<double*>(f->m_pData));
    }
    EXPECT_EQ(values[5], 600);  // m_KinderFB

    // Clearing the list lets the last check show that the reload stored nothing.
    GetGlobalStoreList()->Clear();
    EST99Stamm reloaded(rec);
    SteuernDatenListe list;
    reloaded.GetDatenListe(list, false);
    std::vector<double> reloadedValues;
    for (auto* f : member_table::OwnFields(list)) reloadedValues.push_back(*static_cast<double*>(f->m_pData));
    EXPECT_EQ(reloadedValues, values);
    // The reloaded rows come back in the same tables and order as at creation.
    ExpectDefaultRows(reloaded);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);  // no new defaults, no new rows
}

TEST_F(StammTest, DefaultsStayInTheMapUntilStored) {
    EST99Stamm s(&db);
    s.Init();  // reloads what the record holds: nothing yet
    // The defaults lived only in the members, so reloading from the empty record zeroes them,
    // while the rows, stored when made, remain.
    EXPECT_EQ(s.m_KinderFB, 0);
    EXPECT_EQ(s.m_SolidaritaetszuschlagvH, 0);
    EXPECT_EQ(s.m_objSetEST99SAGB.GetNum(), 12);  // the rows were stored at once
}

TEST_F(StammTest, ExistingRecordGetsNoDefaults) {
    // A record handed in counts as existing even when blank, so the map adds neither defaults nor
    // rows.
    EST99Stamm s(new StProjektVj(&db));
    SteuernDatenListe list;
    s.GetDatenListe(list, false);
    for (auto* f : member_table::OwnFields(list)) EXPECT_EQ(*static_cast<double*>(f->m_pData), 0) << f->m_Name.Str();
    for (MapSet* set : std::initializer_list<MapSet*>{
             &s.m_objSetEST99SKiSt, &s.m_objSetEST99SAGB, &s.m_objSetEST99SLaenderDrittelung, &s.m_objSetEST99SKBPB,
             &s.m_objSetEST99SErtragsanteilLeibR, &s.m_objSetEST99SErtragsanteilAbgekLeibR})
        EXPECT_EQ(set->GetNum(), 0);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    EXPECT_EQ(s.IsEmpty(), 0);
}

// --- lookups over the default rows

class StammLookupTest : public StammTest {
protected:
    template <class Row>
    Row* AddRow(MapSet& set) {
        FormularDimensionMapBase* made = nullptr;
        EXPECT_EQ(set.CreateNewElement(made, true, false), 0);
        return dynamic_cast<Row*>(made);
    }

    EST99Stamm stamm{&db};
};

TEST_F(StammLookupTest, ReasonableBurdenTakesTheHighestThresholdBelowTheIncome) {
    // A family class without a row of threshold 0.
    EST99SAGB* extra = AddRow<EST99SAGB>(stamm.m_objSetEST99SAGB);
    ASSERT_NE(extra, nullptr);
    extra->m_Familienstand = 7;
    extra->m_GesamtbetragDerEinkuenfte = 1000;
    extra->m_Prozentsatz = 3;

    struct Case {
        int familienstand;
        double income;
        double percent;  // -1: no row
    };
    // Worked for class 1: 30000 sits on a threshold and keeps 5, 30000.01 passes it for 6, and
    // 100000.01 reaches 7; 0 and -500 take the 5 of the lowest row. Class 7 has only the 1000 row,
    // so 1000 and below find nothing while 1000.01 finds 3.
    const Case cases[] = {
        {1, 30000, 5},     {1, 30000.01, 6}, {1, 100000, 6}, {1, 100000.01, 7}, {1, 0, 5},     {1, -500, 5},
        {2, 30000.01, 5},  {4, 50000, 1},    {5, 50000, -1}, {7, 0, -1},         {7, 1000, -1}, {7, 999, -1},
        {7, 1000.01, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.familienstand << ", income " << c.income);
        EST99SAGB* out = extra;  // a lookup that answers -1 must not leave a row here
        const int r = stamm.GetAussergewBelastung(out, c.income, c.familienstand);
        if (c.percent < 0) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(out, nullptr);
        } else {
            ASSERT_EQ(r, 0);
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->m_Familienstand, c.familienstand);
            EXPECT_EQ(out->m_Prozentsatz, c.percent);
        }
    }
}

TEST_F(StammLookupTest, AnnuityShareTakesTheFirstRowHoldingTheYears) {
    struct Case {
        unsigned short leibrente;
        int years;
        double share;  // -1: no row
    };
    // Life annuities are expected to cover 0 to 999 years and term annuities 1 to 108; -1, 1000,
    // term 0 and term 109 find no row.
    const Case cases[] = {
        {1, 0, 73}, {1, 28, 61}, {1, 65, 27}, {1, 97, 3},   {1, 98, 3},  {1, 99, 2},  {1, 999, 2},
        {1, 1000, -1}, {1, -1, -1}, {0, 0, -1}, {0, 1, 0}, {0, 35, 51}, {0, 108, 73}, {0, 109, -1},
    };
    EST99SErtragsanteil* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.leibrente ? "life " : "term ") << c.years);
        // out starts at the last row found, so a failed lookup has to reset it to null.
        EST99SErtragsanteil* out = previous;
        const int r = stamm.GetErtragsanteil(out, c.years, c.leibrente);
        if (c.share < 0) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(out, nullptr);
        } else {
            ASSERT_EQ(r, 0);
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->m_Ertragsanteil, c.share);
            previous = out;
        }
    }
}

TEST_F(StammLookupTest, ChurchTaxRowAndChurchLevyBracket) {
    EST99SKiSt unrelated(&db);  // what out held before a lookup that leaves it alone
    EST99SKiSt* const sentinel = &unrelated;
    EST99SKiSt* out = sentinel;
    EXPECT_EQ(stamm.GetKirchensteuer(out, "Bayern"), -1);  // no church-tax rows by default
    EXPECT_EQ(out, sentinel);

    // Two states are added so the lookup must pick by name, not by position.
    EST99SKiSt* hessen = AddRow<EST99SKiSt>(stamm.m_objSetEST99SKiSt);
    EST99SKiSt* bayern = AddRow<EST99SKiSt>(stamm.m_objSetEST99SKiSt);
    ASSERT_TRUE(hessen && bayern);
    hessen->m_Land = "Hessen";
    bayern->m_Land = "Bayern";
    // Brackets appended out of order: the search sorts them by their bound.
    for (double bound : {2000.0, 1000.0}) {
        EST99SKirchgeld* bracket = AddRow<EST99SKirchgeld>(bayern->m_objSetEST99SKirchgeld);
        ASSERT_NE(bracket, nullptr);
        bracket->m_Grenzbetrag = bound;
        // The levy is a hundredth of the bound, so each bracket shows in both fields.
        bracket->m_Kirchgeld = bound / 100;
    }

    out = nullptr;
    ASSERT_EQ(stamm.GetKirchensteuer(out, "Bayern"), 0);
    EXPECT_EQ(out, bayern);
    EXPECT_EQ(bayern->RememberCount(), 1);
    out = sentinel;
    // An unknown state leaves out untouched, unlike the burden and annuity lookups, which clear
    // it.
    EXPECT_EQ(stamm.GetKirchensteuer(out, "Berlin"), -1);
    EXPECT_EQ(out, sentinel);

    EST99SKirchgeld unrelatedBracket(&db);
    struct Case {
        EST99SKiSt* land;
        double amount;
        int result;
        double bound;  // 0: no bracket
    };
    // Worked for Bayern with brackets 1000 and 2000: 999 and -1 land in 1000, 1000 itself already
    // moves to 2000, and 5000 above every bound still takes 2000. Hessen has no brackets, so the
    // result is 0 with no bracket; no state gives -1.
    const Case cases[] = {
        {bayern, 999, 0, 1000},  {bayern, 1000, 0, 2000}, {bayern, 1999.99, 0, 2000}, {bayern, 5000, 0, 2000},
        {bayern, -1, 0, 1000},   {hessen, 5, 0, 0},       {nullptr, 5, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.land ? c.land->m_Land.StrGet() : "no state") << ", " << c.amount);
        // levy starts at an unrelated bracket so that a lookup that left it alone would fail the
        // null check.
        EST99SKirchgeld* levy = &unrelatedBracket;
        EXPECT_EQ(stamm.GetKirchgeld(levy, c.land, c.amount), c.result);
        if (c.bound == 0) {
            EXPECT_EQ(levy, nullptr);
        } else {
            // The bracket outlives the lookup's own result set.
            ASSERT_NE(levy, nullptr);
            EXPECT_EQ(levy->m_Grenzbetrag, c.bound);
            EXPECT_EQ(levy->m_Kirchgeld, c.bound / 100);
        }
    }
}

}  // namespace
