// The file side of a database: one SQLite file per database, loaded whole on open and
// written record by record on commit.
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
// goes missing is refused too instead of read as one never saved.
// Format 1 had no checksums and format 2 no list checksum; format 2 also kept links to records
// that were never written. Both are read as they are and written as format 3 by the next
// commit, which drops such links.
// Every statement is prepared with bound parameters; no text from a record or a path is
// ever part of SQL.
#include "ptdb/ptbase.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int kFormat = 3;
constexpr int kOldestFormat = 1;
constexpr int kApplicationId = 0x51393950;  // "Q99P" in the file header
constexpr const char* kApplication = "quarvik99 object database";
constexpr int kBusyTimeoutMs = 250;

// PRAGMAs take no parameters; these are fixed texts that match the constants above.
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1362704720";
constexpr const char* kSetFormat = "PRAGMA user_version = 3";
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
const SchemaObject kSchema[] = {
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
const SchemaObject kObjectFormat1 = {
    "table", "object",
    "CREATE TABLE object(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, class_version INTEGER NOT NULL, "
    "status INTEGER NOT NULL, exclusion INTEGER NOT NULL, dimension INTEGER NOT NULL, owner INTEGER)"};
constexpr const char* kAddChecksums = "ALTER TABLE object ADD COLUMN checksum INTEGER";
// What an older format may hold that format 3 refuses: rows of records that are not there,
// links to them, and owners that are not there.
constexpr const char* kDropDangling[] = {
    "DELETE FROM value WHERE object NOT IN (SELECT id FROM object)",
    "DELETE FROM link WHERE object NOT IN (SELECT id FROM object) OR target NOT IN (SELECT id FROM object)",
    "UPDATE object SET owner = NULL WHERE owner NOT IN (SELECT id FROM object)",
};

// CRC-32C (Castagnoli), by the processor's instruction where there is one.
uint32_t Crc32cBytewise(uint32_t crc, const uint8_t* p, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0x82F63B78u & (0u - (c & 1u)));
            t[i] = c;
        }
        return t;
    }();
    for (; n; --n, ++p) crc = table[(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) uint32_t Crc32cInstruction(uint32_t crc, const uint8_t* p, size_t n) {
    uint64_t c = crc;
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        c = __builtin_ia32_crc32di(c, v);
    }
    uint32_t c32 = static_cast<uint32_t>(c);
    for (; n; --n, ++p) c32 = __builtin_ia32_crc32qi(c32, *p);
    return c32;
}
#endif

uint32_t Crc32c(uint32_t crc, const uint8_t* p, size_t n) {
#if defined(__x86_64__)
    static const bool s_Instruction = __builtin_cpu_supports("sse4.2");
    if (s_Instruction) return Crc32cInstruction(crc, p, n);
#endif
    return Crc32cBytewise(crc, p, n);
}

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
std::string SqlPath(const std::string& path) {
    if (!path.empty() && path[0] != '/') return "./" + path;
    return path;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// What a failed SQLite call means for the host.
PtResult FromSqlite(sqlite3* db, int rc) {
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (rc == SQLITE_READONLY_DBMOVED) return PtErrNotFound;
    if (rc == SQLITE_READONLY_ROLLBACK) return PtErrUnfinished;
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return PtErrLocked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return PtErrReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT: return PtErrCorrupt;  // the writer meets a key twice only in a damaged file
    case SQLITE_NOTADB: return PtErrNotADatabase;
    case SQLITE_NOMEM: return PtErrMemory;
    case SQLITE_CANTOPEN:
        if (sys == EACCES || sys == EPERM || sys == EROFS) return PtErrReadOnly;
        return PtErrIO;
    default: return PtErrIO;
    }
}

std::string SqliteText(sqlite3* db, int rc) {
    if (rc == SQLITE_READONLY_DBMOVED) return "the file was moved or deleted while it was open";
    // Every read-write connection locks its file until it is closed.
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        return "the file is open for writing in another program or in another database of this program; "
               "close it there first";
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if ((rc & 0xFF) == SQLITE_CONSTRAINT) return "the file is damaged (" + text + ")";
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys != 0 && ((rc & 0xFF) == SQLITE_IOERR || (rc & 0xFF) == SQLITE_FULL || (rc & 0xFF) == SQLITE_CANTOPEN))
        text += std::string(" (") + std::strerror(sys) + ")";
    return text;
}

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

int Exec(sqlite3* db, const char* sql) {
    Stmt s(db, sql);
    if (s.PrepareResult() != SQLITE_OK) return s.PrepareResult();
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void RollbackIfOpen(sqlite3* db) {
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
}

// Settings of every connection. A read-write connection keeps its lock until it is
// closed: the file belongs to one host while it is open.
int Configure(sqlite3* db, bool readOnly) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file may come from anywhere: no triggers, views or unsafe schema functions.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    if (readOnly) return SQLITE_OK;
    int rc = Exec(db, "PRAGMA locking_mode = EXCLUSIVE");
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous = FULL");
    return rc;
}

bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

int64_t PackDate(const PtDate& d) {
    return (static_cast<int64_t>(static_cast<uint16_t>(d.year)) << 16) | (d.month << 8) | d.day;
}

PtDate UnpackDate(int64_t v) {
    return PtDate(static_cast<int16_t>(static_cast<uint16_t>(v >> 16)), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v));
}

}  // namespace

// --- Reading a file

class PtStoreLoader {
public:
    PtStoreLoader(PtBase& base, sqlite3* db, bool readOnly) : m_Base(base), m_pDb(db), m_bReadOnly(readOnly) {}

    PtResult Run() {
        PtResult r = Header();
        if (r == PtOk) r = Integrity();
        if (r == PtOk) r = Tables();
        if (r == PtOk) r = Meta();
        if (r == PtOk) r = Objects();
        if (r == PtOk) r = Values();
        if (r == PtOk) r = Links();
        if (r == PtOk) r = Checksums();
        if (r == PtOk) r = Roots();
        if (r == PtOk) r = RecordList();
        if (r == PtOk) r = UnknownClasses();
        if (r == PtOk) m_Base.m_nFormat = m_nFormat;
        return r;
    }

private:
    PtResult Sql(int rc, const char* what) {
        return m_Base.Fail(FromSqlite(m_pDb, rc),
                           std::string(what) + " of " + Quoted(m_Base.m_Path) + ": " + SqliteText(m_pDb, rc));
    }
    PtResult Corrupt(const std::string& what) {
        return m_Base.Fail(PtErrCorrupt, Quoted(m_Base.m_Path) + " is damaged: " + what);
    }
    PtResult Missing(int64_t id, const std::string& why) {
        return Corrupt("record #" + std::to_string(id) + " is missing (" + why + ")");
    }
    // From format 3 on, a row never names a record that is not in the file.
    bool Strict() const { return m_nFormat >= 3; }

