// Sets: visible elements, the three seek modes, queries, ownership of element maps,
// reference sets and on-demand references.
#include "kelmar_testmaps.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace kt;

// A set entry with records r[0..n-1]; each record carries its number as m_nZahl.
class SetTest : public KelmarTest {
protected:
    // Builds the parent form on the fixture's database and fetches its sub-record set entry 0 into
    // entry. A fatal failure here skips the test body, so every test can rely on entry being set.
    void SetUp() override {
        KelmarTest::SetUp();
        parent = new StFormular(&db);
        ASSERT_EQ(parent->GetSubObjectMengeEintrag(entry, 0), 0);
    }
    // Each record gets betrag as its double 0 and zahl as its int 0, which PlainValues exchanges
    // as m_Betrag and m_nZahl. A nonzero exclusion makes the CreateElementMap overrides refuse the
    // record, so every set skips it. records keeps insertion order, so records[k] is the k-th
    // record added, counting excluded ones.
    StFormularDimension* AddRecord(double betrag, int zahl, uint32_t exclusion = 0) {
        auto* r = new StFormularDimension(&db);
        r->SetDouble(PtKindBetrag, 0, betrag);
        r->SetInt(0, zahl);
        r->m_Exclusion = exclusion;
        entry->m_Elements.Insert(r, 1);
        records.push_back(r);
        return r;
    }
    // Made on db in SetUp; the tests bind sets and reference entries to its sub-object entries.
    StFormular* parent = nullptr;
    StSubObjectMengeEintrag* entry = nullptr;
    // Includes excluded records, so the indexes used in expectations count every record added.
    std::vector<StFormularDimension*> records;
};

// The walk steps every kind of set must answer alike over three visible records v0, v1, v2.
struct Seek {
    // Read by mode: a place counted from the first visible record, from the last one, or a step
    // from the element taken last.
    long position;
    PtSeekMode mode;
    int visible;  // index of the visible record handed out, -1 for none
};
// Traced over v0, v1, v2: absolute 0 gives v0; +1 gives v1 and v2; a further +1 runs off the end.
// From-end 0 gives v2; -1 gives v1 and v0; a further -1 fails. From-end 2 is v0 and from-end 3 is
// past the start. Absolute -1 and 3 fail, absolute 2 gives v2, and -2 from v2 lands on v0. A
// relative step only ever follows a successful one, so no step depends on what a failed seek
// leaves as current.
const Seek kSeeks[] = {
    {0, SeekAbsolute, 0},  {1, SeekRelative, 1},  {1, SeekRelative, 2},  {1, SeekRelative, -1},
    {0, SeekFromEnd, 2},   {-1, SeekRelative, 1}, {-1, SeekRelative, 0}, {-1, SeekRelative, -1},
    {2, SeekFromEnd, 0},   {3, SeekFromEnd, -1},  {-1, SeekAbsolute, -1}, {3, SeekAbsolute, -1},
    {2, SeekAbsolute, 2},  {-2, SeekRelative, 0}, {-1, SeekFromEnd, -1}, {1, SeekAbsolute, 1},
};

// The steps run in table order because a relative step counts from the element the previous step
// handed out. Each element taken is handed back with baseUnget, which must answer 0. Element is
// the map type the set hands out.
template <class Set, class Element>
void CheckSeeks(const char* what, Set& set, const std::vector<PtObject*>& visible) {
    ASSERT_EQ(set.GetNum(), 3) << what;
    for (size_t i = 0; i < std::size(kSeeks); ++i) {
        const Seek& s = kSeeks[i];
        // Never dereferenced, only compared. Presetting out to this non-null address proves that a
        // failing get writes nullptr and a successful one writes a fresh element.
        Element* const stale = reinterpret_cast<Element*>(&set);  // must be replaced either way
        Element* out = stale;
        int r = set.baseGet(out, s.position, s.mode);
        if (s.visible < 0) {
            EXPECT_NE(r, 0) << what << " step " << i;
            EXPECT_EQ(out, nullptr) << what << " step " << i;
        } else {
            EXPECT_EQ(r, 0) << what << " step " << i;
            ASSERT_NE(out, nullptr) << what << " step " << i;
            ASSERT_NE(out, stale) << what << " step " << i;
            EXPECT_EQ(out->m_pObject, visible[s.visible]) << what << " step " << i;
            EXPECT_EQ(set.baseUnget(out), 0) << what << " step " << i;
        }
    }
}

