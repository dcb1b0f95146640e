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

// A scaled value within a few ulps of a whole step counts as on the step: sums of thirds
// or products such as 25 * 1 * 0.28 land that far off. Any wider and a real pfennig of a
// large amount would be taken for noise.
constexpr double kNoise = 64 * DBL_EPSILON;

double Round(double value, int n, bool up) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, n);
    const double v = value * scale;
    const double nearest = std::nearbyint(v);
    if (std::fabs(v - nearest) <= kNoise * std::max(1.0, std::fabs(v))) return nearest / scale;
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
