// Generic frames: the scan on the player's message 503, GenFilterProc's press
// rule and the library frame's position rule, through the real DLL.
#include "plugin_fixture.h"

#include <stdio.h>

#include <string>

namespace {

class GenWindows : public PluginTest {
protected:
    void TearDown() override
    {
        SwapMouseButton(FALSE);
        MovePointerTo(kCorner);
        ReleaseHeldButtons();
        PluginTest::TearDown();
        for (HWND f : frames_) DestroyWindow(f);
    }

    HWND Frame(const char* className, const char* title, int w = 275, int h = 116)
    {
        HWND f = CreateGenFrame(className, title, 600, 400, w, h, false);
        frames_.push_back(f);
        return f;
    }

    LRESULT Scan(WPARAM wParam = 0, LPARAM lParam = 503)
    {
        return SendMessageA(HostWindow(kHostMain), WM_USER, wParam, lParam);
    }

    bool Filtered(HWND frame) const { return !OwnProcedure(frame); }

    // Moves and resizes a frame; true when it went where it was sent.
    bool Moves(HWND frame, bool withMoveWindow = false)
    {
        RECT before;
        GetWindowRect(frame, &before);
        int x = before.left + 7, y = before.top + 5, w = before.right - before.left + 3;
        int h = before.bottom - before.top + 2;
        if (withMoveWindow) MoveWindow(frame, x, y, w, h, FALSE);
        else SetWindowPos(frame, 0, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT after;
        GetWindowRect(frame, &after);
        bool moved = after.left == x && after.top == y && after.right - after.left == w && after.bottom - after.top == h;
        bool stayed = EqualRect(&before, &after) != 0;
        EXPECT_TRUE(moved || stayed) << "half a move";
        return moved;
    }

    // The buttons go down and up with the pointer in the screen's corner,
    // away from the frames.
    static constexpr POINT kCorner = {5, 5};

    std::vector<HWND> frames_;
};

TEST_F(GenWindows, ScanFindsFramesByTheirFirstTenClassCharacters)
{
    ASSERT_EQ(0, Start(kAllLocked));
    // Class names are one namespace whatever their case: the lower-case frame
    // is made and scanned while no "Winamp Gen" window exists.
    HWND lower = Frame("winamp gen", "frame");
    HWND shorter = Frame("Winamp Ge", "frame");
    ASSERT_TRUE(lower && shorter);
    EXPECT_EQ(kHostGenFramesResult, Scan());
    EXPECT_FALSE(Filtered(lower));
    EXPECT_FALSE(Filtered(shorter));
    DestroyWindow(lower);
    frames_.erase(frames_.begin());
    HWND exact = Frame("Winamp Gen", "frame");
    HWND longer = Frame("Winamp GenFrame", "frame");
    ASSERT_TRUE(exact && longer);
    EXPECT_EQ(kHostGenFramesResult, Scan());
    EXPECT_TRUE(Filtered(exact));
    EXPECT_TRUE(Filtered(longer));
    EXPECT_FALSE(Filtered(shorter));
    EXPECT_EQ(GetWindowLongPtrA(exact, GWLP_WNDPROC), GetWindowLongPtrA(longer, GWLP_WNDPROC));
    // The message went on to the player after each scan.
    EXPECT_EQ(2u, MessagesTo(HostWindow(kHostMain), WM_USER).size());
}

TEST_F(GenWindows, OnlyTheExactHostMessageScans)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND frame = Frame("Winamp Gen", "frame");
    EXPECT_EQ(kUnknownRequestAnswer, Scan(0, 502));
    EXPECT_EQ(kHostGenFramesResult, Scan(1, 503));
    EXPECT_FALSE(Filtered(frame));
    EXPECT_EQ(2u, MessagesTo(HostWindow(kHostMain), WM_USER).size());
    Scan();
    EXPECT_TRUE(Filtered(frame));
}

// A frame already registered is never installed again, even when something
// else has subclassed it since.
TEST_F(GenWindows, SecondScanInstallsNothingNew)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND frame = Frame("Winamp Gen", "frame");
    Scan();
    LONG_PTR ours = GetWindowLongPtrA(frame, GWLP_WNDPROC);
    LONG_PTR other = GetWindowLongPtrA(HostWindow(kHostVideo), GWLP_WNDPROC);  // any other procedure
    SetWindowLongPtrA(frame, GWLP_WNDPROC, other);
    ClearHostRecords();
    EXPECT_EQ(kHostGenFramesResult, Scan());
    EXPECT_EQ(other, GetWindowLongPtrA(frame, GWLP_WNDPROC));
    EXPECT_EQ(1u, MessagesTo(HostWindow(kHostMain), WM_USER).size());
    SetWindowLongPtrA(frame, GWLP_WNDPROC, ours);
}

