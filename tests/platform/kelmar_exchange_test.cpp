// Member exchange: exchangers, member flags and the map state the framework keeps.
#include "kelmar_testmaps.h"

#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

using namespace kt;

// For every action and every exchanger: load on 0, 1, 7, write on 2, 3, nothing otherwise;
// only the one (kind, index) of the record is touched.
template <class T>
void CheckExchanger(const char* what, T recordValue, T memberValue, std::function<void(DbBase&, const T&)> put,
                    std::function<T(DbBase&)> get, std::function<int(MapBase&, StDataExchange*, T&)> exch) {
    // Every action from ActionInit through ActionGetEmbeddedSubObject is tried. Each pass builds
    // its own database, record and map, so a value one action writes is never seen by the next.
    for (int a = A::ActionInit; a <= A::ActionGetEmbeddedSubObject; ++a) {
        PtBase db;
        // The record is made with new and handed to the map. The second constructor argument 1
        // binds the map to this existing record, which the IsNew test below also relies on.
        auto* rec = new StFormularDimension(&db);
        TestDim map(rec, 1);
        // Emptying the record's value store first means exactly one entry exists after put. The
        // size check at the end then catches an exchanger that writes to a second (kind, index).
        rec->m_Values.clear();
        put(*rec, recordValue);
        T member = memberValue;
        StDataExchange x(0, static_cast<A::Action>(a));
        EXPECT_EQ(exch(map, &x, member), 0) << what << " action " << a;
        // Which side changes is derived from the action. For the Betrag case, ActionRefresh gives
        // member 12.5 and record 12.5. ActionStoreFlat gives member -3.25 and record -3.25. Any
        // other action leaves member -3.25 and record 12.5.
        const bool load = a == A::ActionInit || a == A::ActionRefresh || a == A::ActionLoadAll;
        const bool store = a == A::ActionStoreDeep || a == A::ActionStoreFlat;
        EXPECT_EQ(member, load ? recordValue : memberValue) << what << " action " << a;
        EXPECT_EQ(get(*rec), store ? memberValue : recordValue) << what << " action " << a;
        EXPECT_EQ(rec->m_Values.size(), 1u) << what << " action " << a;
    }
}

// All cases use index 4 with a record value that differs from the member value, so a load, a write
// and an untouched value can always be told apart. Betrag and Prozent share index 4 and differ
// only in kind, which the single-entry check keeps apart.
TEST(KelmarExchangers, LoadOnLoadActionsWriteOnStoreActionsForEveryKind) {
    CheckExchanger<double>(
        "Betrag", 12.5, -3.25, [](DbBase& r, const double& v) { r.SetDouble(PtKindBetrag, 4, v); },
        [](DbBase& r) { return r.GetDouble(PtKindBetrag, 4); },
        [](MapBase& m, StDataExchange* x, double& v) { return m.ExchBetrag(x, 4, v); });
    CheckExchanger<double>(
        "Prozent", 7.5, 99.0, [](DbBase& r, const double& v) { r.SetDouble(PtKindProzent, 4, v); },
        [](DbBase& r) { return r.GetDouble(PtKindProzent, 4); },
        [](MapBase& m, StDataExchange* x, double& v) { return m.ExchProzent(x, 4, v); });
    // String, date and integer setters take only an index, so their kind comes from the setter
    // itself rather than from an argument.
    CheckExchanger<PtString>(
        "PtString", PtString("Stra\xDF" "e"), PtString("neu"), [](DbBase& r, const PtString& v) { r.SetString(4, v); },
        [](DbBase& r) { return r.GetString(4); },
        [](MapBase& m, StDataExchange* x, PtString& v) { return m.ExchPtString(x, 4, v); });
    CheckExchanger<PtDate>(
        "PtDate", PtDate(1999, 12, 31), PtDate(2000, 2, 29), [](DbBase& r, const PtDate& v) { r.SetDate(4, v); },
        [](DbBase& r) { return r.GetDate(4); },
        [](MapBase& m, StDataExchange* x, PtDate& v) { return m.ExchPtDate(x, 4, v); });
    // The getter's result is cast to the member type so the comparisons inside CheckExchanger work
    // on T. INT_MIN, INT32_MIN and INT32_MAX put the ends of the range through the exchange.
    CheckExchanger<int>(
        "int", INT_MIN, 42, [](DbBase& r, const int& v) { r.SetInt(4, v); }, [](DbBase& r) { return int(r.GetInt(4)); },
        [](MapBase& m, StDataExchange* x, int& v) { return m.Exchint(x, 4, v); });
    CheckExchanger<std::int32_t>(
        "long", INT32_MIN, INT32_MAX, [](DbBase& r, const std::int32_t& v) { r.SetLong(4, v); },
        [](DbBase& r) { return std::int32_t(r.GetLong(4)); },
        [](MapBase& m, StDataExchange* x, std::int32_t& v) { return m.Exchlong(x, 4, v); });
}

