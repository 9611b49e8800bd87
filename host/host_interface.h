// What passes between the player and this plug-in: the record the export
// returns, the numbered requests we send to the player's main window and the
// message it sends us. The lowest layer: everything else may include it, it
// includes nothing of ours.
#ifndef TAVRIN_HOST_HOST_INTERFACE_H
#define TAVRIN_HOST_HOST_INTERFACE_H

#include <windows.h>
#include <stddef.h>

// The player calls the record's three operations as plain C functions.
typedef int(__cdecl* PluginInitFn)(void);
typedef void(__cdecl* PluginConfigFn)(void);
typedef void(__cdecl* PluginQuitFn)(void);

struct PluginRecord {
    int version;              // 0x10
    const char* description;  // "Tavrin Winamp Plugin 2.3"
    PluginInitFn init;        // returns 0 on success, 1 on failure
    PluginConfigFn config;
    PluginQuitFn quit;
    HWND hwndParent;          // the player's main window, set before init
    HINSTANCE hDllInstance;   // this DLL, set before init
};

#if !defined(_WIN64)
// The player reads the record as seven 32-bit fields.
static_assert(offsetof(PluginRecord, version) == 0, "record layout");
static_assert(offsetof(PluginRecord, description) == 4, "record layout");
static_assert(offsetof(PluginRecord, init) == 8, "record layout");
static_assert(offsetof(PluginRecord, config) == 12, "record layout");
static_assert(offsetof(PluginRecord, quit) == 16, "record layout");
static_assert(offsetof(PluginRecord, hwndParent) == 20, "record layout");
static_assert(offsetof(PluginRecord, hDllInstance) == 24, "record layout");
static_assert(sizeof(PluginRecord) == 28, "record layout");
#endif

const int kPluginRecordVersion = 0x10;
#define TAVRIN_PLUGIN_NAME "Tavrin Winamp Plugin"
#define TAVRIN_PLUGIN_VERSION "2.3"

// Requests: SendMessageA(main window, WM_USER, wParam, request number).
const LPARAM kRequestVersion = 0;        // wParam 0: version, signed
const LPARAM kRequestWindowHandle = 260; // wParam 0, 1, 3: equalizer, playlist, video
const LPARAM kRequestIniPath = 334;      // wParam 0: char* or 0
const LPARAM kRequestScale = 608;        // wParam 0: right-shift of press points
const LPARAM kRequestPlaying = 104;      // wParam 0: non-zero while playing
const LPARAM kRequestShaded = 638;       // wParam -1 main, 0 equalizer, 1 playlist
const LPARAM kRequestLength = 105;       // wParam 1: the playing entry's length in seconds, -1 for a stream
const WPARAM kLengthInSeconds = 1;

// The player's menus (5.x): 281 answers a menu's handle, 280 keeps the
// position of the main popup's Options submenu (11 + its answer) right when a
// plug-in adds an item above it, 3019 reserves a command id (5.1 and later).
const LPARAM kRequestMenu = 281;            // wParam 0: the main popup, 3: the menubar's Options menu
const WPARAM kMainPopup = 0;
const WPARAM kOptionsMenu = 3;
const LPARAM kRequestOptionsPosition = 280; // wParam 1: one more above Options, -1: one less, 0: the count
const int kOptionsBasePosition = 11;
const LPARAM kRequestCommandId = 3019;      // wParam 0: one new command id
const int kCommandIdVersion = 0x5010;       // players from 5.1 on know 3019
// The player answers 1 to every request it does not know (not 0).
const LRESULT kUnknownRequestAnswer = 1;

// Global hotkeys: request 65536 with the name "GenHotkeysAdd" answers a
// message number; a hotkey record posted with that number (lParam) is taken
// by the hotkeys plug-in, when the number is above 65536.
const LPARAM kRequestRegisteredMessage = 65536;

struct HotkeyRecord {
    const char* name;   // shown in the player's list
    DWORD flags;        // 0: a plain command
    UINT message;       // sent to the main window: WM_COMMAND
    WPARAM wParam;      // the command id
    LPARAM lParam;
    const char* id;     // the key the binding is saved under; never changes
    HWND window;        // 0: the main window
    int extended[6];
};
#if !defined(_WIN64)
static_assert(offsetof(HotkeyRecord, id) == 20 && sizeof(HotkeyRecord) == 52, "hotkey record layout");
#endif

const WPARAM kWindowEqualizer = 0;
const WPARAM kWindowPlaylist = 1;
const WPARAM kWindowVideo = 3;

const WPARAM kShadeMain = (WPARAM)-1;
const WPARAM kShadeEqualizer = 0;
const WPARAM kShadePlaylist = 1;

// The player sends its own main window WM_USER, wParam 0, lParam 503 when
// generic frames may have appeared.
const LPARAM kHostMessageGenFrames = 503;

// A window of the player is about to show: WM_USER, wParam the window (a
// frame's handle, or 0 equalizer, 1 playlist, 3 video, 4 main window), lParam
// 600, sent to the main window before the show; an answer of 0 stops it.
const LPARAM kHostMessageShowing = 600;

// The video window moves itself with WM_USER + 0x100, wParam 1, lParam a
// POINT* (the new top-left on the screen): when its frame is dragged, and when
// its picture is dragged, which the frame never sees as a press.
const UINT kVideoMoveCommand = WM_USER + 0x100;
const WPARAM kVideoMoveTo = 1;

const int kMinimumHostVersion = 0x208F;  // 8335 and below are refused
const int kLastShadeMeasuringVersion = 0x5003;  // 20483: players up to it measure the shade, later ones are asked

// The one record, defined with the export (plugin/plugin.cpp); the player
// fills in hwndParent and hDllInstance before init.
extern PluginRecord g_pluginRecord;

// Set once by init from the version: above 20483 the shade is asked with
// request 638 instead of being measured.
extern bool g_newerHost;

// Sends one request to the player's main window, read from the record each
// time. Requests carry numbers only, so the ANSI call serves every window.
inline LRESULT SendHostRequest(WPARAM wParam, LPARAM request)
{
    return SendMessageA(g_pluginRecord.hwndParent, WM_USER, wParam, request);
}

#endif
