#pragma once
// A database: owns its objects and keeps them in memory while a host works.
// The host, not the module, owns transactions: it commits the records that the
// maps put on the pending list (the framework's global store list).
// Every map bound to a record of a database should be destroyed before the database; one
// that is not is let go of (see PtBinding) and answers as an unbound map.
//
// A database lives either in memory only (PtBase()) or in a file that the host made
// with Create or loaded with Open:
//
//     PtBase db;
//     if (db.Open(path) != PtOk) report(db.LastError());
//     ... maps store records ...
//     db.Commit();   // everything on the pending list, in one transaction
//     db.Close();
//
// Open loads every stored record at once; nothing waits on the disk afterwards.
// While a file is open read-write it is locked against every other connection, so
// two hosts never overwrite each other's work.
#include "ptdb/ptobject.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;

enum PtResult {
    PtOk = 0,
    PtErrNotFound = 1,     // no such file
    PtErrNotADatabase = 2, // the file is not a database at all
    PtErrSchema = 3,       // a database, but not one of ours
    PtErrVersion = 4,      // one of ours, of a newer or unknown format
    PtErrCorrupt = 5,      // damaged or inconsistent contents
    PtErrReadOnly = 6,
    PtErrLocked = 7,
    PtErrIO = 8,           // the disk failed
    PtErrState = 9,        // the call does not fit the database's state
    PtErrExists = 10,      // create: the file is there already
    PtErrUnknownClass = 11, // a stored record's class has no factory (framework not loaded?)
    PtErrMemory = 12,
    PtErrUnfinished = 13,  // an interrupted save waits to be rolled back, which needs write access
};

// A short English name of a result, for messages and logs.
const char* PtResultText(PtResult r);

enum PtOpenMode {
    PtOpenReadWrite = 0,
    // Loads the records without locking the file for writing; Commit answers PtErrReadOnly.
    // A save that was interrupted is rolled back first, which needs write access once.
    PtOpenReadOnly = 1,
};

// Something outside a database that holds pointers to its objects (a map, a set). It watches
// the database of those objects, one at a time; a database that goes tells every binding that
// watches it first, so that none is left pointing at freed objects. Each database keeps its own
// list, so bindings of separate databases may come and go in separate threads at once.
class PtBinding {
public:
    PtBinding();
    virtual ~PtBinding();
    PtBinding(const PtBinding&) = delete;
    PtBinding& operator=(const PtBinding&) = delete;

    // From now on db tells this binding before it goes; null watches none. Watching one
    // database ends the watch of the one before.
    void Watch(PtBase* db);
    PtBase* Watched() const { return m_pWatched; }

    // The objects of db are about to be freed: let go of every pointer to one of them. By then
    // the binding watches nothing. It runs on the thread that destroys db and may destroy
    // bindings, this one included, or watch another database; it must not make objects in db
    // or bind anything to it, since db is going.
    virtual void ReleaseBase(PtBase* db);

private:
    friend class PtBase;
    PtBase* m_pWatched = nullptr;
    PtBinding* m_pPrev = nullptr;
    PtBinding* m_pNext = nullptr;
};

class PtBase {
public:
    PtBase();  // an empty database in memory only
    ~PtBase(); // closes the file, if any
    PtBase(const PtBase&) = delete;
    PtBase& operator=(const PtBase&) = delete;

    // Makes a new, empty database file and binds this database to it. Refuses a path
    // that exists already (PtErrExists). The file is made under a temporary name in the
    // same folder and moved into place when complete, so a Create that is cut off leaves
    // nothing at the path, except where the file system can neither move without replacing
    // nor make hard links: there the name is held by a claim (a small file that says what it
    // is) until the complete file replaces it. The claim is made empty, and becomes one that
    // a later Create may take over only when its Create, holding its lock, writes its text;
    // a Create whose lock is refused writes a text that says so, and such a claim is never
    // taken over. So no claim is taken over while its Create may still run: a Create takes one
    // over only while it holds that lock itself (none where the file system gives no locks:
    // PtErrExists, saying so). An empty file at the path, which a Create cut off before its
    // text leaves, is never taken over (PtErrExists, saying what it may be). Open answers a
    // claim with PtErrNotADatabase, naming it. A failing or refusing Create leaves what it did
    // not make as it was. A name that leaves no room in its folder for the journal each save
    // keeps beside the file ("<name>-journal") is refused (PtErrIO), and so is a path longer
    // than the file layer opens: as a full path with links followed, 504 bytes less the room
    // the longer hidden name takes (486 for short names), and no longer than 511 on the way
    // there; also a given path that the system would not take with the hidden name in place of
    // the file's (4,095 bytes in all). Only on a database that holds no objects yet.
    PtResult Create(const std::string& path);
    // Binds this database to an existing file and loads all its records, one object per
    // stored record made through the factory of its class. A write-protected file opened
    // read-write answers PtErrReadOnly at once, and so does one in a folder that may not be
    // written (each save keeps its journal there), one whose name leaves no room there for the
    // journal's, or one that may not be read. A path longer than 504 bytes as a full path with
    // links followed, or 511 on the way there, is refused at once (PtErrIO). Through a
    // symbolic link it works on the file the link leads to. Damaged contents, a record that
    // does not match its checksum, a record missing from the file (named by a link, an owner
    // or a root, or missing from the list of records) and a file whose record ids are used up
    // answer PtErrCorrupt. A record of a class that no loaded library makes answers
    // PtErrUnknownClass, once it is known to be as written. Files of older formats open as they are (format 2:
    // references to records that were never committed are dropped). Only on a database that
    // holds no objects yet; on failure the database is left empty and in memory only.
    PtResult Open(const std::string& path, PtOpenMode mode = PtOpenReadWrite);