    // One integer from a PRAGMA; the first read of the file, so it meets every
    // "this is no database" and "locked" answer.
    PtResult Pragma(const char* sql, int64_t& out) {
        Stmt s(m_pDb, sql);
        int rc = s.PrepareResult();
        if (rc == SQLITE_OK) rc = s.Step();
        if (rc != SQLITE_ROW) return Sql(rc, "reading the header");
        out = s.Int64(0);
        return PtOk;
    }

    PtResult Header() {
        int64_t app = 0, version = 0;
        if (PtResult r = Pragma("PRAGMA application_id", app); r != PtOk) return r;
        if (PtResult r = Pragma("PRAGMA user_version", version); r != PtOk) return r;
        if (app != kApplicationId)
            return m_Base.Fail(PtErrSchema, Quoted(m_Base.m_Path) + " is a database of another program");
        if (version < kOldestFormat || version > kFormat)
            return m_Base.Fail(PtErrVersion, Quoted(m_Base.m_Path) + " has format " + std::to_string(version) +
                                                 "; this program reads formats " + std::to_string(kOldestFormat) +
                                                 " to " + std::to_string(kFormat));
        m_nFormat = static_cast<int>(version);
        m_bUpgrade = !m_bReadOnly && m_nFormat < kFormat;
        return PtOk;
    }

    // Finds damage that plain reads would pass over, such as a cut-off file or a key that is
    // there twice (which the quick check misses and every later commit would trip over).
    PtResult Integrity() {
        Stmt s(m_pDb, "PRAGMA integrity_check(1)");
        int rc = s.PrepareResult();
        if (rc == SQLITE_OK) rc = s.Step();
        if (rc != SQLITE_ROW) return Sql(rc, "checking");
        std::string answer = s.Str(0);
        if (answer != "ok") return Corrupt(answer);
        return PtOk;
    }

    PtResult Tables() {
        // Each description as text, as SQLite writes it: a type or name stored otherwise still
        // loads, but a later ALTER TABLE passes over it without a word.
        Stmt s(m_pDb,
               "SELECT type, name, sql, typeof(type) = 'text' AND typeof(name) = 'text' AND typeof(sql) = 'text' "
               "AND tbl_name IS name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the tables");
        std::set<std::string> seen;
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            std::string type = s.Str(0), name = s.Str(1), sql = s.Str(2);
            bool known = false;
            for (const SchemaObject& o : kSchema) {
                const SchemaObject& want = m_nFormat == 1 && name == kObjectFormat1.name ? kObjectFormat1 : o;
                if (type == want.type && name == want.name && sql == want.sql && s.Int64(3) == 1) known = true;
            }
            if (!known) return Corrupt("unexpected " + type + " " + name);
            seen.insert(name);
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the tables");
        if (seen.size() != std::size(kSchema)) return Corrupt("tables are missing");
        return PtOk;
    }

