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

KindLocks LocksInForce(LockKind kind)
{
    const KindFlags& flags = kKindFlags[(int)kind];
    KindLocks locks;
    locks.move = g_lockSettings.*flags.move != 0;
    locks.size = flags.size && g_lockSettings.*flags.size != 0;
    return locks;
}
