// The decision on one left press of a locked window, for every kind of window:
// what the gate read of the press in, the decision out. The gate, the tests,
// the fuzzer, the bench and the zone pictures all decide through it.
// Platform-free.
#ifndef TAVRIN_FILTERS_PRESS_DECISION_H
#define TAVRIN_FILTERS_PRESS_DECISION_H

#include "filters/pass_zone.h"
#include "settings/lock_settings.h"

// One press on a window whose locks are in force, with Ctrl up, as the gate
// read it.
struct PressInput {
    LockKind kind;       // the kind of window pressed
    bool doubleClick;    // the second press of a double-click (WM_LBUTTONDBLCLK)
    PressPoint point;    // where, as the message gives it: not yet scaled
    WindowSize size;     // the window's size from its rectangle
    HostViewState view;  // what the player said: scale, shade, playing
    KindLocks locks;     // the kind's locks in force
    bool columnOpen;     // a menu column of the playlist is open and takes the next press
};

// Swallow, Pass, or a pass that still waits for one answer of the player
// (PassWhilePlaying, PassWhileSeekable), which Passes then takes.
PressDecision DecidePress(const PressInput& press);

#endif
