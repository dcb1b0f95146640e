#include "brunmo/betrag.h"
#include "brunmo/ptrlist.h"
#include "brunmo/strmfmt.h"
#include "brunmo/windeb.h"
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"

#include <gtest/gtest.h>

#include <sstream>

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
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CTBetrag(c.value).dAufRunden(c.decimals), c.up) << c.value;
        EXPECT_DOUBLE_EQ(CTBetrag(c.value).dAbRunden(c.decimals), c.down) << c.value;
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
