#pragma once
// Text of the object database: exact bytes, 8-bit texts (code page 1252) stay as they are.
#include <string>

class PtString {
public:
    PtString() = default;
    PtString(const char* text) : m_Text(text ? text : "") {}
    PtString(const char* bytes, size_t len) : m_Text(bytes, len) {}
    explicit PtString(std::string text) : m_Text(std::move(text)) {}

    PtString& operator=(const char* text) { m_Text = text ? text : ""; return *this; }

    bool operator==(const PtString& o) const { return m_Text == o.m_Text; }
    bool operator!=(const PtString& o) const { return m_Text != o.m_Text; }
    bool operator<(const PtString& o) const { return m_Text < o.m_Text; }

    const char* StrGet() const { return m_Text.c_str(); }
    // Texts of a record are short; longer ones report the 16-bit maximum.
    unsigned short Len() const { return m_Text.size() > 0xFFFF ? 0xFFFF : static_cast<unsigned short>(m_Text.size()); }
    bool IsEmpty() const { return m_Text.empty(); }
    // The leading number of the text, 0 when there is none.
    operator double() const;

    const std::string& Str() const { return m_Text; }

private:
    std::string m_Text;
};
