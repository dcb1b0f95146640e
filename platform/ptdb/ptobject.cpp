/*
 * Stores a record's values in one map keyed by kind and index, keeps sets of objects it does not
 * own, and keeps the list of records awaiting commit. Find and Remove share m_nFound: Find stores
 * the position of its hit, and Remove erases exactly that position and then clears it. Typed
 * getters yield zero or empty both for unwritten keys and for keys holding another type. The
 * pending list guards an ordered vector and a membership set with one mutex.
 */
#include "ptdb/ptbase.h"
#include "ptdb/ptobject.h"

#include <algorithm>

// --- PtObjectSet

int PtObjectSet::Find(PtObject* obj) {
    // On a hit this returns 0, not the position; a hit at the third item stores 2 in m_nFound.
    auto it = std::find(m_Items.begin(), m_Items.end(), obj);
    if (it == m_Items.end()) {
        m_nFound = -1;
        return -1;
    }
    m_nFound = it - m_Items.begin();
    return 0;
}

// The second argument is unused: a new object always goes to the end, and one already present
// stays where it is and 0 is returned.
int PtObjectSet::Insert(PtObject* obj, int) {
    if (!obj) return -1;
    if (std::find(m_Items.begin(), m_Items.end(), obj) != m_Items.end()) return 0;
    m_Items.push_back(obj);
    return 0;
}

int PtObjectSet::Remove(int) {
    // Without a successful Find since the last Remove or Clear, m_nFound is -1 and this fails; the
    // upper bound also catches a vector shrunk through Items().
    if (m_nFound < 0 || m_nFound >= static_cast<long>(m_Items.size())) return -1;
    m_Items.erase(m_Items.begin() + m_nFound);
    m_nFound = -1;
    return 0;
}

// --- PtObject

PtObject::PtObject(PtBase* db, uint16_t classNumber) : PtTransactionResourceHandle(db) {
    m_ClassId.m_Number = classNumber;
    (db ? *db : PtBase::Orphans()).Adopt(this);
}

PtObject::~PtObject() = default;

int PtObject::Activate(int, int) { return 0; }

double PtObject::GetDouble(PtValueKind kind, int index) const {
    auto it = m_Values.find({kind, index});
    if (it == m_Values.end()) return 0.0;
    // get_if is null when the key holds another alternative, e.g. GetDouble(PtKindString, i) over
    // a stored PtString gives 0.0.
    const double* v = std::get_if<double>(&it->second);
    return v ? *v : 0.0;
}
void PtObject::SetDouble(PtValueKind kind, int index, double v) { m_Values[{kind, index}] = v; }

PtString PtObject::GetString(int index) const {
    auto it = m_Values.find({PtKindString, index});
    if (it == m_Values.end()) return PtString();
    const PtString* v = std::get_if<PtString>(&it->second);
    return v ? *v : PtString();
}
void PtObject::SetString(int index, const PtString& v) { m_Values[{PtKindString, index}] = v; }

PtDate PtObject::GetDate(int index) const {
    auto it = m_Values.find({PtKindDate, index});
    if (it == m_Values.end()) return PtDate();
    const PtDate* v = std::get_if<PtDate>(&it->second);
    return v ? *v : PtDate();
}
void PtObject::SetDate(int index, const PtDate& v) { m_Values[{PtKindDate, index}] = v; }

int32_t PtObject::GetInt(int index) const {
    auto it = m_Values.find({PtKindInt, index});
    if (it == m_Values.end()) return 0;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}
void PtObject::SetInt(int index, int32_t v) { m_Values[{PtKindInt, index}] = v; }

int64_t PtObject::GetLong(int index) const {
    auto it = m_Values.find({PtKindLong, index});
    if (it == m_Values.end()) return 0;
    const int64_t* v = std::get_if<int64_t>(&it->second);
    return v ? *v : 0;
}
void PtObject::SetLong(int index, int64_t v) { m_Values[{PtKindLong, index}] = v; }

uint32_t PtObject::GetMemberFlags(PtValueKind kind, int index) const {
    auto it = m_MemberFlags.find({kind, index});
    return it == m_MemberFlags.end() ? 0 : it->second;
}

void PtObject::SetMemberFlags(PtValueKind kind, int index, uint32_t flags) {
    // Zero erases the entry, so the map holds only non-zero flags while a read of that key still
    // gives 0.
    if (flags)
        m_MemberFlags[{kind, index}] = flags;
    else
        m_MemberFlags.erase({kind, index});
}

// --- PtPendingList

int PtPendingList::Append(PtObject* obj) {
    if (!obj) return -1;
    std::lock_guard lock(m_Lock);
    // The set decides membership: a second Append of a record keeps its first place and still
    // returns 0.
    if (m_Index.insert(obj).second) m_Items.push_back(obj);
    return 0;
}

bool PtPendingList::Contains(const PtObject* obj) const {
    std::lock_guard lock(m_Lock);
    return m_Index.count(obj) != 0;
}

size_t PtPendingList::Size() const {
    std::lock_guard lock(m_Lock);
    return m_Items.size();
}

PtObject* PtPendingList::At(size_t i) const {
    std::lock_guard lock(m_Lock);
    return i < m_Items.size() ? m_Items[i] : nullptr;
}

std::vector<PtObject*> PtPendingList::Of(const PtBase* db) const {
    std::lock_guard lock(m_Lock);
    std::vector<PtObject*> found;
    for (PtObject* o : m_Items)
        if (o->GetBase() == db) found.push_back(o);
    return found;
}

std::vector<PtObject*> PtPendingList::Take(const PtBase* db) {
    std::lock_guard lock(m_Lock);
    std::vector<PtObject*> taken, kept;
    // One pass keeps order in both halves: A(db1), B(db2), C(db1) taken for db1 gives [A, C] and
    // leaves [B].
    for (PtObject* o : m_Items) (o->GetBase() == db ? taken : kept).push_back(o);
    for (PtObject* o : taken) m_Index.erase(o);
    m_Items = std::move(kept);
    return taken;
}

void PtPendingList::Clear() {
    std::lock_guard lock(m_Lock);
    m_Items.clear();
    m_Index.clear();
}

PtPendingList& PtGetPendingList() {
    // Never destroyed: databases that die at exit still take their records off it.
    static PtPendingList* s_List = new PtPendingList;
    return *s_List;
}
