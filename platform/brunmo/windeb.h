#pragma once
// The debug stream of a task. Callers read the level before each line and write only above 0.
// The process has one: a host sets its level and stream before it starts threads; writes from
// several threads at once are safe, and their lines may interleave.
#include <iosfwd>

class PtString;

class TWinDebOut {
public:
    TWinDebOut();
    TWinDebOut& operator<<(const char* text);
    TWinDebOut& operator<<(char* text) { return *this << static_cast<const char*>(text); }
    TWinDebOut& operator<<(const PtString& text);
    TWinDebOut& operator<<(int value);
    TWinDebOut& operator<<(unsigned short value);
    TWinDebOut& operator<<(double value);

    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }
    // Where lines go (standard error by default); returns the previous target.
    std::ostream* SetStream(std::ostream* out);

    std::ostream* m_pOut;
    int m_nLevel = 0;
};

TWinDebOut& GetCurrentTaskWindeb();
