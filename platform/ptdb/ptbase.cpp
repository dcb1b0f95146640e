// The in-memory side of a database: objects, roots, class factories, the pending list.
// The file side (Create, Open, Commit, Close) is in ptstore.cpp.
#include "ptdb/ptbase.h"

#include <shared_mutex>

namespace {
// Written when libraries load and read by every Open, possibly in several threads at once.
std::shared_mutex& ClassesLock() {
    static std::shared_mutex s_Lock;
    return s_Lock;
}
std::map<uint16_t, PtBase::Factory>& Classes() {
    static std::map<uint16_t, PtBase::Factory> s_Classes;
    return s_Classes;
}
}  // namespace

PtBinding::PtBinding() = default;

PtBinding::~PtBinding() { Watch(nullptr); }

void PtBinding::Watch(PtBase* db) {
    if (db == m_pWatched) return;
    if (PtBase* old = m_pWatched) {
        std::lock_guard lock(old->m_BindingsLock);
        old->Unlink(this);
    }
    m_pWatched = db;
    if (db) {
        std::lock_guard lock(db->m_BindingsLock);
        m_pNext = db->m_pBindings;
        if (m_pNext) m_pNext->m_pPrev = this;
        db->m_pBindings = this;
    }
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
    // Each binding leaves the list before it is told, so whatever it destroys on the way, the
    // walk goes on from the list as it stands then.
    for (;;) {
        PtBinding* b;
        {
            std::lock_guard lock(m_BindingsLock);
            b = m_pBindings;
            if (!b) break;
            Unlink(b);
            b->m_pWatched = nullptr;
        }
        b->ReleaseBase(this);
    }
    Close();
    // Records of this database cannot be written any more.
    PtGetPendingList().Take(this);
}

void PtBase::Unlink(PtBinding* b) {
    if (b->m_pPrev)
        b->m_pPrev->m_pNext = b->m_pNext;
    else
        m_pBindings = b->m_pNext;
    if (b->m_pNext) b->m_pNext->m_pPrev = b->m_pPrev;
    b->m_pPrev = b->m_pNext = nullptr;
}

void PtBase::Adopt(PtObject* obj) {
    std::lock_guard lock(m_ObjectsLock);
    obj->m_nId = m_nNextId < kIdLimit ? m_nNextId++ : 0;
    m_Objects.emplace_back(obj);
}

PtResult PtBase::Fail(PtResult r, std::string message) {
    m_LastError = std::move(message);
    return r;
}

void PtBase::SetRoot(const std::string& name, PtObject* obj) {
    if (obj && obj->GetBase() != this) return;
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

void PtBase::RegisterClass(uint16_t classNumber, Factory make) {
    std::unique_lock lock(ClassesLock());
    Classes()[classNumber] = make;
}

PtBase::Factory PtBase::FindClass(uint16_t classNumber) {
    std::shared_lock lock(ClassesLock());
    auto it = Classes().find(classNumber);
    return it == Classes().end() ? nullptr : it->second;
}

PtBase& PtBase::Orphans() {
    static PtBase s_Orphans;
    return s_Orphans;
}
