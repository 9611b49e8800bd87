/*
 * Builds the player's menus from static item tables into Win32 menus and serves them through one
 * handler on the host's main window. StartPlayerMenus creates the main popup, the menubar and its
 * stand-alone menus, puts the popup into the system menu, installs PlayerMenusHandler and
 * registers the hotkeys plug-in's name; StopPlayerMenus undoes this in reverse. The handler
 * answers the WM_USER requests (counters, menus, id reservations, name registration), records
 * commands and opened menus, and runs the skin engine's rebuilds while g_modern is set. All of
 * this shares static state, mostly g_optionsCounter, which decides where the Options submenu is
 * looked for, so every insertion or removal above Options must move it.
 */
#include "player_menus.h"

#include <stddef.h>
#include <string.h>

#include "host_standin.h"
#include "player_hotkeys.h"

// Each command that reached PlayerCommand, in arrival order; emptied by ClearPlayerMenuRecords,
// which StartPlayerMenus calls.
std::vector<PlayerCommandRecord> g_playerCommands;
// Each popup named by WM_INITMENUPOPUP on the main window, repeats included.
std::vector<HMENU> g_menusOpened;

// ---------------------------------------------------------------------------
// The menus as the player builds them: a text (0 for a separator), a command
// id, or a submenu.

struct ItemDef {
    // Null makes a separator; InsertItem then ignores id and sub.
    const char* text;
    UINT id;
    const ItemDef* sub;
    // Length of the sub table; SUBMENU takes it from sizeof, so the table must be a real array,
    // not a pointer.
    int subCount;
    // Stored as item data on every item, separators too; the engine tables carry their markers
    // here.
    ULONG_PTR data;
};
#define ITEM(text, id) {text, id, 0, 0, 0}
#define SEPARATOR {0, 0, 0, 0, 0}
#define SUBMENU(text, table) {text, 0, table, (int)(sizeof(table) / sizeof(table[0])), 0}

static const ItemDef kPlayItems[] = {
    ITEM("&File...\tL", 40029),
    ITEM("&URL...\tCtrl+L", 40155),
    ITEM("F&older...\tShift+L", 40185),
};
static const ItemDef kBookmarkItems[] = {
    ITEM("&Add current as bookmark\tCtrl+Alt+B", 40321),
    ITEM("&Edit bookmarks...", 40320),
};
// Items 0..11 in both modes; 12 on are the classic tail, which the skin
// engine replaces with its own under modern skins.
static const ItemDef kOptionsItems[] = {
    ITEM("&Preferences...\tCtrl+P", kCmdPreferences),
    ITEM("Skin &browser...\tAlt+S", kCmdSkinBrowser),
    SEPARATOR,
    ITEM("Time &elapsed\tCtrl+T", kCmdTimeElapsed),
    ITEM("Time re&maining\tCtrl+T", kCmdTimeRemaining),
    SEPARATOR,
    ITEM("Always on &top\tCtrl+A", kCmdAlwaysOnTop),
    ITEM("&Double size\tCtrl+D", kCmdDoubleSize),
    ITEM("Easy mo&ve\tCtrl+E", kCmdEasyMove),
    SEPARATOR,
    ITEM("&Repeat\tR", kCmdRepeat),
    ITEM("S&huffle\tS", kCmdShuffle),
    SEPARATOR,
    ITEM("&Windowshade mode\tCtrl+W", kCmdWindowshade),
};
// What RebuildOptionsTail puts back from position 12 when modern skins go off; it equals items 12
// and 13 of kOptionsItems.
static const ItemDef kClassicOptionsTail[] = {
    SEPARATOR,
    ITEM("&Windowshade mode\tCtrl+W", kCmdWindowshade),
};
static const ItemDef kPlaybackItems[] = {
    ITEM("Pre&vious\tZ", 40044), ITEM("&Play\tX", 40045), ITEM("P&ause\tC", 40046),
    ITEM("&Stop\tV", 40047),     ITEM("&Next\tB", 40048), SEPARATOR,
    ITEM("Stop after c&urrent\tCtrl+V", 40157),
};
static const ItemDef kVisualizationItems[] = {
    ITEM("&Preferences...\tCtrl+K", 40191),
    ITEM("&Start/Stop plug-in\tCtrl+Shift+K", 40192),
    ITEM("&Configure plug-in...\tAlt+K", 40221),
};
static const ItemDef kSkinsItems[] = {
    ITEM("Skin &browser...\tAlt+S", kCmdSkinBrowser),
    SEPARATOR,
    ITEM("&Get more skins...", 40402),
};
// Options sits at index 11, which is kOptionsPosition while g_optionsCounter is 0.
static const ItemDef kMainPopupItems[] = {
    ITEM("&About Winamp...\tAlt+1", kCmdAbout),           // 0
    SEPARATOR,                                             // 1
    SUBMENU("&Play", kPlayItems),                          // 2
    ITEM("View &file info...\tAlt+3", kCmdFileInfo),       // 3
    SUBMENU("&Bookmarks", kBookmarkItems),                 // 4
    SEPARATOR,                                             // 5
    ITEM("&Main Window\tAlt+W", kCmdMainWindow),           // 6
    ITEM("Playlist &Editor\tAlt+E", kCmdPlaylist),         // 7
    ITEM("E&qualizer\tAlt+G", kCmdEqualizer),              // 8
    ITEM("&Video\tAlt+V", kCmdVideo),                      // 9
    SEPARATOR,                                             // 10
    SUBMENU("&Options", kOptionsItems),                    // 11
    SUBMENU("Play&back", kPlaybackItems),                  // 12
    SUBMENU("Visuali&zation", kVisualizationItems),        // 13
    SUBMENU("&Skins", kSkinsItems),                        // 14
    SEPARATOR,
    ITEM("&Help\tF1", kCmdHelp),
    ITEM("E&xit", kCmdExit),
};

