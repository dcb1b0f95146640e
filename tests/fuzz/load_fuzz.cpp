// libFuzzer target for the database loader: any bytes are opened as a database file.
// A file that opens must stay savable: it is walked, one value is changed, everything is
// written back, and it must open again with as many objects and the change.
//
//   load_fuzz --make-seeds=DIR   writes a few valid databases into DIR and stops
//   load_fuzz CORPUS...          fuzzes (see .ci/fuzz)
#include "kelmar/records.h"
#include "ptdb/ptbase.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string g_Path;

const uint16_t kClasses[] = {ClassIdSteuerErklaerungsAlternative, ClassIdProjektVj, ClassIdFormularDimension,
                             ClassIdVerweis1129, ClassIdVerweis1130, ClassIdSubObjectMengeEintrag,
                             ClassIdFormularMengeEintrag};

void Seed(const std::string& path, int subs) {
    std::filesystem::remove(path);
    PtBase db;
    if (db.Create(path) != PtOk) std::abort();
    if (subs >= 0) {
        auto* form = new StFormular(&db);
        form->SetString(0, PtString("M\xFCller \"Hans\""));
        form->SetDouble(PtKindBetrag, 0, -0.0);
        form->SetDouble(PtKindProzent, 1, 12.5);
        form->SetDate(0, PtDate(1999, 2, 31));
        form->SetInt(2, 7);
        form->SetLong(3, -1);
        form->SetMemberFlags(PtKindBetrag, 0, 3);
        form->m_Status = 0x0203;
        StSubObjectMengeEintrag* set = nullptr;
        form->GetSubObjectMengeEintrag(set, 1);
        StSubObjectMengeEintrag* refs = nullptr;
        ST_GetSubObjectMengeEintrag(form, form->m_OnDemand, refs, 2, &db);
        for (int k = 1; k <= subs; ++k) {
            auto* sub = new StFormularVerweisDimension(&db);
            sub->m_DimensionNr = k;
            sub->m_Exclusion = k % 3 == 0;
            sub->SetDouble(PtKindBetrag, k, k * 100.5);
            form->m_SubRecords.Insert(sub, 1);
            set->m_Elements.Insert(sub, 1);
            if (k % 2) refs->m_Elements.Insert(sub, 1);
            PtGetPendingList().Append(sub);
        }
        db.SetRoot("return", form);
        PtGetPendingList().Append(form);
    }
    if (db.Commit() != PtOk) std::abort();
    db.Close();
    // Small pages: less free space for the mutations to get lost in.
    sqlite3* raw = nullptr;
    if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK ||
        sqlite3_exec(raw, "PRAGMA page_size = 512; VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_close(raw);
}

void Older(const std::string& path, const char* sql) {
    sqlite3* raw = nullptr;
    if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK || sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_close(raw);
}

void MakeSeeds(const std::string& dir) {
    std::filesystem::create_directories(dir);
    Seed(dir + "/empty.q99", -1);
    Seed(dir + "/form.q99", 0);
    Seed(dir + "/return.q99", 12);
    // Files of the older formats, which the next commit brings up to date: format 1 without
    // checksums, format 2 with links to a record it never wrote.
    Seed(dir + "/format1.q99", 3);
    Older(dir + "/format1.q99",
          "ALTER TABLE object DROP COLUMN checksum; DELETE FROM meta WHERE key IN ('checksum', 'records'); "
          "UPDATE meta SET value = 1 WHERE key = 'format'; PRAGMA user_version = 1; VACUUM");
    Seed(dir + "/format2.q99", 3);
    Older(dir + "/format2.q99",
          "DELETE FROM value WHERE object = (SELECT max(id) FROM object); "
          "DELETE FROM object WHERE id = (SELECT max(id) FROM object); DELETE FROM meta WHERE key = 'records'; "
          "UPDATE meta SET value = 2 WHERE key = 'format'; PRAGMA user_version = 2; VACUUM");
}

constexpr int kMarkIndex = 1 << 20;
constexpr int64_t kMark = 0x5155415256494B39;

// Touches everything the maps would follow.
size_t Walk(PtBase& db) {
    size_t seen = 0;
    for (uint16_t cls : kClasses)
        for (PtObject* o : db.FindByClass(cls)) {
            ++seen;
            for (PtObject* sub : o->m_SubRecords.Items()) seen += sub->m_DimensionNr == 0;
            for (PtObject* e : o->m_Elements.Items()) seen += e->m_Exclusion == 0;
            for (auto* entries : {&o->m_SetEntries, &o->m_OnDemandEntries})
                for (auto& [slot, entry] : *entries) seen += entry->m_Elements.Size();
            seen += o->GetString(0).Len() + (o->GetDate(0).IsDate() ? 1 : 0);
            PtGetPendingList().Append(o);
        }
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (arg.rfind("--make-seeds=", 0) == 0) {
            MakeSeeds(arg.substr(13));
            std::exit(0);
        }
    }
    // tmpfs where there is one: a commit syncs the file.
    std::string dir = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    g_Path = dir + "/load_fuzz-" + std::to_string(getpid()) + ".q99";
    std::atexit([] {
        std::remove(g_Path.c_str());
        std::remove((g_Path + "-journal").c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::remove((g_Path + "-journal").c_str());
    {
        std::ofstream out(g_Path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    size_t objects = 0;
    int64_t changed = 0;
    {
        PtBase db;
        if (db.Open(g_Path) != PtOk) {
            if (db.LastError().empty()) std::abort();
            return 0;
        }
        Walk(db);
        PtObject* target = db.GetRoot("return");
        for (uint16_t cls : kClasses)
            if (!target && !db.FindByClass(cls).empty()) target = db.FindByClass(cls).front();
        if (!target) {
            target = new StFormular(&db);
            if (target->GetId() == 0) return 0;  // no ids left: nothing new can be saved
            db.SetRoot("return", target);
        }
        target->SetLong(kMarkIndex, kMark);
        PtGetPendingList().Append(target);
        changed = target->GetId();
        objects = db.ObjectCount();
        if (db.Commit() != PtOk) {
            std::fprintf(stderr, "a file that opened cannot be saved: %s\n", db.LastError().c_str());
            std::abort();
        }
    }
    PtBase again;
    if (again.Open(g_Path) != PtOk) {
        std::fprintf(stderr, "a saved file does not open again: %s\n", again.LastError().c_str());
        std::abort();
    }
    if (again.ObjectCount() != objects) std::abort();
    bool seen = false;
    for (uint16_t cls : kClasses)
        for (PtObject* o : again.FindByClass(cls))
            if (o->GetId() == changed) seen = o->GetLong(kMarkIndex) == kMark;
    if (!seen) std::abort();
    return 0;
}
