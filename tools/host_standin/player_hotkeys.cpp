/*
 * Stands in for the hotkeys plug-in's list of actions. Records posted under the plug-in's message
 * number are copied into g_hotkeyList, and a repeated id is logged in g_hotkeyFaults.
 * RunHotkeyAction finds an entry by id and sends its message. StartHotkeys must give a nonzero
 * number before any post is taken, and it empties the list.
 */
#include "player_hotkeys.h"

#include <stddef.h>

#include "host_standin.h"

std::vector<HotkeyListEntry> g_hotkeyList;
std::vector<std::string> g_hotkeyFaults;
bool g_hotkeysLoaded = true;

static LRESULT g_number;  // the message number it takes records under

// The record's layout is the player's: natural alignment on both builds.
static_assert(offsetof(HotkeyRecord, flags) == sizeof(void*), "flags follow the name");
static_assert(offsetof(HotkeyRecord, wParam) == (sizeof(void*) == 4 ? 12 : 16), "wParam");
static_assert(offsetof(HotkeyRecord, id) == (sizeof(void*) == 4 ? 20 : 32), "id");
static_assert(offsetof(HotkeyRecord, extended) == (sizeof(void*) == 4 ? 28 : 48), "extended");

static std::string Utf8(const wchar_t* text)
{
    char buffer[512] = {};
    // The last byte is never written, so the string always ends in a zero, even when a long name
    // does not fit.
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof(buffer) - 1, 0, 0);
    return buffer;
}

// The hotkeys plug-in takes a record posted under its number.
static void TakeHotkeyRecord(const HotkeyRecord* record)
{
    if (!record) return;
    HotkeyListEntry entry;
    // With the wide flag the name is UTF-16 and is stored as UTF-8; a null name becomes empty.
    if (record->flags & kHotkeyWideName) entry.name = record->name ? Utf8((const wchar_t*)record->name) : "";
    else entry.name = record->name ? record->name : "";
    entry.flags = record->flags;
    entry.uMsg = record->uMsg;
    entry.wParam = record->wParam;
    entry.lParam = record->lParam;
    entry.id = record->id ? record->id : "";
    entry.wnd = record->wnd;
    entry.record = record;
    entry.nameCorrupted = false;
    // Ids match without regard to case. Adding "Play" then "play" keeps the first entry, marks it,
    // and drops the second.
    for (HotkeyListEntry& old : g_hotkeyList) {
        if (lstrcmpiA(old.id.c_str(), entry.id.c_str()) == 0) {
            old.nameCorrupted = true;
            g_hotkeyFaults.push_back("id added twice: " + entry.id);
            return;
        }
    }
    g_hotkeyList.push_back(entry);
}

bool RunHotkeyAction(const char* id, LRESULT* result)
{
    for (const HotkeyListEntry& entry : g_hotkeyList) {
        if (lstrcmpiA(entry.id.c_str(), id) != 0) continue;
        if (entry.flags & kHotkeyToFront) SetForegroundWindow(HostWindow(kHostMain));
        // An entry with no window goes to the main window. A target that is gone still counts as
        // found, with an answer of 0.
        HWND to = entry.wnd ? entry.wnd : HostWindow(kHostMain);
        LRESULT answer = IsWindow(to) ? SendMessageW(to, entry.uMsg, entry.wParam, entry.lParam) : 0;
        if (result) *result = answer;
        return true;
    }
    return false;
}

void StartHotkeys(LRESULT number)
{
    g_number = number;
    g_hotkeyList.clear();
}

void StopHotkeys()
{
    g_hotkeysLoaded = true;
}

bool TakeHotkeyPost(WPARAM wParam, LPARAM number)
{
    // A zero number means StartHotkeys has not run, so nothing is taken.
    if (!g_hotkeysLoaded || !g_number || number != g_number) return false;
    TakeHotkeyRecord((const HotkeyRecord*)wParam);
    return true;
}

LRESULT HotkeysMessageNumber()
{
    return g_number;
}