// A writer map stores all eight members into one record, and a second map on the same record must
// read back each value unchanged.
TEST_F(KelmarTest, EveryKindTravelsThroughStoreAndLoadAndAnUnwrittenValueReadsAsZero) {
    auto* rec = new StFormularDimension(&db);
    {
        // The writer lives in its own block, so it is gone before the reader is built and the
        // reader's values can come only from the record.
        TestDim writer(rec, 1);
        writer.m_Betrag = 1234.56;
        writer.m_Prozent = 7.5;  // same index as the amount, other kind
        writer.m_Text = "K\xE4" "ufer";
        writer.m_Datum = PtDate(2000, 2, 29);
        // Lowest and all-ones bit patterns for the integer members, so a narrowing or sign change
        // on the way would show up.
        writer.m_nZahl = INT_MIN;
        writer.m_bKenn = 0xFFFF;
        writer.m_sDelta = -1;
        writer.m_lGross = INT32_MIN;
        ASSERT_EQ(writer.Store(1, 0), 0);
    }
    // The reader is checked without any Refresh call, so constructing a map on an existing record
    // must already load its members.
    TestDim reader(rec, 1);
    EXPECT_EQ(reader.m_Betrag, 1234.56);
    EXPECT_EQ(reader.m_Prozent, 7.5);
    EXPECT_EQ(reader.m_Text, PtString("K\xE4" "ufer"));
    EXPECT_EQ(reader.m_Datum, PtDate(2000, 2, 29));
    EXPECT_EQ(reader.m_nZahl, INT_MIN);
    EXPECT_EQ(reader.m_bKenn, 0xFFFF);
    EXPECT_EQ(reader.m_sDelta, -1);
    EXPECT_EQ(reader.m_lGross, INT32_MIN);

    // A fresh record: whatever the map held, every member loads as zero or empty.
    TestDim fresh(&db);
    // Every member is set to a non-zero value first, so a load that skipped a member would leave 1
    // or "x" instead of zero or empty.
    fresh.m_Betrag = fresh.m_Prozent = 1;
    fresh.m_Text = "x";
    fresh.m_Datum = PtDate(1999, 1, 1);
    fresh.m_nZahl = fresh.m_bKenn = fresh.m_sDelta = 1;
    fresh.m_lGross = 1;
    // Both Refresh and LoadAll run through a member-function pointer. m_Betrag is set back to 9 at
    // the end of each pass, so LoadAll must zero it again itself rather than inherit the zero from
    // Refresh.
    for (int (TestDim::*reload)() : {&TestDim::Refresh, &TestDim::LoadAll}) {
        ASSERT_EQ((fresh.*reload)(), 0);
        EXPECT_EQ(fresh.m_Betrag, 0.0);
        EXPECT_EQ(fresh.m_Prozent, 0.0);
        EXPECT_TRUE(fresh.m_Text.IsEmpty());
        EXPECT_TRUE(fresh.m_Datum.IsEmpty());
        EXPECT_EQ(fresh.m_nZahl, 0);
        EXPECT_EQ(fresh.m_bKenn, 0);
        EXPECT_EQ(fresh.m_sDelta, 0);
        EXPECT_EQ(fresh.m_lGross, 0);
        fresh.m_Betrag = 9;
    }
}

