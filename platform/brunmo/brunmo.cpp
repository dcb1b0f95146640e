#include "brunmo/betrag.h"
#include "brunmo/strmfmt.h"
#include "brunmo/windeb.h"
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string_view>

namespace {

// A scaled value this close to a whole step counts as on the step. A sum or difference of
// pfennig amounts carries the representation error of its terms (below 1e-7 DM for ten terms
// of ten million DM), however small the result; a product such as 25 * 1 * 0.28 lands a few
// ulps off. Hence a floor of half a millionth of a DM beside a part relative to the value. The
// floor is never more of a step than at two decimals, a twenty-thousandth: there it is half the
// remainder a percentage with two decimals leaves on a pfennig amount, and at more decimals it
// stays as small a part of a step instead of reaching half of one at six.
//
// A real remainder of a pfennig up to some 10^11 DM, and the millionth of a DM that a
// percentage with two decimals leaves on a pfennig amount up to some 10^7 DM, stay beyond
// both. A value of three factors can leave less, and that remainder counts as none: 33.33 % of
// 34157.13 DM over 7 of 12 months is 6641.00000025 DM and rounds up to 6641 (about one such
// product in two million). This is kept on purpose: in double arithmetic no single tolerance
// absorbs the noise of those sums and keeps every remainder of such products.
constexpr double kNoiseDM = 5e-7;
constexpr double kNoiseRelative = 64 * DBL_EPSILON;

// From 2^52 steps on a double holds no fraction of a step: the value is kept as it is. Beyond
// 22 decimals that is every value already whole there (at least 5^23 steps); up to 22 the
// exact power of ten gives such a value back unchanged.
constexpr double kWholeSteps = 4503599627370496.0;

// Beyond these a result no longer depends on n: from 340 decimals on even the smallest double
// is 2^52 steps, and from 309 places before the point on every double lies within half a step
// of 0 (the step itself beyond the largest double).
constexpr int kMostDecimals = 340;
constexpr int kFewestDecimals = -309;

// x * 10^n. A negative n divides by 10^-n rather than multiplying by an inexact tenth; powers
// up to 10^22 are exact, larger ones come from pow within an ulp, and a power beyond the range
// of a double is applied in two steps.
double Shift(double x, int n) {
    constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kExact = 22;
    constexpr int kFinite = DBL_MAX_10_EXP;
    for (; n > kFinite; n -= kExact) x *= kPow10[kExact];
    for (; n < -kFinite; n += kExact) x /= kPow10[kExact];
    const int k = n < 0 ? -n : n;
    const double power = k <= kExact ? kPow10[k] : std::pow(10.0, k);
    return n < 0 ? x / power : x * power;
}

// The noise of a value of v steps of 10^-n: the floor, as a part of a step, or the part
// relative to the value.
double Noise(double v, int n) {
    const double floor = std::min(Shift(kNoiseDM, n), kNoiseDM * 100);
    return std::max(floor, kNoiseRelative * std::fabs(v));
}

double Round(double value, int n, bool up) {
    if (!std::isfinite(value)) return value;
    n = std::clamp(n, kFewestDecimals, kMostDecimals);
    const double v = Shift(value, n);
    if (!(std::fabs(v) < kWholeSteps)) return value;
    const double nearest = std::nearbyint(v);
    const double steps = std::fabs(v - nearest) <= Noise(v, n) ? nearest : up ? std::ceil(v) : std::floor(v);
    return Shift(steps, -n);
}

}  // namespace

double CTBetrag::dAufRunden(int n) const { return Round(m_Value, n, true); }
double CTBetrag::dAbRunden(int n) const { return Round(m_Value, n, false); }

// Counted in whole DM the floor is kNoiseDM itself, as it is in pfennigs.
bool CTBetrag::bGleich(double other) const {
    // Beside an infinity both the distance and the noise are infinite (or no number).
    if (!std::isfinite(m_Value) || !std::isfinite(other)) return m_Value == other;
    return std::fabs(m_Value - other) <= Noise(std::max(std::fabs(m_Value), std::fabs(other)), 0);
}

StrmFmt::StrmFmt(double value, int width, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
    m_Text = buf;
}

StrmFmt::StrmFmt(const PtDate& date, TYPE_DATE) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04d", unsigned(date.day), unsigned(date.month), int(date.year));
    m_Text = buf;
}

TWinDebOut::TWinDebOut() : m_pOut(&std::cerr) {}

namespace {

// One stream serves every thread of the process: each write is whole, though the pieces of
// lines that threads write at the same time may interleave.
std::mutex& StreamLock() {
    static std::mutex s_Lock;
    return s_Lock;
}

template <class T>
TWinDebOut& Put(TWinDebOut& out, const T& value) {
    std::lock_guard lock(StreamLock());
    if (out.m_pOut) *out.m_pOut << value;
    return out;
}

}  // namespace

std::ostream* TWinDebOut::SetStream(std::ostream* out) {
    std::lock_guard lock(StreamLock());
    std::ostream* old = m_pOut;
    m_pOut = out;
    return old;
}

TWinDebOut& TWinDebOut::operator<<(const char* text) { return text ? Put(*this, text) : *this; }
TWinDebOut& TWinDebOut::operator<<(const PtString& text) { return Put(*this, std::string_view(text.Str())); }
TWinDebOut& TWinDebOut::operator<<(int value) { return Put(*this, value); }
TWinDebOut& TWinDebOut::operator<<(unsigned short value) { return Put(*this, value); }
TWinDebOut& TWinDebOut::operator<<(double value) { return Put(*this, value); }

TWinDebOut& GetCurrentTaskWindeb() {
    static TWinDebOut s_Out;
    return s_Out;
}
