#pragma once
// Shared by the Anlage L and Anlage W tests: the member-table check with long members
// (the shared one covers every other kind) and by-name requests.
#include "base/member_table.h"

#include <filesystem>
#include <unistd.h>

namespace agriculture {

using member_table::Field;

// The shared check treats a long like an int; a long lives under its own kind.
inline void Put(PtObject* rec, const Field& f, int n) {
    if (f.typ == FeldTypLong)
        rec->SetLong(f.index, 1000 + n);
    else
        member_table::Put(rec, f, n);
}
inline bool Holds(PtObject* rec, const Field& f, int n) {
    return f.typ == FeldTypLong ? rec->GetLong(f.index) == 1000 + n : member_table::Holds(rec, f, n);
}
inline void PutMember(void* p, const Field& f, int n) {
    if (f.typ == FeldTypLong)
        *static_cast<long*>(p) = 1000 + n;
    else
        member_table::PutMember(p, f, n);
}
inline bool MemberHolds(const void* p, const Field& f, int n) {
    return f.typ == FeldTypLong ? *static_cast<const long*>(p) == 1000 + n : member_table::MemberHolds(p, f, n);
}

// As member_table::ExpectMemberTable, for tables that hold long members. Construction
// moves older int members into their longs; Refresh reloads without moving.
template <class Map, class Rec = StFormularDimension>
void ExpectMemberTableWithLongs(PtBase& db, const std::vector<Field>& table) {
    auto* loaded = new Rec(&db);
    for (size_t n = 0; n < table.size(); ++n) agriculture::Put(loaded, table[n], static_cast<int>(n));
    Map map(loaded);
    ASSERT_EQ(map.Refresh(), 0);
    SteuernDatenListe list;
    map.GetDatenListe(list, false);
    std::vector<SteuernDatenListeEntryField*> fields = member_table::OwnFields(list);
    ASSERT_EQ(fields.size(), table.size());
    for (size_t n = 0; n < table.size(); ++n) {
        SCOPED_TRACE(table[n].name);
        EXPECT_EQ(fields[n]->m_Name, PtString(table[n].name));
        EXPECT_EQ(fields[n]->m_FeldTyp, table[n].typ);
        EXPECT_TRUE(agriculture::MemberHolds(fields[n]->m_pData, table[n], static_cast<int>(n))) << "loaded from its index";
    }

    auto* stored = new Rec(&db);
    Map writer(stored);
    SteuernDatenListe writerList;
    writer.GetDatenListe(writerList, false);
    fields = member_table::OwnFields(writerList);
    for (size_t n = 0; n < table.size(); ++n) agriculture::PutMember(fields[n]->m_pData, table[n], static_cast<int>(n));
    ASSERT_EQ(writer.Store(1, 0), 0);
    for (size_t n = 0; n < table.size(); ++n)
        EXPECT_TRUE(agriculture::Holds(stored, table[n], static_cast<int>(n))) << table[n].name << " stored at its index";
}

// A database file per test, removed afterwards.
class FileTest : public member_table::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        path = std::filesystem::temp_directory_path() /
               ("quarvik-agriculture-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + ".db");
        std::filesystem::remove(path);
    }
    void TearDown() override {
        std::filesystem::remove(path);
        DatabaseTest::TearDown();
    }
    std::filesystem::path path;
};

template <class Sub>
Sub* CreateSubObject(MapBase& holder, const char* name, Sub*& member) {
    SteuParamsGetSubObject r;
    r.m_MemberName = name;
    r.m_bCreate = 1;
    holder.AnswerRequest(r);
    return member;
}

inline MapBase* FindSubObject(MapBase& holder, const char* name) {
    SteuParamsGetSubObject r;
    r.m_MemberName = name;
    holder.AnswerRequest(r);
    return r.m_pResult;
}

inline MapBase* FindEmbedded(MapBase& holder, const char* name) {
    SteuParamsGetEmbeddedSubObject r;
    r.m_MemberName = name;
    holder.AnswerRequest(r);
    return r.m_pResult;
}

}  // namespace agriculture
