#pragma once
// Formatted text of a number or date, for debug lines.
#include <string>

class PtDate;

enum TYPE_DATE { DATE_DDMMYYYY = 0 };

class StrmFmt {
public:
    // value with at least `width` characters and `decimals` decimals
    StrmFmt(double value, int width, int decimals);
    // format 0: dd.mm.yyyy
    StrmFmt(const PtDate& date, TYPE_DATE format);
    operator char*() { return m_Text.data(); }
    const char* c_str() const { return m_Text.c_str(); }

private:
    std::string m_Text;
};
