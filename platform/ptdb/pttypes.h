#pragma once
// Small value types of the object database.
#include <cstdint>

enum PtSeekMode { SeekAbsolute = 0, SeekRelative = 1, SeekFromEnd = 2 };
enum PtSortOp { SortAscending = 0 };

// The first 16 bits are the class number.
struct PtClassId {
    uint16_t m_Number = 0;
    uint16_t m_Version = 0;
    bool operator==(const PtClassId& o) const { return m_Number == o.m_Number; }
};
