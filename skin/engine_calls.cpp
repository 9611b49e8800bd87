/*
 * Turns each dispatch call the plug-in makes into a typed function that answers NULL, false or
 * nothing when the object does not know the message, so callers can walk service, factory, window
 * service, engine window, GUI object, script object and xml object, stopping at the first failure.
 * Every call passes the exact argument count and result variable, since the engine checks neither.
 */
#include "skin/engine_calls.h"

// A call with one argument and a result: params[0] points to a copy of the
// argument, retval to the result variable, which keeps its first value when
// the object does not know msg. False then.
template <typename Arg, typename Result>
static bool CallWithOne(EngineObject* object, int msg, Arg arg, Result* result)
{
    // arg is a by-value copy that lives through the call: a pointer argument becomes a pointer to
    // that pointer, a GUID a pointer to its 16 bytes.
    void* args[1] = {&arg};
    return object->dispatch(msg, result, args, 1) != 0;
}

EngineObject* FindWindowService(EngineObject* service)
{
    EngineObject* factory = NULL;
    // A NULL factory means no modern skin was ever loaded, and is treated like an unknown message.
    if (!CallWithOne(service, kServiceFactoryOf, kWindowServiceGuid, &factory) || !factory) return NULL;
    EngineObject* windowService = NULL;
    if (!CallWithOne(factory, kFactoryInterface, 0, &windowService)) return NULL;
    return windowService;
}

EngineObject* EngineWindowOf(EngineObject* windowService, HWND hwnd)
{
    EngineObject* window = NULL;
    if (!CallWithOne(windowService, kWindowServiceWindowOf, hwnd, &window)) return NULL;
    return window;
}

bool EngineWindowAlive(EngineObject* windowService, const void* window)
{
    int alive = 0;
    if (!CallWithOne(windowService, kWindowServiceAlive, window, &alive)) return false;
    return alive != 0;
}

bool IsLayoutWindow(EngineObject* window)
{
    void* layout = NULL;  // an internal pointer: tested, never used
    if (!CallWithOne(window, kWindowInterface, kLayoutGuid, &layout)) return false;
    return layout != NULL;
}

EngineObject* GuiObjectOf(EngineObject* window)
{
    EngineObject* gui = NULL;
    // No arguments: params NULL with nparams 0.
    if (!window->dispatch(kWindowGuiObject, &gui, NULL, 0)) return NULL;
    return gui;
}

bool ReadMover(EngineObject* gui, int* mover)
{
    int value = 0;
    // mover is written only when the message is known, so the caller's value stays otherwise.
    if (!gui->dispatch(kGuiGetMover, &value, NULL, 0)) return false;
    *mover = value;
    return true;
}

void WriteMover(EngineObject* gui, int mover)
{
    int value = mover;
    void* args[1] = {&value};
    // A message without a result takes a NULL retval.
    gui->dispatch(kGuiSetMover, NULL, args, 1);
}

EngineObject* XmlObjectOf(EngineObject* gui)
{
    EngineObject* script = NULL;
    if (!gui->dispatch(kGuiScriptObject, &script, NULL, 0) || !script) return NULL;

    GUID id = kXmlObjectGuid;
    // The second argument is an int*, passed as a pointer to that pointer; it is not read
    // afterwards.
    int* unused = NULL;
    void* args[2] = {&id, &unused};
    EngineObject* xml = NULL;
    if (!script->dispatch(kScriptInterface, &xml, args, 2)) return NULL;
    return xml;
}

bool KnowsName(EngineObject* xml, const WCHAR* name)
{
    // Starting at -1 makes an unknown message read as an unknown name; this test comes before any
    // kXmlTextAt call, which crashes on -1.
    int index = -1;
    if (!CallWithOne(xml, kXmlNameIndex, name, &index)) return false;
    return index >= 0;
}

const WCHAR* ReadParam(EngineObject* gui, const WCHAR* name)
{
    const WCHAR* value = NULL;
    if (!CallWithOne(gui, kGuiGetParam, name, &value)) return NULL;
    return value;
}

void WriteParam(EngineObject* gui, const WCHAR* name, const WCHAR* value)
{
    const WCHAR* texts[2] = {name, value};
    // Each argument is a pointer to a copy of its text pointer.
    void* args[2] = {&texts[0], &texts[1]};
    int result = 0;  // not a success flag
    gui->dispatch(kGuiSetParam, &result, args, 2);
}
