// The player's global-hotkeys plug-in, for the host stand-in: it takes the
// records other plug-ins post to the main window under its message number
// (registered through request 65536 as "GenHotkeysAdd" when the menus start),
// keeps its list of actions, and runs one as a bound key does.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_PLAYER_HOTKEYS_H
#define TAVRIN_TOOLS_HOST_STANDIN_PLAYER_HOTKEYS_H

#include <windows.h>

#include <string>
#include <vector>

// The record a plug-in posts to the global-hotkeys plug-in (its fields follow
// natural alignment: offsets 0, 4, 8, 12, 16, 20, 24, 28 on a 32-bit build).
struct HotkeyRecord {
    char* name;  // wchar_t* with kHotkeyWideName
    DWORD flags;
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    char* id;
    HWND wnd;
    int extended[6];
};
const DWORD kHotkeyToFront = 0x1;
const DWORD kHotkeyWideName = 0x100;

// One entry of the hotkeys plug-in's list of actions, made from a posted
// HotkeyRecord. The name is kept as UTF-8.
struct HotkeyListEntry {
    std::string name;
    DWORD flags;
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    std::string id;
    HWND wnd;
    const void* record;    // where the record was when it arrived
    bool nameCorrupted;    // the same id was added again
};
extern std::vector<HotkeyListEntry> g_hotkeyList;
// One line per fault the list suffered ("id added twice: NAME").
extern std::vector<std::string> g_hotkeyFaults;
// Whether the hotkeys plug-in is loaded (default on; StopPlayerMenus puts it
// back on); without it nobody takes a posted record.
extern bool g_hotkeysLoaded;
// The message number the hotkeys plug-in takes records under.
LRESULT HotkeysMessageNumber();
// Runs the action with this id (compared case-insensitively) as a bound key
// does; false when there is none. *result: what the window answered.
bool RunHotkeyAction(const char* id, LRESULT* result);


// The plug-in starts with an empty list under its message number, and stops.
void StartHotkeys(LRESULT number);
void StopHotkeys();
// A message to the main window that the plug-in takes (a record posted under
// its number while it is loaded): taken, true; any other, false.
bool TakeHotkeyPost(WPARAM wParam, LPARAM number);

#endif
