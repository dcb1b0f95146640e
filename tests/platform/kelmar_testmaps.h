/*
 * Test maps that drive the framework the way module map classes do, each doing its work in
 * ExchangeData for whichever action an StDataExchange carries. Bodies supplies Store, Refresh,
 * LoadAll, flag reset, query filling and import by running one exchange with the matching action.
 * Open records what each exchange saw and runs the opening steps. For every plain member, the
 * member exchanger is followed by AfterExch. TestForm adds a pointer sub-object, an embedded
 * sub-record and a set. TestDim counts its live instances, and KelmarTest resets the global store
 * list and the list-entry failure switch around every test.
 */
#pragma once
// Test-only maps and sets that drive the framework the way a module's map classes do:
// a sub-record map and a form map with one plain member of each kind, the form also with a
// pointer sub-object, an embedded sub-record and a set; small maps of the other two families;
// the set classes of the sub-record map.
#include "kelmar/kelmar.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Lets gtest print strings quoted and dates as day.month.year in failure messages.
inline void PrintTo(const PtString& s, std::ostream* os) { *os << '"' << s.Str() << '"'; }
inline void PrintTo(const PtDate& d, std::ostream* os) {
    *os << int(d.day) << '.' << int(d.month) << '.' << d.year;
}

namespace kt {

using A = StDataExchange;

// The opening steps of an exchange; false for an unbound map.
inline bool OpenExchange(MapBase& m, StDataExchange* x) {
    // On a load action the record's modified flag is cleared only if the record asks for that, and
    // its stored-deep flag always is. Flags are reset only when the member list is valid. An init
    // turns the member list on before any member is exchanged.
    DbBase* r = m.m_pObject;
    if (!r) return false;
    if (IsLoadAction(x->m_Action)) {
        if (r->IsClearModifiedOnLoad()) r->SetModifiedFlag(0);
        r->SetStoredDeepFlag(0);
    }
    if (x->m_Action == A::ActionResetFlags && m.ValidMemberList()) m.ResetFlags(x->m_Param);
    if (x->m_Action == A::ActionInit) m.SetUseMemberList(1);
    return true;
}

// What follows the exchanger for one plain member.
template <class Q>
void AfterExch(MapBase& m, StDataExchange* x, const char* name, int index, FeldTyp t, void* p, Q query) {
    switch (x->m_Action) {
    case A::ActionStoreDeep:
    case A::ActionStoreFlat:
        if (m.ValidMemberList()) m.PrepareFlagsForStore(name);
        break;
    case A::ActionInit:
    case A::ActionRefresh:
    case A::ActionLoadAll:
        if (m.ValidMemberList()) {
            MapFlags f;
            m.GetFlagsDb(f, index, t);
            AddFlags(x->m_Action, m.GetMemberList(), f, index, PtString(name), p, t);
        }
        break;
    case A::ActionDatenListe:
        if (m.m_pDatenListe) {
            if (SteuernDatenListeEntryField* e = CreateSteuernDatenListFieldEntry(name, nullptr, t, false)) {
                if (!m.m_bNurNamen) {
                    e->m_pData = p;
                    e->m_FieldData.Set(p, e->m_FeldTyp, m.GetMapFlags(name));
                }
                m.m_pDatenListe->AddTail(e);
            }
        }
        break;
    case A::ActionImport:
        x->m_pImport->AddMember(PtString(name), p, t);
        break;
    case A::ActionQuery:
        query(*x->m_pQuery);
        break;
    default:
        break;
    }
}

// One member of each kind. Betrag and Prozent share index 0 and the three integer members share
// the int exchanger's numbering, so that a mix-up of kinds shows.
struct PlainValues {
    double m_Betrag = 0;
    double m_Prozent = 0;
    PtString m_Text;
    PtDate m_Datum;
    int m_nZahl = 0;
    unsigned short m_bKenn = 0;
    short m_sDelta = 0;
    std::int32_t m_lGross = 0;

