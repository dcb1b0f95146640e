#pragma once
// Shared pieces of the children's tests.
#include "estbase/src/e99kind.h"

#include "brunmo/windeb.h"

#include <sstream>
#include <string>

// d.m.y
inline PtDate D(int d, int m, int y) { return PtDate(y, m, d); }

// An own-income record of the child, created the way the host asks for one by name.
inline EST99EinnahmenDritter* CreateEinnahmen(EST99Kind& kind, const char* member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = 1;
    kind.AnswerRequest(r);
    return static_cast<EST99EinnahmenDritter*>(r.m_pResult);
}

// Captures the task's debug stream at a given level for the life of the object.
class DebugCapture {
public:
    explicit DebugCapture(int level) : m_Out(GetCurrentTaskWindeb()) {
        m_OldLevel = m_Out.GetLevel();
        m_OldStream = m_Out.SetStream(&m_Text);
        m_Out.SetLevel(level);
    }
    ~DebugCapture() {
        m_Out.SetStream(m_OldStream);
        m_Out.SetLevel(m_OldLevel);
    }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;
    std::string Text() const { return m_Text.str(); }

private:
    TWinDebOut& m_Out;
    std::ostringstream m_Text;
    std::ostream* m_OldStream = nullptr;
    int m_OldLevel = 0;
};
