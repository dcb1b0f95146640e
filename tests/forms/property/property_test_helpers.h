#pragma once
// Shared pieces of the property tests.
#include "frame/sets.h"

#include "base/member_table.h"

#include <algorithm>
#include <string>
#include <vector>

// d.m.y
inline PtDate D(int d, int m, int y) { return PtDate(static_cast<int16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)); }

// A new element appended to a bound set.
template <class E>
E* NewIn(MapSet& set) {
    FormularDimensionMapBase* out = nullptr;
    EXPECT_EQ(set.CreateNewElement(out, true, false), 0);
    return static_cast<E*>(out);
}

// A pointer sub-object created the way the host asks for one by name.
template <class E>
E* CreateSub(MapBase& map, const char* member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = member;
    r.m_bCreate = 1;
    map.AnswerRequest(r);
    return static_cast<E*>(r.m_pResult);
}

// member_table::ExpectMemberTable for classes with a signed 16-bit member, which the
// shared helper reads and writes as an int: the table minus those members goes through
// it by way of the listing and the record, and each short member is checked on its own.
template <class Map>
void ExpectMemberTableWithShorts(PtBase& db, const std::vector<member_table::Field>& table) {
    std::vector<std::string> expected;
    for (const auto& f : table) expected.push_back(std::string(f.name) + ":" + std::to_string(f.typ));
    Map fresh(&db);
    std::vector<std::string> listed = member_table::Listing(fresh);
    listed.resize(std::min(listed.size(), expected.size()));
    EXPECT_EQ(listed, expected);

    auto* loaded = new StFormularDimension(&db);
    for (size_t n = 0; n < table.size(); ++n) member_table::Put(loaded, table[n], static_cast<int>(n));
    Map map(loaded, 1);
    SteuernDatenListe list;
    map.GetDatenListe(list, false);
    auto fields = member_table::OwnFields(list);
    ASSERT_EQ(fields.size(), table.size());
    auto* stored = new StFormularDimension(&db);
    Map writer(stored, 1);
    SteuernDatenListe writerList;
    writer.GetDatenListe(writerList, false);
    auto writerFields = member_table::OwnFields(writerList);
    for (size_t n = 0; n < table.size(); ++n) {
        const member_table::Field& f = table[n];
        const int i = static_cast<int>(n);
        SCOPED_TRACE(f.name);
        if (f.typ == FeldTypShort) {
            EXPECT_EQ(*static_cast<const short*>(fields[n]->m_pData), 1000 + i);
            *static_cast<short*>(writerFields[n]->m_pData) = static_cast<short>(-1000 - i);
        } else {
            EXPECT_TRUE(member_table::MemberHolds(fields[n]->m_pData, f, i));
            member_table::PutMember(writerFields[n]->m_pData, f, i);
        }
    }
    ASSERT_EQ(writer.Store(1, 0), 0);
    for (size_t n = 0; n < table.size(); ++n) {
        const int i = static_cast<int>(n);
        if (table[n].typ == FeldTypShort)
            EXPECT_EQ(stored->GetInt(table[n].index), -1000 - i) << table[n].name << " sign-extended";
        else
            EXPECT_TRUE(member_table::Holds(stored, table[n], i)) << table[n].name;
    }
}
