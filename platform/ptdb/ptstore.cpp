// The host's operations on a database file: Create, Open, Commit, Rollback, Close.
#include "ptdb/ptfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace ptfile;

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
    m_LeftOut.clear();
    m_Awaited.clear();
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

// The first folder on the way to `path` that this program may not look into, or "".
std::string ClosedFolder(const std::string& path) {
    std::filesystem::path walked;
    for (const auto& part : std::filesystem::path(path).parent_path()) {
        walked /= part;
        if (::faccessat(AT_FDCWD, walked.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES) return walked.string();
    }
    return {};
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
        if (e == EEXIST) {
            // A claim is made empty and becomes one only with its text: until then no Create
            // takes it over, and one cut off there leaves it empty.
            struct stat at {};
            const bool empty = ::lstat(path.c_str(), &at) == 0 && S_ISREG(at.st_mode) && at.st_size == 0;
            return Fail(PtErrExists, Quoted(path) + " exists already" +
                                         (empty ? std::string(": it is empty, and may be what a Create of this name "
                                                              "left when it was cut off, or the start of the claim of "
                                                              "its name by one that still runs; where no Create of "
                                                              "this name runs, it may then be deleted")
                                                : std::string()));
        }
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
    auto claimHeld = [&] {
        return Fail(PtErrExists, Quoted(path) + " exists already: it holds the claim of its name by a Create that "
                                                "may still be running (a Create takes over only a claim that was "
                                                "locked when it was made and whose lock it can take now, and this "
                                                "file system may give no locks); where no Create of this name runs, "
                                                "the file may be deleted");
    };
    // A claim that a Create cut off left at the path is taken over when the file moves into place.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        const ClaimKind claim = ClaimAt(path, false);
        if (claim == ClaimKind::None) return refused(EEXIST);
        if (claim == ClaimKind::WithoutLock) return claimHeld();
    }
    if (long limit = NameLimitIfTooLong(path); limit != 0)
        return Fail(PtErrIO, "cannot create " + Quoted(path) + ": " + NameTooLong(limit) + "; choose a shorter one");
    if (std::string tooLong = PathTooLong(path, HiddenNameExtra(path)); !tooLong.empty())
        return Fail(PtErrIO, "cannot create " + Quoted(path) + ": " + tooLong);

    // The file is made whole under a name of its own and then moved into place, so that a
    // Create cut off at any point leaves nothing at the path.
    std::string temp;
    if (int fd = MakeHidden(path, temp); fd >= 0)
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
    if (r == PtOk) {
        const Placed placed = PlaceFile(temp, path);
        switch (placed.outcome) {
        case Placed::Done: break;
        case Placed::Exists: r = refused(EEXIST); break;
        case Placed::ClaimHeld: r = claimHeld(); break;
        case Placed::ClaimUnreadable:
            r = Fail(PtErrExists, Quoted(path) + " exists already, and this program may not read it: it has no "
                                                 "permissions, and cannot be lent its owner's here. Where it is the "
                                                 "claim of its name by a Create, only a Create run as root can take "
                                                 "it over; where no Create of this name runs, it may be deleted");
            break;
        case Placed::NotMoved:
            r = Fail(PtErrIO, "cannot create " + Quoted(path) + ": the file system would not move the new file to "
                                                                "that name (" + std::strerror(placed.error) + ")");
            break;
        case Placed::Failed: r = refused(placed.error); break;
        }
    }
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
    if (std::string tooLong = PathTooLong(path, 0); !tooLong.empty())
        return Fail(PtErrIO, "cannot open " + Quoted(path) + ": " + tooLong);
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
    switch (ClaimAt(path, true)) {
    case ClaimKind::Claim:
        return Fail(PtErrNotADatabase, Quoted(path) + " holds no database, only the claim of its name by a Create that "
                                                      "is running or was cut off; a Create of this name takes it over "
                                                      "where the file system gives locks, and where it gives none, "
                                                      "the file may be deleted once no Create of this name runs");
    case ClaimKind::WithoutLock:
        return Fail(PtErrNotADatabase, Quoted(path) + " holds no database, only the claim of its name by a Create that "
                                                      "is running or was cut off; that Create could not lock it, so "
                                                      "no Create takes it over: where no Create of this name runs, "
                                                      "the file may be deleted");
    default: break;  // a file that cannot be read is told so below
    }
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
    if (got >= 0 && ::stat((file + kJournal).c_str(), &journal) != 0) {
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
        if (const long limit = NameLimitIfTooLong(file); rc == SQLITE_OK && !readOnly && limit != 0)
            return Fail(PtErrReadOnly, "cannot open " + Quoted(path) + " for writing: " + NameTooLong(limit) +
                                           "; give the file a shorter name, or open it read-only to look at it");
        if (rc == SQLITE_OK) rc = Configure(raw, readOnly);
        // Read-write: the exclusive lock taken here stays until Close.
        if (rc == SQLITE_OK) rc = Exec(raw, readOnly ? "BEGIN" : "BEGIN EXCLUSIVE");
        if (rc == SQLITE_OK) {
            r = LoadRecords(*this, raw, readOnly);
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
    if (::stat((Resolved(path) + kJournal).c_str(), &st) != 0) return PtOk;  // none: nothing to finish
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
        if (PtResult r = WriteCommit(*this, m_pDb, records); r != PtOk) return r;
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
    m_LeftOut.clear();  // their targets can no longer reach the file
    m_Awaited.clear();
    // Nothing was pending in SQLite, so this does not happen; say so all the same.
    if (rc != SQLITE_OK) return Fail(PtErrIO, sqlite3_errstr(rc));
    m_LastError.clear();
    return PtOk;
}

