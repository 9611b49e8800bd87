#include "filters/gesture.h"

#include <atomic>

// The window whose swallowed gesture holds the capture, or 0.
static std::atomic<HWND> g_gestureWindow;
// The capture was lost with the left button down: the release is still owed.
static std::atomic<bool> g_releaseOwed;
// The window giving its capture back at the end of its gesture: the capture
// change that this sends belongs to the gesture.
static std::atomic<HWND> g_givingBack;

LRESULT SwallowGesture(HWND hwnd)
{
    g_releaseOwed.store(false, std::memory_order_relaxed);
    g_gestureWindow.store(hwnd, std::memory_order_relaxed);
    SetCapture(hwnd);
    return 0;
}

// The left (primary) button is down: in the thread's view of the input it has
// read, or on the device now. Either one keeps the release owed; a later move
// without the button clears a debt that was not needed.
static bool LeftButtonDown()
{
    if (GetKeyState(VK_LBUTTON) & 0x8000) return true;
    int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(primary) & 0x8000) != 0;
}

static bool EndsOnRelease(HWND hwnd)
{
    g_gestureWindow.store(0, std::memory_order_relaxed);
    if (GetCapture() == hwnd) {
        g_givingBack.store(hwnd, std::memory_order_relaxed);
        ReleaseCapture();
        g_givingBack.store(0, std::memory_order_relaxed);
    }
    return true;
}

static bool CaptureChanged(HWND hwnd, LPARAM lParam)
{
    if (hwnd == g_givingBack.load(std::memory_order_relaxed)) return true;
    if (hwnd != g_gestureWindow.load(std::memory_order_relaxed)) return false;
    if ((HWND)lParam == hwnd) return true;  // the window took the capture again: still the gesture
    g_gestureWindow.store(0, std::memory_order_relaxed);
    if (LeftButtonDown()) g_releaseOwed.store(true, std::memory_order_relaxed);
    return true;
}

bool SwallowsGestureMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND gesture = g_gestureWindow.load(std::memory_order_relaxed);
    bool owed = g_releaseOwed.load(std::memory_order_relaxed);
    if (!gesture && !owed && !g_givingBack.load(std::memory_order_relaxed)) return false;
    switch (message) {
    case WM_MOUSEMOVE:
        if (hwnd == gesture) return true;
        if (!owed) return false;
        if (wParam & MK_LBUTTON) return true;
        g_releaseOwed.store(false, std::memory_order_relaxed);  // the button went up elsewhere
        return false;
    case WM_LBUTTONUP:
        if (hwnd == gesture) return EndsOnRelease(hwnd);
        if (!owed) return false;
        g_releaseOwed.store(false, std::memory_order_relaxed);
        return true;
    case WM_CAPTURECHANGED:
        return CaptureChanged(hwnd, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A release that never came: this press is decided on its own.
        g_gestureWindow.store(0, std::memory_order_relaxed);
        g_releaseOwed.store(false, std::memory_order_relaxed);
        return false;
    }
    return false;
}
