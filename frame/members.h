#pragma once
// One member exchange: the opening steps run in the constructor, then one call per member
// in table order does whatever the action asks for that kind of member. A class's
// ExchangeData is its member table:
//
//     Members m(this, x);
//     m.Betrag("m_Gesamt", 0, m_Gesamt);
//     m.Embedded("m_GetrX", 11, m_GetrX, "EST99GetrennteVeranlDaten");
//     return m.Result();
#include "frame/helpers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class FrameSubObjects;

// Makes the map of an element on its existing record, with the flag 1 where the
// element's constructor takes one.
template <class E, class Rec>
E* MakeOnRecord(Rec* record) {
    if constexpr (std::is_constructible_v<E, Rec*, int>)
        return new E(record, 1);
    else
        return new E(record);
}

class Members {
public:
    // The map must derive from FrameSubObjects (every contract map does).
    template <class Map>
    Members(Map* map, StDataExchange* x) : Members(static_cast<MapBase*>(map), static_cast<FrameSubObjects*>(map), x) {}
    Members(MapBase* map, FrameSubObjects* subObjects, StDataExchange* x);
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    // -1 when the map is bound to no record, else 0.
    int Result() const { return m_pRecord ? 0 : -1; }
    bool Bound() const { return m_pRecord != nullptr; }
    int Action() const { return m_pX->m_Action; }

    // Plain members.
    void Betrag(const char* name, int index, double& member);
    void Prozent(const char* name, int index, double& member);
    void Text(const char* name, int index, PtString& member);
    void Date(const char* name, int index, PtDate& member);
    void Int(const char* name, int index, int& member);
    void UShort(const char* name, int index, unsigned short& member);
    void Short(const char* name, int index, short& member);
    void Long(const char* name, int index, std::int32_t& member);
    // A 32-bit enumeration, exchanged through an int; flags, field lists and imports get
    // the member's own address.
    template <class E>
    void Enum(const char* name, int index, E& member) {
        static_assert(sizeof(E) == sizeof(int));
        if (!m_pRecord) return;
        int temp = static_cast<int>(member);
        m_pMap->Exchint(m_pX, index, temp);
        member = static_cast<E>(temp);
        PlainSteps(name, index, &member, GetIntType(temp));
        QueryValue(name, Plain::Int, &temp);
    }

    // Structural members.
    template <class E>
    void Pointer(const char* name, long k, E*& member, const char* className);
    template <class E>
    void Embedded(const char* name, long k, E& member, const char* className);
    void Set(const char* name, long s, MapSet& set, const char* className);
    void FormSet(const char* name, long s, MapFormularSet& set, const char* className);
    void RefSet(const char* name, long q, QRefMapSet& set, const char* className);
    void OnDemand(const char* name, long q, QRefMapOnDemand& ref, const char* className);

private:
    enum class Plain { Betrag, Prozent, Text, Date, Int, Long };
    template <class T>
    void Exchange(const char* name, int index, T& member, int (MapBase::*exchanger)(StDataExchange*, int, T&),
                  FeldTyp typ, Plain kind);
    template <class T>
    void Narrow(const char* name, int index, T& member);
    void PlainSteps(const char* name, int index, void* address, FeldTyp typ);
    void QueryValue(const char* name, Plain kind, const void* value);

    template <class R>
    R* RequestFor(const char* name);

    // Pointer steps that do not depend on the element class; they hand back a sub-record
    // that exists but has no map yet, for the caller to map.
    StFormularDimension* PointerBind(long k, bool mapped);
    void PointerStore(long k, MapBase* sub);
    void PointerPath(MapBase* sub);
    void PointerList(const char* name, MapBase* sub, const char* className);
    void Retire(MapBase* sub);

    bool EmbeddedBind(long k, FormularDimensionMapBase& member);
    void EmbeddedSteps(const char* name, FormularDimensionMapBase& member, const char* className);

    StSubObjectMengeEintrag* ReferenceEntry(long q);
    void SetSteps(const char* name, MapSetCore& set, const char* className);
    void Relation(TYP_STDLE kind, const char* name, const PtString& objectName, const char* className,
                  MapBase* subMap, MapSetCore* subSet);

    PtBase* Base() const { return m_pRecord ? m_pRecord->GetBase() : nullptr; }
    bool ValidMemberList() const { return m_pMap->ValidMemberList() != 0; }

    MapBase* m_pMap;
    FrameSubObjects* m_pSubObjects;
    StDataExchange* m_pX;
    DbBase* m_pRecord;

};

// What every contract map keeps beside its members: the sub-object maps that a repeated
// Init let go of. The host may still hold them, so they live until the map itself goes.
class FrameSubObjects {
public:
    void Retire(MapBase* sub) { m_Retired.emplace_back(sub); }
    size_t RetiredCount() const { return m_Retired.size(); }

private:
    std::vector<std::unique_ptr<MapBase>> m_Retired;
};

// --- templates

template <class R>
R* Members::RequestFor(const char* name) {
    auto* r = dynamic_cast<R*>(m_pMap->m_pGenericParams);
    if (!r || r->m_bFound || !StringEquals(r->m_MemberName, name)) return nullptr;
    r->m_bFound = 1;
    return r;
}

template <class E>
void Members::Pointer(const char* name, long k, E*& member, const char* className) {
    if (!m_pRecord) {
        // A map whose database went first still owns its sub-object maps.
        if (m_pX->m_Action == StDataExchange::ActionDestroy) {
            delete member;
            member = nullptr;
        }
        return;
    }
    const int a = m_pX->m_Action;
    if (a == StDataExchange::ActionInit && member) {
        Retire(member);
        member = nullptr;
    }
    if (StFormularDimension* existing = PointerBind(k, member != nullptr)) {
        member = MakeOnRecord<E>(existing);
        existing->Activate(-1, -1);
    }
    switch (a) {
    case StDataExchange::ActionRefresh:
        if (member) member->Refresh();
        break;
    case StDataExchange::ActionLoadAll:
        if (member) member->LoadAll();
        break;
    case StDataExchange::ActionCreateDummy:
        if (!member) member = new E(Base());
        member->CreateDummyObject();
        break;
    case StDataExchange::ActionGetSubObject:
        if (auto* r = RequestFor<SteuParamsGetSubObject>(name)) {
            if (!member && r->m_bCreate) {
                member = new E(Base());
                if (r->m_bStore) member->Store(1, 0);
                r->m_bCreated = 1;
            }
            if (member) r->m_pResult = member;
        }
        break;
    case StDataExchange::ActionResetFlags:
        if (member && ValidMemberList()) member->ResetAllFlags(m_pX->m_Param);
        break;
    case StDataExchange::ActionStoreDeep:
        if (member) PointerStore(k, member);
        break;
    case StDataExchange::ActionDestroy:
        delete member;
        member = nullptr;
        break;
    default:
        break;
    }
    PointerPath(member);
    if (a == StDataExchange::ActionInit && member && member->m_bHoldsSets) m_pMap->m_bHoldsSets = true;
    if (a == StDataExchange::ActionDatenListe) PointerList(name, member, className);
}

template <class E>
void Members::Embedded(const char* name, long k, E& member, const char* className) {
    if (!m_pRecord) return;
    if (m_pX->m_Action == StDataExchange::ActionInit && EmbeddedBind(k, member)) member.InitEmbedded();
    EmbeddedSteps(name, member, className);
}
