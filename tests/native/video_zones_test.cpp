// The video window's decision: reference 0 x 116, one table, no shade.
#include <gtest/gtest.h>

#include "player_controls.h"
#include "press_cases.h"

namespace {

// These names make the size-lock column of the table readable, where a bare true or false would
// not be.
const bool SizeFree = false, SizeLocked = true;

// The video decision never depends on the playing state, so it is resolved with kNoAnswer.
bool VideoPasses(PressPoint p, WindowSize size, bool sizeLocked)
{
    return PassesWith(SizedPress(LockKind::Video, p, size, sizeLocked), kNoAnswer);
}

// At 275 x 232 the buttons span x 9..89 and y h-29..h-11, which is 203..221, and close spans x
// w-10..w-1, which is 265..274, with y 3..12. A grip point needs (W - x) + (H - y) <= 30. For
// example, (264, 213) sums 11 + 19 = 30 and passes, while (263, 213) sums 31 and is swallowed;
// (275, 232) passes because the grip reaches one pixel past the last row and column.
const SizedCase kCases[] = {
    {275, 232, SizeFree, 5, 5, kSwallow},     {275, 232, SizeFree, 137, 5, kSwallow},
    {275, 232, SizeFree, 9, 203, kPass},      {275, 232, SizeFree, 89, 221, kPass},   // buttons and their end
    {275, 232, SizeFree, 8, 203, kSwallow},   {275, 232, SizeFree, 90, 221, kSwallow},
    {275, 232, SizeFree, 9, 202, kSwallow},   {275, 232, SizeFree, 9, 222, kSwallow},
    {275, 232, SizeFree, 265, 3, kPass},      {275, 232, SizeFree, 274, 12, kPass},   // close
    {275, 232, SizeFree, 264, 3, kSwallow},   {275, 232, SizeFree, 275, 12, kSwallow},
    {275, 232, SizeFree, 274, 2, kSwallow},   {275, 232, SizeFree, 274, 13, kSwallow},
    {275, 232, SizeFree, 274, 231, kPass},    {275, 232, SizeFree, 256, 231, kPass},
    {275, 232, SizeFree, 256, 221, kPass},    {275, 232, SizeFree, 264, 213, kPass},
    {275, 232, SizeFree, 255, 231, kSwallow}, {275, 232, SizeFree, 256, 220, kSwallow},
    {275, 232, SizeFree, 263, 213, kSwallow}, {275, 232, SizeFree, 264, 212, kSwallow},
    {275, 232, SizeFree, 275, 232, kPass},    {275, 232, SizeFree, 276, 232, kSwallow},
    {275, 232, SizeFree, 275, 233, kSwallow},
    {275, 232, SizeLocked, 274, 231, kSwallow}, {275, 232, SizeLocked, 264, 213, kSwallow},
    {275, 232, SizeLocked, 9, 203, kPass},      {275, 232, SizeLocked, 270, 7, kPass},
    {400, 300, SizeFree, 9, 271, kPass},      {400, 300, SizeFree, 89, 289, kPass},
    {400, 300, SizeFree, 9, 270, kSwallow},   {400, 300, SizeFree, 89, 290, kSwallow},
    {400, 300, SizeFree, 390, 3, kPass},      {400, 300, SizeFree, 399, 12, kPass},
    {400, 300, SizeFree, 389, 3, kSwallow},   {400, 300, SizeFree, 400, 12, kSwallow},
    {400, 300, SizeFree, 381, 289, kPass},    {400, 300, SizeFree, 400, 300, kPass},
    {400, 300, SizeFree, 380, 300, kSwallow}, {400, 300, SizeFree, 389, 281, kPass},
    {400, 300, SizeFree, 388, 281, kSwallow}, {400, 300, SizeFree, 389, 280, kSwallow},
    {275, 14, SizeFree, 265, 5, kPass},       // any height, no shaded table
    {100, 50, SizeLocked, 81, 39, kPass},     {100, 50, SizeFree, 84, 36, kPass},  // buttons and grip overlap
    {275, 232, SizeFree, 65535, 100, kSwallow}, {275, 232, SizeFree, 100, 65535, kSwallow},
};

TEST(VideoZones, TabledCases)
{
    for (const SizedCase& c : kCases) {
        EXPECT_EQ(c.passes, VideoPasses(At(c.x, c.y), WindowSize{c.w, c.h}, c.sizeLocked)) << Describe(c);
    }
}

// At 30 x 30 the grip square starts at 11 on each axis and covers most of the window, so the
// lock's effect is checked where it overlaps almost everything.
TEST(VideoZones, GripMatchesItsWindowCoordinateDescription)
{
    const WindowSize sizes[] = {{275, 232}, {400, 300}, {100, 50}, {30, 30}};
    ExpectSizeLockTakesTheGrip(LockKind::Video, sizes, 4);
}

// Every pixel at several sizes, with and without the size lock.
TEST(VideoZones, PassesExactlyWhereThePlayerClaims)
{
    // Every pixel and two beyond each edge is checked against VideoClaims, with both size-lock
    // settings.
    const WindowSize sizes[] = {{275, 232}, {400, 300}, {100, 50}};
    ExpectPassesExactlyWhereClaimed(LockKind::Video, sizes, 3, player::VideoClaims);
}

}  // namespace