    void ExchPlain(MapBase& m, StDataExchange* x) {
        m.ExchBetrag(x, 0, m_Betrag);
        AfterExch(m, x, "m_Betrag", 0, FeldTypBetrag, &m_Betrag,
                  [&](MapQuery& q) { q.SetValueBetrag("m_Betrag", m_Betrag); });
        m.ExchProzent(x, 0, m_Prozent);
        AfterExch(m, x, "m_Prozent", 0, FeldTypProzent, &m_Prozent,
                  [&](MapQuery& q) { q.SetValueProzent("m_Prozent", m_Prozent); });
        m.ExchPtString(x, 2, m_Text);
        AfterExch(m, x, "m_Text", 2, FeldTypPtString, &m_Text, [&](MapQuery& q) { q.SetValue("m_Text", m_Text); });
        m.ExchPtDate(x, 0, m_Datum);
        AfterExch(m, x, "m_Datum", 0, FeldTypPtDate, &m_Datum, [&](MapQuery& q) { q.SetValue("m_Datum", m_Datum); });
        m.Exchint(x, 0, m_nZahl);
        AfterExch(m, x, "m_nZahl", 0, GetIntType(int()), &m_nZahl, [&](MapQuery& q) { q.SetValue("m_nZahl", m_nZahl); });
        // Exchint works on an int, so the narrower members go through a temporary and are narrowed
        // back afterwards. The query lambda reads the temporary, which holds the exchanged value.
        int kenn = m_bKenn;
        m.Exchint(x, 1, kenn);
        m_bKenn = static_cast<unsigned short>(kenn);
        AfterExch(m, x, "m_bKenn", 1, GetIntType(m_bKenn), &m_bKenn, [&](MapQuery& q) { q.SetValue("m_bKenn", kenn); });
        int delta = m_sDelta;
        m.Exchint(x, 2, delta);
        m_sDelta = static_cast<short>(delta);
        AfterExch(m, x, "m_sDelta", 2, GetIntType(m_sDelta), &m_sDelta, [&](MapQuery& q) { q.SetValue("m_sDelta", delta); });
        m.Exchlong(x, 7, m_lGross);
        // The query value is widened to long.
        AfterExch(m, x, "m_lGross", 7, FeldTypLong, &m_lGross, [&](MapQuery& q) { q.SetValue("m_lGross", long{m_lGross}); });
    }
};

// The bodies every module map class shares.
template <class Base>
class Bodies : public Base {
public:
    using Base::Base;

    // No record means -1. A failing exchange is returned before the store list is touched. With
    // noStoreList nonzero, the values are written to the record, which is neither put on the store
    // list nor marked stored deep.
    int Store(int deep, int noStoreList) override {
        if (!this->m_pObject) return -1;
        StDataExchange x(0, deep ? A::ActionStoreDeep : A::ActionStoreFlat);
        if (int r = this->ExchangeData(&x)) return r;
        if (!noStoreList) {
            GetGlobalStoreList()->Append(this->GetObject());
            if (deep) this->m_pObject->SetStoredDeepFlag(1);
        }
        return 0;
    }
    // The mask travels as m_Param; OpenExchange hands it to ResetFlags.
    int ResetAllFlags(unsigned long mask) override {
        if (!this->m_pObject || !this->ValidMemberList()) return -1;
        StDataExchange x(mask, A::ActionResetFlags);
        return this->ExchangeData(&x);
    }
    int Refresh() override { return this->m_pObject ? Run(A::ActionRefresh) : -1; }
    int LoadAll() override { return this->m_pObject ? Run(A::ActionLoadAll) : -1; }
    // Clears the query's state, then runs the exchange through the query's own exchange object,
    // whose members write their values into the query.
    int FillQuery(MapQuery* q) override {
        q->m_State = 0;
        return this->ExchangeData(&q->m_Exchange);
    }
    // out is allocated before the exchange runs, so the caller receives it even when the exchange
    // fails.
    int CreateImport(DExMapImport*& out) override {
        out = new DExMapImport(this);
        return this->ExchangeData(&out->m_Exchange);
    }
    // Runs ActionInit, which turns the member list on and lets each member gather its flags.
    void Init() { Run(A::ActionInit); }