// Two records are excluded with unrelated nonzero values, 1 and the top bit, so any nonzero
// exclusion hides a record. The same sixteen steps run over a map set, a query result, a reference
// set and a form set.
TEST_F(SetTest, EveryKindOfSetWalksTheVisibleRecordsInAllThreeSeekModes) {
    AddRecord(1, 0);
    AddRecord(2, 1, 1);  // excluded
    AddRecord(3, 2);
    AddRecord(4, 3, 0x80000000u);  // excluded
    AddRecord(5, 4);
    const std::vector<PtObject*> visible = {records[0], records[2], records[4]};

    TestDimSet set(entry);
    CheckSeeks<TestDimSet, FormularDimensionMapBase>("MapSet", set, visible);
    // The walk takes every visible record at least once. A count still at 3 after LoadAllObjects
    // shows that loading makes no second map for a record already open.
    EXPECT_EQ(set.m_nMade, 3);  // one map per visible record, none for excluded ones
    set.LoadAllObjects();
    EXPECT_EQ(set.m_nMade, 3);

    TestDimDSet rows;
    // A query with no sort and no filter copies every visible row in set order, so the result
    // walks exactly like the set.
    MapQuery all;
    ASSERT_EQ(set.Query(&all, &rows), 0);
    CheckSeeks<TestDimDSet, FormularDimensionMapBase>("DependMapSet", rows, visible);

    StSubObjectMengeEintrag* refs = nullptr;
    // The on-demand entry 0 of the parent holds the references. All five records are added,
    // excluded ones too; the walk still sees three because TestDimQSet's CreateElementMap returns
    // null for excluded records.
    ASSERT_EQ(ST_GetSubObjectMengeEintrag(parent, parent->m_OnDemand, refs, 0, &db), 0);
    TestDimQSet qset;
    qset.ChangeSetEintrag(refs);
    for (StFormularDimension* r : records) ASSERT_EQ(qset.AddReference(r), 0);
    CheckSeeks<TestDimQSet, FormularDimensionMapBase>("QRefMapSet", qset, visible);

    // Forms in a form set.
    class FormSet : public MapFormularSet {
    public:
        using MapFormularSet::MapFormularSet;
        // Forms follow the same exclusion rule as sub-records. CreateNewElement answers failure
        // with no element.
        FormularMapBase* CreateElementMap(StFormular* record) override {
            return record->m_Exclusion ? nullptr : new TestForm(record);
        }
        int CreateNewElement(FormularMapBase*& out, bool, bool) override {
            out = nullptr;
            return -1;
        }
    };
    FormularMengeEintrag* formEntry = nullptr;
    // Form set entry 1 of the same parent; the four forms carry exclusions 0, 4, 0, 0, so forms 0,
    // 2 and 3 are visible.
    ASSERT_EQ(parent->GetFormularMengeEintrag(formEntry, 1), 0);
    std::vector<PtObject*> visibleForms;
    for (uint32_t exclusion : {0u, 4u, 0u, 0u}) {
        auto* f = new StFormular(&db);
        f->m_Exclusion = exclusion;
        formEntry->m_Elements.Insert(f, 1);
        if (!exclusion) visibleForms.push_back(f);
    }
    FormSet forms(formEntry);
    CheckSeeks<FormSet, FormularMapBase>("MapFormularSet", forms, visibleForms);
}

