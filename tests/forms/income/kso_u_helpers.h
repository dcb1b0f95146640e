#pragma once
// Shared pieces of the tests of Anlagen KSO, U and St.
#include "base/member_table.h"

#include <vector>

// Asks a map by name for a pointer sub-object, the way a host does; answers the request.
inline SteuParamsGetSubObject RequestSub(MapBase& map, const char* name, bool create, bool store) {
    SteuParamsGetSubObject r;
    r.m_MemberName = name;
    r.m_bCreate = create ? 1 : 0;
    r.m_bStore = store ? 1 : 0;
    map.AnswerRequest(r);
    return r;
}

// The sub-object a creating request makes.
template <class T>
T* CreateSub(MapBase& map, const char* name) {
    return dynamic_cast<T*>(RequestSub(map, name, true, false).m_pResult);
}

inline std::vector<PtObject*> StoreListItems() {
    std::vector<PtObject*> items;
    for (size_t i = 0; i < GetGlobalStoreList()->Size(); ++i) items.push_back(GetGlobalStoreList()->At(i));
    return items;
}
