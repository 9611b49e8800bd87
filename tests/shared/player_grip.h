// The player's resize grip in the lower-right corner of the playlist, the
// video window and the generic frames, as the player's own mouse handling
// claims it: x >= W - 19, y >= H - 19 and (W - x) + (H - y) <= 30, up to one
// pixel beyond the last column and row. Written from the player's rule, not
// from the plug-in's zone tables: the native tests check the tables against
// it, and the host stand-in resizes by it.
#ifndef TAVRIN_TESTS_SHARED_PLAYER_GRIP_H
#define TAVRIN_TESTS_SHARED_PLAYER_GRIP_H

#include <stdint.h>

namespace player {

inline bool OnGrip(int64_t x, int64_t y, int64_t width, int64_t height)
{
    return width - 19 <= x && x <= width && height - 19 <= y && y <= height && (width - x) + (height - y) <= 30;
}

}  // namespace player

#endif