// An entry with no records, a set with no entry and a reference set with no entry must all count
// 0. A get in any mode must fail and write nullptr. The std::function cases let one loop drive
// sets of different types.
TEST_F(SetTest, AnEmptyOrUnboundSetHandsOutNothing) {
    TestDimSet bound(entry);
    TestDimSet unbound;
    TestDimQSet unboundRefs;
    struct Case {
        const char* what;
        std::function<long()> num;
        std::function<int(FormularDimensionMapBase*&, PtSeekMode)> get;
    };
    const Case cases[] = {
        {"empty", [&] { return bound.GetNum(); }, [&](auto& out, PtSeekMode m) { return bound.baseGet(out, 0, m); }},
        {"unbound", [&] { return unbound.GetNum(); },
         [&](auto& out, PtSeekMode m) { return unbound.baseGet(out, 0, m); }},
        {"unbound references", [&] { return unboundRefs.GetNum(); },
         [&](auto& out, PtSeekMode m) { return unboundRefs.baseGet(out, 0, m); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.num(), 0) << c.what;
        for (PtSeekMode mode : {SeekAbsolute, SeekRelative, SeekFromEnd}) {
            FormularDimensionMapBase* out = nullptr;
            EXPECT_NE(c.get(out, mode), 0) << c.what << " mode " << mode;
            EXPECT_EQ(out, nullptr) << c.what << " mode " << mode;
        }
    }
    // References need an entry to live in, so the unbound reference set refuses with -1.
    EXPECT_EQ(unboundRefs.AddReference(new StFormularDimension(&db)), -1);
}

// The exclusion is set after the set exists and after an element was taken. Count and places are
// worked out again on each call: 2 becomes 1, place 0 is now records[1], and place 1 no longer
// exists.
TEST_F(SetTest, AnExclusionSetLaterHidesTheRecordFromCountAndPositions) {
    AddRecord(1, 0);
    AddRecord(2, 1);
    TestDimSet set(entry);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(set.baseGet(e, 1, SeekAbsolute), 0);
    records[0]->m_Exclusion = 2;
    EXPECT_EQ(set.GetNum(), 1);
    ASSERT_EQ(set.baseGet(e, 0, SeekAbsolute), 0);
    EXPECT_EQ(e->m_pObject, records[1]);
    EXPECT_NE(set.baseGet(e, 1, SeekAbsolute), 0);
    EXPECT_EQ(e, nullptr);
}

// With r0 excluded, the visible records are r1, r2, r3 and r1 sits at place 0. A step of +1 gives
// r2, the record after r1, not r3 at r1's old place 1 plus one. After r3 leaves and added joins,
// +1 from r2 skips r3 and reaches added.
TEST_F(SetTest, AStepOfOneGoesOnFromTheElementTakenLast) {
    for (int i = 0; i < 4; ++i) AddRecord(i, i);
    TestDimSet set(entry);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(set.baseGet(e, 1, SeekAbsolute), 0);
    records[0]->m_Exclusion = 1;  // an earlier element leaves the view during the walk
    ASSERT_EQ(set.baseGet(e, 1, SeekRelative), 0);
    EXPECT_EQ(e->m_pObject, records[2]);
    records[3]->m_Exclusion = 1;  // a later one too: it is stepped over
    auto* added = AddRecord(9, 9);  // and one joins at the end
    ASSERT_EQ(set.baseGet(e, 1, SeekRelative), 0);
    EXPECT_EQ(e->m_pObject, added);
    EXPECT_NE(set.baseGet(e, 1, SeekRelative), 0);
    EXPECT_EQ(e, nullptr);
    ASSERT_EQ(set.baseGet(e, 0, SeekFromEnd), 0);
    ASSERT_EQ(set.baseGet(e, -1, SeekRelative), 0);
    EXPECT_EQ(e->m_pObject, records[2]);
    // The element taken last left the set: the step falls back to places among the visible
    // ones, and place 2 of the two that are left is no element.
    entry->m_Elements.Find(records[2]);
    // Together with the Find before it, this takes records[2] out of the entry. Visible before:
    // r1, r2, added, with r2 at place 1. Afterwards +1 asks for place 2 of two and fails. The
    // failed step leaves place 1, so a step of 0 gives added.
    entry->m_Elements.Remove(1);
    EXPECT_NE(set.baseGet(e, 1, SeekRelative), 0);
    ASSERT_EQ(set.baseGet(e, 0, SeekRelative), 0);
    EXPECT_EQ(e->m_pObject, added);
}

// Visible rows: r0 (30, zahl 1), r1 (10, 2), r2 (20, 1), r3 (10, 1), r5 (10, 1); r4 (5) is
// excluded and never shows. Sorting by m_Betrag gives r1, r3, r5 for the tied 10s in set order,
// then r2 and r0. A filter on m_nZahl 1 drops r1. Adding m_bKenn 7 keeps only r3 and r5.
TEST_F(SetTest, QuerySortsAscendingFiltersOnIntMembersAndKeepsSetOrderOnTies) {
    // betrag, zahl; r4 excluded
    AddRecord(30, 1);
    AddRecord(10, 2);
    AddRecord(20, 1);
    AddRecord(10, 1);
    AddRecord(5, 1, 1);
    AddRecord(10, 1);
    records[3]->SetInt(1, 7);  // m_bKenn
    records[5]->SetInt(1, 7);
    const char* texts[] = {"b", "a", "", "a", "z", "c"};
    const PtDate dates[] = {PtDate(1999, 5, 1), PtDate(), PtDate(1999, 1, 31),
                            PtDate(1999, 5, 1), PtDate(1990, 1, 1), PtDate(1998, 12, 31)};
    for (size_t i = 0; i < records.size(); ++i) {
        // Empty texts and dates are not written. r2's text and r1's date stay unset, and the
        // m_Text and m_Datum cases expect unset values first: r2 before the "a"s, and r1 before
        // 1998-12-31.
        if (*texts[i]) records[i]->SetString(2, texts[i]);
        if (!dates[i].IsEmpty()) records[i]->SetDate(0, dates[i]);
    }
    struct Case {
        const char* sort;
        std::vector<std::pair<const char*, int>> eq;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"", {}, {0, 1, 2, 3, 5}},
        {"m_Betrag", {}, {1, 3, 5, 2, 0}},
        {"m_Betrag", {{"m_nZahl", 1}}, {3, 5, 2, 0}},
        {"m_nZahl", {}, {0, 2, 3, 5, 1}},
        {"m_Betrag", {{"m_nZahl", 1}, {"m_bKenn", 7}}, {3, 5}},
        {"m_Betrag", {{"m_nZahl", 3}}, {}},
        {"", {{"m_nZahl", 2}}, {1}},
        {"m_Text", {}, {2, 1, 3, 0, 5}},
        {"m_Datum", {}, {1, 5, 2, 0, 3}},
    };
    TestDimSet set(entry);
    for (const Case& c : cases) {
        MapQuery query;
        if (*c.sort) query.SortBy(c.sort, SortAscending);
        for (auto [member, value] : c.eq) query.SetEQ(member, value);
        TestDimDSet rows;
        ASSERT_EQ(set.Query(&query, &rows), 0) << c.sort;
        std::vector<int> got;
        for (long i = 0; i < rows.GetNum(); ++i) {
            FormularDimensionMapBase* row = nullptr;
            ASSERT_EQ(rows.baseGet(row, i, SeekAbsolute), 0);
            for (size_t k = 0; k < records.size(); ++k)
                if (row->m_pObject == records[k]) got.push_back(static_cast<int>(k));
            rows.baseUnget(row);
        }
        EXPECT_EQ(got, c.expected) << "sort " << c.sort << ", " << c.eq.size() << " filters";
    }
    // Five is the number of visible records, so across the nine queries each record's map was made
    // exactly once.
    EXPECT_EQ(set.m_nMade, 5);  // repeated queries reuse the open element maps

    TestDimDSet rows;
    // A query needs both a query and a result set; either one null fails.
    EXPECT_NE(set.Query(nullptr, &rows), 0);
    MapQuery query;
    EXPECT_NE(set.Query(&query, nullptr), 0);
}

