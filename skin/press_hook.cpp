#include "skin/press_hook.h"

#include "host/skin_engine.h"
#include "skin/layout_locks.h"

static HHOOK g_pressHook;
// The layout opened for a press with Ctrl held, until the next mouse message
// that is not that press. The hook can see one press twice (a peek that
// leaves it in the queue, then its removal): a press always brings every
// layout to the locks again, so the second sight does the same as the first.
static HWND g_openLayout;
static bool g_inHook;

static bool IsLeftPress(WPARAM message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
}

static bool IsSkinWindow(HWND hwnd)
{
    WCHAR className[32];
    if (GetClassNameW(hwnd, className, 32) == 0) return false;
    return lstrcmpW(className, TAVRIN_SKIN_WINDOW_CLASS) == 0;
}

static void CloseOpenLayout()
{
    HWND layout = g_openLayout;
    g_openLayout = NULL;
    BringLayoutToLocks(layout);
}

static void OnLeftPress(const MOUSEHOOKSTRUCT* mouse)
{
    HWND root = mouse ? GetAncestor(mouse->hwnd, GA_ROOT) : NULL;
    if (!root || !IsSkinWindow(root)) {
        if (g_openLayout) CloseOpenLayout();
        return;
    }
    HWND opened = (GetKeyState(VK_CONTROL) & 0x8000) ? root : NULL;
    if (g_openLayout && g_openLayout != opened) CloseOpenLayout();
    BringLayoutsToLocks(opened);
    g_openLayout = opened;
}

static LRESULT CALLBACK PressHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && !g_inHook) {
        g_inHook = true;
        if (IsLeftPress(wParam)) OnLeftPress((const MOUSEHOOKSTRUCT*)lParam);
        else if (g_openLayout) CloseOpenLayout();
        g_inHook = false;
    }
    return CallNextHookEx(g_pressHook, code, wParam, lParam);
}

bool InstallPressHook(DWORD thread)
{
    if (!g_pressHook) g_pressHook = SetWindowsHookExW(WH_MOUSE, PressHookProc, NULL, thread);
    return g_pressHook != NULL;
}

void RemovePressHook()
{
    if (g_pressHook) UnhookWindowsHookEx(g_pressHook);
    g_pressHook = NULL;
    g_openLayout = NULL;
}
