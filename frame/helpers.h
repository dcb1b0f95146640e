#pragma once
// Small helpers that every member exchange uses.
#include "kelmar/kelmar.h"

unsigned short StringEquals(const PtString& text, const char* name);
void AddListEntry(SteuernDatenListe& list, SteuernDatenListeEntry* entry);
PtBase* GetFormularBase(StFormular* record);
PtBase* GetDimensionBase(StFormularDimension* record);
void SetFieldData(SteuernDatenListeEntryField* entry, void* address, const MapFlags& flags);
void SetDataPointer(SteuernDatenListeEntry* entry, void* pointer);
void SetModifiedFlag(DbBase* record, int on);
void SetStoredDeepFlag(DbBase* record, int on);
int IsClearModifiedOnLoad(DbBase* record);
int HasObject(const MapBase* map);
DbBase* GetObject(const MapBase* map);
const char* GetStrText(const PtString& text);
unsigned long GetParam(const StDataExchange* x);
int IsClassIdVerweis1129(PtObject* object);
int IsClassIdVerweis1130(PtObject* object);

// A calculation that writes a stored member clears its typed-in-zero, JW and Fibu flags.
void ClearDerivedFlags(MapBase& map, void* member);
