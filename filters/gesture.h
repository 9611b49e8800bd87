// Swallowed gestures. Swallowing a press alone is not enough: the player acts
// on the moves and the release that follow it too. Its main window runs the
// control under a bare release (a release on Close exits the player), the
// equalizer's ON and AUTO toggle at any release, and a move with the button
// held arms buttons and sweeps sliders. So the gate that swallows a press
// takes the mouse capture for its window and swallows the whole gesture,
// wherever the pointer goes: every move and the release, after which it gives
// the capture back.
//
// The capture can be taken away before the release (a message box or another
// application comes to the front, WM_CANCELMODE, the player's menu). The
// gesture then still owes its release: while the left button stays down, the
// moves with the button held and the next left release are swallowed on
// whichever filtered window the pointer is over. A new left press, or a move
// that shows the button up, ends the debt. The window taking the capture
// again itself is no loss.
//
// There is one left button, so one gesture at a time, on whichever thread
// owns the window pressed: the state is atomic, so that the filters of frames
// on other threads read it safely.
#ifndef TAVRIN_FILTERS_GESTURE_H
#define TAVRIN_FILTERS_GESTURE_H

#include <windows.h>

// Swallows a press and the gesture that it starts; returns the press's result (0).
LRESULT SwallowGesture(HWND hwnd);

// Every filter asks this first, for every message: true when the message
// belongs to the swallowed gesture under way, or to the release it owes, and
// is swallowed.
bool SwallowsGestureMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