    // Writes the records of this database that are on the pending list, in list order,
    // together with the named roots, in one transaction; then takes them off the list.
    // A record write holds all of the record: values, flags, status, sub-records, and
    // its set and reference entries with their elements. If anything fails the file keeps
    // its last committed state and the pending list stays as it was, so the host may
    // try again. In memory only: just takes the records off the list. Every record written
    // carries a checksum, and a link or owner is written only to a record that is in the file:
    // one to a record of this database that is not in it yet is written by the commit that
    // brings that record, while the file is open. An entry that a record written no longer holds
    // leaves the file, unless a record staying in it or a root still names the entry. A file of
    // an older format is brought to the current one.
    PtResult Commit();
    // Takes this database's records off the pending list without writing them. The
    // in-memory objects keep their unsaved changes (maps may still be bound to them);
    // the file keeps the last committed state, which the next Open shows.
    PtResult Rollback();
    // Drops what is still on the pending list and releases the file. Records never
    // committed are not in the file. The objects stay in memory until the database is
    // destroyed (so maps still bound to them do not dangle), but Commit answers PtErrState.
    PtResult Close();

    bool HasFile() const { return m_pDb != nullptr; }
    const std::string& Path() const { return m_Path; }

    // Named roots, so that a host finds its records again; they are written by Commit. Null takes
    // the name away. A record of another database is not taken (the name keeps what it named):
    // it could never be written here, and it would dangle once its own database went.
    void SetRoot(const std::string& name, PtObject* obj);
    PtObject* GetRoot(const std::string& name) const;
    // All records of a record class, in order of creation.
    std::vector<PtObject*> FindByClass(uint16_t classNumber) const;

    size_t ObjectCount() const { return m_Objects.size(); }
    // What the last call that failed says; a call that succeeds empties it.
    const std::string& LastError() const { return m_LastError; }

    // Test hook: called inside Commit's transaction after each record written, with the
    // number written so far.
    void SetCommitProbe(std::function<void(size_t)> probe) { m_CommitProbe = std::move(probe); }

    // Record classes register how to make an empty object of theirs (for loading).
    using Factory = PtObject* (*)(PtBase*);
    static void RegisterClass(uint16_t classNumber, Factory make);
    static Factory FindClass(uint16_t classNumber);

    // The owner of objects made without a database.
    // The owner of objects made without a database. It is shared by every thread of the process:
    // making objects in it is safe from several threads at once; nothing else of it is used.
    static PtBase& Orphans();

    // No object gets this id or a higher one, so the id counter never overflows; an object
    // made after the last id has none (0), and a commit that would write it is refused.
    static constexpr int64_t kIdLimit = INT64_MAX - 1;

private:
    friend class PtObject;
    friend class PtBinding;
    friend class PtStoreWriter;
    friend class PtStoreLoader;
    void Adopt(PtObject* obj);
    // Takes a binding out of the list; the caller holds m_BindingsLock.
    void Unlink(PtBinding* b);
    static void SetId(PtObject* obj, int64_t id) { obj->m_nId = id; }
    PtResult Fail(PtResult r, std::string message);
    PtResult CheckFresh(const char* what);
    PtResult Attach(sqlite3* db, const std::string& path, bool readOnly);
    PtResult FinishInterruptedSave(const std::string& path);
    void Discard();

    std::mutex m_ObjectsLock;  // for Adopt: only the orphans are made from several threads
    std::vector<std::unique_ptr<PtObject>> m_Objects;
    std::map<std::string, PtObject*> m_Roots;
    int64_t m_nNextId = 1;
    std::string m_LastError;

    sqlite3* m_pDb = nullptr;
    std::string m_Path;
    bool m_bReadOnly = false;
    bool m_bClosed = false;  // had a file once; Commit is refused from now on
    int m_nFormat = 0;       // of the file; an older one is brought up to date by Commit
    // Format 1 only: the checksum of every record as loaded, written by the next commit.
    std::vector<std::pair<int64_t, uint32_t>> m_Upgrade;
    // A link or owner of a record in the file that its commit left out, since its target, a
    // record of this database, was not in the file yet: the commit that writes the target
    // writes it too. Forgotten with the file, when the target can no longer arrive.
    struct LeftOut {
        int64_t target;
        int role;  // of the link, or 0 for the owner
        int64_t slot, pos;
    };
    std::unordered_map<int64_t, std::vector<LeftOut>> m_LeftOut;          // by holder
    std::unordered_map<int64_t, std::unordered_set<int64_t>> m_Awaited;  // holders by target
    std::function<void(size_t)> m_CommitProbe;

    std::mutex m_BindingsLock;
    PtBinding* m_pBindings = nullptr;  // that watch this database, newest first
};