TEST_F(GenWindows, PressRule)
{
    struct {
        const char* flags;
        int w, h, x, y;
        bool passes;
    } const cases[] = {
        {"00001001", 275, 116, 265, 3, true},   {"00001001", 275, 116, 264, 3, false},
        {"00001001", 275, 116, 265, 13, false}, {"00001001", 275, 116, 100, 5, false},
        {"00001001", 275, 116, 274, 115, false},
        {"00001000", 275, 116, 256, 105, true}, {"00001000", 275, 116, 264, 97, true},
        {"00001000", 275, 116, 263, 97, false}, {"00001000", 275, 116, 256, 104, false},
        {"00001000", 275, 116, 100, 5, false},
        {"00000001", 275, 116, 100, 5, false},  {"00000001", 275, 116, 256, 105, false},
        {"00000001", 275, 116, 265, 3, true},
        {"00001000", 400, 300, 390, 3, true},   {"00001000", 400, 300, 381, 289, true},
        {"00001000", 400, 300, 389, 281, true}, {"00001000", 400, 300, 388, 281, false},
        {"00001001", 400, 300, 389, 281, false},
        {"11110110", 275, 116, 100, 5, true},   // both generic flags off
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, Start(c.flags));
        HWND frame = Frame("Winamp Gen", "frame", c.w, c.h);
        Scan();
        EXPECT_EQ(c.passes, Passes(frame, c.x, c.y)) << c.flags << " " << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        EXPECT_TRUE(Requests().empty());
    }
    SetCtrl(true);
    HWND frame = Frame("Winamp Gen", "frame");
    Scan();
    EXPECT_TRUE(Passes(frame, 100, 5));
}

// A frame on a thread of its own, which pumps its messages until it is let
// go, or, busy, pumps none at all until then.
struct ThreadFrame {
    HWND frame;
    HANDLE ready, done;
    const char* title;
    bool busy;
};

DWORD WINAPI RunThreadFrame(LPVOID p)
{
    ThreadFrame* s = (ThreadFrame*)p;
    s->frame = CreateGenFrame("Winamp Gen", s->title, 600, 400, 275, 116, false);
    SetEvent(s->ready);
    DWORD wakes = s->busy ? 0 : QS_ALLINPUT;  // busy: no message wakes it
    while (MsgWaitForMultipleObjects(1, &s->done, FALSE, INFINITE, wakes) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    DestroyWindow(s->frame);
    return 0;
}

TEST_F(GenWindows, FrameOfASecondThreadIsFilteredOnItsThread)
{
    ASSERT_EQ(0, Start(kAllLocked));
    ThreadFrame shared = {0, CreateEventA(0, TRUE, FALSE, 0), CreateEventA(0, TRUE, FALSE, 0), "threaded frame", false};
    HANDLE thread = CreateThread(0, 0, RunThreadFrame, &shared, 0, 0);
    WaitForSingleObject(shared.ready, 5000);
    ASSERT_TRUE(shared.frame != 0);
    Scan();
    EXPECT_TRUE(Filtered(shared.frame));
    EXPECT_FALSE(Passes(shared.frame, 100, 5));
    EXPECT_TRUE(Passes(shared.frame, 265, 3));
    SetEvent(shared.done);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
}

// A library frame whose thread is busy (it pumps no messages while the player
// scans): the scan never waits on it, and the player's thread goes on. Were
// the scan to send the frame a message, this test would hang until the
// thread is let go, which happens only after the scan returned.
TEST_F(GenWindows, ABusyFrameThreadNeverHoldsUpTheScan)
{
    ASSERT_EQ(0, Start(kAllLocked));
    ThreadFrame shared = {0, CreateEventA(0, TRUE, FALSE, 0), CreateEventA(0, TRUE, FALSE, 0), "Winamp Library", true};
    HANDLE thread = CreateThread(0, 0, RunThreadFrame, &shared, 0, 0);
    WaitForSingleObject(shared.ready, INFINITE);
    ASSERT_TRUE(shared.frame != 0);
    EXPECT_EQ(kHostGenFramesResult, Scan());
    EXPECT_TRUE(Filtered(shared.frame));
    SetEvent(shared.done);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

// A frame of another process is never taken, not even as the library frame.
TEST_F(GenWindows, FrameOfAnotherProcessIsLeftAlone)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HANDLE ready = CreateEventA(0, TRUE, FALSE, "tavrin_frame_ready");
    HANDLE done = CreateEventA(0, TRUE, FALSE, "tavrin_frame_done");
    std::string command = std::string("\"") + FrameOwnerPath() + "\" tavrin_frame_ready tavrin_frame_done";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(0, &command[0], 0, 0, FALSE, 0, 0, 0, &si, &pi)) << command;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(ready, 20000));
    HWND ours = Frame("Winamp Gen", "Winamp Library");  // above the other process's frame
    Scan();
    EXPECT_TRUE(Filtered(ours));
    EXPECT_FALSE(Moves(ours));  // ours is the library frame, not the other one below it
    SetEvent(done);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 20000));
    DWORD code = 99;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(0u, code) << "the other process's frame lost its procedure";
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    CloseHandle(ready);
    CloseHandle(done);
}

