/*
 * Test-only maps for the shared map contract. TestSub is a small sub-record map with a key and an
 * amount that counts its live instances and dummy-creation exchanges. TestForm exchanges one
 * member of each kind through `Members` in ExchangeData: plain values, pointer sub-objects, an
 * embedded record, a set, a reference set and an on-demand reference. The member name, the
 * per-kind index and the class name given there drive loading, storing, numbering and listing.
 * ContractTest gives each test a database and clears the global store list before and after,
 * because the list is shared across tests.
 */
#pragma once
// A test-only form with a member of every kind, on the shared contract.
#include "base/EST99GetrennteVeranlDaten.h"
#include "frame/contract.h"
#include "frame/sets.h"

#include <gtest/gtest.h>

class TestSub : public ContractMap<TestSub, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "TestSub";
    // Raised by each constructor and lowered by the destructor, so a test can compare it before
    // and after a scope to see that maps were deleted.
    static inline int s_Live = 0;
    // Counts dummy-creation exchanges made while bound to a record. It is static, so tests reset
    // it to 0 when done.
    static inline int s_Dummies = 0;

    // Makes and binds a new record of its own, passing 0 as the existing flag.
    explicit TestSub(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { ++s_Live; Init(); }
    // Binds to a record that already exists, as the parent does when it maps stored sub-records.
    TestSub(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { ++s_Live; Init(); }
    ~TestSub() override { Destroy(); --s_Live; }

    int ExchangeData(StDataExchange* x) override {
        // Counted before `Members` handles the exchange, and only when a record is bound.
        if (x->m_Action == StDataExchange::ActionCreateDummy && m_pObject) ++s_Dummies;
        Members m(this, x);
        m.Int("m_Key", 0, m_Key);
        m.Betrag("m_Amount", 0, m_Amount);
        return m.Result();
    }

    int m_Key = 0;
    double m_Amount = 0.0;
};

class TestSubSet : public SubRecordSet<TestSub> {
public:
    using SubRecordSet::SubRecordSet;
};
class TestSubRefSet : public RefSet<TestSub> {};
class TestSubOnDemand : public OnDemandRef<TestSub> {};

// TestKindB is 7 so that a loaded enum can be told apart from the default and from index-like
// values.
enum TestKind { TestKindA = 1, TestKindB = 7 };

class TestForm : public ContractMap<TestForm, FormularMapBase> {
public:
    static constexpr const char* kClassName = "TestForm";

    // A new record passes 0, while the record-taking constructor passes 1 so existing values are
    // loaded.
    explicit TestForm(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }
    explicit TestForm(StFormular* record) : ContractMap(record, 1) { Init(); }
    ~TestForm() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override {
        Members m(this, x);
        m.Int("m_Int", 0, m_Int);
        m.UShort("m_bFlag", 1, m_bFlag);
        m.Short("m_Short", 2, m_Short);
        m.Enum("m_Kind", 3, m_Kind);
        m.Betrag("m_Betrag", 0, m_Betrag);
        // Amount index 1 is left unused, and the tests check that it stays 0 after a store.
        m.Betrag("m_Betrag2", 2, m_Betrag2);  // index gap kept
        m.Prozent("m_Prozent", 0, m_Prozent);
        m.Date("m_Date", 0, m_Date);
        m.Text("m_Text", 0, m_Text);
        m.Long("m_Long", 0, m_Long);
        m.Pointer("m_pobjTestSubA", 0, m_pobjTestSubA, "TestSub");
        m.Pointer("m_pobjTestSubB", 3, m_pobjTestSubB, "TestSub");
        // Index 5 becomes the embedded record's dimension number on store.
        m.Embedded("m_GetrSplit", 5, m_GetrSplit, "EST99GetrennteVeranlDaten");
        m.Set("m_objSetTestSub", 0, m_objSetTestSub, "TestSubSet");
        // The field list reports this class name, "TestSubQSet", for the relation.
        m.RefSet("m_objSetTestSubRef", 0, m_objSetTestSubRef, "TestSubQSet");
        m.OnDemand("m_pobjTestSubRef", 1, m_pobjTestSubRef, "TestSub");
        return m.Result();
    }

    int m_Int = 0;
    unsigned short m_bFlag = 0;
    short m_Short = 0;
    TestKind m_Kind = TestKindA;
    double m_Betrag = 0.0;
    double m_Betrag2 = 0.0;
    double m_Prozent = 0.0;
    PtDate m_Date;
    PtString m_Text;
    std::int32_t m_Long = 0;
    TestSub* m_pobjTestSubA = nullptr;
    TestSub* m_pobjTestSubB = nullptr;
    EST99GetrennteVeranlDaten m_GetrSplit;
    TestSubSet m_objSetTestSub;
    TestSubRefSet m_objSetTestSubRef;
    TestSubOnDemand m_pobjTestSubRef;
};

// A database and a clean store list per test.
class ContractTest : public ::testing::Test {
protected:
    // Tests compare the whole store list, so it must start empty and be left empty.
    void SetUp() override { GetGlobalStoreList()->Clear(); }
    void TearDown() override { GetGlobalStoreList()->Clear(); }

    // Copies the list in order, so expectations can compare both contents and store order.
    std::vector<PtObject*> StoreList() const {
        std::vector<PtObject*> items;
        for (size_t i = 0; i < GetGlobalStoreList()->Size(); ++i) items.push_back(GetGlobalStoreList()->At(i));
        return items;
    }

    PtBase db;
};
