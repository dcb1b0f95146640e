#pragma once
// Set classes over an element class; each record class's set is a one-line subclass:
//
//     class EST99SAGBSet : public SubRecordSet<EST99SAGB> { using SubRecordSet::SubRecordSet; };
#include "frame/members.h"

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

// The one body of CreateElementMap for every set over sub-records of class E.
template <class E>
FormularDimensionMapBase* ElementMapOf(StFormularDimension* record) {
    if (!record || record->m_Exclusion != 0) return nullptr;
    return MakeOnRecord<E>(record);
}

template <class E>
class SubRecordSet : public MapSet {
public:
    SubRecordSet() = default;
    explicit SubRecordSet(StSubObjectMengeEintrag* entry) : MapSet(entry) {}

    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        return ElementMapOf<E>(record);
    }

    FormularDimensionMapBase* CreateDummyElement() override {
        FormularDimensionMapBase* out = nullptr;
        if (m_bNoDummy) return nullptr;
        if (m_bKeyed) {
            CreateDummyObjectsAllKeys(out, false);
            return out;
        }
        if (CreateNewElement(out, true, false) == 0 && out) out->CreateDummyObject();
        return out;
    }

    int CreateNewElement(FormularDimensionMapBase*& out, bool append, bool store) override {
        return NewElement<E>(*this, out, append, store);
    }
};

template <class E>
class FormSet : public MapFormularSet {
public:
    FormSet() = default;
    explicit FormSet(FormularMengeEintrag* entry) : MapFormularSet(entry) {}

    FormularMapBase* CreateElementMap(StFormular* record) override {
        if (!record || record->m_Exclusion != 0) return nullptr;
        return new E(record);
    }

    int CreateNewElement(FormularMapBase*& out, bool append, bool store) override {
        return NewElement<E>(*this, out, append, store);
    }
};

template <class E>
class RefSet : public QRefMapSet {
public:
    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        return ElementMapOf<E>(record);
    }
};

template <class E>
class OnDemandRef : public QRefMapOnDemand {
public:
    OnDemandRef() = default;
    explicit OnDemandRef(StSubObjectMengeEintrag* entry) : QRefMapOnDemand(entry) {}
    FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) override {
        return ElementMapOf<E>(record);
    }
};

template <class E>
class ResultSet : public DependMapSet {};
