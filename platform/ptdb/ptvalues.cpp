/*
 * Converts a text to its leading number via strtod and checks calendar dates, counting 29 days in
 * February of a Gregorian leap year.
 */
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"

#include <cstdlib>

PtString::operator double() const {
    return std::strtod(m_Text.c_str(), nullptr);
}

int PtDate::DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    if (m == 2) {
        // Worked: 1996 and 2000 are leap years, 1900 is not.
        bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return leap ? 29 : 28;
    }
    return kDays[m - 1];
}

int PtDate::IsDate() const {
    if (year <= 0 || month < 1 || month > 12 || day < 1) return 0;
    return day <= DaysInMonth(year, month) ? 1 : 0;
}

int PtDate::IsLastDayOfTheMonth() const {
    return IsDate() && day == DaysInMonth(year, month) ? 1 : 0;
}
