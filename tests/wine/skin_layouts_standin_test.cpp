// The stand-in's skin engine on its own, no plug-in: the classic windows
// give way to layouts of the engine's class; layouts drag, resize, scale and
// carry docked neighbours under real SendInput gestures, as the switches read
// at the press say; buttons and double-clicks act as the engine's do; the
// classic playlist, library frame, later frames and video window sit in
// their hosts exactly.
#include "skin_engine_standin.h"

namespace {

using namespace engine_standin;

// ---------------------------------------------------------------- windows

TEST_F(SkinEngine, ClassicWindowsGiveWayToLayoutsOfTheEngineClass)
{
    HWND main = HostWindow(kHostMain);
    EXPECT_TRUE(GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 255;
    DWORD flags = 0;
    EXPECT_TRUE(GetLayeredWindowAttributes(main, nullptr, &alpha, &flags));
    EXPECT_EQ(0, alpha);
    EXPECT_EQ(-30000, Rect(main).top);
    EXPECT_FALSE(IsWindowVisible(HostWindow(kHostEqualizer)));

    const struct {
        ModernContainer container;
        const char* layout;
        bool visible;
    } layouts[] = {{kMainContainer, "normal", true},
                   {kMainContainer, "shade", false},
                   {kPlaylistContainer, "normal", true},
                   {kLibraryContainer, "normal", true}};
    for (const auto& l : layouts) {
        HWND hwnd = ModernLayout(l.container, l.layout);
        ASSERT_TRUE(hwnd != nullptr) << l.layout;
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        EXPECT_EQ(std::wstring(L"BaseWindow_RootWnd"), name);
        EXPECT_TRUE(IsWindowUnicode(hwnd));
        EXPECT_EQ(0u, GetClassLongW(hwnd, GCL_STYLE) & CS_DBLCLKS);
        LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        EXPECT_FALSE(style & WS_CHILD);
        EXPECT_EQ(main, GetWindow(hwnd, GW_OWNER));
        EXPECT_EQ(l.visible, IsWindowVisible(hwnd) != FALSE) << l.container << " " << l.layout;
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(hwnd, nullptr));
    }
    // The host child windows are of the class too, but children.
    std::vector<HWND> hosts = ModernHosts(ModernLayout(kPlaylistContainer));
    ASSERT_EQ(1u, hosts.size());
    EXPECT_TRUE(GetWindowLongPtrW(hosts[0], GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(ModernLayout(kPlaylistContainer), GetParent(hosts[0]));
}

// ---------------------------------------------------------------- gestures

// A title drag of a main layout carries the playlist layout docked below it
// (not the library, apart); what each switch changes about it.
TEST_F(SkinEngine, TitleDragsFollowTheSwitchesReadAtThePress)
{
    HWND main = ModernLayout(kMainContainer);
    HWND playlist = ModernLayout(kPlaylistContainer);
    HWND library = ModernLayout(kLibraryContainer);
    ASSERT_EQ(Rect(main).bottom, Rect(playlist).top) << "the playlist starts docked below the main layout";
    const struct {
        const char* what;
        HWND pressed;
        ModernSwitches mainSwitches, playlistSwitches;
        bool locked, alt, shift;
        bool mainMoves, playlistMoves, libraryMoves;
        Strings actions;
    } cases[] = {
        {"main title: carries the docked playlist", main, {1, 1, 1, 0}, {1, 1, 1, 0}, false, false, false, true, true,
         false, {"modern main drag"}},
        {"docked playlist with nodock 1 stays", main, {1, 1, 1, 0}, {1, 1, 1, 1}, false, false, false, true, false,
         false, {"modern main drag"}},
        {"docked playlist with mover 0 follows all the same", main, {1, 1, 1, 0}, {0, 1, 1, 0}, false, false, false,
         true, true, false, {"modern main drag"}},
        {"Shift: no neighbours", main, {1, 1, 1, 0}, {1, 1, 1, 0}, false, false, true, true, false, false,
         {"modern main drag"}},
        {"main mover 0: no drag at all", main, {0, 1, 1, 0}, {1, 1, 1, 0}, false, false, false, false, false, false,
         {}},
        {"main locked: no drag", main, {1, 1, 1, 0}, {1, 1, 1, 0}, true, false, false, false, false, false, {}},
        {"playlist title: alone", playlist, {1, 1, 1, 0}, {1, 1, 1, 0}, false, false, false, false, true, false,
         {"modern pl drag"}},
        {"playlist title with Alt: every visible layout", playlist, {1, 1, 1, 0}, {1, 1, 1, 0}, false, true, false,
         true, true, true, {"modern pl drag"}},
        {"playlist title, mover 0, Alt: nothing", playlist, {1, 1, 1, 0}, {0, 1, 1, 0}, false, true, false, false,
         false, false, {}},
    };
    const int dx = 60, dy = 40;
    for (const auto& c : cases) {
        SetWindowPos(main, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(playlist, nullptr, 100, 220, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(library, nullptr, 560, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetModernLayoutSwitches(main, c.mainSwitches);
        SetModernLayoutSwitches(playlist, c.playlistSwitches);
        SetModernLayoutLocked(c.pressed, c.locked);
        RECT mainBefore = Rect(main), playlistBefore = Rect(playlist), libraryBefore = Rect(library);
        SetModifiers(c.alt, c.shift);
        ClearHostRecords();
        Drag(c.pressed, c.pressed == main ? kMainTitle : kWindowTitle, dx, dy);
        SetModifiers(false, false);
        SetModernLayoutLocked(c.pressed, false);
        EXPECT_TRUE(At(c.mainMoves ? Shifted(mainBefore, dx, dy) : mainBefore, Rect(main))) << c.what;
        EXPECT_TRUE(At(c.playlistMoves ? Shifted(playlistBefore, dx, dy) : playlistBefore, Rect(playlist))) << c.what;
        EXPECT_TRUE(At(c.libraryMoves ? Shifted(libraryBefore, dx, dy) : libraryBefore, Rect(library))) << c.what;
        EXPECT_EQ(c.actions, Actions()) << c.what;
        EXPECT_EQ(nullptr, GetCapture()) << c.what;
    }
}

// Switches changed after the press do not stop a move under way: here they
// change when the first move with the button down is taken from the queue.
HHOOK g_lateHook;

LRESULT CALLBACK LockOnFirstMove(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* m = (const MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && m->message == WM_MOUSEMOVE && (m->wParam & MK_LBUTTON) &&
        g_actions == Strings{"modern pl drag"}) {
        SetModernLayoutSwitches(ModernLayout(kPlaylistContainer), ModernSwitches{0, 0, 0, 1});
    }
    return CallNextHookEx(g_lateHook, code, wParam, lParam);
}

TEST_F(SkinEngine, MoveIsLatchedAtThePress)
{
    HWND playlist = ModernLayout(kPlaylistContainer);
    RECT before = Rect(playlist);
    ClearHostRecords();
    g_lateHook = SetWindowsHookExW(WH_GETMESSAGE, LockOnFirstMove, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(g_lateHook != nullptr);
    Drag(playlist, kWindowTitle, 50, 30);
    UnhookWindowsHookEx(g_lateHook);
    EXPECT_EQ((ModernSwitches{0, 0, 0, 1}), ModernLayoutSwitches(playlist));
    EXPECT_TRUE(At(Shifted(before, 50, 30), Rect(playlist)));
}

// The resizer corner resizes, scales or does nothing as "resizable",
// "scalable" and Alt say; Bento's edges resize too, the left and top ones
// moving the corner.
TEST_F(SkinEngine, CornerAndEdgesResizeOrScale)
{
    HWND playlist = ModernLayout(kPlaylistContainer);
    const struct {
        const char* what;
        ModernSwitches switches;
        bool alt;
        int width, height, scale;  // after a drag of (+40, +20) from 400x200
        Strings actions;
    } cases[] = {
        {"resizable", {1, 1, 1, 0}, false, 440, 220, 100, {"modern pl resize"}},
        {"resizable, not scalable, Alt", {1, 1, 0, 0}, true, 440, 220, 100, {"modern pl resize"}},
        {"Alt and scalable: scales", {1, 1, 1, 0}, true, 440, 220, 110, {"modern pl scale"}},
        {"not resizable, scalable: scales", {1, 0, 1, 0}, false, 440, 220, 110, {"modern pl scale"}},
        {"neither", {1, 0, 0, 0}, false, 400, 200, 100, {}},
        {"mover 0 does not stop a resize", {0, 1, 1, 0}, false, 440, 220, 100, {"modern pl resize"}},
    };
    for (const auto& c : cases) {
        ResetModernSkin();
        ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
        playlist = ModernLayout(kPlaylistContainer);
        SetModernLayoutSwitches(playlist, c.switches);
        RECT before = Rect(playlist);
        ASSERT_EQ(400, before.right - before.left);
        SetModifiers(c.alt, false);
        ClearHostRecords();
        Drag(playlist, POINT{395, 195}, 40, 20);
        SetModifiers(false, false);
        RECT after = Rect(playlist);
        EXPECT_EQ(before.left, after.left) << c.what;
        EXPECT_EQ(before.top, after.top) << c.what;
        EXPECT_EQ(c.width, after.right - after.left) << c.what;
        EXPECT_EQ(c.height, after.bottom - after.top) << c.what;
        EXPECT_EQ(c.scale, ModernLayoutScale(playlist)) << c.what;
        EXPECT_EQ(c.actions, Actions()) << c.what;
    }

    // Locked by the skin: nothing.
    SetModernLayoutSwitches(playlist, ModernSwitches{1, 1, 1, 0});
    SetModernLayoutLocked(playlist, true);
    RECT before = Rect(playlist);
    ClearHostRecords();
    Drag(playlist, POINT{before.right - before.left - 5, before.bottom - before.top - 5}, 40, 20);
    EXPECT_TRUE(At(before, Rect(playlist)));
    EXPECT_EQ(Strings(), Actions());

    SwitchModernSkin(kBentoSkin);
    PumpHostMessages(100);
    HWND bento = ModernLayout(kMainContainer);
    const struct {
        const char* what;
        POINT press;
        RECT change;  // added to the rectangle
        Strings actions;
    } edges[] = {
        {"left edge", {1, 200}, {-30, 0, 0, 0}, {"modern main resize"}},
        {"top edge", {300, 1}, {0, -30, 0, 0}, {"modern main resize"}},
        {"right edge", {-2, 200}, {0, 0, -30, 0}, {"modern main resize"}},
        {"bottom edge", {300, -2}, {0, 0, 0, -30}, {"modern main resize"}},
    };
    for (const auto& e : edges) {
        SetWindowPos(bento, nullptr, 100, 100, 760, 480, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r = Rect(bento);
        POINT press = {e.press.x < 0 ? 760 + e.press.x : e.press.x, e.press.y < 0 ? 480 + e.press.y : e.press.y};
        ClearHostRecords();
        Drag(bento, press, -30, -30);
        RECT expected = {r.left + e.change.left, r.top + e.change.top, r.right + e.change.right,
                         r.bottom + e.change.bottom};
        EXPECT_TRUE(At(expected, Rect(bento))) << e.what;
        EXPECT_EQ(e.actions, Actions()) << e.what;
    }
}

// Buttons act on the release after their own press only; a double-click on
// a title shows the container's other layout in its place.
TEST_F(SkinEngine, ButtonsAndDoubleClicks)
{
    HWND main = ModernLayout(kMainContainer);
    const POINT play = {55, 75}, stop = {95, 75};
    const struct {
        const char* what;
        POINT press;
        POINT release;
        int mover;
        Strings actions;
    } cases[] = {
        {"click Play", play, play, 1, {"modern main button Play"}},
        {"press Stop, release on Play", stop, play, 1, {}},
        {"press the title (mover 0), release on Play", {150, 8}, play, 0, {}},
    };
    for (const auto& c : cases) {
        SetModernLayoutSwitches(main, ModernSwitches{c.mover, 1, 1, 0});
        RECT before = Rect(main);
        ClearHostRecords();
        Drag(main, c.press, c.release.x - c.press.x, c.release.y - c.press.y);
        EXPECT_EQ(c.actions, Actions()) << c.what;
        EXPECT_TRUE(At(before, Rect(main))) << c.what;
    }

    SetModernLayoutSwitches(main, ModernSwitches{1, 1, 1, 0});
    HWND shade = ModernLayout(kMainContainer, "shade");
    ClearHostRecords();
    Click(main, POINT{150, 8}, true);
    // The first click of the pair is a press like any other.
    EXPECT_EQ((Strings{"modern main drag", "modern main dblclk Title"}), Actions());
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowVisible(shade));
    EXPECT_EQ(Rect(main).left, Rect(shade).left);
    EXPECT_EQ(Rect(main).top, Rect(shade).top);
    ClearHostRecords();
    Click(shade, POINT{150, 8}, true);
    EXPECT_EQ((Strings{"modern main shade drag", "modern main shade dblclk Title"}), Actions());
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_FALSE(IsWindowVisible(shade));
}

// ---------------------------------------------------------------- hosting

TEST_F(SkinEngine, HostedWindowsSitAtTheirOffsetsAndFollowResizes)
{
    HWND library = ModernLibraryFrame();
    HWND libraryLayout = ModernLayout(kLibraryContainer);
    HWND libraryHost = ModernHosts(libraryLayout)[0];
    HWND playlistHost = ModernHosts(ModernLayout(kPlaylistContainer))[0];
    EXPECT_TRUE(HostedExactly(library, libraryHost, kFrameOffsets));
    EXPECT_TRUE(HostedExactly(HostWindow(kHostPlaylist), playlistHost, kPlaylistOffsets));
    EXPECT_TRUE(IsWindowVisible(library));
    EXPECT_TRUE(IsWindowVisible(HostWindow(kHostPlaylist)));

    RECT hostBefore;
    GetClientRect(libraryHost, &hostBefore);
    Drag(libraryLayout, POINT{415, 295}, 50, 30);
    EXPECT_EQ((Strings{"modern library resize"}), Actions());
    RECT hostAfter;
    GetClientRect(libraryHost, &hostAfter);
    EXPECT_EQ(hostBefore.right + 50, hostAfter.right);
    EXPECT_EQ(hostBefore.bottom + 30, hostAfter.bottom);
    EXPECT_TRUE(HostedExactly(library, libraryHost, kFrameOffsets));

    // A scale resizes the host too.
    SetModernLayoutSwitches(libraryLayout, ModernSwitches{1, 0, 1, 0});
    Drag(libraryLayout, POINT{465, 325}, 47, 0);
    EXPECT_EQ(110, ModernLayoutScale(libraryLayout));
    EXPECT_TRUE(HostedExactly(library, libraryHost, kFrameOffsets));

    // The hosted playlist's own drag code does not move it inside its host.
    HWND pl = HostWindow(kHostPlaylist);
    RECT before = Rect(pl);
    ClearHostRecords();
    POINT inside = {11, 60};  // the list's left margin: no control of the playlist
    Drag(pl, inside, 30, 30);
    EXPECT_TRUE(At(before, Rect(pl)));
    EXPECT_EQ(1u, MessagesTo(pl, WM_LBUTTONDOWN).size());

    // Back to a classic skin: styles, place, parent and region as they were.
    SwitchModernSkin(kClassicSkin);
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(library, GA_PARENT));
    EXPECT_TRUE(At(RECT{420, 352, 695, 468}, Rect(library)));
    EXPECT_TRUE(GetWindowLongPtrW(library, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(ERROR, GetWindowRgn(library, CreateRectRgn(0, 0, 0, 0)));
    EXPECT_TRUE(At(RECT{100, 372, 375, 488}, Rect(pl)));
    EXPECT_TRUE(IsWindowVisible(pl));
    EXPECT_TRUE(IsWindowVisible(library));
    EXPECT_TRUE(IsWindowVisible(HostWindow(kHostEqualizer)));
    EXPECT_TRUE(At(RECT{100, 100, 375, 216}, Rect(HostWindow(kHostMain))));
    EXPECT_FALSE(GetWindowLongPtrW(HostWindow(kHostMain), GWL_EXSTYLE) & WS_EX_LAYERED);
}

// A subclass on the main window that hands 600 on sees the frame hosted
// when the call returns, and not shown before.
TEST_F(SkinEngine, FrameShownLaterIsHostedWhileItsShowIsAnnounced)
{
    HWND main = HostWindow(kHostMain);
    g_announcements.clear();
    g_mainProcedure = (WNDPROC)SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)WatchMain);
    HWND frame = OpenModernFrame("Some Plug-in");
    HWND layout = ModernLayout(kFrameContainer);
    ASSERT_TRUE(layout != nullptr);
    ASSERT_EQ(1u, g_announcements.size());
    EXPECT_EQ((WPARAM)frame, g_announcements[0].wParam);
    EXPECT_EQ(kAnnounceShow, g_announcements[0].number);
    EXPECT_FALSE(g_announcements[0].visibleBefore);
    EXPECT_TRUE(g_announcements[0].hostedAfter);
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_TRUE(IsWindowVisible(layout));
    EXPECT_TRUE(HostedExactly(frame, ModernHosts(layout)[0], kFrameOffsets));
    EXPECT_EQ((LRESULT)frame, Request((WPARAM)layout, kRequestLayoutContent));

    Obj* windows = WindowService();
    Obj* window = EngineWindow(windows, layout);
    ASSERT_TRUE(window != nullptr);
    CloseModernFrame(frame);
    ASSERT_EQ(2u, g_announcements.size());
    EXPECT_EQ(kAnnounceHide, g_announcements[1].number);
    EXPECT_EQ(nullptr, ModernLayout(kFrameContainer));
    EXPECT_FALSE(IsWindow(layout));
    EXPECT_EQ(0, Alive(windows, window));
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(frame, GA_PARENT));
    EXPECT_EQ(Strings(), g_engineFaults);
    SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)g_mainProcedure);
    DestroyWindow(frame);
}

// ---------------------------------------------------------------- the video container

// Winamp Modern opens a container for the video window while its show is
// announced, apart from the other layouts, and closes it at the hide: the
// layout and its objects die, the window goes back as it was, hidden. A skin
// switch takes it along; the reset puts the video back as before the start.
TEST_F(SkinEngine, VideoIsHostedInAContainerOfItsOwnWhileShown)
{
    HWND main = HostWindow(kHostMain), video = HostWindow(kHostVideo);
    EXPECT_EQ(nullptr, ModernLayout(kVideoContainer));
    EXPECT_FALSE(IsWindowVisible(video)) << "waits hidden until shown";
    ClassicState classic = StateOf(video);
    Obj* windows = WindowService();
    g_announcements.clear();
    g_mainProcedure = (WNDPROC)SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)WatchMain);

    HWND layout = ShowModernVideo();
    ASSERT_TRUE(layout != nullptr);
    EXPECT_EQ(layout, ModernLayout(kVideoContainer));
    ASSERT_EQ(1u, g_announcements.size());
    EXPECT_EQ(3u, g_announcements[0].wParam);
    EXPECT_EQ(kAnnounceShow, g_announcements[0].number);
    EXPECT_FALSE(g_announcements[0].visibleBefore);
    EXPECT_TRUE(g_announcements[0].hostedAfter);
    EXPECT_TRUE(IsWindowVisible(layout));
    EXPECT_TRUE(IsWindowVisible(video));
    HWND host = ModernHosts(layout)[0];
    EXPECT_TRUE(HostedExactly(video, host, kVideoOffsets));
    Obj* window = EngineWindow(windows, layout);
    ASSERT_TRUE(window != nullptr);
    EXPECT_TRUE(LayoutTest(window) != nullptr);
    for (HWND asked : {layout, host, video, HostVideoPicture()}) {
        EXPECT_EQ(0, Request((WPARAM)asked, kRequestIsMainLayout));
        EXPECT_EQ((LRESULT)video, Request((WPARAM)asked, kRequestLayoutContent));
    }
    for (ModernContainer other : {kMainContainer, kPlaylistContainer, kLibraryContainer}) {
        RECT overlap;
        RECT a = Rect(layout), b = Rect(ModernLayout(other));
        EXPECT_FALSE(IntersectRect(&overlap, &a, &b)) << other;
    }
    RECT before = Rect(layout);
    Drag(layout, kWindowTitle, 30, 20);
    EXPECT_TRUE(At(Shifted(before, 30, 20), Rect(layout)));
    EXPECT_EQ((Strings{"modern video drag"}), Actions());

    HideModernVideo();
    ASSERT_EQ(2u, g_announcements.size());
    EXPECT_EQ(3u, g_announcements[1].wParam);
    EXPECT_EQ(kAnnounceHide, g_announcements[1].number);
    EXPECT_EQ(nullptr, ModernLayout(kVideoContainer));
    EXPECT_FALSE(IsWindow(layout));
    EXPECT_EQ(0, Alive(windows, window));
    EXPECT_TRUE(LetGo(video, classic));
    SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)g_mainProcedure);

    // The reset puts it back as it was before the start.
    ShowModernVideo();
    ResetModernSkin();
    EXPECT_TRUE(LetGo(video, classic));

    // Open across skin switches: classic, then hosted again.
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    ShowModernVideo();
    SwitchModernSkin(kClassicSkin);
    PumpHostMessages(100);
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(video, GA_PARENT));
    EXPECT_TRUE(IsWindowVisible(video));
    SwitchModernSkin(kWinampModernSkin);
    PumpHostMessages(100);
    layout = ModernLayout(kVideoContainer);
    ASSERT_TRUE(layout != nullptr);
    EXPECT_TRUE(HostedExactly(video, ModernHosts(layout)[0], kVideoOffsets));
    EXPECT_TRUE(IsWindowVisible(video));
    EXPECT_EQ(Strings(), g_engineFaults);
}

