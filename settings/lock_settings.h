// The eight lock flags as the plug-in holds them (their record and the kinds
// they lock are in window_kinds.h): which locks are in force, the suspension,
// who is told of changes, and the ini file.
#ifndef TAVRIN_SETTINGS_LOCK_SETTINGS_H
#define TAVRIN_SETTINGS_LOCK_SETTINGS_H

#include <stdint.h>

#include "settings/window_kinds.h"

// Loaded at init, read by the filters and the modern skins, changed by the
// dialog and the menu.
extern LockSettings g_lockSettings;

// The locks in force for one kind: the one place that says so. move: its move
// flag; size: its size flag; either one locks the window (a size lock keeps
// it from being dragged too). While the locks are suspended, none is.
struct KindLocks {
    bool move;
    bool size;
    bool Any() const { return move || size; }
};
KindLocks LocksInForce(LockKind kind);

// Suspending the locks (from the player's menu) lets every window behave as
// without the plug-in, while the eight flags stay as they are. It lasts until
// resumed or until the player ends: it is not stored.
bool LocksSuspended();
void SetLocksSuspended(bool suspended);
// At least one of the eight flags is set.
bool AnyLockFlagSet();
// Sets all eight, as a fresh install has them.
void SetAllLockFlags();
// The locks hold now: some flag is set and they are not suspended.
inline bool LocksHeld() { return AnyLockFlagSet() && !LocksSuspended(); }

// Whatever shows or applies the locks (the menus' check marks, modern skins'
// windows, an open dialog) is told after every change of the flags or of the
// suspension, on the player's user-interface thread.
typedef void (*LocksChangedListener)();
void AddLocksChangedListener(LocksChangedListener listener);
void RemoveLocksChangedListener(LocksChangedListener listener);
void LocksChanged();

// The ini file's section; the keys are in window_kinds.h.
#define TAVRIN_INI_SECTION "gen_tavrin"

// The ini persistence (lock_store.cpp). Load reads the flags from the path
// the player gave at init and keeps that path (0: no ini file; every flag is
// set). Save writes the eight flags as they stand to the kept path (nothing
// without one), a suspension or not: the dialog at its end, the menu when it
// sets all eight, and quit, so a change outlives a crash of the player.
void LoadLockSettings(const char* path);
void SaveLockSettings();

#endif
