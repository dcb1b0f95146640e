#pragma once
// Giving the library the answers that other systems give: system calls refused as some file
// systems refuse them, a second user, and a traced child: killed right before its n-th system
// call, one of its calls failed, or another program acting right before one.
// Each is for a child process (see InChild) and says where this machine cannot do it.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Older headers do not know fchmodat2, which the library calls by its number.
#if !defined(__NR_fchmodat2) && defined(__x86_64__) && !defined(__ILP32__)
#define __NR_fchmodat2 452
#endif

// What a system call answers in this process from now on: `action` is SECCOMP_RET_ERRNO with an
// errno, SECCOMP_RET_KILL_PROCESS or SECCOMP_RET_TRAP. With `arg1` set, only a call whose second
// argument is that (fcntl's command).
struct SyscallAnswer {
    long nr;
    unsigned action;
    long arg1 = -1;
};

// False where no seccomp filter can be set here.
inline bool AnswerSyscalls(const std::vector<SyscallAnswer>& answers) {
    auto load = [](size_t at) { return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(at)); };
    std::vector<sock_filter> code{load(offsetof(seccomp_data, nr))};
    for (const SyscallAnswer& a : answers) {
        const bool onArg = a.arg1 >= 0;
        code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(a.nr), 0, static_cast<__u8>(onArg ? 4 : 1)));
        if (onArg) {
            code.push_back(load(offsetof(seccomp_data, args[1])));  // its low half
            code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(a.arg1), 0, 1));
        }
        code.push_back(BPF_STMT(BPF_RET | BPF_K, a.action));
        if (onArg) code.push_back(load(offsetof(seccomp_data, nr)));
    }
    code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

inline unsigned Errno(int e) { return SECCOMP_RET_ERRNO | static_cast<unsigned>(e); }

// A file system that cannot move without replacing (renameat2 answers EINVAL); `links` makes hard
// links fail as well (EPERM), as on some FUSE mounts. `onRename` is what a plain rename meets:
// allowed, or a kill or a trap at the move.
inline bool NoMoveWithoutReplacing(bool links = false, unsigned onRename = SECCOMP_RET_ALLOW) {
    std::vector<SyscallAnswer> answers{{__NR_renameat2, Errno(links ? EPERM : EINVAL)}};
    if (links) answers.insert(answers.end(), {{__NR_link, Errno(EPERM)}, {__NR_linkat, Errno(EPERM)}});
    if (onRename != SECCOMP_RET_ALLOW) answers.insert(answers.end(), {{__NR_rename, onRename}, {__NR_renameat, onRename}});
    return AnswerSyscalls(answers);
}

// A file system without a lock service: open-file-description locks answer ENOLCK.
inline bool NoLocks() { return AnswerSyscalls({{__NR_fcntl, Errno(ENOLCK), F_OFD_SETLK}}); }

// A mount that keeps permissions fixed (EPERM) or a file system without chmod (ENOSYS).
// `byPath`: only a chmod that names a path, as where /proc is not mounted (ENOENT); one through a
// descriptor alone (fchmodat2) still works.
inline bool NoChmod(int e, bool byPath = false) {
    std::vector<SyscallAnswer> answers{{__NR_chmod, Errno(e)}, {__NR_fchmodat, Errno(e)}};
    if (!byPath) answers.push_back({__NR_fchmod, Errno(e)});
#ifdef __NR_fchmodat2
    if (!byPath) answers.push_back({__NR_fchmodat2, Errno(e)});
#endif
    return AnswerSyscalls(answers);
}

// Whether the kernel changes permissions through a descriptor alone (fchmodat2).
inline bool ChmodsThroughDescriptors() {
#ifdef __NR_fchmodat2
    return syscall(__NR_fchmodat2, -1, "", 0, AT_EMPTY_PATH) != 0 && errno != ENOSYS;
#else
    return false;
#endif
}

// Root may do anything; permission cases run as nobody. False where that cannot be.
// A process that gave up root reaches its own /proc entries again, as any user's does.
inline bool GiveUpRoot() {
    return getuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0 && prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) == 0);
}

