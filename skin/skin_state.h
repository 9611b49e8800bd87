// What the modern-skin unit found of the engine: the window service and the
// player's user-interface thread, which owns every layout. Shared by the
// files of skin/ only; the rest of the plug-in goes through modern_skin.h.
#ifndef TAVRIN_SKIN_SKIN_STATE_H
#define TAVRIN_SKIN_SKIN_STATE_H

#include <windows.h>

#include "host/skin_engine.h"

struct SkinState {
    EngineObject* windowService;  // NULL: no modern skin loaded since start, or none at all
    DWORD thread;                 // the main window's thread
};

extern SkinState g_skinState;

// Engine calls may be made now: the window service exists and this is the
// thread that owns the layouts.
inline bool EngineReachable()
{
    return g_skinState.windowService && GetCurrentThreadId() == g_skinState.thread;
}

#endif
