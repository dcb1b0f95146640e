#pragma once
// Shared pieces of the main form's tests.
#include "frame/members.h"

#include <initializer_list>

// A sub-record numbered k in parent, holding the two amounts of a split value.
inline StFormularDimension* AddSplit(DbBase* parent, long k, double total, double spouse = 0.0) {
    auto* sub = new StFormularDimension(parent->GetBase());
    sub->m_DimensionNr = static_cast<int32_t>(k);
    sub->SetDouble(PtKindBetrag, 0, total);
    sub->SetDouble(PtKindBetrag, 1, spouse);
    parent->m_SubRecords.Insert(sub, 1);
    return sub;
}

// A record of class Rec whose split values are already filled, so that loading it moves
// no older amount: the member-table check then sees every amount where it was put.
template <class Rec, long First, long Last>
struct WithFilledSplits : Rec {
    explicit WithFilledSplits(PtBase* db) : Rec(db) {
        for (long k = First; k <= Last; ++k) AddSplit(this, k, 1.0);
    }
};

// The sub-object of a map created the way the host asks for one by name.
template <class T>
T* CreateSub(MapBase& map, const char* member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = 1;
    map.AnswerRequest(r);
    return dynamic_cast<T*>(r.m_pResult);
}

// A new element appended to a set, not stored.
template <class T, class Set>
T* NewElement(Set& set) {
    FormularDimensionMapBase* out = nullptr;
    set.CreateNewElement(out, true, false);
    return dynamic_cast<T*>(out);
}

template <class T, class Set>
T* ElementAt(Set& set, long i) {
    FormularDimensionMapBase* out = nullptr;
    if (set.baseGet(out, i, SeekAbsolute) != 0) return nullptr;
    return dynamic_cast<T*>(out);
}
