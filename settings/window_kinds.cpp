/*
 * The table of the five kinds, and the mapping from a flag's place in the ini order to its member
 * and key.
 */
#include "settings/window_kinds.h"

#include "resources/resource.h"

// Both the size entry of a kind without one and the answer for an index outside 0 to 7; callers
// test flag before reading through it.
static const LockFlagKey kNoFlag = {nullptr, nullptr};

// Rows must stay in LockKind order, since KindRow indexes by the enum's value.
const WindowKind kWindowKinds[kLockKindCount] = {
    {LockKind::Main,
     {&LockSettings::MoveMain, "TavrinMoveMain"},
     kNoFlag,
     {IDC_MAIN_MOVE, 0, IDC_MAIN_BOTH},
     "Winamp v1.x",
     Hosting::Never},
    {LockKind::Equalizer,
     {&LockSettings::MoveEqualizer, "TavrinMoveEqualizer"},
     kNoFlag,
     {IDC_EQUALIZER_MOVE, 0, IDC_EQUALIZER_BOTH},
     "Winamp EQ",
     Hosting::Never},
    {LockKind::Playlist,
     {&LockSettings::MovePlaylist, "TavrinMovePlaylist"},
     {&LockSettings::SizePlaylist, "TavrinSizePlaylist"},
     {IDC_PLAYLIST_MOVE, IDC_PLAYLIST_SIZE, IDC_PLAYLIST_BOTH},
     "Winamp PE",
     Hosting::ByModernSkins},
    {LockKind::Video,
     {&LockSettings::MoveVideo, "TavrinMoveVideo"},
     {&LockSettings::SizeVideo, "TavrinSizeVideo"},
     {IDC_VIDEO_MOVE, IDC_VIDEO_SIZE, IDC_VIDEO_BOTH},
     "Winamp Video",
     Hosting::ByModernSkins},
    {LockKind::Gen,
     {&LockSettings::MoveGen, "TavrinMoveGen"},
     {&LockSettings::SizeGen, "TavrinSizeGen"},
     {IDC_GEN_MOVE, IDC_GEN_SIZE, IDC_GEN_BOTH},
     "Winamp Gen",
     Hosting::ByModernSkins},
};

// Move flags come first, then size flags of the kinds that have one. Index 6: the first loop
// brings it down to 1, then Main and Equalizer are skipped without a decrement, Playlist takes it
// to 0 and Video's size flag is returned.
LockFlagKey LockFlagKeyAt(int index)
{
    for (const WindowKind& k : kWindowKinds) {
        if (index-- == 0) return k.move;
    }
    for (const WindowKind& k : kWindowKinds) {
        if (k.size.flag && index-- == 0) return k.size;
    }
    return kNoFlag;
}
