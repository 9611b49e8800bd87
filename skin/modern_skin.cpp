#include "skin/modern_skin.h"

#include <windows.h>

#include "host/host_interface.h"
#include "host/skin_engine.h"
#include "skin/engine_calls.h"
#include "skin/layout_locks.h"
#include "skin/press_hook.h"
#include "skin/skin_session.h"

SkinSession g_skinSession;
// The player's service object: asked once a session (it lives as long as the
// player), NULL when the player has none.
static EngineObject* g_service;
static bool g_serviceAsked;

void AttachModernSkin()
{
    DWORD thread = GetWindowThreadProcessId(g_pluginRecord.hwndParent, NULL);
    if (!thread || thread != GetCurrentThreadId()) return;
    g_skinSession.thread = thread;
    if (!g_serviceAsked) {
        g_serviceAsked = true;
        LRESULT answer = SendHostRequest(0, kRequestSkinService);
        g_service = answer == 0 || answer == 1 ? NULL : (EngineObject*)answer;
    }
    if (!g_service) return;
    EngineObject* windowService = FindWindowService(g_service);
    if (!windowService) return;
    g_skinSession.windowService = windowService;
    if (!InstallPressHook(thread)) return;
    BringLayoutsToLocks(NULL);
}

void ModernSkinChanged()
{
    ForgetGoneLayouts(true);
    AttachModernSkin();
}

void ApplyModernLocks()
{
    BringLayoutsToLocks(NULL);
}

void DetachModernSkin()
{
    RemovePressHook();
    ReleaseAllLayouts();
    g_skinSession.windowService = NULL;
    g_skinSession.thread = 0;
    g_service = NULL;
    g_serviceAsked = false;
}
