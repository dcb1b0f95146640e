#pragma once
// Shared pieces of the tests of Anlagen GSE, AUS and E.
#include "forms/income/EST99VGTeilbetrieb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A pointer sub-object, created the way the host asks for one by name.
template <class Sub, class Holder>
Sub* CreateSubObject(Holder& holder, const char* member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = 1;
    holder.AnswerRequest(r);
    return dynamic_cast<Sub*>(r.m_pResult);
}

// A new sale gain in a holder's set.
inline EST99VGTeilbetrieb* AddSaleGain(EST99VGTeilbetriebSet& set, double gain) {
    FormularDimensionMapBase* made = nullptr;
    EXPECT_EQ(set.CreateNewElement(made, true, false), 0);
    auto* v = dynamic_cast<EST99VGTeilbetrieb*>(made);
    if (v) v->m_TeilVG = gain;
    return v;
}

// IsEmpty of a new map after each fill.
template <class Map>
struct EmptinessCase {
    const char* what;
    std::function<void(Map&)> fill;
    int empty;
};

template <class Map>
void ExpectEmptiness(PtBase& db, const std::vector<EmptinessCase<Map>>& cases) {
    for (const auto& c : cases) {
        Map map(&db);
        c.fill(map);
        EXPECT_EQ(map.IsEmpty(), c.empty) << c.what;
    }
}