// A default-constructed map has no record. Exchangers and the store and load calls return -1,
// while the yes/no queries return 0. The out arguments d and i keep their value 5.
TEST_F(KelmarTest, AnUnboundMapAnswersMinusOneAndTouchesNothing) {
    TestDim map;
    StDataExchange load(0, A::ActionInit);
    double d = 5;
    int i = 5;
    EXPECT_EQ(map.ExchBetrag(&load, 0, d), -1);
    EXPECT_EQ(map.Exchint(&load, 0, i), -1);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(map.HasObject(), 0);
    EXPECT_EQ(map.Store(1, 0), -1);
    EXPECT_EQ(map.Refresh(), -1);
    EXPECT_EQ(map.LoadAll(), -1);
    EXPECT_EQ(map.ResetAllFlags(FlagJW), -1);
    EXPECT_EQ(map.CreateDummyObject(), -1);
    // ValidMemberList is 0 because only a first load switches the member list on.
    EXPECT_EQ(map.ValidMemberList(), 0);
    SteuernDatenListe list;
    // GetDatenListe fails and leaves the list empty.
    EXPECT_EQ(map.GetDatenListe(list, false), -1);
    EXPECT_EQ(list.GetCount(), 0u);
    // The failed Store above queued nothing on the global store list.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
}

// A host that destroys the database before its maps gets unbound maps, not freed records.
TEST_F(KelmarTest, MapsAndSetsThatOutliveTheirDatabaseAnswerAsUnbound) {
    // The database is held by a unique_ptr so it can be destroyed at a chosen point while the form
    // map lives on.
    auto base = std::make_unique<PtBase>();
    auto form = std::make_unique<TestForm>(base.get());
    // MakeSubAndElement gives the form a pointer sub-object and one element in m_objSetSub, which
    // the checks after the store confirm.
    FormularDimensionMapBase* element = form->MakeSubAndElement();
    ASSERT_NE(element, nullptr);
    form->m_nZahl = 7;
    // Storing before the database goes means every map really holds a record when it is destroyed.
    ASSERT_EQ(form->Store(1, 0), 0);
    ASSERT_EQ(form->m_objSetSub.GetNum(), 1);
    ASSERT_NE(form->m_pobjSub, nullptr);

    // Once the database is destroyed, the form, its pointer sub-object, the embedded m_GetrSub and
    // the set element must all behave as unbound. The global store list must also hold no record
    // of the closed database.
    base.reset();
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    // An initializer_list of MapBase* lets four maps of different static types run through one
    // loop.
    for (MapBase* m : std::initializer_list<MapBase*>{form.get(), form->m_pobjSub, &form->m_GetrSub, element}) {
        EXPECT_EQ(m->HasObject(), 0);
        EXPECT_EQ(m->Store(1, 0), -1);
        EXPECT_EQ(m->Refresh(), -1);
        EXPECT_EQ(m->LoadAll(), -1);
        // GetFlagDb on an unbound map returns 0 rather than -1.
        EXPECT_EQ(m->GetFlagDb(0, FeldTypBetrag, FlagJW), 0);
    }
    // Changing a member and storing again still fails, so the map does not rebind to anything
    // after losing its database.
    form->m_nZahl = 8;
    EXPECT_EQ(form->Store(1, 0), -1);
    // The set reports itself unbound with no elements, and fetching element 0 from it fails.
    EXPECT_FALSE(form->m_objSetSub.IsBound());
    EXPECT_EQ(form->m_objSetSub.GetNum(), 0);
    FormularDimensionMapBase* got = nullptr;
    EXPECT_EQ(form->m_objSetSub.baseGet(got, 0, SeekAbsolute), -1);
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    form.reset();  // touches nothing of the database that is gone
}

