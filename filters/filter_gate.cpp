#include "filters/filter_gate.h"

#include "filters/ctrl_key.h"
#include "filters/gesture.h"
#include "host/host_interface.h"

// A press swallowed: the player never sees it.
static const LRESULT kSwallowed = 0;

bool ReadWindowSize(HWND hwnd, WindowSize* size)
{
    RECT r;
    if (!GetWindowRect(hwnd, &r)) return false;
    *size = WindowSizeFromRect(r.left, r.top, r.right, r.bottom);
    return true;
}

// What the player says for one press, asked in its order: the scale, whether
// it plays, then the shade. A newer host is asked for the shade (only the
// answer 1 means shaded), an older one's window is measured (exactly 14 high).
static void AskPlayer(const GateRow& row, HostViewState* view, WindowSize size)
{
    view->scaleShift = row.asksScale ? ScaleShiftFromAnswer(SendHostRequest(0, kRequestScale)) : 0;
    view->playing = row.asksPlaying && SendHostRequest(0, kRequestPlaying) != 0;
    view->shaded = false;
    if (row.shadeTest) {
        view->shaded = g_newerHost ? IsShadedAnswer(SendHostRequest(row.shadeWindow, kRequestShaded))
                                 : IsShadedHeight(size.height);
    }
}

// The answer that the decision still waits for, asked only now and only then.
static bool WaitedAnswer(PressDecision decision)
{
    switch (decision) {
    case PressDecision::PassWhilePlaying: return SendHostRequest(0, kRequestPlaying) != 0;
    case PressDecision::PassWhileSeekable: return IsSeekableLength(SendHostRequest(kLengthInSeconds, kRequestLength));
    case PressDecision::Swallow:
    case PressDecision::Pass: break;
    }
    return false;
}

static bool PressPasses(const GateRow& row, HWND hwnd, UINT message, LPARAM lParam)
{
    PressInput press;
    press.kind = row.lock;
    press.locks = LocksInForce(row.lock);
    if (!press.locks.Any()) return true;
    if (KindRow(row.lock).hosting == Hosting::ByModernSkins && IsHosted(hwnd)) return true;
    if (CtrlDown()) return true;
    // A window whose rectangle cannot be read is going away: nothing to hold.
    if (!ReadWindowSize(hwnd, &press.size)) return true;
    AskPlayer(row, &press.view, press.size);
    press.doubleClick = message == WM_LBUTTONDBLCLK;
    press.point = PressPointFromLParam((uintptr_t)lParam);
    press.columnOpen = row.columnOpen && row.columnOpen();
    PressDecision decision = DecidePress(press);
    return Passes(decision, WaitedAnswer(decision));
}

static LRESULT PassOn(const GateRow& row, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (row.window) return PassOn(*row.window, hwnd, message, wParam, lParam);
    Subclass frame;
    if (row.findWindow(hwnd, &frame)) return PassOn(frame, hwnd, message, wParam, lParam);
    // No entry: no frame of ours, so nothing was chosen for it; answer in the
    // window's own set.
    if (IsWindowUnicode(hwnd)) return DefWindowProcW(hwnd, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

static bool IsPress(const GateRow& row, UINT message)
{
    return message == WM_LBUTTONDOWN || (message == WM_LBUTTONDBLCLK && row.doubleClickIsPress);
}

LRESULT GateMessage(const GateRow& row, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!FiltersActive()) return PassOn(row, hwnd, message, wParam, lParam);
    if (SwallowsGestureMessage(hwnd, message, wParam, lParam)) return kSwallowed;
    LRESULT result;
    if (row.ownMessage && row.ownMessage(hwnd, message, wParam, lParam, &result)) return result;
    if (IsPress(row, message)) {
        bool passed = PressPasses(row, hwnd, message, lParam);
        if (row.pressDecided) row.pressDecided(hwnd, message, lParam, passed);
        if (!passed) return SwallowGesture(hwnd);
    }
    return PassOn(row, hwnd, message, wParam, lParam);
}