// Two maps more than before the query, one per visible record, are alive once the result set and
// query are gone. The row taken is still usable: it reads its record and stores back into it.
TEST_F(SetTest, ARowOfAQueryStaysValidAfterTheResultSetIsGone) {
    AddRecord(20, 1);
    AddRecord(10, 1);
    TestDimSet set(entry);
    const int live = TestDim::s_Live;
    TestDim* row = nullptr;
    {
        MapQuery query;
        query.SortBy("m_Betrag", SortAscending);
        auto rows = std::make_unique<TestDimDSet>();
        ASSERT_EQ(set.Query(&query, rows.get()), 0);
        FormularDimensionMapBase* first = nullptr;
        // From-end 0 of the ascending Betrag sort is the largest amount, 20, which is records[0].
        ASSERT_EQ(rows->baseGet(first, 0, SeekFromEnd), 0);
        row = static_cast<TestDim*>(first);
        row->Remember();
    }  // result set and query destroyed with the row still taken
    EXPECT_EQ(TestDim::s_Live, live + 2);
    EXPECT_EQ(row->m_Betrag, 20);
    row->m_Betrag = 21;
    EXPECT_EQ(row->Store(1, 0), 0);
    EXPECT_EQ(records[0]->GetDouble(PtKindBetrag, 0), 21);
    // Balances the Remember taken inside the block.
    row->Forget();
}

