// Putting a filter in front of a window's own procedure, handing messages on
// to that procedure and taking the filter out again: the one place that does
// it, for the four fixed windows, the generic frames and a modern skin's
// windows alike.
//
// The player's windows are Unicode windows today (ANSI ones on older
// players). A filter goes in with the window's own character set, chosen once
// when it is installed and kept with the window: installing or forwarding with
// the other set would turn a Unicode window into an ANSI one and lose every
// character outside the ANSI code page. The choice is not asked again per
// message, because a later ANSI subclass on top of ours makes the window
// report ANSI while our filter still receives Unicode messages.
#ifndef TAVRIN_FILTERS_SUBCLASS_H
#define TAVRIN_FILTERS_SUBCLASS_H

#include <windows.h>

struct Subclass {
    HWND hwnd;
    WNDPROC previous;  // the window's procedure before the filter, read in the set below
    bool unicode;      // the window was a Unicode window when the filter went in
    bool installed;    // our filter is in this window's chain
};

// Puts the filter in front of the window's procedure, in the window's own
// character set, and fills *window with what the filter hands messages on to
// (installed). keep, when not 0, is given that record before the filter goes
// in, to store it where the filter looks for it; when it returns false,
// nothing is installed. False, with nothing installed, also when the window
// has no procedure.
bool InstallFilter(Subclass* window, HWND hwnd, WNDPROC filter, bool (*keep)(const Subclass& window));

// InstallFilter for a window with one record of its own; a window already
// running through this filter from an earlier install is left as it is:
// storing the filter as its own predecessor would loop forever.
bool InstallSubclass(Subclass* window, HWND hwnd, WNDPROC filter);

// Gives the window its previous procedure back, unconditionally (roll-back).
void PutBackSubclass(Subclass* window);

// Takes the filter out where it is still the window's procedure. A window that
// is gone counts as done. Where something else sits on top of the filter, it
// stays in the chain.
void RemoveSubclass(Subclass* window, WNDPROC filter);

// From init to quit the plug-in's filters and subclasses act. From quit on,
// one that another subclass keeps in some window's chain is inert: it only
// hands every message on, in the window's own character set (the DLL stays
// loaded, and the player goes on sending messages while it shuts down).
// Read by filters on every thread.
void SetFiltersActive(bool active);
bool FiltersActive();

// Hands a message on to the previous procedure with its four arguments
// unchanged, in the window's character set, and returns its result.
inline LRESULT PassOn(const Subclass& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return window.unicode ? CallWindowProcW(window.previous, hwnd, message, wParam, lParam)
                          : CallWindowProcA(window.previous, hwnd, message, wParam, lParam);
}

#endif
