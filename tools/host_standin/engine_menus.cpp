/*
 * Opens engine menu popups, each registered as a menu record, and closes them by handle, ignoring
 * handles that have no live menu record. CloseAllMenus closes the live ones newest first.
 */
#include "engine_menus.h"

#include "host_standin.h"
#include "layout_windows.h"

HWND OpenModernMenu()
{
    MenuRecord* menu = NewMenuRecord();
    RECT place = {300, 300, 420, 460};
    menu->hwnd = CreateEngineWindow(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"", WS_POPUP, place, HostWindow(kHostMain));
    ShowWindow(menu->hwnd, SW_SHOWNA);
    return menu->hwnd;
}

void CloseModernMenu(HWND hwnd)
{
    MenuRecord* menu = FindMenu(hwnd);
    if (!menu) return;
    DestroyEngineWindow(hwnd);
    KillRecord(menu);
}

void CloseAllMenus()
{
    std::vector<MenuRecord*> menus = LiveMenus();
    for (size_t i = menus.size(); i-- > 0;) CloseModernMenu(menus[i]->hwnd);
}
