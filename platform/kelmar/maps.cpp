/*
 * MapBase binds a map to a record and moves member values between them through the exchangers,
 * which the exchange's action selects. Member flags live in two places: the in-memory member list,
 * reached by name or member address, and the record's flag bits, reached by value kind and index.
 * PrepareFlagsForStore copies one entry from the list to the record. GetDatenListe and
 * AnswerRequest set a member for the length of one ExchangeData call and restore it afterwards.
 * Each family base makes records of its own type.
 */
#include "kelmar/maps.h"

namespace {

// The record addresses values and flags by this kind plus index, so int, unsigned short and short
// members all map to PtKindInt.
PtValueKind KindOf(FeldTyp typ) {
    switch (typ) {
    case FeldTypPtString: return PtKindString;
    case FeldTypBetrag: return PtKindBetrag;
    case FeldTypProzent: return PtKindProzent;
    case FeldTypPtDate: return PtKindDate;
    case FeldTypLong: return PtKindLong;
    default: return PtKindInt;  // int and both 16-bit kinds share the int exchanger
    }
}

}  // namespace

// --- NamedMap

NamedMap::~NamedMap() = default;

PtString NamedMap::GetDynamicBezeichnung() { return PtString(); }

// An empty name falls back to the dynamic designation, which MapBase gives as the map class name.
PtString NamedMap::GetName() { return m_Name.IsEmpty() ? GetDynamicBezeichnung() : m_Name; }

// Joins parent and name with a backslash, dropping either part when it is empty: parent A and name
// B give A\B.
PtString NamedMap::GetObjektPfad() {
    PtString name = GetName();
    if (m_ObjektPfadParent.IsEmpty()) return name;
    if (name.IsEmpty()) return m_ObjektPfadParent;
    return PtString(m_ObjektPfadParent.Str() + "\\" + name.Str());
}

// --- MapBase

MapBase::MapBase(DbBase* record, int existing) : m_pObject(record), m_bExisting(existing != 0) {
    if (record) Watch(record->GetBase());
}

void MapBase::BindObject(DbBase* record) {
    m_pObject = record;
    Watch(record ? record->GetBase() : nullptr);
}

MapBase::~MapBase() = default;

void MapBase::ReleaseBase(PtBase* db) {
    // Drops the record only when it reports the given base; afterwards flag and exchange calls see
    // no record and return 0 or -1 or do nothing.
    if (m_pObject && m_pObject->GetBase() == db) m_pObject = nullptr;
}

PtString MapBase::GetDynamicBezeichnung() { return GetMapClassName(); }

void MapBase::DeleteFlagObject() {}

unsigned short MapBase::GetGetippteNullFlagDb(int index, FeldTyp typ) {
    return GetFlagDb(index, typ, static_cast<unsigned char>(FlagGetippteNull));
}

void MapBase::SetGetippteNullFlagDb(unsigned short on, int index, FeldTyp typ) {
    SetFlagDb(on, index, typ, static_cast<unsigned char>(FlagGetippteNull));
}

unsigned short MapBase::GetFlagDb(int index, FeldTyp typ, unsigned char which) {
    if (!m_pObject) return 0;
    // 1 when any bit of which is set in the record's flags; 0 without a record.
    return (m_pObject->GetMemberFlags(KindOf(typ), index) & which) ? 1 : 0;
}

void MapBase::SetFlagDb(unsigned short on, int index, FeldTyp typ, unsigned char which) {
    if (!m_pObject) return;
    uint32_t bits = m_pObject->GetMemberFlags(KindOf(typ), index);
    // Changes only the bits of which: bits 0x6 with which 0x1 give 0x7 when on and stay 0x6 when
    // off.
    bits = on ? (bits | which) : (bits & ~uint32_t(which));
    m_pObject->SetMemberFlags(KindOf(typ), index, bits);
}

