#pragma once
// The global store list: the records that a store registered, for the host's next commit.
#include "kelmar/records.h"

class SteuernStoreList {
public:
    int Append(DbBase* record) { return PtGetPendingList().Append(record); }
    int Append(StFormularDimension* record) { return PtGetPendingList().Append(record); }
    size_t Size() const { return PtGetPendingList().Size(); }
    PtObject* At(size_t i) const { return PtGetPendingList().At(i); }
    bool Contains(const PtObject* record) const { return PtGetPendingList().Contains(record); }
    void Clear() { PtGetPendingList().Clear(); }
};

SteuernStoreList* GetGlobalStoreList();
