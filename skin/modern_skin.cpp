#include "skin/modern_skin.h"

#include <windows.h>

#include "host/host_interface.h"
#include "host/skin_engine.h"
#include "skin/engine_calls.h"
#include "skin/layout_locks.h"
#include "skin/layout_subclass.h"
#include "skin/skin_state.h"

SkinState g_skinState;
// The player's service object, asked once between init and quit (it lives as
// long as the player); NULL when the player has none.
static EngineObject* g_service;
static bool g_attached;

// The layouts are watched while there is work: a lock in force and a layout
// to apply it to. Every walk subclasses the modern windows that are not yet;
// without work, the subclasses only hand messages on.
static void UpdateLayoutWatch()
{
    if (AnyLayoutToLock()) StartLayoutWatch(g_skinState.thread);
    else StopLayoutWatch();
}

// Looks for the window service (it appears with the first modern skin) and,
// once it exists, brings every layout to the locks.
static void FindWindowServiceAgain()
{
    if (!g_service || GetCurrentThreadId() != g_skinState.thread) return;
    EngineObject* windowService = FindWindowService(g_service);
    if (!windowService) return;
    g_skinState.windowService = windowService;
    BringLayoutsToLocks(NULL);
    UpdateLayoutWatch();
}

void AttachModernSkin()
{
    if (!g_attached) {
        DWORD thread = GetWindowThreadProcessId(g_pluginRecord.hwndParent, NULL);
        if (!thread || thread != GetCurrentThreadId()) return;
        g_attached = true;
        g_skinState.thread = thread;
        LRESULT answer = SendHostRequest(0, kRequestSkinService);
        g_service = answer == 0 || answer == 1 ? NULL : (EngineObject*)answer;
    }
    FindWindowServiceAgain();
}

void ModernSkinChanged()
{
    if (!g_attached) return;
    ForgetGoneLayouts();
    FindWindowServiceAgain();
}

void ApplyModernLocks()
{
    if (!EngineReachable()) return;
    BringLayoutsToLocks(NULL);
    UpdateLayoutWatch();
}

void DetachModernSkin()
{
    StopLayoutWatch();
    ReleaseAllLayouts();
    RemoveLayoutSubclasses();
    g_skinState.windowService = NULL;
    g_skinState.thread = 0;
    g_service = NULL;
    g_attached = false;
}