    PtResult Meta() {
        Stmt s(m_pDb, "SELECT key, value FROM meta");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading");
        bool app = false, format = false, next = false, sum = m_nFormat == 1, records = m_nFormat < 3;
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            std::string key = s.Str(0);
            if (key == "application")
                app = s.Type(1) == SQLITE_TEXT && s.Str(1) == kApplication;
            else if (key == "format")
                format = s.Type(1) == SQLITE_INTEGER && s.Int64(1) == m_nFormat;
            else if (key == "next_id") {
                next = s.Type(1) == SQLITE_INTEGER && s.Int64(1) >= 1;
                if (next) m_nNextId = s.Int64(1);
            } else if (key == "checksum" && m_nFormat >= 2) {
                sum = s.Type(1) == SQLITE_INTEGER && InRange(s.Int64(1), 0, 0xFFFFFFFF);
                m_nRootSum = s.Int64(1);
            } else if (key == "records" && m_nFormat >= 3) {
                records = s.Type(1) == SQLITE_INTEGER && InRange(s.Int64(1), 0, 0xFFFFFFFF);
                m_nRecordsSum = s.Int64(1);
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading");
        if (!app || !format || !next || !sum || !records)
            return Corrupt("its description does not match its header");
        if (m_nNextId > PtBase::kIdLimit) return Corrupt("record ids are used up");
        return PtOk;
    }

    PtResult Objects() {
        Stmt s(m_pDb, m_nFormat == 1 ? "SELECT id, class, class_version, status, exclusion, dimension, owner, NULL "
                                       "FROM object ORDER BY id"
                                     : "SELECT id, class, class_version, status, exclusion, dimension, owner, checksum "
                                       "FROM object ORDER BY id");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the records");
        int rc;
        int64_t maxId = 0;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 6; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a record row has a field of the wrong type");
            if (s.Type(6) != SQLITE_INTEGER && s.Type(6) != SQLITE_NULL)
                return Corrupt("a record row has an owner of the wrong type");
            int64_t id = s.Int64(0), cls = s.Int64(1), version = s.Int64(2), status = s.Int64(3),
                    exclusion = s.Int64(4), dimension = s.Int64(5);
            std::string at = "record #" + std::to_string(id);
            if (id < 1) return Corrupt(at + " has no valid id");
            if (id >= PtBase::kIdLimit) return Corrupt("record ids are used up");
            Loaded loaded;
            s.Sum(loaded.sum, 7);
            m_Ids.Int(id);
            if (m_bUpgrade && s.Type(6) != SQLITE_NULL) {
                s.Sum(loaded.unowned, 6);
                loaded.unowned.Null();
            }
            if (m_nFormat >= 2) {
                if (s.Type(7) != SQLITE_INTEGER || !InRange(s.Int64(7), 0, 0xFFFFFFFF))
                    return Corrupt(at + " has no valid checksum");
                loaded.stored = s.Int64(7);
            }
            if (!InRange(cls, 0, 0xFFFF) || !InRange(version, 0, 0xFFFF)) return Corrupt(at + " has no valid class");
            if (!InRange(status, 0, 0xFFFF) || !InRange(exclusion, 0, 0xFFFFFFFF))
                return Corrupt(at + " has an invalid status");
            if (!InRange(dimension, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                return Corrupt(at + " has an invalid dimension number");

            // A class no library makes may just be damage: it is said only once the record is
            // known to be as written, and until then a plain object stands in.
            PtBase::Factory make = PtBase::FindClass(static_cast<uint16_t>(cls));
            const bool known = make != nullptr;
            if (!known) {
                if (m_nUnknown < 0) {
                    m_nUnknown = id;
                    m_nUnknownClass = cls;
                }
                make = [](PtBase* db) { return new PtObject(db, 0); };
            }
            size_t before = m_Base.m_Objects.size();
            PtObject* obj = make(&m_Base);
            if (!obj || m_Base.m_Objects.size() != before + 1 || m_Base.m_Objects.back().get() != obj ||
                (known && obj->GetClassId().m_Number != cls))
                return m_Base.Fail(PtErrUnknownClass, "the factory of class " + std::to_string(cls) +
                                                          " made no object of that class in this database");
            PtBase::SetId(obj, id);
            obj->GetClassId().m_Number = static_cast<uint16_t>(cls);
            obj->GetClassId().m_Version = static_cast<uint16_t>(version);
            obj->m_Status = static_cast<uint16_t>(status);
            obj->m_Exclusion = static_cast<uint32_t>(exclusion);
            obj->m_DimensionNr = static_cast<int32_t>(dimension);
            obj->m_bInFile = true;
            loaded.obj = obj;
            if (s.Type(6) == SQLITE_INTEGER) m_Owners.emplace_back(m_Loaded.size(), s.Int64(6));
            m_ById[id] = m_Loaded.size();
            m_Loaded.push_back(loaded);
            maxId = id;
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the records");
        // The stored counter also covers records that were made before a commit but never
        // written, so that a stale reference never meets a new record.
        m_Base.m_nNextId = std::max(m_nNextId, maxId + 1);
        for (auto& [held, owner] : m_Owners) {
            Loaded& l = m_Loaded[held];
            l.obj->m_pOwner = Find(owner);
            if (l.obj->m_pOwner) continue;
            if (Strict()) return Missing(owner, "record #" + std::to_string(l.obj->GetId()) + " belongs to it");
            if (m_bUpgrade) l.clean = l.unowned;  // the owner goes at the upgrade
        }
        return PtOk;
    }

    PtResult Values() {
        Stmt s(m_pDb, "SELECT object, kind, idx, type, num, bytes, flags FROM value ORDER BY object, kind, idx");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the values");
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a value row has a key of the wrong type");
            Loaded* loaded = Entry(s.Int64(0));
            if (!loaded) {
                if (Strict()) return Missing(s.Int64(0), "the file holds values of it");
                continue;  // left over from a record that is gone; the upgrade drops it
            }
            s.Sum(loaded->sum, 7);
            if (loaded->clean) s.Sum(*loaded->clean, 7);
            PtObject* obj = loaded->obj;
            int64_t kind = s.Int64(1), index = s.Int64(2);
            std::string at = "value (" + std::to_string(kind) + ", " + std::to_string(index) + ") of record #" +
                             std::to_string(s.Int64(0));
            if (!InRange(kind, 0, 0xFF) ||
                !InRange(index, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                return Corrupt(at + " has an invalid key");
            PtValueKey key{static_cast<uint8_t>(kind), static_cast<int32_t>(index)};

            if (s.Type(6) == SQLITE_INTEGER) {
                int64_t flags = s.Int64(6);
                if (!InRange(flags, 0, 0xFFFFFFFF)) return Corrupt(at + " has invalid flags");
                obj->m_MemberFlags[key] = static_cast<uint32_t>(flags);
            } else if (s.Type(6) != SQLITE_NULL) {
                return Corrupt(at + " has flags of the wrong type");
            }

            if (s.Type(3) == SQLITE_NULL) continue;  // flags only
            if (s.Type(3) != SQLITE_INTEGER) return Corrupt(at + " has no valid type");
            bool isNum = s.Type(4) == SQLITE_INTEGER;
            int64_t num = s.Int64(4);
            switch (s.Int64(3)) {
            case TypeEmpty: obj->m_Values[key] = std::monostate(); break;
            case TypeDouble:
                if (!isNum) return Corrupt(at + " is no number");
                obj->m_Values[key] = std::bit_cast<double>(num);
                break;
            case TypeString:
                if (s.Type(5) != SQLITE_BLOB) return Corrupt(at + " is no text");
                obj->m_Values[key] = PtString(s.Bytes(5));
                break;
            case TypeDate:
                if (!isNum || !InRange(num, 0, 0xFFFFFFFF)) return Corrupt(at + " is no date");
                obj->m_Values[key] = UnpackDate(num);
                break;
            case TypeInt:
                if (!isNum || !InRange(num, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                    return Corrupt(at + " is no integer");
                obj->m_Values[key] = static_cast<int32_t>(num);
                break;
            case TypeLong:
                if (!isNum) return Corrupt(at + " is no integer");
                obj->m_Values[key] = num;
                break;
            default: return Corrupt(at + " has an unknown type");
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the values");
        return PtOk;
    }

    PtResult Links() {
        Stmt s(m_pDb, "SELECT object, role, slot, pos, target FROM link ORDER BY object, role, slot, pos");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the links");
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a link row has a field of the wrong type");
            Loaded* loaded = Entry(s.Int64(0));
            PtObject* holder = loaded ? loaded->obj : nullptr;
            PtObject* target = Find(s.Int64(4));
            if (Strict() && !holder) return Missing(s.Int64(0), "the file holds links of it");
            if (Strict() && !target)
                return Missing(s.Int64(4), "record #" + std::to_string(s.Int64(0)) + " links to it");
            if (loaded) {
                // Format 2 kept links to records that were never written; the upgrade drops
                // them, and the record's checksum then covers the other rows only.
                if (!target && m_bUpgrade && !loaded->clean) loaded->clean = loaded->sum;
                if (target && loaded->clean) s.Sum(*loaded->clean, 5);
                s.Sum(loaded->sum, 5);
            }
            int64_t role = s.Int64(1), slot = s.Int64(2), pos = s.Int64(3);
            // Lists have no slot, entries no position: one way to write each link.
            bool list = role == RoleSubRecord || role == RoleElement;
            bool entry = role == RoleSetEntry || role == RoleOnDemandEntry;
            if (!(list && slot == 0) && !(entry && pos == 0))
                return Corrupt("record #" + std::to_string(s.Int64(0)) + " has an invalid link");
            // Before format 3, a link to a record that was never committed was no error: that
            // record just does not exist.
            if (!holder || !target) continue;
            switch (role) {
            case RoleSubRecord: holder->m_SubRecords.Items().push_back(target); break;
            case RoleElement: holder->m_Elements.Items().push_back(target); break;
            case RoleSetEntry: holder->m_SetEntries[static_cast<long>(slot)] = target; break;
            case RoleOnDemandEntry: holder->m_OnDemandEntries[static_cast<long>(slot)] = target; break;
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the links");
        return PtOk;
    }

    // Every record as read against its stored checksum. A file of format 1 has none; what it
    // holds now is what the next commit writes for it.
    // A record whose rows the upgrade changes gets the checksum of what stays.
    PtResult Checksums() {
        if (m_nFormat == 1) {
            if (m_bUpgrade) {
                m_Base.m_Upgrade.reserve(m_Loaded.size());
                for (const Loaded& l : m_Loaded)
                    m_Base.m_Upgrade.emplace_back(l.obj->GetId(), (l.clean ? *l.clean : l.sum).Value());
            }
            return PtOk;
        }
        for (const Loaded& l : m_Loaded) {
            if (l.sum.Value() != l.stored)
                return Corrupt("record #" + std::to_string(l.obj->GetId()) + " does not match its checksum");
            if (l.clean) m_Base.m_Upgrade.emplace_back(l.obj->GetId(), l.clean->Value());
        }
        return PtOk;
    }

    PtResult Roots() {
        Stmt s(m_pDb, "SELECT name, object FROM root ORDER BY name");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the roots");
        Checksum sum;
        sum.Int(m_nNextId);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            if (s.Type(0) != SQLITE_BLOB || s.Type(1) != SQLITE_INTEGER) return Corrupt("a root is invalid");
            s.Sum(sum, 2);
            if (PtObject* obj = Find(s.Int64(1)))
                m_Base.m_Roots[s.Bytes(0)] = obj;
            else if (Strict())
                return Missing(s.Int64(1), "the root \"" + s.Bytes(0) + "\" names it");
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the roots");
        if (m_nFormat >= 2 && sum.Value() != m_nRootSum)
            return Corrupt("its roots and record counter do not match their checksum");
        return PtOk;
    }

    // A record that nothing names, such as a form, is missed by the checks above.
    PtResult RecordList() {
        if (Strict() && m_Ids.Value() != m_nRecordsSum)
            return Corrupt("records were removed from it or added to it (its list of records does not match its "
                           "checksum)");
        return PtOk;
    }

    PtResult UnknownClasses() {
        if (m_nUnknown < 0) return PtOk;
        return m_Base.Fail(PtErrUnknownClass, Quoted(m_Base.m_Path) + ": record #" + std::to_string(m_nUnknown) +
                                                  " is of class " + std::to_string(m_nUnknownClass) +
                                                  ", which no loaded library makes");
    }

    struct Loaded {
        PtObject* obj = nullptr;
        Checksum sum;         // of the rows as read
        int64_t stored = -1;  // as written
        // Upgrade only: the checksum of the rows that stay, where the upgrade drops some, and
        // of the object row with no owner.
        std::optional<Checksum> clean;
        Checksum unowned;
    };

    Loaded* Entry(int64_t id) {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : &m_Loaded[it->second];
    }
    PtObject* Find(int64_t id) {
        Loaded* l = Entry(id);
        return l ? l->obj : nullptr;
    }

    PtBase& m_Base;
    sqlite3* m_pDb;
    bool m_bReadOnly;
    bool m_bUpgrade = false;  // the next commit writes this file in the current format
    int m_nFormat = kFormat;
    int64_t m_nNextId = 1;
    int64_t m_nRootSum = -1;
    int64_t m_nRecordsSum = -1;
    Checksum m_Ids;  // of the ids of all records, in order
    int64_t m_nUnknown = -1, m_nUnknownClass = 0;  // the first record of a class no library makes
    std::vector<Loaded> m_Loaded;  // in order of id
    std::unordered_map<int64_t, size_t> m_ById;
    std::vector<std::pair<size_t, int64_t>> m_Owners;  // place in m_Loaded, owner id
};

// --- Writing a commit

class PtStoreWriter {
public:
    PtStoreWriter(PtBase& base, sqlite3* db) : m_Base(base), m_pDb(db) {}

    // Writes the records and the roots in one transaction; on failure nothing is written.
    PtResult Run(const std::vector<PtObject*>& records) {
        int rc = Exec(m_pDb, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return Sql(rc, "starting the commit");
        const bool upgrade = m_Base.m_nFormat < kFormat;
        try {
            Plan(records);
            rc = upgrade ? Upgrade() : SQLITE_OK;
            if (rc == SQLITE_OK) rc = Prepare();
            for (size_t i = 0; rc == SQLITE_OK && i < records.size(); ++i) {
                rc = WriteRecord(records[i]);
                if (rc == SQLITE_OK && m_Base.m_CommitProbe) m_Base.m_CommitProbe(i + 1);
            }
            if (rc == SQLITE_OK) rc = WriteRoots();
            if (rc == SQLITE_OK) rc = Exec(m_pDb, "COMMIT");
        } catch (const std::bad_alloc&) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrMemory, "commit of " + Quoted(m_Base.m_Path) + ": out of memory");
        } catch (...) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrIO, "commit of " + Quoted(m_Base.m_Path) + " was interrupted");
        }
        if (m_bIdsUsedUp) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrCorrupt, "commit of " + Quoted(m_Base.m_Path) +
                                                 ": record ids are used up; a new record cannot be saved in this file");
        }
        if (rc != SQLITE_OK) {
            PtResult r = Sql(rc, "commit");
            RollbackIfOpen(m_pDb);
            return r;
        }
        if (upgrade) {
            m_Base.m_nFormat = kFormat;
            std::vector<std::pair<int64_t, uint32_t>>().swap(m_Base.m_Upgrade);
        }
        Written();
        return PtOk;
    }

private:
    PtResult Sql(int rc, const char* what) {
        return m_Base.Fail(FromSqlite(m_pDb, rc),
                           std::string(what) + " of " + Quoted(m_Base.m_Path) + " failed: " + SqliteText(m_pDb, rc));
    }

    // Every record this commit writes, with the entries written with it, so that a link is
    // written only to a record that is in the file once the commit is done.
    void Plan(const std::vector<PtObject*>& records) {
        std::vector<const PtObject*> work(records.begin(), records.end());
        while (!work.empty()) {
            const PtObject* o = work.back();
            work.pop_back();
            if (!m_Writes.insert(o).second) continue;
            ForEachEntry(o, [&](PtObject* entry) { work.push_back(entry); });
        }
    }

    // The entries of this database that a record holds: they are written with it.
    template <class F>
    void ForEachEntry(const PtObject* o, F f) const {
        for (auto* entries : {&o->m_SetEntries, &o->m_OnDemandEntries})
            for (auto& [slot, entry] : *entries)
                if (Mine(entry)) f(entry);
    }

    // The commit is in the file: what it wrote is there, what it dropped is not.
    void Written() {
        for (PtObject* o : m_WrittenObjects) o->m_bInFile = true;
        if (m_Dropped.empty()) return;
        for (const auto& o : m_Base.m_Objects)
            if (m_Dropped.count(o->GetId()) && !m_Written.count(o->GetId())) o->m_bInFile = false;
    }

    // A file of format 1 gets its checksum column. An older file loses the rows that name
    // records that are not there, and every record whose rows change, or every record of a file
    // of format 1, gets the checksum of what it held when it was loaded (the file is locked
    // since, so that is what it still holds).
    int Upgrade() {
        int rc = m_Base.m_nFormat == 1 ? Exec(m_pDb, kAddChecksums) : SQLITE_OK;
        for (const char* sql : kDropDangling)
            if (rc == SQLITE_OK) rc = Exec(m_pDb, sql);
        if (rc != SQLITE_OK) return rc;
        Stmt set(m_pDb, "UPDATE object SET checksum = ? WHERE id = ?");
        rc = set.PrepareResult();
        for (auto it = m_Base.m_Upgrade.begin(); rc == SQLITE_OK && it != m_Base.m_Upgrade.end(); ++it)
            rc = set.Reset().Int(it->second).Int(it->first).Run();
        if (rc == SQLITE_OK) rc = Exec(m_pDb, kSetFormat);
        if (rc == SQLITE_OK) {
            Stmt format(m_pDb, "UPDATE meta SET value = ? WHERE key = 'format'");
            rc = format.PrepareResult();
            if (rc == SQLITE_OK) rc = format.Reset().Int(kFormat).Run();
        }
        return rc;
    }

    int Prepare() {
        m_PutObject = std::make_unique<Stmt>(
            m_pDb,
            "INSERT INTO object(id, class, class_version, status, exclusion, dimension, owner, checksum) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET class = excluded.class, "
            "class_version = excluded.class_version, status = excluded.status, exclusion = excluded.exclusion, "
            "dimension = excluded.dimension, owner = excluded.owner, checksum = excluded.checksum");
        m_DropObject = std::make_unique<Stmt>(m_pDb, "DELETE FROM object WHERE id = ?");
        m_DropValues = std::make_unique<Stmt>(m_pDb, "DELETE FROM value WHERE object = ?");
        m_PutValue = std::make_unique<Stmt>(
            m_pDb, "INSERT INTO value(object, kind, idx, type, num, bytes, flags) VALUES(?, ?, ?, ?, ?, ?, ?)");
        m_Entries = std::make_unique<Stmt>(m_pDb, "SELECT target FROM link WHERE object = ? AND role IN (2, 3)");
        m_DropLinks = std::make_unique<Stmt>(m_pDb, "DELETE FROM link WHERE object = ?");
        m_PutLink = std::make_unique<Stmt>(
            m_pDb, "INSERT INTO link(object, role, slot, pos, target) VALUES(?, ?, ?, ?, ?)");
        m_DropRoots = std::make_unique<Stmt>(m_pDb, "DELETE FROM root");
        m_PutRoot = std::make_unique<Stmt>(m_pDb, "INSERT INTO root(name, object) VALUES(?, ?)");
        m_Next = std::make_unique<Stmt>(m_pDb, "UPDATE meta SET value = ? WHERE key = 'next_id'");
        m_PutMeta = std::make_unique<Stmt>(m_pDb,
                                           "INSERT INTO meta(key, value) VALUES(?, ?) "
                                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        m_Ids = std::make_unique<Stmt>(m_pDb, "SELECT id FROM object ORDER BY id");
        for (Stmt* s : {m_PutObject.get(), m_DropObject.get(), m_DropValues.get(), m_PutValue.get(), m_Entries.get(),
                        m_DropLinks.get(), m_PutLink.get(), m_DropRoots.get(), m_PutRoot.get(), m_Next.get(),
                        m_PutMeta.get(), m_Ids.get()})
            if (s->PrepareResult() != SQLITE_OK) return s->PrepareResult();
        return SQLITE_OK;
    }

    bool Mine(const PtObject* o) const { return o && o->GetBase() == &m_Base; }
    // An object of this database that has an id, so a row may point at it.
    bool Named(const PtObject* o) const { return Mine(o) && o->GetId() != 0; }
    // An object whose row is in the file once this commit is done: a row may name only such.
    bool InFile(const PtObject* o) const { return Named(o) && (o->m_bInFile || m_Writes.count(o)); }

    // A record and, with it, the entries of its sets and references. Entries are written
    // from a work list, not by recursion, so no graph can exhaust the stack.
    int WriteRecord(PtObject* record) {
        std::deque<PtObject*> work{record};
        while (!work.empty()) {
            PtObject* o = work.front();
            work.pop_front();
            if (o->GetId() == 0) {
                m_bIdsUsedUp = true;
                return SQLITE_ABORT;
            }
            if (!m_Written.insert(o->GetId()).second) continue;
            m_WrittenObjects.push_back(o);
            std::vector<int64_t> before;
            int rc = WriteOne(o, before);
            if (rc != SQLITE_OK) return rc;
            std::set<int64_t> now;
            ForEachEntry(o, [&](PtObject* entry) {
                now.insert(entry->GetId());
                work.push_back(entry);
            });
            // Entries the record no longer holds go with it.
            for (int64_t id : before)
                if (!now.count(id) && !m_Written.count(id))
                    if ((rc = Drop(id)) != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    // The fields of an object's own row but its checksum, to a statement or a checksum.
    template <class Sink>
    void Header(Sink& s, PtObject* o) const {
        s.Int(o->GetId()).Int(o->GetClassId().m_Number).Int(o->GetClassId().m_Version).Int(o->m_Status);
        s.Int(o->m_Exclusion).Int(o->m_DimensionNr);
        if (InFile(o->m_pOwner))
            s.Int(o->m_pOwner->GetId());
        else
            s.Null();
    }

    // The object's row, values and links; `before` gets the entries it held in the file. The
    // row goes last, with the checksum of all of it.
    int WriteOne(PtObject* o, std::vector<int64_t>& before) {
        const int64_t id = o->GetId();
        Checksum sum;
        Header(sum, o);
        int rc = m_DropValues->Reset().Int(id).Run();
        if (rc == SQLITE_OK) rc = WriteValues(o, sum);
        if (rc == SQLITE_OK) rc = EntriesOf(id, before);
        if (rc == SQLITE_OK) rc = m_DropLinks->Reset().Int(id).Run();
        if (rc == SQLITE_OK) rc = WriteLinks(o, sum);
        if (rc == SQLITE_OK) {
            Stmt& put = m_PutObject->Reset();
            Header(put, o);
            rc = put.Int(sum.Value()).Run();
        }
        return rc;
    }

    int WriteValues(const PtObject* o, Checksum& sum) {
        // Values and flags share a row per key; either may be missing. A value that reads
        // the same as no value (zero, empty) needs no row unless it carries flags: most
        // members of a record are never filled in. Both maps are in key order, so one walk
        // over the two gives the rows in order.
        auto value = o->m_Values.begin();
        auto flags = o->m_MemberFlags.begin();
        const auto valuesEnd = o->m_Values.end();
        const auto flagsEnd = o->m_MemberFlags.end();
        while (value != valuesEnd || flags != flagsEnd) {
            const bool takeValue = value != valuesEnd && (flags == flagsEnd || !(flags->first < value->first));
            const bool takeFlags = flags != flagsEnd && (value == valuesEnd || !(value->first < flags->first));
            const PtValueKey key = takeValue ? value->first : flags->first;
            const PtValue* v = takeValue && !IsDefault(value->second) ? &value->second : nullptr;
            const uint32_t* f = takeFlags ? &flags->second : nullptr;
            if (takeValue) ++value;
            if (takeFlags) ++flags;
            if (!v && !f) continue;
            Stmt& s = m_PutValue->Reset(&sum);
            s.Int(o->GetId()).Int(key.kind).Int(key.index);
            if (!v) {
                s.Null().Null().Null();
            } else if (std::holds_alternative<std::monostate>(*v)) {
                s.Int(TypeEmpty).Null().Null();
            } else if (auto* d = std::get_if<double>(v)) {
                s.Int(TypeDouble).Int(std::bit_cast<int64_t>(*d)).Null();
            } else if (auto* t = std::get_if<PtString>(v)) {
                s.Int(TypeString).Null().Blob(t->Str());
            } else if (auto* date = std::get_if<PtDate>(v)) {
                s.Int(TypeDate).Int(PackDate(*date)).Null();
            } else if (auto* i = std::get_if<int32_t>(v)) {
                s.Int(TypeInt).Int(*i).Null();
            } else {
                s.Int(TypeLong).Int(std::get<int64_t>(*v)).Null();
            }
            if (f)
                s.Int(*f);
            else
                s.Null();
            if (int rc = s.Run(); rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    static bool IsDefault(const PtValue& v) {
        if (std::holds_alternative<std::monostate>(v)) return true;
        if (auto* d = std::get_if<double>(&v)) return std::bit_cast<uint64_t>(*d) == 0;  // -0.0 and NaN stay
        if (auto* t = std::get_if<PtString>(&v)) return t->IsEmpty();
        if (auto* date = std::get_if<PtDate>(&v)) return date->IsEmpty();
        if (auto* i = std::get_if<int32_t>(&v)) return *i == 0;
        return std::get<int64_t>(v) == 0;
    }

    // In the order the loader reads them back (role, slot, position), for the checksum.
    int WriteLinks(const PtObject* o, Checksum& sum) {
        auto put = [&](int role, int64_t slot, int64_t pos, const PtObject* target) {
            // A record of another database has no id here, and one that was never written is
            // not there: a reload shows neither.
            if (!InFile(target)) return SQLITE_OK;
            return m_PutLink->Reset(&sum).Int(o->GetId()).Int(role).Int(slot).Int(pos).Int(target->GetId()).Run();
        };
        static_assert(RoleSubRecord < RoleSetEntry && RoleSetEntry < RoleOnDemandEntry &&
                      RoleOnDemandEntry < RoleElement);
        int rc = SQLITE_OK;
        const auto& subs = o->m_SubRecords.Items();
        for (size_t i = 0; rc == SQLITE_OK && i < subs.size(); ++i)
            rc = put(RoleSubRecord, 0, static_cast<int64_t>(i), subs[i]);
        for (auto it = o->m_SetEntries.begin(); rc == SQLITE_OK && it != o->m_SetEntries.end(); ++it)
            rc = put(RoleSetEntry, it->first, 0, it->second);
        for (auto it = o->m_OnDemandEntries.begin(); rc == SQLITE_OK && it != o->m_OnDemandEntries.end(); ++it)
            rc = put(RoleOnDemandEntry, it->first, 0, it->second);
        const auto& elements = o->m_Elements.Items();
        for (size_t i = 0; rc == SQLITE_OK && i < elements.size(); ++i)
            rc = put(RoleElement, 0, static_cast<int64_t>(i), elements[i]);
        return rc;
    }

    int EntriesOf(int64_t id, std::vector<int64_t>& out) {
        Stmt& s = m_Entries->Reset().Int(id);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) out.push_back(s.Int64(0));
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Removes an entry from the file, with the entries it holds in turn.
    int Drop(int64_t first) {
        std::vector<int64_t> work{first};
        while (!work.empty()) {
            int64_t id = work.back();
            work.pop_back();
            std::vector<int64_t> held;
            m_Dropped.insert(id);
            int rc = m_DropObject->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = m_DropValues->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = EntriesOf(id, held);
            if (rc == SQLITE_OK) rc = m_DropLinks->Reset().Int(id).Run();
            if (rc != SQLITE_OK) return rc;
            for (int64_t h : held)
                if (!m_Written.count(h)) work.push_back(h);
        }
        return SQLITE_OK;
    }

    // The roots and the id counter, with their checksum, and the checksum of the list of
    // records as the file now holds it.
    int WriteRoots() {
        Checksum sum;
        sum.Int(m_Base.m_nNextId);
        int rc = m_DropRoots->Reset().Run();
        for (auto it = m_Base.m_Roots.begin(); rc == SQLITE_OK && it != m_Base.m_Roots.end(); ++it)
            if (InFile(it->second)) rc = m_PutRoot->Reset(&sum).Blob(it->first).Int(it->second->GetId()).Run();
        if (rc == SQLITE_OK) rc = m_Next->Reset().Int(m_Base.m_nNextId).Run();
        if (rc == SQLITE_OK) rc = m_PutMeta->Reset().Text("checksum").Int(sum.Value()).Run();
        if (rc != SQLITE_OK) return rc;
        Checksum ids;
        Stmt& list = m_Ids->Reset();
        while ((rc = list.Step()) == SQLITE_ROW) ids.Int(list.Int64(0));
        if (rc != SQLITE_DONE) return rc;
        return m_PutMeta->Reset().Text("records").Int(ids.Value()).Run();
    }

    PtBase& m_Base;
    sqlite3* m_pDb;
    bool m_bIdsUsedUp = false;
    std::unordered_set<const PtObject*> m_Writes;  // what this commit is to write
    std::unordered_set<int64_t> m_Written;          // what it wrote so far
    std::vector<PtObject*> m_WrittenObjects;
    std::unordered_set<int64_t> m_Dropped;
    std::unique_ptr<Stmt> m_PutObject, m_DropObject, m_DropValues, m_PutValue, m_Entries, m_DropLinks, m_PutLink,
        m_DropRoots, m_PutRoot, m_Next, m_PutMeta, m_Ids;
};

// --- Host operations

PtResult PtBase::CheckFresh(const char* what) {
    if (this == &Orphans())
        return Fail(PtErrState, std::string(what) + ": the owner of objects without a database has no file");
    if (m_pDb || m_bClosed) return Fail(PtErrState, std::string(what) + ": this database has had a file already");
    if (!m_Objects.empty() || !m_Roots.empty())
        return Fail(PtErrState, std::string(what) + ": this database holds objects already");
    return PtOk;
}

PtResult PtBase::Attach(sqlite3* db, const std::string& path, bool readOnly) {
    m_pDb = db;
    m_Path = path;
    m_bReadOnly = readOnly;
    m_LastError.clear();
    return PtOk;
}

void PtBase::Discard() {
    PtGetPendingList().Take(this);
    m_Roots.clear();
    m_Objects.clear();
    m_nNextId = 1;
    m_nFormat = 0;
    m_Upgrade.clear();
}

namespace {
struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// A connection to `path`; kept even when the open fails, for its message.
int Connect(const std::string& path, int flags, Connection& db) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(SqlPath(path).c_str(), &raw, flags, nullptr);
    db.reset(raw);
    return rc;
}

// SQLite follows a symbolic link and keeps the journal beside the file it leads to.
std::string Resolved(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The first folder on the way to `path` that this program may not look into, or "".
std::string ClosedFolder(const std::string& path) {
    std::filesystem::path walked;
    for (const auto& part : std::filesystem::path(path).parent_path()) {
        walked /= part;
        if (::faccessat(AT_FDCWD, walked.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES) return walked.string();
    }
    return {};
}

// A new file beside `path` under a name no other Create uses: its descriptor, or -1 with errno
// set. It gets the permissions of any new file (mkstemp's would be the owner's only).
int MakeTemporary(const std::string& path, std::string& name) {
    static std::atomic<uint64_t> s_Count{0};
    const std::filesystem::path target(path);
    std::string stem = "." + target.filename().string();
    stem.resize(std::min<size_t>(stem.size(), 200));  // the suffix must still fit a file name
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          (static_cast<uint64_t>(::getpid()) << 40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".new-%012llx",
                      static_cast<unsigned long long>((seed + s_Count++ * 0x9E3779B97F4A7C15ull) & 0xFFFFFFFFFFFFull));
        name = (target.parent_path() / (stem + suffix)).string();
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EAGAIN;
    return -1;
}

// The tables and meta rows of an empty database, written into a new file.
int WriteEmpty(sqlite3* raw, int64_t nextId) {
    int rc = Configure(raw, false);
    // The file is not at its path yet and is deleted whole should this fail: its journal need
    // not reach the disk. synchronous = FULL has the file itself there at COMMIT.
    if (rc == SQLITE_OK) rc = Exec(raw, "PRAGMA journal_mode = MEMORY");
    if (rc == SQLITE_OK) rc = Exec(raw, "BEGIN EXCLUSIVE");
    if (rc == SQLITE_OK) rc = Exec(raw, kSetApplicationId);
    if (rc == SQLITE_OK) rc = Exec(raw, kSetFormat);
    for (const SchemaObject& o : kSchema)
        if (rc == SQLITE_OK) rc = Exec(raw, o.sql);
    if (rc == SQLITE_OK) {
        Stmt meta(raw, "INSERT INTO meta(key, value) VALUES(?, ?)");
        rc = meta.PrepareResult();
        if (rc == SQLITE_OK) rc = meta.Reset().Text("application").Text(kApplication).Run();
        if (rc == SQLITE_OK) rc = meta.Reset().Text("format").Int(kFormat).Run();
        if (rc == SQLITE_OK) rc = meta.Reset().Text("next_id").Int(nextId).Run();
        Checksum roots;  // no roots yet
        roots.Int(nextId);
        if (rc == SQLITE_OK) rc = meta.Reset().Text("checksum").Int(roots.Value()).Run();
        if (rc == SQLITE_OK) rc = meta.Reset().Text("records").Int(Checksum().Value()).Run();  // none yet
    }
    if (rc == SQLITE_OK) rc = Exec(raw, "COMMIT");
    return rc;
}

// Moves a complete file to `to`, never over a file that is there: 0, or the errno.
int MoveIntoPlace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system that cannot refuse to replace: a link is never made over a file either.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// So that the new name survives a power cut. A folder that cannot be synced still holds the
// complete file; at worst its name is lost with the cut, as any new file's there would be.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

PtResult PtBase::Create(const std::string& path) {
    if (PtResult r = CheckFresh("create"); r != PtOk) return r;
    m_Path = path;
    const std::string folder = FolderOf(path);
    auto refused = [&](int e) {
        if (e == EEXIST) return Fail(PtErrExists, Quoted(path) + " exists already");
        std::string why = "cannot create " + Quoted(path) + ": ";
        if (e == EACCES || e == EPERM) {
            std::string closed = ClosedFolder(path);
            return Fail(PtErrReadOnly, why + (closed.empty() ? "no permission to write in the folder " + Quoted(folder)
                                                             : "no permission to read the folder " + Quoted(closed)));
        }
        why += std::strerror(e);
        if (e == ENOENT || e == ENOTDIR) return Fail(PtErrNotFound, why);
        return Fail(e == EROFS ? PtErrReadOnly : PtErrIO, why);
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return refused(EEXIST);

    // The file is made whole under a name of its own and then moved into place, so that a
    // Create cut off at any point leaves nothing at the path.
    std::string temp;
    if (int fd = MakeTemporary(path, temp); fd >= 0)
        ::close(fd);
    else
        return refused(errno);
    PtResult r = PtOk;
    try {
        // Closed before the move: SQLite names the journal after the path it opened, and
        // takes a file moved under it for one moved away.
        Connection db;
        int rc = Connect(temp, SQLITE_OPEN_READWRITE, db);
        if (rc == SQLITE_OK) rc = WriteEmpty(db.get(), m_nNextId);
        if (rc != SQLITE_OK)
            r = Fail(FromSqlite(db.get(), rc), "cannot create " + Quoted(path) + ": " + SqliteText(db.get(), rc));
    } catch (...) {
        r = Fail(PtErrMemory, "cannot create " + Quoted(path) + ": out of memory");
    }
    if (r == PtOk)
        if (int e = MoveIntoPlace(temp, path); e != 0) r = refused(e);
    if (r != PtOk) {
        ::unlink(temp.c_str());
        return r;
    }
    SyncFolder(folder);

    // From here on the file is at its path, complete, and may already be another program's:
    // it stays even if this database cannot have it.
    Connection db;
    try {
        int rc = Connect(path, SQLITE_OPEN_READWRITE, db);
        sqlite3* raw = db.get();
        if (rc == SQLITE_OK) rc = Configure(raw, false);
        // The exclusive lock taken here stays until Close, as after Open.
        if (rc == SQLITE_OK) rc = Exec(raw, "BEGIN EXCLUSIVE");
        if (rc == SQLITE_OK) rc = Exec(raw, "COMMIT");
        if (rc != SQLITE_OK)
            return Fail(FromSqlite(raw, rc), "cannot open " + Quoted(path) + " after creating it: " + SqliteText(raw, rc));
    } catch (...) {
        return Fail(PtErrMemory, "cannot open " + Quoted(path) + " after creating it: out of memory");
    }
    m_nFormat = kFormat;
    return Attach(db.release(), path, false);
}

PtResult PtBase::Open(const std::string& path, PtOpenMode mode) {
    if (PtResult r = CheckFresh("open"); r != PtOk) return r;
    m_Path = path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int e = errno;
        if (e == ENOENT || e == ENOTDIR) return Fail(PtErrNotFound, "there is no database file " + Quoted(path));
        std::string why = std::strerror(e);
        if (e == EACCES)
            if (std::string closed = ClosedFolder(path); !closed.empty())
                why = "no permission to read the folder " + Quoted(closed);
        return Fail(e == EACCES ? PtErrReadOnly : PtErrIO, "cannot open " + Quoted(path) + ": " + why);
    }
    if (!S_ISREG(st.st_mode)) return Fail(PtErrNotADatabase, Quoted(path) + " is not a file");
    if (st.st_size == 0) return Fail(PtErrNotADatabase, Quoted(path) + " is empty");
    unsigned char header[100] = {};
    ssize_t got = -1;
    if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        got = ::read(fd, header, sizeof header);
        ::close(fd);
    } else if (errno == EACCES || errno == EPERM) {
        return Fail(PtErrReadOnly, "cannot open " + Quoted(path) + ": no permission to read this file");
    }
    // SQLite takes a file too short for its header for an empty database, and answers an
    // unknown storage format as a plain error. A journal beside the file (beside the one a
    // link leads to) may put a damaged header right again, so then SQLite looks first.
    const std::string file = Resolved(path);
    struct stat journal {};
    if (got >= 0 && ::stat((file + "-journal").c_str(), &journal) != 0) {
        if (got < static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
            return Fail(PtErrNotADatabase, Quoted(path) + " is not a database");
        // The file format versions (1: rollback journal, as this program writes; a higher
        // write version makes SQLite open the file read-only), the schema format number
        // (big-endian at offset 44, SQLite knows 0 to 4) and the text encoding (at 56,
        // UTF-8 as written here; another one fails only when a commit parses the schema).
        auto big = [&](int at) {
            return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
                   header[at + 3];
        };
        if (header[18] != 1 || header[19] != 1 || big(44) > 4 || big(56) != 1)
            return Fail(PtErrVersion, Quoted(path) + " is stored in a format this program does not read");
    }

    const bool readOnly = mode == PtOpenReadOnly;
    if (readOnly)
        if (PtResult r = FinishInterruptedSave(path); r != PtOk) return r;
    Connection db;
    PtResult r = PtOk;
    try {
        int rc = Connect(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, db);
        sqlite3* raw = db.get();
        // SQLite quietly opens a write-protected file read-only; the host should know now,
        // not when the user saves.
        if (rc == SQLITE_OK && !readOnly && sqlite3_db_readonly(raw, "main") == 1)
            return Fail(PtErrReadOnly, Quoted(path) + " is write-protected; open it read-only to look at it");
        // Every save keeps its journal beside the file: in a folder that may not be written,
        // each one would fail.
        if (const std::string folder = FolderOf(file);
            rc == SQLITE_OK && !readOnly && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM))
            return Fail(PtErrReadOnly, "cannot open " + Quoted(path) + " for writing: no permission to write in its folder " +
                                           Quoted(folder) + ", where each save keeps its journal; open it read-only "
                                           "to look at it");
        if (rc == SQLITE_OK) rc = Configure(raw, readOnly);
        // Read-write: the exclusive lock taken here stays until Close.
        if (rc == SQLITE_OK) rc = Exec(raw, readOnly ? "BEGIN" : "BEGIN EXCLUSIVE");
        if (rc == SQLITE_OK) {
            r = PtStoreLoader(*this, raw, readOnly).Run();
            // The header read may have shown a file that SQLite only reads.
            if (r == PtOk && !readOnly && sqlite3_db_readonly(raw, "main") == 1)
                r = Fail(PtErrReadOnly, Quoted(path) + " can only be read; open it read-only to look at it");
            if (r == PtOk) rc = Exec(raw, "COMMIT");
        }
        if (r == PtOk && rc != SQLITE_OK)
            r = Fail(FromSqlite(raw, rc), "cannot open " + Quoted(path) + ": " + SqliteText(raw, rc));
    } catch (...) {
        r = Fail(PtErrMemory, "cannot open " + Quoted(path) + ": out of memory");
    }
    if (r != PtOk) {
        if (db) RollbackIfOpen(db.get());
        db.reset();
        Discard();
        return r;
    }
    return Attach(db.release(), path, readOnly);
}

// A save that was killed leaves its journal behind, and only a connection that may write can
// roll it back; a read-only one answers "attempt to write a readonly database" on every read.
PtResult PtBase::FinishInterruptedSave(const std::string& path) {
    struct stat st {};
    if (::stat((Resolved(path) + "-journal").c_str(), &st) != 0) return PtOk;  // none: nothing to finish
    auto firstRead = [](sqlite3* raw) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        return Exec(raw, "PRAGMA user_version");
    };
    Connection viewer;
    int rc = Connect(path, SQLITE_OPEN_READONLY, viewer);
    if (rc == SQLITE_OK) rc = firstRead(viewer.get());
    viewer.reset();
    if (rc != SQLITE_READONLY_ROLLBACK) return PtOk;  // the load says what else is wrong

    Connection editor;
    rc = Connect(path, SQLITE_OPEN_READWRITE, editor);
    if (rc == SQLITE_OK && sqlite3_db_readonly(editor.get(), "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = firstRead(editor.get());  // rolls the unfinished save back
    editor.reset();
    if (rc == SQLITE_OK) return PtOk;
    return Fail(PtErrUnfinished, Quoted(path) + " holds a save that was interrupted; it goes back to the last "
                                                "completed save when the file is opened once where it may be "
                                                "written (write access to the file and its folder)");
}

PtResult PtBase::Commit() {
    if (!m_pDb) {
        if (m_bClosed) return Fail(PtErrState, "commit: " + Quoted(m_Path) + " is closed");
        PtGetPendingList().Take(this);
        m_LastError.clear();
        return PtOk;
    }
    if (m_bReadOnly) return Fail(PtErrReadOnly, "commit: " + Quoted(m_Path) + " is open read-only");
    try {
        std::vector<PtObject*> records = PtGetPendingList().Of(this);
        if (PtResult r = PtStoreWriter(*this, m_pDb).Run(records); r != PtOk) return r;
        // Written; should this fail, the records are only written again next time.
        PtGetPendingList().Take(this);
    } catch (...) {
        return Fail(PtErrMemory, "commit of " + Quoted(m_Path) + ": out of memory");
    }
    m_LastError.clear();
    return PtOk;
}

PtResult PtBase::Rollback() {
    PtGetPendingList().Take(this);
    m_LastError.clear();
    return PtOk;
}

PtResult PtBase::Close() {
    PtGetPendingList().Take(this);
    if (!m_pDb) {
        m_LastError.clear();
        return PtOk;
    }
    int rc = sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    m_bClosed = true;
    std::vector<std::pair<int64_t, uint32_t>>().swap(m_Upgrade);
    // Nothing was pending in SQLite, so this does not happen; say so all the same.
    if (rc != SQLITE_OK) return Fail(PtErrIO, sqlite3_errstr(rc));
    m_LastError.clear();
    return PtOk;
}
