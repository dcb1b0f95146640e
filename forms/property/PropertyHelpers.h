#pragma once
// Helpers of this folder's calculations: walks over sets (TakeElement of frame/sets.h),
// whole-DM rounding, zero tests.
#include "frame/sets.h"

#include "brunmo/betrag.h"

#include <initializer_list>

// Rounded up or down to a whole DM.
inline double RoundUp(double value) { return CTBetrag(value).dAufRunden(0); }
inline double RoundDown(double value) { return CTBetrag(value).dAbRunden(0); }

// 1 when every value compares equal to 0.0 (a NaN counts as a value), else 0.
inline int AllZero(std::initializer_list<double> values) {
    for (double v : values)
        if (v != 0.0) return 0;
    return 1;
}
