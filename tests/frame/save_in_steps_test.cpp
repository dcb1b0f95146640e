// A return saved in several commits: every link reaches the file once its target does,
// whatever the order in which a host stores and commits its forms.
#include "base/EST99StErklAlternative.h"
#include "estbase/src/e99kind.h"
#include "forms/main/EST991A.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class SaveInStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = (std::filesystem::temp_directory_path() /
                  ("quarvik-steps-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                     .string();
        std::filesystem::remove(m_Path);
    }
    void TearDown() override { std::filesystem::remove(m_Path); }

    // The children of the reopened return, by first name.
    static std::vector<std::string> Children(EST99StErklAlternative& variant) {
        std::vector<std::string> names;
        variant.m_objSetEST99Kind.LoadAllObjects();
        EST99Kind* kind = nullptr;
        for (int r = variant.m_objSetEST99Kind.baseGet(kind, 0, SeekAbsolute); r == 0 && kind;
             r = variant.m_objSetEST99Kind.baseGet(kind, 1, SeekRelative))
            names.push_back(kind->m_Vorname.Str());
        return names;
    }

    std::string m_Path;
};

// The main form is saved first, with a childcare line naming a child that only the return
// variant's save brings into the file.
TEST_F(SaveInStepsTest, AChildcareLineSavedBeforeItsChildNamesItAfterReopening) {
    {
        PtBase db;
        ASSERT_EQ(db.Create(m_Path), PtOk) << db.LastError();
        EST99StErklAlternative variant(&db);
        EST991A main(&db);
        EST99Kind* kind = nullptr;
        ASSERT_EQ(variant.m_objSetEST99Kind.CreateNewElement(kind, true, false), 0);
        kind->m_Vorname = "Anna";
        EST99Kinderbetreuung* line = nullptr;
        ASSERT_EQ(main.m_objSetEST99Kinderbetreuung.CreateNewElement(line, true, false), 0);
        ASSERT_EQ(line->m_pobjEST99Kind.SetReference(kind->GetObject()), 0);
        db.SetRoot("main", main.GetObject());
        db.SetRoot("return", variant.GetObject());

        ASSERT_EQ(main.Store(1, 0), 0);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        ASSERT_EQ(variant.Store(1, 0), 0);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    PtBase db;
    ASSERT_EQ(db.Open(m_Path), PtOk) << db.LastError();
    EST99StErklAlternative variant(static_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("return")));
    EST991A main(static_cast<StFormular*>(db.GetRoot("main")));
    EXPECT_EQ(Children(variant), std::vector<std::string>{"Anna"});
    EST99Kinderbetreuung* line = nullptr;
    ASSERT_EQ(main.m_objSetEST99Kinderbetreuung.baseGet(line, 0, SeekAbsolute), 0);
    auto* named = dynamic_cast<EST99Kind*>(line->m_pobjEST99Kind.GetObject());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->m_Vorname, PtString("Anna"));
}

// A child added to a return in the file: the return's save writes its set with the child before
// the child's own save brings the child.
TEST_F(SaveInStepsTest, AChildSavedAfterItsSetIsInItAfterReopening) {
    for (int deep : {1, 0}) {
        SCOPED_TRACE(deep ? "return stored deep first" : "return stored flat first");
        std::filesystem::remove(m_Path);
        {
            PtBase db;
            ASSERT_EQ(db.Create(m_Path), PtOk) << db.LastError();
            EST99StErklAlternative variant(&db);
            db.SetRoot("return", variant.GetObject());
            ASSERT_EQ(variant.Store(deep, 0), 0);
            ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
            EST99Kind* kind = nullptr;
            ASSERT_EQ(variant.m_objSetEST99Kind.CreateNewElement(kind, true, false), 0);
            kind->m_Vorname = "Ben";
            ASSERT_EQ(variant.Store(0, 0), 0);
            ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
            ASSERT_EQ(kind->Store(1, 0), 0);
            ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        }
        PtBase db;
        ASSERT_EQ(db.Open(m_Path), PtOk) << db.LastError();
        EST99StErklAlternative variant(static_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("return")));
        EXPECT_EQ(Children(variant), std::vector<std::string>{"Ben"});
    }
}

}  // namespace
