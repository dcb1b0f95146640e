#pragma once
// Helpers of this folder's calculations: walks over sets, whole-DM rounding, zero tests.
// The sets hand out their element maps by base class; an element of another class is
// released at once and counts as none.
#include "frame/sets.h"

#include "brunmo/betrag.h"

#include <initializer_list>

// The element at a position: 0 when the set handed one out (out is then null when it was
// of another class), anything else when there is none.
template <class E>
int TakeElement(MapSet& set, E*& out, long position, PtSeekMode mode) {
    FormularDimensionMapBase* taken = nullptr;
    const int r = set.baseGet(taken, position, mode);
    out = r == 0 ? dynamic_cast<E*>(taken) : nullptr;
    if (r == 0 && !out && taken) set.baseUnget(taken);
    return r;
}

template <class E>
int TakeElement(MapFormularSet& set, E*& out, long position, PtSeekMode mode) {
    FormularMapBase* taken = nullptr;
    const int r = set.baseGet(taken, position, mode);
    out = r == 0 ? dynamic_cast<E*>(taken) : nullptr;
    if (r == 0 && !out && taken) set.baseUnget(taken);
    return r;
}

// Rounded up or down to a whole DM.
inline double RoundUp(double value) { return CTBetrag(value).dAufRunden(0); }
inline double RoundDown(double value) { return CTBetrag(value).dAbRunden(0); }

// 1 when every value compares equal to 0.0 (a NaN counts as a value), else 0.
inline int AllZero(std::initializer_list<double> values) {
    for (double v : values)
        if (v != 0.0) return 0;
    return 1;
}
