// Tables of presses and what the decision should say about them.
#ifndef TAVRIN_TESTS_NATIVE_PRESS_CASES_H
#define TAVRIN_TESTS_NATIVE_PRESS_CASES_H

#include <gtest/gtest.h>
#include <stdint.h>

#include <string>

#include "player_grip.h"
#include "press_inputs.h"

struct PressCase {
    uint32_t x;
    uint32_t y;
    bool passes;
};

inline PressPoint At(uint32_t x, uint32_t y)
{
    return PressPoint{x, y};
}

inline uintptr_t LParamOf(uint32_t x, uint32_t y)
{
    return (uintptr_t)((y << 16) | (x & 0xFFFF));
}

inline std::string Where(const PressCase& c)
{
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// A press on a resizable window of the given size, with or without its size lock.
struct SizedCase {
    int32_t w, h;
    bool sizeLocked;
    uint32_t x, y;
    bool passes;
};

inline std::string Describe(const SizedCase& c)
{
    return std::to_string(c.w) + "x" + std::to_string(c.h) + (c.sizeLocked ? " size-locked" : "") + " at (" +
           std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

const bool kPass = true;
const bool kSwallow = false;

// Every pixel of a resizable window of each size and two beyond its edges,
// with and without the size lock, against a statement of the player's
// controls in window coordinates.
typedef bool (*ClaimsAt)(int64_t x, int64_t y, int64_t w, int64_t h, bool sizeLocked);

inline void ExpectPassesExactlyWhereClaimed(LockKind kind, const WindowSize* sizes, int sizeCount, ClaimsAt claims)
{
    for (int i = 0; i < sizeCount; ++i) {
        const WindowSize s = sizes[i];
        for (bool sizeLocked : {false, true}) {
            for (uint32_t y = 0; y <= (uint32_t)s.height + 2; ++y) {
                for (uint32_t x = 0; x <= (uint32_t)s.width + 2; ++x) {
                    ASSERT_EQ(claims(x, y, s.width, s.height, sizeLocked),
                              PassesWith(SizedPress(kind, At(x, y), s, sizeLocked), kNoAnswer))
                        << s.width << "x" << s.height << " at " << x << "," << y << (sizeLocked ? " size-locked" : "");
                }
            }
        }
    }
}

// The size lock takes away exactly the player's corner grip, over the whole
// window and two pixels beyond, at each size; it never adds a press.
inline void ExpectSizeLockTakesTheGrip(LockKind kind, const WindowSize* sizes, int sizeCount)
{
    for (int i = 0; i < sizeCount; ++i) {
        const WindowSize s = sizes[i];
        for (uint32_t y = 0; y <= (uint32_t)s.height + 2; ++y) {
            for (uint32_t x = 0; x <= (uint32_t)s.width + 2; ++x) {
                bool locked = PassesWith(SizedPress(kind, At(x, y), s, true), kNoAnswer);
                bool free = PassesWith(SizedPress(kind, At(x, y), s, false), kNoAnswer);
                ASSERT_EQ(locked || player::OnGrip(x, y, s.width, s.height), free)
                    << s.width << "x" << s.height << " at " << x << "," << y;
                ASSERT_TRUE(!locked || free);
            }
        }
    }
}

#endif
