#pragma once
// Shared by the Anlage L and Anlage W tests: a database file per test and by-name requests.
#include "base/member_table.h"

#include <filesystem>
#include <unistd.h>

namespace agriculture {

using member_table::Field;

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
