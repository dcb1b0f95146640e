#pragma once
// The exchange record, member kinds and member flags.
#include "ptdb/ptstring.h"

#include <vector>

class MapQuery;
class DExMapImport;

struct StDataExchange {
    enum Action : int {
        ActionInit = 0,
        ActionRefresh = 1,
        ActionStoreDeep = 2,
        ActionStoreFlat = 3,
        ActionDestroy = 4,
        ActionQuery = 5,
        ActionImport = 6,
        ActionLoadAll = 7,
        ActionResetFlags = 8,
        ActionCreateDummy = 9,
        ActionDatenListe = 10,
        ActionGetSubObject = 11,
        ActionGetMapSet = 12,
        ActionGetEmbeddedSubObject = 13,
    };

    StDataExchange() = default;
    StDataExchange(unsigned long param, Action action) : m_Param(param), m_Action(action) {}

    unsigned long m_Param = 0;
    Action m_Action = ActionInit;
    // The collector that embeds this exchange, if any.
    MapQuery* m_pQuery = nullptr;
    DExMapImport* m_pImport = nullptr;
};

inline bool IsLoadAction(int a) {
    return a == StDataExchange::ActionInit || a == StDataExchange::ActionRefresh || a == StDataExchange::ActionLoadAll;
}
inline bool IsStoreAction(int a) {
    return a == StDataExchange::ActionStoreDeep || a == StDataExchange::ActionStoreFlat;
}

enum FeldTyp : int {
    FeldTypPtString = 0,
    FeldTypBetrag = 1,
    FeldTypProzent = 2,
    FeldTypPtDate = 3,
    FeldTypLong = 5,
    FeldTypInt = 16,     // 32-bit int
    FeldTypUShort = 17,  // 16-bit unsigned
    FeldTypShort = 18,   // 16-bit signed
};

inline FeldTyp GetIntType(int) { return FeldTypInt; }
inline FeldTyp GetIntType(unsigned short) { return FeldTypUShort; }
inline FeldTyp GetIntType(short) { return FeldTypShort; }

// Kinds of the relation entries of a field list.
enum TYP_STDLE : int {
    STDLE_MAPSET = 2,
    STDLE_SUBOBJECT = 4,
    STDLE_EMBEDDED = 8,
    STDLE_ONDEMAND = 9,
    STDLE_QREFSET = 10,
};

// Map-type codes answered by the family bases.
enum : int {
    MapTypFormularDimension = 1,
    MapTypFormular = 2,
    MapTypSteuerErklAlternative = 3,
    MapTypProjektVj = 4,
};

// Bits of a member's flags, as stored with the record and as masks of ResetFlags.
enum : unsigned long {
    FlagGetippteNull = 0x1,
    FlagJW = 0x2,
    FlagFibu = 0x4,
};

struct MapFlags {
    unsigned short m_bGetippteNull = 0;  // the user typed 0
    unsigned short m_bJW = 0;
    unsigned short m_bFibu = 0;

    unsigned long Bits() const;
    static MapFlags FromBits(unsigned long bits);
    bool operator==(const MapFlags&) const = default;
};

struct MemberListEntry {
    PtString m_Name;
    int m_Index = 0;
    FeldTyp m_Typ = FeldTypBetrag;
    void* m_pAddress = nullptr;
    MapFlags m_Flags;
};

// The members of a map with their flags, one entry per member name.
class MemberList {
public:
    MemberListEntry* FindByName(const PtString& name);
    MemberListEntry* FindByAddress(const void* address);
    MemberListEntry& Add(const MemberListEntry& entry);  // updates an entry of the same name
    size_t Size() const { return m_Entries.size(); }
    const MemberListEntry& At(size_t i) const { return m_Entries[i]; }
    std::vector<MemberListEntry>& Entries() { return m_Entries; }

private:
    std::vector<MemberListEntry> m_Entries;
};

// Registers a loaded member's flags; a repeated load updates, never duplicates.
int AddFlags(int action, MemberList* list, const MapFlags& flags, int index, const PtString& name, void* address,
             FeldTyp typ);
