#include "plugin/player_messages.h"

#include "filters/gen_windows.h"
#include "host/host_interface.h"
#include "host/skin_engine.h"
#include "menus/lock_item.h"
#include "skin/modern_skin.h"

// The "Lock windows" item's command is ours: answered with 0, the player never
// sees it. Every other message is handled here first and then goes on to the
// player: generic frames may have appeared at 503; a frame created later is
// first seen when it announces its show (600), before the player shows (or a
// modern skin hosts) it; after a skin change (3018, then 503) the modern skin's
// windows are looked for again.
bool RoutePlayerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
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
