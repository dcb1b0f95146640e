/*
 * Thin free-function wrappers over record, map, string and exchange accessors, so each member
 * exchange reaches these fields with one call. The two base getters, HasObject, GetObject and both
 * class-id tests answer null or 0 for a null argument; the others dereference their argument
 * directly.
 */
#include "frame/helpers.h"

unsigned short StringEquals(const PtString& text, const char* name) { return text == PtString(name) ? 1 : 0; }

void AddListEntry(SteuernDatenListe& list, SteuernDatenListeEntry* entry) { list.AddTail(entry); }

PtBase* GetFormularBase(StFormular* record) { return record ? record->GetBase() : nullptr; }
PtBase* GetDimensionBase(StFormularDimension* record) { return record ? record->GetBase() : nullptr; }

// The field type comes from the entry itself, as it was made, not from the caller.
void SetFieldData(SteuernDatenListeEntryField* entry, void* address, const MapFlags& flags) {
    entry->m_FieldData.Set(address, entry->m_FeldTyp, flags);
}

void SetDataPointer(SteuernDatenListeEntry* entry, void* pointer) { entry->m_pData = pointer; }

void SetModifiedFlag(DbBase* record, int on) { record->SetModifiedFlag(on); }
void SetStoredDeepFlag(DbBase* record, int on) { record->SetStoredDeepFlag(on); }
int IsClearModifiedOnLoad(DbBase* record) { return record->IsClearModifiedOnLoad(); }

int HasObject(const MapBase* map) { return map && map->m_pObject ? 1 : 0; }
DbBase* GetObject(const MapBase* map) { return map ? map->m_pObject : nullptr; }

const char* GetStrText(const PtString& text) { return text.StrGet(); }

unsigned long GetParam(const StDataExchange* x) { return x->m_Param; }

// 1 only for a non-null object whose class-id number equals the constant; 0 for null or any other
// class.
int IsClassIdVerweis1129(PtObject* object) {
    return object && object->GetClassId().m_Number == ClassIdVerweis1129 ? 1 : 0;
}

int IsClassIdVerweis1130(PtObject* object) {
    return object && object->GetClassId().m_Number == ClassIdVerweis1130 ? 1 : 0;
}

// All three flags are cleared for this one member only; JW and Fibu are set with a zero first and
// last argument.
void ClearDerivedFlags(MapBase& map, void* member) {
    map.SetJWFlag(0, member, 0);
    map.SetFibuFlag(0, member, 0);
    map.SetGetippteNullFlag(0, member);
}