// One flag setter together with the MapFlags it should produce. Going by the table, MapFlags
// fields run typed-in zero, JW, Fibu.
struct FlagCase {
    const char* name;
    std::function<void(MapBase&, void*, unsigned short)> set;
    MapFlags expected;
};

// A function-local static, so the table is built once and shared by the flag tests below.
const std::vector<FlagCase>& FlagCases() {
    static const std::vector<FlagCase> cases = {
        {"typed-in zero", [](MapBase& m, void* p, unsigned short on) { m.SetGetippteNullFlag(on, p); }, {1, 0, 0}},
        {"JW", [](MapBase& m, void* p, unsigned short on) { m.SetJWFlag(on, p, 0); }, {0, 1, 0}},
        {"Fibu", [](MapBase& m, void* p, unsigned short on) { m.SetFibuFlag(on, p, 0); }, {0, 0, 1}},
    };
    return cases;
}

// For each flag, the flag is set on m_Betrag and m_bKenn, stored, and reloaded through a new map.
// Only those two members may carry it afterwards.
TEST_F(KelmarTest, EachMemberFlagSurvivesStoreAndReloadOnItsOwnMember) {
    for (const FlagCase& c : FlagCases()) {
        // A new record per case keeps the previous case's flags off this one.
        auto* rec = new StFormularDimension(&db);
        {
            TestDim writer(rec, 1);
            c.set(writer, &writer.m_Betrag, 1);
            c.set(writer, &writer.m_bKenn, 1);
            // Store with first argument 0 carries the flags to the record here, just as Store(1,
            // 0) does further down.
            ASSERT_EQ(writer.Store(0, 0), 0);
        }
        TestDim reader(rec, 1);
        EXPECT_EQ(reader.GetMapFlags("m_Betrag"), c.expected) << c.name;
        EXPECT_EQ(reader.GetMapFlags("m_bKenn"), c.expected) << c.name;
        // Same index, other kind: no flag.
        EXPECT_EQ(reader.GetMapFlags("m_Prozent"), MapFlags()) << c.name;
        EXPECT_EQ(reader.GetMapFlags("m_nZahl"), MapFlags()) << c.name;
        EXPECT_EQ(reader.GetGetippteNullFlag(&reader.m_Betrag), c.expected.m_bGetippteNull) << c.name;
        EXPECT_EQ(reader.GetGetippteNullFlag(&reader.m_Prozent), 0) << c.name;
        // The record-level query on (index 0, Betrag) with the case's own bit must answer 1. For
        // the JW case, Bits() of {0, 1, 0} is the JW bit.
        EXPECT_EQ(reader.GetFlagDb(0, FeldTypBetrag, static_cast<unsigned char>(c.expected.Bits())), 1) << c.name;

        // Clearing it and storing again takes it off the record.
        c.set(reader, &reader.m_Betrag, 0);
        // Only m_Betrag is cleared before this store. The next map must see m_Betrag without the
        // flag while m_bKenn keeps it, so clearing one member leaves the others alone.
        ASSERT_EQ(reader.Store(1, 0), 0);
        TestDim again(rec, 1);
        EXPECT_EQ(again.GetMapFlags("m_Betrag"), MapFlags()) << c.name;
        EXPECT_EQ(again.GetMapFlags("m_bKenn"), c.expected) << c.name;
    }
}

