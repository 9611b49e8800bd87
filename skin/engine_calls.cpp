#include "skin/engine_calls.h"

EngineObject* FindWindowService(EngineObject* service)
{
    GUID id = kWindowServiceGuid;
    void* args[1] = {&id};
    EngineObject* factory = NULL;
    if (!service->dispatch(kServiceFactoryOf, &factory, args, 1) || !factory) return NULL;

    int zero = 0;
    void* interfaceArgs[1] = {&zero};
    EngineObject* windowService = NULL;
    if (!factory->dispatch(kFactoryInterface, &windowService, interfaceArgs, 1)) return NULL;
    return windowService;
}

EngineObject* EngineWindowOf(EngineObject* windowService, HWND hwnd)
{
    HWND handle = hwnd;
    void* args[1] = {&handle};
    EngineObject* window = NULL;
    if (!windowService->dispatch(kWindowServiceWindowOf, &window, args, 1)) return NULL;
    return window;
}

bool EngineWindowAlive(EngineObject* windowService, const void* window)
{
    const void* object = window;
    void* args[1] = {&object};
    int alive = 0;
    if (!windowService->dispatch(kWindowServiceAlive, &alive, args, 1)) return false;
    return alive != 0;
}

bool IsLayoutWindow(EngineObject* window)
{
    GUID id = kLayoutGuid;
    void* args[1] = {&id};
    void* layout = NULL;  // an internal pointer: tested, never used
    if (!window->dispatch(kWindowInterface, &layout, args, 1)) return false;
    return layout != NULL;
}

EngineObject* GuiObjectOf(EngineObject* window)
{
    EngineObject* gui = NULL;
    if (!window->dispatch(kWindowGuiObject, &gui, NULL, 0)) return NULL;
    return gui;
}

bool ReadMover(EngineObject* gui, int* mover)
{
    int value = 0;
    if (!gui->dispatch(kGuiGetMover, &value, NULL, 0)) return false;
    *mover = value;
    return true;
}

void WriteMover(EngineObject* gui, int mover)
{
    int value = mover;
    void* args[1] = {&value};
    gui->dispatch(kGuiSetMover, NULL, args, 1);
}

EngineObject* XmlObjectOf(EngineObject* gui)
{
    EngineObject* script = NULL;
    if (!gui->dispatch(kGuiScriptObject, &script, NULL, 0) || !script) return NULL;

    GUID id = kXmlObjectGuid;
    int* unused = NULL;
    void* args[2] = {&id, &unused};
    EngineObject* xml = NULL;
    if (!script->dispatch(kScriptInterface, &xml, args, 2)) return NULL;
    return xml;
}

bool KnowsName(EngineObject* xml, const WCHAR* name)
{
    const WCHAR* text = name;
    void* args[1] = {&text};
    int index = -1;
    if (!xml->dispatch(kXmlNameIndex, &index, args, 1)) return false;
    return index >= 0;
}

const WCHAR* ReadParam(EngineObject* gui, const WCHAR* name)
{
    const WCHAR* text = name;
    void* args[1] = {&text};
    const WCHAR* value = NULL;
    if (!gui->dispatch(kGuiGetParam, &value, args, 1)) return NULL;
    return value;
}

void WriteParam(EngineObject* gui, const WCHAR* name, const WCHAR* value)
{
    const WCHAR* texts[2] = {name, value};
    void* args[2] = {&texts[0], &texts[1]};
    int result = 0;  // not a success flag
    gui->dispatch(kGuiSetParam, &result, args, 2);
}