// The playlist docked below the main layout and the video below the
// playlist: a drag of the main title carries both, as "nodock" (set as the
// skin's xml would, with no engine call) lets it at the press.
TEST_F(SkinEngine, DockedPlaylistAndVideoFollowTheMainTitle)
{
    HWND main = ModernLayout(kMainContainer), playlist = ModernLayout(kPlaylistContainer);
    HWND video = ShowModernVideo();
    ASSERT_TRUE(video != nullptr);
    const struct {
        const char* what;
        const wchar_t* playlistNodock;
        const wchar_t* videoNodock;
        bool playlistMoves, videoMoves;
    } cases[] = {
        {"both docked: both follow", L"0", L"0", true, true},
        {"playlist nodock 1: it stays, and the video docked to it alone", L"1", L"0", false, false},
        {"video nodock 1: the playlist follows alone", L"0", L"1", true, false},
    };
    const int dx = 40, dy = 30;
    for (const auto& c : cases) {
        SetWindowPos(main, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        DockModernLayoutBelow(playlist, main);
        DockModernLayoutBelow(video, playlist);
        ASSERT_EQ(Rect(playlist).bottom, Rect(video).top);
        ASSERT_EQ(Rect(playlist).left, Rect(video).left);
        g_engineCalls.clear();
        SetModernLayoutText(playlist, L"nodock", c.playlistNodock);
        SetModernLayoutText(video, L"NoDock", c.videoNodock);
        EXPECT_TRUE(g_engineCalls.empty()) << c.what;
        RECT mainBefore = Rect(main), playlistBefore = Rect(playlist), videoBefore = Rect(video);
        ClearHostRecords();
        Drag(main, kMainTitle, dx, dy);
        EXPECT_TRUE(At(Shifted(mainBefore, dx, dy), Rect(main))) << c.what;
        EXPECT_TRUE(At(c.playlistMoves ? Shifted(playlistBefore, dx, dy) : playlistBefore, Rect(playlist))) << c.what;
        EXPECT_TRUE(At(c.videoMoves ? Shifted(videoBefore, dx, dy) : videoBefore, Rect(video))) << c.what;
        EXPECT_EQ((Strings{"modern main drag"}), Actions()) << c.what;
    }
    // The text as 542 reads it; an unknown name is not stored.
    SetModernLayoutText(video, L"lockto", L"main");
    Obj* gui = Gui(EngineWindow(WindowService(), video));
    EXPECT_EQ(L"1", Text(StoredText(gui, L"nodock")));
    EXPECT_EQ(1, ModernLayoutSwitches(video).nodock);
    EXPECT_EQ(-1, XmlIndex(Xml(gui), L"lockto"));
    EXPECT_EQ(Strings(), g_engineFaults);
}

}  // namespace