TEST_F(KelmarTest, ARepeatedLoadUpdatesTheMemberListAndNeverDuplicates) {
    auto* rec = new StFormularDimension(&db);
    TestDim reader(rec, 1);
    const size_t members = reader.GetMemberList()->Size();
    // Eight entries, one for each member the exchange test writes.
    ASSERT_EQ(members, 8u);

    TestDim writer(rec, 1);
    writer.SetJWFlag(1, &writer.m_Prozent, 0);
    writer.SetGetippteNullFlag(1, &writer.m_lGross);
    ASSERT_EQ(writer.Store(1, 0), 0);

    // Three loads mixing Refresh and LoadAll. Each must update the existing member-list entries in
    // place: the size stays 8 and the flags match what the writer stored.
    for (int (TestDim::*reload)() : {&TestDim::Refresh, &TestDim::LoadAll, &TestDim::Refresh}) {
        ASSERT_EQ((reader.*reload)(), 0);
        EXPECT_EQ(reader.GetMemberList()->Size(), members);
        EXPECT_EQ(reader.GetMapFlags("m_Prozent"), (MapFlags{0, 1, 0}));
        EXPECT_EQ(reader.GetGetippteNullFlag(&reader.m_lGross), 1);
    }
    // Init also keeps the member list at its size.
    reader.Init();
    EXPECT_EQ(reader.GetMemberList()->Size(), members);

    // Clearing the flag in the writer and storing must take it off in the reader on the next
    // Refresh, so a load clears flags as well as setting them.
    writer.SetJWFlag(0, &writer.m_Prozent, 0);
    ASSERT_EQ(writer.Store(1, 0), 0);
    ASSERT_EQ(reader.Refresh(), 0);
    EXPECT_EQ(reader.GetMapFlags("m_Prozent"), MapFlags());
    EXPECT_EQ(reader.GetMemberList()->Size(), members);
}

