#include "kelmar/sets.h"

#include <algorithm>

namespace {

// Picks the index that a walk asks for; -1 when there is no such element.
long Position(long n, long current, long position, PtSeekMode mode) {
    long i = -1;
    switch (mode) {
    case SeekAbsolute: i = position; break;
    case SeekRelative: i = current + position; break;
    case SeekFromEnd: i = n - 1 - position; break;
    }
    return (i >= 0 && i < n) ? i : -1;
}

// Orders query rows by their sort value; rows without one come first.
bool Less(const MapQuery::Value* a, const MapQuery::Value* b) {
    if (!a || !b) return !a && b;
    auto number = [](const MapQuery::Value& v, double& out) {
        if (auto* d = std::get_if<double>(&v.m_Value)) return out = *d, true;
        if (auto* i = std::get_if<int>(&v.m_Value)) return out = *i, true;
        if (auto* l = std::get_if<long>(&v.m_Value)) return out = double(*l), true;
        return false;
    };
    double x = 0, y = 0;
    if (number(*a, x) && number(*b, y)) return x < y;
    if (auto* s = std::get_if<PtString>(&a->m_Value))
        if (auto* t = std::get_if<PtString>(&b->m_Value)) return *s < *t;
    if (auto* d = std::get_if<PtDate>(&a->m_Value))
        if (auto* e = std::get_if<PtDate>(&b->m_Value)) return *d < *e;
    return false;
}

// The element map of a record of the class a set holds; none for a record of another class.
template <class Record, class Set>
MapBase* ElementOf(Set& set, PtObject* record) {
    auto* r = dynamic_cast<Record*>(record);
    return r ? set.CreateElementMap(r) : nullptr;
}

bool InBase(const PtObject* r, const PtBase* db) { return r && r->GetBase() == db; }

bool Equals(const MapQuery::Value* v, int want) {
    if (!v) return false;
    if (auto* i = std::get_if<int>(&v->m_Value)) return *i == want;
    if (auto* l = std::get_if<long>(&v->m_Value)) return *l == want;
    return false;
}

}  // namespace

// --- MapSetCore

MapSetCore::~MapSetCore() = default;

void MapSetCore::ReleaseBase(PtBase* db) {
    if (InBase(m_pEntry, db) || InBase(m_pCurrent, db)) Bind(InBase(m_pEntry, db) ? nullptr : m_pEntry);
    Forget(db);
}

void MapSetCore::Forget(PtBase* db) {
    std::erase_if(m_Local, [db](const PtObject* r) { return InBase(r, db); });
    std::erase_if(m_Open, [db](const auto& open) { return InBase(open.first, db); });
}

void MapSetCore::Bind(PtObject* entry) {
    m_pEntry = entry;
    m_nCurrent = m_nCurrentAll = -1;
    m_pCurrent = nullptr;
    if (!entry) return;  // still watches the records it holds
    PtBase* db = entry->GetBase();
    if (Watched() && Watched() != db) Forget(Watched());  // out of reach from now on
    Watch(db);
}

std::vector<PtObject*> MapSetCore::Visible() const {
    const std::vector<PtObject*>& all = All();
    std::vector<PtObject*> visible;
    visible.reserve(all.size());
    for (PtObject* r : all)
        if (r && r->m_Exclusion == 0) visible.push_back(r);
    return visible;
}

long MapSetCore::GetNum() { return static_cast<long>(Visible().size()); }

MapBase* MapSetCore::FindOpen(const PtObject* record) const {
    auto it = m_Open.find(record);
    return it == m_Open.end() ? nullptr : it->second;
}

MapBase* MapSetCore::Open(PtObject* record) {
    if (MapBase* m = FindOpen(record)) return m;
    MapBase* m = MakeElementMap(record);
    if (!m) return nullptr;
    m_Owned.emplace_back(m);
    m_Open[record] = m;
    m->SetObjektPfadParent(GetObjektPfad());
    return m;
}

