#include "brunmo/betrag.h"
#include "brunmo/ptrlist.h"
#include "brunmo/strmfmt.h"
#include "brunmo/windeb.h"
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RoundCase {
    double value;
    int decimals;
    double up;
    double down;
};

TEST(CTBetrag, RoundsAbsorbingOnlyFloatingPointNoise) {
    const RoundCase cases[] = {
        {350.00000000000006, 0, 350, 350},  // a sum of thirds
        {25 * 1 * 0.28, 0, 7, 7},           // 7.000000000000001
        {12.0, 0, 12, 12},
        {0.0, 0, 0, 0},
        {40.004, 0, 41, 40},  // a real fraction still counts
        {20.996, 0, 21, 20},
        {20.4, 0, 21, 20},
        {20.6, 0, 21, 20},
        {-20.4, 0, -20, -21},  // up is towards plus infinity
        {-350.00000000000006, 0, -350, -350},
        {1.005, 2, 1.01, 1.0},
        {0.1 + 0.2, 1, 0.3, 0.3},
        // Large amounts: a real pfennig is never noise, and the noise of their size still is.
        {10000000.01, 0, 10000001, 10000000},
        {-10000000.01, 0, -10000000, -10000001},
        {1000000000.5, 0, 1000000001, 1000000000},
        {-1000000000.5, 0, -1000000000, -1000000001},
        {12345678.01, 0, 12345679, 12345678},
        {10000000.01, 2, 10000000.01, 10000000.01},
        {10000000.000000002, 0, 10000000, 10000000},  // one ulp above
        {7000000.000000001, 0, 7000000, 7000000},     // 1e8 * 0.07
        {-3000000.0000000005, 0, -3000000, -3000000}, // -(0.1 * 3 * 1e7)
        // Differences of pfennig amounts keep the error of their terms, far above a few ulps
        // of the small result.
        {12345.67 - 12345.66, 2, 0.01, 0.01},
        {100.07 - 100.06, 2, 0.01, 0.01},
        {8400.60 + 6000.30 - 14398.90, 0, 2, 2},
        {(8400.60 + 6000.30 - 14398.90) * 50 / 100.0, 0, 1, 1},
        {8400.60 + 4200.55 - 12501.15, 0, 100, 100},
        {8400.60 + 4200.55 - 12701.15, 0, -100, -100},
        {1000000000.01 - 1000000000.0, 2, 0.01, 0.01},
        // A percentage with two decimals leaves a real millionth of a DM.
        {33.33 * 9699.97 / 100, 0, 3234, 3233},  // 3233.000001
        {33.33 * 300.03 / 100, 0, 100, 99},      // 99.999999
        // Three factors can leave less than the floor, and that counts as none: 6641.00000025.
        {33.33 * 34157.13 / 100 * 7 / 12, 0, 6641, 6641},
        // At six decimals and more the floor is still a small part of a step, not half of one.
        {1.0000006, 6, 1.000001, 1.0},
        {1.0000004, 6, 1.000001, 1.0},
        {0.00000001, 7, 0.0000001, 0},
        {1.1 * 3, 12, 3.3, 3.3},  // 3.3000000000000003: ulps of a product are noise at any place
        // Places before the point.
        {1234.5, -2, 1300, 1200},
        {-1234.5, -3, -1000, -2000},
        {3.5e22, -22, 4e22, 3e22},
        {-3.5e23, -23, -3e23, -4e23},
        // Any number of decimals: a value that is whole at that many decimals stays as it is,
        // and infinity comes only where the result itself lies beyond the largest double.
        {1.5, 400, 1.5, 1.5},
        {-123.456, 30, -123.456, -123.456},
        {1.5, INT_MAX, 1.5, 1.5},
        {DBL_TRUE_MIN, 330, DBL_TRUE_MIN, DBL_TRUE_MIN},
        {1e308, 2, 1e308, 1e308},
        {DBL_MAX, -308, INFINITY, 1e308},
        {1.0, -400, INFINITY, 0},
        {-1.0, INT_MIN, 0, -INFINITY},
        {0.0, INT_MIN, 0, 0},
        {1e-8, -400, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CTBetrag(c.value).dAufRunden(c.decimals), c.up) << c.value;
        EXPECT_DOUBLE_EQ(CTBetrag(c.value).dAbRunden(c.decimals), c.down) << c.value;
    }
}

