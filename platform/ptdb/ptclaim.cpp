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
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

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
// the name for good: Open names it, and the next Create takes it over where it can tell that its
// Create is gone. It is made as an empty file, which is no claim: no Create takes it over while
// its Create may still run. Only the Create that holds its lock writes the first text, which a
// Create takes over once it holds that lock itself; a Create whose lock is refused writes the
// second, and no Create ever takes that over, since nothing can tell whether its Create still
// runs. Either text comes in one write; one that comes short is removed. The first text is
// also what earlier releases wrote.
constexpr std::string_view kClaim =
    "quarvik99: the name of a database file being created\n"
    "A Create of a database of this name is running, or was cut off before it was done. This file holds "
    "no data: the next Create of this name takes it over, and it may be deleted.\n";
constexpr std::string_view kClaimWithoutLock =
    "quarvik99: the name of a database file being created\n"
    "A Create of a database of this name is running, or was cut off before it was done. It could not lock "
    "this file, so no other Create takes it over. This file holds no data: where no Create of this name "
    "runs, it may be deleted.\n";
static_assert(kClaim.size() != kClaimWithoutLock.size());

// fchmodat2, which changes the permissions of a file through its descriptor alone, by its number
// where the headers do not know it yet: one number on every architecture named here. Elsewhere,
// and on a kernel without it (ENOSYS), permissions go through /proc.
#if defined(SYS_fchmodat2)
constexpr long kFchmodat2 = SYS_fchmodat2;
#elif (defined(__x86_64__) && !defined(__ILP32__)) || defined(__i386__) || defined(__aarch64__) || \
    defined(__arm__) || defined(__riscv) || defined(__powerpc__) || defined(__s390__) || defined(__loongarch__)
constexpr long kFchmodat2 = 452;
#else
constexpr long kFchmodat2 = -1;
#endif

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
bool Bare(const struct stat& st) { return (st.st_mode & 07777) == 0; }

// Whether a file must be read to tell whether it is a claim: a regular file of one name and of
// one of the texts' sizes. Any other is none.
bool MustBeRead(const struct stat& st) {
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    const auto size = static_cast<size_t>(st.st_size);
    return size == kClaim.size() || size == kClaimWithoutLock.size();
}

// The one rule of what a claim is: a file that must be read, by the text it reads as, or
// nullopt where this program may not read it.
ClaimKind KindOf(const struct stat& st, const std::optional<std::string>& text) {
    if (!MustBeRead(st)) return ClaimKind::None;
    if (!text) return ClaimKind::Unreadable;
    if (*text == kClaim) return ClaimKind::Claim;
    return *text == kClaimWithoutLock ? ClaimKind::WithoutLock : ClaimKind::None;
}

