/*
 * Tests of the map contract through TestForm and TestSub. They cover loading and storing each
 * plain kind, status-word bits, store variants and the order of the global store list, and how
 * sub-objects are numbered, entered and removed. They also cover destruction, re-init, flags, the
 * field-list tree, query and import, by-name requests, references, set elements and maps that are
 * unbound or on no database. Most tests build a form on `db`, act on it, then inspect the
 * underlying record or a reload on the same record.
 */
#include "contract_fixture.h"

#include <cmath>
#include <string>

namespace {

// Values are put straight into the record by kind and index, then read back by a map made on that
// record.
TEST_F(ContractTest, LoadsAndWritesEveryPlainKind) {
    auto* rec = new StFormular(&db);
    rec->SetInt(0, 42);
    // 0x12345 arrives as 0x2345, and -1 and INT32_MIN test the sign edges.
    rec->SetInt(1, 0x12345);  // only the low 16 bits reach an unsigned short
    rec->SetInt(2, -1);
    rec->SetInt(3, TestKindB);
    rec->SetDouble(PtKindBetrag, 0, 1234.5);
    rec->SetDouble(PtKindBetrag, 2, -7.25);
    rec->SetDouble(PtKindProzent, 0, 5.5);
    rec->SetDate(0, PtDate(1999, 6, 15));
    rec->SetString(0, PtString("K\xE4the \"B\""));
    rec->SetLong(0, INT32_MIN);

    TestForm form(rec);
    EXPECT_EQ(form.m_Int, 42);
    EXPECT_EQ(form.m_bFlag, 0x2345);
    EXPECT_EQ(form.m_Short, -1);
    EXPECT_EQ(form.m_Kind, TestKindB);
    EXPECT_EQ(form.m_Betrag, 1234.5);
    EXPECT_EQ(form.m_Betrag2, -7.25);
    EXPECT_EQ(form.m_Prozent, 5.5);
    EXPECT_EQ(form.m_Date, PtDate(1999, 6, 15));
    EXPECT_STREQ(form.m_Text.StrGet(), "K\xE4the \"B\"");
    EXPECT_EQ(form.m_Long, INT32_MIN);

    form.m_bFlag = 0xFFFF;
    form.m_Short = -2;
    form.m_Kind = TestKindA;
    form.m_Betrag = 0.1;
    // Day 31 in month 2 is stored and read back unchanged.
    form.m_Date = PtDate(1999, 2, 31);  // invalid dates travel as they are
    form.m_Text = "";
    // A deep store with second argument 0 writes the changed members back into the same record.
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(rec->GetInt(1), 0xFFFF);
    EXPECT_EQ(rec->GetInt(2), -2);
    EXPECT_EQ(rec->GetInt(3), TestKindA);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 0), 0.1);
    EXPECT_EQ(rec->GetDouble(PtKindBetrag, 1), 0.0);  // the gap stays empty
    EXPECT_EQ(rec->GetDate(0), PtDate(1999, 2, 31));
    EXPECT_TRUE(rec->GetString(0).IsEmpty());
}

// Loading clears StatusStoredDeep and keeps StatusModified. StatusClearModifiedOnLoad also clears
// StatusModified and keeps itself, and unknown bits such as 0x8000 pass through.
TEST_F(ContractTest, StatusWordOnLoadAndStore) {
    struct Case {
        const char* what;
        uint16_t before;
        uint16_t afterLoad;
    };
    const Case cases[] = {
        {"load clears stored-deep, keeps modified", StatusModified | StatusStoredDeep, StatusModified},
        {"clear-modified-on-load clears both", StatusModified | StatusStoredDeep | StatusClearModifiedOnLoad,
         StatusClearModifiedOnLoad},
        {"other bits stay", 0x8000 | StatusStoredDeep, 0x8000},
    };
    // Each case is checked three times, after construction, Refresh and LoadAll. The word is reset
    // to `before` each time.
    for (const auto& c : cases) {
        auto* rec = new StFormular(&db);
        rec->m_Status = c.before;
        TestForm form(rec);
        // Construction created the embedded record and nothing else touched the word.
        EXPECT_EQ(rec->m_Status, c.afterLoad) << c.what;
        rec->m_Status = c.before;
        EXPECT_EQ(form.Refresh(), 0);
        EXPECT_EQ(rec->m_Status, c.afterLoad) << c.what << " (refresh)";
        rec->m_Status = c.before;
        EXPECT_EQ(form.LoadAll(), 0);
        EXPECT_EQ(rec->m_Status, c.afterLoad) << c.what << " (load all)";
    }
}