// The menubar's menus, request 281 wParam 1..10.
static const ItemDef kFileItems[] = {
    ITEM("&Play file...\tL", 40029), ITEM("Play &URL...\tCtrl+L", 40155), SEPARATOR, ITEM("E&xit", kCmdExit),
};
// With the default answer of request 609, the first ten items are 0..9, "Manual playlist advance"
// is 10, and the engine's area starts at 11, before the last separator and "Preferences...".
static const ItemDef kMenubarPlayItems[] = {
    ITEM("Pre&vious\tZ", 40044), ITEM("&Play\tX", 40045), ITEM("P&ause\tC", 40046),
    ITEM("&Stop\tV", 40047),     ITEM("&Next\tB", 40048),
};
// The player's first ten items and the one request 609 counts; the skin
// engine's area follows them; "Preferences..." ends the menu.
static const ItemDef kMenubarOptionsItems[] = {
    ITEM("Skin &browser...\tAlt+S", kCmdSkinBrowser),
    SEPARATOR,
    ITEM("Time &elapsed\tCtrl+T", kCmdTimeElapsed),
    ITEM("Time re&maining\tCtrl+T", kCmdTimeRemaining),
    SEPARATOR,
    ITEM("Always on &top\tCtrl+A", kCmdAlwaysOnTop),
    ITEM("&Double size\tCtrl+D", kCmdDoubleSize),
    SEPARATOR,
    ITEM("&Repeat\tR", kCmdRepeat),
    ITEM("S&huffle\tS", kCmdShuffle),
    ITEM("Manual playlist &advance\tShift+R", kCmdManualAdvance),
    SEPARATOR,
    ITEM("&Preferences...\tCtrl+P", kCmdPreferences),
};
static const ItemDef kWindowsItems[] = {
    ITEM("&Main Window\tAlt+W", kCmdMainWindow),
    ITEM("Playlist &Editor\tAlt+E", kCmdPlaylist),
    ITEM("E&qualizer\tAlt+G", kCmdEqualizer),
    ITEM("&Video\tAlt+V", kCmdVideo),
};
static const ItemDef kHelpItems[] = {
    ITEM("&Help topics\tF1", kCmdHelp),
    ITEM("&About Winamp...\tAlt+1", kCmdAbout),
};
// Menus 6..10 of request 281 are never attached to the menubar, so StopPlayerMenus destroys them
// one by one.
static const ItemDef kPlaylistAddItems[] = {ITEM("Add &file(s)...\tL", 40465)};
static const ItemDef kPlaylistRemoveItems[] = {ITEM("&Remove selected\tDel", 40466)};
static const ItemDef kPlaylistSelectItems[] = {ITEM("Select &all\tCtrl+A", 40467)};
static const ItemDef kPlaylistMiscItems[] = {ITEM("&Sort list...", 40468)};
static const ItemDef kLibraryItems[] = {ITEM("Media &Library\tAlt+L", kCmdLibrary)};

