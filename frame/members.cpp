/*
 * Runs one member exchange of a map: the constructor does the opening steps for the action, then
 * each member call, in table order, does that action's step for one member. Plain members go
 * through the map's typed exchanger, then flag, field-list and import steps, then into a query.
 * Structural members bind their sub-record, set or reference entry, pass refresh, load, flag reset
 * and store on to it as each kind allows, give it this map's object path as parent, and add a
 * relation block to a field list. With no record bound, member calls do nothing except that
 * Pointer still frees its map on Destroy.
 */
#include "frame/members.h"

Members::Members(MapBase* map, FrameSubObjects* subObjects, StDataExchange* x)
    : m_pMap(map), m_pSubObjects(subObjects), m_pX(x), m_pRecord(map->m_pObject) {
    // An unbound map skips every opening step, and the member calls check the same field, so
    // Result then reports -1.
    if (!m_pRecord) return;
    const int a = x->m_Action;
    // Before a load fills members, the record's deep-stored flag is cleared, and its modified flag
    // too when the record asks for that on load.
    if (IsLoadAction(a)) {
        if (m_pRecord->IsClearModifiedOnLoad()) m_pRecord->SetModifiedFlag(0);
        m_pRecord->SetStoredDeepFlag(0);
    }
    // The map's own flags are reset here once, with the mask from the exchange parameter; the
    // member calls only pass the mask on to sub-objects, sets and embedded maps.
    if (a == StDataExchange::ActionResetFlags && ValidMemberList()) m_pMap->ResetFlags(GetParam(x));
    if (a == StDataExchange::ActionInit) m_pMap->SetUseMemberList(1);
}

// --- plain members

void Members::PlainSteps(const char* name, int index, void* address, FeldTyp typ) {
    const int a = m_pX->m_Action;
    // Store prepares this member's flags by name; load adds the flags read from the database to
    // the member list at the member's address.
    if (IsStoreAction(a)) {
        if (ValidMemberList()) m_pMap->PrepareFlagsForStore(name);
    } else if (IsLoadAction(a)) {
        if (ValidMemberList()) {
            MapFlags flags;
            m_pMap->GetFlagsDb(flags, index, typ);
            AddFlags(a, m_pMap->GetMemberList(), flags, index, PtString(name), address, typ);
        }
    } else if (a == StDataExchange::ActionDatenListe) {
        if (!m_pMap->m_pDatenListe) return;
        SteuernDatenListeEntryField* entry = CreateSteuernDatenListFieldEntry(name, nullptr, typ, false);
        if (!entry) return;
        // With m_bNurNamen set, the entry carries only name and type, with no data pointer and no
        // value.
        if (!m_pMap->m_bNurNamen) {
            SetDataPointer(entry, address);
            SetFieldData(entry, address, m_pMap->GetMapFlags(name));
        }
        AddListEntry(*m_pMap->m_pDatenListe, entry);
    } else if (a == StDataExchange::ActionImport) {
        // An import exchange without an import object adds nothing.
        if (m_pX->m_pImport) m_pX->m_pImport->AddMember(PtString(name), address, typ);
    }
}

void Members::QueryValue(const char* name, Plain kind, const void* value) {
    MapQuery* q = m_pX->m_pQuery;
    // Only a query exchange with a query object takes values; value is read as the type kind
    // names, so kind and the pointed-to type must match.
    if (m_pX->m_Action != StDataExchange::ActionQuery || !q) return;
    const PtString n(name);
    switch (kind) {
    case Plain::Betrag: q->SetValueBetrag(n, *static_cast<const double*>(value)); break;
    case Plain::Prozent: q->SetValueProzent(n, *static_cast<const double*>(value)); break;
    case Plain::Text: q->SetValue(n, *static_cast<const PtString*>(value)); break;
    case Plain::Date: q->SetValue(n, *static_cast<const PtDate*>(value)); break;
    case Plain::Int: q->SetValue(n, *static_cast<const int*>(value)); break;
    // The 32-bit member is widened to long for the query.
    case Plain::Long: q->SetValue(n, static_cast<long>(*static_cast<const std::int32_t*>(value))); break;
    }
}

template <class T>
void Members::Exchange(const char* name, int index, T& member, int (MapBase::*exchanger)(StDataExchange*, int, T&),
                       FeldTyp typ, Plain kind) {
    // The exchanger runs first, so the flag, list and query steps all see the member as it left
    // the exchange.
    if (!m_pRecord) return;
    (m_pMap->*exchanger)(m_pX, index, member);
    PlainSteps(name, index, &member, typ);
    QueryValue(name, kind, &member);
}