int MapSetCore::TakeAt(MapBase*& out, long position, PtSeekMode mode) {
    out = nullptr;
    const std::vector<PtObject*>& all = All();
    const long n = static_cast<long>(all.size());
    // One step on from the element taken last goes on from where it stands, so that a walk
    // over the set costs one look at each element, not one look at the set per step.
    if (mode == SeekRelative && (position == 1 || position == -1) && m_pCurrent && m_nCurrentAll >= 0 &&
        m_nCurrentAll < n && all[m_nCurrentAll] == m_pCurrent) {
        for (long i = m_nCurrentAll + position; i >= 0 && i < n; i += position) {
            if (!all[i] || all[i]->m_Exclusion != 0) continue;
            out = Open(all[i]);
            if (!out) return -1;
            m_nCurrent += position;
            m_nCurrentAll = i;
            m_pCurrent = all[i];
            return 0;
        }
        return -1;
    }
    std::vector<long> visible;  // places in all
    visible.reserve(all.size());
    for (long i = 0; i < n; ++i)
        if (all[i] && all[i]->m_Exclusion == 0) visible.push_back(i);
    long i = Position(static_cast<long>(visible.size()), m_nCurrent, position, mode);
    if (i < 0) return -1;
    PtObject* record = all[visible[i]];
    out = Open(record);
    if (!out) return -1;
    m_nCurrent = i;
    m_nCurrentAll = visible[i];
    m_pCurrent = record;
    return 0;
}

int MapSetCore::baseUnget(MapBase* element) { return element ? 0 : -1; }

int MapSetCore::AppendMap(MapBase* element) {
    if (!element) return -1;
    // Whoever appends lets go of the map (callers do not look at the result), so the set
    // keeps it even when it cannot be an element.
    if (std::none_of(m_Owned.begin(), m_Owned.end(), [&](const auto& m) { return m.get() == element; }))
        m_Owned.emplace_back(element);
    PtObject* record = element->m_pObject;
    if (!record) return -1;
    // A set holds the records of one database, which it watches; a record of another would be
    // left dangling when that database goes, and no commit could write the link to it.
    PtBase* db = record->GetBase();
    if (m_pEntry ? db != m_pEntry->GetBase() : (db && Watched() && db != Watched())) return -1;
    if (db && !m_pEntry) Watch(db);
    if (m_pEntry)
        m_pEntry->m_Elements.Insert(record, 1);
    else if (std::find(m_Local.begin(), m_Local.end(), record) == m_Local.end())
        m_Local.push_back(record);
    if (!FindOpen(record)) m_Open[record] = element;
    return 0;
}

int MapSetCore::RefreshOpenObjects() {
    for (PtObject* r : Visible())
        if (MapBase* m = FindOpen(r)) m->Refresh();
    return 0;
}

int MapSetCore::LoadAllObjects() {
    // One LoadAll reaches the whole tree below a map, however many sets deep: an element
    // opened here has loaded itself, but the elements of its own sets are still closed.
    for (PtObject* r : Visible()) {
        if (MapBase* m = FindOpen(r))
            m->LoadAll();
        else if (MapBase* made = Open(r); made && made->m_bHoldsSets)
            made->LoadAll();
    }
    return 0;
}

int MapSetCore::StoreOpenObjects() {
    for (PtObject* r : All())
        if (MapBase* m = FindOpen(r)) m->Store(1, 0);
    return StoreSet();
}

// The membership of a set is written with the record that holds its entry.
int MapSetCore::StoreSet() { return 0; }

int MapSetCore::RemoveFlags(unsigned long mask) {
    for (PtObject* r : Visible())
        if (MapBase* m = FindOpen(r)) m->ResetAllFlags(mask);
    return 0;
}

int MapSetCore::GetDatenListe(SteuernDatenListe& list, bool namesOnly) {
    for (PtObject* r : Visible())
        if (MapBase* m = FindOpen(r)) m->GetDatenListe(list, namesOnly);
    return 0;
}

// --- MapSet

