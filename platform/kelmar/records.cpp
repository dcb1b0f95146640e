/*
 * Finds and lazily creates the set and reference entries of records, finds sub-records by number,
 * and registers the record classes with the database during static initialization. Entries are
 * cached in maps on the owning record, keyed by entry number, so repeated requests for one number
 * return the same object. Every lookup returns 0 with the object, or -1 with out set to null.
 */
#include "kelmar/records.h"
#include "kelmar/storelist.h"

void StSubObjectMengeEintrag::SetParent(StFormularDimension* parent) { m_pOwner = parent; }
void StSubObjectMengeEintrag::SetParent(StFormular* parent) { m_pOwner = parent; }

int StSubObjectMengeEintragOnDemandCSet::Get(StSubObjectMengeEintrag*& out, long q, PtBase* db) {
    out = nullptr;
    auto it = m_pHolder->m_OnDemandEntries.find(q);
    // A cached entry of another class yields -1 and is left in place, not replaced.
    if (it != m_pHolder->m_OnDemandEntries.end()) {
        out = dynamic_cast<StSubObjectMengeEintrag*>(it->second);  // a damaged file may hold anything
        return out ? 0 : -1;
    }
    // Without a database nothing is made; a later call that passes one creates the entry.
    if (!db) return -1;
    out = new StSubObjectMengeEintrag(db);
    out->m_pOwner = m_pHolder;
    m_pHolder->m_OnDemandEntries[q] = out;
    return 0;
}

int DbBase::GetDimension(StFormularDimension*& out, long k) {
    out = nullptr;
    if (m_bFailLookups) return -1;
    // Scans the sub-records in order; the first with number k wins.
    for (PtObject* o : m_SubRecords.Items()) {
        auto* sub = dynamic_cast<StFormularDimension*>(o);
        if (sub && sub->m_DimensionNr == k) {
            out = sub;
            return 0;
        }
    }
    return -1;
}

namespace {
template <class Entry>
int GetEntry(DbBase* record, Entry*& out, long s) {
    out = nullptr;
    if (record->m_bFailLookups) return -1;
    auto it = record->m_SetEntries.find(s);
    if (it != record->m_SetEntries.end()) {
        out = dynamic_cast<Entry*>(it->second);
        return out ? 0 : -1;
    }
    // The new entry is made in the record's own database, so a record without one gets -1.
    if (!record->GetBase()) return -1;
    out = new Entry(record->GetBase());
    out->m_pOwner = record;
    record->m_SetEntries[s] = out;
    return 0;
}
}  // namespace

int DbBase::GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, long s) { return GetEntry(this, out, s); }
int DbBase::GetFormularMengeEintrag(FormularMengeEintrag*& out, long s) { return GetEntry(this, out, s); }

int ST_GetSubObjectMengeEintrag(PtObject* record, StSubObjectMengeEintragOnDemandCSet& set,
                                StSubObjectMengeEintrag*& out, long q, PtBase* db) {
    out = nullptr;
    // Only a DbBase holder can force a failure; any other holder goes straight to the set.
    if (auto* r = dynamic_cast<DbBase*>(record); r && r->m_bFailLookups) return -1;
    return set.Get(out, q, db);
}

SteuernStoreList* GetGlobalStoreList() {
    // Built on first call and shared by every caller.
    static SteuernStoreList s_List;
    return &s_List;
}

namespace {
// How the database makes empty objects of each class when it loads them.
template <class T>
PtObject* Make(PtBase* db) { return new T(db); }

struct RegisterRecordClasses {
    RegisterRecordClasses() {
        PtBase::RegisterClass(ClassIdVerweis1129, &Make<StFormular>);
        PtBase::RegisterClass(ClassIdFormularDimension, &Make<StFormularDimension>);
        PtBase::RegisterClass(ClassIdVerweis1130, &Make<StFormularVerweisDimension>);
        PtBase::RegisterClass(ClassIdSteuerErklaerungsAlternative, &Make<StSteuerErklaerungsAlternative>);
        PtBase::RegisterClass(ClassIdProjektVj, &Make<StProjektVj>);
        PtBase::RegisterClass(ClassIdSubObjectMengeEintrag, &Make<StSubObjectMengeEintrag>);
        PtBase::RegisterClass(ClassIdFormularMengeEintrag, &Make<FormularMengeEintrag>);
    }
} g_Register;
}  // namespace