TEST_F(ContractTest, StoreVariantsAndTheStoreList) {
    TestForm form(&db);
    StFormular* rec = form.GetObject();
    // The embedded record was made during construction and is entered by the first store.
    ASSERT_EQ(form.Store(0, 0), 0);
    EXPECT_EQ(StoreList(), (std::vector<PtObject*>{form.m_GetrSplit.GetObject(), rec}));
    EXPECT_EQ(rec->m_Status & StatusStoredDeep, 0);
    EXPECT_NE(rec->m_Status & StatusModified, 0);

    GetGlobalStoreList()->Clear();
    rec->m_Status = 0;
    // With second argument 1 only the embedded record is entered; the form's record is not listed
    // and its status word stays 0.
    ASSERT_EQ(form.Store(1, 1), 0);
    EXPECT_EQ(StoreList(), (std::vector<PtObject*>{form.m_GetrSplit.GetObject()}));
    EXPECT_EQ(rec->m_Status, 0);

    // A deep store with second argument 0 adds the form's record last and sets StatusStoredDeep.
    ASSERT_EQ(form.Store(1, 0), 0);
    EXPECT_EQ(StoreList().back(), rec);
    EXPECT_NE(rec->m_Status & StatusStoredDeep, 0);
}

TEST_F(ContractTest, SubObjectsAreNumberedStoredFirstAndEnteredIntoTheParent) {
    TestForm form(&db);
    StFormular* rec = form.GetObject();
    ASSERT_EQ(form.m_pobjTestSubA, nullptr);  // pointers are made on demand, not on load
    // Makes both pointer sub-objects and one set element. s_Dummies reaches 3, one for each.
    ASSERT_EQ(form.CreateDummyObject(), 0);
    ASSERT_NE(form.m_pobjTestSubA, nullptr);
    ASSERT_NE(form.m_pobjTestSubB, nullptr);
    EXPECT_EQ(form.m_objSetTestSub.GetNum(), 1);  // one dummy element, appended, not stored
    EXPECT_EQ(TestSub::s_Dummies, 3);
    TestSub::s_Dummies = 0;
    GetGlobalStoreList()->Clear();
    rec->m_Status = 0;

    ASSERT_EQ(form.Store(1, 0), 0);
    StFormularDimension* a = form.m_pobjTestSubA->GetObject();
    StFormularDimension* b = form.m_pobjTestSubB->GetObject();
    FormularDimensionMapBase* element = nullptr;
    ASSERT_EQ(form.m_objSetTestSub.baseGet(element, 0, SeekAbsolute), 0);
    // A deep store lists sub-records before their parent: pointers a and b, then the embedded
    // record, then the set element, then the form's record.
    EXPECT_EQ(StoreList(), (std::vector<PtObject*>{a, b, form.m_GetrSplit.GetObject(), element->GetObject(), rec}));
    // Dimension numbers are the indices from ExchangeData: 0, 3 and 5.
    EXPECT_EQ(a->m_DimensionNr, 0);
    EXPECT_EQ(b->m_DimensionNr, 3);
    EXPECT_EQ(form.m_GetrSplit.GetObject()->m_DimensionNr, 5);
    // Only the pointer and embedded sub-records are entered into the parent's sub-record list; the
    // set element is not.
    EXPECT_EQ(rec->m_SubRecords.Items(), (std::vector<PtObject*>{a, b, form.m_GetrSplit.GetObject()}));
    EXPECT_NE(rec->m_Status & StatusModified, 0);

    // A second map on the same record finds the sub-records again.
    {
        // A second map on the same record finds the pointer, embedded and set sub-records from the
        // parent's entries.
        TestForm again(rec);
        ASSERT_NE(again.m_pobjTestSubB, nullptr);
        EXPECT_EQ(again.m_pobjTestSubB->GetObject(), b);
        EXPECT_EQ(again.m_GetrSplit.GetObject(), form.m_GetrSplit.GetObject());
        EXPECT_EQ(again.m_objSetTestSub.GetNum(), 1);
    }

    // A pointer the host let go of takes its sub-record out of the parent on the next store.
    delete form.m_pobjTestSubA;
    // The host deletes the map and nulls the member. The next store, even a flat one, drops a's
    // record from the parent and marks it modified, so a reload leaves the pointer null.
    form.m_pobjTestSubA = nullptr;
    rec->m_Status = 0;
    ASSERT_EQ(form.Store(0, 0), 0);
    EXPECT_EQ(rec->m_SubRecords.Items(), (std::vector<PtObject*>{b, form.m_GetrSplit.GetObject()}));
    EXPECT_NE(rec->m_Status & StatusModified, 0);
    TestForm reloaded(rec);
    EXPECT_EQ(reloaded.m_pobjTestSubA, nullptr);
}