TEST_F(KelmarTest, ResetAllFlagsClearsOnlyTheMaskedFlagsInMapSubObjectsAndOpenSetElements) {
    struct Case {
        unsigned long mask;
        MapFlags kept;
    };
    // Mask to surviving flags, with all three flags on beforehand. For example, mask FlagJW turns
    // {1, 1, 1} into {1, 0, 1}, and mask 0 keeps everything.
    const Case cases[] = {
        {0, {1, 1, 1}},
        {FlagJW, {1, 0, 1}},
        {FlagGetippteNull | FlagFibu, {0, 1, 0}},
        {FlagGetippteNull | FlagJW | FlagFibu, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new form per case, so flags cleared in one case do not start the next.
        TestForm form(&db);
        FormularDimensionMapBase* element = form.MakeSubAndElement();
        ASSERT_NE(form.m_pobjSub, nullptr);
        ASSERT_NE(element, nullptr);
        auto* row = static_cast<TestDim*>(element);
        // The members span the form itself, its pointer sub-object, the embedded m_GetrSub and an
        // open set element. One ResetAllFlags on the form must reach all of them.
        std::vector<std::pair<MapBase*, void*>> members = {
            {&form, &form.m_Betrag},
            {&form, &form.m_sDelta},
            {form.m_pobjSub, &form.m_pobjSub->m_Betrag},
            {&form.m_GetrSub, &form.m_GetrSub.m_Text},
            {row, &row->m_Datum},
        };
        // Turns every flag on for every listed member before the reset.
        for (auto& [map, member] : members)
            for (const FlagCase& f : FlagCases()) f.set(*map, member, 1);

        ASSERT_EQ(form.ResetAllFlags(c.mask), 0);
        for (size_t i = 0; i < members.size(); ++i) {
            auto [map, member] = members[i];
            const MapFlags* got = nullptr;
            // Flags are read straight from the member-list entry at the member's address. This
            // checks the in-memory state before any store.
            if (MemberListEntry* e = map->GetMemberList()->FindByAddress(member)) got = &e->m_Flags;
            ASSERT_NE(got, nullptr) << "member " << i;
            EXPECT_EQ(*got, c.kept) << "mask " << c.mask << ", member " << i;
        }

        // The cleared flags reach the record with the next store.
        ASSERT_EQ(form.Store(1, 0), 0);
        // A second form on the same record checks what the store wrote for the form, the pointer
        // sub-object and m_GetrSub. The set element is checked only in memory above.
        TestForm reloaded(form.GetObject());
        EXPECT_EQ(reloaded.GetMapFlags("m_Betrag"), c.kept) << "mask " << c.mask;
        ASSERT_NE(reloaded.m_pobjSub, nullptr);
        EXPECT_EQ(reloaded.m_pobjSub->GetMapFlags("m_Betrag"), c.kept) << "mask " << c.mask;
        EXPECT_EQ(reloaded.m_GetrSub.GetMapFlags("m_Text"), c.kept) << "mask " << c.mask;
    }
}

TEST_F(KelmarTest, AnInvalidMemberListSkipsTheFlagStepsButValuesStillTravel) {
    TestDim unbound;
    EXPECT_EQ(unbound.ValidMemberList(), 0);  // switched on only by the first load

    auto* rec = new StFormularDimension(&db);
    TestDim map(rec, 1);
    // A map on an existing record has its member list switched on by the load in its constructor.
    EXPECT_EQ(map.ValidMemberList(), 1);
    map.SetJWFlag(1, &map.m_Betrag, 0);
    ASSERT_EQ(map.Store(1, 0), 0);

    // With the list marked broken, ResetAllFlags returns -1 and the flag set earlier stays in
    // memory.
    map.SetMemberListBroken(true);
    EXPECT_EQ(map.ValidMemberList(), 0);
    EXPECT_EQ(map.ResetAllFlags(FlagJW), -1);
    EXPECT_EQ(map.GetMapFlags("m_Betrag"), (MapFlags{0, 1, 0}));

    // A store writes the value but not the changed flag.
    map.m_Betrag = 77;
    // Fibu is set while the list is invalid. The store then writes the value 77, but the record's
    // flags stay at FlagJW alone.
    map.SetFibuFlag(1, &map.m_Betrag, 0);
    ASSERT_EQ(map.Store(1, 0), 0);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 0), 77);
    EXPECT_EQ(rec->GetMemberFlags(PtKindBetrag, 0), FlagJW);

    // A load brings the value but leaves the member list as it was.
    rec->SetDouble(PtKindBetrag, 0, 88);
    rec->SetMemberFlags(PtKindBetrag, 0, 0);
    ASSERT_EQ(map.Refresh(), 0);
    EXPECT_EQ(map.m_Betrag, 88);
    EXPECT_EQ(map.GetMapFlags("m_Betrag"), (MapFlags{0, 1, 1}));

    // With the list valid again, Refresh takes the flags from the record, which now has none.
    map.SetMemberListBroken(false);
    EXPECT_EQ(map.ValidMemberList(), 1);
    ASSERT_EQ(map.Refresh(), 0);
    EXPECT_EQ(map.GetMapFlags("m_Betrag"), MapFlags());
}

