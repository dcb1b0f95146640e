#pragma once
// The few Windows types and calls the module entry needs, for hosts that are not Windows.
#include <cstdint>
#include <unistd.h>

typedef void* HANDLE;
typedef HANDLE HTASK;
typedef HANDLE HINSTANCE;
typedef int BOOL;
typedef unsigned long DWORD;
typedef void* LPVOID;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// The key of the calling process: its process id, the same for every call within one process.
inline HANDLE GetCurrentProcess() {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(getpid()));
}