TEST_F(ContractTest, AFlatStoreSkipsPointerSubObjects) {
    TestForm form(&db);
    SteuParamsGetSubObject req;
    req.m_MemberName = "m_pobjTestSubA";
    req.m_bCreate = 1;
    form.AnswerRequest(req);
    ASSERT_NE(form.m_pobjTestSubA, nullptr);
    // A pointer created by request is entered into the parent's sub-records at once. A flat store
    // does not put its record on the store list.
    ASSERT_EQ(form.Store(0, 0), 0);
    EXPECT_FALSE(GetGlobalStoreList()->Contains(form.m_pobjTestSubA->GetObject()));
    EXPECT_NE(form.GetObject()->m_SubRecords.Find(form.m_pobjTestSubA->GetObject()), 0);
}

TEST_F(ContractTest, DestructionDeletesOwnedMapsAndMapsExistingSubRecordsFirst) {
    const int live = TestSub::s_Live;
    StFormular* rec = nullptr;
    {
        TestForm form(&db);
        rec = form.GetObject();
        form.CreateDummyObject();
        form.Store(1, 0);
        // Two pointer maps and one set element are alive, and leaving the scope must bring s_Live
        // back.
        EXPECT_EQ(TestSub::s_Live, live + 3);  // two pointers and one set element
    }
    EXPECT_EQ(TestSub::s_Live, live);
    {
        TestForm form(rec);
        // The form on an existing record maps both stored pointers. Deleting one by hand and
        // nulling it leaves the destructor only the rest to delete, so the count still balances.
        delete form.m_pobjTestSubB;  // the sub-record exists without a map
        form.m_pobjTestSubB = nullptr;
    }
    EXPECT_EQ(TestSub::s_Live, live);
    TestSub::s_Dummies = 0;
}

TEST_F(ContractTest, RepeatedInitStartsPointersFromNullWithoutFreeingHeldMaps) {
    TestForm form(&db);
    form.CreateDummyObject();
    form.Store(1, 0);
    TestSub* held = form.m_pobjTestSubA;
    held->m_Amount = 17;  // the host still holds the old map
    // Calling Init again on a bound form maps the stored sub-records anew. The map the host holds
    // is not freed.
    form.Init();
    ASSERT_NE(form.m_pobjTestSubA, nullptr);
    EXPECT_NE(form.m_pobjTestSubA, held);
    EXPECT_EQ(held->m_Amount, 17);  // still alive
    // The replaced pointer maps are kept as retired rather than deleted; the test expects 2.
    EXPECT_EQ(form.RetiredCount(), 2u);
    TestSub::s_Dummies = 0;
}

