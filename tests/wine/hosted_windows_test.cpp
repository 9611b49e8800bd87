// Classic windows that a modern skin hosts inside its own windows, and frames
// that announce their show, through the real DLL. The hosting here is done by
// hand the way the skin engine does it: the classic window's parent becomes a
// child window of the skin's top-level window.
#include "plugin_fixture.h"
#include "skin_engine.h"

namespace {

class Hosted : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        layout_ = CreateWindowExW(0, L"STATIC", L"layout", WS_POPUP | WS_VISIBLE, 700, 100, 400, 300, 0, 0, 0, 0);
        host_ = CreateWindowExW(0, L"STATIC", L"host", WS_CHILD | WS_VISIBLE, 10, 20, 380, 260, layout_, 0, 0, 0);
    }
    void TearDown() override
    {
        PluginTest::TearDown();
        if (frame_) DestroyWindow(frame_);
        DestroyWindow(layout_);
    }
    // Hosts a classic window as the skin engine does: child style, then the
    // parent, then its place inside the host.
    static void Host(HWND hwnd, HWND host)
    {
        SetWindowLongPtrW(hwnd, GWL_STYLE, (GetWindowLongPtrW(hwnd, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
        SetParent(hwnd, host);
        SetWindowPos(hwnd, 0, -10, -20, 395, 318, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // And lets it go: the style first, then the place, the parent last.
    static void Unhost(HWND hwnd)
    {
        SetWindowLongPtrW(hwnd, GWL_STYLE, (GetWindowLongPtrW(hwnd, GWL_STYLE) & ~WS_CHILD) | WS_POPUP);
        SetWindowPos(hwnd, 0, 100, 372, 275, 116, SWP_NOZORDER | SWP_NOACTIVATE);
        SetParent(hwnd, 0);
    }
    HWND layout_ = 0, host_ = 0, frame_ = 0;
};

// Whether the video window's own move command reaches the player's procedure.
bool MoveCommandReaches(HWND video)
{
    static POINT to = {300, 200};
    ClearHostRecords();
    SendMessageW(video, kVideoMoveCommand, 1, (LPARAM)&to);
    return MessagesTo(video, kVideoMoveCommand).size() == 1;
}

// Hosted, the playlist, the video window and a frame are their host's: every
// press passes, locked or not, and so does the video window's move command,
// also when no passed press of the window's own is under way (after its
// release) and Ctrl is up. Let go, they are locked again.
TEST_F(Hosted, HostedWindowsPassEveryPress)
{
    ASSERT_EQ(0, Start(kAllLocked));
    frame_ = CreateGenFrame("Winamp Gen", "Winamp Library", 600, 400, 275, 116, false);
    SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);
    HWND video = HostWindow(kHostVideo);
    for (HWND hwnd : {HostWindow(kHostPlaylist), video, frame_}) {
        if (hwnd == video) EXPECT_FALSE(MoveCommandReaches(video)) << "locked while top-level";
        EXPECT_FALSE(Passes(hwnd, 100, 5)) << "locked while top-level";
        Host(hwnd, host_);
        EXPECT_EQ(layout_, GetAncestor(hwnd, GA_ROOT));
        EXPECT_TRUE(Passes(hwnd, 100, 5)) << "hosted";
        EXPECT_TRUE(Passes(hwnd, 150, 60)) << "hosted";
        if (hwnd == video) {
            EXPECT_TRUE(MoveCommandReaches(video)) << "the host moves it, during a press";
            SendMessageW(video, WM_LBUTTONUP, 0, MAKELPARAM(150, 60));
            EXPECT_TRUE(MoveCommandReaches(video)) << "the host moves it, with no press";
        }
        Unhost(hwnd);
        EXPECT_FALSE(Passes(hwnd, 100, 5)) << "locked again";
        if (hwnd == video) EXPECT_FALSE(MoveCommandReaches(video)) << "locked again";
    }
}

// The library frame keeps its place whenever the button is up, but not from
// the skin that hosts it: it places and sizes the frame inside its window at
// hosting and at every resize, and puts it back when it lets it go.
TEST_F(Hosted, TheHostPlacesTheLibraryFrame)
{
    ASSERT_EQ(0, Start(kAllLocked));
    frame_ = CreateGenFrame("Winamp Gen", "Winamp Library", 600, 400, 275, 116, false);
    SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);
    RECT r;
    SetWindowPos(frame_, 0, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(frame_, &r);
    EXPECT_EQ(600, r.left) << "held while top-level";
    Host(frame_, host_);
    GetClientRect(host_, &r);
    RECT inside;
    GetWindowRect(frame_, &inside);
    MapWindowPoints(0, host_, (POINT*)&inside, 2);
    EXPECT_EQ(-10, inside.left);
    EXPECT_EQ(-20, inside.top);
    EXPECT_EQ(395, inside.right - inside.left);
    SetWindowPos(frame_, 0, -11, -20, 380 + 19, 260 + 34, SWP_NOZORDER | SWP_NOACTIVATE);  // the host resized
    GetWindowRect(frame_, &inside);
    EXPECT_EQ(399, inside.right - inside.left);
    Unhost(frame_);
    GetWindowRect(frame_, &r);
    EXPECT_EQ(100, r.left) << "put back where it was";
    EXPECT_EQ(275, r.right - r.left);
    SetWindowPos(frame_, 0, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(frame_, &r);
    EXPECT_EQ(100, r.left) << "held again";
}

// A frame created after the player's scans is filtered when it announces its
// show (600), once however often it announces; the announcement goes on to
// the player, whose answer comes back unchanged (0 stops the show).
LRESULT g_showAnswer;
bool AnswerShow(HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_USER || lParam != 600 || hwnd != HostWindow(kHostMain)) return false;
    *result = g_showAnswer;
    return true;
}

TEST_F(Hosted, AFrameIsFilteredWhenItAnnouncesItsShow)
{
    ASSERT_EQ(0, Start(kAllLocked));
    frame_ = CreateGenFrame("Winamp Gen", "a plug-in's window", 600, 400, 275, 116, false);
    HWND other = CreateGenFrame("Winamp PL", "not a frame", 600, 400, 275, 116, false);
    EXPECT_TRUE(OwnProcedure(frame_));
    AddHostMessageHandler(AnswerShow);
    for (LRESULT answer : {(LRESULT)0, (LRESULT)1, (LRESULT)0x600}) {
        g_showAnswer = answer;
        EXPECT_EQ(answer, SendMessageW(HostWindow(kHostMain), WM_USER, (WPARAM)frame_, 600));
        EXPECT_EQ(answer, SendMessageW(HostWindow(kHostMain), WM_USER, (WPARAM)other, 600));
        EXPECT_EQ(answer, SendMessageW(HostWindow(kHostMain), WM_USER, 1, 600));  // the playlist
    }
    RemoveHostMessageHandler(AnswerShow);
    EXPECT_FALSE(OwnProcedure(frame_));
    EXPECT_TRUE(OwnProcedure(other));
    // Filtered once: its filter hands on to the frame's own procedure.
    EXPECT_EQ(kHostResult, SendMessageW(frame_, WM_APP, 0, 0));
    EXPECT_FALSE(Passes(frame_, 100, 5));
    EXPECT_TRUE(Passes(frame_, 268, 7));
    Stop();
    EXPECT_TRUE(OwnProcedure(frame_));
    DestroyWindow(other);
}

// With the stand-in's skin engine: the library frame is met top-level under a
// classic skin (filtered, its place held), then the player switches to a
// modern skin that hosts it. The frame sits exactly where the skin puts it
// inside its host window and follows every resize of its window; the hosted
// playlist passes every press while everything is locked.
class HostedByTheSkin : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        g_hostMouse = true;
    }
    void TearDown() override
    {
        Stop();
        ResetModernSkin();
        PluginTest::TearDown();
    }
    // The frame's rectangle in its host window's client pixels, against where
    // the skin puts a frame without a border: 11, 20, 8 and 14 pixels beyond.
    static void ExpectPlacedIn(HWND frame, HWND host)
    {
        RECT r, h;
        GetWindowRect(frame, &r);
        MapWindowPoints(0, host, (POINT*)&r, 2);
        GetClientRect(host, &h);
        EXPECT_EQ(-11, r.left);
        EXPECT_EQ(-20, r.top);
        EXPECT_EQ(h.right + 8, r.right);
        EXPECT_EQ(h.bottom + 14, r.bottom);
    }
};

TEST_F(HostedByTheSkin, TheLibraryMetTopLevelFollowsItsHost)
{
    ASSERT_TRUE(StartModernSkin(kClassicSkin));
    ASSERT_EQ(0, Start("00001000"));  // the frames' move lock: resizing stays live
    HWND library = ModernLibraryFrame();
    SendMessageW(HostWindow(kHostMain), WM_USER, 0, 503);
    ASSERT_FALSE(OwnProcedure(library));
    RECT before, after;
    GetWindowRect(library, &before);
    SetWindowPos(library, 0, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(library, &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "held while top-level";

    SwitchModernSkin(kWinampModernSkin);
    PumpMessages(100);
    HWND layout = ModernLayout(kLibraryContainer);
    ASSERT_TRUE(layout != nullptr);
    std::vector<HWND> hosts = ModernHosts(layout);
    ASSERT_EQ(1u, hosts.size());
    EXPECT_EQ(hosts[0], GetParent(library));
    ExpectPlacedIn(library, hosts[0]);

    RECT l;
    GetWindowRect(layout, &l);
    PlayMouseGesture(POINT{l.right - 6, l.bottom - 6}, POINT{l.right + 34, l.bottom + 24});
    RECT grown;
    GetWindowRect(layout, &grown);
    EXPECT_EQ(l.right - l.left + 40, grown.right - grown.left) << "the layout resizes from its corner";
    ExpectPlacedIn(library, hosts[0]);
}

TEST_F(HostedByTheSkin, TheHostedPlaylistPassesEveryPress)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    ASSERT_EQ(0, Start(kAllLocked));
    HWND pl = HostWindow(kHostPlaylist);
    ASSERT_NE(GetDesktopWindow(), GetAncestor(pl, GA_PARENT));
    g_hostMouse = false;  // single presses, recorded
    for (POINT p : {POINT{100, 5}, POINT{100, 60}, POINT{270, 111}, POINT{5, 100}}) {
        EXPECT_TRUE(Passes(pl, p.x, p.y)) << p.x << "," << p.y;
    }
}

}  // namespace