// Maps alive in the block: opened for r0, appended, the recordless one, second, and made, which is
// 5. The loose map is deleted again. LoadAllObjects makes none for r1 because second already maps
// it. Leaving the block frees all five exactly once, back to live.
TEST_F(SetTest, ElementMapsBelongToTheSetAndAreFreedOnceWithIt) {
    AddRecord(1, 0);
    AddRecord(2, 1);
    const int live = TestDim::s_Live;
    {
        TestDimSet set(entry);
        FormularDimensionMapBase* opened = nullptr;
        ASSERT_EQ(set.baseGet(opened, 0, SeekAbsolute), 0);
        set.baseUnget(opened);
        EXPECT_EQ(set.Append(opened), 0);  // made by the set, handed back: still one owner
        EXPECT_EQ(set.GetNum(), 2);

        auto* appended = new TestDim(&db);
        EXPECT_EQ(set.Append(appended), 0);
        EXPECT_EQ(set.Append(appended), 0);  // twice: one element, one owner
        EXPECT_EQ(set.GetNum(), 3);

        // A map without a record cannot be an element, but it was handed over all the same.
        EXPECT_EQ(set.Append(new TestDim()), -1);
        EXPECT_EQ(set.GetNum(), 3);

        auto* second = new TestDim(records[1], 1);  // another map on an element's record
        EXPECT_EQ(set.Append(second), 0);
        EXPECT_EQ(set.GetNum(), 3);

        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(set.CreateNewElement(made, true, true), 0);
        EXPECT_EQ(set.GetNum(), 4);
        // Created with store set, so Store(1, 0) puts its record on the global store list.
        EXPECT_TRUE(GetGlobalStoreList()->Contains(made->m_pObject));

        FormularDimensionMapBase* loose = nullptr;
        ASSERT_EQ(set.CreateNewElement(loose, false, false), 0);
        EXPECT_EQ(set.GetNum(), 4);  // not appended
        // Made on the set's database, though neither appended nor stored.
        EXPECT_EQ(loose->m_pObject->GetBase(), &db);
        EXPECT_FALSE(GetGlobalStoreList()->Contains(loose->m_pObject));
        delete loose;

        set.LoadAllObjects();
        EXPECT_EQ(TestDim::s_Live, live + 5);
    }
    EXPECT_EQ(TestDim::s_Live, live);
}

// Unbound, a new element's record gets no database, since GetEntryBase is null. Appended maps keep
// their order: place 0 is made, the last is onDb. A second Append of the same map adds nothing.
// All are freed with the set.
TEST_F(SetTest, AnUnboundSetKeepsWhatIsAppendedToIt) {
    const int live = TestDim::s_Live;
    {
        TestDimSet set;
        EXPECT_FALSE(set.IsBound());
        EXPECT_EQ(set.GetEntryBase(), nullptr);
        FormularDimensionMapBase* made = nullptr;
        ASSERT_EQ(set.CreateNewElement(made, true, false), 0);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_pObject->GetBase(), nullptr);  // no database to put it in
        auto* onDb = new TestDim(&db);
        EXPECT_EQ(set.Append(onDb), 0);
        EXPECT_EQ(set.Append(onDb), 0);
        EXPECT_EQ(set.GetNum(), 2);
        FormularDimensionMapBase* out = nullptr;
        ASSERT_EQ(set.baseGet(out, 0, SeekAbsolute), 0);
        EXPECT_EQ(out, made);
        ASSERT_EQ(set.baseGet(out, 0, SeekFromEnd), 0);
        EXPECT_EQ(out, onDb);
        EXPECT_EQ(set.Append(nullptr), -1);
    }
    EXPECT_EQ(TestDim::s_Live, live);
}

