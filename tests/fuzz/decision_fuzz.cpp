// libFuzzer target over the decision: any lParam, window size, scale answer
// and state, on every kind of window, must decide without a fault; a point at
// 32768 or beyond once scaled never passes the fixed windows, and the size
// lock may only ever take presses away, never add them.
#include <stdint.h>
#include <string.h>

#include "filters/equalizer_zones.h"
#include "press_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    struct {
        uint32_t lParam;
        int32_t left, top, right, bottom;
        int32_t scaleAnswer;
        uint8_t flags;
    } in;
    if (size < sizeof(in)) return 0;
    memcpy(&in, data, sizeof(in));
    bool shaded = in.flags & 1, playing = in.flags & 2, doubleClick = in.flags & 4, columnOpen = in.flags & 8;
    bool answer = in.flags & 16;
    PressPoint p = PressPointFromLParam(in.lParam);
    WindowSize s = WindowSizeFromRect(in.left, in.top, in.right, in.bottom);

    unsigned shift = ScaleShiftFromAnswer(in.scaleAnswer);
    PressInput main = MainPress(p, shaded, playing, shift);
    main.doubleClick = doubleClick;
    PressPoint mainPoint = ScaledPoint(p, shift);
    if ((mainPoint.x >= 32768 || mainPoint.y >= 32768) && PassesWith(main, answer)) __builtin_trap();

    PressInput equalizer = EqualizerPress(p, shaded, s.width);
    equalizer.size = s;
    PressPoint equalizerPoint = ScaledPoint(p, EqualizerScaleShift(s.width));
    if ((equalizerPoint.x >= 32768 || equalizerPoint.y >= 32768) && PassesWith(equalizer, answer)) __builtin_trap();

    const LockKind kResizable[] = {LockKind::Playlist, LockKind::Video, LockKind::Gen};
    for (LockKind kind : kResizable) {
        PressInput locked = SizedPress(kind, p, s, true);
        locked.view.shaded = kind == LockKind::Playlist && shaded;
        locked.columnOpen = kind == LockKind::Playlist && columnOpen;
        PressInput free = locked;
        free.locks.size = false;
        if (PassesWith(locked, answer) && !PassesWith(free, answer)) __builtin_trap();
    }
    return 0;
}
