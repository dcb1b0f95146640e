#pragma once
// Shared pieces of the property tests.
#include "frame/sets.h"

#include "base/member_table.h"

#include <algorithm>
#include <string>
#include <vector>

// d.m.y
inline PtDate D(int d, int m, int y) { return PtDate(static_cast<int16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)); }

// A new element appended to a bound set.
template <class E>
E* NewIn(MapSet& set) {
    FormularDimensionMapBase* out = nullptr;
    EXPECT_EQ(set.CreateNewElement(out, true, false), 0);
    return static_cast<E*>(out);
}

// A pointer sub-object created the way the host asks for one by name.
template <class E>
E* CreateSub(MapBase& map, const char* member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = 1;
    map.AnswerRequest(r);
    return static_cast<E*>(r.m_pResult);
}

