#pragma once
// The file side of a database: one SQLite file per database, loaded whole on open
// (ptload.cpp) and written record by record on commit (ptcommit.cpp); the host's
// operations on it are in ptstore.cpp, the measuring of its path against what SQLite and the
// system take in ptpath.cpp, and the placing of a new file at its name in ptclaim.cpp. This
// header holds what they share: the layout's constants, the checksum and the SQLite helpers.
//
// Layout (format 3):
//   meta    application name, format number, the next free object id, the checksum of the
//           next id and the roots, the checksum of the list of record ids
//   object  one row per record or entry: id, class, status and exclusion words,
//           dimension number, owner (the record that holds an entry), checksum
//   value   one row per (object, kind, index): the value and the member flags.
//           Doubles are kept as their 64-bit pattern (SQLite turns a NaN REAL into NULL),
//           texts as BLOBs (code page 1252 bytes are no UTF-8), dates as
//           year << 16 | month << 8 | day, so invalid dates survive too.
//   link    ordered references of an object: sub-records, set entries by set index,
//           reference entries by entry number, elements of an entry
//   root    named roots
// SQLite checks the structure of its pages, not what they hold: the checksum of a record is a
// CRC-32C over every value of its object, value and link rows, so that a changed byte is
// refused instead of read as another amount. A link, owner or root only ever names a record
// whose row is in the file, and the list of ids has a checksum of its own, so a record that
// goes missing is refused too instead of read as one never saved. A link left out because its
// target was not in the file yet is added to its holder's rows, with a new checksum, by the
// commit that writes the target.
// Format 1 had no checksums and format 2 no list checksum; format 2 also kept links to records
// that were never written. Both are read as they are and written as format 3 by the next
// commit, which drops such links.
// Every statement is prepared with bound parameters; no text from a record or a path is
// ever part of SQL.
#include "ptdb/ptbase.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ptfile {

inline constexpr int kFormat = 3;
inline constexpr int kOldestFormat = 1;
inline constexpr int kApplicationId = 0x51393950;  // "Q99P" in the file header
inline constexpr const char* kApplication = "quarvik99 object database";
inline constexpr int kBusyTimeoutMs = 250;

// PRAGMAs take no parameters; these are fixed texts that match the constants above.
inline constexpr const char* kSetApplicationId = "PRAGMA application_id = 1362704720";
inline constexpr const char* kSetFormat = "PRAGMA user_version = 3";
static_assert(kApplicationId == 1362704720 && kFormat == 3);

enum ValueType : int { TypeEmpty = 0, TypeDouble = 1, TypeString = 2, TypeDate = 3, TypeInt = 4, TypeLong = 5 };
enum Role : int { RoleSubRecord = 1, RoleSetEntry = 2, RoleOnDemandEntry = 3, RoleElement = 4 };

struct SchemaObject {
    const char* type;
    const char* name;
    const char* sql;
};

// Exactly what a file of the current format holds; Open compares the file's schema with it.
// The object table reads as SQLite writes it when format 1's gets its checksum column.
inline constexpr SchemaObject kSchema[] = {
    {"table", "meta", "CREATE TABLE meta(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"},
    {"table", "object",
     "CREATE TABLE object(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, class_version INTEGER NOT NULL, "
     "status INTEGER NOT NULL, exclusion INTEGER NOT NULL, dimension INTEGER NOT NULL, owner INTEGER, "
     "checksum INTEGER)"},
    {"table", "value",
     "CREATE TABLE value(object INTEGER NOT NULL, kind INTEGER NOT NULL, idx INTEGER NOT NULL, type INTEGER, "
     "num INTEGER, bytes BLOB, flags INTEGER, PRIMARY KEY(object, kind, idx)) WITHOUT ROWID"},
    {"table", "link",
     "CREATE TABLE link(object INTEGER NOT NULL, role INTEGER NOT NULL, slot INTEGER NOT NULL, "
     "pos INTEGER NOT NULL, target INTEGER NOT NULL, PRIMARY KEY(object, role, slot, pos)) WITHOUT ROWID"},
    {"table", "root", "CREATE TABLE root(name BLOB PRIMARY KEY NOT NULL, object INTEGER NOT NULL) WITHOUT ROWID"},
};
// Format 1's object table; its other tables are those of today.
inline constexpr SchemaObject kObjectFormat1 = {
    "table", "object",
    "CREATE TABLE object(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, class_version INTEGER NOT NULL, "
    "status INTEGER NOT NULL, exclusion INTEGER NOT NULL, dimension INTEGER NOT NULL, owner INTEGER)"};
