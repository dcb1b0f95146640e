/*
 * Entries come from the factory functions, which return null while the test hook is set or a
 * required pointer is null. A list keeps them as untyped pointers and deletes each one through the
 * entry base, which is why that base has a virtual destructor. m_Kind tells which derived type an
 * entry is before a cast, and an end-block entry points back at the relation entry it closes.
 */
#pragma once
// Field lists: a tree, written in pre-order, of field, relation and end-block entries.
#include "brunmo/ptrlist.h"
#include "kelmar/exchange.h"

class SteuernDatenListFieldData {
public:
    // Stores the value's address, type and flags and marks the data as set; data never set keeps
    // m_bSet false.
    void Set(void* value, FeldTyp typ, const MapFlags& flags);
    void* m_pValue = nullptr;
    FeldTyp m_Typ = FeldTypBetrag;
    MapFlags m_Flags;
    bool m_bSet = false;
};

class SteuernDatenListeEntry {
public:
    enum Kind { KindRelation, KindField, KindEndBlock };
    explicit SteuernDatenListeEntry(Kind kind) : m_Kind(kind) {}
    virtual ~SteuernDatenListeEntry() = default;

    Kind m_Kind = KindRelation;
    void* m_pData = nullptr;  // relation: the holding map; field: the member
    // relation entries
    TYP_STDLE m_Typ = STDLE_MAPSET;
    PtString m_MemberName;
    PtString m_ObjectName;
    PtString m_ClassName;
    void* m_pKey = nullptr;
};

class SteuernDatenListeEntryField : public SteuernDatenListeEntry {
public:
    SteuernDatenListeEntryField() : SteuernDatenListeEntry(KindField) {}
    PtString m_Name;
    FeldTyp m_FeldTyp = FeldTypBetrag;
    SteuernDatenListFieldData m_FieldData;
};

class SteuernDatenListeEntryEndBlock : public SteuernDatenListeEntry {
public:
    SteuernDatenListeEntryEndBlock() : SteuernDatenListeEntry(KindEndBlock) {}
    SteuernDatenListeEntry* m_pBlock = nullptr;  // the relation entry it closes
};

// Owns its entries.
class SteuernDatenListe : public TPtrList {
public:
    SteuernDatenListe() = default;
    ~SteuernDatenListe() override;
    // Copying is deleted since two lists would delete the same entries.
    SteuernDatenListe(const SteuernDatenListe&) = delete;
    SteuernDatenListe& operator=(const SteuernDatenListe&) = delete;
    // Casts without checking m_Kind; an index past the end gives null.
    SteuernDatenListeEntry* Entry(size_t i) const { return static_cast<SteuernDatenListeEntry*>(GetAt(i)); }
};

// Null while the hook is set or name is null; text and flag are not used by the definition.
SteuernDatenListeEntryField* CreateSteuernDatenListFieldEntry(const char* name, const char* text, FeldTyp typ,
                                                              bool flag);
SteuernDatenListeEntry* CreateSteuernDatenListObjectBeziehungEntry(TYP_STDLE kind, const char* memberName,
                                                                   const char* objectName, const char* className,
                                                                   void* key);
SteuernDatenListeEntryEndBlock* CreateSteuernDatenListEndBlockEntry(SteuernDatenListeEntry* block);

// Test hook: the entry factories fail while this is set.
void SetFailDatenListEntries(bool fail);
