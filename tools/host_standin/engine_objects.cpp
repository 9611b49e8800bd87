/*
 * Answers calls on the engine objects. dispatch logs each call, checks whether the object is dead
 * or dying and which thread is calling, then routes the call by kind to a handler that validates
 * parameters and answers a few message numbers. The service leads to the factory and the factory
 * to the window service. The window service finds per-window objects through two lists: the live
 * parts, and every window ever registered.
 */
#include "engine_objects.h"

#include <stdarg.h>
#include <stdio.h>
#include <wchar.h>

#include "skin_engine.h"

std::vector<std::string> g_engineFaults;
std::vector<EngineCall> g_engineCalls;

const wchar_t* const kSkinNames[kNameCount] = {L"resizable", L"scalable", L"nodock", L"move"};

static const char* const kObjectNames[] = {"service",    "factory",       "window service", "engine window",
                                           "gui object", "script object", "xml object"};

static DWORD g_ownerThread;
static EngineObject* g_service;
static EngineObject* g_factory;
static EngineObject* g_windowService;
static std::vector<EngineWindowPart*> g_liveWindows;
static std::vector<const EngineObject*> g_everyWindow;  // every engine window registered, dead ones too, each once

EngineObject::EngineObject(ObjectKind kind, EngineWindowPart* part) : kind(kind), dying(false), dead(false), part(part)
{
}

// A part starts movable, resizable and scalable, not nodock, with no texts set and no names known;
// host and menu records set mover to 0 afterwards.
EngineWindowPart::EngineWindowPart(EngineWindowKind kind)
    : kind(kind),
      hwnd(0),
      layout(0),
      window(kEngineWindow, this),
      gui(kGuiObject, this),
      script(kScriptObject, this),
      xml(kXmlObject, this),
      dead(false),
      mover(1),
      resizable(1),
      scalable(1),
      nodock(0),
      knowsNames(false)
{
    for (int i = 0; i < kNameCount; ++i) textSet[i] = false;
}

void EngineFault(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    g_engineFaults.push_back(text);
}

static std::string Narrow(const wchar_t* text)
{
    std::string s;
    for (; text && *text; ++text) s += *text < 128 ? (char)*text : '?';
    return s;
}

int SkinNameIndex(const wchar_t* name)
{
    for (int i = 0; name && i < kNameCount; ++i) {
        // The comparison ignores case, so "Resizable" and "RESIZABLE" both give 0; a null name
        // gives -1.
        if (_wcsicmp(name, kSkinNames[i]) == 0) return i;
    }
    return -1;
}

void SetSkinText(EngineWindowPart* part, int index, const wchar_t* value)
{
    part->text[index] = value;
    part->textSet[index] = true;
    // _wtoi reads leading digits, so "1" sets the switch to 1 and a non-numeric value such as
    // "yes" sets it to 0.
    int v = _wtoi(value);
    // The cases follow kSkinNames' order, and index 3, "move", sets mover.
    switch (index) {
    case 0: part->resizable = v; break;
    case 1: part->scalable = v; break;
    case 2: part->nodock = v; break;
    case 3: part->mover = v; break;
    }
}

// ---------------------------------------------------------------- the windows known

void AddEngineWindow(EngineWindowPart* part)
{
    // A rebuilt part joins the live list again, but g_everyWindow keeps one entry per address, so
    // msg 90 sees that same window alive again.
    g_liveWindows.push_back(part);
    for (const EngineObject* w : g_everyWindow) {
        if (w == &part->window) return;
    }
    g_everyWindow.push_back(&part->window);
}

static void MarkObjects(EngineWindowPart* part, bool EngineObject::*flag)
{
    part->window.*flag = part->gui.*flag = part->script.*flag = part->xml.*flag = true;
}

void MarkEngineWindowDying(EngineWindowPart* part)
{
    MarkObjects(part, &EngineObject::dying);
}

void DropEngineWindow(EngineWindowPart* part)
{
    // The part is marked dead before it is unlinked. It stays in g_everyWindow, so msg 90 answers
    // 0 for it while msg 65 no longer finds its handle.
    part->dead = true;
    MarkObjects(part, &EngineObject::dead);
    for (size_t i = 0; i < g_liveWindows.size(); ++i) {
        if (g_liveWindows[i] == part) {
            g_liveWindows.erase(g_liveWindows.begin() + i);
            break;
        }
    }
}

