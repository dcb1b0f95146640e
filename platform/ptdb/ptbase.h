#pragma once
// A database: owns its objects and keeps them in memory while a host works.
// The host, not the module, owns transactions: it commits the records that the
// maps put on the pending list (the framework's global store list).
// Every map bound to a record of a database must be destroyed before the database.
#include "ptdb/ptobject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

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
};

class PtBase {
public:
    PtBase();  // an empty database in memory only
    ~PtBase();
    PtBase(const PtBase&) = delete;
    PtBase& operator=(const PtBase&) = delete;

    // Writes the records of this database that are on the pending list, in list order,
    // then takes them off the list.
    int Commit();
    // Takes this database's records off the pending list without writing them.
    int Rollback();

    // Named roots, so that a host finds its records again.
    void SetRoot(const std::string& name, PtObject* obj);
    PtObject* GetRoot(const std::string& name) const;
    // All records of a record class, in order of creation.
    std::vector<PtObject*> FindByClass(uint16_t classNumber) const;

    size_t ObjectCount() const { return m_Objects.size(); }
    const std::string& LastError() const { return m_LastError; }

    // Record classes register how to make an empty object of theirs (for loading).
    using Factory = PtObject* (*)(PtBase*);
    static void RegisterClass(uint16_t classNumber, Factory make);
    static Factory FindClass(uint16_t classNumber);

    // The owner of objects made without a database.
    static PtBase& Orphans();

private:
    friend class PtObject;
    void Adopt(PtObject* obj);

    std::vector<std::unique_ptr<PtObject>> m_Objects;
    std::map<std::string, PtObject*> m_Roots;
    int64_t m_nNextId = 1;
    std::string m_LastError;
};