// Typed-in-zero, JW and Fibu flags are written with the record and come back on a map made on the
// same record.
TEST_F(ContractTest, FlagsSurviveStoreAndReload) {
    TestForm form(&db);
    form.SetGetippteNullFlag(1, &form.m_Betrag);
    form.SetJWFlag(1, &form.m_Prozent, 0);
    form.SetFibuFlag(1, &form.m_bFlag, 0);
    ASSERT_EQ(form.Store(1, 0), 0);

    TestForm reloaded(form.GetObject());
    EXPECT_EQ(reloaded.GetGetippteNullFlag(&reloaded.m_Betrag), 1);
    EXPECT_EQ(reloaded.GetMapFlags("m_Prozent").m_bJW, 1);
    EXPECT_EQ(reloaded.GetMapFlags("m_bFlag").m_bFibu, 1);
    // The member list holds 10 entries, the same count as the plain members, and Refresh updates
    // them in place.
    EXPECT_EQ(reloaded.GetMemberList()->Size(), 10u);
    reloaded.Refresh();
    EXPECT_EQ(reloaded.GetMemberList()->Size(), 10u);  // a reload updates, never duplicates

    // ClearDerivedFlags removes the typed-in-zero flag of the given member.
    ClearDerivedFlags(reloaded, &reloaded.m_Betrag);
    EXPECT_EQ(reloaded.GetGetippteNullFlag(&reloaded.m_Betrag), 0);

    // Resetting by one flag kind leaves the other kinds alone.
    EXPECT_EQ(reloaded.ResetAllFlags(FlagJW), 0);
    EXPECT_EQ(reloaded.GetMapFlags("m_Prozent").m_bJW, 0);
    EXPECT_EQ(reloaded.GetMapFlags("m_bFlag").m_bFibu, 1);

    // With a broken member list, ResetAllFlags returns -1 and changes nothing. Store still writes
    // values, as 99 shows.
    reloaded.SetMemberListBroken(true);
    EXPECT_EQ(reloaded.ResetAllFlags(FlagFibu), -1);
    EXPECT_EQ(reloaded.GetMapFlags("m_bFlag").m_bFibu, 1);
    reloaded.m_Betrag = 99;
    ASSERT_EQ(reloaded.Store(1, 0), 0);  // values still travel
    EXPECT_EQ(form.GetObject()->GetDouble(PtKindBetrag, 0), 99);
}

// One field-list entry reduced to what the tree test compares.
struct ListLine {
    SteuernDatenListeEntry::Kind kind;
    std::string name;
    int typ;  // FeldTyp of a field, TYP_STDLE of a relation
};

// A field entry gives its name and FeldTyp. A relation gives "member|class" and its relation type,
// and any other entry becomes "end" with 0.
std::vector<ListLine> Lines(const SteuernDatenListe& list) {
    std::vector<ListLine> lines;
    for (size_t i = 0; i < list.GetCount(); ++i) {
        SteuernDatenListeEntry* e = list.Entry(i);
        if (e->m_Kind == SteuernDatenListeEntry::KindField) {
            auto* f = static_cast<SteuernDatenListeEntryField*>(e);
            lines.push_back({e->m_Kind, f->m_Name.Str(), f->m_FeldTyp});
        } else if (e->m_Kind == SteuernDatenListeEntry::KindRelation) {
            lines.push_back({e->m_Kind, e->m_MemberName.Str() + "|" + e->m_ClassName.Str(), e->m_Typ});
        } else {
            lines.push_back({e->m_Kind, "end", 0});
        }
    }
    return lines;
}

