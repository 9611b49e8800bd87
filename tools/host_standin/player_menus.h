// The player's menus and their requests, for the host stand-in: the main
// popup (right-click on the main window, and the "Winamp" submenu of its
// system menu), the menubar menus of request 281, the counters and id
// reservations, what a menu choice does on arrival, and the skin engine's
// rebuilds under modern skins. The global-hotkeys plug-in that loads with
// them is player_hotkeys.h; choosing from them with real input, menu_driver.h.
//
// Everything runs through one message handler on the stand-in's windows
// (AddHostMessageHandler): StartPlayerMenus installs it after the windows
// exist and before the plug-in loads, StopPlayerMenus removes it before the
// windows go.
#ifndef TAVRIN_TOOLS_PLAYER_MENUS_H
#define TAVRIN_TOOLS_PLAYER_MENUS_H

#include <windows.h>

#include <string>
#include <vector>

// Command ids of the player's items (the ones tests name).
const UINT kCmdAbout = 40041;
const UINT kCmdFileInfo = 40188;
const UINT kCmdMainWindow = 40258;
const UINT kCmdPlaylist = 40040;
const UINT kCmdEqualizer = 40036;
const UINT kCmdVideo = 40328;
const UINT kCmdPreferences = 40012;
const UINT kCmdSkinBrowser = 40219;
const UINT kCmdTimeElapsed = 40037;
const UINT kCmdTimeRemaining = 40038;
const UINT kCmdAlwaysOnTop = 40019;
const UINT kCmdDoubleSize = 40165;
const UINT kCmdEasyMove = 40186;
const UINT kCmdRepeat = 40022;
const UINT kCmdShuffle = 40023;
const UINT kCmdWindowshade = 40064;
const UINT kCmdManualAdvance = 40395;
const UINT kCmdHelp = 40347;
const UINT kCmdExit = 40001;
// The media library's item, and the skin engine's own items (its range is 42000..44999).
const UINT kCmdLibrary = 45000;
const UINT kCmdSkinSettings = 42010;
const UINT kCmdColorThemes = 42011;
const UINT kCmdAlbumArt = 42030;
const UINT kCmdColorEditor = 42031;
// The skin engine's markers, as item data on its first and last items.
const ULONG_PTR kEngineFirstMarker = 0xD01;
const ULONG_PTR kEngineLastMarker = 0xD02;

// The requests the menus own.
const LPARAM kRequestOptionsCounter = 280;
const LPARAM kRequestMenu = 281;
const LPARAM kRequestWindowsCounter = 606;
const LPARAM kRequestMenubarOptionsArea = 609;
const LPARAM kRequestReserveIds = 3019;
const LPARAM kRequestRegisterName = 65536;
const UINT kFirstReservedId = 40471;
const LRESULT kFirstRegisteredNumber = 65537;
// Request 281's wParam for the menubar itself and for its menus.
const WPARAM kMenubar = (WPARAM)-1;
const WPARAM kMenuMainPopup = 0;
const WPARAM kMenubarOptions = 3;
const WPARAM kMenubarWindows = 4;
// Where the player finds its Options submenu, less the counter of request 280.
const int kOptionsPosition = 11;
// The classic Options submenu's tail from here on is the skin engine's under modern skins.
const int kOptionsEngineTail = 12;

// A command that reached the player's own handler: from WM_COMMAND, or from
// WM_SYSCOMMAND (the "Winamp" submenu of the system menu).
struct PlayerCommandRecord {
    UINT id;
    UINT message;
    bool operator==(const PlayerCommandRecord& o) const { return id == o.id && message == o.message; }
};
extern std::vector<PlayerCommandRecord> g_playerCommands;
// Every menu that opened (WM_INITMENUPOPUP to the main window), in order.
extern std::vector<HMENU> g_menusOpened;

// Creates the menus, puts the main popup in the main window's system menu and
// installs the handler; the hotkeys plug-in asks for its message number.
// The stand-in's windows must exist. False when a menu could not be made.
bool StartPlayerMenus();
// Removes the handler and the system submenu and destroys the menus.
void StopPlayerMenus();
// Clears the records above and the hotkey list's faults (not the list).
void ClearPlayerMenuRecords();

// The menus as request 281 answers them (kMenubar, 0..10; others 0).
HMENU PlayerMenu(WPARAM which);
// The main popup's Options submenu, wherever it is now.
HMENU PlayerOptionsSubmenu();
// The main window's system menu, which holds the main popup as "Winamp".
HMENU PlayerSystemMenu();
// The menus are started, and a menu loop runs on the main window now.
bool PlayerMenusStarted();
bool PlayerMenuLoopRunning();

// Modern skins on or off. On, the skin engine removes "Equalizer" from the
// main popup and puts its own items in the Options submenu's tail, the
// menubar Options menu and the Windows menu, and rebuilds them each time one
// of those menus (or the main popup) opens, removing its old ones partly by
// position. Off, the classic menus come back. Set after StartPlayerMenus.
void SetMenusModern(bool modern);
// The answer of request 609 (default 1: the player's one item beyond the
// menubar Options menu's first ten, above the skin engine's area). Set it
// before modern skins go on: the engine puts its area after 9 + the answer.
void SetMenubarOptionsAreaAnswer(LRESULT answer);

// The media library at its init: its item right before "Video" (found by
// command id), then request 280 with wParam 1.
void AddLibraryItem();

// Items by command id in one menu: position among the menu's own items (-1
// when absent), check mark (submenus searched too), id at a position (0 for
// a separator, -1 for a submenu), the text without '&' and the shortcut after
// a tab, and every item's id in order. MenuHolding: the menu under top (top
// itself or one of its submenus) that holds the item, or 0.
int MenuItemPosition(HMENU menu, UINT id);
HMENU MenuHolding(HMENU top, UINT id);
bool MenuItemChecked(HMENU menu, UINT id);
UINT MenuItemIdAt(HMENU menu, int position);
std::string MenuItemText(HMENU menu, int position);
std::vector<UINT> MenuItemIds(HMENU menu);

// However a menu opened on the main window, no menu loop outlives the
// watchdog (8 seconds from its start unless set here; StartPlayerMenus sets
// it back): it ends the menu and notes "menu closed by watchdog" in g_actions.
void SetMenuWatchdog(UINT milliseconds);

#endif