// At any number of decimals rounding up lands on a whole step at most one step above the value
// and rounding down at most one below it, missing the value only by a tiny part of itself or of
// a step.
TEST(CTBetrag, RoundsToAWholeStepOnTheRightSideAtAnyNumberOfDecimals) {
    std::mt19937_64 random(19991231);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int failures = 0;
    for (int c = 0; c < 200000 && failures < 10; ++c) {
        const int n = below(16) - 3;
        const long double step = std::pow(10.0L, -n);
        // Decimals of every length, some on a step, some beside one by a few ulps or by a real
        // remainder down to a hundred-thousandth of a step.
        const int digits = 1 + below(15);
        double value = std::floor(unit(random) * std::pow(10.0, digits)) / std::pow(10.0, below(16));
        switch (below(3)) {
        case 0:
            for (int k = below(64); k > 0; --k) value = std::nextafter(value, below(2) ? INFINITY : -INFINITY);
            break;
        case 1:
            value += static_cast<double>(step) * std::pow(10.0, -5 * unit(random)) * (below(2) ? 1 : -1);
            break;
        }
        if (below(2)) value = -value;

        const long double x = value;
        const long double slack = std::fabs(x) * 1e-13L + step * 1e-4L;
        const long double up = CTBetrag(value).dAufRunden(n);
        const long double down = CTBetrag(value).dAbRunden(n);
        auto whole = [&](long double r) {
            const long double steps = r / step;
            return std::fabs(steps - std::nearbyint(steps)) <= 1e-9L + std::fabs(steps) * 1e-15L;
        };
        if (up >= x - slack && up < x + step + slack && down <= x + slack && down > x - step - slack &&
            whole(up) && whole(down))
            continue;
        ++failures;
        char text[128];
        std::snprintf(text, sizeof text, "%.17g at %d decimals: up %.17Lg, down %.17Lg", value, n, up, down);
        ADD_FAILURE() << text;
    }
}

// Floor and ceiling of num / den for den > 0.
int64_t FloorDiv(int64_t num, int64_t den) { return num / den - (num % den < 0 ? 1 : 0); }
int64_t CeilDiv(int64_t num, int64_t den) { return -FloorDiv(-num, den); }

// x with a * x = 1 modulo m, for a and m without common divisor.
int64_t Inverse(int64_t a, int64_t m) {
    int64_t r0 = m, r1 = a % m, x0 = 0, x1 = 1;
    while (r1 != 0) {
        const int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        x0 = std::exchange(x1, x0 - q * x1);
    }
    return (x0 % m + m) % m;
}

// Sums and differences of up to ten amounts in whole pfennigs of up to ten million DM, some
// taken by a percentage (whole or with two decimals) as the calculations do, round up and down
// to 0 and 2 decimals as exact arithmetic would. Most cases are moved onto a step, where noise
// would carry them across, or to the nearest real remainder beside one, which must count.
TEST(CTBetrag, RoundsSumsOfPfennigAmountsAsExactArithmeticDoes) {
    std::mt19937_64 random(19990101);
    auto below = [&](int64_t n) { return static_cast<int64_t>(random() % static_cast<uint64_t>(n)); };
    constexpr int64_t kLimit = 1000000000;  // ten million DM in pfennigs
    constexpr int kCases = 200000;
    int failures = 0;
    for (int c = 0; c < kCases; ++c) {
        const int count = 1 + static_cast<int>(below(10));
        const int64_t kind = below(4);  // the percentage in hundredths; -1: none
        const int64_t hundredths = kind < 2 ? -1 : kind == 2 ? 100 * below(101) : below(10001);
        const int decimals = below(2) ? 0 : 2;
        std::vector<int64_t> pf(count);
        for (int64_t& a : pf) {
            int64_t magnitude = 10;  // 0.1 DM to 10^7 DM, each order of size as often
            for (int64_t d = below(9); d > 0; --d) magnitude *= 10;
            a = below(magnitude + 1) * (below(2) ? 1 : -1);
        }
        // Receipts less expenses: often the last term nearly cancels the others.
        const int64_t others = std::accumulate(pf.begin(), pf.end() - 1, int64_t{0});
        if (count > 1 && below(2) && std::llabs(others) <= kLimit - 100000)
            pf.back() = below(200001) - 100000 - others;

        // Exact values in millionths of a DM: a pfennig taken by the factor.
        const int64_t factor = hundredths < 0 ? 10000 : hundredths;
        const int64_t step = decimals == 0 ? 1000000 : 10000;
        const int64_t common = std::gcd(factor, step);
        const int64_t period = step / common;  // pfennigs after which the distance to a step repeats
        const int64_t place = below(4);        // 0: as drawn, 1: on a step, 2: just above, 3: just below
        if (place != 0 && period > 1) {
            const int64_t nearest = place == 1 ? 0 : Inverse(factor / common, period);
            const int64_t target = place == 3 ? period - nearest : nearest;
            const int64_t sum = std::accumulate(pf.begin(), pf.end(), int64_t{0});
            const int64_t shift = ((target - sum) % period + period) % period;
            // Move the last term towards 0, so that it stays within the limit.
            pf.back() += pf.back() > 0 && shift != 0 ? shift - period : shift;
        }
        const int64_t exact = std::accumulate(pf.begin(), pf.end(), int64_t{0}) * factor;

        double v = 0.0;
        for (int64_t a : pf) v += static_cast<double>(a) / 100.0;
        if (hundredths >= 0) v = v * (static_cast<double>(hundredths) / 100.0) / 100.0;
        const double scale = decimals == 0 ? 1.0 : 100.0;
        const double up = static_cast<double>(CeilDiv(exact, step)) / scale;
        const double down = static_cast<double>(FloorDiv(exact, step)) / scale;
        const double gotUp = CTBetrag(v).dAufRunden(decimals);
        const double gotDown = CTBetrag(v).dAbRunden(decimals);
        if (gotUp == up && gotDown == down) continue;
        if (++failures > 10) continue;
        std::string terms;
        for (int64_t a : pf) terms += " " + std::to_string(a);
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", v);
        ADD_FAILURE() << "pfennigs" << terms << ", percent "
                      << (hundredths < 0 ? std::string("none") : std::to_string(static_cast<double>(hundredths) / 100.0))
                      << ", decimals " << decimals << ": value " << text << " up " << gotUp << " (exact " << up
                      << "), down " << gotDown << " (exact " << down << ")";
    }
    EXPECT_EQ(failures, 0) << "of " << kCases;
}

