// A form with a member of every kind, stored through a database file and read back.
#include "contract_fixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

class PersistTest : public ContractTest {
protected:
    void SetUp() override {
        ContractTest::SetUp();
        // Each test gets its own file in the temp directory, named from the process id and the
        // test's name, so tests in one run and parallel runs never open the same database.
        path = std::filesystem::temp_directory_path() / ("quarvik-persist-" + std::to_string(getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                         ".db");
        // A file left by an aborted earlier run is removed here so that Create in the test starts
        // from nothing.
        std::filesystem::remove(path);
    }
    void TearDown() override {
        // The file goes before the base fixture's teardown, the reverse of the order SetUp used.
        std::filesystem::remove(path);
        ContractTest::TearDown();
    }
    std::filesystem::path path;
};

// The first block writes and commits, and its closing brace destroys the form and the database
// before the reopen, so the second half can only see what reached the file.
TEST_F(PersistTest, EveryKindFlagSubRecordSetAndReferenceSurvivesReopening) {
    {
        PtBase file;
        ASSERT_EQ(file.Create(path.string()), PtOk) << file.LastError();
        TestForm form(&file);
        form.m_Int = -5;
        form.m_bFlag = 0xFFFF;
        form.m_Short = -1;
        form.m_Kind = TestKindB;
        form.m_Betrag = 1234.56;
        // Negative zero compares equal to zero, so the reread checks the sign bit rather than the
        // value.
        form.m_Betrag2 = -0.0;
        form.m_Prozent = 7.5;
        form.m_Date = PtDate(1999, 2, 29);  // not a real date, kept as typed
        // Holds a non-ASCII byte and embedded quotes; the reread compares the exact bytes.
        form.m_Text = "M\xFC" "ller \"jun.\"";
        form.m_Long = INT32_MAX;
        // Marks m_Betrag2 as a typed zero; the flag is read back by member pointer after
        // reopening.
        form.SetGetippteNullFlag(1, &form.m_Betrag2);
        // The flag is set on m_Prozent only; after reopening, m_Betrag must show no flag bits, so
        // flags stay with their own member.
        form.SetJWFlag(1, &form.m_Prozent, 0);
        form.CreateDummyObject();  // both pointers and one set element
        form.m_pobjTestSubB->m_Amount = 33;
        form.m_GetrSplit.Gesamt(100);
        form.m_GetrSplit.Ehegatte(40);
        FormularDimensionMapBase* e = nullptr;
        // Keys go in as 3, 1, 2, so the order read back shows insertion order rather than sorted
        // keys; with the dummy at position 0 the set holds 0, 3, 1, 2.
        for (int key : {3, 1, 2}) {
            ASSERT_EQ(form.m_objSetTestSub.CreateNewElement(e, true, false), 0);
            static_cast<TestSub*>(e)->m_Key = key;
        }
        // Absolute position 2 is the element with key 1, because the dummy sits at 0 and key 3 at
        // 1.
        form.m_objSetTestSub.baseGet(e, 2, SeekAbsolute);
        e->GetObject()->m_Exclusion = 1;  // the element with key 1 is left out of the set's view
        // Position 1 is still key 3 after the exclusion, and this element is the one the reference
        // set points at and the one compared after reopening.
        ASSERT_EQ(form.m_objSetTestSub.baseGet(e, 1, SeekAbsolute), 0);
        ASSERT_EQ(form.m_objSetTestSubRef.AddReference(e->GetObject()), 0);
        ASSERT_EQ(form.m_pobjTestSubRef.SetReference(form.m_pobjTestSubB->GetObject()), 0);
        ASSERT_EQ(form.Store(1, 0), 0);
        // The root name is what the reopened database looks the form up by; Store has already
        // written the members into the record.
        file.SetRoot("form", form.GetObject());
        ASSERT_EQ(file.Commit(), PtOk) << file.LastError();
    }

    PtBase file;
    ASSERT_EQ(file.Open(path.string()), PtOk) << file.LastError();
    // The dynamic_cast makes a root of the wrong type fail the ASSERT instead of being used as a
    // form.
    auto* rec = dynamic_cast<StFormular*>(file.GetRoot("form"));
    ASSERT_NE(rec, nullptr);
    // Built on the stored record rather than on a database, so the form binds to the data already
    // in the file.
    TestForm form(rec);
    EXPECT_EQ(form.m_Int, -5);
    EXPECT_EQ(form.m_bFlag, 0xFFFF);
    EXPECT_EQ(form.m_Short, -1);
    EXPECT_EQ(form.m_Kind, TestKindB);
    EXPECT_EQ(form.m_Betrag, 1234.56);
    EXPECT_TRUE(std::signbit(form.m_Betrag2));
    EXPECT_EQ(form.m_Prozent, 7.5);
    EXPECT_EQ(form.m_Date, PtDate(1999, 2, 29));
    EXPECT_EQ(form.m_Text, PtString("M\xFC" "ller \"jun.\""));
    EXPECT_EQ(form.m_Long, INT32_MAX);
    EXPECT_EQ(form.GetGetippteNullFlag(&form.m_Betrag2), 1);
    EXPECT_EQ(form.GetMapFlags("m_Prozent").m_bJW, 1);
    EXPECT_EQ(form.GetMapFlags("m_Betrag").Bits(), 0u);

    ASSERT_NE(form.m_pobjTestSubA, nullptr);
    ASSERT_NE(form.m_pobjTestSubB, nullptr);
    // The sub-records must come back under the same dimension numbers they had when written.
    EXPECT_EQ(form.m_pobjTestSubA->GetObject()->m_DimensionNr, 0);
    EXPECT_EQ(form.m_pobjTestSubB->GetObject()->m_DimensionNr, 3);
    EXPECT_EQ(form.m_pobjTestSubB->m_Amount, 33);
    EXPECT_EQ(form.m_GetrSplit.Gesamt(), 100);
    EXPECT_EQ(form.m_GetrSplit.Ehegatte(), 40);
    EXPECT_EQ(form.m_GetrSplit.GetObject()->m_DimensionNr, 5);

    // Set order kept, the excluded element still stored but out of view.
    ASSERT_EQ(form.m_objSetTestSub.GetNum(), 3);
    std::vector<int> keys;
    FormularDimensionMapBase* e = nullptr;
    // Starts at absolute 0 and steps one forward at a time until baseGet returns nonzero past the
    // last visible element.
    for (int r = form.m_objSetTestSub.baseGet(e, 0, SeekAbsolute); r == 0; r = form.m_objSetTestSub.baseGet(e, 1, SeekRelative))
        keys.push_back(static_cast<TestSub*>(e)->m_Key);
    EXPECT_EQ(keys, (std::vector<int>{0, 3, 2}));  // the dummy, then 3 and 2; 1 is excluded
    // The record still holds four elements, the dummy and keys 3, 1 and 2, even though the view
    // shows three.
    EXPECT_EQ(form.GetObject()->m_SetEntries.at(0)->m_Elements.Size(), 4u);

    // References point at the very objects that the set and the pointer map.
    ASSERT_EQ(form.m_objSetTestSubRef.GetNum(), 1);
    FormularDimensionMapBase* ref = nullptr;
    ASSERT_EQ(form.m_objSetTestSubRef.baseGet(ref, 0, SeekAbsolute), 0);
    // Position 1 of the view is key 3, the element whose object was added to the reference set
    // before storing.
    ASSERT_EQ(form.m_objSetTestSub.baseGet(e, 1, SeekAbsolute), 0);
    EXPECT_EQ(ref->GetObject(), e->GetObject());
    ASSERT_NE(form.m_pobjTestSubRef.GetObject(), nullptr);
    // The single reference must resolve to B's own record, not to a copy of it.
    EXPECT_EQ(form.m_pobjTestSubRef.GetObject()->GetObject(), form.m_pobjTestSubB->GetObject());
}

TEST_F(PersistTest, ARemovedSubObjectStaysRemoved) {
    {
        PtBase file;
        ASSERT_EQ(file.Create(path.string()), PtOk);
        TestForm form(&file);
        form.CreateDummyObject();
        form.Store(1, 0);
        file.SetRoot("form", form.GetObject());
        ASSERT_EQ(file.Commit(), PtOk);
    }
    {
        PtBase file;
        ASSERT_EQ(file.Open(path.string()), PtOk);
        TestForm form(static_cast<StFormular*>(file.GetRoot("form")));
        ASSERT_NE(form.m_pobjTestSubA, nullptr);
        // The sub-object is removed by deleting its map and nulling the member; the following
        // Store has to write that absence into the file.
        delete form.m_pobjTestSubA;
        form.m_pobjTestSubA = nullptr;
        ASSERT_EQ(form.Store(1, 0), 0);
        ASSERT_EQ(file.Commit(), PtOk);
    }
    PtBase file;
    ASSERT_EQ(file.Open(path.string()), PtOk);
    TestForm form(static_cast<StFormular*>(file.GetRoot("form")));
    EXPECT_EQ(form.m_pobjTestSubA, nullptr);
    // Removing A must leave its sibling B in place.
    EXPECT_NE(form.m_pobjTestSubB, nullptr);
}

// A host that destroys the database before its maps: every map, sub-object and set answers as
// unbound, and all of them go quietly.
TEST_F(PersistTest, MapsThatOutliveTheirDatabaseAnswerAsUnbound) {
    // Snapshot of live sub-maps, so the end of the test can show that nothing made here leaked.
    const int live = TestSub::s_Live;
    auto file = std::make_unique<PtBase>();
    ASSERT_EQ(file->Create(path.string()), PtOk) << file->LastError();
    auto form = std::make_unique<TestForm>(file.get());
    form->CreateDummyObject();
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(form->m_objSetTestSub.CreateNewElement(e, true, false), 0);
    ASSERT_EQ(form->m_objSetTestSubRef.AddReference(e->GetObject()), 0);
    ASSERT_EQ(form->m_pobjTestSubRef.SetReference(form->m_pobjTestSubB->GetObject()), 0);
    ASSERT_EQ(form->Store(1, 0), 0);

    // The database is destroyed while the form, its sub-objects, its set element and its
    // references are all still alive.
    file.reset();
    form->m_Int = 2;
    form->m_pobjTestSubB->m_Amount = 3;
    // Each store and load call reports -1 instead of reaching the destroyed database.
    EXPECT_EQ(form->Store(1, 0), -1);
    EXPECT_EQ(form->m_pobjTestSubB->Store(1, 0), -1);
    EXPECT_EQ(e->Store(1, 0), -1);
    EXPECT_EQ(form->Refresh(), -1);
    EXPECT_EQ(form->LoadAll(), -1);
    EXPECT_EQ(form->HasObject(), 0);
    EXPECT_EQ(form->m_objSetTestSub.GetNum(), 0);
    EXPECT_EQ(form->m_objSetTestSubRef.GetNum(), 0);
    EXPECT_EQ(form->m_pobjTestSubRef.GetObject(), nullptr);
    // The dropped database's pending entries must be gone from the global store list as well.
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    form.reset();
    EXPECT_EQ(TestSub::s_Live, live);  // the sub-object and element maps went with the form
}

// A host's own binding that keeps a form and drops it when the form's database goes; the last
// one also drops itself.
class FormKeeper : public PtBinding {
public:
    // Builds a form with its dummy objects and one set element, then watches the database so that
    // ReleaseBase runs when the database is destroyed.
    FormKeeper(PtBase* db, bool dropSelf) : m_pForm(std::make_unique<TestForm>(db)), m_bDropSelf(dropSelf) {
        m_pForm->CreateDummyObject();
        FormularDimensionMapBase* e = nullptr;
        m_pForm->m_objSetTestSub.CreateNewElement(e, true, false);
        Watch(db);
    }
    // Drops the form, counts the release, and for a self-owning keeper deletes itself; nothing may
    // touch members after delete this.
    void ReleaseBase(PtBase*) override {
        m_pForm.reset();
        ++s_Released;
        if (m_bDropSelf) delete this;
    }
    // Shared by all keepers and reset by the test before use.
    static inline int s_Released = 0;

private:
    std::unique_ptr<TestForm> m_pForm;
    bool m_bDropSelf;
};

TEST_F(PersistTest, BindingsMayDestroyMapsAndThemselvesWhileTheirDatabaseGoes) {
    const int live = TestSub::s_Live;
    FormKeeper::s_Released = 0;
    auto file = std::make_unique<PtBase>();
    auto keeper = std::make_unique<FormKeeper>(file.get(), false);
    // No owner holds this keeper; only its own ReleaseBase frees it, so it leaks if the database
    // never goes.
    new FormKeeper(file.get(), true);  // dropped by itself
    const int kept = TestSub::s_Live;
    auto outlives = std::make_unique<TestForm>(file.get());
    outlives->CreateDummyObject();
    // Counts only the maps the outliving form made, so its share can be told apart after the
    // keepers drop theirs.
    const int ofOutlives = TestSub::s_Live - kept;
    ASSERT_GT(ofOutlives, 0);

    file.reset();
    // Both keepers were told, the owned one and the self-deleting one.
    EXPECT_EQ(FormKeeper::s_Released, 2);
    EXPECT_EQ(keeper->Watched(), nullptr);
    // The keepers' maps are gone and only the outliving form's maps remain.
    EXPECT_EQ(TestSub::s_Live, live + ofOutlives);
    EXPECT_EQ(outlives->HasObject(), 0);
    EXPECT_EQ(outlives->m_objSetTestSub.GetNum(), 0);
    keeper.reset();
    outlives.reset();
    // Destroying the owned keeper and the outliving form after the database is gone brings the
    // live count back to its start.
    EXPECT_EQ(TestSub::s_Live, live);
}

}  // namespace
