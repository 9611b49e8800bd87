/*
 * Holds the eight flags and this run's suspension, answers which locks are in force for a kind,
 * and keeps up to four change listeners that LocksChanged calls in slot order; a suspension never
 * changes a flag.
 */
#include "settings/lock_settings.h"

LockSettings g_lockSettings;

static bool g_suspended;

KindLocks LocksInForce(LockKind kind)
{
    const WindowKind& row = KindRow(kind);
    KindLocks locks;
    locks.move = !g_suspended && g_lockSettings.*row.move.flag != 0;
    // Main and Equalizer have no size flag (a null member pointer), so the flag is tested before
    // it is read through.
    locks.size = !g_suspended && row.size.flag && g_lockSettings.*row.size.flag != 0;
    return locks;
}

bool LocksSuspended()
{
    return g_suspended;
}

void SetLocksSuspended(bool suspended)
{
    g_suspended = suspended;
}

bool AnyLockFlagSet()
{
    for (int i = 0; i < kLockFlagCount; ++i) {
        if (g_lockSettings.*LockFlagKeyAt(i).flag) return true;
    }
    return false;
}

void SetAllLockFlags()
{
    for (int i = 0; i < kLockFlagCount; ++i) g_lockSettings.*LockFlagKeyAt(i).flag = 1;
}

// A few fixed slots: the menus, the modern skins, the dialog.
static const int kListenerSlots = 4;
static LocksChangedListener g_listeners[kListenerSlots];

// A listener already in a slot is not added twice; when all four slots are taken the new one is
// not added.
void AddLocksChangedListener(LocksChangedListener listener)
{
    for (int i = 0; i < kListenerSlots; ++i) {
        if (g_listeners[i] == listener) return;
    }
    for (int i = 0; i < kListenerSlots; ++i) {
        if (!g_listeners[i]) {
            g_listeners[i] = listener;
            return;
        }
    }
}

void RemoveLocksChangedListener(LocksChangedListener listener)
{
    // Every slot holding it is cleared; the gap is reused by the next add.
    for (int i = 0; i < kListenerSlots; ++i) {
        if (g_listeners[i] == listener) g_listeners[i] = 0;
    }
}

void LocksChanged()
{
    for (int i = 0; i < kListenerSlots; ++i) {
        if (g_listeners[i]) g_listeners[i]();
    }
}
