#pragma once
#include <cstdint>

// Records of Anlage W keep an older int beside its long successor. An older value of 0 or
// more is carried over and the older member marked with -1; the record sees it at the next
// store. Memory only: no flag, no status bit.
inline void MoveOlderMember(int& older, std::int32_t& current) {
    if (older < 0) return;
    current = older;
    older = -1;
}
