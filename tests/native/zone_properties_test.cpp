// Random presses, sizes and host answers, absurd ones included, against the
// plain statement of the player's controls in window coordinates.
#include <gtest/gtest.h>

#include <random>

#include "filters/equalizer_zones.h"
#include "player_controls.h"
#include "press_cases.h"

namespace {

// The fixed seed makes the same rounds run every time, so a failure is reproducible.
struct RandomPresses {
    std::mt19937 rng{20261210};

    // One draw in eight picks a 16-bit boundary value and one in eight any 16-bit value. The rest
    // fall in 0..extent+2, capped at 65535, or in 0..63 when the extent is zero or negative; for
    // example, extent 275 gives 0..277.
    uint32_t Coordinate(int32_t extent)
    {
        static const uint32_t kSpecial[] = {0, 1, 32767, 32768, 65535};
        switch (rng() % 8) {
        case 0: return kSpecial[rng() % 5];
        case 1: return (uint32_t)rng() & 0xFFFF;
        default: {
            int64_t hi = extent > 0 ? (extent + 2 < 65535 ? extent + 2 : 65535) : 63;
            return (uint32_t)(rng() % (uint32_t)(hi + 1));
        }
        }
    }

    // One draw in six picks a special extent (negative, zero, the shaded height 14, or values at
    // or past the 16-bit and int32 limits). Otherwise the extent is 0..1199.
    int32_t Extent()
    {
        static const int32_t kSpecial[] = {0, -1, -50, 14, 116, 275, 32767, 65536, INT32_MAX, INT32_MIN};
        if (rng() % 6 == 0) return kSpecial[rng() % 10];
        return (int32_t)(rng() % 1200);
    }
};

const int kRounds = 400000;

TEST(ZoneProperties, PlaylistEqualsThePlayersControls)
{
    RandomPresses r;
    for (int i = 0; i < kRounds; ++i) {
        WindowSize s = {r.Extent(), r.Extent()};
        uint32_t x = r.Coordinate(s.width), y = r.Coordinate(s.height);
        // Each flag comes from its own rng call, so the three are drawn independently.
        bool shaded = r.rng() & 1, locked = r.rng() & 2, playing = r.rng() & 4;
        ASSERT_EQ(player::PlaylistClaims(x, y, s.width, s.height, shaded, playing, locked),
                  PassesWith(PlaylistPress(At(x, y), s, shaded, locked), playing))
            << s.width << "x" << s.height << " at " << x << "," << y << " shaded " << shaded << " locked " << locked
            << " playing " << playing;
    }
}

// The same rounds for each resizable window whose decision never waits.
void ExpectRandomPressesAsClaimed(LockKind kind, ClaimsAt claims)
{
    RandomPresses r;
    for (int i = 0; i < kRounds; ++i) {
        WindowSize s = {r.Extent(), r.Extent()};
        uint32_t x = r.Coordinate(s.width), y = r.Coordinate(s.height);
        bool locked = r.rng() & 1;
        ASSERT_EQ(claims(x, y, s.width, s.height, locked), PassesWith(SizedPress(kind, At(x, y), s, locked), kNoAnswer))
            << s.width << "x" << s.height << " at " << x << "," << y;
    }
}

TEST(ZoneProperties, VideoEqualsThePlayersControls)
{
    ExpectRandomPressesAsClaimed(LockKind::Video, player::VideoClaims);
}

TEST(ZoneProperties, GenEqualsThePlayersControls)
{
    ExpectRandomPressesAsClaimed(LockKind::Gen, player::GenClaims);
}

// Every scale answer 0..63 acts on the main window through its low five bits,
// the equalizer halves at 550 wide, and a point at 32768 or beyond on either
// axis, once scaled, never passes the fixed windows.
TEST(ZoneProperties, FixedWindowsUnderEveryScaleAnswer)
{
    RandomPresses r;
    for (int i = 0; i < kRounds; ++i) {
        // The answer range 0..63 lets bit 5 vary, so the test exercises the masking to the low
        // five bits.
        intptr_t answer = (intptr_t)(r.rng() % 64);
        // Three draws in four use a plain window range. The rest use Coordinate(0), which yields
        // 0..63, a 16-bit boundary value or any 16-bit value.
        uint32_t X = r.rng() % 4 ? r.rng() % 1200 : r.Coordinate(0);
        uint32_t Y = r.rng() % 4 ? r.rng() % 600 : r.Coordinate(0);
        bool shaded = r.rng() & 1, playing = r.rng() & 2;
        // Going through LParamOf and back also checks that packing and unpacking keep X and Y
        // intact up to 65535.
        PressPoint p = PressPointFromLParam(LParamOf(X, Y));
        unsigned s = (unsigned)answer & 31;
        // The decision with the scale shift must equal the one for the point pre-shifted by answer
        // & 31, both resolved as playing.
        bool mainPasses = PassesWith(MainPress(p, shaded, playing, ScaleShiftFromAnswer(answer)), true);
        ASSERT_EQ(PassesWith(MainPress(At(X >> s, Y >> s), shaded, playing), true), mainPasses);
        // The double width halves the point (shift 1), and 275 leaves it unscaled.
        int32_t width = r.rng() & 1 ? kDoubleEqualizerWidth : 275;
        unsigned e = width == kDoubleEqualizerWidth ? 1 : 0;
        bool equalizerPasses = PassesWith(EqualizerPress(p, shaded, width), kNoAnswer);
        ASSERT_EQ(PassesWith(EqualizerPress(At(X >> e, Y >> e), shaded), kNoAnswer), equalizerPasses);
        // Once scaled, any coordinate at or beyond 32768 must lie outside every fixed-window zone.
        if ((X >> s) >= 32768 || (Y >> s) >= 32768) {
            ASSERT_FALSE(mainPasses);
        }
        if ((X >> e) >= 32768 || (Y >> e) >= 32768) {
            ASSERT_FALSE(equalizerPasses);
        }
    }
}

}  // namespace