EngineWindowPart* FindEngineWindow(HWND hwnd)
{
    for (EngineWindowPart* part : g_liveWindows) {
        if (part->hwnd == hwnd) return part;
    }
    return 0;
}

const std::vector<EngineWindowPart*>& LiveEngineWindows()
{
    return g_liveWindows;
}

// Msg 90: the engine window exists and is not dead (dying ones still exist).
static bool EngineWindowAlive(const EngineObject* window)
{
    // A pointer that was never registered also gives false, so msg 90 answers 0 without reading
    // the object.
    for (const EngineObject* w : g_everyWindow) {
        if (w == window) return !w->dead;
    }
    return false;
}

// ---------------------------------------------------------------- the engine's own objects

void StartEngineObjects(bool withFactory)
{
    g_ownerThread = GetCurrentThreadId();
    g_service = new EngineObject(kService, 0);
    g_windowService = new EngineObject(kWindowService, 0);
    // Without a factory, the service's msg 50 answers 0 until MakeEngineFactory runs.
    g_factory = withFactory ? new EngineObject(kFactory, 0) : 0;
}

void MakeEngineFactory()
{
    if (!g_factory) g_factory = new EngineObject(kFactory, 0);
}

void KillEngineObjects()
{
    // The objects are marked dead, not deleted, so a call through a pointer kept from before is
    // recorded as a crash; EngineService returns 0 afterwards.
    for (EngineObject* o : {g_service, g_factory, g_windowService}) {
        if (o) o->dead = true;
    }
    g_service = g_factory = g_windowService = 0;
}

EngineObject* EngineService()
{
    return g_service;
}

// ---------------------------------------------------------------- calls

// The parameters and result a message needs; false (and a recorded crash)
// when any is missing.
static bool Exact(int msg, void* retval, void** params, int nparams, int count, bool result)
{
    // Only the first count entries are checked, and only for null; extra entries pass. For
    // example, msg 540 with {name, 0} fails on the second entry.
    if (result && !retval) {
        EngineFault("crash: %d without a result variable", msg);
        return false;
    }
    // With count 0 no params array is needed. Otherwise a null array or too few entries is missing
    // before any entry is read.
    bool missing = count > 0 && (!params || nparams < count);
    for (int i = 0; !missing && i < count; ++i) missing = params[i] == 0;
    if (missing) EngineFault("crash: %d missing a parameter", msg);
    return !missing;
}

static int ServiceCall(int msg, void* retval, void** params, int nparams)
{
    if (msg != 50) return 0;
    if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
    // The window-service GUID yields the factory; any other GUID yields 0, and the call still
    // returns 1.
    const GUID* guid = (const GUID*)params[0];
    *(EngineObject**)retval = IsEqualGUID(*guid, kWindowServiceGuid) ? g_factory : 0;
    return 1;
}

static int FactoryCall(int msg, void* retval, void** params, int nparams)
{
    if (msg != 300) return 0;
    if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
    // Exact lets extra parameters through, so this checks for exactly one.
    if (nparams != 1) {
        EngineFault("crash: 300 with %d parameters", nparams);
        return 0;
    }
    *(EngineObject**)retval = g_windowService;
    return 1;
}

static int WindowServiceCall(int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 65: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        // params[0] points at the handle; the handle of a dead or unknown window gives 0.
        EngineWindowPart* part = FindEngineWindow(*(HWND*)params[0]);
        *(EngineObject**)retval = part ? &part->window : 0;
        return 1;
    }
    case 90: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        // The object pointer is only compared against the registered addresses, and read only once
        // found there.
        EngineObject* window = *(EngineObject**)params[0];
        *(int*)retval = EngineWindowAlive(window) ? 1 : 0;
        return 1;
    }
    }
    return 0;
}

static int EngineWindowCall(EngineWindowPart* part, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    // This answers the holding layout's window object: for a host child its layout's, for layouts
    // and menus their own.
    case 1003:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &part->layout->window;
        return 1;
    case 1850: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        // Only a layout answers the layout GUID, and it answers with its part's address; host
        // children, menus and other GUIDs give 0.
        const GUID* guid = (const GUID*)params[0];
        // An internal pointer: the window's own record, never an object to call.
        *(void**)retval = part->kind == kLayoutWindow && IsEqualGUID(*guid, kLayoutGuid) ? (void*)part : 0;
        return 1;
    }
    case 6620:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &part->gui;
        return 1;
    }
    return 0;
}