// Why a test cannot run as a second user (nobody) in `folder` here, or "" where it can: as root
// the folder must be given to nobody and be reachable by it; anyone else is a second user.
inline std::string NoSecondUser(const std::string& folder) {
    if (getuid() != 0) return {};
    struct stat was {};
    if (stat(folder.c_str(), &was) != 0) return "cannot look at " + folder;
    if (chown(folder.c_str(), 65534, 65534) != 0)
        return std::string("no second user here: chown to nobody is refused (") + std::strerror(errno) + ")";
    const pid_t pid = fork();
    if (pid == 0) _exit(GiveUpRoot() ? (access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : 2) : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    (void)!chown(folder.c_str(), was.st_uid, was.st_gid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 1) return "root cannot become nobody here";
    if (WEXITSTATUS(status) == 2) return "nobody may not reach " + folder + " (a folder on its way is closed to it)";
    return {};
}

// A system call of a traced child, right before the kernel makes it: its count from 1, its number
// and its arguments.
struct Syscall {
    pid_t pid;
    int n;
    long nr;
    unsigned long long args[6];
};
// What the tracer does there: lets the call go on, kills the child, or, without making the call,
// makes it fail with an errno of its own or answer `value` (x86-64 only).
struct AtSyscall {
    enum What { Go, Kill, Fail, Answer } what = Go;
    int error = 0;
    long value = 0;
};

// Runs `body` in a child, after `prepare`, and asks `at` right before each of its system calls
// what to do; `at` may also act itself meanwhile, as another program would. Answers the child's
// wait status; -1 where this process cannot trace its children.
inline int TracedSyscalls(const std::function<bool()>& prepare, const std::function<int()>& body,
                          const std::function<AtSyscall(const Syscall&)>& at) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!prepare()) _exit(78);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(77);
        raise(SIGSTOP);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != SIGSTOP ||
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        if (!WIFEXITED(status)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        return -1;
    }
    int calls = 0, signal = 0;
    bool answering = false;  // the call was not made, and answers this
    long answer = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) break;
        signal = 0;
        if (waitpid(pid, &status, 0) != pid || WIFEXITED(status) || WIFSIGNALED(status)) return status;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) break;
        if (info.op == PTRACE_SYSCALL_INFO_EXIT && answering) {
#ifdef __x86_64__
            ptrace(PTRACE_POKEUSER, pid, offsetof(struct user, regs.rax), answer);
#endif
            answering = false;
        }
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        Syscall call{pid, ++calls, static_cast<long>(info.entry.nr), {}};
        std::copy(std::begin(info.entry.args), std::end(info.entry.args), call.args);
        const AtSyscall what = at(call);
        if (what.what == AtSyscall::Kill) break;
#ifdef __x86_64__
        if (what.what == AtSyscall::Fail || what.what == AtSyscall::Answer) {
            answering = true;
            answer = what.what == AtSyscall::Fail ? -static_cast<long>(what.error) : what.value;
            ptrace(PTRACE_POKEUSER, pid, offsetof(struct user, regs.orig_rax), -1L);  // made: none
        }
#endif
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return status;
}

// Runs `body` in a child, after `prepare`, and kills the child right before the `n`-th system
// call of `body` (from 1). Answers its wait status; `reached` tells whether the kill came (the
// body made fewer calls otherwise). -1 where this process cannot trace its children.
inline int KilledBeforeSyscall(const std::function<bool()>& prepare, const std::function<int()>& body, int n,
                               bool& reached) {
    reached = false;
    return TracedSyscalls(prepare, body, [&](const Syscall& call) {
        reached = call.n == n;
        return AtSyscall{reached ? AtSyscall::Kill : AtSyscall::Go};
    });
}

// The text at `address` in the traced child `pid`, up to `most` bytes.
inline std::string TracedText(pid_t pid, unsigned long long address, size_t most = 4096) {
    std::string text(most, '\0');
    iovec local{text.data(), most}, remote{reinterpret_cast<void*>(address), most};
    const ssize_t got = process_vm_readv(pid, &local, 1, &remote, 1, 0);
    text.resize(got > 0 ? std::strlen(text.c_str()) : 0);
    return text;
}