// A sum of up to ten pfennig amounts of up to ten million DM, split in any way, equals the
// amount that it makes by exact arithmetic, and not one a pfennig beside it.
TEST(CTBetrag, ComparesSumsOfPfennigAmountsAsExactArithmeticDoes) {
    std::mt19937_64 random(19991230);
    auto below = [&](int64_t n) { return static_cast<int64_t>(random() % static_cast<uint64_t>(n)); };
    constexpr int kCases = 200000;
    int failures = 0;
    for (int c = 0; c < kCases; ++c) {
        std::vector<int64_t> pf(1 + static_cast<size_t>(below(10)));
        for (int64_t& a : pf) {
            int64_t magnitude = 10;
            for (int64_t d = below(9); d > 0; --d) magnitude *= 10;
            a = below(magnitude + 1) * (below(2) ? 1 : -1);
        }
        double v = 0.0;
        for (int64_t a : pf) v += static_cast<double>(a) / 100.0;
        const int64_t offset = below(3) - 1;  // pfennigs between the sum and the amount compared
        const double other =
            static_cast<double>(std::accumulate(pf.begin(), pf.end(), int64_t{0}) + offset) / 100.0;
        if (CTBetrag(v).bGleich(other) == (offset == 0)) continue;
        if (++failures <= 10) ADD_FAILURE() << "sum " << v << " against " << other;
    }
    EXPECT_EQ(failures, 0) << "of " << kCases;

    // Either way round.
    const struct {
        double a, b;
        bool equal;
    } cases[] = {
        {15019.56 - 2000 + 1 - 0.2 - 0.36, 13020, true},  // 13019.999999999998
        {13019.9999994, 13020, false},                    // beyond the floor
        {1e12 + 0.005, 1e12, true},                       // 64 ulps of a large amount
        {NAN, NAN, false},
        {13020, NAN, false},
        // An amount that is not finite equals only itself: its distance to any other, and the
        // noise of its size, are infinite.
        {INFINITY, 13020, false},
        {-INFINITY, 13020, false},
        {INFINITY, DBL_MAX, false},
        {INFINITY, INFINITY, true},
        {-INFINITY, -INFINITY, true},
        {-INFINITY, INFINITY, false},
        {INFINITY, NAN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTBetrag(c.a).bGleich(c.b), c.equal) << c.a << " against " << c.b;
        EXPECT_EQ(CTBetrag(c.b).bGleich(c.a), c.equal) << c.b << " against " << c.a;
    }
}

TEST(StrmFmt, FormatsNumbersAndDates) {
    EXPECT_STREQ(static_cast<char*>(StrmFmt(1234.5, 1, 2)), "1234.50");
    EXPECT_STREQ(static_cast<char*>(StrmFmt(-0.004, 1, 2)), "-0.00");
    EXPECT_STREQ(static_cast<char*>(StrmFmt(PtDate(1999, 6, 5), DATE_DDMMYYYY)), "05.06.1999");
    EXPECT_STREQ(static_cast<char*>(StrmFmt(PtDate(), DATE_DDMMYYYY)), "00.00.0000");
}

TEST(TWinDebOut, WritesEveryKindToTheReplacedStream) {
    TWinDebOut out;
    std::ostringstream text;
    out.SetStream(&text);
    EXPECT_EQ(out.GetLevel(), 0);
    unsigned short flag = 1;
    out << "a" << PtString("K\xE4") << 5 << flag << 2.5 << "\n";
    EXPECT_EQ(text.str(), "aK\xE4" "512.5\n");
}

TEST(TPtrList, AppendsAtTheEnd) {
    TPtrList list;
    int a = 0, b = 0;
    list.AddTail(&a);
    list.AddTail(&b);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0), &a);
    EXPECT_EQ(list.GetAt(1), &b);
    EXPECT_EQ(list.GetAt(2), nullptr);
}

}  // namespace
