#pragma once
// Set classes over an element class; each record class's set is a one-line subclass:
//
//     class EST99SAGBSet : public SubRecordSet<EST99SAGB> { using SubRecordSet::SubRecordSet; };
//
// Their CreateElementMap and CreateDummyElement hand out the element's own class, so the
// element class must be complete where its set class is defined.
#include "frame/members.h"

#include <type_traits>

// The base class by which a set hands out its elements.
template <class Set>
using ElementBaseOf =
    std::conditional_t<std::is_base_of_v<MapFormularSet, Set>, FormularMapBase, FormularDimensionMapBase>;

// The element at a position, by its own class: 0 when the set handed one out (out is then
// null when it was of another class; that one is given back at once and counts as none),
// anything else when there is none.
template <class E, class Set>
int TakeElement(Set& set, E*& out, long position, PtSeekMode mode) {
    ElementBaseOf<Set>* taken = nullptr;
    const int r = set.baseGet(taken, position, mode);
    out = r == 0 ? dynamic_cast<E*>(taken) : nullptr;
    if (r == 0 && !out && taken) set.baseUnget(taken);
    return r;
}

// CreateNewElement by the element's own class, through the set's own CreateNewElement,
// which makes elements of class E only.
template <class E, class Set>
int NewElementAs(Set& set, E*& out, bool append, bool store) {
    ElementBaseOf<Set>* made = nullptr;
    const int r = set.CreateNewElement(made, append, store);
    out = static_cast<E*>(made);
    return r;
}

// A new element on a new record in the database of the set's entry. A set bound to no
// entry has no database: it makes nothing, since an element it made could never be stored.
template <class E, class Set, class Out>
int NewElement(Set& set, Out*& out, bool append, bool store) {
    out = nullptr;
    PtBase* db = set.GetEntryBase();
    if (!db) return -1;
    E* element = new E(db);
    out = element;
    if (append) set.Append(element);
    if (store) element->Store(1, 0);
    return 0;
}

// The one body of CreateElementMap for every set over records of class E.
template <class E, class Record>
E* ElementMapOf(Record* record) {
    if (!record || record->m_Exclusion != 0) return nullptr;
    return MakeOnRecord<E>(record);
}

template <class E>
class SubRecordSet : public MapSet {
public:
    SubRecordSet() = default;
    explicit SubRecordSet(StSubObjectMengeEintrag* entry) : MapSet(entry) {}

    E* CreateElementMap(StFormularDimension* record) override { return ElementMapOf<E>(record); }

    E* CreateDummyElement() override {
        if (m_bNoDummy) return nullptr;
        if (m_bKeyed) {
            FormularDimensionMapBase* made = nullptr;
            CreateDummyObjectsAllKeys(made, false);
            return dynamic_cast<E*>(made);  // an element of another class is none
        }
        E* out = nullptr;
        if (CreateNewElement(out, true, false) == 0 && out) out->CreateDummyObject();
        return out;
    }

    int CreateNewElement(FormularDimensionMapBase*& out, bool append, bool store) override {
        return NewElement<E>(*this, out, append, store);
    }

    // The same calls by the element's own class.
    using MapSet::baseGet;
    int CreateNewElement(E*& out, bool append, bool store) { return NewElementAs(*this, out, append, store); }
    int baseGet(E*& out, long position, PtSeekMode mode) { return TakeElement(*this, out, position, mode); }
};

template <class E>
class FormSet : public MapFormularSet {
public:
    FormSet() = default;
    explicit FormSet(FormularMengeEintrag* entry) : MapFormularSet(entry) {}

    E* CreateElementMap(StFormular* record) override { return ElementMapOf<E>(record); }

    int CreateNewElement(FormularMapBase*& out, bool append, bool store) override {
        return NewElement<E>(*this, out, append, store);
    }

    // The same calls by the element's own class.
    using MapFormularSet::baseGet;
    int CreateNewElement(E*& out, bool append, bool store) { return NewElementAs(*this, out, append, store); }
    int baseGet(E*& out, long position, PtSeekMode mode) { return TakeElement(*this, out, position, mode); }
};

template <class E>
class RefSet : public QRefMapSet {
public:
    E* CreateElementMap(StFormularDimension* record) override { return ElementMapOf<E>(record); }
};

// Handed is the class CreateElementMap hands out: the element's own, or the base class for a
// reference held by a record that the element itself holds (it is not complete there).
template <class E, class Handed = E>
class OnDemandRef : public QRefMapOnDemand {
public:
    OnDemandRef() = default;
    explicit OnDemandRef(StSubObjectMengeEintrag* entry) : QRefMapOnDemand(entry) {}
    Handed* CreateElementMap(StFormularDimension* record) override { return ElementMapOf<E>(record); }
};

template <class E>
class ResultSet : public DependMapSet {
public:
    // A row by the element's own class.
    using DependMapSet::baseGet;
    int baseGet(E*& out, long position, PtSeekMode mode) { return TakeElement(*this, out, position, mode); }
};
