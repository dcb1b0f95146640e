// A host outside the project, built against the installed package only: it saves a return
// with two children in a new file, opens the file again read-only and prints what it holds.
#include "base/EST99StErklAlternative.h"
#include "estbase/src/e99kind.h"
#include "frame/quarvikdll.h"

#include <cstdio>
#include <string>

namespace {

// Prints which step failed, with the database's last error, to stderr and returns 1, the exit code
// every reported failure shares.
int Fail(const char* what, PtBase& db) {
    std::fprintf(stderr, "host: cannot %s: %s\n", what, db.LastError().c_str());
    return 1;
}

int Save(const std::string& path) {
    PtBase db;
    if (db.Create(path) != PtOk) return Fail("create the file", db);
    EST99StErklAlternative variant(&db);
    variant.m_StpflOrt = "Bonn";
    for (const char* name : {"Anna", "Ben"}) {
        EST99Kind* kind = nullptr;
        if (variant.m_objSetEST99Kind.CreateNewElement(kind, true, false) != 0) return 1;
        kind->m_Vorname = name;
    }
    variant.Store(1, 0);
    db.SetRoot("return", variant.GetObject());
    return db.Commit() == PtOk ? 0 : Fail("save", db);
}

int Print(const std::string& path) {
    PtBase db;
    if (db.Open(path, PtOpenReadOnly) != PtOk) return Fail("open the file", db);
    // A missing root, or a root of another class, gives null here, and the program ends with 1
    // without a message.
    auto* record = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("return"));
    if (!record) return 1;
    EST99StErklAlternative variant(record);
    std::printf("%s:", variant.m_StpflOrt.StrGet());
    EST99Kind* kind = nullptr;
    // The first baseGet seeks to element 0 and each later call moves one element on. The loop ends
    // on the first non-zero result or null element, so the line holds the place followed by each
    // child's first name.
    for (int r = variant.m_objSetEST99Kind.baseGet(kind, 0, SeekAbsolute); r == 0 && kind;
         r = variant.m_objSetEST99Kind.baseGet(kind, 1, SeekRelative))
        std::printf(" %s", kind->m_Vorname.StrGet());
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: host NEW-DATABASE\n");
        return 2;
    }
    InitDBDLL();
    int result = Save(argv[1]);
    // The file is read back only after a successful save, while DeInitDBDLL runs on both paths.
    if (result == 0) result = Print(argv[1]);
    DeInitDBDLL();
    return result;
}
