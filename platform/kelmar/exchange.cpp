/*
 * Converts member flags to and from bits, keeps member lists keyed by name, builds field-list
 * entries and fills the query and import collectors. All three entry factories read one
 * process-wide test switch, set through SetFailDatenListEntries. Each collector constructor points
 * its exchange back at itself.
 */
#include "kelmar/collectors.h"
#include "kelmar/datenliste.h"
#include "kelmar/exchange.h"
#include "kelmar/maps.h"

// --- flags and member list

unsigned long MapFlags::Bits() const {
    // Each nonzero flag sets its bit: JW and Fibu set give 0x6.
    unsigned long bits = 0;
    if (m_bGetippteNull) bits |= FlagGetippteNull;
    if (m_bJW) bits |= FlagJW;
    if (m_bFibu) bits |= FlagFibu;
    return bits;
}

MapFlags MapFlags::FromBits(unsigned long bits) {
    MapFlags f;
    // Bits other than the three are dropped and each flag becomes 0 or 1, so 0x7 gives all three
    // flags 1.
    f.m_bGetippteNull = (bits & FlagGetippteNull) ? 1 : 0;
    f.m_bJW = (bits & FlagJW) ? 1 : 0;
    f.m_bFibu = (bits & FlagFibu) ? 1 : 0;
    return f;
}

MemberListEntry* MemberList::FindByName(const PtString& name) {
    for (auto& e : m_Entries)
        if (e.m_Name == name) return &e;
    return nullptr;
}

// First entry with that address; only the address as stored by Add can match.
MemberListEntry* MemberList::FindByAddress(const void* address) {
    for (auto& e : m_Entries)
        if (e.m_pAddress == address) return &e;
    return nullptr;
}

// A repeated name replaces the whole entry, including its index, type, address and flags; the
// returned reference is void after a later append.
MemberListEntry& MemberList::Add(const MemberListEntry& entry) {
    if (MemberListEntry* e = FindByName(entry.m_Name)) {
        *e = entry;
        return *e;
    }
    m_Entries.push_back(entry);
    return m_Entries.back();
}

// The action is not used; a null list gives -1, otherwise the member is added or updated and 0
// returned.
int AddFlags(int, MemberList* list, const MapFlags& flags, int index, const PtString& name, void* address,
             FeldTyp typ) {
    if (!list) return -1;
    list->Add(MemberListEntry{name, index, typ, address, flags});
    return 0;
}

// --- field lists

namespace {
bool g_FailEntries = false;
}

void SetFailDatenListEntries(bool fail) { g_FailEntries = fail; }

void SteuernDatenListFieldData::Set(void* value, FeldTyp typ, const MapFlags& flags) {
    m_pValue = value;
    m_Typ = typ;
    m_Flags = flags;
    m_bSet = true;
}

SteuernDatenListe::~SteuernDatenListe() {
    for (void* p : m_Items) delete static_cast<SteuernDatenListeEntry*>(p);
}

// The second and fourth parameters are not used.
SteuernDatenListeEntryField* CreateSteuernDatenListFieldEntry(const char* name, const char*, FeldTyp typ, bool) {
    if (g_FailEntries || !name) return nullptr;
    auto* e = new SteuernDatenListeEntryField;
    e->m_Name = name;
    e->m_FeldTyp = typ;
    return e;
}

SteuernDatenListeEntry* CreateSteuernDatenListObjectBeziehungEntry(TYP_STDLE kind, const char* memberName,
                                                                   const char* objectName, const char* className,
                                                                   void* key) {
    // Unlike the other two factories this one checks no argument, only the test switch.
    if (g_FailEntries) return nullptr;
    auto* e = new SteuernDatenListeEntry(SteuernDatenListeEntry::KindRelation);
    e->m_Typ = kind;
    e->m_MemberName = memberName;
    e->m_ObjectName = objectName;
    e->m_ClassName = className;
    e->m_pKey = key;
    return e;
}

SteuernDatenListeEntryEndBlock* CreateSteuernDatenListEndBlockEntry(SteuernDatenListeEntry* block) {
    if (g_FailEntries || !block) return nullptr;
    auto* e = new SteuernDatenListeEntryEndBlock;
    e->m_pBlock = block;
    return e;
}

// --- query

MapQuery::MapQuery() : m_Exchange(0, StDataExchange::ActionQuery) { m_Exchange.m_pQuery = this; }

void MapQuery::SortBy(const PtString& member, PtSortOp op) {
    m_SortMember = member;
    m_SortOp = op;
}

void MapQuery::SetEQ(const PtString& member, int value) { m_EQ.emplace_back(member, value); }

// Each setter appends, even for a name already present, so Find returns the earliest value.
void MapQuery::SetValueBetrag(const PtString& name, double v) { m_Values.push_back({name, Betrag, v}); }
void MapQuery::SetValueProzent(const PtString& name, double v) { m_Values.push_back({name, Prozent, v}); }
void MapQuery::SetValue(const PtString& name, const PtString& v) { m_Values.push_back({name, Text, v}); }
void MapQuery::SetValue(const PtString& name, const PtDate& v) { m_Values.push_back({name, Date, v}); }
void MapQuery::SetValue(const PtString& name, int v) { m_Values.push_back({name, Int, v}); }
void MapQuery::SetValue(const PtString& name, long v) { m_Values.push_back({name, Long, v}); }

const MapQuery::Value* MapQuery::Find(const PtString& name) const {
    for (const auto& v : m_Values)
        if (v.m_Name == name) return &v;
    return nullptr;
}

// --- import

DExMapImport::DExMapImport(FormularMapBase* map) : m_pMap(map) { Attach(); }
DExMapImport::DExMapImport(FormularDimensionMapBase* map) : m_pMap(map) { Attach(); }
DExMapImport::DExMapImport(SteuerErklAlternativeMapBase* map) : m_pMap(map) { Attach(); }
DExMapImport::DExMapImport(ProjektVjMapBase* map) : m_pMap(map) { Attach(); }

void DExMapImport::Attach() {
    // Replaces the whole exchange with an import action and param 0, then points it back at this
    // collector; each constructor sets m_pMap before this runs.
    m_Exchange = StDataExchange(0, StDataExchange::ActionImport);
    m_Exchange.m_pImport = this;
}

int DExMapImport::AddMember(const PtString& name, void* address, FeldTyp typ) {
    // Appends without looking for the name, so members may repeat; the result is always 0.
    m_Members.push_back({name, address, typ});
    return 0;
}