// The skin engine's own items.
static const ItemDef kEngineOptionsItems[] = {
    {0, 0, 0, 0, kEngineFirstMarker},
    ITEM("Skin &settings...", kCmdSkinSettings),
    {"&Color themes...", kCmdColorThemes, 0, 0, kEngineLastMarker},
};
// Both marker items must stay the first and last of this table; RemoveWindowsArea finds the area
// only by their item data.
static const ItemDef kEngineWindowsItems[] = {
    {0, 0, 0, 0, kEngineFirstMarker},
    ITEM("&Album art", kCmdAlbumArt),
    {"&Color editor", kCmdColorEditor, 0, 0, kEngineLastMarker},
};
// Length of each engine table; RemoveMenubarArea deletes this many items by position, whatever
// they are.
const int kEngineItemCount = 3;

// Declared ahead because InsertItem builds submenus by calling back into BuildMenu.
static HMENU BuildMenu(const ItemDef* items, int count);

static void InsertItem(HMENU menu, int position, const ItemDef& item)
{
    MENUITEMINFOA info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    // MIIM_DATA is set for every item so separators can carry the engine's markers.
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    info.dwItemData = item.data;
    if (!item.text) {
        info.fType = MFT_SEPARATOR;
    } else {
        info.fMask |= MIIM_STRING | MIIM_ID;
        info.fType = MFT_STRING;
        info.dwTypeData = (char*)item.text;
        info.wID = item.id;
        if (item.sub) {
            info.fMask |= MIIM_SUBMENU;
            // Built recursively; the submenu item's id is 0, as SUBMENU gives it.
            info.hSubMenu = BuildMenu(item.sub, item.subCount);
        }
    }
    InsertMenuItemA(menu, (UINT)position, TRUE, &info);
}

// Items go to positions 0..count-1 in table order; the caller owns the returned menu.
static HMENU BuildMenu(const ItemDef* items, int count)
{
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < count; ++i) InsertItem(menu, i, items[i]);
    return menu;
}

#define BUILD(table) BuildMenu(table, (int)(sizeof(table) / sizeof(table[0])))

// ---------------------------------------------------------------------------
// The player's state.

static bool g_started;
static HMENU g_mainPopup;
// Taken once at start from position 11 with the counter at 0, not looked up again; the handle
// stays the same while the submenu shifts position.
static HMENU g_optionsSubmenu;
static HMENU g_menubar;
// Index is request 281's wParam: 0 is the main popup, 1..5 hang on the menubar, 6..10 stand alone.
static HMENU g_menubarMenus[11];  // request 281 wParam 0..10 (0: the main popup)
static HMENU g_systemMenu;
// Put back by StopPlayerMenus after WS_SYSMENU was added.
static LONG_PTR g_mainStyle;  // the main window's style before the system menu
// Request 280's counter; the Options submenu is looked for at 11 plus it. Example: AddLibraryItem
// inserts above Options and raises it to 1, so Options is found at 12.
static LRESULT g_optionsCounter;
// Request 606's counter; it is only counted and answered, nothing here positions by it.
static LRESULT g_windowsCounter;
static LRESULT g_areaAnswer = 1;
// Next id handed out by request 3019; StartPlayerMenus resets it to 40471.
static UINT g_nextReservedId;
// The name at index i has number 65537 + i.
static std::vector<std::string> g_registeredNames;
static bool g_modern;
// Written with InterlockedExchange by the handler and read by PlayerMenuLoopRunning.
static volatile LONG g_inMenuLoop;
// Timer id on the main window, checked in WM_TIMER so other timers pass through.
static const UINT_PTR kMenuWatchdogTimer = 0x4D57;
static const UINT kDefaultMenuWatchdog = 8000;
static UINT g_menuWatchdog = kDefaultMenuWatchdog;

static HWND Main()
{
    // Null before the host's windows exist; StartPlayerMenus fails on that.
    return HostWindow(kHostMain);
}

// The submenu where the player (and the skin engine) look for Options.
static HMENU FoundOptionsSubmenu()
{
    // GetSubMenu gives null when the item at that position has no submenu, e.g. once the counter
    // is out of step with the items.
    return GetSubMenu(g_mainPopup, (int)(kOptionsPosition + g_optionsCounter));
}

// Names registered through request 65536 get numbers from 65537 on, in order.
static LRESULT RegisterName(const char* name)
{
    for (size_t i = 0; i < g_registeredNames.size(); ++i) {
        if (lstrcmpiA(g_registeredNames[i].c_str(), name) == 0) return kFirstRegisteredNumber + (LRESULT)i;
    }
    g_registeredNames.push_back(name);
    return kFirstRegisteredNumber + (LRESULT)g_registeredNames.size() - 1;
}

int MenuItemPosition(HMENU menu, UINT id)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // Submenu items are skipped so only command items match; the first match wins when an id
        // appears twice.
        if (!GetSubMenu(menu, i) && GetMenuItemID(menu, i) == id) return i;
    }
    return -1;
}