TEST_F(ContractTest, FieldListIsATreeInMemberTableOrder) {
    using K = SteuernDatenListeEntry;
    TestForm form(&db);
    SteuernDatenListe list;
    // With true, only names are listed. Each relation opens a block closed by an end entry. The
    // embedded block holds its record's own fields, and a null pointer's block is empty.
    ASSERT_EQ(form.GetDatenListe(list, true), 0);
    const std::vector<ListLine> want = {
        {K::KindField, "m_Int", FeldTypInt},
        {K::KindField, "m_bFlag", FeldTypUShort},
        {K::KindField, "m_Short", FeldTypShort},
        {K::KindField, "m_Kind", FeldTypInt},
        {K::KindField, "m_Betrag", FeldTypBetrag},
        {K::KindField, "m_Betrag2", FeldTypBetrag},
        {K::KindField, "m_Prozent", FeldTypProzent},
        {K::KindField, "m_Date", FeldTypPtDate},
        {K::KindField, "m_Text", FeldTypPtString},
        {K::KindField, "m_Long", FeldTypLong},
        {K::KindRelation, "m_pobjTestSubA|TestSub", STDLE_SUBOBJECT},
        {K::KindEndBlock, "end", 0},
        {K::KindRelation, "m_pobjTestSubB|TestSub", STDLE_SUBOBJECT},
        {K::KindEndBlock, "end", 0},
        {K::KindRelation, "m_GetrSplit|EST99GetrennteVeranlDaten", STDLE_EMBEDDED},
        {K::KindField, "m_Gesamt", FeldTypBetrag},
        {K::KindField, "m_Ehegatte", FeldTypBetrag},
        {K::KindEndBlock, "end", 0},
        {K::KindRelation, "m_objSetTestSub|TestSubSet", STDLE_MAPSET},
        {K::KindEndBlock, "end", 0},
        {K::KindRelation, "m_objSetTestSubRef|TestSubQSet", STDLE_QREFSET},
        {K::KindEndBlock, "end", 0},
        {K::KindRelation, "m_pobjTestSubRef|TestSub", STDLE_ONDEMAND},
        {K::KindEndBlock, "end", 0},
    };
    std::vector<ListLine> got = Lines(list);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].name, want[i].name) << i;
        EXPECT_EQ(got[i].typ, want[i].typ) << i;
    }
    // Names only: no data pointers, no field data; a null pointer's object name is empty.
    for (size_t i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(list.Entry(i)->m_pData, nullptr) << i;
        if (list.Entry(i)->m_Kind == K::KindField) {
            EXPECT_FALSE(static_cast<SteuernDatenListeEntryField*>(list.Entry(i))->m_FieldData.m_bSet);
        }
    }
    // Entry 10 is the m_pobjTestSubA relation, whose pointer is still null.
    EXPECT_TRUE(list.Entry(10)->m_ObjectName.IsEmpty());
    // Each end block points back at the relation that opened it.
    EXPECT_EQ(static_cast<SteuernDatenListeEntryEndBlock*>(list.Entry(11))->m_pBlock, list.Entry(10));
    // The form's listing state is reset once the call returns.
    EXPECT_EQ(form.m_pDatenListe, nullptr);
    EXPECT_FALSE(form.m_bNurNamen);

    // With values: a sub-object adds its own block; entries point at the members.
    form.CreateDummyObject();
    form.SetGetippteNullFlag(1, &form.m_Betrag);
    SteuernDatenListe full;
    // With values, and after dummy creation, the pointer blocks now contain the sub-object's
    // fields. Field entries point at the members and carry their flags.
    form.GetDatenListe(full, false);
    auto* betrag = static_cast<SteuernDatenListeEntryField*>(full.Entry(4));
    EXPECT_EQ(betrag->m_pData, &form.m_Betrag);
    EXPECT_EQ(betrag->m_FieldData.m_pValue, &form.m_Betrag);
    EXPECT_EQ(betrag->m_FieldData.m_Typ, FeldTypBetrag);
    EXPECT_EQ(betrag->m_FieldData.m_Flags.m_bGetippteNull, 1);
    // The relation's data pointer is the form itself and its object name is the sub-object's
    // class.
    EXPECT_EQ(full.Entry(10)->m_pData, &form);
    EXPECT_EQ(full.Entry(10)->m_ObjectName, PtString("TestSub"));
    // Entry 11, an end entry in the names-only list, is now m_Key, the first field of TestSub's
    // block.
    EXPECT_EQ(Lines(full)[11].name, "m_Key");
    TestSub::s_Dummies = 0;

    // Entries the factories fail to make are left out; the rest still comes.
    SetFailDatenListEntries(true);
    // When the entry factories fail, the call still returns 0 and the list stays empty.
    SteuernDatenListe none;
    EXPECT_EQ(form.GetDatenListe(none, false), 0);
    EXPECT_EQ(none.GetCount(), 0u);
    SetFailDatenListEntries(false);
}

