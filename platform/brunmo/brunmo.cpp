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
// ulps off. Hence a floor of half a millionth of a DM beside a part relative to the value. A
// real remainder stays beyond both: a pfennig up to some 10^11 DM, and the millionth of a DM
// that a percentage with two decimals leaves on a pfennig amount up to some 10^7 DM.
constexpr double kNoiseDM = 5e-7;
constexpr double kNoiseRelative = 64 * DBL_EPSILON;

double Round(double value, int n, bool up) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, n);
    const double v = value * scale;
    const double nearest = std::nearbyint(v);
    const double noise = std::max(kNoiseDM * scale, kNoiseRelative * std::fabs(v));
    if (std::fabs(v - nearest) <= noise) return nearest / scale;
    return (up ? std::ceil(v) : std::floor(v)) / scale;
}

}  // namespace

double CTBetrag::dAufRunden(int n) const { return Round(m_Value, n, true); }
double CTBetrag::dAbRunden(int n) const { return Round(m_Value, n, false); }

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
