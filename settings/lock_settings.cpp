#include "settings/lock_settings.h"

LockSettings g_lockSettings;

const LockFlagKey kLockFlagKeys[kLockFlagCount] = {
    {"TavrinMoveMain", &LockSettings::MoveMain},
    {"TavrinMoveEqualizer", &LockSettings::MoveEqualizer},
    {"TavrinMovePlaylist", &LockSettings::MovePlaylist},
    {"TavrinMoveVideo", &LockSettings::MoveVideo},
    {"TavrinMoveGen", &LockSettings::MoveGen},
    {"TavrinSizePlaylist", &LockSettings::SizePlaylist},
    {"TavrinSizeVideo", &LockSettings::SizeVideo},
    {"TavrinSizeGen", &LockSettings::SizeGen},
};

// Each kind's move flag and size flag (0: it has none).
struct KindFlags {
    uint8_t LockSettings::*move;
    uint8_t LockSettings::*size;
};
static const KindFlags kKindFlags[kLockKindCount] = {
    {&LockSettings::MoveMain, 0},
    {&LockSettings::MoveEqualizer, 0},
    {&LockSettings::MovePlaylist, &LockSettings::SizePlaylist},
    {&LockSettings::MoveVideo, &LockSettings::SizeVideo},
    {&LockSettings::MoveGen, &LockSettings::SizeGen},
};

static bool g_suspended;

KindLocks LocksInForce(LockKind kind)
{
    const KindFlags& flags = kKindFlags[(int)kind];
    KindLocks locks;
    locks.move = !g_suspended && g_lockSettings.*flags.move != 0;
    locks.size = !g_suspended && flags.size && g_lockSettings.*flags.size != 0;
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
        if (g_lockSettings.*kLockFlagKeys[i].flag) return true;
    }
    return false;
}

// A few fixed slots: the menus, the modern skins, the dialog.
static const int kListenerSlots = 4;
static LocksChangedListener g_listeners[kListenerSlots];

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