    // What the exchange saw, for tests of the actions the framework starts.
    std::vector<int> m_Actions;
    // Grow by one entry on every exchange, including those during construction and destruction.
    std::vector<SteuParamsGenericInterface*> m_SeenParams;

protected:
    // Runs one exchange with parameter 0 and answers its result.
    int Run(A::Action a) {
        StDataExchange x(0, a);
        return this->ExchangeData(&x);
    }
    // Recording comes before OpenExchange, so an exchange on a recordless map, which then fails,
    // is still seen.
    bool Open(StDataExchange* x) {
        m_Actions.push_back(x->m_Action);
        m_SeenParams.push_back(this->m_pGenericParams);
        return OpenExchange(*this, x);
    }
};

// A sub-record map with plain members only.
class TestDim : public Bodies<FormularDimensionMapBase>, public PlainValues {
public:
    // Raised in every constructor and lowered in the destructor.
    static inline int s_Live = 0;  // maps alive, to see that sets free what they own

    // The database constructor makes a fresh record, flagged not existing. The record constructor
    // maps a given record. Both run Init. The default constructor has no record and skips Init,
    // because the exchange would fail Open.
    explicit TestDim(PtBase* db) : Bodies(new StFormularDimension(db), 0, 0) { ++s_Live; Init(); }
    TestDim(StFormularDimension* record, int existing) : Bodies(record, existing, 0) { ++s_Live; Init(); }
    TestDim() : Bodies(nullptr, 1, 0) { ++s_Live; }
    ~TestDim() override {
        // With no record, Open fails and the destroy exchange does nothing.
        Run(A::ActionDestroy);
        --s_Live;
    }
    void InitEmbedded() { Init(); }

    PtString GetMapClassName() override { return "TestDim"; }
    int ExchangeData(StDataExchange* x) override {
        if (!Open(x)) return -1;
        ExchPlain(*this, x);
        // The tests check for this text to tell a dummy element from an ordinary one.
        if (x->m_Action == A::ActionCreateDummy) m_Text = "Dummy";  // visible dummy contents
        return 0;
    }
};

class TestDimSet : public MapSet {
public:
    TestDimSet() = default;
    explicit TestDimSet(StSubObjectMengeEintrag* entry) : MapSet(entry) {}

    // Counts maps made, not records refused, so excluded records leave it unchanged.
    int m_nMade = 0;  // element maps made through CreateElementMap

    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        if (record->m_Exclusion) return nullptr;
        ++m_nMade;
        return new TestDim(record, 1);
    }
    // No dummies gives null. Keyed sets answer what CreateDummyObjectsAllKeys puts into out. A
    // plain set appends an unstored new element and lets ActionCreateDummy fill it.
    FormularDimensionMapBase* CreateDummyElement() override {
        FormularDimensionMapBase* out = nullptr;
        if (m_bNoDummy) return nullptr;
        if (m_bKeyed) {
            CreateDummyObjectsAllKeys(out, false);
            return out;
        }
        CreateNewElement(out, true, false);
        if (out) out->CreateDummyObject();
        return out;
    }
    // The record is made on the set's database, which is null for an unbound set. The Append
    // result is not checked, and the answer is always 0.
    int CreateNewElement(FormularDimensionMapBase*& out, bool append, bool store) override {
        out = new TestDim(GetEntryBase());
        if (append) Append(out);
        if (store) out->Store(1, 0);
        return 0;
    }
};

// The result-set type Query fills.
class TestDimDSet : public DependMapSet {};

class TestDimQSet : public QRefMapSet {
public:
    // Same exclusion rule as TestDimSet, without counting.
    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        return record->m_Exclusion ? nullptr : new TestDim(record, 1);
    }
};

class TestDimQOnDemand : public QRefMapOnDemand {
public:
    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        return record->m_Exclusion ? nullptr : new TestDim(record, 1);
    }
};

// A form with the plain members, pointer sub-object k 3, embedded sub-record k 11 and set 0.
class TestForm : public Bodies<FormularMapBase>, public PlainValues {
public:
    enum { kSub = 3, kGetr = 11, sSet = 0 };

    // Members are constructed before the body runs Init, so the exchange Init starts can reach
    // m_GetrSub and m_objSetSub.
    explicit TestForm(PtBase* db) : Bodies(new StFormular(db), 0) { Init(); }
    explicit TestForm(StFormular* record) : Bodies(record, 1) { Init(); }
    ~TestForm() override { Run(A::ActionDestroy); }

