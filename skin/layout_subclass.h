// A subclass on every top-level modern window of the player's user-interface
// thread (layouts, and popup menus, which are harmless: what counts is
// decided at the press). A layout handles everything about a press inside
// its own WM_LBUTTONDOWN, so the subclass acts there, before handing the
// press on: it brings every layout's switches to what the locks ask for. A
// press with Ctrl held is the player's own gesture, whole: the pressed layout
// gets its own values back and every other layout its own "nodock" until
// the gesture ends (the press handled and the capture not held, or the
// release handed on, or failing both, the next press or move without the
// button on any layout). A layout gets no engine call from its WM_DESTROY on.
// Every other message costs one table look-up and the hand-on.
//
// The windows are found by walking the thread's windows whenever the locks
// are brought to the layouts, and, while the watch is on, by a WH_CBT hook of
// that thread that subclasses each new top-level window of the class as it
// is created (a CBT hook is not called per mouse message). Everything here
// runs on the player's user-interface thread.
#ifndef TAVRIN_SKIN_LAYOUT_SUBCLASS_H
#define TAVRIN_SKIN_LAYOUT_SUBCLASS_H

#include <windows.h>

// Subclasses every top-level modern window of the thread not yet ours, puts
// the creation hook on the thread (once) and lets presses act; true when the
// hook is in place.
bool StartLayoutWatch(DWORD thread);

// The hook goes and presses act no more (an opened layout is forgotten: the
// caller brings the layouts to the locks). The subclasses stay, handing
// messages on, so that a later start finds them in place.
void StopLayoutWatch();

// Quit: the watch stops and every subclass is taken out where ours is still
// the window's procedure. One under another subclass stays in that chain,
// handing messages on (the DLL is pinned), and keeps its entry.
void RemoveLayoutSubclasses();

#endif
