// The plug-in's face to the player: the exported record, init, config and quit.
// The top layer: it uses the filters, the settings and the dialog.
#include <windows.h>

#include "dialog/config_dialog.h"
#include "filters/filter_gate.h"
#include "filters/gen_windows.h"
#include "filters/main_filter.h"
#include "filters/playlist_filter.h"
#include "host/host_interface.h"
#include "menus/lock_item.h"
#include "plugin/player_messages.h"
#include "settings/lock_settings.h"
#include "skin/modern_skin.h"

static int __cdecl PluginInit(void);
static void __cdecl PluginConfig(void);
static void __cdecl PluginQuit(void);

PluginRecord g_pluginRecord = {
    kPluginRecordVersion,
    TAVRIN_PLUGIN_NAME " " TAVRIN_PLUGIN_VERSION,
    PluginInit,
    PluginConfig,
    PluginQuit,
    0,
    0,
};

bool g_newerHost;

extern "C" __declspec(dllexport) PluginRecord* __cdecl winampGetGeneralPurposePlugin(void)
{
    return &g_pluginRecord;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

// The player's fixed windows in the order init filters them; quit takes the
// filters out in the reverse order. Request 260 names the first three; the
// main window is the record's.
struct FixedWindow {
    Subclass* window;
    WPARAM which;  // request 260's wParam, or kRecordsWindow
    WNDPROC filter;
};
const WPARAM kRecordsWindow = (WPARAM)-1;

static const FixedWindow kFixedWindows[] = {
    {&g_equalizerWindow, kWindowEqualizer, EqualizerFilterProc},
    {&g_playlistWindow, kWindowPlaylist, PlaylistFilterProc},
    {&g_videoWindow, kWindowVideo, VideoFilterProc},
    {&g_mainWindow, kRecordsWindow, MainFilterProc},
};
const int kFixedWindowCount = sizeof(kFixedWindows) / sizeof(kFixedWindows[0]);

// Finds one fixed window (asking the player for it) and filters it.
static bool FilterFixedWindow(const FixedWindow& fixed)
{
    HWND hwnd = g_pluginRecord.hwndParent;
    if (fixed.which != kRecordsWindow) {
        hwnd = (HWND)SendHostRequest(fixed.which, kRequestWindowHandle);
        if (!hwnd || !IsWindow(hwnd)) return false;
    }
    return InstallSubclass(fixed.window, hwnd, fixed.filter);
}

// Once our filters are in the player's windows, code of this DLL can be on
// the stack of any of them (the player calls quit from inside its own message
// handling, frames on other threads may be inside their filter), so unloading
// it could return into unmapped code. It stays loaded until the player's
// process ends; quit still hands every window its own procedure back.
static void PinThisDll()
{
    static bool pinned;
    if (pinned) return;
    HMODULE self;
    pinned = GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                (LPCSTR)&g_pluginRecord, &self) != FALSE;
}

// Init failed after `count` fixed windows: they get their procedures back.
static void RollBack(int count)
{
    while (count-- > 0) PutBackSubclass(kFixedWindows[count].window);
    SetFiltersActive(false);
}

static int __cdecl PluginInit(void)
{
    int version = (int)SendHostRequest(0, kRequestVersion);
    if (version <= kMinimumHostVersion) {
        MessageBoxA(g_pluginRecord.hwndParent, "This plugin requires Winamp 2.9+   \nin order to work properly.",
                    TAVRIN_PLUGIN_NAME, MB_ICONERROR | MB_OK);
        return 1;
    }
    g_newerHost = version > kLastShadeMeasuringVersion;
    PinThisDll();
    SetFiltersActive(true);

    for (int i = 0; i < kFixedWindowCount; ++i) {
        if (!FilterFixedWindow(kFixedWindows[i])) {
            RollBack(i);
            return 1;
        }
    }
    SetPlayerMessageHandler(RoutePlayerMessage);

    // The player's own string, not copied: it lives as long as the player.
    const char* iniPath = (const char*)SendHostRequest(0, kRequestIniPath);
    LoadLockSettings(iniPath);
    ReadPlaylistButtonSetting(iniPath);
    AddLocksChangedListener(ShowLockItemState);
    AddLocksChangedListener(ApplyModernLocks);
    AddLockItem(version);
    AttachModernSkin();
    return 0;
}

static void __cdecl PluginConfig(void)
{
    RunConfigDialog(g_pluginRecord.hDllInstance);
}

static void __cdecl PluginQuit(void)
{
    // From here on nothing of ours acts: a filter or subclass that stays in
    // some chain only hands messages on, whatever the player still sends
    // while it shuts down (the skin engine quits after us).
    SetFiltersActive(false);
    SetPlayerMessageHandler(0);

    // The eight flags, also during a suspension, which is not stored.
    SaveLockSettings();
    RemoveLocksChangedListener(ShowLockItemState);
    RemoveLocksChangedListener(ApplyModernLocks);
    RemoveLockItem();
    DetachModernSkin();

    // The player's windows live on after quit: hand every window back its own
    // procedure, last filtered first. Where some other subclass sits on top of
    // ours it stays in the chain, handing messages on: the DLL is pinned.
    RestoreGenWindows();
    for (int i = kFixedWindowCount; i-- > 0;) RemoveSubclass(kFixedWindows[i].window, kFixedWindows[i].filter);
}