static int GuiCall(EngineWindowPart* part, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    // msg 810 reads the mover switch, and msg 820 writes it from the int the caller points at,
    // without needing a result variable.
    case 810:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(int*)retval = part->mover;
        return 1;
    case 820:
        if (!Exact(msg, retval, params, nparams, 1, false)) return 0;
        part->mover = *(int*)params[0];
        return 1;
    case 540: {
        if (!Exact(msg, retval, params, nparams, 2, true)) return 0;
        const wchar_t* name = *(const wchar_t**)params[0];
        const wchar_t* value = *(const wchar_t**)params[1];
        if (!name || !value) {
            EngineFault("crash: %d missing a parameter", msg);
            return 0;
        }
        // When knowsNames is false, every name is unknown. An unknown name is recorded as a fault
        // but still answered with 0, not treated as a crash.
        int index = part->knowsNames ? SkinNameIndex(name) : -1;
        if (index < 0) {
            // The player hands it to the skin's scripts.
            EngineFault("fault: 540 unknown name %s", Narrow(name).c_str());
            *(int*)retval = 0;
            return 1;
        }
        SetSkinText(part, index, value);
        *(int*)retval = 0;
        return 1;
    }
    case 542: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        const wchar_t* name = *(const wchar_t**)params[0];
        // Unlike 540, an unknown name here is a crash with no answer; a known name that was never
        // set answers a null text.
        int index = part->knowsNames ? SkinNameIndex(name) : -1;
        if (index < 0) {
            EngineFault("crash: 542 unknown name %s", Narrow(name).c_str());
            return 0;
        }
        *(const wchar_t**)retval = part->textSet[index] ? part->text[index].c_str() : 0;
        return 1;
    }
    case 560:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &part->script;
        return 1;
    }
    return 0;
}

static int ScriptCall(EngineWindowPart* part, int msg, void* retval, void** params, int nparams)
{
    if (msg != 50) return 0;
    // The GUID and an int* (which may itself be NULL): both present.
    if (!Exact(msg, retval, params, nparams, 2, true)) return 0;
    // Only the xml-object GUID yields the part's xml object; the int* parameter is never read.
    const GUID* guid = (const GUID*)params[0];
    *(EngineObject**)retval = IsEqualGUID(*guid, kXmlObjectGuid) ? &part->xml : 0;
    return 1;
}

static int XmlCall(EngineWindowPart* part, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 50: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        // The answer is the name's index, or -1 when the name is unknown or the part knows no
        // names; msg 40 takes such an index and fails on -1.
        const wchar_t* name = *(const wchar_t**)params[0];
        *(int*)retval = part->knowsNames ? SkinNameIndex(name) : -1;
        return 1;
    }
    case 40: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        int index = *(int*)params[0];
        // A bad index, or a part that knows no names, is a crash; for example, index 4 with
        // kNameCount 4 fails.
        if (index < 0 || index >= kNameCount || !part->knowsNames) {
            EngineFault("crash: xml 40 index %d", index);
            return 0;
        }
        *(const wchar_t**)retval = part->textSet[index] ? part->text[index].c_str() : 0;
        return 1;
    }
    }
    return 0;
}

int EngineObject::dispatch(int msg, void* retval, void** params, int nparams)
{
    // The call is logged before any check, so calls on dead objects and calls from other threads
    // appear in g_engineCalls too.
    g_engineCalls.push_back({kObjectNames[kind], msg});
    if (dead) {
        EngineFault("crash: %d on a dead %s", msg, kObjectNames[kind]);
        return 0;
    }
    // A dying object records a fault and still answers. A call from another thread is recorded and
    // likewise goes on.
    if (dying) EngineFault("fault: %d on a dying %s", msg, kObjectNames[kind]);
    if (GetCurrentThreadId() != g_ownerThread) {
        EngineFault("thread: %d on the %s from another thread", msg, kObjectNames[kind]);
    }
    // A message a handler does not know returns 0 without any fault.
    switch (kind) {
    case kService: return ServiceCall(msg, retval, params, nparams);
    case kFactory: return FactoryCall(msg, retval, params, nparams);
    case kWindowService: return WindowServiceCall(msg, retval, params, nparams);
    case kEngineWindow: return EngineWindowCall(part, msg, retval, params, nparams);
    case kGuiObject: return GuiCall(part, msg, retval, params, nparams);
    case kScriptObject: return ScriptCall(part, msg, retval, params, nparams);
    case kXmlObject: return XmlCall(part, msg, retval, params, nparams);
    }
    return 0;
}
