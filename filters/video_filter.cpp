// VideoFilterProc: the player's video window, movable and resizable.
#include "filters/ctrl_key.h"
#include "filters/filter_gate.h"
#include "host/host_interface.h"

Subclass g_videoWindow;

// A press that the gate passed on the video window itself (a Ctrl press on
// its frame, or any press while it is unlocked) starts a gesture of the
// player's own, whose drag moves the window through the move command; it
// lasts until the release, or until the window loses the capture.
static bool g_passedGesture;

static void VideoPressDecided(HWND, UINT, LPARAM, bool passed)
{
    g_passedGesture = passed;
}

// The move command, from a drag on the picture or on the frame: while the
// video window is locked only Ctrl or a passed gesture lets it through, and a
// hosted video window is its host's to move.
static bool VideoMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    switch (message) {
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        g_passedGesture = false;
        return false;
    case kVideoMoveCommand:
        if (wParam != kVideoMoveTo || !LocksInForce(LockKind::Video).Any()) return false;
        if (g_passedGesture || CtrlDown() || IsHosted(hwnd)) return false;
        *result = 0;
        return true;
    }
    return false;
}

static const GateRow kVideoRow = {
    LockKind::Video,    // lock
    &g_videoWindow,     // window
    0,                  // findWindow
    false,              // asksScale
    false,              // shadeTest: no windowshade mode
    0,                  // shadeWindow
    false,              // asksPlaying
    false,              // doubleClickIsPress
    0,                  // columnOpen
    VideoMessage,       // ownMessage: the move command
    VideoPressDecided,  // pressDecided: a passed gesture may move the window
};

LRESULT CALLBACK VideoFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kVideoRow, hwnd, message, wParam, lParam);
}
