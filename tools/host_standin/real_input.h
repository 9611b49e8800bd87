// Real input, as a person's mouse and keyboard make it: the one place where
// the tests and the stand-in send buttons, keys and pointer moves. Buttons,
// keys and relative moves go through SendInput; the pointer is placed with
// SetCursorPos, which moves the real pointer (the window under it gets its
// WM_MOUSEMOVE as from the mouse). Each call returns once the input is
// queued: the window sees it when its thread takes its messages.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_REAL_INPUT_H
#define TAVRIN_TOOLS_HOST_STANDIN_REAL_INPUT_H

#include <windows.h>

// The physical buttons: with swapped buttons the left one is the secondary.
enum MouseButton { kLeftButton, kRightButton };

void PressMouseButton(MouseButton button);
void ReleaseMouseButton(MouseButton button);
// Down and up at once, where the pointer is.
void ClickMouseButton(MouseButton button);

// A virtual-key code going down or up.
void PressKey(WORD key);
void ReleaseKey(WORD key);

// Puts the pointer at a point of the screen.
void MovePointerTo(POINT at);
// Moves the pointer by (dx, dy) pixels; a move of (0, 0) tells the window
// under it that the pointer has arrived there.
void SendPointerMove(int dx, int dy);
// Moves the pointer to a point, lets the window there see it arrive, and
// clicks the button there 30 ms later.
void ClickAt(POINT at, MouseButton button);

// A left-button gesture: a right click at the press point first (so that no
// press pairs with an earlier one), an optional first click (a double-click),
// the press, steps pointer moves to the release point, the release, 40 ms
// apart. The input is sent from another thread while this one pumps its
// messages, so that a modal loop inside a press handler sees it all; the
// call returns once the thread has handled the release.
void PlayMouseGesture(POINT press, POINT release, bool doubleClick = false, int steps = 5);

#endif