// TestDimSet::CreateDummyElement returns null when m_bNoDummy is set. With m_bKeyed it answers
// what CreateDummyObjectsAllKeys gives, which here is nothing. Otherwise it appends an unstored
// new element filled by ActionCreateDummy.
TEST_F(SetTest, CreateDummyElementFollowsTheSetsFlags) {
    struct Case {
        const char* what;
        bool noDummy;
        bool keyed;
        long elements;
    };
    const Case cases[] = {
        {"no dummies", true, false, 0},
        {"keyed", false, true, 0},
        {"plain", false, false, 1},
    };
    for (const Case& c : cases) {
        TestDimSet set(entry);
        set.m_bNoDummy = c.noDummy;
        set.m_bKeyed = c.keyed;
        FormularDimensionMapBase* dummy = set.CreateDummyElement();
        EXPECT_EQ(dummy != nullptr, c.elements > 0) << c.what;
        EXPECT_EQ(set.GetNum(), c.elements) << c.what;
        if (dummy) {
            EXPECT_EQ(static_cast<TestDim*>(dummy)->m_Text, PtString("Dummy")) << c.what;
            EXPECT_FALSE(GetGlobalStoreList()->Contains(dummy->m_pObject)) << c.what;
            // Empties the entry so the next case's new set starts with no elements.
            entry->m_Elements.Clear();
        }
    }
}

// Only records[1] is taken, so only its map is open. Store and refresh reach it alone; records[0]
// has no map until LoadAllObjects, and excluded records[2] never gets one.
TEST_F(SetTest, SetOperationsReachOnlyOpenElements) {
    AddRecord(1, 0);
    AddRecord(2, 1);
    AddRecord(3, 2, 1);  // excluded
    TestDimSet set(entry);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(set.baseGet(e, 1, SeekAbsolute), 0);
    auto* open = static_cast<TestDim*>(e);
    open->m_Betrag = 22;

    ASSERT_EQ(set.StoreOpenObjects(), 0);
    // Exactly one record on the store list: the open element's. The other visible record has no
    // map to store.
    ASSERT_EQ(GetGlobalStoreList()->Size(), 1u);
    EXPECT_EQ(GetGlobalStoreList()->At(0), records[1]);
    EXPECT_EQ(records[1]->GetDouble(PtKindBetrag, 0), 22);

    records[1]->SetDouble(PtKindBetrag, 0, 23);
    ASSERT_EQ(set.RefreshOpenObjects(), 0);
    EXPECT_EQ(open->m_Betrag, 23);
    EXPECT_EQ(set.FindOpen(records[0]), nullptr);

    ASSERT_EQ(set.LoadAllObjects(), 0);
    EXPECT_NE(set.FindOpen(records[0]), nullptr);
    EXPECT_EQ(set.FindOpen(records[2]), nullptr);

    open->SetJWFlag(1, &open->m_Betrag, 0);
    // RemoveFlags with FlagJW clears the flag set just before, leaving default flags on m_Betrag.
    ASSERT_EQ(set.RemoveFlags(FlagJW), 0);
    EXPECT_EQ(open->GetMapFlags("m_Betrag"), MapFlags());
}

// A set holds the records of one database: one of another would be left dangling when that
// database goes first, and no commit could write the link to it.
TEST_F(SetTest, ASetRefusesRecordsOfAnotherDatabase) {
    // The foreign map is refused but still owned. The live count checked at the end covers it.
    AddRecord(1, 0);
    const int live = TestDim::s_Live;
    auto other = std::make_unique<PtBase>();
    {
        TestDimSet bound(entry);
        EXPECT_EQ(bound.Append(new TestDim(other.get())), -1);  // kept and freed by the set all the same
        EXPECT_EQ(bound.GetNum(), 1);

        auto* holder = new StFormularVerweisDimension(&db);
        StSubObjectMengeEintrag* refsEntry = nullptr;
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(holder, holder->m_OnDemand, refsEntry, 0, &db), 0);
        TestDimQSet refs;
        refs.ChangeSetEintrag(refsEntry);
        auto* foreign = new StFormularDimension(other.get());
        // A reference set and an on-demand reference on the same entry refuse a record of another
        // database with -1, and the set keeps only records[0].
        EXPECT_EQ(refs.AddReference(foreign), -1);
        EXPECT_EQ(refs.AddReference(records[0]), 0);
        TestDimQOnDemand one;
        one.ChangeOnDemandEintrag(refsEntry);
        EXPECT_EQ(one.SetReference(foreign), -1);
        EXPECT_EQ(refs.GetNum(), 1);

        // Unbound, the set takes the database of what is appended first.
        TestDimSet local;
        // The first append fixes the unbound set's database to other, so a map on db is refused.
        // Once other is destroyed, the set counts no elements.
        EXPECT_EQ(local.Append(new TestDim(other.get())), 0);
        EXPECT_EQ(local.Append(new TestDim(&db)), -1);
        EXPECT_EQ(local.GetNum(), 1);
        other.reset();
        EXPECT_EQ(local.GetNum(), 0);
    }
    EXPECT_EQ(TestDim::s_Live, live);
}

