/*
 * Keeps a registry of tasks keyed by the current process, in a slot array grown four at a time,
 * behind one process-wide mutex. InitDBDLL adds the caller's entry once, DeInitDBDLL removes it
 * and LookUpCurrent finds it. A static object calls DllMain with the attach reason during static
 * initialization, which records the module's base address as its instance. The init functions are
 * also exported under C++ names that forward to the C ones.
 */
#include "frame/quarvikdll.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// The key is the process, not the thread, so every thread of a process shares one entry.
HTASK CurrentKey() { return static_cast<HTASK>(GetCurrentProcess()); }

// The registry is the process's; a host may ask for its entry from any thread.
std::mutex& RegistryLock() {
    static std::mutex s_Lock;
    return s_Lock;
}

}  // namespace

TQuarvikTask::~TQuarvikTask() = default;

// Slots already emptied hold null, and deleting null does nothing.
TQuarvikDLL::~TQuarvikDLL() {
    for (int i = 0; i < m_nSlots; ++i) delete m_ppTasks[i];
    delete[] m_ppTasks;
}

void TQuarvikDLL::InitNewTask() {
    std::lock_guard lock(RegistryLock());
    HTASK key = CurrentKey();
    if (!key) return;
    // An entry already there for this key makes the call do nothing, so repeated InitDBDLL calls
    // register once.
    for (int i = 0; i < m_nSlots; ++i)
        if (m_ppTasks[i] && m_ppTasks[i]->m_hTask == key) return;
    // A free slot, including one emptied by DeinitNewTask, is used before the array grows.
    for (int i = 0; i < m_nSlots; ++i) {
        if (!m_ppTasks[i]) {
            m_ppTasks[i] = new TQuarvikTask(key);
            return;
        }
    }
    // Example: with 4 full slots the new array has 8, slots 0-3 are copied, the new task goes into
    // slot 4, and slots 5-7 stay null.
    TQuarvikTask** grown = new TQuarvikTask*[m_nSlots + 4]();
    for (int i = 0; i < m_nSlots; ++i) grown[i] = m_ppTasks[i];
    delete[] m_ppTasks;
    m_ppTasks = grown;
    m_ppTasks[m_nSlots] = new TQuarvikTask(key);
    m_nSlots += 4;
}

void TQuarvikDLL::DeinitNewTask() {
    std::lock_guard lock(RegistryLock());
    HTASK key = CurrentKey();
    if (!key) return;
    // Every slot with this key is cleared, not only the first.
    for (int i = 0; i < m_nSlots; ++i) {
        if (m_ppTasks[i] && m_ppTasks[i]->m_hTask == key) {
            delete m_ppTasks[i];
            m_ppTasks[i] = nullptr;
        }
    }
}

TQuarvikTask* TQuarvikDLL::LookUpCurrent() {
    std::lock_guard lock(RegistryLock());
    HTASK key = CurrentKey();
    if (!key || m_nSlots == 0) return nullptr;
    for (int i = 0; i < m_nSlots; ++i)
        if (m_ppTasks[i] && m_ppTasks[i]->m_hTask == key) return m_ppTasks[i];
    return nullptr;
}

namespace {

// Defined before g_Attach in this file, so it is constructed first and DllMain can write into it.
TQuarvikDLL g_Registry;

// No loader calls the entry here: the module calls it itself once the registry is built.
struct ProcessAttach {
    ProcessAttach() {
        Dl_info info{};
        HINSTANCE self = nullptr;
        // dladdr on DllMain's own address gives the base of the module that holds it; if dladdr
        // fails the instance stays null.
        if (dladdr(reinterpret_cast<void*>(&DllMain), &info)) self = info.dli_fbase;
        DllMain(self, DLL_PROCESS_ATTACH, nullptr);
    }
} g_Attach;

}  // namespace

TQuarvikDLL& GetQuarvikDLL() { return g_Registry; }

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    // Only the attach reason does anything; every call returns TRUE.
    if (reason == DLL_PROCESS_ATTACH) g_Registry.m_hInstance = instance;
    return TRUE;
}

extern "C" int InitDBDLL() {
    g_Registry.InitNewTask();
    return 0;
}

extern "C" int DeInitDBDLL() {
    g_Registry.DeinitNewTask();
    return 0;
}

// The same two functions under their C++ names, for hosts that link against those.
int InitDBDLL_Cxx() __asm__("_Z9InitDBDLLv");
int DeInitDBDLL_Cxx() __asm__("_Z11DeInitDBDLLv");
// Both forward to the C functions, so the two names share one registry.
int InitDBDLL_Cxx() { return InitDBDLL(); }
int DeInitDBDLL_Cxx() { return DeInitDBDLL(); }
