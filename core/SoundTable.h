#pragma once

#include <array>
#include <cstddef>

namespace hf
{
// One compiled-in sound: its bank index, the key the page asks for it by, and its asset file.
struct SoundEntry
{
    int index;
    const char* key;
    const char* fileName;
};

// The plug-in's sounds, in bank order. This is the only list: the bank, the key lookup and the
// build's asset list (cmake/Assets.cmake reads the file names from these rows, so keep one row
// per line) come from it, and tests check the page's effect keys and the sound tools against it.
inline constexpr std::array<SoundEntry, 4> soundTable {{
    { 0, "musik", "musik.mp3" },
    { 1, "gulp", "gulp.mp3" },
    { 2, "applaus", "applaus.mp3" },
    { 3, "glasbruch", "glasbruch.mp3" },
}};

inline constexpr int numSounds = (int) soundTable.size();

// The looping music; it starts and stops through the music switch, never as an effect.
inline constexpr int musicSound = 0;

namespace detail
{
constexpr bool rowsAreInBankOrder()
{
    for (std::size_t i = 0; i < soundTable.size(); ++i)
        if (soundTable[i].index != (int) i)
            return false;

    return true;
}
} // namespace detail

static_assert (detail::rowsAreInBankOrder(), "a row's index is its position in the table");
} // namespace hf
