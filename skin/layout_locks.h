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

// What the locks ask of one layout. move: no press drags it (mover 0).
// apart: no drag of a neighbour carries it (nodock 1). size: it neither
// resizes nor scales (resizable 0, scalable 0). The locks ask for apart
// with move, and a size lock locks the move too.
struct LayoutLocks {
    bool move;
    bool apart;
    bool size;
};

// The locks that apply to the layout now.
LayoutLocks LocksForLayout(HWND layout);

// Brings every layout's switches to what the locks ask for. For a press with
// Ctrl held (`pressed` not NULL) the gesture is the player's own, whole: the
// pressed layout gets all its own values back, and every other layout its
// own "nodock", so that the engine collects and carries the docked group as
// it would without the locks.
void BringLayoutsToLocks(HWND pressed);

// Every layout gets its own values back (quit); nothing is remembered after.
void ReleaseAllLayouts();

// Whether any lock is in force and the skin has any layout: otherwise a press
// on a layout has nothing to do (a classic skin after a modern one leaves the
// window service with no layouts).
bool AnyLayoutToLock();

// Forgets the layouts that are gone: their engine object no longer exists, or
// the window they were last met under is gone (a layout's windows, a
// recreated handle's old one too, live exactly as long as its objects).
void ForgetGoneLayouts();

// The layout's window is being destroyed (its WM_DESTROY): its objects are
// dying with it, so no engine call is made on it from now on. LayoutGone
// (its WM_NCDESTROY) ends that; what was remembered of it is forgotten at
// the next walk, its window being gone.
void LayoutDying(HWND hwnd);
void LayoutGone(HWND hwnd);

#endif
