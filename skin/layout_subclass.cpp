#include "skin/layout_subclass.h"

#include "filters/subclass.h"
#include "host/skin_engine.h"
#include "skin/layout_locks.h"

// The windows running through LayoutProc, keyed by handle. An entry goes at
// WM_NCDESTROY, after the window's own procedure had it, so that a reused
// handle is never taken for an old window.
const int kMaxSkinWindows = 256;
static Subclass g_windows[kMaxSkinWindows];
static int g_windowCount;
static int g_lastFound;  // where the last look-up hit: messages come in runs

static HHOOK g_createHook;
static bool g_watching;  // presses act: some lock is in force on some layout
// The layout opened for a press with Ctrl held, until the next mouse message
// on a subclassed layout. A press replayed by the skin is handled again: it
// brings every layout to the locks again, so a second sight does what the
// first did.
static HWND g_openLayout;
static bool g_busy;  // bringing the layouts to the locks; nested messages only pass on

static int FindWindowEntry(HWND hwnd)
{
    if (g_lastFound < g_windowCount && g_windows[g_lastFound].hwnd == hwnd) return g_lastFound;
    for (int i = 0; i < g_windowCount; ++i) {
        if (g_windows[i].hwnd == hwnd) return g_lastFound = i;
    }
    return -1;
}

static void DropWindowEntry(int index)
{
    g_windows[index] = g_windows[--g_windowCount];
}

static bool IsSkinWindowClass(HWND hwnd)
{
    WCHAR className[32];
    if (GetClassNameW(hwnd, className, 32) == 0) return false;
    return lstrcmpW(className, TAVRIN_SKIN_WINDOW_CLASS) == 0;
}

static bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CAPTURECHANGED;
}

static void CloseOpenLayout()
{
    HWND layout = g_openLayout;
    g_openLayout = NULL;
    BringLayoutToLocks(layout);
}

static void OnLeftPress(HWND layout)
{
    HWND opened = (GetKeyState(VK_CONTROL) & 0x8000) ? layout : NULL;
    if (g_openLayout && g_openLayout != opened) CloseOpenLayout();
    BringLayoutsToLocks(opened);
    g_openLayout = opened;
}

static LRESULT CALLBACK LayoutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = FindWindowEntry(hwnd);
    if (index < 0) return DefWindowProcW(hwnd, message, wParam, lParam);  // never: every window here has an entry
    // A copy: the table can change while the message is handled.
    Subclass window = g_windows[index];
    if (g_watching && !g_busy) {
        g_busy = true;
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) OnLeftPress(hwnd);
        else if (g_openLayout && IsMouseMessage(message)) CloseOpenLayout();
        g_busy = false;
    }
    if (message != WM_NCDESTROY) return PassOn(window, hwnd, message, wParam, lParam);

    LRESULT result = PassOn(window, hwnd, message, wParam, lParam);
    index = FindWindowEntry(hwnd);
    if (index >= 0) DropWindowEntry(index);
    if (g_openLayout == hwnd) g_openLayout = NULL;
    return result;
}

// Puts LayoutProc in front of the window's procedure, in its own character
// set, unless the window already runs through it.
static void SubclassSkinWindow(HWND hwnd)
{
    if (FindWindowEntry(hwnd) >= 0 || g_windowCount == kMaxSkinWindows) return;
    Subclass window = ReadSubclass(hwnd);
    if (!window.previous) return;
    window.installed = true;
    g_windows[g_windowCount++] = window;
    SetFilter(window, LayoutProc);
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
    if (code == HCBT_CREATEWND) {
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
    g_openLayout = NULL;
}

void RemoveLayoutSubclasses()
{
    StopLayoutWatch();
    for (int i = g_windowCount; i-- > 0;) {
        RemoveSubclass(&g_windows[i], LayoutProc);
        if (!g_windows[i].installed) DropWindowEntry(i);
    }
}
