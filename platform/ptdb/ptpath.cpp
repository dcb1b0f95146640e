// The measuring of a path against what SQLite and the system take: the full path SQLite makes
// of it, and the journal's name beside the file.
#include "ptdb/ptfile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ptfile {

namespace {

// The full path that `path` names as SQLite makes it: one name at a time after the current
// folder (for a relative path), a symbolic link's target in place of the link, ".." taking the
// name before it. Its length, and the longest form on the way there. Made through the folders
// themselves, so also where a form is longer than the system takes for a path; nullopt where
// links lead round in a circle or the current folder cannot be had.
struct FullForm {
    size_t length = 0, longest = 0;
};
std::optional<FullForm> FullFormOf(const std::string& path) {
    struct Walk {
        FullForm form;
        std::vector<size_t> names;  // the lengths of the names of the form
        int folder = -1;            // the folder the form leads to, where it is known
        int links = 0;
        ~Walk() { Enter(-1); }
        void Enter(int fd) {
            if (folder >= 0) ::close(folder);
            folder = fd;
        }
        void Push(size_t n) {
            names.push_back(n);
            form.length += n + 1;
            form.longest = std::max(form.longest, form.length);
        }
        void Pop() {
            if (names.empty()) return;
            form.length -= names.back() + 1;
            names.pop_back();
        }
        bool Add(const std::string& rest) {
            if (!rest.empty() && rest[0] == '/') {
                names.clear();
                form.length = 0;
                Enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            }
            std::stringstream parts(rest);
            for (std::string name; std::getline(parts, name, '/');) {
                if (name.empty() || name == ".") continue;
                if (name == "..") {
                    Pop();
                    Enter(folder >= 0 ? ::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1);
                    continue;
                }
                Push(name.size());
                // A name that is not there is taken as it stands, as SQLite does.
                struct stat st {};
                if (folder < 0 || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    Enter(-1);
                    continue;
                }
                if (!S_ISLNK(st.st_mode)) {
                    Enter(S_ISDIR(st.st_mode) ? ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1);
                    continue;
                }
                std::string target(PATH_MAX, '\0');
                const ssize_t n = ::readlinkat(folder, name.c_str(), target.data(), target.size());
                if (n < 0 || ++links > 100) return false;
                target.resize(static_cast<size_t>(n));
                Pop();
                if (!Add(target)) return false;
            }
            return true;
        }
    } walk;
    if (path.empty() || path[0] != '/') {
        std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
        if (!cwd || !walk.Add(cwd.get())) return std::nullopt;
    }
    if (!walk.Add(path)) return std::nullopt;
    return walk.form;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The longest file name the folder of `file` takes, if the journal's name would be longer;
// 0 where it fits.
long NameLimitIfTooLong(const std::string& file) {
    long limit = ::pathconf(FolderOf(file).c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    const size_t name = std::filesystem::path(file).filename().string().size() + std::strlen(kJournal);
    return name > static_cast<size_t>(limit) ? limit : 0;
}

// SQLite opens a file by its full path, which it makes one name at a time into a buffer of its
// limit (the current folder first for a relative path; a symbolic link's target and ".." in place
// of what led there), and only where the journal's path beside it fits that limit. What is wrong
// with the length of `path` there, or "" where it fits or something else is wrong (the open then
// says what). `extra`: the file is first made under a name this many bytes longer.
std::string PathTooLong(const std::string& path, long extra) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || path.empty()) return {};
    const int limit = vfs->mxPathname;
    // SQLite adds a name to the form only while the form, a '/' and the closing NUL fit its buffer
    // of limit + 1 bytes.
    const size_t way = static_cast<size_t>(limit) - 1;
    const size_t longest = static_cast<size_t>(limit) - std::strlen(kJournal);
    const size_t longer = static_cast<size_t>(std::max(0L, extra));
    const size_t longestNew = longest - longer;
    const std::string tooLong = "the path is too long: ";
    const std::string hidden = "the file is first made under a hidden name " + std::to_string(longer) + " bytes longer";
    // Create's own limit where the hidden name is longer than the file's.
    const std::string fullLimit =
        longer > 0 ? "Create takes a full path of at most " + std::to_string(longestNew) + ", as " + hidden +
                         " (a database file's full path may have " + std::to_string(longest) + ")"
                   : "a database file's full path may have at most " + std::to_string(longest);
    auto fullTooLong = [&](size_t length) {
        return tooLong + "as a full path, with symbolic links followed, it has " + std::to_string(length) +
               " bytes, and " + fullLimit;
    };
    // The system takes no longer path at all, whatever it leads to.
    if (path.size() >= PATH_MAX)
        return tooLong + "it has " + std::to_string(path.size()) + " bytes, more than the system takes for a path (" +
               std::to_string(PATH_MAX - 1) + "), and " + fullLimit;
    // Nor the hidden name's, which is made beside the path as given, however short that resolves.
    if (path.size() + longer >= PATH_MAX)
        return tooLong + "it has " + std::to_string(path.size()) + " bytes, and Create takes at most " +
               std::to_string(PATH_MAX - 1 - longer) + ", as " + hidden + " and the system takes at most " +
               std::to_string(PATH_MAX - 1) + " for a path";

    const std::string given = SqlPath(path);
    std::string full(static_cast<size_t>(limit) + 1, '\0');
    const int rc = vfs->xFullPathname(vfs, given.c_str(), limit + 1, full.data());
    if (rc == SQLITE_OK || rc == SQLITE_OK_SYMLINK) {
        const size_t length = std::strlen(full.c_str());
        return length > longestNew ? fullTooLong(length) : std::string();
    }
    // SQLite reads the current folder into a buffer of its limit.
    if (given[0] != '/') {
        std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
        const size_t folder = cwd ? std::strlen(cwd.get()) : 0;
        if (folder > way)
            return tooLong + "it is relative to the current folder, whose full path has " + std::to_string(folder) +
                   " bytes, and SQLite takes a relative path only from a folder of at most " + std::to_string(way);
    }
    // A name longer than any file name is wrong in itself, and the system says so.
    for (const auto& part : std::filesystem::path(path))
        if (part.string().size() > NAME_MAX) return {};
    // The full path, or a form on the way to it, is longer: a symbolic link or ".." may lead back
    // from there.
    const std::optional<FullForm> form = FullFormOf(path);
    if (!form) return {};
    if (form->length > longestNew) return fullTooLong(form->length);
    if (form->longest <= way) return {};
    return tooLong + "its full path has " + std::to_string(form->length) + " bytes, but on the way there "
           "(symbolic links and \"..\" are followed one name at a time) it has " + std::to_string(form->longest) +
           ", and SQLite takes at most " + std::to_string(way) + " there";
}

std::string NameTooLong(long limit) {
    return "the name is too long: each save keeps a journal beside the file, named after it with \"" +
           std::string(kJournal) + "\" added, and a file name there may have at most " + std::to_string(limit) +
           " bytes";
}

}  // namespace ptfile
