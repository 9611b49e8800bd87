// Real mouse gestures with SendInput on the stand-in, which handles the mouse
// as the player does: it claims presses on its controls, drags its windows
// from anywhere else (easy move), resizes them from their grips, runs release
// actions and double-click actions, and moves the video window when its
// picture is dragged. What it did is recorded as actions; window moves are real.
#include "plugin_fixture.h"

#include <string>

namespace {

enum Target { kMainWindow, kEqualizerWindow, kPlaylistWindow, kVideoFrame, kVideoPicture, kLibraryFrame };

struct Point {
    int x, y;
};

// A press at one point of the target window (client pixels), five pointer
// steps to a second point, and the release there. A double-click gesture
// clicks at the press point first, so that its press arrives as a double-click.
struct MouseGesture {
    const char* name;
    Target target;
    Point press;
    Point release;
    bool doubleClick;
};

typedef std::vector<std::string> Actions;

struct Outcome {
    bool moved;
    bool resized;
    Actions actions;  // consecutive repeats (one "video move" a pointer step) counted once
};

class MouseGestures : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        DestroyHostWindows();
        ASSERT_TRUE(CreateHostWindows(true));
        library_ = CreateGenFrame("Winamp Gen", "Winamp Library", 420, 352, 275, 116, true);
        ASSERT_TRUE(library_ != nullptr);
        g_hostMouse = true;
    }

    void TearDown() override
    {
        ReleaseHeldButtons();
        ReleaseKey(VK_CONTROL);
        PluginTest::TearDown();
        DestroyWindow(library_);
    }

    int StartLocked(const char* flags)
    {
        int result = Start(flags);
        SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);  // the library frame is filtered too
        return result;
    }

    HWND WindowOf(Target t) const
    {
        switch (t) {
        case kMainWindow: return HostWindow(kHostMain);
        case kEqualizerWindow: return HostWindow(kHostEqualizer);
        case kPlaylistWindow: return HostWindow(kHostPlaylist);
        case kVideoFrame:
        case kVideoPicture: return HostWindow(kHostVideo);
        case kLibraryFrame: return library_;
        }
        return 0;
    }

    // Plays one gesture. With ctrl, Ctrl is held from before the press to
    // after the release; Wine reads the modifiers again when a window moves,
    // so Ctrl is pressed again before every pointer step.
    Outcome Play(const MouseGesture& g, bool ctrl)
    {
        PlaceHostWindows();
        SetWindowPos(library_, 0, 420, 352, 275, 116, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages(30);
        ClearHostRecords();
        HWND hwnd = WindowOf(g.target);
        RECT before;
        GetWindowRect(hwnd, &before);
        POINT from = {before.left + g.press.x, before.top + g.press.y};
        POINT to = {before.left + g.release.x, before.top + g.release.y};
        MovePointerTo(from);
        PumpMessages(30);
        // A right click first: the left press that follows is never taken as
        // the second half of a double-click with the gesture before.
        ClickButtonAndPump(kRightButton);
        if (ctrl) PressKey(VK_CONTROL);
        if (g.doubleClick) ClickButtonAndPump(kLeftButton);
        PressButtonAndPump(kLeftButton);
        PumpMessages(30);
        for (int step = 1; step <= 5; ++step) {
            if (ctrl) PressKey(VK_CONTROL);
            MovePointerTo(POINT{from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
            PumpMessages(30);
        }
        ReleaseButtonAndPump(kLeftButton);
        if (ctrl) ReleaseKey(VK_CONTROL);
        PumpMessages(60);
        RECT after;
        GetWindowRect(hwnd, &after);
        Outcome o;
        o.moved = after.left != before.left || after.top != before.top;
        o.resized = after.right - after.left != before.right - before.left ||
                    after.bottom - after.top != before.bottom - before.top;
        for (const std::string& a : g_actions) {
            if (o.actions.empty() || o.actions.back() != a) o.actions.push_back(a);
        }
        return o;
    }

    HWND library_ = 0;
};

// Gestures that move or resize an unlocked window, or one pressed with Ctrl,
// and must do nothing at all to a locked one.
const struct {
    MouseGesture gesture;
    bool moves, resizes;
    Actions unlocked;  // what the player does when the press reaches it
} kDrags[] = {
    {{"main: title strip, slide over Close", kMainWindow, {100, 5}, {268, 7}, false}, true, false, {"main drag"}},
    {{"main: display, drag", kMainWindow, {150, 50}, {210, 90}, false}, true, false, {"main drag"}},
    {{"main: double-click and drag", kMainWindow, {150, 50}, {210, 90}, true}, true, false, {"main drag"}},
    // Displays that are no control of the player's: with easy move they drag.
    {{"main: bitrate display, drag", kMainWindow, {115, 45}, {175, 85}, false}, true, false, {"main drag"}},
    {{"main: visualisation while stopped, drag", kMainWindow, {50, 50}, {110, 90}, false}, true, false,
     {"main drag"}},
    {{"main: between windowshade and close, drag", kMainWindow, {263, 7}, {200, 47}, false}, true, false,
     {"main drag"}},
    {{"eq: title, slide over Close", kEqualizerWindow, {100, 5}, {268, 7}, false}, true, false, {"eq drag"}},
    {{"eq: title, release on ON", kEqualizerWindow, {100, 5}, {20, 24}, false}, true, false, {"eq drag"}},
    {{"eq: sweep over the sliders", kEqualizerWindow, {100, 25}, {250, 70}, false}, true, false, {"eq drag"}},
    {{"eq: beside a slider, drag", kEqualizerWindow, {91, 50}, {151, 90}, false}, true, false, {"eq drag"}},
    {{"pl: title, drag", kPlaylistWindow, {100, 5}, {160, 45}, false}, true, false, {"pl drag"}},
    {{"pl: grip, resize", kPlaylistWindow, {270, 111}, {320, 169}, false}, false, true, {"pl resize"}},
    {{"video: title, drag", kVideoFrame, {137, 5}, {197, 45}, false}, true, false, {"video drag", "video move"}},
    {{"video: picture, drag", kVideoPicture, {137, 100}, {197, 140}, false}, true, false, {"video move"}},
    {{"video: grip, resize", kVideoFrame, {270, 227}, {330, 290}, false}, false, true, {"video resize"}},
    {{"library: title, drag", kLibraryFrame, {100, 5}, {160, 45}, false}, true, false, {"gen drag"}},
    {{"library: title, slide over its close box", kLibraryFrame, {100, 5}, {270, 7}, false}, true, false,
     {"gen drag"}},
};

TEST_F(MouseGestures, LockedWindowsNeitherMoveNorActUnlockedOnesDo)
{
    for (const auto& c : kDrags) {
        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, StartLocked(kAllLocked));
        Outcome locked = Play(c.gesture, false);
        EXPECT_FALSE(locked.moved) << c.gesture.name;
        EXPECT_FALSE(locked.resized) << c.gesture.name;
        EXPECT_EQ(Actions(), locked.actions) << c.gesture.name;
        EXPECT_EQ(nullptr, GetCapture()) << c.gesture.name;

        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, StartLocked(kNoneLocked));
        Outcome unlocked = Play(c.gesture, false);
        EXPECT_EQ(c.moves, unlocked.moved) << c.gesture.name;
        EXPECT_EQ(c.resizes, unlocked.resized) << c.gesture.name;
        EXPECT_EQ(c.unlocked, unlocked.actions) << c.gesture.name;
    }
}

