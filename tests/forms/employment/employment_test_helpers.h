#pragma once
// Shared pieces of the employment-income tests.
#include <algorithm>
#include <vector>

#include "base/member_table.h"

// The numbers of the sub-records a record holds, in ascending order.
inline std::vector<int> SubRecordNumbers(PtObject* record) {
    std::vector<int> numbers;
    for (PtObject* o : record->m_SubRecords.Items()) numbers.push_back(o->m_DimensionNr);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// A sub-record of the given number, put into the record the way a stored holder leaves it.
inline StFormularDimension* AddSubRecord(PtBase& db, DbBase* holder, int number) {
    auto* sub = new StFormularDimension(&db);
    sub->m_DimensionNr = number;
    holder->m_SubRecords.Insert(sub, 1);
    return sub;
}

// What a by-name request for a sub-object answers.
inline MapBase* RequestSubObject(MapBase& map, const char* member, bool create = false, bool store = false) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = create;
    r.m_bStore = store;
    map.AnswerRequest(r);
    return r.m_pResult;
}

// The records of the global store list, in order.
inline std::vector<PtObject*> StoreOrder() {
    std::vector<PtObject*> order;
    for (size_t i = 0; i < GetGlobalStoreList()->Size(); ++i) order.push_back(GetGlobalStoreList()->At(i));
    return order;
}

struct SubObject {
    const char* name;
    int number;
    const char* className;
};

// The field-list lines of pointer members that hold no map yet.
inline std::vector<std::string> EmptyPointerListing(const std::vector<SubObject>& table) {
    std::vector<std::string> lines;
    for (const SubObject& s : table) {
        lines.push_back(std::string("<4 ") + s.name + " " + s.className);
        lines.push_back(">");
    }
    return lines;
}

// Creates every pointer member by name, stores the map and checks the number and class of
// each sub-record; then maps the record again and checks that each member finds its own.
template <class Map, class Rec>
void ExpectPointerNumbers(PtBase& db, const std::vector<SubObject>& table) {
    auto* rec = new Rec(&db);
    std::vector<DbBase*> made;
    {
        Map map(rec);
        for (const SubObject& s : table) {
            SCOPED_TRACE(s.name);
            MapBase* sub = RequestSubObject(map, s.name, true);
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->GetMapClassName(), PtString(s.className));
            made.push_back(sub->GetObject());
        }
        ASSERT_EQ(map.Store(1, 0), 0);
    }
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(made[i]->m_DimensionNr, table[i].number) << table[i].name;
    Map reloaded(rec);
    for (size_t i = 0; i < table.size(); ++i) {
        MapBase* sub = RequestSubObject(reloaded, table[i].name);
        ASSERT_NE(sub, nullptr) << table[i].name;
        EXPECT_EQ(sub->GetObject(), made[i]) << table[i].name;
    }
}
