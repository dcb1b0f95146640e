// Records: sub-record lookup and the parent's sub-record set, set and reference entries,
// class ids, the status word, and the global store list.
#include "kelmar_testmaps.h"

#include <functional>
#include <string>

namespace {

using namespace kt;

// Every sub-record is created on the database whether or not it is inserted, so ObjectCount
// includes it. Only with inSet is it placed in the parent's m_SubRecords, where GetDimension
// looks.
StFormularDimension* SubRecord(PtBase& db, DbBase& parent, long number, bool inSet = true) {
    auto* r = new StFormularDimension(&db);
    r->m_DimensionNr = number;
    if (inSet) parent.m_SubRecords.Insert(r, 1);
    return r;
}

TEST_F(KelmarTest, GetDimensionFindsBySubRecordNumberAndNeverCreates) {
    auto* parent = new StFormular(&db);
    StFormularDimension* three = SubRecord(db, *parent, 3);
    StFormularDimension* five = SubRecord(db, *parent, 5);
    SubRecord(db, *parent, 7, false);  // numbered 7 but not held by the parent
    // The count is taken after setup, so a record created by any lookup would show in the final
    // check.
    const size_t objects = db.ObjectCount();

    struct Case {
        long k;
        StFormularDimension* expected;
    };
    // 3 and 5 are found. 0 and 4 exist nowhere. 7 exists in the database but is not in the
    // parent's set, so it is not found either.
    const Case cases[] = {{3, three}, {5, five}, {0, nullptr}, {4, nullptr}, {7, nullptr}};
    for (const Case& c : cases) {
        StFormularDimension* out = five;  // must be overwritten either way
        // Success is a zero return, and on failure out is reset to nullptr.
        EXPECT_EQ(parent->GetDimension(out, c.k) == 0, c.expected != nullptr) << c.k;
        EXPECT_EQ(out, c.expected) << c.k;
    }
    EXPECT_EQ(parent->m_SubRecords.Size(), 2u);
    EXPECT_EQ(db.ObjectCount(), objects);

    // m_bFailLookups forces the lookup to fail even for a held number: nonzero result and a null
    // out.
    parent->m_bFailLookups = true;
    StFormularDimension* out = nullptr;
    EXPECT_NE(parent->GetDimension(out, 3), 0);
    EXPECT_EQ(out, nullptr);
}

TEST_F(KelmarTest, SubRecordSetRemovesExactlyWhatFindFound) {
    PtObjectSet set;
    auto* a = new StFormularDimension(&db);
    auto* b = new StFormularDimension(&db);
    auto* c = new StFormularDimension(&db);
    auto* d = new StFormularDimension(&db);
    auto* missing = new StFormularDimension(&db);
    using Items = std::vector<PtObject*>;
    struct Step {
        std::string what;
        std::function<int()> act;
        int result;
        Items after;
    };
    // Remove(1) takes only the element the last successful Find located, and only once. An Insert
    // after the Find does not move that mark, and a failed Find clears it. Inserting an element
    // already present adds nothing and returns 0.
    const std::vector<Step> steps = {
        {"insert a", [&] { return set.Insert(a, 1); }, 0, {a}},
        {"insert b", [&] { return set.Insert(b, 1); }, 0, {a, b}},
        {"insert c", [&] { return set.Insert(c, 1); }, 0, {a, b, c}},
        {"a second insert adds nothing", [&] { return set.Insert(a, 1); }, 0, {a, b, c}},
        {"remove before any find", [&] { return set.Remove(1); }, -1, {a, b, c}},
        {"find b", [&] { return set.Find(b); }, 0, {a, b, c}},
        {"remove takes b", [&] { return set.Remove(1); }, 0, {a, c}},
        {"a second remove takes nothing", [&] { return set.Remove(1); }, -1, {a, c}},
        {"find c", [&] { return set.Find(c); }, 0, {a, c}},
        {"insert d after the find", [&] { return set.Insert(d, 1); }, 0, {a, c, d}},
        {"remove still takes c", [&] { return set.Remove(1); }, 0, {a, d}},
        {"find a", [&] { return set.Find(a); }, 0, {a, d}},
        {"a failed find forgets a", [&] { return set.Find(missing) == 0 ? 0 : -1; }, -1, {a, d}},
        {"remove after the failed find", [&] { return set.Remove(1); }, -1, {a, d}},
        {"find d", [&] { return set.Find(d); }, 0, {a, d}},
        {"remove takes d", [&] { return set.Remove(1); }, 0, {a}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.act(), s.result) << s.what;
        EXPECT_EQ(set.Items(), s.after) << s.what;
    }
}

// Store must queue the sub-records' records on the global store list before the form's own record.
// It must also fill the form record's m_SubRecords with them, numbered kSub and kGetr.
TEST_F(KelmarTest, StoresKeepTheParentsSubRecordSetInStepAndListSubRecordsFirst) {
    auto* formRec = new StFormular(&db);
    TestDim* sub = nullptr;
    {
        TestForm form(formRec);
        ASSERT_TRUE(form.m_objSetSub.IsBound());  // entry made for the record on first request
        EXPECT_EQ(form.m_pobjSub, nullptr);
        // m_pobjSub is null until a sub-object request with m_bCreate set makes it.
        SteuParamsGetSubObject create;
        create.m_MemberName = "m_pobjSub";
        create.m_bCreate = 1;
        form.AnswerRequest(create);
        sub = form.m_pobjSub;
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(form.Store(1, 0), 0);

        SteuernStoreList* list = GetGlobalStoreList();
        // Three records in order: the pointer sub-object's, the embedded sub-object's, then the
        // form's.
        ASSERT_EQ(list->Size(), 3u);
        EXPECT_EQ(list->At(0), sub->m_pObject);
        EXPECT_EQ(list->At(1), form.m_GetrSub.m_pObject);
        EXPECT_EQ(list->At(2), formRec);
        EXPECT_EQ(formRec->m_SubRecords.Items(), (std::vector<PtObject*>{sub->m_pObject, form.m_GetrSub.m_pObject}));
        EXPECT_EQ(sub->m_pObject->m_DimensionNr, TestForm::kSub);
        EXPECT_EQ(form.m_GetrSub.m_pObject->m_DimensionNr, TestForm::kGetr);
        // After Store(1, 0), both the Modified and StoredDeep bits are on.
        EXPECT_EQ(formRec->m_Status & (StatusModified | StatusStoredDeep), StatusModified | StatusStoredDeep);
    }
    PtObject* subRec = nullptr;
    PtObject* getrRec = nullptr;
    {
        // A new map on the same form record finds the pointer sub-object again by its number kSub.
        TestForm form(formRec);
        ASSERT_NE(form.m_pobjSub, nullptr);  // found again by its number
        subRec = form.m_pobjSub->m_pObject;
        getrRec = form.m_GetrSub.m_pObject;
        EXPECT_EQ(formRec->m_SubRecords.Size(), 2u);

        // Dropping the pointer takes exactly that sub-record out of the parent's set.
        delete form.m_pobjSub;
        form.m_pobjSub = nullptr;
        // Modified is cleared before the store, so the check below shows the store itself set it
        // again.
        formRec->SetModifiedFlag(0);
        ASSERT_EQ(form.Store(1, 0), 0);
        EXPECT_EQ(formRec->m_SubRecords.Items(), std::vector<PtObject*>{getrRec});
        EXPECT_EQ(formRec->m_Status & StatusModified, StatusModified);
    }
    // A third map gets no pointer sub-object, GetDimension on kSub fails, and the embedded
    // sub-object binds to the same record as before.
    TestForm form(formRec);
    EXPECT_EQ(form.m_pobjSub, nullptr);
    StFormularDimension* out = nullptr;
    EXPECT_NE(formRec->GetDimension(out, TestForm::kSub), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(form.m_GetrSub.m_pObject, getrRec);
    EXPECT_EQ(subRec->GetBase(), &db);  // the record stays in the database
}

TEST_F(KelmarTest, SetEntriesAreCreatedOnFirstRequestForARecordWithADatabase) {
    std::vector<std::pair<const char*, DbBase*>> records = {
        {"form", new StFormular(&db)},
        {"sub-record", new StFormularDimension(&db)},
        {"reference sub-record", new StFormularVerweisDimension(&db)},
        {"return variant", new StSteuerErklaerungsAlternative(&db)},
        {"master data", new StProjektVj(&db)},
    };
    // For each record class: the first request for an index creates an entry on the record's
    // database with the record as parent. A repeat returns the same entry. Another index gets a
    // distinct entry, one object each.
    for (auto [what, rec] : records) {
        const size_t objects = db.ObjectCount();
        StSubObjectMengeEintrag* first = nullptr;
        ASSERT_EQ(rec->GetSubObjectMengeEintrag(first, 2), 0) << what;
        ASSERT_NE(first, nullptr) << what;
        EXPECT_EQ(first->GetBase(), &db) << what;
        EXPECT_EQ(first->GetParent(), rec) << what;
        EXPECT_EQ(db.ObjectCount(), objects + 1) << what;

        StSubObjectMengeEintrag* again = nullptr;
        EXPECT_EQ(rec->GetSubObjectMengeEintrag(again, 2), 0) << what;
        EXPECT_EQ(again, first) << what;
        StSubObjectMengeEintrag* other = nullptr;
        EXPECT_EQ(rec->GetSubObjectMengeEintrag(other, 0), 0) << what;
        EXPECT_NE(other, first) << what;
        EXPECT_EQ(db.ObjectCount(), objects + 2) << what;

        // Set index 2 holds sub-records, so it is no form set.
        FormularMengeEintrag* forms = nullptr;
        EXPECT_NE(rec->GetFormularMengeEintrag(forms, 2), 0) << what;
        EXPECT_EQ(forms, nullptr) << what;

        // A forced failure returns nonzero and sets out to nullptr, even when out already held an
        // entry.
        rec->m_bFailLookups = true;
        StSubObjectMengeEintrag* failed = first;
        EXPECT_NE(rec->GetSubObjectMengeEintrag(failed, 2), 0) << what;
        EXPECT_EQ(failed, nullptr) << what;
    }

    // Without a database nothing is made.
    auto* loose = new StFormularDimension(nullptr);
    // A record with no database gets no entry, and its m_SetEntries stays empty.
    StSubObjectMengeEintrag* out = nullptr;
    EXPECT_NE(loose->GetSubObjectMengeEintrag(out, 0), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(loose->m_SetEntries.empty());
}

TEST_F(KelmarTest, ClassIdsSelectTheOnDemandEntrySetOfTheirRecordClass) {
    auto* form = new StFormular(&db);
    auto* verweis = new StFormularVerweisDimension(&db);
    auto* plain = new StFormularDimension(&db);
    EXPECT_EQ(form->GetClassId().m_Number, 1129);
    EXPECT_EQ(verweis->GetClassId().m_Number, 1130);
    EXPECT_NE(plain->GetClassId().m_Number, 1129);
    EXPECT_NE(plain->GetClassId().m_Number, 1130);
    // The reference sub-record is also a plain sub-record by type, but its class number differs.
    EXPECT_TRUE(dynamic_cast<StFormularDimension*>(verweis) != nullptr);

    std::vector<std::pair<DbBase*, StSubObjectMengeEintragOnDemandCSet*>> holders = {
        {form, &form->m_OnDemand}, {verweis, &verweis->m_OnDemand}};
    for (auto [rec, entries] : holders) {
        StSubObjectMengeEintrag* first = nullptr;
        // The first call creates entry 1 in the record's on-demand set, using the database passed
        // in. It is kept in m_OnDemandEntries, not in m_SetEntries.
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(rec, *entries, first, 1, &db), 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetParent(), rec);
        EXPECT_EQ(rec->m_OnDemandEntries.at(1), first);
        EXPECT_TRUE(rec->m_SetEntries.empty());  // reference entries are kept apart from sets

        StSubObjectMengeEintrag* again = nullptr;
        EXPECT_EQ(ST_GetSubObjectMengeEintrag(rec, *entries, again, 1, nullptr), 0);  // there: no database needed
        EXPECT_EQ(again, first);
        StSubObjectMengeEintrag* absent = first;
        // Index 2 was never created and no database is given, so the lookup fails and nulls out.
        EXPECT_NE(ST_GetSubObjectMengeEintrag(rec, *entries, absent, 2, nullptr), 0);
        EXPECT_EQ(absent, nullptr);

        // SetParent rebinds the entry's holder.
        first->SetParent(static_cast<StFormularDimension*>(plain));
        // SetParent changes the parent GetParent reports, and setting form afterwards takes effect
        // in the same way.
        EXPECT_EQ(first->GetParent(), plain);
        first->SetParent(form);
        EXPECT_EQ(first->GetParent(), form);

        // With lookups forced to fail, even the existing index 1 returns nonzero and a null out.
        rec->m_bFailLookups = true;
        StSubObjectMengeEintrag* failed = nullptr;
        EXPECT_NE(ST_GetSubObjectMengeEintrag(rec, *entries, failed, 1, &db), 0);
        EXPECT_EQ(failed, nullptr);
    }
}

TEST_F(KelmarTest, StatusHelpersTouchOnlyTheirOwnBit) {
    auto* form = new StFormular(&db);
    auto* dim = new StFormularDimension(&db);
    const uint16_t others = 0x8004;  // bits that belong to the framework
    struct Step {
        const char* what;
        std::function<void()> act;
        uint16_t formBits;
        uint16_t dimBits;
    };
    // Steps are cumulative. SetStoredDeepFlag turns its bit on for any nonzero argument, such as
    // 5. The sub-record only takes the Modified steps.
    const Step steps[] = {
        {"modified on", [&] { form->SetModifiedFlag(1); dim->SetModifiedFlag(static_cast<unsigned short>(1)); },
         StatusModified, StatusModified},
        {"stored deep on", [&] { form->SetStoredDeepFlag(5); }, StatusModified | StatusStoredDeep, StatusModified},
        {"modified off", [&] { form->SetModifiedFlag(0); dim->SetModifiedFlag(static_cast<unsigned short>(0)); },
         StatusStoredDeep, 0},
        {"stored deep off", [&] { form->SetStoredDeepFlag(0); }, 0, 0},
    };
    form->m_Status = others;
    dim->m_Status = others;
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(form->m_Status, others | s.formBits) << s.what;
        EXPECT_EQ(dim->m_Status, others | s.dimBits) << s.what;
        // None of the steps touches the clear-on-load bit, so IsClearModifiedOnLoad stays 0
        // throughout.
        EXPECT_EQ(form->IsClearModifiedOnLoad(), 0) << s.what;
    }
    form->m_Status = StatusClearModifiedOnLoad;
    EXPECT_EQ(form->IsClearModifiedOnLoad(), 1);
    // Every bit except the clear-on-load bit set still answers 0, so the query reads only that
    // bit.
    form->m_Status = static_cast<uint16_t>(~StatusClearModifiedOnLoad);
    EXPECT_EQ(form->IsClearModifiedOnLoad(), 0);
}

TEST_F(KelmarTest, StoreListKeepsTheFirstPlaceAndCommitTakesOnlyItsDatabase) {
    PtBase other;
    auto* form = new StFormular(&db);
    auto* dim = new StFormularDimension(&db);
    auto* verweis = new StFormularVerweisDimension(&db);
    auto* foreign = new StFormular(&other);
    auto* foreignDim = new StFormularDimension(&other);
    SteuernStoreList* list = GetGlobalStoreList();
    auto items = [&] {
        std::vector<PtObject*> v;
        for (size_t i = 0; i < list->Size(); ++i) v.push_back(list->At(i));
        return v;
    };
    using Items = std::vector<PtObject*>;

    // Append ignores a record already listed, so the first position is kept.
    list->Append(dim);
    list->Append(foreign);
    list->Append(form);
    list->Append(dim);  // again: keeps its first place
    list->Append(verweis);
    list->Append(foreignDim);
    list->Append(form);
    EXPECT_EQ(items(), (Items{dim, foreign, form, verweis, foreignDim}));
    EXPECT_TRUE(list->Contains(verweis));

    // Committing db removes only db's records and keeps the other database's records in their
    // order.
    EXPECT_EQ(db.Commit(), PtOk);
    EXPECT_EQ(items(), (Items{foreign, foreignDim}));
    list->Append(dim);
    list->Append(form);
    // Rolling back the other database removes its records and leaves the two appended since.
    EXPECT_EQ(other.Rollback(), PtOk);
    EXPECT_EQ(items(), (Items{dim, form}));
    {
        PtBase gone;
        // The record is appended, and its database is destroyed at the end of the block.
        list->Append(new StFormular(&gone));
    }  // a closed database leaves no records behind on the list
    EXPECT_EQ(items(), (Items{dim, form}));
    // A rollback on db removes its remaining records and empties the list.
    EXPECT_EQ(db.Rollback(), PtOk);
    EXPECT_EQ(list->Size(), 0u);
}

}  // namespace