bool MenuItemChecked(HMENU menu, UINT id)
{
    // MF_BYCOMMAND also searches submenus; an absent id gives -1, read as unchecked.
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    return state != (UINT)-1 && (state & MF_CHECKED) != 0;
}

// Depth-first: top's own items first, then each submenu in position order. Example:
// MenuHolding(g_mainPopup, kCmdEasyMove) returns the Options submenu.
HMENU MenuHolding(HMENU top, UINT id)
{
    if (MenuItemPosition(top, id) >= 0) return top;
    int count = GetMenuItemCount(top);
    for (int i = 0; i < count; ++i) {
        HMENU sub = GetSubMenu(top, i);
        HMENU found = sub ? MenuHolding(sub, id) : 0;
        if (found) return found;
    }
    return 0;
}

UINT MenuItemIdAt(HMENU menu, int position)
{
    return GetMenuItemID(menu, position);
}

static std::string CleanText(const char* text)
{
    std::string clean;
    // Stops at the first tab and drops every '&'. Example: "Time re&maining\tCtrl+T" becomes "Time
    // remaining".
    for (const char* c = text; *c && *c != '\t'; ++c) {
        if (*c != '&') clean += *c;
    }
    return clean;
}

std::string MenuItemText(HMENU menu, int position)
{
    // Zeroed so a failed lookup yields an empty string; longer texts are cut to 255 characters.
    char text[256] = {};
    GetMenuStringA(menu, (UINT)position, text, sizeof(text), MF_BYPOSITION);
    return CleanText(text);
}

std::vector<UINT> MenuItemIds(HMENU menu)
{
    std::vector<UINT> ids;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

static ULONG_PTR ItemData(HMENU menu, int position)
{
    MENUITEMINFOA info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    // 0 on failure, which never equals a marker, so a missing item never passes for one.
    if (!GetMenuItemInfoA(menu, (UINT)position, TRUE, &info)) return 0;
    return info.dwItemData;
}

// ---------------------------------------------------------------------------
// The skin engine under modern skins. It removes its old items partly by
// position, as the real one does, so items that others put in its areas
// make it remove the wrong ones.

static void InsertItems(HMENU menu, int position, const ItemDef* items, int count)
{
    // Consecutive positions keep the table's order in the menu.
    for (int i = 0; i < count; ++i) InsertItem(menu, position + i, items[i]);
}

// The classic Options submenu: everything from position 12 on is the
// engine's, whatever it is now.
static void RebuildOptionsTail(HMENU options, const ItemDef* items, int count)
{
    // A null submenu, from a counter out of step, leaves everything unchanged.
    if (!options) return;
    // Deletes from the end down to position 12 so each position still names an undeleted item.
    for (int i = GetMenuItemCount(options) - 1; i >= kOptionsEngineTail; --i) {
        DeleteMenu(options, (UINT)i, MF_BYPOSITION);
    }
    // Appends after what is left; a menu with fewer than 12 items gets the tail at its end.
    int at = GetMenuItemCount(options);
    InsertItems(options, at, items, count);
}

// The menubar Options menu: the engine's items are the three after
// position 9 + the answer of request 609.
static int MenubarAreaStart()
{
    // Example: answer 1 gives 9 + 1 + 1 = 11; answer 0 gives 10.
    return (int)(9 + g_areaAnswer + 1);
}

static void RemoveMenubarArea()
{
    HMENU options = g_menubarMenus[kMenubarOptions];
    // Each deletion at the same position pulls the next item up; stops early when the menu no
    // longer reaches past the start.
    for (int i = 0; i < kEngineItemCount && GetMenuItemCount(options) > MenubarAreaStart(); ++i) {
        DeleteMenu(options, (UINT)MenubarAreaStart(), MF_BYPOSITION);
    }
}

// The Windows menu: the engine's items lie between its markers.
static int MarkerPosition(HMENU menu, ULONG_PTR marker)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (ItemData(menu, i) == marker) return i;
    }
    return -1;
}

// Returns where the area began, or the item count (an append position) when a marker is missing or
// they are out of order, so the caller can insert fresh items there.
static int RemoveWindowsArea()
{
    HMENU windows = g_menubarMenus[kMenubarWindows];
    int first = MarkerPosition(windows, kEngineFirstMarker);
    int last = MarkerPosition(windows, kEngineLastMarker);
    if (first < 0 || last < first) return GetMenuItemCount(windows);
    // Deletes from last to first, taking anything others put between the markers too.
    for (int i = last; i >= first; --i) DeleteMenu(windows, (UINT)i, MF_BYPOSITION);
    return first;
}