TEST_F(GenWindows, LowerOfTwoNewLibraryFramesIsTheLibrary)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND lower = Frame("Winamp Gen", "Winamp Library");
    HWND upper = Frame("Winamp Gen", "Winamp Library");
    HWND longer = Frame("Winamp Gen", "Winamp Library 2");
    Scan();
    EXPECT_TRUE(Filtered(lower) && Filtered(upper) && Filtered(longer));
    EXPECT_FALSE(Moves(lower));
    EXPECT_TRUE(Moves(upper));
    EXPECT_TRUE(Moves(longer));
}

TEST_F(GenWindows, LibraryFrameHoldsItsPlaceWhileThePrimaryButtonIsUp)
{
    for (const char* flags : {kAllLocked, kNoneLocked}) {
        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, Start(flags));
        HWND library = Frame("Winamp Gen", "Winamp Library");
        HWND other = Frame("Winamp Gen", "frame");
        Scan();
        ClearHostRecords();
        EXPECT_FALSE(Moves(library)) << flags;
        EXPECT_FALSE(Moves(library, true)) << flags;
        EXPECT_TRUE(MessagesTo(library, WM_WINDOWPOSCHANGING).empty());
        EXPECT_TRUE(Moves(other));
        EXPECT_FALSE(MessagesTo(other, WM_WINDOWPOSCHANGING).empty());

        MovePointerTo(kCorner);
        PressButtonAndPump(kLeftButton);
        ASSERT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
        EXPECT_TRUE(Moves(library)) << flags;
        EXPECT_FALSE(MessagesTo(library, WM_WINDOWPOSCHANGING).empty());
        ReleaseButtonAndPump(kLeftButton);
        EXPECT_FALSE(Moves(library));
        // Gone before the next run, whose scan would find this library
        // frame below its own new one and take it instead.
        DestroyWindow(library);
        DestroyWindow(other);
        frames_.clear();
    }
}

TEST_F(GenWindows, SwappedButtonsLetTheRightButtonDecide)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND library = Frame("Winamp Gen", "Winamp Library");
    Scan();
    SwapMouseButton(TRUE);
    ASSERT_TRUE(GetSystemMetrics(SM_SWAPBUTTON));
    MovePointerTo(kCorner);
    PressButtonAndPump(kLeftButton);
    EXPECT_FALSE(Moves(library));
    ReleaseButtonAndPump(kLeftButton);
    PressButtonAndPump(kRightButton);
    EXPECT_TRUE(Moves(library));
    ReleaseButtonAndPump(kRightButton);
}

// A message that already keeps size and place reaches the frame's own procedure.
TEST_F(GenWindows, AlreadyFixedPositionGoesOn)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND library = Frame("Winamp Gen", "Winamp Library");
    Scan();
    ClearHostRecords();
    WINDOWPOS pos = {library, 0, 1, 2, 3, 4, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER};
    EXPECT_EQ(0, SendMessageA(library, WM_WINDOWPOSCHANGING, 0, (LPARAM)&pos));
    ASSERT_EQ(1u, MessagesTo(library, WM_WINDOWPOSCHANGING).size());
    EXPECT_EQ((UINT)(SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER), pos.flags);

    WINDOWPOS held = {library, 0, 1, 2, 3, 4, SWP_NOZORDER | SWP_NOACTIVATE};
    EXPECT_EQ(0, SendMessageA(library, WM_WINDOWPOSCHANGING, 0, (LPARAM)&held));
    EXPECT_EQ((UINT)(SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE), held.flags);
    EXPECT_EQ(1, held.x);
    EXPECT_EQ(3, held.cx);
    EXPECT_EQ(1u, MessagesTo(library, WM_WINDOWPOSCHANGING).size());
    // A broken message without its structure goes on instead of faulting.
    SendMessageA(library, WM_WINDOWPOSCHANGING, 0, 0);
    EXPECT_EQ(2u, MessagesTo(library, WM_WINDOWPOSCHANGING).size());
}

// A new window that gets the handle of a destroyed registered frame stays unfiltered.
TEST_F(GenWindows, ReusedHandleOfADestroyedFrameStaysUnfiltered)
{
    ASSERT_EQ(0, Start(kAllLocked));
    HWND first = CreateGenFrame("Winamp Gen", "frame", 600, 400, 275, 116, false);
    Scan();
    ASSERT_TRUE(Filtered(first));
    DestroyWindow(first);
    HWND reused = 0;
    std::vector<HWND> tries;
    for (int i = 0; i < 64 && !reused; ++i) {
        HWND h = CreateGenFrame("Winamp Gen", "frame", 600, 400, 275, 116, false);
        if (h == first) reused = h;
        else tries.push_back(h);
    }
    for (HWND h : tries) DestroyWindow(h);
    if (!reused) {
        // Wine puts a generation count into every handle, so a new window does
        // not get a destroyed one's value back. Said on standard output rather
        // than as a gtest skip: gtest reports through OutputDebugString, whose
        // exception the emulated 32-bit run cannot raise.
        printf("note: no handle was handed out again in %zu tries; reuse not shown here\n", tries.size());
        return;
    }
    frames_.push_back(reused);
    Scan();
    EXPECT_FALSE(Filtered(reused));
}

}  // namespace