TEST_F(ContractTest, QueryAndImportCoverThePlainMembersInOrder) {
    TestForm form(&db);
    form.m_bFlag = 1;
    form.m_Short = -1;
    form.m_Text = "x";
    MapQuery q;
    // A nonzero state is set to check that FillQuery resets it to 0.
    q.m_State = 7;
    ASSERT_EQ(form.FillQuery(&q), 0);
    EXPECT_EQ(q.m_State, 0);
    ASSERT_EQ(q.Values().size(), 10u);
    // The unsigned short, short and enum members are all reported as Int, in member-table order.
    const MapQuery::ValueKind kinds[] = {MapQuery::Int,     MapQuery::Int,     MapQuery::Int,  MapQuery::Int,
                                         MapQuery::Betrag,  MapQuery::Betrag,  MapQuery::Prozent,
                                         MapQuery::Date,    MapQuery::Text,    MapQuery::Long};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(q.Values()[i].m_Kind, kinds[i]) << i;
    EXPECT_EQ(std::get<int>(q.Find("m_Short")->m_Value), -1);
    EXPECT_EQ(std::get<int>(q.Find("m_bFlag")->m_Value), 1);
    EXPECT_EQ(std::get<PtString>(q.Find("m_Text")->m_Value), PtString("x"));
    // A null query is refused with -1.
    EXPECT_EQ(form.FillQuery(nullptr), -1);

    DExMapImport* import = nullptr;
    // The import lists the 10 plain members with name, address and field type, and refers back to
    // the form. The caller deletes it.
    ASSERT_EQ(form.CreateImport(import), 0);
    ASSERT_NE(import, nullptr);
    ASSERT_EQ(import->m_Members.size(), 10u);
    EXPECT_EQ(import->m_Members[2].m_Name, PtString("m_Short"));
    EXPECT_EQ(import->m_Members[2].m_pAddress, &form.m_Short);
    EXPECT_EQ(import->m_Members[2].m_Typ, FeldTypShort);  // 16 bits, not an int
    EXPECT_EQ(import->m_pMap, &form);
    delete import;
}