TEST_F(MouseGestures, CtrlOnThePressLetsTheGestureThrough)
{
    ASSERT_EQ(0, StartLocked(kAllLocked));
    for (const auto& c : kDrags) {
        Outcome held = Play(c.gesture, true);
        EXPECT_EQ(c.moves, held.moved) << c.gesture.name;
        EXPECT_EQ(c.resizes, held.resized) << c.gesture.name;
        EXPECT_EQ(c.unlocked, held.actions) << c.gesture.name;
    }
}

// The controls of locked windows keep working, double-clicks included.
TEST_F(MouseGestures, ControlsAndDoubleClicksOfLockedWindowsWork)
{
    const struct {
        MouseGesture gesture;
        Actions actions;
    } cases[] = {
        {{"main: click Play", kMainWindow, {48, 95}, {48, 95}, false}, {"main press Play", "main release Play"}},
        {{"main: double-click the title strip", kMainWindow, {100, 5}, {100, 5}, true}, {"main dblclk Shade"}},
        {{"main: double-click Play", kMainWindow, {48, 95}, {48, 95}, true},
         {"main press Play", "main release Play", "main press Play", "main release Play"}},
        {{"main: press Play, release on Close", kMainWindow, {48, 95}, {268, 7}, false},
         {"main press Play", "main release Close"}},
        {{"eq: click Close", kEqualizerWindow, {268, 7}, {268, 7}, false}, {"eq press Close", "eq release Close"}},
        {{"pl: click Close", kPlaylistWindow, {270, 7}, {270, 7}, false}, {"pl press Close", "pl release Close"}},
        {{"video: click 1x", kVideoFrame, {30, 210}, {30, 210}, false}, {"video press 1x", "video release 1x"}},
        {{"library: click its close box", kLibraryFrame, {270, 7}, {270, 7}, false},
         {"gen press Close", "gen release Close"}},
    };
    ASSERT_EQ(0, StartLocked(kAllLocked));
    for (const auto& c : cases) {
        Outcome o = Play(c.gesture, false);
        EXPECT_FALSE(o.moved) << c.gesture.name;
        EXPECT_EQ(c.actions, o.actions) << c.gesture.name;
    }
}