// A 16-bit member travels through an int: zero- or sign-extended by its type, cut back after.
template <class T>
void Members::Narrow(const char* name, int index, T& member) {
    if (!m_pRecord) return;
    // Example with an unsigned short: 65535 goes in as int 65535; if the exchange leaves 70000 in
    // temp, the cast back keeps 70000 - 65536 = 4464.
    int temp = member;
    m_pMap->Exchint(m_pX, index, temp);
    member = static_cast<T>(temp);
    PlainSteps(name, index, &member, GetIntType(member));
    // The query reads temp, the int that was exchanged, while flags and lists get the member's own
    // address.
    QueryValue(name, Plain::Int, &temp);
}

void Members::Betrag(const char* name, int index, double& member) {
    Exchange(name, index, member, &MapBase::ExchBetrag, FeldTypBetrag, Plain::Betrag);
}
void Members::Prozent(const char* name, int index, double& member) {
    Exchange(name, index, member, &MapBase::ExchProzent, FeldTypProzent, Plain::Prozent);
}
void Members::Text(const char* name, int index, PtString& member) {
    Exchange(name, index, member, &MapBase::ExchPtString, FeldTypPtString, Plain::Text);
}
void Members::Date(const char* name, int index, PtDate& member) {
    Exchange(name, index, member, &MapBase::ExchPtDate, FeldTypPtDate, Plain::Date);
}
void Members::Int(const char* name, int index, int& member) {
    Exchange(name, index, member, &MapBase::Exchint, GetIntType(member), Plain::Int);
}
void Members::Long(const char* name, int index, std::int32_t& member) {
    Exchange(name, index, member, &MapBase::Exchlong, FeldTypLong, Plain::Long);
}
void Members::UShort(const char* name, int index, unsigned short& member) { Narrow(name, index, member); }
void Members::Short(const char* name, int index, short& member) { Narrow(name, index, member); }

// --- field-list blocks

void Members::Relation(TYP_STDLE kind, const char* name, const PtString& objectName,
                       const char* className, MapBase* subMap, MapSetCore* subSet) {
    SteuernDatenListe* list = m_pMap->m_pDatenListe;
    // A relation block: an entry pointing at this map, then the sub-map's or sub-set's own field
    // list, then an end entry tied to the relation.
    if (!list) return;
    SteuernDatenListeEntry* relation =
        CreateSteuernDatenListObjectBeziehungEntry(kind, name, GetStrText(objectName), className, nullptr);
    if (relation) {
        if (!m_pMap->m_bNurNamen) SetDataPointer(relation, m_pMap);
        AddListEntry(*list, relation);
    }
    if (subMap) subMap->GetDatenListe(*list, m_pMap->m_bNurNamen);
    if (subSet) subSet->GetDatenListe(*list, m_pMap->m_bNurNamen);
    // The end entry is asked for even when no relation entry was made; it is then given null.
    if (SteuernDatenListeEntry* end = CreateSteuernDatenListEndBlockEntry(relation)) AddListEntry(*list, end);
}

// --- pointer sub-objects

StFormularDimension* Members::PointerBind(long k, bool mapped) {
    StFormularDimension* sub = nullptr;
    // A sub-record is handed back only when the member has no map yet and the parent has one with
    // dimension k; otherwise null.
    if (mapped || m_pRecord->GetDimension(sub, k) != 0 || !sub) return nullptr;
    if (IsStoreAction(m_pX->m_Action)) {
        // The map was let go of: the store takes the sub-record out of the parent.
        if (m_pRecord->m_SubRecords.Find(sub) == 0) {
            // Find returning 0 means the sub-record is listed; only then is it removed and the
            // parent marked modified.
            m_pRecord->m_SubRecords.Remove(1);
            m_pRecord->SetModifiedFlag(1);
        }
        sub->Activate(-1, -1);
        return nullptr;
    }
    return sub;
}

void Members::PointerStore(long k, MapBase* sub) {
    DbBase* rec = sub->m_pObject;
    if (!rec) return;
    // The sub-record is numbered k, cut to 32 bits, before its map stores it deep.
    rec->m_DimensionNr = static_cast<int32_t>(k);
    sub->Store(1, 0);
    // A sub-record not yet listed in the parent is inserted and the parent marked modified, so a
    // repeated store adds it once.
    if (m_pRecord->m_SubRecords.Find(rec) != 0) {
        m_pRecord->m_SubRecords.Insert(rec, 1);
        m_pRecord->SetModifiedFlag(1);
    }
}