// Equalizer goes from the main popup (found by command id); the Options
// submenu moves up with it.
static void RemoveEqualizer()
{
    int at = MenuItemPosition(g_mainPopup, kCmdEqualizer);
    if (at < 0) return;
    // Decided before the deletion, while positions are still those the counter describes.
    bool above = at < kOptionsPosition + g_optionsCounter;
    DeleteMenu(g_mainPopup, (UINT)at, MF_BYPOSITION);
    // Keeps FoundOptionsSubmenu on Options. Example: counter 0, Equalizer at 8 < 11, so after
    // deletion the counter is -1 and Options is found at 10.
    if (above) --g_optionsCounter;
}

static void RestoreEqualizer()
{
    // Already present: nothing changes and the counter is not raised again.
    if (MenuItemPosition(g_mainPopup, kCmdEqualizer) >= 0) return;
    int at = MenuItemPosition(g_mainPopup, kCmdVideo);
    // Without Video it goes just after Playlist; if Playlist is missing too, -1 + 1 puts it at the
    // top.
    if (at < 0) at = MenuItemPosition(g_mainPopup, kCmdPlaylist) + 1;
    InsertItem(g_mainPopup, at, ITEM("E&qualizer\tAlt+G", kCmdEqualizer));
    // Undoes the decrement RemoveEqualizer made when Equalizer sat above Options.
    ++g_optionsCounter;
}

// Expands to two arguments, the table and its length.
#define ENGINE_ITEMS(table) table, (int)(sizeof(table) / sizeof(table[0]))

static void EngineRebuild(HMENU opened)
{
    if (opened == g_mainPopup) {
        // Runs before FoundOptionsSubmenu is evaluated, because removing Equalizer moves the
        // counter.
        RemoveEqualizer();
        RebuildOptionsTail(FoundOptionsSubmenu(), ENGINE_ITEMS(kEngineOptionsItems));
    } else if (opened == FoundOptionsSubmenu()) {
        RebuildOptionsTail(opened, ENGINE_ITEMS(kEngineOptionsItems));
    } else if (opened == g_menubarMenus[kMenubarOptions]) {
        // Removal and insertion use the same start, read again after the removal.
        RemoveMenubarArea();
        InsertItems(opened, MenubarAreaStart(), ENGINE_ITEMS(kEngineOptionsItems));
    } else if (opened == g_menubarMenus[kMenubarWindows]) {
        int at = RemoveWindowsArea();
        InsertItems(opened, at, ENGINE_ITEMS(kEngineWindowsItems));
    }
}

void SetMenusModern(bool modern)
{
    // Before start, or with no change, only the flag is stored; the menus are touched only on a
    // real switch.
    if (modern == g_modern || !g_started) {
        g_modern = modern;
        return;
    }
    g_modern = modern;
    if (modern) {
        // Equalizer goes first so the Options lookup that follows uses the updated counter.
        RemoveEqualizer();
        RebuildOptionsTail(FoundOptionsSubmenu(), ENGINE_ITEMS(kEngineOptionsItems));
        // Nothing is removed first here; the menubar area is only inserted.
        InsertItems(g_menubarMenus[kMenubarOptions], MenubarAreaStart(), ENGINE_ITEMS(kEngineOptionsItems));
        HMENU windows = g_menubarMenus[kMenubarWindows];
        InsertItems(windows, GetMenuItemCount(windows), ENGINE_ITEMS(kEngineWindowsItems));
    } else {
        // The Options tail is restored while Equalizer is still out, so the lookup uses the
        // counter that matches the current items; RestoreEqualizer comes last.
        RebuildOptionsTail(FoundOptionsSubmenu(), ENGINE_ITEMS(kClassicOptionsTail));
        RemoveMenubarArea();
        RemoveWindowsArea();
        RestoreEqualizer();
    }
}

void SetMenuWatchdog(UINT milliseconds)
{
    // Used at the next WM_ENTERMENULOOP; a running loop keeps its timer.
    g_menuWatchdog = milliseconds;
}

void SetMenubarOptionsAreaAnswer(LRESULT answer)
{
    // Read at every use, so changing it while modern skins are on moves where the next removal
    // looks.
    g_areaAnswer = answer;
}