// What `fd` reads as, up to a byte more than a claim holds; nullopt where it cannot be read.
std::optional<std::string> TextOf(int fd) {
    std::string text(std::max(kClaim.size(), kClaimWithoutLock.size()) + 1, '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
    if (got < 0) return std::nullopt;
    text.resize(static_cast<size_t>(got));
    return text;
}

bool Locked(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

// Changes the permissions of the file that `fd` (opened with O_PATH) stands for, never of
// another that took its name: by the descriptor itself, or through its entry in /proc.
bool ChmodThrough(int fd, mode_t mode) {
    if (kFchmodat2 >= 0) {
        if (::syscall(kFchmodat2, fd, "", mode, AT_EMPTY_PATH) == 0) return true;
        if (errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
    }
    return ::chmod(("/proc/self/fd/" + std::to_string(fd)).c_str(), mode) == 0;
}

// What a file system answers for a kind of move or link it does not make at all.
bool NotMadeHere(int e) { return e == EINVAL || e == ENOSYS || e == ENOTSUP || e == EOPNOTSUPP || e == EPERM; }

// This Create's hold on the name by a claim, made or taken over; let go of when it goes.
class Claim {
public:
    enum Taking { Taken, NotAClaim, Held, Unreadable };

    Claim() = default;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() { Release(); }

    // Claims the free name `to`: 0, or the errno of the step that failed (EEXIST: taken).
    // On any failure after the claim was made, the claim is removed.
    int Make(const std::string& to) {
        m_Fd = ::open(to.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (m_Fd < 0) return errno;
        m_bOwn = true;
        // Without its device and inode this Create cannot tell its claim from a file that took
        // the name since: it is left as it is, empty, which no Create takes over.
        if (::fstat(m_Fd, &m_File) != 0) {
            const int e = errno;
            Forget();
            return e;
        }
        // Only a claim written under its lock may be taken over once this Create is gone.
        const std::string_view text = Locked(m_Fd) ? kClaim : kClaimWithoutLock;
        const ssize_t written = ::pwrite(m_Fd, text.data(), text.size(), 0);
        if (written == static_cast<ssize_t>(text.size())) return 0;
        const int e = written < 0 ? errno : ENOSPC;
        Remove(to);
        return e;
    }

    // Takes over the claim that `to` holds: only one written under its lock, and only while
    // this Create holds that lock, so never one whose Create still runs.
    Taking TakeOver(const std::string& to) {
        const Taking taking = Judge(to);
        if (taking != Taken) Release();
        return taking;
    }

    // Moves `from` over the claim at `to`: 0, or the errno of the move (EEXIST: the claim is
    // no longer at `to`). A claim this Create made is removed when the move fails.
    int ReplaceBy(const std::string& from, const std::string& to) {
        if (!Holds(to)) return EEXIST;
        if (::rename(from.c_str(), to.c_str()) == 0) {
            Forget();  // replaced: nothing to give back
            return 0;
        }
        const int e = errno;
        if (m_bOwn) Remove(to);
        return e;
    }

private:
    // What a file of the kind `kind` is to this Create, which holds its lock or not.
    static Taking Answer(ClaimKind kind, bool locked) {
        switch (kind) {
        case ClaimKind::Claim: return locked ? Taken : Held;
        case ClaimKind::WithoutLock: return Held;
        case ClaimKind::Unreadable: return Unreadable;
        case ClaimKind::None: break;
        }
        return NotAClaim;
    }

    // Opens the file at `to`, locks it and reads it, and judges it by the rule.
    Taking Judge(const std::string& to) {
        struct stat seen {};
        if (::lstat(to.c_str(), &seen) != 0 || !MustBeRead(seen)) return NotAClaim;
        m_Fd = ::open(to.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (m_Fd < 0 && errno == EACCES) m_Fd = OpenLent(to, seen);
        // What this Create may not write it cannot lock: at most a claim it may not take over.
        if (m_Fd < 0) return Answer(ClaimAt(to, false), false);
        if (::fstat(m_Fd, &m_File) != 0 || !SameFile(seen, m_File)) return NotAClaim;
        // Read under the lock it answered: a claim's text is written only once its Create asked
        // for its own.
        const bool locked = Locked(m_Fd);
        const std::optional<std::string> text = TextOf(m_Fd);
        struct stat now {};
        if (!text || ::fstat(m_Fd, &now) != 0) return NotAClaim;
        return Answer(KindOf(now, text), locked);
    }

    // A claim without permissions is its owner's to look at: it is lent the owner's permissions,
    // through the file that was looked at (opened without following links, the same device and
    // inode), never through the path, and gets them back unless it is taken over. A descriptor
    // for reading and writing, or -1 where the file cannot be read.
    int OpenLent(const std::string& to, const struct stat& seen) {
        if (!Bare(seen) || seen.st_uid != ::geteuid()) return -1;
        const int file = ::open(to.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0) return -1;
        struct stat st {};
        if (::fstat(file, &st) != 0 || !SameFile(st, seen) || !Bare(st) || !ChmodThrough(file, 0600)) {
            ::close(file);
            return -1;
        }
        m_Lent = file;
        // Opened by its name again: Judge checks that it is still the file that was lent.
        return ::open(to.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }

    bool Holds(const std::string& to) const {
        struct stat now {};
        return ::lstat(to.c_str(), &now) == 0 && SameFile(now, m_File);
    }
    // Removes the claim this Create made, and nothing that took its place.
    void Remove(const std::string& to) {
        if (Holds(to)) ::unlink(to.c_str());
        Forget();
    }
    // Lets go of the claim; a file whose permissions were lent gets them back, as long as they
    // are still the lent ones.
    void Release() {
        if (m_Lent >= 0) {
            struct stat now {};
            if (::fstat(m_Lent, &now) == 0 && (now.st_mode & 07777) == 0600) (void)ChmodThrough(m_Lent, 0);
        }
        Forget();
    }
    // Lets go of the claim without giving anything back.
    void Forget() {
        for (int* fd : {&m_Fd, &m_Lent})
            if (*fd >= 0) ::close(std::exchange(*fd, -1));
    }

    int m_Fd = -1;
    struct stat m_File {};
    bool m_bOwn = false;
    int m_Lent = -1;  // the file whose permissions were lent to look at it (O_PATH)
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

ClaimKind ClaimAt(const std::string& path, bool follow) {
    struct stat seen {};
    if ((follow ? ::stat(path.c_str(), &seen) : ::lstat(path.c_str(), &seen)) != 0 || !MustBeRead(seen))
        return ClaimKind::None;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) return errno == EACCES ? KindOf(seen, std::nullopt) : ClaimKind::None;
    struct stat now {};
    std::optional<std::string> text;
    if (::fstat(fd, &now) == 0 && SameFile(seen, now)) text = TextOf(fd);
    ::close(fd);
    return text ? KindOf(now, text) : ClaimKind::None;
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
        case Claim::Held: return {Placed::ClaimHeld, EEXIST};
        case Claim::Unreadable: return {Placed::ClaimUnreadable, EACCES};
        }
    }
    if (e != 0) return {Placed::Failed, e};
    e = claim.ReplaceBy(from, to);
    if (e == 0) return {Placed::Done, 0};
    if (e == EEXIST) return {Placed::Exists, e};
    return {Placed::NotMoved, e};
}

}  // namespace ptfile
