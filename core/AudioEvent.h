#pragma once

#include <cstdint>

// One request from the editor to the audio thread, copied by value through the event queue.
struct AudioEvent
{
    enum Type : std::int32_t
    {
        playEffect = 0,
        musicOn = 1,
        musicOff = 2
    };

    std::int32_t type = playEffect;
    std::int32_t sound = 0;   // sound bank index
    float gain = 1.0f;        // 0..1: effect gain, or the music level to fade to
};
