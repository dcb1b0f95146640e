// The in-memory side of a database: objects, roots, class factories, the pending list.
// The file side (Create, Open, Commit, Close) is in ptstore.cpp.
#include "ptdb/ptbase.h"

namespace {
std::map<uint16_t, PtBase::Factory>& Classes() {
    static std::map<uint16_t, PtBase::Factory> s_Classes;
    return s_Classes;
}

// Every binding that lives, newest first. Never destroyed: bindings that die at exit still
// take themselves out.
PtBinding*& Bindings() {
    static PtBinding* s_First = nullptr;
    return s_First;
}
}  // namespace

PtBinding::PtBinding() {
    PtBinding*& first = Bindings();
    m_pNext = first;
    if (first) first->m_pPrev = this;
    first = this;
}

PtBinding::~PtBinding() {
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    else
        Bindings() = m_pNext;
    if (m_pNext) m_pNext->m_pPrev = m_pPrev;
}

void PtBinding::ReleaseBase(PtBase*) {}

const char* PtResultText(PtResult r) {
    switch (r) {
    case PtOk: return "ok";
    case PtErrNotFound: return "not found";
    case PtErrNotADatabase: return "not a database";
    case PtErrSchema: return "not a database of this program";
    case PtErrVersion: return "unknown format version";
    case PtErrCorrupt: return "damaged";
    case PtErrReadOnly: return "read-only";
    case PtErrLocked: return "locked";
    case PtErrIO: return "disk error";
    case PtErrState: return "wrong state";
    case PtErrExists: return "exists already";
    case PtErrUnknownClass: return "unknown record class";
    case PtErrMemory: return "out of memory";
    case PtErrUnfinished: return "unfinished save";
    }
    return "unknown result";
}

PtBase::PtBase() = default;

PtBase::~PtBase() {
    // Maps and sets that outlive this database let go of its objects while they still exist.
    for (PtBinding *b = Bindings(), *next = nullptr; b; b = next) {
        next = b->m_pNext;
        b->ReleaseBase(this);
    }
    Close();
    // Records of this database cannot be written any more.
    PtGetPendingList().Take(this);
}

void PtBase::Adopt(PtObject* obj) {
    obj->m_nId = m_nNextId < kIdLimit ? m_nNextId++ : 0;
    m_Objects.emplace_back(obj);
}

PtResult PtBase::Fail(PtResult r, std::string message) {
    m_LastError = std::move(message);
    return r;
}

void PtBase::SetRoot(const std::string& name, PtObject* obj) {
    if (obj)
        m_Roots[name] = obj;
    else
        m_Roots.erase(name);
}

PtObject* PtBase::GetRoot(const std::string& name) const {
    auto it = m_Roots.find(name);
    return it == m_Roots.end() ? nullptr : it->second;
}

std::vector<PtObject*> PtBase::FindByClass(uint16_t classNumber) const {
    std::vector<PtObject*> found;
    for (const auto& o : m_Objects)
        if (o->m_ClassId.m_Number == classNumber) found.push_back(o.get());
    return found;
}

void PtBase::RegisterClass(uint16_t classNumber, Factory make) { Classes()[classNumber] = make; }

PtBase::Factory PtBase::FindClass(uint16_t classNumber) {
    auto it = Classes().find(classNumber);
    return it == Classes().end() ? nullptr : it->second;
}

PtBase& PtBase::Orphans() {
    static PtBase s_Orphans;
    return s_Orphans;
}