inline constexpr const char* kAddChecksums = "ALTER TABLE object ADD COLUMN checksum INTEGER";
// What an older format may hold that format 3 refuses: rows of records that are not there,
// links to them, and owners that are not there.
inline constexpr const char* kDropDangling[] = {
    "DELETE FROM value WHERE object NOT IN (SELECT id FROM object)",
    "DELETE FROM link WHERE object NOT IN (SELECT id FROM object) OR target NOT IN (SELECT id FROM object)",
    "UPDATE object SET owner = NULL WHERE owner NOT IN (SELECT id FROM object)",
};


// CRC-32C (Castagnoli), by the processor's instruction where there is one.
uint32_t Crc32c(uint32_t crc, const uint8_t* p, size_t n);

// The checksum of a stored record, or of the next id with the roots: every SQL value of its
// rows with its type, in column order and in the order the rows are read back. The writer
// adds the values as it binds them and the loader as it reads them, so both cover the same.
class Checksum {
public:
    Checksum& Null() { return Add(SQLITE_NULL, nullptr, 0); }
    Checksum& Int(int64_t v) {
        uint8_t b[9] = {SQLITE_INTEGER};
        for (int i = 0; i < 8; ++i) b[1 + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        m_nCrc = Crc32c(m_nCrc, b, sizeof b);
        return *this;
    }
    Checksum& Blob(const std::string& v) { return Add(SQLITE_BLOB, v.data(), v.size()); }
    // Any other type: its tag, length and bytes.
    Checksum& Add(int type, const void* data, size_t n) {
        uint8_t b[9] = {static_cast<uint8_t>(type)};
        for (int i = 0; i < 8; ++i) b[1 + i] = static_cast<uint8_t>(static_cast<uint64_t>(n) >> (8 * i));
        m_nCrc = Crc32c(m_nCrc, b, sizeof b);
        if (n) m_nCrc = Crc32c(m_nCrc, static_cast<const uint8_t*>(data), n);
        return *this;
    }
    uint32_t Value() const { return ~m_nCrc; }

private:
    uint32_t m_nCrc = ~0u;
};

// SQLite reads "file:..." as a URI and ":memory:" as no file at all; a relative path
// is anchored so that it always names a file.
std::string SqlPath(const std::string& path);
std::string Quoted(const std::string& path);
// What a failed SQLite call means for the host, and what to tell it.
PtResult FromSqlite(sqlite3* db, int rc);
std::string SqliteText(sqlite3* db, int rc);

class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) { m_nPrepare = sqlite3_prepare_v2(db, sql, -1, &m_p, nullptr); }
    ~Stmt() { sqlite3_finalize(m_p); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    int PrepareResult() const { return m_nPrepare; }

    // `sum`, if given, takes every value bound from here on.
    // Every statement binds all its parameters each time, so old bindings need no clearing.
    Stmt& Reset(Checksum* sum = nullptr) {
        sqlite3_reset(m_p);
        m_nNext = 1;
        m_pSum = sum;
        return *this;
    }
    Stmt& Int(int64_t v) {
        if (m_pSum) m_pSum->Int(v);
        sqlite3_bind_int64(m_p, m_nNext++, v);
        return *this;
    }
    Stmt& Null() {
        if (m_pSum) m_pSum->Null();
        sqlite3_bind_null(m_p, m_nNext++);
        return *this;
    }
    Stmt& Text(const char* v) { sqlite3_bind_text(m_p, m_nNext++, v, -1, SQLITE_TRANSIENT); return *this; }
    Stmt& Blob(const std::string& v) {
        if (m_pSum) m_pSum->Blob(v);
        // A zero-length blob, not NULL, for an empty text.
        if (v.empty())
            sqlite3_bind_zeroblob(m_p, m_nNext++, 0);
        else
            sqlite3_bind_blob64(m_p, m_nNext++, v.data(), v.size(), SQLITE_TRANSIENT);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return sqlite3_step(m_p); }
    // Runs a statement that returns no rows.
    int Run() {
        int rc = sqlite3_step(m_p);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int Type(int col) const { return sqlite3_column_type(m_p, col); }
    int64_t Int64(int col) const { return sqlite3_column_int64(m_p, col); }
    std::string Bytes(int col) const {
        const void* b = sqlite3_column_blob(m_p, col);
        int n = sqlite3_column_bytes(m_p, col);
        return b && n > 0 ? std::string(static_cast<const char*>(b), static_cast<size_t>(n)) : std::string();
    }
    std::string Str(int col) const {
        const unsigned char* t = sqlite3_column_text(m_p, col);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }
    // Adds columns [0, n) of the current row to a checksum, each as it is stored.
    void Sum(Checksum& sum, int n) const {
        for (int col = 0; col < n; ++col) {
            switch (int type = sqlite3_column_type(m_p, col)) {
            case SQLITE_NULL: sum.Null(); break;
            case SQLITE_INTEGER: sum.Int(sqlite3_column_int64(m_p, col)); break;
            case SQLITE_FLOAT: {
                double d = sqlite3_column_double(m_p, col);
                sum.Add(type, &d, sizeof d);
                break;
            }
            default: {  // text and blob
                const void* b = sqlite3_column_blob(m_p, col);
                sum.Add(type, b, static_cast<size_t>(sqlite3_column_bytes(m_p, col)));
            }
            }
        }
    }

private:
    sqlite3_stmt* m_p = nullptr;
    int m_nPrepare;
    int m_nNext = 1;
    Checksum* m_pSum = nullptr;
};

int Exec(sqlite3* db, const char* sql);
void RollbackIfOpen(sqlite3* db);
// Settings of every connection. A read-write connection keeps its lock until it is
// closed: the file belongs to one host while it is open.
int Configure(sqlite3* db, bool readOnly);

inline bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
int64_t PackDate(const PtDate& d);
PtDate UnpackDate(int64_t v);

// Each save keeps its journal beside the file, under the file's name with this added.
inline constexpr const char* kJournal = "-journal";

// The folder of `path` ("." for a bare name), and what is wrong with the length of a path
// (ptpath.cpp). NameLimitIfTooLong: the longest file name the folder of `file` takes, where the
// journal's name would be longer, else 0; NameTooLong says so. PathTooLong: what SQLite or the
// system would refuse in the length of `path`, or "" where it fits; `extra`: the file is first
// made under a name this many bytes longer.
std::string FolderOf(const std::string& path);
long NameLimitIfTooLong(const std::string& file);
std::string NameTooLong(long limit);
std::string PathTooLong(const std::string& path, long extra);

// A new file is made whole under a hidden name beside its path and then placed at the path
// (ptclaim.cpp). MakeHidden makes the file: its descriptor, or -1 with errno set; `name` gets
// the name. HiddenNameExtra: how many bytes longer that name is than the file name of `path`
// (below 0 where it is shorter).
int MakeHidden(const std::string& path, std::string& name);
long HiddenNameExtra(const std::string& path);
// What `path` holds of a claim of its name by a Create that is running or was cut off: none, a
// claim that a Create takes over once it holds its lock, a claim whose Create could not lock it
// (never taken over), or a file of a claim's size that this program may not read. `follow`
// follows a symbolic link at the path.
enum class ClaimKind { None, Claim, WithoutLock, Unreadable };
ClaimKind ClaimAt(const std::string& path, bool follow);
struct Placed {
    enum Outcome {
        Done,
        Exists,           // a file is at the path
        ClaimHeld,        // the claim of a Create that may still run: locked, made without a lock,
                          // or no locks here
        ClaimUnreadable,  // of a claim's size, and this program may neither read it nor lend itself
                          // permissions
        NotMoved,         // the name was this Create's, and the file system refused the move itself
        Failed,           // `error` says why
    } outcome;
    int error;
};
// Moves the complete file `from` to `to`, never over a file that is there but a claim whose
// Create was cut off.
Placed PlaceFile(const std::string& from, const std::string& to);

// Loads every record of an open file into `base` (ptload.cpp).
PtResult LoadRecords(PtBase& base, sqlite3* db, bool readOnly);
// Writes the records of one commit and the roots in one transaction (ptcommit.cpp).
PtResult WriteCommit(PtBase& base, sqlite3* db, const std::vector<PtObject*>& records);

}  // namespace ptfile