TEST_F(ContractTest, ByNameRequests) {
    TestForm form(&db);
    struct Case {
        const char* what;
        const char* name;
        unsigned char create;
        unsigned char store;
        bool found;
        bool created;
        bool onList;
    };
    // A sub-object request finds only pointer members, not sets or unknown names. It creates a map
    // only when asked, and puts the new record on the store list only when m_bStore is set.
    const Case cases[] = {
        {"no creation", "m_pobjTestSubA", 0, 0, true, false, false},
        {"unknown name", "m_pobjNothing", 1, 0, false, false, false},
        {"a set is no sub-object", "m_objSetTestSub", 1, 0, false, false, false},
        {"created unstored", "m_pobjTestSubA", 1, 0, true, true, false},
        {"created and stored", "m_pobjTestSubB", 1, 1, true, true, true},
    };
    for (const auto& c : cases) {
        SteuParamsGetSubObject r;
        r.m_MemberName = c.name;
        r.m_bCreate = c.create;
        r.m_bStore = c.store;
        // The same form answers each case in turn, so "created unstored" for m_pobjTestSubA
        // follows the "no creation" lookup of it.
        form.AnswerRequest(r);
        EXPECT_EQ(r.m_bFound != 0, c.found) << c.what;
        EXPECT_EQ(r.m_bCreated != 0, c.created) << c.what;
        EXPECT_EQ(r.m_pResult != nullptr, c.created) << c.what;
        if (c.created) {
            EXPECT_EQ(GetGlobalStoreList()->Contains(static_cast<MapBase*>(r.m_pResult)->m_pObject), c.onList);
        }
    }
    // The generic request pointer is cleared once each request has been answered.
    EXPECT_EQ(form.m_pGenericParams, nullptr);

    SteuParamsGetMapSet set;
    set.m_MemberName = "m_objSetTestSub";
    form.AnswerRequest(set);
    EXPECT_EQ(set.m_pResult, &form.m_objSetTestSub);
    SteuParamsGetMapSet pointerAsSet;
    pointerAsSet.m_MemberName = "m_pobjTestSubA";
    // A map-set request for a pointer member is not found.
    form.AnswerRequest(pointerAsSet);
    EXPECT_EQ(pointerAsSet.m_bFound, 0);

    SteuParamsGetEmbeddedSubObject embedded;
    embedded.m_MemberName = "m_GetrSplit";
    form.AnswerRequest(embedded);
    EXPECT_EQ(embedded.m_pResult, &form.m_GetrSplit);
    // A request already marked found is ignored and gets no result.
    SteuParamsGetEmbeddedSubObject answered;
    answered.m_MemberName = "m_GetrSplit";
    answered.m_bFound = 1;  // already answered: ignored
    form.AnswerRequest(answered);
    EXPECT_EQ(answered.m_pResult, nullptr);
}

TEST_F(ContractTest, ReferencesBindOnRecordsThatCarryThemAndSurviveReload) {
    TestForm form(&db);
    TestSub target(&db);
    target.m_Amount = 5;
    target.Store(1, 0);
    // The target is stored first so both reference members can point at its record. The form's
    // store then writes the references.
    ASSERT_EQ(form.m_objSetTestSubRef.AddReference(target.GetObject()), 0);
    ASSERT_EQ(form.m_pobjTestSubRef.SetReference(target.GetObject()), 0);
    form.Store(1, 0);

    // After reload, the set holds one element and the on-demand member maps the target, carrying
    // its amount 5.
    TestForm reloaded(form.GetObject());
    ASSERT_EQ(reloaded.m_objSetTestSubRef.GetNum(), 1);
    FormularDimensionMapBase* e = nullptr;
    ASSERT_EQ(reloaded.m_objSetTestSubRef.baseGet(e, 0, SeekAbsolute), 0);
    EXPECT_EQ(e->GetObject(), target.GetObject());
    ASSERT_NE(reloaded.m_pobjTestSubRef.GetObject(), nullptr);
    EXPECT_EQ(static_cast<TestSub*>(reloaded.m_pobjTestSubRef.GetObject())->m_Amount, 5);

    // A record of a class without reference entries leaves the members unbound.
    auto* plain = new StFormular(&db);
    // A record whose class number is ClassIdFormularDimension carries no reference entries, so
    // both reference members stay unbound.
    plain->GetClassId().m_Number = ClassIdFormularDimension;
    TestForm other(plain);
    EXPECT_FALSE(other.m_objSetTestSubRef.IsBound());
    EXPECT_FALSE(other.m_pobjTestSubRef.IsBound());
}