void MapBase::GetFlagsDb(MapFlags& flags, int index, FeldTyp typ) {
    flags = m_pObject ? MapFlags::FromBits(m_pObject->GetMemberFlags(KindOf(typ), index)) : MapFlags();
}

void MapBase::SetFlagsDb(const MapFlags& flags, int index, FeldTyp typ) {
    // Writes all bits at once from the three flags, so any other bit the record held is cleared,
    // unlike SetFlagDb.
    if (m_pObject) m_pObject->SetMemberFlags(KindOf(typ), index, flags.Bits());
}

void MapBase::ExternalValueChange(void*) {}
void MapBase::FlagsChanged() {}
void MapBase::SetChangedFlag(unsigned short) {}

int MapBase::CreateDummyObject() {
    // Without a record no exchange runs and -1 is returned.
    if (!m_pObject) return -1;
    StDataExchange x(0, StDataExchange::ActionCreateDummy);
    return ExchangeData(&x);
}

// --- exchangers

namespace {

// Loads the member on actions 0, 1, 7 and writes it on 2, 3; other actions leave both alone.
template <class Load, class Save>
int Exchange(DbBase* record, const StDataExchange* x, Load load, Save save) {
    // -1 without a record, even for actions that would touch nothing.
    if (!record) return -1;
    if (IsLoadAction(x->m_Action))
        load(*record);
    else if (IsStoreAction(x->m_Action))
        save(*record);
    return 0;
}

}  // namespace

int MapBase::ExchBetrag(StDataExchange* x, int index, double& member) {
    return Exchange(m_pObject, x, [&](DbBase& r) { member = r.GetDouble(PtKindBetrag, index); },
                    [&](DbBase& r) { r.SetDouble(PtKindBetrag, index, member); });
}
int MapBase::ExchProzent(StDataExchange* x, int index, double& member) {
    return Exchange(m_pObject, x, [&](DbBase& r) { member = r.GetDouble(PtKindProzent, index); },
                    [&](DbBase& r) { r.SetDouble(PtKindProzent, index, member); });
}
int MapBase::ExchPtString(StDataExchange* x, int index, PtString& member) {
    return Exchange(m_pObject, x, [&](DbBase& r) { member = r.GetString(index); },
                    [&](DbBase& r) { r.SetString(index, member); });
}
int MapBase::ExchPtDate(StDataExchange* x, int index, PtDate& member) {
    return Exchange(m_pObject, x, [&](DbBase& r) { member = r.GetDate(index); },
                    [&](DbBase& r) { r.SetDate(index, member); });
}
int MapBase::Exchint(StDataExchange* x, int index, int& member) {
    return Exchange(m_pObject, x, [&](DbBase& r) { member = r.GetInt(index); },
                    [&](DbBase& r) { r.SetInt(index, member); });
}
int MapBase::Exchlong(StDataExchange* x, int index, std::int32_t& member) {
    // The record's long is narrowed to 32 bits on load.
    return Exchange(m_pObject, x, [&](DbBase& r) { member = static_cast<std::int32_t>(r.GetLong(index)); },
                    [&](DbBase& r) { r.SetLong(index, member); });
}

// --- member list

void MapBase::ResetFlags(unsigned long mask) {
    // Clears the mask bits in every list entry: a mask of FlagJW | FlagFibu keeps only the
    // typed-zero flag. The record is not touched until PrepareFlagsForStore.
    for (auto& e : m_MemberList.Entries()) e.m_Flags = MapFlags::FromBits(e.m_Flags.Bits() & ~mask);
}

void MapBase::PrepareFlagsForStore(const char* name) {
    MemberListEntry* e = m_MemberList.FindByName(PtString(name));
    // An unknown name or a missing record leaves the record as it is.
    if (e && m_pObject) m_pObject->SetMemberFlags(KindOf(e->m_Typ), e->m_Index, e->m_Flags.Bits());
}

MapFlags MapBase::GetMapFlags(const char* name) {
    MemberListEntry* e = m_MemberList.FindByName(PtString(name));
    return e ? e->m_Flags : MapFlags();
}