void Members::PointerPath(MapBase* sub) {
    if (sub) sub->SetObjektPfadParent(m_pMap->GetObjektPfad());
}

void Members::PointerList(const char* name, MapBase* sub, const char* className) {
    Relation(STDLE_SUBOBJECT, name, sub ? sub->GetName() : PtString(), className, sub, nullptr);
}

void Members::Retire(MapBase* sub) { m_pSubObjects->Retire(sub); }

// --- embedded sub-records

bool Members::EmbeddedBind(long k, FormularDimensionMapBase& member) {
    StFormularDimension* sub = nullptr;
    // Three cases: the parent's sub-record with dimension k is bound; an unstored one already held
    // with the same number and database is kept; or a new one is made in the parent's database and
    // numbered k.
    if (m_pRecord->GetDimension(sub, k) == 0 && sub) {
        member.ChangeObject(sub);
    } else if (member.GetObject() && member.GetObject()->m_DimensionNr == k &&
               member.GetObject()->GetBase() == Base()) {
        // Made by an earlier Init and not stored yet: bind the same sub-record again.
        sub = member.GetObject();
    } else {
        sub = static_cast<StFormularDimension*>(member.CreateObject(Base()));
        member.ChangeObject(sub);
        sub->m_DimensionNr = static_cast<int32_t>(k);
    }
    sub->Activate(-1, -1);
    // True in every case, so Embedded calls InitEmbedded on each Init.
    return true;
}

void Members::EmbeddedSteps(const char* name, FormularDimensionMapBase& member, const char* className) {
    // Both store actions store the embedded map deep, then list its sub-record in the parent if it
    // is absent.
    switch (m_pX->m_Action) {
    case StDataExchange::ActionRefresh:
        member.Refresh();
        break;
    case StDataExchange::ActionLoadAll:
        member.LoadAll();
        break;
    case StDataExchange::ActionGetEmbeddedSubObject:
        if (auto* r = RequestFor<SteuParamsGetEmbeddedSubObject>(name)) r->m_pResult = &member;
        break;
    case StDataExchange::ActionResetFlags:
        if (ValidMemberList()) member.ResetAllFlags(m_pX->m_Param);
        break;
    case StDataExchange::ActionStoreDeep:
    case StDataExchange::ActionStoreFlat:
        member.Store(1, 0);
        if (DbBase* rec = member.GetObject(); rec && m_pRecord->m_SubRecords.Find(rec) != 0) {
            m_pRecord->m_SubRecords.Insert(rec, 1);
            m_pRecord->SetModifiedFlag(1);
        }
        break;
    default:
        break;
    }
    // Only a bound member gets this map's object path as its parent path.
    if (member.HasObject()) member.SetObjektPfadParent(m_pMap->GetObjektPfad());
    if (m_pX->m_Action == StDataExchange::ActionDatenListe)
        Relation(STDLE_EMBEDDED, name, member.GetName(), className, &member, nullptr);
}

// --- sets

void Members::Set(const char* name, long s, MapSet& set, const char* className) {
    if (!m_pRecord) return;
    if (m_pX->m_Action == StDataExchange::ActionInit) {
        StSubObjectMengeEintrag* entry = nullptr;
        // With no entry for s the set stays bound as it was.
        if (m_pRecord->GetSubObjectMengeEintrag(entry, s) == 0 && entry) {
            set.ChangeSetEintrag(entry);
            entry->Activate(-1, -1);
        }
    } else if (m_pX->m_Action == StDataExchange::ActionCreateDummy && set.GetNum() == 0) {
        set.CreateDummyElement();
    }
    SetSteps(name, set, className);
}

void Members::FormSet(const char* name, long s, MapFormularSet& set, const char* className) {
    if (!m_pRecord) return;
    // Unlike Set, a form set takes no dummy step.
    if (m_pX->m_Action == StDataExchange::ActionInit) {
        FormularMengeEintrag* entry = nullptr;
        if (m_pRecord->GetFormularMengeEintrag(entry, s) == 0 && entry) {
            set.ChangeSetEintrag(entry);
            entry->Activate(-1, -1);
        }
    }
    SetSteps(name, set, className);
}