TEST_F(KelmarTest, FlagVirtualsReadAndWriteTheRecordPerKindAndIndex) {
    auto* rec = new StFormularDimension(&db);
    TestDim map(rec, 1);
    struct Step {
        const char* what;
        std::function<void()> act;
        uint32_t betrag0;   // flags stored for (Betrag, 0)
        uint32_t prozent0;  // and for (Prozent, 0), which must stay apart
    };
    // Expected bits are cumulative over the steps. After "JW on", Betrag holds GetippteNull|JW,
    // and "typed-in zero off" then leaves only JW. SetFlagsDb replaces the whole set: {1, 0, 1}
    // gives GetippteNull|Fibu and drops JW.
    const Step steps[] = {
        {"typed-in zero on", [&] { map.SetGetippteNullFlagDb(1, 0, FeldTypBetrag); }, FlagGetippteNull, 0},
        {"JW on", [&] { map.SetFlagDb(1, 0, FeldTypBetrag, FlagJW); }, FlagGetippteNull | FlagJW, 0},
        {"Fibu on other kind", [&] { map.SetFlagDb(1, 0, FeldTypProzent, FlagFibu); }, FlagGetippteNull | FlagJW,
         FlagFibu},
        {"typed-in zero off", [&] { map.SetGetippteNullFlagDb(0, 0, FeldTypBetrag); }, FlagJW, FlagFibu},
        {"all at once", [&] { map.SetFlagsDb(MapFlags{1, 0, 1}, 0, FeldTypBetrag); }, FlagGetippteNull | FlagFibu,
         FlagFibu},
        {"none at once", [&] { map.SetFlagsDb(MapFlags{}, 0, FeldTypProzent); }, FlagGetippteNull | FlagFibu, 0},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(rec->GetMemberFlags(PtKindBetrag, 0), s.betrag0) << s.what;
        EXPECT_EQ(rec->GetMemberFlags(PtKindProzent, 0), s.prozent0) << s.what;
        // f starts with every flag on, so GetFlagsDb must write each field rather than only set
        // bits.
        MapFlags f{1, 1, 1};
        map.GetFlagsDb(f, 0, FeldTypBetrag);
        EXPECT_EQ(f, MapFlags::FromBits(s.betrag0)) << s.what;
        EXPECT_EQ(map.GetGetippteNullFlagDb(0, FeldTypBetrag), (s.betrag0 & FlagGetippteNull) ? 1 : 0) << s.what;
        EXPECT_EQ(map.GetFlagDb(0, FeldTypProzent, FlagFibu), s.prozent0 ? 1 : 0) << s.what;
    }
    // The three integer kinds share the int exchanger's numbering, and so its flags.
    map.SetFlagDb(1, 3, GetIntType(static_cast<unsigned short>(0)), FlagJW);
    EXPECT_EQ(map.GetFlagDb(3, GetIntType(int()), FlagJW), 1);
    // The flag lands under PtKindInt at index 3 in the record.
    EXPECT_EQ(rec->GetMemberFlags(PtKindInt, 3), FlagJW);

    // On an unbound map, SetFlagDb changes nothing, GetFlagDb answers 0 and GetFlagsDb clears
    // every field of f.
    TestDim unbound;
    unbound.SetFlagDb(1, 0, FeldTypBetrag, FlagJW);
    EXPECT_EQ(unbound.GetFlagDb(0, FeldTypBetrag, FlagJW), 0);
    MapFlags f{1, 1, 1};
    unbound.GetFlagsDb(f, 0, FeldTypBetrag);
    EXPECT_EQ(f, MapFlags());
}

TEST_F(KelmarTest, NamesAndObjectPathsFollowTheHolders) {
    TestForm form(&db);
    EXPECT_EQ(form.GetName(), PtString("TestForm"));  // no name given: the description
    EXPECT_EQ(form.GetObjektPfad(), PtString("TestForm"));
    // An object path joins the holders' names with a backslash, outermost first.
    EXPECT_EQ(form.m_GetrSub.GetObjektPfad(), PtString("TestForm\\TestDim"));
    // The new names are checked after a Refresh.
    form.SetName("Anlage");
    form.m_GetrSub.SetName("Getrennt");
    ASSERT_EQ(form.Refresh(), 0);
    EXPECT_EQ(form.GetName(), PtString("Anlage"));
    EXPECT_EQ(form.m_GetrSub.GetObjektPfad(), PtString("Anlage\\Getrennt"));
    // A parent path set on the outermost map is put in front of every path below it.
    form.SetObjektPfadParent("Erklaerung");
    ASSERT_EQ(form.Refresh(), 0);
    EXPECT_EQ(form.m_GetrSub.GetObjektPfad(), PtString("Erklaerung\\Anlage\\Getrennt"));
}

