// Placing a complete new file at its name, never over another's file: the hidden name it is
// made under, the move into place, and, where the file system can neither move without
// replacing nor link, the claim that holds the name until the file replaces it.
#include "ptdb/ptfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ptfile {

namespace {

// The hidden name of a new file `fileName` with the number `n`: ".name.new-" and 12 hex digits.
std::string HiddenName(const std::string& fileName, uint64_t n) {
    std::string name = "." + fileName;
    name.resize(std::min<size_t>(name.size(), 200));  // the suffix must still fit a file name
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%012llx", static_cast<unsigned long long>(n & 0xFFFFFFFFFFFFull));
    return name + suffix;
}

// The claim says what it is, so that a Create cut off before the move leaves nothing that blocks
// the name: the next Create takes it over and Open names it. It is made without permissions and
// gets its text and the usual ones next: an empty file without permissions (or with part of the
// text) is a claim in its first instant. While its Create runs the claim is locked where the file
// system gives locks, and a Create takes one over only while it holds its lock.
constexpr std::string_view kClaim =
    "quarvik99: the name of a database file being created\n"
    "A Create of a database of this name is running, or was cut off before it was done. This file holds "
    "no data: the next Create of this name takes it over, and it may be deleted.\n";

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What a claim is: a regular file of one name that holds exactly the claim's text, or, without
// permissions, at most its beginning. `text` is what it reads as; one that may not be read
// (nullopt) is judged by what it shows: no permissions and at most the text's size.
bool ClaimShaped(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size <= static_cast<off_t>(kClaim.size());
}
bool IsClaim(const struct stat& st, std::optional<std::string_view> text) {
    if (!ClaimShaped(st)) return false;
    const bool bare = (st.st_mode & 07777) == 0;
    if (!text) return bare;
    return *text == kClaim || (bare && kClaim.starts_with(*text));
}

// What `fd` reads as, up to a byte more than a claim holds; nullopt where it cannot be read.
std::optional<std::string> TextOf(int fd) {
    std::string text(kClaim.size() + 1, '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
    if (got < 0) return std::nullopt;
    text.resize(static_cast<size_t>(got));
    return text;
}

enum class Lock { Held, HeldByAnother, NoLocks };

Lock LockClaim(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return Lock::Held;
    return errno == EAGAIN || errno == EACCES ? Lock::HeldByAnother : Lock::NoLocks;
}

// What a file system answers for a kind of move or link it does not make at all.
bool NotMadeHere(int e) { return e == EINVAL || e == ENOSYS || e == ENOTSUP || e == EOPNOTSUPP || e == EPERM; }

// This Create's hold on the name by a claim, made or taken over; let go of when it goes.
class Claim {
public:
    enum Taking { Taken, NotAClaim, NotTakenOver };

    Claim() = default;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() { Release(); }

    // Claims the free name `to`: 0, or the errno of the step that failed (EEXIST: taken).
    int Make(const std::string& to) {
        m_Fd = ::open(to.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0);
        if (m_Fd < 0) return errno;
        if (::fstat(m_Fd, &m_File) != 0) {
            const int e = errno;
            Release();
            return e;
        }
        // Another Create may have taken the claim over in its first instant: the name is its.
        // Where the file system gives no locks, this Create goes on without one.
        if (LockClaim(m_Fd) == Lock::HeldByAnother) {
            Release();
            return EEXIST;
        }
        m_bOwn = true;
        const ssize_t written = ::pwrite(m_Fd, kClaim.data(), kClaim.size(), 0);
        if (const int e = written < 0 ? errno : written != static_cast<ssize_t>(kClaim.size()) ? ENOSPC : 0; e != 0) {
            Remove(to);
            return e;
        }
        // With its whole text it is a claim without permissions too, where they cannot be given.
        (void)::fchmod(m_Fd, 0644);
        return 0;
    }

    // Takes over the claim that `to` holds, only while it holds the claim's lock: so never one
    // whose Create still runs, nor any where the file system gives no locks.
    Taking TakeOver(const std::string& to) {
        struct stat seen {};
        if (::lstat(to.c_str(), &seen) != 0 || !ClaimShaped(seen)) return NotAClaim;
        const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        m_Fd = ::open(to.c_str(), flags);
        // A claim cut off in its first instant has no permissions yet; its owner lends it some to
        // look at it, and gives them back unless it takes it over.
        if (m_Fd < 0 && errno == EACCES && IsClaim(seen, std::nullopt) && seen.st_uid == ::geteuid() &&
            ::fchmodat(AT_FDCWD, to.c_str(), 0600, AT_SYMLINK_NOFOLLOW) == 0) {
            m_Lent = seen;
            m_Fd = ::open(to.c_str(), flags);
        }
        if (m_Fd < 0) {
            Release(to);
            return ClaimAt(to, false) ? NotTakenOver : NotAClaim;
        }
        if (::fstat(m_Fd, &m_File) != 0 || !SameFile(seen, m_File)) {
            Release(to);
            return NotAClaim;
        }
        // Judged as it was found, before any permissions were lent.
        struct stat found = m_File;
        found.st_mode = seen.st_mode;
        const std::optional<std::string> text = TextOf(m_Fd);
        if (!text || !IsClaim(found, *text)) {
            Release(to);
            return NotAClaim;
        }
        if (LockClaim(m_Fd) != Lock::Held) {
            Release(to);
            return NotTakenOver;
        }
        return Taken;
    }

    // Moves `from` over the claim at `to`: 0, or the errno of the move (EEXIST: the claim is
    // no longer at `to`). A claim this Create made is removed when the move fails.
    int ReplaceBy(const std::string& from, const std::string& to) {
        if (!Holds(to)) return EEXIST;
        if (::rename(from.c_str(), to.c_str()) == 0) {
            m_Lent.reset();  // replaced: nothing to give back
            return 0;
        }
        const int e = errno;
        if (m_bOwn) Remove(to);
        return e;
    }

private:
    bool Holds(const std::string& to) const {
        struct stat now {};
        return ::lstat(to.c_str(), &now) == 0 && SameFile(now, m_File);
    }
    // Removes the claim this Create made, and nothing that took its place.
    void Remove(const std::string& to) {
        if (Holds(to)) ::unlink(to.c_str());
        m_Lent.reset();
        Release();
    }
    // Lets go of the claim; the file whose permissions were lent gets them back, as long as it
    // is still that file and they are still the lent ones.
    void Release(const std::string& to = {}) {
        if (m_Lent) {
            struct stat now {};
            const bool seen = m_Fd >= 0 ? ::fstat(m_Fd, &now) == 0 : !to.empty() && ::lstat(to.c_str(), &now) == 0;
            if (seen && SameFile(now, *m_Lent) && (now.st_mode & 07777) == 0600) {
                const mode_t back = m_Lent->st_mode & 07777;
                if (m_Fd >= 0)
                    (void)::fchmod(m_Fd, back);
                else
                    (void)::fchmodat(AT_FDCWD, to.c_str(), back, AT_SYMLINK_NOFOLLOW);
            }
            m_Lent.reset();
        }
        if (m_Fd >= 0) ::close(m_Fd);
        m_Fd = -1;
    }

    int m_Fd = -1;
    struct stat m_File {};
    bool m_bOwn = false;
    std::optional<struct stat> m_Lent;  // as found, when its permissions were lent to look at it
};

}  // namespace

int MakeHidden(const std::string& path, std::string& name) {
    static std::atomic<uint64_t> s_Count{0};
    const std::filesystem::path target(path);
    const std::string fileName = target.filename().string();
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          (static_cast<uint64_t>(::getpid()) << 40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (target.parent_path() / HiddenName(fileName, seed + s_Count++ * 0x9E3779B97F4A7C15ull)).string();
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EAGAIN;
    return -1;
}

long HiddenNameExtra(const std::string& path) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    return static_cast<long>(HiddenName(fileName, 0).size()) - static_cast<long>(fileName.size());
}

bool ClaimAt(const std::string& path, bool follow) {
    struct stat seen {};
    if ((follow ? ::stat(path.c_str(), &seen) : ::lstat(path.c_str(), &seen)) != 0) return false;
    if (!ClaimShaped(seen)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) return errno == EACCES && IsClaim(seen, std::nullopt);
    struct stat now {};
    std::optional<std::string> text;
    if (::fstat(fd, &now) == 0 && SameFile(seen, now)) text = TextOf(fd);
    ::close(fd);
    return text && IsClaim(now, *text);
}

Placed PlaceFile(const std::string& from, const std::string& to) {
    int e = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    // A file system that cannot refuse to replace: a link is never made over a file either.
    if (NotMadeHere(e)) {
        e = ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
        if (e == 0) ::unlink(from.c_str());
    }
    if (e == 0) return {Placed::Done, 0};
    // Nor links: the name is held by a claim of this Create's until the complete file replaces it.
    Claim claim;
    if (NotMadeHere(e)) e = claim.Make(to);
    if (e == EEXIST) {
        switch (claim.TakeOver(to)) {
        case Claim::Taken: e = 0; break;
        case Claim::NotAClaim: return {Placed::Exists, EEXIST};
        case Claim::NotTakenOver: return {Placed::ClaimHeld, EEXIST};
        }
    }
    if (e != 0) return {Placed::Failed, e};
    e = claim.ReplaceBy(from, to);
    if (e == 0) return {Placed::Done, 0};
    if (e == EEXIST) return {Placed::Exists, e};
    return {Placed::NotMoved, e};
}

}  // namespace ptfile
