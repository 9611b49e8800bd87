// The kinds of window the plug-in locks, one row each: the one place that
// says, for each kind, its move and size flags and their ini keys, its row in
// the configuration dialog's matrix, the player's class name and whether a
// modern skin can host it. The settings, the dialog, the modern skins and the
// menu read it. Platform-free.
#ifndef TAVRIN_SETTINGS_WINDOW_KINDS_H
#define TAVRIN_SETTINGS_WINDOW_KINDS_H

#include <stdint.h>

// The eight lock flags, one byte each, always 0 or 1.
struct LockSettings {
    uint8_t MoveMain;
    uint8_t MoveEqualizer;
    uint8_t MovePlaylist;
    uint8_t MoveVideo;
    uint8_t MoveGen;
    uint8_t SizePlaylist;
    uint8_t SizeVideo;
    uint8_t SizeGen;
};

// The kinds of window that the flags lock.
enum class LockKind : uint8_t { Main, Equalizer, Playlist, Video, Gen };
const int kLockKindCount = 5;

typedef uint8_t LockSettings::*LockFlag;

// A flag with its ini key; flag nullptr (and key nullptr): no such flag.
struct LockFlagKey {
    LockFlag flag;
    const char* key;
};

// A row of the dialog's matrix: its M, S (0: none) and B boxes.
struct MatrixBoxes {
    int move;
    int size;
    int both;
};

enum class Hosting : uint8_t { Never, ByModernSkins };

struct WindowKind {
    LockKind kind;
    LockFlagKey move;       // every kind has a move flag
    LockFlagKey size;       // the playlist, the video window and the frames also a size flag
    MatrixBoxes boxes;
    const char* className;  // the player's window class
    Hosting hosting;        // whether a modern skin hosts it inside a window of its own
};

// In the order of LockKind, which is the order of the dialog's rows.
extern const WindowKind kWindowKinds[kLockKindCount];

inline const WindowKind& KindRow(LockKind kind)
{
    return kWindowKinds[(int)kind];
}

// The flags in the ini file's order: every kind's move flag, then every size
// flag. One byte a flag.
const int kLockFlagCount = (int)sizeof(LockSettings);
LockFlagKey LockFlagKeyAt(int index);

#endif