MapBase* MapSet::MakeElementMap(PtObject* record) { return ElementOf<StFormularDimension>(*this, record); }

int MapSet::GetByKey(FormularDimensionMapBase*& out, const MapObjectKey&) {
    out = nullptr;
    return -1;
}

int MapSet::CreateDummyObjectsAllKeys(FormularDimensionMapBase*& out, bool) {
    out = nullptr;  // no key table is known here
    return -1;
}

int MapSet::Query(MapQuery* query, DependMapSet* result) {
    if (!query || !result) return -1;
    struct Row {
        FormularDimensionMapBase* map;
        std::unique_ptr<MapQuery> values;
    };
    std::vector<Row> rows;
    for (PtObject* r : Visible()) {
        auto* m = static_cast<FormularDimensionMapBase*>(Open(r));
        if (!m) continue;
        auto values = std::make_unique<MapQuery>();
        m->FillQuery(values.get());
        bool keep = std::all_of(query->m_EQ.begin(), query->m_EQ.end(),
                                [&](const auto& eq) { return Equals(values->Find(eq.first), eq.second); });
        if (keep) rows.push_back({m, std::move(values)});
    }
    if (!query->m_SortMember.IsEmpty()) {
        const PtString& key = query->m_SortMember;
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Row& a, const Row& b) { return Less(a.values->Find(key), b.values->Find(key)); });
    }
    std::vector<FormularDimensionMapBase*> maps;
    for (const Row& row : rows) maps.push_back(row.map);
    result->SetRows(std::move(maps));
    return 0;
}

// --- MapFormularSet

MapBase* MapFormularSet::MakeElementMap(PtObject* record) { return ElementOf<StFormular>(*this, record); }

// --- DependMapSet

void DependMapSet::SetRows(std::vector<FormularDimensionMapBase*> rows) {
    m_Rows = std::move(rows);
    m_nCurrent = -1;
}

int DependMapSet::baseGet(FormularDimensionMapBase*& out, long position, PtSeekMode mode) {
    out = nullptr;
    long i = Position(GetNum(), m_nCurrent, position, mode);
    if (i < 0 || !m_Rows[i]) return -1;
    out = m_Rows[i];
    m_nCurrent = i;
    return 0;
}

// --- QRefMapSet

MapBase* QRefMapSet::MakeElementMap(PtObject* record) { return ElementOf<StFormularDimension>(*this, record); }

int QRefMapSet::AddReference(StFormularDimension* record) {
    if (!m_pEntry || !record || record->GetBase() != m_pEntry->GetBase()) return -1;
    return m_pEntry->m_Elements.Insert(record, 1);
}

int QRefMapSet::RemoveReference(StFormularDimension* record) {
    if (!m_pEntry || m_pEntry->m_Elements.Find(record) != 0) return -1;
    return m_pEntry->m_Elements.Remove(1);
}

// --- QRefMapOnDemand

FormularDimensionMapBase* QRefMapOnDemand::GetObject() {
    std::vector<PtObject*> visible = Visible();
    return visible.empty() ? nullptr : static_cast<FormularDimensionMapBase*>(Open(visible.front()));
}

int QRefMapOnDemand::RefreshObject() {
    std::vector<PtObject*> visible = Visible();
    if (visible.empty()) return 0;
    if (MapBase* m = FindOpen(visible.front())) return m->Refresh();
    return 0;
}

int QRefMapOnDemand::StoreObject(int deep, int noStoreList) {
    std::vector<PtObject*> visible = Visible();
    if (visible.empty()) return 0;
    if (MapBase* m = FindOpen(visible.front())) return m->Store(deep, noStoreList);
    return 0;
}

int QRefMapOnDemand::SetReference(StFormularDimension* record) {
    if (!m_pEntry || (record && record->GetBase() != m_pEntry->GetBase())) return -1;
    m_pEntry->m_Elements.Clear();
    if (record) m_pEntry->m_Elements.Insert(record, 1);
    return 0;
}