void AddLibraryItem()
{
    int at = MenuItemPosition(g_mainPopup, kCmdVideo);
    // Without Video the item is appended at the end.
    if (at < 0) at = GetMenuItemCount(g_mainPopup);
    InsertItem(g_mainPopup, at, ITEM("Media &Library\tAlt+L", kCmdLibrary));
    // Goes through PlayerMenusHandler, which raises g_optionsCounter and logs the request; without
    // the handler installed nothing counts it.
    SendMessageW(Main(), WM_USER, 1, kRequestOptionsCounter);
}

// ---------------------------------------------------------------------------
// The player's handling of its menus' messages.

static LRESULT AnswerMenuRequest(WPARAM wParam, LPARAM request, bool* known)
{
    *known = true;
    // *known stays true only when a case returns; break and unmatched requests reach the false
    // below.
    switch (request) {
    case kRequestOptionsCounter:
        // wParam 1 raises, -1 lowers, any other value only reads the counter.
        if (wParam == 1) ++g_optionsCounter;
        else if (wParam == (WPARAM)-1) --g_optionsCounter;
        return g_optionsCounter;
    case kRequestWindowsCounter:
        if (wParam == 1) ++g_windowsCounter;
        else if (wParam == (WPARAM)-1) --g_windowsCounter;
        return g_windowsCounter;
    case kRequestMenubarOptionsArea: return g_areaAnswer;
    case kRequestMenu:
        // Checked before the range test because kMenubar is the largest WPARAM and would fail
        // wParam <= 10.
        if (wParam == kMenubar) return (LRESULT)g_menubar;
        if (wParam <= 10) return (LRESULT)g_menubarMenus[wParam];
        return 0;
    case kRequestReserveIds: {
        // Before version 5.1 the request is unknown, so the handler returns false and other
        // handlers see it.
        if (g_answers.version < kPlayerVersion5_1) break;
        UINT first = g_nextReservedId;
        // Zero reserves one id. Example: wParam 5 first returns 40471, the next call returns
        // 40476.
        g_nextReservedId += wParam ? (UINT)wParam : 1;
        return first;
    }
    case kRequestRegisterName:
        // wParam is taken as a char pointer; zero answers 0 without registering.
        if (!wParam) return 0;
        return RegisterName((const char*)wParam);
    }
    *known = false;
    return 0;
}

// The player's own command handler: it records what reached it and acts on
// the settings the stand-in keeps; an id it does not know does nothing.
static LRESULT PlayerCommand(UINT id, UINT message)
{
    // Every id is recorded; only Easy move changes state, flipping g_answers.easyMove.
    g_playerCommands.push_back({id, message});
    if (id == kCmdEasyMove) g_answers.easyMove = !g_answers.easyMove;
    return 0;
}

// Before a menu shows, the player puts its own check marks in the Options
// submenu it finds by the counter.
static void PlayerInitMenu(HMENU menu)
{
    // Only the main popup, the found Options submenu or the menubar Options menu trigger it; the
    // mark always goes into the found Options submenu.
    if (menu != g_mainPopup && menu != FoundOptionsSubmenu() && menu != g_menubarMenus[kMenubarOptions]) return;
    HMENU options = FoundOptionsSubmenu();
    if (options) CheckMenuItem(options, kCmdEasyMove, MF_BYCOMMAND | (g_answers.easyMove ? MF_CHECKED : MF_UNCHECKED));
}

static LRESULT DefaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Matches the window's character set so the default handling receives its messages as it
    // expects.
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

