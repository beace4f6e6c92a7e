#pragma once

#include <malloc.h>

#include <cstdint>

namespace bench
{
// Bytes the C heap hands out right now, small blocks and mapped large blocks together.
inline std::int64_t heapBytesInUse()
{
    const auto info = mallinfo2();
    return (std::int64_t) info.uordblks + (std::int64_t) info.hblkhd;
}
} // namespace bench
