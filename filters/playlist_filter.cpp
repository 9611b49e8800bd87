// PlaylistFilterProc: the player's playlist window, movable and resizable.
#include "filters/playlist_filter.h"

#include "filters/filter_gate.h"
#include "filters/playlist_zones.h"
#include "host/host_interface.h"

Subclass g_playlistWindow;

// The column of menu rows that a press on one of its buttons opened and the
// player keeps open: its next left press anywhere in the playlist goes to the
// column and never drags. The press itself closes it, and so do a
// double-click (the player runs the button's double-click action instead) and
// deactivating the playlist. With the old button behaviour the column closes
// at the release, so it never outlives its own press.
static bool g_columnOpen;
static bool g_oldschoolButtons;

void ReadPlaylistButtonSetting(const char* playerIni)
{
    g_oldschoolButtons = playerIni && GetPrivateProfileIntA("Winamp", "ospb", 0, playerIni) != 0;
}

static bool PlaylistColumnOpen()
{
    return g_columnOpen;
}

// The player opens a column at every press it gets on a button, locked or
// not; the playlist is shaded exactly when it is 14 high.
static void PlaylistPressDecided(HWND hwnd, UINT, LPARAM lParam, bool passed)
{
    // A press while a column is open goes to that column and opens none.
    bool wasOpen = g_columnOpen;
    g_columnOpen = false;
    WindowSize size;
    if (wasOpen || !passed || g_oldschoolButtons) return;
    if (!ReadWindowSize(hwnd, &size) || IsShadedHeight(size.height)) return;
    g_columnOpen = OpensPlaylistColumn(PressPointFromLParam((uintptr_t)lParam), size);
}

static bool PlaylistMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*)
{
    if (message == WM_LBUTTONDBLCLK || (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)) {
        g_columnOpen = false;
    }
    return false;
}

static const GateRow kPlaylistRow = {
    LockKind::Playlist,    // lock
    &g_playlistWindow,     // window
    0,                     // findWindow
    false,                 // asksScale
    true,                  // shadeTest
    kShadePlaylist,        // shadeWindow
    false,                 // asksPlaying: only for a press on the mini visualisation
    false,                 // doubleClickIsPress
    PlaylistColumnOpen,    // columnOpen
    PlaylistMessage,       // ownMessage: what closes the column
    PlaylistPressDecided,  // pressDecided: what opens it
};

LRESULT CALLBACK PlaylistFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kPlaylistRow, hwnd, message, wParam, lParam);
}
