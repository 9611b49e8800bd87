/*
 * Sends real mouse and keyboard input and plays scripted left-button gestures. Two helpers each
 * fill and send one INPUT record, and the press, release, click and key calls are thin wrappers
 * over them. A gesture runs on a worker thread that places the pointer and works the buttons with
 * short pauses. Meanwhile the calling thread waits on that thread and dispatches its own messages.
 */
#include "real_input.h"

#include "host_standin.h"

static void SendMouse(DWORD flags, int dx, int dy)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.dx = dx;
    in.mi.dy = dy;
    SendInput(1, &in, sizeof(in));
}

static void SendKeyboard(WORD key, DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.dwFlags = flags;
    SendInput(1, &in, sizeof(in));
}

void PressMouseButton(MouseButton button)
{
    // Any value other than kLeftButton sends the right-button flags.
    SendMouse(button == kLeftButton ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, 0, 0);
}

void ReleaseMouseButton(MouseButton button)
{
    SendMouse(button == kLeftButton ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, 0, 0);
}

void ClickMouseButton(MouseButton button)
{
    PressMouseButton(button);
    ReleaseMouseButton(button);
}

void PressKey(WORD key)
{
    SendKeyboard(key, 0);
}

void ReleaseKey(WORD key)
{
    SendKeyboard(key, KEYEVENTF_KEYUP);
}

void MovePointerTo(POINT at)
{
    SetCursorPos(at.x, at.y);
}

void SendPointerMove(int dx, int dy)
{
    SendMouse(MOUSEEVENTF_MOVE, dx, dy);
}

void ClickAt(POINT at, MouseButton button)
{
    MovePointerTo(at);
    SendPointerMove(0, 0);
    Sleep(30);
    ClickMouseButton(button);
}

// ---------------------------------------------------------------- gestures

struct GestureScript {
    POINT press;
    POINT release;
    bool doubleClick;
    int steps;
};

static void PressAndWait(MouseButton button)
{
    PressMouseButton(button);
    Sleep(40);
}

static void ReleaseAndWait(MouseButton button)
{
    ReleaseMouseButton(button);
    Sleep(40);
}

static DWORD WINAPI GestureThread(void* parameter)
{
    const GestureScript* g = (const GestureScript*)parameter;
    MovePointerTo(g->press);
    Sleep(60);
    PressAndWait(kRightButton);
    ReleaseAndWait(kRightButton);
    if (g->doubleClick) {
        PressAndWait(kLeftButton);
        ReleaseAndWait(kLeftButton);
    }
    PressAndWait(kLeftButton);
    Sleep(40);
    for (int step = 1; step <= g->steps; ++step) {
        // Integer interpolation: with press x 100, release x 200 and 5 steps, step 1 gives 120 and
        // step 5 gives exactly 200, so the last move lands on the release point.
        POINT at = {g->press.x + (g->release.x - g->press.x) * step / g->steps,
                    g->press.y + (g->release.y - g->press.y) * step / g->steps};
        MovePointerTo(at);
        Sleep(40);
    }
    ReleaseAndWait(kLeftButton);
    Sleep(40);
    return 0;
}

void PlayMouseGesture(POINT press, POINT release, bool doubleClick, int steps)
{
    // A step count of zero or less becomes 1, so the division above never divides by zero.
    GestureScript script = {press, release, doubleClick, steps > 0 ? steps : 1};
    HANDLE thread = CreateThread(0, 0, GestureThread, &script, 0, 0);
    if (!thread) return;
    // When input arrives or 10 s pass, the loop dispatches messages and checks the thread again,
    // so it exits only once the thread has ended; that keeps the stack-held script alive while the
    // thread reads it.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) != WAIT_OBJECT_0) {
        DispatchWaitingMessages();
        if (WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) break;
    }
    CloseHandle(thread);
    PumpHostMessages(80);
}
