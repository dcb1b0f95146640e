// The layout's helpers: the checksum and the SQLite calls every part of the file side makes.
#include "ptdb/ptfile.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace ptfile {

namespace {

// Feeds `n` bytes into a running CRC one byte per step through a 256-entry table and returns the
// new running value, so data can be added in pieces; Checksum starts it at ~0 and inverts it only
// in Value().
uint32_t Crc32cBytewise(uint32_t crc, const uint8_t* p, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // `0u - (c & 1u)` is all ones when the low bit is 1 and zero when it is 0, so the
            // constant is xored in only for odd `c`, without a branch: for i = 1 the first step
            // takes it, for i = 2 it does not.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0x82F63B78u & (0u - (c & 1u)));
            t[i] = c;
        }
        return t;
    }();
    // The low byte of the running value xored with the input byte picks the table entry.
    for (; n; --n, ++p) crc = table[(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
// Must give the same value as Crc32cBytewise, since a file written on one machine is checked on
// another. memcpy reads the eight bytes without needing `p` to be aligned.
__attribute__((target("sse4.2"))) uint32_t Crc32cInstruction(uint32_t crc, const uint8_t* p, size_t n) {
    uint64_t c = crc;
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        c = __builtin_ia32_crc32di(c, v);
    }
    // The bytes left after the eight-byte steps go one at a time: n = 13 gives one eight-byte step
    // and five single steps.
    uint32_t c32 = static_cast<uint32_t>(c);
    for (; n; --n, ++p) c32 = __builtin_ia32_crc32qi(c32, *p);
    return c32;
}
#endif

}  // namespace

uint32_t Crc32c(uint32_t crc, const uint8_t* p, size_t n) {
#if defined(__x86_64__)
    // The processor is asked once; the static is set on the first call.
    static const bool s_Instruction = __builtin_cpu_supports("sse4.2");
    if (s_Instruction) return Crc32cInstruction(crc, p, n);
#endif
    return Crc32cBytewise(crc, p, n);
}

std::string SqlPath(const std::string& path) {
    // "file:a.db" becomes "./file:a.db" and ":memory:" becomes "./:memory:"; an absolute or empty
    // path is returned unchanged.
    if (!path.empty() && path[0] != '/') return "./" + path;
    return path;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// What a failed SQLite call means for the host.
PtResult FromSqlite(sqlite3* db, int rc) {
    int sys = db ? sqlite3_system_errno(db) : 0;
    // These extended codes are tested before `rc & 0xFF`, which would turn them into plain
    // SQLITE_READONLY; Configure switches extended codes on.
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
    // Without a connection there is no last message, only the generic text for the code.
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if ((rc & 0xFF) == SQLITE_CONSTRAINT) return "the file is damaged (" + text + ")";
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys != 0 && ((rc & 0xFF) == SQLITE_IOERR || (rc & 0xFF) == SQLITE_FULL || (rc & 0xFF) == SQLITE_CANTOPEN))
        text += std::string(" (") + std::strerror(sys) + ")";
    return text;
}

int Exec(sqlite3* db, const char* sql) {
    Stmt s(db, sql);
    if (s.PrepareResult() != SQLITE_OK) return s.PrepareResult();
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void RollbackIfOpen(sqlite3* db) {
    // Autocommit is off only while a transaction is open, so ROLLBACK runs only then.
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
}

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

int64_t PackDate(const PtDate& d) {
    // The year goes through uint16_t so that a negative year fills just bits 16 to 31 instead of
    // sign-extending: year 1, month 2, day 3 packs to 0x10203.
    return (static_cast<int64_t>(static_cast<uint16_t>(d.year)) << 16) | (d.month << 8) | d.day;
}

PtDate UnpackDate(int64_t v) {
    // The upper 16 bits go back through int16_t, so a packed year of 0xFFFF unpacks to -1.
    return PtDate(static_cast<int16_t>(static_cast<uint16_t>(v >> 16)), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v));
}

}  // namespace ptfile