// What a set of sub-records and a set of forms do alike, once bound.
void Members::SetSteps(const char* name, MapSetCore& set, const char* className) {
    // Init marks the map as holding sets; Pointer passes that mark up from a sub-map to its
    // parent.
    if (m_pX->m_Action == StDataExchange::ActionInit) m_pMap->m_bHoldsSets = true;
    switch (m_pX->m_Action) {
    case StDataExchange::ActionRefresh: set.RefreshOpenObjects(); break;
    case StDataExchange::ActionLoadAll: set.LoadAllObjects(); break;
    case StDataExchange::ActionGetMapSet:
        if (auto* r = RequestFor<SteuParamsGetMapSet>(name)) r->m_pResult = &set;
        break;
    case StDataExchange::ActionResetFlags:
        if (ValidMemberList()) set.RemoveFlags(m_pX->m_Param);
        break;
    // A deep store here stores only the open objects and a flat store only the set, unlike
    // references, whose deep store does both.
    case StDataExchange::ActionStoreDeep: set.StoreOpenObjects(); break;
    case StDataExchange::ActionStoreFlat: set.StoreSet(); break;
    default: break;
    }
    set.SetObjektPfadParent(m_pMap->GetObjektPfad());
    if (m_pX->m_Action == StDataExchange::ActionDatenListe)
        Relation(STDLE_MAPSET, name, set.GetName(), className, nullptr, &set);
}

// --- references

StSubObjectMengeEintrag* Members::ReferenceEntry(long q) {
    StSubObjectMengeEintragOnDemandCSet* entries = nullptr;
    // Only records of the two reference class ids hold on-demand entries, each in its own
    // m_OnDemand; the same test later picks how the entry's parent is typed.
    if (IsClassIdVerweis1129(m_pRecord))
        entries = &static_cast<StFormular*>(m_pRecord)->m_OnDemand;
    else if (IsClassIdVerweis1130(m_pRecord))
        entries = &static_cast<StFormularVerweisDimension*>(m_pRecord)->m_OnDemand;
    else
        return nullptr;  // records of other classes carry no references
    StSubObjectMengeEintrag* entry = nullptr;
    // A failed lookup or a null entry gives null, and the caller then leaves its set or reference
    // unbound.
    if (ST_GetSubObjectMengeEintrag(m_pRecord, *entries, entry, q, Base()) != 0 || !entry) return nullptr;
    if (IsClassIdVerweis1129(m_pRecord))
        entry->SetParent(static_cast<StFormular*>(m_pRecord));
    else
        entry->SetParent(static_cast<StFormularDimension*>(m_pRecord));
    return entry;
}

void Members::RefSet(const char* name, long q, QRefMapSet& set, const char* className) {
    if (!m_pRecord) return;
    switch (m_pX->m_Action) {
    case StDataExchange::ActionInit:
        if (StSubObjectMengeEintrag* entry = ReferenceEntry(q)) {
            set.ChangeSetEintrag(entry);
            entry->Activate(-1, -1);
        }
        break;
    case StDataExchange::ActionRefresh:
    // Load-all refreshes only the open objects, the same as refresh.
    case StDataExchange::ActionLoadAll: set.RefreshOpenObjects(); break;
    case StDataExchange::ActionStoreDeep:
        // The open objects are stored before the set.
        set.StoreOpenObjects();
        set.StoreSet();
        break;
    case StDataExchange::ActionStoreFlat: set.StoreSet(); break;
    default: break;
    }
    set.SetObjektPfadParent(m_pMap->GetObjektPfad());
    if (m_pX->m_Action == StDataExchange::ActionDatenListe)
        Relation(STDLE_QREFSET, name, set.GetName(), className, nullptr, &set);
}

void Members::OnDemand(const char* name, long q, QRefMapOnDemand& ref, const char* className) {
    if (!m_pRecord) return;
    switch (m_pX->m_Action) {
    case StDataExchange::ActionInit:
        if (StSubObjectMengeEintrag* entry = ReferenceEntry(q)) {
            ref.ChangeOnDemandEintrag(entry);
            entry->Activate(-1, -1);
        }
        break;
    // Refresh reloads the one object; load-all and flag reset take no step here.
    case StDataExchange::ActionRefresh: ref.RefreshObject(); break;
    case StDataExchange::ActionStoreDeep:
        // The object is stored before the set.
        ref.StoreObject(1, 1);
        ref.StoreSet();
        break;
    case StDataExchange::ActionStoreFlat: ref.StoreSet(); break;
    default: break;
    }
    ref.SetObjektPfadParent(m_pMap->GetObjektPfad());
    // Only a field-list exchange adds the relation block.
    if (m_pX->m_Action == StDataExchange::ActionDatenListe)
        Relation(STDLE_ONDEMAND, name, ref.GetName(), className, nullptr, &ref);
}