    PtString GetMapClassName() override { return "TestForm"; }
    int ExchangeData(StDataExchange* x) override;

    // Owned by the form: freed on ActionDestroy, also when the exchange can no longer run.
    TestDim* m_pobjSub = nullptr;
    // Has no record until ExchEmbedded binds it on ActionInit.
    TestDim m_GetrSub;
    // Bound to set entry sSet on ActionInit if the form has one.
    TestDimSet m_objSetSub;

    // The pointer sub-object made the way a host asks for it by name, and one new set
    // element appended (not stored); answers the element.
    FormularDimensionMapBase* MakeSubAndElement() {
        // Runs the ActionGetSubObject branch of ExchPointer, which makes the map when none exists.
        SteuParamsGetSubObject create;
        create.m_MemberName = "m_pobjSub";
        create.m_bCreate = 1;
        AnswerRequest(create);
        FormularDimensionMapBase* element = nullptr;
        m_objSetSub.CreateNewElement(element, true, false);
        return element;
    }

private:
    void ExchPointer(StDataExchange* x);
    void ExchEmbedded(StDataExchange* x);
    void ExchSet(StDataExchange* x);
    void OpenBlock(TYP_STDLE kind, const char* member, NamedMap* object, const char* className,
                   SteuernDatenListeEntry*& block);
    void CloseBlock(SteuernDatenListeEntry* block);
};

inline void TestForm::OpenBlock(TYP_STDLE kind, const char* member, NamedMap* object, const char* className,
                                SteuernDatenListeEntry*& block) {
    // With no object the block carries an empty object name. If the factory gives no entry,
    // nothing is added.
    PtString objectName = object ? object->GetName() : PtString();
    block = CreateSteuernDatenListObjectBeziehungEntry(kind, member, objectName.StrGet(), className, nullptr);
    if (!block) return;
    if (!m_bNurNamen) block->m_pData = this;
    m_pDatenListe->AddTail(block);
}

inline void TestForm::CloseBlock(SteuernDatenListeEntry* block) {
    if (SteuernDatenListeEntryEndBlock* end = CreateSteuernDatenListEndBlockEntry(block)) m_pDatenListe->AddTail(end);
}

inline void TestForm::ExchPointer(StDataExchange* x) {
    // Init starts without a map, so the check below maps the parent's kSub record again. On a
    // store action with no map, that record is instead dropped from the parent's sub-records and
    // the parent marked modified, so a deleted sub-object is written as gone.
    DbBase* parent = m_pObject;
    PtObjectSet& subs = parent->m_SubRecords;
    if (x->m_Action == A::ActionInit) m_pobjSub = nullptr;
    StFormularDimension* rec = nullptr;
    if (!m_pobjSub && parent->GetDimension(rec, kSub) == 0) {
        if (IsStoreAction(x->m_Action)) {
            if (subs.Find(rec) == 0) {
                subs.Remove(1);
                parent->SetModifiedFlag(1);
            }
        } else {
            m_pobjSub = new TestDim(rec, 1);
        }
        rec->Activate(-1, -1);
    }
    switch (x->m_Action) {
    case A::ActionRefresh: if (m_pobjSub) m_pobjSub->Refresh(); break;
    case A::ActionLoadAll: if (m_pobjSub) m_pobjSub->LoadAll(); break;
    case A::ActionResetFlags: if (m_pobjSub && ValidMemberList()) m_pobjSub->ResetAllFlags(x->m_Param); break;
    case A::ActionCreateDummy:
        if (!m_pobjSub) m_pobjSub = new TestDim(parent->GetBase());
        m_pobjSub->CreateDummyObject();
        break;
    // The sub-record is stamped with kSub, stored deep, and inserted into the parent's sub-records
    // only when Find does not find it, so repeated stores insert it once.
    case A::ActionStoreDeep:
        if (m_pobjSub) {
            m_pobjSub->m_pObject->m_DimensionNr = kSub;
            m_pobjSub->Store(1, 0);
            if (subs.Find(m_pobjSub->m_pObject) != 0) {
                subs.Insert(m_pobjSub->m_pObject, 1);
                parent->SetModifiedFlag(1);
            }
        }
        break;
    case A::ActionDestroy:
        delete m_pobjSub;
        m_pobjSub = nullptr;
        break;
    // Only the first request for m_pobjSub is answered. A map is made, and stored if asked, only
    // when none exists and creation was requested.
    case A::ActionGetSubObject:
        if (auto* r = dynamic_cast<SteuParamsGetSubObject*>(m_pGenericParams);
            r && !r->m_bFound && r->m_MemberName == PtString("m_pobjSub")) {
            r->m_bFound = 1;
            if (!m_pobjSub && r->m_bCreate) {
                m_pobjSub = new TestDim(parent->GetBase());
                if (r->m_bStore) m_pobjSub->Store(1, 0);
                r->m_bCreated = 1;
            }
            if (m_pobjSub) r->m_pResult = m_pobjSub;
        }
        break;
    case A::ActionDatenListe:
        if (m_pDatenListe) {
            SteuernDatenListeEntry* block = nullptr;
            OpenBlock(STDLE_SUBOBJECT, "m_pobjSub", m_pobjSub, "TestDim", block);
            if (m_pobjSub) m_pobjSub->GetDatenListe(*m_pDatenListe, m_bNurNamen);
            CloseBlock(block);
        }
        break;
    default: break;
    }
    // Run after every action, so a map made during this exchange also gets the form's path.
    if (m_pobjSub) m_pobjSub->SetObjektPfadParent(GetObjektPfad());
}