// The system menu's loop. Wine posts WM_COMMAND for the items of a submenu of
// the system menu where Windows posts WM_SYSCOMMAND; the player relies on the
// latter, so those commands are posted again as Windows posts them. Other
// commands waiting in the queue go back unchanged, in order.
static LRESULT SystemMenuLoop(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The default procedure runs the modal system menu loop; commands chosen in it are left in the
    // queue when it returns.
    LRESULT result = DefaultProcedure(hwnd, message, wParam, lParam);
    std::vector<MSG> waiting;
    MSG msg;
    while (PeekMessageW(&msg, hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) waiting.push_back(msg);
    for (const MSG& m : waiting) {
        // Menu choices carry lParam 0 and notification code 0; control notifications carry a
        // window handle and keep their WM_COMMAND.
        bool fromMenu = m.lParam == 0 && HIWORD(m.wParam) == 0;
        // Only ids found under the main popup become WM_SYSCOMMAND, which this handler passes to
        // PlayerCommand.
        if (fromMenu && MenuHolding(g_mainPopup, LOWORD(m.wParam))) {
            PostMessageW(hwnd, WM_SYSCOMMAND, LOWORD(m.wParam), 0);
        } else {
            PostMessageW(hwnd, WM_COMMAND, m.wParam, m.lParam);
        }
    }
    return result;
}

static void OpenMainPopup(HWND hwnd, LPARAM lParam)
{
    // Client coordinates are signed shorts and are turned into screen coordinates for
    // TrackPopupMenu.
    POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ClientToScreen(hwnd, &at);
    SetForegroundWindow(hwnd);
    // Without TPM_RETURNCMD the choice arrives as WM_COMMAND to hwnd, back through this handler.
    TrackPopupMenu(g_mainPopup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd, 0);
}

static bool PlayerMenusHandler(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Messages to any other host window pass on untouched.
    if (hwnd != Main()) return false;
    switch (message) {
    case WM_USER: {
        // Hotkey records are checked first; they use their own registered number, not one of the
        // menu requests.
        if (TakeHotkeyPost(wParam, lParam)) {
            *result = 0;
            return true;
        }
        bool known;
        LRESULT answer = AnswerMenuRequest(wParam, lParam, &known);
        // Unknown requests go on to other handlers and are not logged.
        if (!known) return false;
        g_requests.push_back({wParam, lParam});
        *result = answer;
        return true;
    }
    case WM_COMMAND:
        // The skin engine takes its own range; the player gets the rest.
        if (g_modern && LOWORD(wParam) >= 42000 && LOWORD(wParam) < 45000) {
            *result = 0;
            return true;
        }
        *result = PlayerCommand(LOWORD(wParam), WM_COMMAND);
        return true;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are the system's, so SC_ values are compared
        // masked.
        if ((wParam & 0xFFF0) == SC_KEYMENU || (wParam & 0xFFF0) == SC_MOUSEMENU) {
            *result = SystemMenuLoop(hwnd, message, wParam, lParam);
            return true;
        }
        // Other system commands go to default handling; lower ids come from the "Winamp" submenu.
        if (wParam >= 0xF000) return false;
        *result = PlayerCommand((UINT)wParam, WM_SYSCOMMAND);
        return true;
    case WM_RBUTTONUP:
        // The main window opens its popup when the right button comes up.
        g_messages.push_back({hwnd, message, wParam, lParam});
        OpenMainPopup(hwnd, lParam);
        *result = kHostResult;
        return true;
    case WM_INITMENUPOPUP:
        g_menusOpened.push_back((HMENU)wParam);
        // The engine rebuilds before the player sets its marks, so the mark lands in the rebuilt
        // submenu.
        if (g_modern) EngineRebuild((HMENU)wParam);
        PlayerInitMenu((HMENU)wParam);
        *result = 0;
        return true;
    case WM_ENTERMENULOOP:
        InterlockedExchange(&g_inMenuLoop, 1);
        SetTimer(hwnd, kMenuWatchdogTimer, g_menuWatchdog, 0);
        // Returns false so other handlers and default processing still see the loop start.
        return false;
    case WM_EXITMENULOOP:
        KillTimer(hwnd, kMenuWatchdogTimer);
        InterlockedExchange(&g_inMenuLoop, 0);
        return false;
    case WM_TIMER:
        if (wParam != kMenuWatchdogTimer) return false;
        // A menu nobody closed: end it rather than hang the test.
        KillTimer(hwnd, kMenuWatchdogTimer);
        g_actions.push_back("menu closed by watchdog");
        // Ends the menu after the timer is killed, so it fires at most once per loop.
        EndMenu();
        *result = 0;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------

bool StartPlayerMenus()
{
    // Restarting tears the old menus down first.
    if (g_started) StopPlayerMenus();
    HWND main = Main();
    // Fails before anything is built, leaving g_started false.
    if (!main) return false;
    g_optionsCounter = 0;
    g_windowsCounter = 0;
    g_areaAnswer = 1;
    g_nextReservedId = kFirstReservedId;
    g_registeredNames.clear();
    g_modern = false;
    g_menuWatchdog = kDefaultMenuWatchdog;
    ClearPlayerMenuRecords();

    g_mainPopup = BUILD(kMainPopupItems);
    // Snapshot at position 11 with the counter just reset to 0.
    g_optionsSubmenu = GetSubMenu(g_mainPopup, kOptionsPosition);
    g_menubarMenus[0] = g_mainPopup;
    g_menubarMenus[1] = BUILD(kFileItems);
    g_menubarMenus[2] = BUILD(kMenubarPlayItems);
    g_menubarMenus[3] = BUILD(kMenubarOptionsItems);
    g_menubarMenus[4] = BUILD(kWindowsItems);
    g_menubarMenus[5] = BUILD(kHelpItems);
    g_menubarMenus[6] = BUILD(kPlaylistAddItems);
    g_menubarMenus[7] = BUILD(kPlaylistRemoveItems);
    g_menubarMenus[8] = BUILD(kPlaylistSelectItems);
    g_menubarMenus[9] = BUILD(kPlaylistMiscItems);
    g_menubarMenus[10] = BUILD(kLibraryItems);
    g_menubar = CreateMenu();
    static const char* const kMenubarTitles[] = {"&File", "&Play", "&Options", "&View", "&Help"};
    // Menus 1..5 now belong to the menubar and are destroyed with it.
    for (int i = 0; i < 5; ++i) AppendMenuA(g_menubar, MF_POPUP, (UINT_PTR)g_menubarMenus[i + 1], kMenubarTitles[i]);

    // The main window has a system menu (its taskbar menu), with the main
    // popup at its top as "Winamp".
    g_mainStyle = GetWindowLongPtrW(main, GWL_STYLE);
    // WS_SYSMENU is added so the window has a system menu to receive the popup.
    SetWindowLongPtrW(main, GWL_STYLE, g_mainStyle | WS_SYSMENU);
    // FALSE gives a copy of the system menu that may be modified.
    g_systemMenu = GetSystemMenu(main, FALSE);
    if (g_systemMenu) {
        InsertMenuA(g_systemMenu, 0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)g_mainPopup, "Winamp");
        InsertMenuA(g_systemMenu, 1, MF_BYPOSITION | MF_SEPARATOR, 0, 0);
    }

    // Installed before StartHotkeys so the hotkeys plug-in's requests reach this handler.
    AddHostMessageHandler(PlayerMenusHandler);
    g_started = true;
    // The hotkeys plug-in loads before the others and asks for its number.
    StartHotkeys(RegisterName("GenHotkeysAdd"));
    // A false result comes after the handler is installed and g_started set, so StopPlayerMenus is
    // still needed to clean up.
    for (int i = 0; i <= 10; ++i) {
        if (!g_menubarMenus[i]) return false;
    }
    return g_systemMenu != 0;
}

void StopPlayerMenus()
{
    if (!g_started) return;
    RemoveHostMessageHandler(PlayerMenusHandler);
    HWND main = Main();
    if (main && IsWindow(main)) {
        KillTimer(main, kMenuWatchdogTimer);
        if (g_systemMenu) {
            int count = GetMenuItemCount(g_systemMenu);
            for (int i = 0; i < count; ++i) {
                if (GetSubMenu(g_systemMenu, i) == g_mainPopup) {
                    // RemoveMenu detaches the popup without destroying it; the second call at the
                    // same position takes the separator that moved up.
                    RemoveMenu(g_systemMenu, (UINT)i, MF_BYPOSITION);
                    RemoveMenu(g_systemMenu, (UINT)i, MF_BYPOSITION);  // its separator
                    break;
                }
            }
            // TRUE puts the default system menu back.
            GetSystemMenu(main, TRUE);
        }
        SetWindowLongPtrW(main, GWL_STYLE, g_mainStyle);
    }
    // The menubar holds menus 1..5; the others stand alone.
    if (IsMenu(g_menubar)) DestroyMenu(g_menubar);
    for (int i = 0; i <= 10; ++i) {
        // Main popup and menus 6..10 are destroyed here; 1..5 went with the menubar.
        if ((i == 0 || i > 5) && IsMenu(g_menubarMenus[i])) DestroyMenu(g_menubarMenus[i]);
        g_menubarMenus[i] = 0;
    }
    g_menubar = g_mainPopup = g_optionsSubmenu = g_systemMenu = 0;
    g_modern = false;
    StopHotkeys();
    g_started = false;
}

void ClearPlayerMenuRecords()
{
    g_playerCommands.clear();
    g_menusOpened.clear();
    // The hotkey list itself is kept; only its fault lines go.
    g_hotkeyFaults.clear();
}

HMENU PlayerMenu(WPARAM which)
{
    // Same answers as request 281, without logging a request.
    if (which == kMenubar) return g_menubar;
    return which <= 10 ? g_menubarMenus[which] : 0;
}

HMENU PlayerOptionsSubmenu()
{
    // The handle taken at start, not FoundOptionsSubmenu, so it does not depend on the counter.
    return g_optionsSubmenu;
}

HMENU PlayerSystemMenu()
{
    return g_systemMenu;
}

bool PlayerMenusStarted()
{
    return g_started;
}

bool PlayerMenuLoopRunning()
{
    // Set between WM_ENTERMENULOOP and WM_EXITMENULOOP on the main window.
    return g_inMenuLoop != 0;
}
