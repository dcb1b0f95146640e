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

std::ostream* TWinDebOut::SetStream(std::ostream* out) {
    std::ostream* old = m_pOut;
    m_pOut = out;
    return old;
}

TWinDebOut& TWinDebOut::operator<<(const char* text) {
    if (m_pOut && text) *m_pOut << text;
    return *this;
}
TWinDebOut& TWinDebOut::operator<<(const PtString& text) {
    if (m_pOut) m_pOut->write(text.Str().data(), static_cast<std::streamsize>(text.Str().size()));
    return *this;
}
TWinDebOut& TWinDebOut::operator<<(int value) {
    if (m_pOut) *m_pOut << value;
    return *this;
}
TWinDebOut& TWinDebOut::operator<<(unsigned short value) {
    if (m_pOut) *m_pOut << value;
    return *this;
}
TWinDebOut& TWinDebOut::operator<<(double value) {
    if (m_pOut) *m_pOut << value;
    return *this;
}

TWinDebOut& GetCurrentTaskWindeb() {
    static TWinDebOut s_Out;
    return s_Out;
}