TEST_F(KelmarTest, FamiliesAnswerTheirTypeAndCreateTheirRecordClass) {
    auto* alt = new StSteuerErklaerungsAlternative(&db);
    auto* vj = new StProjektVj(&db);
    TestForm form(&db);
    TestDim dim(&db);
    TestAlt altMap(alt);
    TestVj vjMap(vj);
    struct Case {
        MapBase* map;
        int typ;
        uint16_t classNumber;
    };
    const Case cases[] = {
        {&dim, MapTypFormularDimension, ClassIdFormularDimension},
        {&form, MapTypFormular, ClassIdVerweis1129},
        {&altMap, MapTypSteuerErklAlternative, ClassIdSteuerErklaerungsAlternative},
        {&vjMap, MapTypProjektVj, ClassIdProjektVj},
    };
    // Each map must report its type. CreateObject must add exactly one new record of the listed
    // class to the given database, separate from the map's own record.
    for (const Case& c : cases) {
        EXPECT_EQ(c.map->GetMapTyp(), c.typ);
        const size_t before = db.ObjectCount();
        DbBase* made = c.map->CreateObject(&db);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetClassId().m_Number, c.classNumber) << c.typ;
        EXPECT_EQ(made->GetBase(), &db);
        EXPECT_EQ(db.ObjectCount(), before + 1);
        EXPECT_NE(made, c.map->GetObject());
    }
}

TEST_F(KelmarTest, IsNewTellsARecordMadeForTheMapFromOneReadFromTheDatabase) {
    auto* rec = new StFormularDimension(&db);
    auto* formRec = new StFormular(&db);
    TestDim onDb(&db);
    TestDim existing(rec, 1);
    TestDim passedZero(rec, 0);
    TestDim unbound;
    TestForm formOnDb(&db);
    TestForm formExisting(formRec);
    struct Case {
        const char* what;
        MapBase* map;
        unsigned short isNew;
    };
    const Case cases[] = {
        {"sub-record on a database", &onDb, 1},
        {"sub-record on a record", &existing, 0},
        {"sub-record with existing 0", &passedZero, 1},
        {"default constructed", &unbound, 0},
        {"form on a database", &formOnDb, 1},
        {"form on a record", &formExisting, 0},
    };
    // IsNew is 1 only when the map was built on a database or given a record with existing 0. It
    // is 0 for a map on an existing record and for an unbound map.
    for (const Case& c : cases) EXPECT_EQ(c.map->IsNew(), c.isNew) << c.what;
}

TEST_F(KelmarTest, RememberAndForgetOnlyCount) {
    auto* entry = new StSubObjectMengeEintrag(&db);
    // One element is inserted, so the set has an element at position 0 to fetch.
    entry->m_Elements.Insert(new StFormularDimension(&db), 1);
    TestDimSet set(entry);
    const int live = TestDim::s_Live;
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(set.baseGet(e, 0, SeekAbsolute), 0);
    // Fetching the element constructs one TestDim.
    EXPECT_EQ(TestDim::s_Live, live + 1);
    e->Remember();
    e->Remember();
    EXPECT_EQ(e->RememberCount(), 2);
    EXPECT_EQ(set.baseUnget(e), 0);
    // Three Forgets after two Remembers leave the count at 0 rather than going below it.
    for (int i = 0; i < 3; ++i) e->Forget();
    EXPECT_EQ(e->RememberCount(), 0);
    // s_Live is unchanged, so dropping the count to zero freed no map.
    EXPECT_EQ(TestDim::s_Live, live + 1);  // nothing was freed
    // The element is written after its count reached zero, and fetching position 0 again returns
    // the same pointer.
    static_cast<TestDim*>(e)->m_Betrag = 3;
    FormularDimensionMapBase* again = nullptr;
    ASSERT_EQ(set.baseGet(again, 0, SeekAbsolute), 0);
    EXPECT_EQ(again, e);
}

}  // namespace
