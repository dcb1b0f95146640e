#pragma once
// A plain list of untyped pointers; it does not own what it points at.
#include <cstddef>
#include <vector>

class TPtrList {
public:
    virtual ~TPtrList() = default;
    void AddTail(void* p) { m_Items.push_back(p); }
    size_t GetCount() const { return m_Items.size(); }
    void* GetAt(size_t i) const { return i < m_Items.size() ? m_Items[i] : nullptr; }
    void RemoveAll() { m_Items.clear(); }

protected:
    std::vector<void*> m_Items;
};