// After a swallowed gesture, also one whose capture was taken away midway,
// the next press is the player's as usual.
TEST_F(MouseGestures, NextPressAfterASwallowedGestureIsNormal)
{
    const MouseGesture title = {"title", kMainWindow, {100, 5}, {268, 7}, false};
    const MouseGesture play = {"click Play", kMainWindow, {48, 95}, {48, 95}, false};
    const Actions played = {"main press Play", "main release Play"};
    ASSERT_EQ(0, StartLocked(kAllLocked));
    EXPECT_EQ(Actions(), Play(title, false).actions);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(played, Play(play, false).actions);

    // Press on the title, then another window takes the capture and lets it go.
    HWND main = HostWindow(kHostMain);
    RECT r;
    GetWindowRect(main, &r);
    MovePointerTo(POINT{r.left + 100, r.top + 5});
    ClickButtonAndPump(kRightButton);
    PressButtonAndPump(kLeftButton);
    EXPECT_EQ(main, GetCapture());
    SetCapture(HostWindow(kHostEqualizer));
    ReleaseCapture();
    ReleaseButtonAndPump(kLeftButton);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(played, Play(play, false).actions);
}

// A stream cannot be sought: with easy move the player drags its main window
// from the position bar, so the locked window swallows that press; an entry
// with a length lets the bar seek.
TEST_F(MouseGestures, TheBarOfAStreamDoesNotDragALockedWindow)
{
    const MouseGesture bar = {"the position bar", kMainWindow, {100, 77}, {160, 77}, false};
    const struct {
        const char* what;
        const char* flags;
        LRESULT length;
        bool moved;
        Actions actions;
    } cases[] = {
        {"a stream, locked", kAllLocked, -1, false, {}},
        {"a stream, unlocked", kNoneLocked, -1, true, {"main drag"}},
        {"200 seconds, locked", kAllLocked, 200, false, {"main press Position bar"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, StartLocked(c.flags));
        g_answers.playing = 1;
        g_answers.length = c.length;
        Outcome o = Play(bar, false);
        EXPECT_EQ(c.moved, o.moved) << c.what;
        EXPECT_EQ(c.actions, o.actions) << c.what;
    }
}

// How the capture leaves a swallowed gesture while the button stays down.
enum Theft { kAnotherWindow, kCancelMode, kTakenAgain };

const struct {
    const char* how;
    Theft theft;
} kThefts[] = {
    {"another window takes the capture and lets it go", kAnotherWindow},
    {"the window is told WM_CANCELMODE", kCancelMode},
    {"the window takes the capture again itself", kTakenAgain},
};

// Where the owed release lands: on the main window's Close (which exits the
// player on a bare release), Play and minimize, and on the equalizer's ON,
// which toggles at any release.
const struct {
    const char* name;
    Target target;
    Point at;
} kReleases[] = {
    {"main Close", kMainWindow, {268, 7}},
    {"main Play", kMainWindow, {48, 95}},
    {"main minimize", kMainWindow, {248, 7}},
    {"eq ON", kEqualizerWindow, {25, 24}},
};

// A press on the main window's title strip is swallowed; the capture goes
// while the left button is still down; the pointer travels to a control of
// the player and the button comes up there. The player sees neither press
// nor release, acts on nothing and moves nothing. The right button is the
// player's all along.
TEST_F(MouseGestures, ALostCaptureStillOwesItsRelease)
{
    ASSERT_EQ(0, StartLocked(kAllLocked));
    HWND main = HostWindow(kHostMain);
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, 0);
    for (const auto& t : kThefts) {
        for (const auto& r : kReleases) {
            PlaceHostWindows();
            PumpMessages(30);
            RECT before[kHostWindowCount];
            for (int w = 0; w < kHostWindowCount; ++w) GetWindowRect(HostWindow((HostWindowId)w), &before[w]);
            RECT mainRect, target;
            GetWindowRect(main, &mainRect);
            GetWindowRect(WindowOf(r.target), &target);
            MovePointerTo(POINT{mainRect.left + 100, mainRect.top + 5});
            PumpMessages(30);
            ClickButtonAndPump(kRightButton);
            ClearHostRecords();
            PressButtonAndPump(kLeftButton);
            ASSERT_EQ(main, GetCapture()) << t.how;
            ClickButtonAndPump(kRightButton);  // during the gesture
            switch (t.theft) {
            case kAnotherWindow:
                SetCapture(other);
                ReleaseCapture();
                break;
            case kCancelMode: SendMessageW(main, WM_CANCELMODE, 0, 0); break;
            case kTakenAgain:
                SetCapture(main);
                SendMessageW(main, WM_CAPTURECHANGED, 0, (LPARAM)main);
                break;
            }
            MovePointerInSteps(POINT{mainRect.left + 100, mainRect.top + 5},
                               POINT{target.left + r.at.x, target.top + r.at.y}, 5);
            ReleaseButtonAndPump(kLeftButton);
            ClickButtonAndPump(kRightButton);  // right after it
            PumpMessages(30);
            std::string where = std::string(t.how) + ", released on " + r.name;
            EXPECT_EQ(Actions(), g_actions) << where;
            for (int w = 0; w < kHostWindowCount; ++w) {
                HWND hwnd = HostWindow((HostWindowId)w);
                EXPECT_TRUE(MessagesTo(hwnd, WM_LBUTTONDOWN).empty()) << where;
                EXPECT_TRUE(MessagesTo(hwnd, WM_LBUTTONUP).empty()) << where;
                RECT now;
                GetWindowRect(hwnd, &now);
                EXPECT_TRUE(EqualRect(&before[w], &now)) << where << ": window " << w << " moved";
            }
            size_t rights = 0;
            for (const HostMessageRecord& m : g_messages) rights += m.message == WM_RBUTTONDOWN;
            EXPECT_EQ(2u, rights) << where << ": right presses during and after the gesture";
            EXPECT_EQ(nullptr, GetCapture()) << where;
        }
    }
    DestroyWindow(other);
}

// A Ctrl press on the video window's frame starts the player's own drag,
// which moves the window through the move command: it goes on when Ctrl is
// let go before the pointer moves.
TEST_F(MouseGestures, CtrlPressOnTheVideoFrameDragsWithCtrlLetGo)
{
    ASSERT_EQ(0, StartLocked(kAllLocked));
    HWND video = HostWindow(kHostVideo);
    RECT before;
    GetWindowRect(video, &before);
    MovePointerTo(POINT{before.left + 137, before.top + 5});
    PumpMessages(30);
    ClickButtonAndPump(kRightButton);
    PressKey(VK_CONTROL);
    PressButtonAndPump(kLeftButton);
    ReleaseKey(VK_CONTROL);
    PumpMessages(30);
    MovePointerInSteps(POINT{before.left + 137, before.top + 5}, POINT{before.left + 197, before.top + 45}, 5);
    ReleaseButtonAndPump(kLeftButton);
    RECT after;
    GetWindowRect(video, &after);
    EXPECT_EQ(before.left + 60, after.left);
    EXPECT_EQ(before.top + 40, after.top);
}

}  // namespace
