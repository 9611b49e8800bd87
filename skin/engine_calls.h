// The calls this plug-in makes on the skin engine's objects, each in the one
// exact form the engine expects: a result variable for every call that has a
// result, every parameter present. Nothing here keeps an object: callers look
// objects up again from a window handle each time they use them. All of it runs
// on the player's user-interface thread only.
#ifndef TAVRIN_SKIN_ENGINE_CALLS_H
#define TAVRIN_SKIN_ENGINE_CALLS_H

#include <windows.h>

#include "host/skin_engine.h"

// The window service behind the service object, or NULL while no modern skin
// has been loaded.
EngineObject* FindWindowService(EngineObject* service);

// The engine window of a handle, or NULL (classic windows have none).
EngineObject* EngineWindowOf(EngineObject* windowService, HWND hwnd);

// Whether the engine window at this address still exists. The address is only
// passed, never called, so a dead one is safe here.
bool EngineWindowAlive(EngineObject* windowService, const void* window);

// Whether the engine window is a layout (a top-level window of a container).
bool IsLayoutWindow(EngineObject* window);

// The layout's GUI object, or NULL.
EngineObject* GuiObjectOf(EngineObject* window);

// The GUI object's own mover; false when it does not answer.
bool ReadMover(EngineObject* gui, int* mover);
void WriteMover(EngineObject* gui, int mover);

// The object through which a GUI object's parameter names are probed, or NULL.
EngineObject* XmlObjectOf(EngineObject* gui);
// Whether the xml object knows the name. Only a name known here may be read
// or set on its GUI object.
bool KnowsName(EngineObject* xml, const WCHAR* name);

// The text last stored under a known name (NULL if never), owned by the object.
const WCHAR* ReadParam(EngineObject* gui, const WCHAR* name);
void WriteParam(EngineObject* gui, const WCHAR* name, const WCHAR* value);

#endif
