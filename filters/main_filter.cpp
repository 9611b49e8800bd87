// MainFilterProc: the player's main window.
#include "filters/filter_gate.h"
#include "filters/gen_windows.h"
#include "host/host_interface.h"
#include "menus/lock_item.h"
#include "skin/modern_skin.h"

Subclass g_mainWindow;

// Generic frames may have appeared at the player's message 503; a frame
// created later is first seen when it announces its show (600), before the
// player shows (or a modern skin hosts) it. Both go on to the player, whose
// answer is returned unchanged. After a skin change (3018, then 503) modern
// skins' windows are looked for again. The "Lock windows" item's command is ours;
// every other command is the player's.
static bool MainMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (IsLockCommand(message, wParam)) {
        ToggleLocks();
        *result = 0;
        return true;
    }
    if (message != WM_USER) return false;
    if (lParam == kHostMessageSkinChanged) ModernSkinChanged();
    if (wParam == 0 && lParam == kHostMessageGenFrames) {
        RegisterGenWindows();
        AttachModernSkin();  // a modern skin's engine may have come
    }
    if (lParam == kHostMessageShowing) RegisterGenWindow((HWND)wParam);
    return false;
}

static const GateRow kMainRow = {
    LockKind::Main, &g_mainWindow, true, true, kShadeMain, true, true, false, 0, MainMessage, 0,
};

LRESULT CALLBACK MainFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kMainRow, hwnd, message, wParam, lParam);
}