inline void TestForm::ExchEmbedded(StDataExchange* x) {
    DbBase* parent = m_pObject;
    PtObjectSet& subs = parent->m_SubRecords;
    // On init, binds m_GetrSub to the parent's kGetr record. If there is none, it binds a new
    // record numbered kGetr, which joins the sub-records only on the first store.
    if (x->m_Action == A::ActionInit) {
        StFormularDimension* rec = nullptr;
        if (parent->GetDimension(rec, kGetr) != 0) {
            rec = static_cast<StFormularDimension*>(m_GetrSub.CreateObject(parent->GetBase()));
            m_GetrSub.ChangeObject(rec);
            m_GetrSub.GetObject()->m_DimensionNr = kGetr;
        } else {
            m_GetrSub.ChangeObject(rec);
        }
        rec->Activate(-1, -1);
        m_GetrSub.InitEmbedded();
    }
    switch (x->m_Action) {
    case A::ActionRefresh: m_GetrSub.Refresh(); break;
    case A::ActionLoadAll: m_GetrSub.LoadAll(); break;
    case A::ActionResetFlags: if (ValidMemberList()) m_GetrSub.ResetAllFlags(x->m_Param); break;
    // Both store actions store the embedded record deep and insert it once into the parent's
    // sub-records.
    case A::ActionStoreDeep:
    case A::ActionStoreFlat:
        m_GetrSub.Store(1, 0);
        if (subs.Find(m_GetrSub.m_pObject) != 0) {
            subs.Insert(m_GetrSub.m_pObject, 1);
            parent->SetModifiedFlag(1);
        }
        break;
    case A::ActionGetEmbeddedSubObject:
        if (auto* r = dynamic_cast<SteuParamsGetEmbeddedSubObject*>(m_pGenericParams);
            r && !r->m_bFound && r->m_MemberName == PtString("m_GetrSub")) {
            r->m_bFound = 1;
            r->m_pResult = &m_GetrSub;
        }
        break;
    case A::ActionDatenListe:
        if (m_pDatenListe) {
            SteuernDatenListeEntry* block = nullptr;
            OpenBlock(STDLE_EMBEDDED, "m_GetrSub", &m_GetrSub, "TestDim", block);
            m_GetrSub.GetDatenListe(*m_pDatenListe, m_bNurNamen);
            CloseBlock(block);
        }
        break;
    default: break;
    }
    if (m_GetrSub.HasObject()) m_GetrSub.SetObjektPfadParent(GetObjektPfad());
}

