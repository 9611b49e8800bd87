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

// Asks the player for one fixed window and filters it.
static bool FilterHostWindow(Subclass* window, WPARAM which, WNDPROC filter)
{
    HWND hwnd = (HWND)SendHostRequest(which, kRequestWindowHandle);
    if (!hwnd || !IsWindow(hwnd)) return false;
    return InstallSubclass(window, hwnd, filter);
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

static void RollBack(Subclass* const* installed, int count)
{
    while (count-- > 0) PutBackSubclass(installed[count]);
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
    g_newerHost = version > kNewerHostVersion;
    PinThisDll();
    SetFiltersActive(true);

    Subclass* const order[] = {&g_equalizerWindow, &g_playlistWindow, &g_videoWindow};
    const WPARAM which[] = {kWindowEqualizer, kWindowPlaylist, kWindowVideo};
    const WNDPROC filters[] = {EqualizerFilterProc, PlaylistFilterProc, VideoFilterProc};
    for (int i = 0; i < 3; ++i) {
        if (!FilterHostWindow(order[i], which[i], filters[i])) {
            RollBack(order, i);
            return 1;
        }
    }
    if (!InstallSubclass(&g_mainWindow, g_pluginRecord.hwndParent, MainFilterProc)) {
        RollBack(order, 3);
        return 1;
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
    RemoveSubclass(&g_mainWindow, MainFilterProc);
    RemoveSubclass(&g_videoWindow, VideoFilterProc);
    RemoveSubclass(&g_playlistWindow, PlaylistFilterProc);
    RemoveSubclass(&g_equalizerWindow, EqualizerFilterProc);
}
