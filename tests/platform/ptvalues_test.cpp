/*
 * Checks two value types independently: that PtDate accepts only real calendar dates, spots the
 * last day of a month and orders by year, month and day, and that PtString keeps raw bytes,
 * reports emptiness and converts leading numbers.
 */
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"

#include <gtest/gtest.h>

namespace {

TEST(PtDate, ValidityIsARealCalendarTest) {
    struct Case {
        PtDate date;
        // Compared with EXPECT_EQ against IsDate(), so IsDate() must give exactly 0 or 1.
        int valid;
        int lastDay;
    };
    // 2000 is a leap year (divisible by 400) but 1900 is not (divisible by 100), so 1900-02-29 is
    // invalid.
    const Case cases[] = {
        {PtDate(), 0, 0},
        {PtDate(1999, 0, 0), 0, 0},
        {PtDate(1999, 2, 31), 0, 0},
        {PtDate(1999, 2, 28), 1, 1},
        {PtDate(2000, 2, 28), 1, 0},
        {PtDate(2000, 2, 29), 1, 1},
        {PtDate(1900, 2, 29), 0, 0},
        {PtDate(1999, 13, 1), 0, 0},
        {PtDate(1999, 12, 31), 1, 1},
        {PtDate(1999, 4, 31), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.IsDate(), c.valid) << c.date.year << "-" << int(c.date.month) << "-" << int(c.date.day);
        EXPECT_EQ(c.date.IsLastDayOfTheMonth(), c.lastDay);
    }
}

TEST(PtDate, OrdersByYearMonthDayWithTheEmptyDateFirst) {
    const PtDate empty;
    EXPECT_TRUE(empty < PtDate(1925, 1, 1));
    EXPECT_TRUE(PtDate(1925, 1, 1) > empty);
    EXPECT_TRUE(empty == PtDate());
    EXPECT_TRUE(PtDate(1999, 5, 31) < PtDate(1999, 6, 1));
    EXPECT_TRUE(PtDate(1998, 12, 31) < PtDate(1999, 1, 1));
    // Even an invalid date like 1999-00-00 orders by its fields.
    EXPECT_TRUE(PtDate(1999, 0, 0) < PtDate(1999, 1, 1));
    EXPECT_TRUE(PtDate(1999, 6, 15) != PtDate(1999, 6, 16));
}

TEST(PtString, KeepsBytesAndConvertsToNumber) {
    PtString s("Kirchensteuer \xE4\"x\"");
    // 14 + 1 (the \xE4 escape) + 3 bytes = 18.
    EXPECT_EQ(s.Len(), 18);
    EXPECT_STREQ(s.StrGet(), "Kirchensteuer \xE4\"x\"");
    EXPECT_TRUE(PtString().IsEmpty());
    s = "";
    EXPECT_TRUE(s.IsEmpty());
    // Reads the leading number and ignores trailing text; text without one gives 0.
    EXPECT_EQ(static_cast<double>(PtString("12.5 DM")), 12.5);
    EXPECT_EQ(static_cast<double>(PtString("abc")), 0.0);
    EXPECT_TRUE(PtString("a") != PtString("b"));
}

}  // namespace