// References keep the order they were added, records[2] then records[0], not the order of the
// owning entry. A repeated add of records[2] leaves the count at 2, and removing a record never
// added fails.
TEST_F(SetTest, ReferencesMapRecordsHeldElsewhereInTheirOwnOrder) {
    AddRecord(1, 0);
    AddRecord(2, 1);
    AddRecord(3, 2);
    auto* holder = new StFormularVerweisDimension(&db);
    StSubObjectMengeEintrag* setEntry = nullptr;
    StSubObjectMengeEintrag* oneEntry = nullptr;
    ASSERT_EQ(ST_GetSubObjectMengeEintrag(holder, holder->m_OnDemand, setEntry, 0, &db), 0);
    ASSERT_EQ(ST_GetSubObjectMengeEintrag(holder, holder->m_OnDemand, oneEntry, 1, &db), 0);
    const int live = TestDim::s_Live;
    {
        TestDimQSet refs;
        refs.ChangeSetEintrag(setEntry);
        refs.AddReference(records[2]);
        refs.AddReference(records[0]);
        refs.AddReference(records[2]);
        ASSERT_EQ(refs.GetNum(), 2);
        FormularDimensionMapBase* e = nullptr;
        ASSERT_EQ(refs.baseGet(e, 0, SeekAbsolute), 0);
        EXPECT_EQ(e->m_pObject, records[2]);
        EXPECT_EQ(refs.RemoveReference(records[2]), 0);
        EXPECT_NE(refs.RemoveReference(records[1]), 0);
        ASSERT_EQ(refs.GetNum(), 1);
        ASSERT_EQ(refs.baseGet(e, 0, SeekAbsolute), 0);
        EXPECT_EQ(e->m_pObject, records[0]);
        EXPECT_EQ(entry->m_Elements.Size(), 3u);  // the owning set is untouched

        TestDimQOnDemand one;
        // The on-demand reference first has no entry, so setting a reference fails. Once bound to
        // entry 1, each GetObject answers the same map until the reference changes.
        EXPECT_EQ(one.GetObject(), nullptr);
        EXPECT_NE(one.SetReference(records[1]), 0);  // unbound
        one.ChangeOnDemandEintrag(oneEntry);
        EXPECT_EQ(one.GetObject(), nullptr);
        ASSERT_EQ(one.SetReference(records[1]), 0);
        auto* mapped = static_cast<TestDim*>(one.GetObject());
        ASSERT_NE(mapped, nullptr);
        EXPECT_EQ(mapped->m_pObject, records[1]);
        EXPECT_EQ(one.GetObject(), mapped);
        mapped->m_Betrag = 42;
        // The store reaches the record while the store list stays empty. SetReference with nullptr
        // drops the map and leaves a count of 0.
        ASSERT_EQ(one.StoreObject(1, 1), 0);
        EXPECT_EQ(records[1]->GetDouble(PtKindBetrag, 0), 42);
        EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
        records[1]->SetDouble(PtKindBetrag, 0, 43);
        ASSERT_EQ(one.RefreshObject(), 0);
        EXPECT_EQ(mapped->m_Betrag, 43);
        ASSERT_EQ(one.SetReference(records[0]), 0);
        ASSERT_NE(one.GetObject(), nullptr);
        EXPECT_EQ(one.GetObject()->m_pObject, records[0]);
        ASSERT_EQ(one.SetReference(nullptr), 0);
        EXPECT_EQ(one.GetObject(), nullptr);
        EXPECT_EQ(one.GetNum(), 0);
    }
    // Reference sets and on-demand references free the maps they made.
    EXPECT_EQ(TestDim::s_Live, live);
}

}  // namespace
