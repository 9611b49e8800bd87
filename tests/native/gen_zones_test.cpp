// The generic frames' decision.
#include <gtest/gtest.h>

#include "player_controls.h"
#include "press_cases.h"

namespace {

// Named values for the sizeLocked column of the table below, so each row reads as free or locked.
const bool SizeFree = false, SizeLocked = true;

// Decides a generic-frame press with kNoAnswer, so these cases never depend on an asked-for
// answer.
bool GenPasses(PressPoint p, WindowSize size, bool sizeLocked)
{
    return PassesWith(SizedPress(LockKind::Gen, p, size, sizeLocked), kNoAnswer);
}

// At 275 by 116 the close button passes from x 265 to 274 on rows up to 12; freed, the grip's
// stepped edge passes (264, 97) and (256, 105) but not (263, 97) or (256, 104). At 400 by 300 both
// move with the right and bottom edges.
const SizedCase kCases[] = {
    {275, 116, SizeLocked, 265, 3, kPass},     {275, 116, SizeLocked, 264, 3, kSwallow},  // close
    {275, 116, SizeLocked, 265, 13, kSwallow}, {275, 116, SizeLocked, 274, 12, kPass},
    {275, 116, SizeLocked, 275, 12, kSwallow}, {275, 116, SizeLocked, 100, 5, kSwallow},
    {275, 116, SizeLocked, 256, 108, kSwallow},
    {275, 116, SizeFree, 256, 105, kPass},     {275, 116, SizeFree, 264, 97, kPass},      // grip steps
    {275, 116, SizeFree, 263, 97, kSwallow},   {275, 116, SizeFree, 256, 104, kSwallow},
    {275, 116, SizeFree, 255, 110, kSwallow},  {275, 116, SizeFree, 274, 115, kPass},
    {275, 116, SizeFree, 100, 5, kSwallow},    {275, 116, SizeFree, 275, 116, kPass},
    {275, 116, SizeFree, 276, 116, kSwallow},  {275, 116, SizeFree, 267, 96, kSwallow},
    {400, 300, SizeLocked, 390, 3, kPass},     {400, 300, SizeLocked, 399, 12, kPass},
    {400, 300, SizeLocked, 389, 3, kSwallow},  {400, 300, SizeLocked, 400, 3, kSwallow},
    {400, 300, SizeFree, 381, 289, kPass},     {400, 300, SizeFree, 400, 300, kPass},
    {400, 300, SizeFree, 380, 290, kSwallow},  {400, 300, SizeFree, 381, 288, kSwallow},
    {400, 300, SizeFree, 389, 281, kPass},     {400, 300, SizeFree, 388, 281, kSwallow},
    {400, 300, SizeLocked, 389, 281, kSwallow},
    {400, 300, SizeFree, 65535, 290, kSwallow},
};

TEST(GenZones, TabledCases)
{
    for (const SizedCase& c : kCases) {
        // Describe labels a failure with its size, lock and point.
        EXPECT_EQ(c.passes, GenPasses(At(c.x, c.y), WindowSize{c.w, c.h}, c.sizeLocked)) << Describe(c);
    }
}

// Every pixel at several sizes, with and without the size lock.
TEST(GenZones, PassesExactlyWhereThePlayerClaims)
{
    // 60 by 40 is smaller than the 275 by 116 frame.
    const WindowSize sizes[] = {{275, 116}, {400, 300}, {60, 40}};
    // The 3 must match the length of sizes.
    ExpectPassesExactlyWhereClaimed(LockKind::Gen, sizes, 3, player::GenClaims);
}

}  // namespace
