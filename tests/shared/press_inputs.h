// Presses as the gate hands them to the decision (filters/press_decision.h),
// for the native tests, the fuzzer, the bench and the zone pictures: each
// window's press on its locked window, with what the player said.
#ifndef TAVRIN_TESTS_SHARED_PRESS_INPUTS_H
#define TAVRIN_TESTS_SHARED_PRESS_INPUTS_H

#include "filters/press_decision.h"

// On a window of this kind and size whose move lock is in force: the player
// stopped, nothing shaded or scaled, no column open.
inline PressInput LockedPress(LockKind kind, PressPoint p, WindowSize size)
{
    PressInput press;
    press.kind = kind;
    press.doubleClick = false;
    press.point = p;
    press.size = size;
    press.view.scaleShift = 0;
    press.view.shaded = false;
    press.view.playing = false;
    press.locks.move = true;
    press.locks.size = false;
    press.columnOpen = false;
    return press;
}

// The main window (275 x 116, 14 high shaded): the point as the message gives
// it, with the scale, shade and playing state the player gave.
inline PressInput MainPress(PressPoint p, bool shaded, bool playing, unsigned scaleShift = 0)
{
    WindowSize size = {275, shaded ? 14 : 116};
    PressInput press = LockedPress(LockKind::Main, p, size);
    press.view.scaleShift = scaleShift;
    press.view.shaded = shaded;
    press.view.playing = playing;
    return press;
}

// The second press of a double-click on the main window.
inline PressInput MainDoubleClick(PressPoint p, bool shaded, bool playing)
{
    PressInput press = MainPress(p, shaded, playing);
    press.doubleClick = true;
    return press;
}

// The equalizer: 275 wide, 550 at double size; 116 high, 14 shaded.
inline PressInput EqualizerPress(PressPoint p, bool shaded, int32_t width = 275)
{
    WindowSize size = {width, shaded ? 14 : 116};
    PressInput press = LockedPress(LockKind::Equalizer, p, size);
    press.view.shaded = shaded;
    return press;
}

// The playlist, the video window or a frame, with or without its size lock.
inline PressInput SizedPress(LockKind kind, PressPoint p, WindowSize size, bool sizeLocked)
{
    PressInput press = LockedPress(kind, p, size);
    press.locks.size = sizeLocked;
    return press;
}

inline PressInput PlaylistPress(PressPoint p, WindowSize size, bool shaded, bool sizeLocked)
{
    PressInput press = SizedPress(LockKind::Playlist, p, size, sizeLocked);
    press.view.shaded = shaded;
    return press;
}

// Whether the press passes once the answer its decision may wait for is in
// (the main window's bars: the entry can be sought; the playlist's mini
// visualisation: the player plays), taken as the gate takes it.
inline bool PassesWith(const PressInput& press, bool answer)
{
    return Passes(DecidePress(press), answer);
}

// The equalizer's, the video window's and the frames' decisions never wait.
const bool kNoAnswer = false;

#endif
