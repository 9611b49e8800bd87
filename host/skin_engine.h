// The player's modern-skin engine as this plug-in reaches it: the objects'
// one entry point, the identifiers and message numbers of the calls we make,
// and the numbered requests and messages of the main window that belong to
// modern skins. Part of the host interface: it includes nothing of ours.
#ifndef TAVRIN_HOST_SKIN_ENGINE_H
#define TAVRIN_HOST_SKIN_ENGINE_H

#include <windows.h>

// Every engine object: a pointer to an object whose first word points to a
// table of functions, entry 0 being dispatch. Declared as a member so that
// the 32-bit compilers call it the way the engine expects it (self in ECX,
// the four arguments on the stack, popped by the callee); on x86-64 it is the
// ordinary convention. Nothing virtual comes before dispatch, and there is no
// virtual destructor: we never own or delete an engine object.
//
// msg: what is asked. retval: a variable of the result's type, written by the
// callee for every message that has a result (never NULL then); NULL for one
// without. params: one pointer per argument, each to a copy of the argument
// (a pointer argument is passed as a pointer to that pointer, a GUID as a
// pointer to its 16 bytes); NULL with nparams 0 when there are none. Returns
// 1 when the object knows msg, 0 when not (retval is then left untouched).
// The engine checks neither nparams nor retval: every call must be exact.
class EngineObject {
public:
    virtual int dispatch(int msg, void* retval, void** params, int nparams) = 0;

protected:
    ~EngineObject() {}
};

// Requests: SendMessage(main window, WM_USER, wParam, number).
const LPARAM kRequestSkinService = 3025;   // wParam 0: the service object; 0 or 1: none
const LPARAM kRequestIsMainLayout = 2004;  // wParam a layout: 1 for the main container's
const LPARAM kRequestLayoutContent = 2005; // wParam a layout: its container's primary classic window, or wParam
// Messages the player sends its own main window.
const LPARAM kHostMessageSkinChanged = 3018;  // posted after a skin switch, before the hosts are in place

// The service object (from request 3025).
const int kServiceFactoryOf = 50;  // (GUID) -> factory, NULL while no modern skin was ever loaded
// A service factory.
const int kFactoryInterface = 300;  // (int 0), nparams 1 -> the service itself
// The window service.
const int kWindowServiceWindowOf = 65;  // (HWND) -> engine window or NULL
const int kWindowServiceAlive = 90;     // (engine window) -> int, non-zero while it exists
// An engine window.
const int kWindowLayoutOf = 1003;       // () -> the engine window of its top-level popup
const int kWindowInterface = 1850;      // (GUID) -> non-NULL when it has that interface; never called
const int kWindowGuiObject = 6620;      // () -> its GUI object
// A GUI object.
const int kGuiGetMover = 810;     // () -> int
const int kGuiSetMover = 820;     // (int 0 or 1)
const int kGuiSetParam = 540;     // (wide name, wide value) -> int
const int kGuiGetParam = 542;     // (wide name) -> wide text or NULL; the name must be known
const int kGuiScriptObject = 560; // () -> script object
// A script object.
const int kScriptInterface = 50;  // (GUID, int*) -> xml object
// The xml object.
const int kXmlNameIndex = 50;     // (wide name) -> index, -1 when unknown
const int kXmlTextAt = 40;        // (index >= 0) -> stored text; index -1 crashes

// {ABB8FBC7-6255-4D41-ACAB-D3D61DDD74EE}
const GUID kWindowServiceGuid = {0xABB8FBC7, 0x6255, 0x4D41, {0xAC, 0xAB, 0xD3, 0xD6, 0x1D, 0xDD, 0x74, 0xEE}};
// {60906D4E-537E-482E-B004-CC9461885672}
const GUID kLayoutGuid = {0x60906D4E, 0x537E, 0x482E, {0xB0, 0x04, 0xCC, 0x94, 0x61, 0x88, 0x56, 0x72}};
// {FB508805-53D0-4F74-A62D-A1A8EF2B242C}
const GUID kXmlObjectGuid = {0xFB508805, 0x53D0, 0x4F74, {0xA6, 0x2D, 0xA1, 0xA8, 0xEF, 0x2B, 0x24, 0x2C}};

// Every modern window's class (Unicode). Layouts are its top-level popups;
// popup menus and tooltips use it too.
#define TAVRIN_SKIN_WINDOW_CLASS L"BaseWindow_RootWnd"

inline bool IsSkinWindowClass(HWND hwnd)
{
    WCHAR className[32];
    if (GetClassNameW(hwnd, className, 32) == 0) return false;
    return lstrcmpW(className, TAVRIN_SKIN_WINDOW_CLASS) == 0;
}

#endif