inline void TestForm::ExchSet(StDataExchange* x) {
    // Without a set entry sSet the set stays unbound, and the later calls work on an unbound set.
    if (x->m_Action == A::ActionInit) {
        StSubObjectMengeEintrag* entry = nullptr;
        if (m_pObject->GetSubObjectMengeEintrag(entry, sSet) == 0) {
            m_objSetSub.ChangeSetEintrag(entry);
            entry->Activate(-1, -1);
        }
    }
    switch (x->m_Action) {
    case A::ActionRefresh: m_objSetSub.RefreshOpenObjects(); break;
    case A::ActionLoadAll: m_objSetSub.LoadAllObjects(); break;
    // A dummy element is added only to an empty set.
    case A::ActionCreateDummy: if (m_objSetSub.GetNum() == 0) m_objSetSub.CreateDummyElement(); break;
    case A::ActionResetFlags: if (ValidMemberList()) m_objSetSub.RemoveFlags(x->m_Param); break;
    case A::ActionStoreDeep: m_objSetSub.StoreOpenObjects(); break;
    // A flat store stores the set itself; a deep store stores its open element maps.
    case A::ActionStoreFlat: m_objSetSub.StoreSet(); break;
    case A::ActionGetMapSet:
        if (auto* r = dynamic_cast<SteuParamsGetMapSet*>(m_pGenericParams);
            r && !r->m_bFound && r->m_MemberName == PtString("m_objSetSub")) {
            r->m_bFound = 1;
            r->m_pResult = &m_objSetSub;
        }
        break;
    case A::ActionDatenListe:
        if (m_pDatenListe) {
            SteuernDatenListeEntry* block = nullptr;
            OpenBlock(STDLE_MAPSET, "m_objSetSub", &m_objSetSub, "TestDimSet", block);
            m_objSetSub.GetDatenListe(*m_pDatenListe, m_bNurNamen);
            CloseBlock(block);
        }
        break;
    default: break;
    }
    m_objSetSub.SetObjektPfadParent(GetObjektPfad());
}

// Plain members come first, then the pointer sub-object, the embedded record and the set, all in
// the same action.
inline int TestForm::ExchangeData(StDataExchange* x) {
    if (!Open(x)) {
        // Its database went first: the sub-object map is still its own to free.
        if (x->m_Action == A::ActionDestroy) {
            delete m_pobjSub;
            m_pobjSub = nullptr;
        }
        return -1;
    }
    ExchPlain(*this, x);
    ExchPointer(x);
    ExchEmbedded(x);
    ExchSet(x);
    return 0;
}

// The other two families, one member each.
class TestAlt : public Bodies<SteuerErklAlternativeMapBase> {
public:
    // Maps from the other two families, each exchanging a single member with its AfterExch.
    explicit TestAlt(StSteuerErklaerungsAlternative* record) : Bodies(record) { Init(); }
    ~TestAlt() override { Run(A::ActionDestroy); }
    PtString GetMapClassName() override { return "TestAlt"; }
    int ExchangeData(StDataExchange* x) override {
        if (!Open(x)) return -1;
        ExchBetrag(x, 0, m_Betrag);
        AfterExch(*this, x, "m_Betrag", 0, FeldTypBetrag, &m_Betrag,
                  [&](MapQuery& q) { q.SetValueBetrag("m_Betrag", m_Betrag); });
        return 0;
    }
    double m_Betrag = 0;
};

class TestVj : public Bodies<ProjektVjMapBase> {
public:
    explicit TestVj(StProjektVj* record) : Bodies(record) { Init(); }
    ~TestVj() override { Run(A::ActionDestroy); }
    PtString GetMapClassName() override { return "TestVj"; }
    int ExchangeData(StDataExchange* x) override {
        if (!Open(x)) return -1;
        ExchProzent(x, 0, m_Prozent);
        AfterExch(*this, x, "m_Prozent", 0, FeldTypProzent, &m_Prozent,
                  [&](MapQuery& q) { q.SetValueProzent("m_Prozent", m_Prozent); });
        return 0;
    }
    double m_Prozent = 0;
};

// Every test starts with an empty store list and working factories, and leaves them so.
class KelmarTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Called in both SetUp and TearDown, so a test neither sees nor leaves store-list entries or
    // failing factories.
    static void Reset() {
        GetGlobalStoreList()->Clear();
        SetFailDatenListEntries(false);
    }
    // A new database for each test, since gtest makes a fresh fixture per test.
    PtBase db;
};

}  // namespace kt
