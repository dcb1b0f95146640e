#pragma once
// Module entry and the per-process task registry.
#include "win/windows.h"

class TQuarvikTask {
public:
    explicit TQuarvikTask(HTASK task) : m_hTask(task) {}
    ~TQuarvikTask();
    HTASK m_hTask;
};

class TQuarvikDLL {
public:
    TQuarvikDLL() = default;
    ~TQuarvikDLL();  // the registry lives as long as the module; its tasks go with it

    void InitNewTask();
    void DeinitNewTask();
    TQuarvikTask* LookUpCurrent();

    TQuarvikTask** m_ppTasks = nullptr;
    int m_nSlots = 0;
    HINSTANCE m_hInstance = nullptr;
};

// The module's one registry.
TQuarvikDLL& GetQuarvikDLL();

extern "C" {
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
int InitDBDLL();
int DeInitDBDLL();
}