TEST_F(ContractTest, SetClassesMakeElementsTheContractWay) {
    TestSubSet unbound;
    // `out` starts as a non-null pointer so the test can see it is set to null on failure.
    FormularDimensionMapBase* out = reinterpret_cast<FormularDimensionMapBase*>(&unbound);
    EXPECT_EQ(unbound.CreateNewElement(out, true, true), -1);  // no database: nothing made
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(unbound.GetNum(), 0);

    TestForm form(&db);
    TestSubSet& set = form.m_objSetTestSub;
    // With false, false an element is made but neither appended nor put on the store list, so the
    // caller deletes it.
    ASSERT_EQ(set.CreateNewElement(out, false, false), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(set.GetNum(), 0);  // made, but neither in the set nor on the store list
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    delete out;

    // m_bNoDummy stops dummy creation altogether.
    set.m_bNoDummy = true;
    EXPECT_EQ(set.CreateDummyElement(), nullptr);
    set.m_bNoDummy = false;
    // On a keyed set CreateDummyElement makes no dummy exchange, as the unchanged s_Dummies shows.
    set.m_bKeyed = true;
    const int dummies = TestSub::s_Dummies;
    set.CreateDummyElement();
    EXPECT_EQ(TestSub::s_Dummies, dummies);  // no dummy call on a keyed set
    set.m_bKeyed = false;
    ASSERT_NE(set.CreateDummyElement(), nullptr);
    EXPECT_EQ(set.GetNum(), 1);

    // An excluded record gets no element map.
    auto* excluded = new StFormularDimension(&db);
    // A record with m_Exclusion set gets no element map.
    excluded->m_Exclusion = 1;
    EXPECT_EQ(set.CreateElementMap(excluded), nullptr);
    TestSub::s_Dummies = 0;
}

// A map bound to no record answers -1 to each operation, fills nothing and enters nothing on the
// store list.
TEST_F(ContractTest, UnboundMapsAnswerMinusOne) {
    EST99GetrennteVeranlDaten unbound;
    EXPECT_EQ(unbound.Store(1, 0), -1);
    EXPECT_EQ(unbound.Refresh(), -1);
    EXPECT_EQ(unbound.LoadAll(), -1);
    EXPECT_EQ(unbound.ResetAllFlags(0xFF), -1);
    EXPECT_EQ(unbound.CreateDummyObject(), -1);
    MapQuery q;
    EXPECT_EQ(unbound.FillQuery(&q), -1);
    EXPECT_TRUE(q.Values().empty());
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
}

// A map made on no database has a record that no commit will ever write.
TEST_F(ContractTest, AMapOnNoDatabaseDoesNotReportAStoreAsDone) {
    TestForm form(static_cast<PtBase*>(nullptr));
    // Every combination of the two store arguments fails with -1, and nothing reaches the store
    // list.
    for (int deep : {1, 0}) {
        EXPECT_EQ(form.Store(deep, 0), -1) << deep;
        EXPECT_EQ(form.Store(deep, 1), -1) << deep;
    }
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    // Refresh still succeeds, because the record exists in memory.
    EXPECT_EQ(form.Refresh(), 0);  // the record in memory still loads
}

TEST_F(ContractTest, BoundMapAnswersItsFamily) {
    TestForm form(&db);
    EXPECT_EQ(form.Refresh(), 0);
    EXPECT_EQ(form.GetMapTyp(), MapTypFormular);
    EXPECT_EQ(form.GetMapClassName(), PtString("TestForm"));
    EXPECT_EQ(form.m_GetrSplit.GetMapTyp(), MapTypFormularDimension);
    // The object path joins the parent's class name and the embedded map's class name with a
    // backslash.
    EXPECT_EQ(form.m_GetrSplit.GetObjektPfad(), PtString("TestForm\\EST99GetrennteVeranlDaten"));
}

}  // namespace
