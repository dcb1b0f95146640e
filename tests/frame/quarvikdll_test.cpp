/*
 * Tests a per-process task registry held in a growing slot array, both directly and through the
 * module's exported init and deinit functions, and checks that the DLL entry point changes the
 * module's instance handle only on process attach. Observe reads three facts after each action:
 * the slot count, whether the current process is found, and which slot is occupied. RegistrySteps
 * applies a table of actions in order to one fresh registry, so each expected state depends on the
 * steps before it.
 */
#include "frame/quarvikdll.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Expect {
    int slots;
    bool registered;  // LookUpCurrent finds the process
    int slot;         // where its entry sits, -1 for none
};

// Later hits overwrite earlier ones, so slot ends up as the highest occupied index, or -1 when all
// slots are empty.
Expect Observe(TQuarvikDLL& dll) {
    Expect e{dll.m_nSlots, dll.LookUpCurrent() != nullptr, -1};
    for (int i = 0; i < dll.m_nSlots; ++i)
        if (dll.m_ppTasks[i]) e.slot = i;
    return e;
}

TEST(TQuarvikDLL, RegistrySteps) {
    struct Step {
        std::string what;
        std::function<void(TQuarvikDLL&)> act;
        Expect after;
    };
    const std::vector<Step> steps = {
        {"deinit before any init leaves no array", [](TQuarvikDLL& d) { d.DeinitNewTask(); }, {0, false, -1}},
        {"first init grows to four slots, entry in slot 0", [](TQuarvikDLL& d) { d.InitNewTask(); }, {4, true, 0}},
        {"second init adds nothing", [](TQuarvikDLL& d) { d.InitNewTask(); }, {4, true, 0}},
        {"deinit frees slot 0 and keeps the array", [](TQuarvikDLL& d) { d.DeinitNewTask(); }, {4, false, -1}},
        {"init again reuses slot 0", [](TQuarvikDLL& d) { d.InitNewTask(); }, {4, true, 0}},
    };
    TQuarvikDLL dll;
    for (const auto& s : steps) {
        s.act(dll);
        Expect got = Observe(dll);
        EXPECT_EQ(got.slots, s.after.slots) << s.what;
        EXPECT_EQ(got.registered, s.after.registered) << s.what;
        EXPECT_EQ(got.slot, s.after.slot) << s.what;
    }
    EXPECT_EQ(dll.LookUpCurrent(), dll.m_ppTasks[0]);
}

TEST(TQuarvikDLL, ExportedFunctionsActOnTheModuleRegistry) {
    TQuarvikDLL& dll = GetQuarvikDLL();
    // Deinit comes first so the test starts unregistered whatever earlier tests left behind; it
    // returns 0 even when nothing is registered.
    EXPECT_EQ(DeInitDBDLL(), 0);
    EXPECT_EQ(InitDBDLL(), 0);
    EXPECT_EQ(InitDBDLL(), 0);
    ASSERT_NE(dll.LookUpCurrent(), nullptr);
    EXPECT_EQ(dll.LookUpCurrent()->m_hTask, static_cast<HTASK>(GetCurrentProcess()));
    // The repeated init added nothing, so the array still has its first size of four.
    EXPECT_EQ(dll.m_nSlots, 4);
    EXPECT_EQ(DeInitDBDLL(), 0);
    EXPECT_EQ(dll.LookUpCurrent(), nullptr);
}

TEST(TQuarvikDLL, EntryPointChangesTheInstanceOnlyOnProcessAttach) {
    TQuarvikDLL& dll = GetQuarvikDLL();
    EXPECT_NE(dll.m_hInstance, nullptr);  // the module attached itself when loaded
    HINSTANCE before = dll.m_hInstance;
    int marker = 0;
    // None of these reasons, nor a value outside the known ones, may change the instance handle,
    // and each still returns TRUE.
    for (DWORD reason : {DWORD(DLL_PROCESS_DETACH), DWORD(DLL_THREAD_ATTACH), DWORD(DLL_THREAD_DETACH), DWORD(7)}) {
        EXPECT_EQ(DllMain(&marker, reason, nullptr), TRUE);
        EXPECT_EQ(dll.m_hInstance, before);
    }
    EXPECT_EQ(DllMain(&marker, DLL_PROCESS_ATTACH, nullptr), TRUE);
    EXPECT_EQ(dll.m_hInstance, static_cast<HINSTANCE>(&marker));
    // Puts back the module's own handle so that later tests see the instance the loader gave it.
    DllMain(before, DLL_PROCESS_ATTACH, nullptr);
}

}  // namespace
