#pragma once
// Date of the object database. The empty date (all fields 0) lies before every real date.
#include <cstdint>

class PtDate {
public:
    PtDate() = default;
    PtDate(int16_t y, uint8_t m, uint8_t d) : year(y), month(m), day(d) {}

    bool operator==(const PtDate& o) const { return year == o.year && month == o.month && day == o.day; }
    bool operator!=(const PtDate& o) const { return !(*this == o); }
    bool operator<(const PtDate& o) const { return Key() < o.Key(); }
    bool operator>(const PtDate& o) const { return Key() > o.Key(); }
    bool operator<=(const PtDate& o) const { return Key() <= o.Key(); }
    bool operator>=(const PtDate& o) const { return Key() >= o.Key(); }

    // A real calendar date (leap years included); the empty date and 31.02. are not.
    int IsDate() const;
    int IsLastDayOfTheMonth() const;
    bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }

    static int DaysInMonth(int year, int month);

    int16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;

private:
    int64_t Key() const { return (static_cast<int64_t>(year) << 16) | (month << 8) | day; }
};