// The entry is found by the address registered with AddFlags, so an unregistered member is
// ignored; the third parameter is not used.
void MapBase::SetJWFlag(unsigned short on, void* member, unsigned short) {
    if (MemberListEntry* e = m_MemberList.FindByAddress(member)) e->m_Flags.m_bJW = on ? 1 : 0;
}

void MapBase::SetFibuFlag(unsigned short on, void* member, unsigned short) {
    if (MemberListEntry* e = m_MemberList.FindByAddress(member)) e->m_Flags.m_bFibu = on ? 1 : 0;
}

void MapBase::SetGetippteNullFlag(unsigned short on, void* member) {
    if (MemberListEntry* e = m_MemberList.FindByAddress(member)) e->m_Flags.m_bGetippteNull = on ? 1 : 0;
}

unsigned short MapBase::GetGetippteNullFlag(void* member) {
    MemberListEntry* e = m_MemberList.FindByAddress(member);
    return e ? e->m_Flags.m_bGetippteNull : 0;
}

// --- actions the framework starts

int MapBase::GetDatenListe(SteuernDatenListe& list, bool namesOnly) {
    // Saving and restoring the previous list lets a nested GetDatenListe run during ExchangeData
    // without losing the outer list.
    SteuernDatenListe* savedList = m_pDatenListe;
    bool savedNames = m_bNurNamen;
    m_pDatenListe = &list;
    m_bNurNamen = namesOnly;
    StDataExchange x(0, StDataExchange::ActionDatenListe);
    int r = ExchangeData(&x);
    m_pDatenListe = savedList;
    m_bNurNamen = savedNames;
    return r;
}

int MapBase::AnswerRequest(SteuParamsGenericInterface& request) {
    StDataExchange::Action action;
    // The first matching request type picks the action; any other type returns -1 without an
    // exchange.
    if (dynamic_cast<SteuParamsGetSubObject*>(&request))
        action = StDataExchange::ActionGetSubObject;
    else if (dynamic_cast<SteuParamsGetMapSet*>(&request))
        action = StDataExchange::ActionGetMapSet;
    else if (dynamic_cast<SteuParamsGetEmbeddedSubObject*>(&request))
        action = StDataExchange::ActionGetEmbeddedSubObject;
    else
        return -1;
    // As in GetDatenListe, the previous request is restored after the exchange.
    SteuParamsGenericInterface* saved = m_pGenericParams;
    m_pGenericParams = &request;
    StDataExchange x(0, action);
    int r = ExchangeData(&x);
    m_pGenericParams = saved;
    return r;
}

// --- families

FormularMapBase::FormularMapBase(StFormular* record, int existing) : MapBase(record, existing) {}
DbBase* FormularMapBase::CreateObject(PtBase* db) { return new StFormular(db); }
void FormularMapBase::OnCreated(bool) {}

FormularDimensionMapBase::FormularDimensionMapBase(StFormularDimension* record, int existing, unsigned short)
    : MapBase(record, existing) {}
DbBase* FormularDimensionMapBase::CreateObject(PtBase* db) { return new StFormularDimension(db); }
MapObjectKey FormularDimensionMapBase::GetKey() { return MapObjectKey{}; }

SteuerErklAlternativeMapBase::SteuerErklAlternativeMapBase(StSteuerErklaerungsAlternative* record)
    : MapBase(record, 1) {}
DbBase* SteuerErklAlternativeMapBase::CreateObject(PtBase* db) { return new StSteuerErklaerungsAlternative(db); }
PtDate SteuerErklAlternativeMapBase::GetStFormularDatum() { return PtDate(); }

ProjektVjMapBase::ProjektVjMapBase(StProjektVj* record) : MapBase(record, 1) {}
DbBase* ProjektVjMapBase::CreateObject(PtBase* db) { return new StProjektVj(db); }
