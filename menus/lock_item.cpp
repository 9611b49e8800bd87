#include "menus/lock_item.h"

#include "host/host_interface.h"
#include "settings/lock_settings.h"

static const char kItemText[] = "&Lock windows";

static UINT g_itemId;        // 0: no item
static HMENU g_mainPopup;    // where the item went in
static HMENU g_optionsMenu;

// Named once and for good: a key the user bound stays bound across versions.
static HotkeyRecord g_hotkey = {
    "Lock windows (toggle)", 0, WM_COMMAND, 0, 0, "gen_tavrin_lock_windows", 0, {0, 0, 0, 0, 0, 0},
};
static bool g_hotkeyAdded;

// The player's own ids are never ours: only an id it handed out, never 0 or
// the answer of a player that does not know the request.
static UINT ReserveCommandId(int hostVersion)
{
    if (hostVersion < kCommandIdVersion) return 0;
    LRESULT id = SendHostRequest(0, kRequestCommandId);
    if (id == 0 || id == kUnknownRequestAnswer || id < 0 || id > 0xFFFF) return 0;
    return (UINT)id;
}

static void AddHotkeyAction()
{
    if (g_hotkeyAdded) return;
    LRESULT number = SendHostRequest((WPARAM) "GenHotkeysAdd", kRequestRegisteredMessage);
    if (number <= kRequestRegisteredMessage) return;
    g_hotkey.wParam = g_itemId;
    g_hotkeyAdded = PostMessageA(g_pluginRecord.hwndParent, WM_USER, (WPARAM)&g_hotkey, number) != FALSE;
}

void AddLockItem(int hostVersion)
{
    if (g_itemId) return;  // already in the menus
    g_itemId = ReserveCommandId(hostVersion);
    if (!g_itemId) return;
    // Above the main popup's Options submenu, where the player finds it with
    // request 280; never inside the areas that modern skins rebuild.
    g_mainPopup = (HMENU)SendHostRequest(kMainPopup, kRequestMenu);
    if (g_mainPopup && IsMenu(g_mainPopup)) {
        UINT position = kOptionsBasePosition + (UINT)SendHostRequest(0, kRequestOptionsPosition);
        if (InsertMenuA(g_mainPopup, position, MF_BYPOSITION | MF_STRING, g_itemId, kItemText)) {
            SendHostRequest(1, kRequestOptionsPosition);
        } else {
            g_mainPopup = 0;
        }
    } else {
        g_mainPopup = 0;
    }
    g_optionsMenu = (HMENU)SendHostRequest(kOptionsMenu, kRequestMenu);
    if (!g_optionsMenu || !IsMenu(g_optionsMenu) ||
        !AppendMenuA(g_optionsMenu, MF_STRING, g_itemId, kItemText)) {
        g_optionsMenu = 0;
    }
    ShowLockItemState();
    AddHotkeyAction();
}

void RemoveLockItem()
{
    if (!g_itemId) return;
    if (g_mainPopup) {
        DeleteMenu(g_mainPopup, g_itemId, MF_BYCOMMAND);
        SendHostRequest((WPARAM)-1, kRequestOptionsPosition);
    }
    if (g_optionsMenu) DeleteMenu(g_optionsMenu, g_itemId, MF_BYCOMMAND);
    g_mainPopup = g_optionsMenu = 0;
    g_itemId = 0;
}

bool IsLockCommand(UINT message, WPARAM wParam)
{
    if (!g_itemId) return false;
    if (message == WM_COMMAND) return LOWORD(wParam) == g_itemId;
    return message == WM_SYSCOMMAND && wParam == g_itemId;
}

void ToggleLocks()
{
    if (!AnyLockFlagSet()) {
        // Nothing to suspend: lock everything, as a fresh install does, and
        // write it at once. A suspension or a resume changes no flag and
        // writes nothing.
        SetAllLockFlags();
        SetLocksSuspended(false);
        SaveLockSettings();
    } else {
        SetLocksSuspended(!LocksSuspended());
    }
    LocksChanged();
}

void ShowLockItemState()
{
    UINT mark = MF_BYCOMMAND | (LocksHeld() ? MF_CHECKED : MF_UNCHECKED);
    if (g_mainPopup) CheckMenuItem(g_mainPopup, g_itemId, mark);
    if (g_optionsMenu) CheckMenuItem(g_optionsMenu, g_itemId, mark);
}
