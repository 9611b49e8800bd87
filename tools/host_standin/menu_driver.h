// Choosing from the player's menus with real input, as a person does: a
// driver thread waits for each menu to show, moves the pointer onto the item
// and clicks, while the test's thread runs the menu loop.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_MENU_DRIVER_H
#define TAVRIN_TOOLS_HOST_STANDIN_MENU_DRIVER_H

#include <windows.h>

// How a test opens a menu: a real right-click on the main window (the main
// window opens the main popup when the right button comes up, on
// WM_RBUTTONUP; WM_CONTEXTMENU is left to the system); Alt+Space on the main
// window (system menu); or a menubar menu opened the way the skin engine
// opens it on a click of its menubar entry (TrackPopupMenu with the main
// window as owner).
enum MenuGesture { kRightClickMain, kAltSpaceMain, kMenubarOptionsEntry, kMenubarWindowsEntry };
enum MenuOutcome {
    kMenuChosen,      // the item was clicked and the menu closed
    kMenuBrowsed,     // the menus down to the item's opened, then closed without a choice
    kMenuNotOpened,   // no menu showed in time
    kMenuItemMissing, // the menu opened but the item was not in it; closed
    kMenuTimedOut     // an item did not show in time; closed
};
// Opens the menu with the gesture and clicks with the mouse through the
// submenus to the command item with this id (or this text: '&' and what
// follows a tab are ignored, case too), then clicks it. The stand-in's
// windows must be visible and the menus started. Browse stops at the
// item's menu and closes everything. The driver gives up after 6 seconds and
// closes the menus; posted commands are dispatched before the call returns.
MenuOutcome ChooseMenuItem(MenuGesture gesture, UINT id);
MenuOutcome ChooseMenuItemText(MenuGesture gesture, const char* text);
MenuOutcome BrowseToMenuItem(MenuGesture gesture, UINT id);

#endif
