#include "menu_driver.h"

#include <string>

#include "host_standin.h"
#include "player_menus.h"
#include "real_input.h"

// One drive: what to reach, and how it ended. The driver thread and the
// test's thread both give up after a few seconds and close whatever menu is
// left.
struct MenuDrive {
    HWND owner;
    HMENU top;
    UINT id;
    const char* text;
    bool browse;
    DWORD deadline;
    volatile LONG outcome;
    HANDLE done;
};

// Only a command item is a target; submenus are the way there.
static bool Matches(HMENU menu, int position, const MenuDrive& d)
{
    if (GetSubMenu(menu, position)) return false;
    if (d.text) return lstrcmpiA(MenuItemText(menu, position).c_str(), d.text) == 0;
    return GetMenuItemID(menu, position) == d.id;
}

static bool Contains(HMENU menu, const MenuDrive& d, int depth)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (Matches(menu, i, d)) return true;
        HMENU sub = GetSubMenu(menu, i);
        if (sub && depth < 4 && Contains(sub, d, depth + 1)) return true;
    }
    return false;
}

// The item's position in this menu, or that of the submenu that holds it.
static int NextStep(HMENU menu, const MenuDrive& d, bool* found)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (Matches(menu, i, d)) {
            *found = true;
            return i;
        }
    }
    *found = false;
    for (int i = 0; i < count; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (sub && Contains(sub, d, 1)) return i;
    }
    return -1;
}

static bool PastDeadline(DWORD deadline)
{
    return (LONG)(GetTickCount() - deadline) >= 0;
}

// A menu shows when its window exists: its items have screen rectangles.
static bool WaitShown(HMENU menu, DWORD deadline)
{
    RECT r;
    while (!GetMenuItemRect(0, menu, 0, &r)) {
        if (PastDeadline(deadline)) return false;
        Sleep(20);
    }
    Sleep(50);  // let it finish showing
    return true;
}

static void ClickItem(HMENU menu, int position)
{
    RECT r;
    if (!GetMenuItemRect(0, menu, (UINT)position, &r)) return;
    ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, kLeftButton);
}

static void WaitMenuLoopEnd(DWORD milliseconds)
{
    DWORD end = GetTickCount() + milliseconds;
    while (PlayerMenuLoopRunning() && !PastDeadline(end)) Sleep(20);
}

// Closes whatever menu is open: the owner's cancel message, then EndMenu.
static void CloseMenus(HWND owner)
{
    if (!PlayerMenuLoopRunning()) return;
    PostMessageW(owner, WM_CANCELMODE, 0, 0);
    WaitMenuLoopEnd(1000);
    if (PlayerMenuLoopRunning()) EndMenu();
    WaitMenuLoopEnd(1000);
}

static MenuOutcome Drive(MenuDrive& d)
{
    HMENU menu = d.top;
    if (!WaitShown(menu, d.deadline)) return kMenuNotOpened;
    for (;;) {
        bool found;
        int at = NextStep(menu, d, &found);
        if (at < 0) return kMenuItemMissing;
        if (found && d.browse) return kMenuBrowsed;
        HMENU sub = GetSubMenu(menu, at);
        ClickItem(menu, at);
        if (found || !sub) return kMenuChosen;
        if (!WaitShown(sub, d.deadline)) return kMenuTimedOut;
        menu = sub;
    }
}

static DWORD WINAPI DriveThread(void* parameter)
{
    MenuDrive& d = *(MenuDrive*)parameter;
    MenuOutcome outcome = Drive(d);
    if (outcome == kMenuChosen) WaitMenuLoopEnd(2000);
    CloseMenus(d.owner);
    InterlockedExchange(&d.outcome, outcome);
    SetEvent(d.done);
    return 0;
}


static MenuOutcome RunGesture(MenuGesture gesture, UINT id, const char* text, bool browse)
{
    HWND main = HostWindow(kHostMain);
    if (!PlayerMenusStarted() || !main) return kMenuNotOpened;
    SetForegroundWindow(main);
    SetFocus(main);
    PumpHostMessages(30);
    // One drive at a time, in static storage: a driver thread that outlives
    // its wait still reads valid memory.
    static MenuDrive d;
    d.owner = main;
    d.id = id;
    d.text = text;
    d.browse = browse;
    d.deadline = GetTickCount() + 6000;
    d.outcome = kMenuNotOpened;
    d.done = CreateEventW(0, TRUE, FALSE, 0);
    switch (gesture) {
    case kRightClickMain: d.top = PlayerMenu(kMenuMainPopup); break;
    case kAltSpaceMain: d.top = PlayerSystemMenu(); break;
    case kMenubarOptionsEntry: d.top = PlayerMenu(kMenubarOptions); break;
    case kMenubarWindowsEntry: d.top = PlayerMenu(kMenubarWindows); break;
    }
    HANDLE thread = CreateThread(0, 0, DriveThread, &d, 0, 0);
    if (!thread) {
        CloseHandle(d.done);
        return kMenuNotOpened;
    }
    RECT r;
    GetWindowRect(main, &r);
    switch (gesture) {
    case kRightClickMain:
        MovePointerTo(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        PumpHostMessages(30);
        ClickMouseButton(kRightButton);
        break;
    case kAltSpaceMain:
        PressKey(VK_MENU);
        PressKey(VK_SPACE);
        ReleaseKey(VK_SPACE);
        ReleaseKey(VK_MENU);
        break;
    case kMenubarOptionsEntry:
    case kMenubarWindowsEntry:
        // The skin engine opens the menu under its menubar entry.
        TrackPopupMenu(d.top, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, (r.left + r.right) / 2,
                       (r.top + r.bottom) / 2, 0, main, 0);
        break;
    }
    // The menu loop runs in here, in the dispatch of the gesture's messages.
    DWORD end = GetTickCount() + 10000;
    while (WaitForSingleObject(d.done, 0) != WAIT_OBJECT_0 && !PastDeadline(end)) {
        MsgWaitForMultipleObjects(1, &d.done, FALSE, 20, QS_ALLINPUT);
        PumpHostMessages(0);
    }
    PumpHostMessages(50);  // the posted command
    WaitForSingleObject(thread, 2000);
    CloseHandle(thread);
    CloseHandle(d.done);
    return (MenuOutcome)d.outcome;
}

MenuOutcome ChooseMenuItem(MenuGesture gesture, UINT id)
{
    return RunGesture(gesture, id, 0, false);
}

MenuOutcome ChooseMenuItemText(MenuGesture gesture, const char* text)
{
    return RunGesture(gesture, 0, text, false);
}

MenuOutcome BrowseToMenuItem(MenuGesture gesture, UINT id)
{
    return RunGesture(gesture, id, 0, true);
}
