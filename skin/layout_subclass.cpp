#include "skin/layout_subclass.h"

#include "filters/ctrl_key.h"
#include "filters/subclass.h"
#include "host/skin_engine.h"
#include "skin/layout_locks.h"
#include "skin/window_table.h"

// The windows running through LayoutProc, keyed by handle. An entry goes at
// WM_NCDESTROY, after the window's own procedure had it, so that a reused
// handle is never taken for an old window.
static WindowTable<Subclass, HWND, &Subclass::hwnd, 256> g_windows;

static HHOOK g_createHook;
static bool g_watching;  // presses act: some lock is in force on some layout
// A press with Ctrl held opens the layouts for its gesture (the pressed one
// wholly, the others' "nodock"); they are locked again when the gesture ends.
// A press that a skin's script held back and replays with SendMessage is met
// again like any press.
static bool g_gestureOpen;
static HWND g_pressedLayout;  // the layout of that press; NULL once it is dying
static bool g_busy;  // bringing the layouts to the locks; nested messages only pass on

static bool IsLeftPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
}

// Every layout to the locks; `pressed` (with Ctrl) opens a gesture.
static void BringLayouts(HWND pressed)
{
    if (g_busy) return;
    g_busy = true;
    BringLayoutsToLocks(pressed);
    g_gestureOpen = pressed != NULL;
    g_pressedLayout = pressed;
    g_busy = false;
}

static void EndGesture()
{
    if (g_gestureOpen) BringLayouts(NULL);
}

// Before the layout handles the message: a press brings every layout to the
// locks (opening them for a press with Ctrl); a move without the button ends
// a gesture whose release never came back to us (a resize's modal loop
// takes it, or the capture went elsewhere). A WM_CAPTURECHANGED never does:
// DestroyWindow and another window's SetCapture send it too.
static void BeforeMessage(HWND hwnd, UINT message, WPARAM wParam)
{
    if (IsLeftPress(message)) {
        BringLayouts(CtrlDown() ? hwnd : NULL);
    } else if (message == WM_MOUSEMOVE && !(wParam & MK_LBUTTON)) {
        EndGesture();
    }
}

// After the layout handled it: the gesture opened by this press ends when
// the press leaves the layout without the capture, or once its release has
// been handed on.
static void AfterMessage(HWND hwnd, UINT message)
{
    if (!g_gestureOpen || hwnd != g_pressedLayout) return;
    if (IsLeftPress(message) && GetCapture() != hwnd) EndGesture();
    else if (message == WM_LBUTTONUP) EndGesture();
}

static LRESULT CALLBACK LayoutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Subclass* entry = g_windows.Find(hwnd);
    if (!entry) return DefWindowProcW(hwnd, message, wParam, lParam);  // never: every window here has an entry
    // A copy: the table can change while the message is handled.
    Subclass window = *entry;
    if (!FiltersActive()) return PassOn(window, hwnd, message, wParam, lParam);

    if (message == WM_DESTROY) {
        // Its objects die with it: no call on it from here on.
        LayoutDying(hwnd);
        if (g_pressedLayout == hwnd) g_pressedLayout = NULL;
    }
    bool acts = g_watching && !g_busy;
    if (acts) BeforeMessage(hwnd, message, wParam);
    LRESULT result = PassOn(window, hwnd, message, wParam, lParam);
    if (acts && g_watching) AfterMessage(hwnd, message);
    if (message == WM_NCDESTROY) {
        int index = g_windows.IndexOf(hwnd);
        if (index >= 0) g_windows.Drop(index);
        LayoutGone(hwnd);
    }
    return result;
}

// Stores the window's record before LayoutProc goes in, so that its first
// message finds it; false when the table is full.
static bool KeepWindow(const Subclass& window)
{
    Subclass* entry = g_windows.Add(window.hwnd);
    if (entry) *entry = window;
    return entry != nullptr;
}

// Puts LayoutProc in front of the window's procedure, in its own character
// set, unless the window already runs through it.
static void SubclassSkinWindow(HWND hwnd)
{
    if (g_windows.Find(hwnd)) return;
    Subclass window;
    InstallFilter(&window, hwnd, LayoutProc, KeepWindow);
}

static BOOL CALLBACK SubclassIfTopLevel(HWND hwnd, LPARAM)
{
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) && IsSkinWindowClass(hwnd)) SubclassSkinWindow(hwnd);
    return TRUE;
}

// Each window the thread creates, before its first message: a new layout of
// a container opened later, or a layout's recreated handle.
static LRESULT CALLBACK CreateHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && FiltersActive()) {
        const CBT_CREATEWNDW* create = (const CBT_CREATEWNDW*)lParam;
        HWND hwnd = (HWND)wParam;
        if (!(create->lpcs->style & WS_CHILD) && IsSkinWindowClass(hwnd)) SubclassSkinWindow(hwnd);
    }
    return CallNextHookEx(g_createHook, code, wParam, lParam);
}

bool StartLayoutWatch(DWORD thread)
{
    EnumThreadWindows(thread, SubclassIfTopLevel, 0);
    if (!g_createHook) g_createHook = SetWindowsHookExW(WH_CBT, CreateHookProc, NULL, thread);
    g_watching = true;
    return g_createHook != NULL;
}

void StopLayoutWatch()
{
    if (g_createHook) UnhookWindowsHookEx(g_createHook);
    g_createHook = NULL;
    g_watching = false;
    g_gestureOpen = false;
    g_pressedLayout = NULL;
}

void RemoveLayoutSubclasses()
{
    StopLayoutWatch();
    for (int i = g_windows.Count(); i-- > 0;) {
        RemoveSubclass(&g_windows.At(i), LayoutProc);
        if (!g_windows.At(i).installed) g_windows.Drop(i);
    }
}
