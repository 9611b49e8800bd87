// Modern-skin layouts locked through the engine's own switches: each layout's
// mover, "nodock", "resizable" and "scalable". Which locks apply to a layout is
// decided from its group (requests 2004 and 2005) and from every classic window
// it shows at that moment. Each layout's own values are remembered, per engine
// object, before the first change, and put back when no lock asks for the
// change any more. Everything here runs on the thread that owns the layouts and
// does nothing unless EngineReachable().
#ifndef TAVRIN_SKIN_LAYOUT_LOCKS_H
#define TAVRIN_SKIN_LAYOUT_LOCKS_H

#include <windows.h>

// What the locks ask of one layout. move: no press drags it (mover 0) and no
// drag of a neighbour carries it (nodock 1). size: besides, it neither
// resizes nor scales (resizable 0, scalable 0).
struct LayoutLocks {
    bool move;
    bool size;
};

// The locks that apply to the layout now.
LayoutLocks LocksForLayout(HWND layout);

// Brings every layout's switches to what the locks ask for; the layout
// `opened` (may be NULL) gets its own values back instead, for one press.
void BringLayoutsToLocks(HWND opened);

// Brings one layout, looked up again from its handle, to what the locks ask for.
void BringLayoutToLocks(HWND layout);

// Every layout gets its own values back (quit); nothing is remembered after.
void ReleaseAllLayouts();

// Whether any lock is in force and the skin has any layout: otherwise a press
// on a layout has nothing to do (a classic skin after a modern one leaves the
// window service with no layouts).
bool AnyLayoutToLock();

// Forgets the layouts that are gone: their engine object no longer exists, or
// (skinChanged: a skin switch destroyed every window of the old skin) the
// window they were last met under is gone.
void ForgetGoneLayouts(bool skinChanged);

#endif
