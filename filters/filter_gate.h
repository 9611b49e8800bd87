// The gate: the one filter procedure body in front of every filtered window.
// After quit it only hands messages on (FiltersActive); before, for every
// message it
//   1. swallows what belongs to a swallowed gesture (filters/gesture.h);
//   2. offers the message to the kind's own handling, where its row has one;
//   3. decides a left press (and, where the row says so, the second press of a
//      double-click): it passes when the kind's locks are off, on a window a
//      modern skin hosts, when Ctrl is down, or when the decision
//      (filters/press_decision.h) passes it; otherwise it is swallowed with
//      its gesture;
//   4. hands everything else on to the window's own procedure, unchanged.
#ifndef TAVRIN_FILTERS_FILTER_GATE_H
#define TAVRIN_FILTERS_FILTER_GATE_H

#include <windows.h>

#include "filters/press_decision.h"
#include "filters/subclass.h"
#include "settings/lock_settings.h"

// What differs between the kinds of window: one row per kind, beside its
// filter procedure, each field on a line of its own with its name.
struct GateRow {
    LockKind lock;            // whose locks open the test; the kind the press is decided for
    Subclass* window;         // the fixed window's procedure, or 0
    // Where window is 0: the procedure of one of the kind's windows; false
    // when the window has none of ours.
    bool (*findWindow)(HWND hwnd, Subclass* window);
    bool asksScale;           // request 608 at every locked press
    bool shadeTest;           // the window has a windowshade mode: request 638 or its height
    WPARAM shadeWindow;       // request 638's wParam
    bool asksPlaying;         // request 104 at every locked press
    bool doubleClickIsPress;  // WM_LBUTTONDBLCLK is decided like a press
    // A menu column of the window is open and takes the next press, or 0.
    bool (*columnOpen)();
    // Messages of the kind's own, before the press test: true when answered,
    // with the result in *result; false hands the message on through the gate.
    bool (*ownMessage)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Told of every press once it is decided, passed or swallowed, or 0.
    void (*pressDecided)(HWND hwnd, UINT message, LPARAM lParam, bool passed);
};

LRESULT GateMessage(const GateRow& row, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK MainFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EqualizerFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PlaylistFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK VideoFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GenFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The player's four fixed windows, each defined beside its filter; init puts
// the filters in, quit takes them out.
extern Subclass g_equalizerWindow;
extern Subclass g_playlistWindow;
extern Subclass g_videoWindow;
extern Subclass g_mainWindow;

// The window's size; false when its rectangle cannot be read (the window is
// going away).
bool ReadWindowSize(HWND hwnd, WindowSize* size);

// A modern skin hosts the playlist, the video window and the frames inside
// its own windows: the classic window then has a parent (an owner does not
// count), and the skin's window that holds it decides what the mouse may do.
// The parent is what counts, not the style: when the skin lets a window go,
// it puts the style back first and the parent last.
inline bool IsHosted(HWND hwnd) { return GetAncestor(hwnd, GA_PARENT) != GetDesktopWindow(); }

#endif
