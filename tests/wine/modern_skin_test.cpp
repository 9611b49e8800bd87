// Locks on the player's modern skins, end to end: the stand-in's skin engine
// with its layouts and engine objects, the real DLL, real SendInput gestures
// and the real dialog. Modifier keys are set with SetKeyboardState: a sent Alt
// can start menu mode under Wine.
#include "plugin_fixture.h"

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "player_menus.h"
#include "resources/resource.h"
#include "skin_engine.h"

// The stand-in's switches type lives in the global namespace: so does its printer.
std::ostream& operator<<(std::ostream& out, const ModernSwitches& s)
{
    return out << "{mover " << s.mover << ", resizable " << s.resizable << ", scalable " << s.scalable << ", nodock "
               << s.nodock << "}";
}

namespace {

typedef std::vector<std::string> Strings;

// The four switches as a lock sets them, and as a move lock alone sets them
// over the skin's own resizable and scalable.
ModernSwitches MoveLocked(const ModernSwitches& own)
{
    return ModernSwitches{0, own.resizable, own.scalable, 1};
}
const ModernSwitches kFullyLocked = {0, 0, 0, 1};

struct Outcome {
    bool moved;
    bool resized;
    bool scaled;
};

bool operator==(const Outcome& a, const Outcome& b)
{
    return a.moved == b.moved && a.resized == b.resized && a.scaled == b.scaled;
}

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "{moved " << o.moved << ", resized " << o.resized << ", scaled " << o.scaled << "}";
}

const Outcome kStill = {false, false, false};
const Outcome kMoves = {true, false, false};
const Outcome kResizes = {false, true, false};
const Outcome kResizesAndMoves = {true, true, false};  // from the left or top edge
const Outcome kScales = {false, true, true};

// Alt, Shift or Ctrl in the thread's key state, as the engine reads it at a press.
void SetModifier(int key, bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE state = down ? 0x80 : 0;
    keys[key] = state;
    if (key == VK_MENU) keys[VK_LMENU] = state;
    if (key == VK_SHIFT) keys[VK_LSHIFT] = state;
    if (key == VK_CONTROL) keys[VK_LCONTROL] = state;
    SetKeyboardState(keys);
}

struct LayoutName {
    ModernContainer container;
    const char* name;
};

const LayoutName kMainNormal = {kMainContainer, "normal"};
const LayoutName kMainShade = {kMainContainer, "shade"};
const LayoutName kPlaylistLayout = {kPlaylistContainer, "normal"};
const LayoutName kLibraryLayout = {kLibraryContainer, "normal"};

// Press points in layout pixels. Winamp Modern: main 400x120 (shade 400x24),
// playlist 400x200, library 420x300, each with a title strip at the top and
// a resizer in the lower-right corner. Bento: one main layout 760x480,
// resizable from its corner and its four edges.
const POINT kModernTitle = {150, 8};
const POINT kShadeTitle = {100, 10};
const POINT kMainCorner = {394, 114};
const POINT kPlaylistCorner = {394, 194};
const POINT kLibraryCorner = {414, 294};
const POINT kBentoTitle = {400, 12};
const POINT kBentoCorner = {754, 474};
const POINT kBentoLeftEdge = {1, 240};
const POINT kBentoTopEdge = {400, 1};
const POINT kBentoPlay = {210, 12};
const POINT kModernPlay = {50, 70};

const POINT kDragBy = {60, 40};
const POINT kGrowBy = {50, 30};
const POINT kLeftBy = {-40, 0};
const POINT kUpBy = {0, -30};

class ModernLocks : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        g_hostMouse = true;
        g_engineFaults.clear();
        g_engineCalls.clear();
    }

    void TearDown() override
    {
        SetModifier(VK_MENU, false);
        SetModifier(VK_SHIFT, false);
        SetModifier(VK_CONTROL, false);
        Stop();
        EXPECT_EQ(Strings(), g_engineFaults) << "calls the player would not survive";
        if (menus_) StopPlayerMenus();
        ResetModernSkin();
        PluginTest::TearDown();
    }

    // The skin loaded as the player has it before plug-ins load, then init.
    int StartIn(ModernSkin skin, const char* flags, bool hasService = true)
    {
        EXPECT_TRUE(StartModernSkin(skin, hasService));
        PumpMessages(50);
        return Start(flags);
    }

    // A fresh run of the player: quit, the engine rebuilt, the DLL loaded again.
    void Restart(ModernSkin skin, const char* flags)
    {
        Stop();
        ResetModernSkin();
        ASSERT_TRUE(Reload());
        ASSERT_EQ(0, StartIn(skin, flags));
    }

    static HWND Layout(const LayoutName& l) { return ModernLayout(l.container, l.name); }

    // A left-button gesture on a layout from a point by an offset; what it did
    // to the layout's place, size and scale.
    static Outcome Gesture(HWND layout, POINT press, POINT by, bool doubleClick = false)
    {
        RECT before, after;
        GetWindowRect(layout, &before);
        int scale = ModernLayoutScale(layout);
        POINT from = {before.left + press.x, before.top + press.y};
        PlayMouseGesture(from, POINT{from.x + by.x, from.y + by.y}, doubleClick);
        GetWindowRect(layout, &after);
        Outcome o;
        o.moved = after.left != before.left || after.top != before.top;
        o.resized = after.right - after.left != before.right - before.left ||
                    after.bottom - after.top != before.bottom - before.top;
        o.scaled = ModernLayoutScale(layout) != scale;
        return o;
    }

    // A plug-in's frame shown after init, hosted in a container of its own
    // (the engine's reset destroys it).
    static HWND OpenFrame(const char* title)
    {
        HWND frame = OpenModernFrame(title);
        PumpMessages(50);
        return frame;
    }

    bool menus_ = false;  // the player's menus started too

    static POINT TopLeft(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return POINT{r.left, r.top};
    }
};

// ---- gestures on each kind of layout ------------------------------------------

const struct {
    const char* what;
    ModernSkin skin;
    const char* flags;
    LayoutName layout;
    POINT press, by;
    int modifier;  // 0, or the key held at the press
    Outcome expected;
} kGestures[] = {
    // Winamp Modern's main container: the main window's move lock.
    {"main: title, locked", kWinampModernSkin, "10000000", kMainNormal, kModernTitle, kDragBy, 0, kStill},
    {"main: title, free", kWinampModernSkin, "00000000", kMainNormal, kModernTitle, kDragBy, 0, kMoves},
    {"main: the main window has no size lock", kWinampModernSkin, "11111111", kMainNormal, kMainCorner, kGrowBy,
     0, kResizes},
    {"main shade: title, locked", kWinampModernSkin, "10000000", kMainShade, kShadeTitle, kDragBy, 0, kStill},
    {"main shade: title, free", kWinampModernSkin, "00000000", kMainShade, kShadeTitle, kDragBy, 0, kMoves},
    // Bento's one main layout shows the playlist and the library: their locks too.
    {"bento: title, playlist move lock only", kBentoSkin, "00100000", kMainNormal, kBentoTitle, kDragBy, 0, kStill},
    {"bento: title, playlist size lock only", kBentoSkin, "00000100", kMainNormal, kBentoTitle, kDragBy, 0, kStill},
    {"bento: title, library move lock only", kBentoSkin, "00001000", kMainNormal, kBentoTitle, kDragBy, 0, kStill},
    {"bento: corner, playlist size lock", kBentoSkin, "00000100", kMainNormal, kBentoCorner, kGrowBy, 0, kStill},
    {"bento: corner with Alt, playlist size lock", kBentoSkin, "00000100", kMainNormal, kBentoCorner, kGrowBy,
     VK_MENU, kStill},
    {"bento: left edge, playlist size lock", kBentoSkin, "00000100", kMainNormal, kBentoLeftEdge, kLeftBy, 0,
     kStill},
    {"bento: top edge, playlist size lock", kBentoSkin, "00000100", kMainNormal, kBentoTopEdge, kUpBy, 0, kStill},
    {"bento: corner, move locks only", kBentoSkin, "11111000", kMainNormal, kBentoCorner, kGrowBy, 0, kResizes},
    {"bento: title, video locks only (not shown)", kBentoSkin, "00010010", kMainNormal, kBentoTitle, kDragBy, 0,
     kMoves},
    {"bento: title, free", kBentoSkin, "00000000", kMainNormal, kBentoTitle, kDragBy, 0, kMoves},
    {"bento: corner, free", kBentoSkin, "00000000", kMainNormal, kBentoCorner, kGrowBy, 0, kResizes},
    {"bento: corner with Alt, free", kBentoSkin, "00000000", kMainNormal, kBentoCorner, kGrowBy, VK_MENU, kScales},
    {"bento: left edge, free", kBentoSkin, "00000000", kMainNormal, kBentoLeftEdge, kLeftBy, 0, kResizesAndMoves},
    {"bento: top edge, free", kBentoSkin, "00000000", kMainNormal, kBentoTopEdge, kUpBy, 0, kResizesAndMoves},
    // Winamp Modern's playlist and library containers.
    {"playlist: title, move lock", kWinampModernSkin, "00100000", kPlaylistLayout, kModernTitle, kDragBy, 0, kStill},
    {"playlist: corner, move lock", kWinampModernSkin, "00100000", kPlaylistLayout, kPlaylistCorner, kGrowBy, 0,
     kResizes},
    {"playlist: corner, size lock", kWinampModernSkin, "00000100", kPlaylistLayout, kPlaylistCorner, kGrowBy, 0,
     kStill},
    {"playlist: corner with Alt, size lock", kWinampModernSkin, "00000100", kPlaylistLayout, kPlaylistCorner, kGrowBy,
     VK_MENU, kStill},
    {"playlist: title, free", kWinampModernSkin, "00000000", kPlaylistLayout, kModernTitle, kDragBy, 0, kMoves},
    {"playlist: corner, free", kWinampModernSkin, "00000000", kPlaylistLayout, kPlaylistCorner, kGrowBy, 0,
     kResizes},
    {"library: title, move lock", kWinampModernSkin, "00001000", kLibraryLayout, kModernTitle, kDragBy, 0, kStill},
    {"library: corner, move lock", kWinampModernSkin, "00001000", kLibraryLayout, kLibraryCorner, kGrowBy, 0,
     kResizes},
    {"library: corner, size lock", kWinampModernSkin, "00000001", kLibraryLayout, kLibraryCorner, kGrowBy, 0, kStill},
    {"library: corner with Alt, size lock", kWinampModernSkin, "00000001", kLibraryLayout, kLibraryCorner, kGrowBy,
     VK_MENU, kStill},
    {"library: title, other kinds locked", kWinampModernSkin, "11110110", kLibraryLayout, kModernTitle, kDragBy, 0,
     kMoves},
    {"library: corner, free", kWinampModernSkin, "00000000", kLibraryLayout, kLibraryCorner, kGrowBy, 0, kResizes},
};

TEST_F(ModernLocks, EachLayoutFollowsTheLocksOfWhatItShows)
{
    for (const auto& c : kGestures) {
        Restart(c.skin, c.flags);
        if (strcmp(c.layout.name, "normal") != 0) ShowModernLayout(c.layout.container, c.layout.name);
        HWND layout = Layout(c.layout);
        ASSERT_TRUE(layout != nullptr) << c.what;
        if (c.modifier) SetModifier(c.modifier, true);
        Outcome o = Gesture(layout, c.press, c.by);
        if (c.modifier) SetModifier(c.modifier, false);
        EXPECT_EQ(c.expected, o) << c.what;
    }
}

// The engine's own buttons and double-clicks work on locked layouts: the
// switches stop drags, resizes and scales only.
TEST_F(ModernLocks, ButtonsAndWindowshadeWorkOnLockedLayouts)
{
    ASSERT_EQ(0, StartIn(kBentoSkin, kAllLocked));
    g_actions.clear();
    EXPECT_EQ(kStill, Gesture(Layout(kMainNormal), kBentoPlay, POINT{0, 0}));
    EXPECT_EQ(Strings({"modern main button Play"}), g_actions);

    Restart(kWinampModernSkin, kAllLocked);
    g_actions.clear();
    EXPECT_EQ(kStill, Gesture(Layout(kMainNormal), kModernPlay, POINT{0, 0}));
    EXPECT_EQ(Strings({"modern main button Play"}), g_actions);
    // A double-click on the locked title shows the shade layout, which is locked too.
    g_actions.clear();
    Gesture(Layout(kMainNormal), kModernTitle, POINT{0, 0}, true);
    EXPECT_EQ(Strings({"modern main dblclk Title"}), g_actions);
    HWND shade = Layout(kMainShade);
    ASSERT_TRUE(IsWindowVisible(shade));
    EXPECT_EQ(kStill, Gesture(shade, kShadeTitle, kDragBy));
}

// A main-container drag carries the layouts docked to it (with Alt: every
// visible layout), but never a locked one.
TEST_F(ModernLocks, LockedLayoutsStayWhenANeighbourIsDragged)
{
    const struct {
        const char* flags;
        int modifier;
        bool playlistFollows, libraryFollows;
    } cases[] = {
        {"00000000", 0, true, false},        {"00000000", VK_MENU, true, true},
        {"00100000", 0, false, false},       {"00100000", VK_MENU, false, true},
        {"00000100", VK_MENU, false, true},  {"00001001", VK_MENU, true, false},
    };
    for (const auto& c : cases) {
        Restart(kWinampModernSkin, c.flags);
        HWND main = Layout(kMainNormal), playlist = Layout(kPlaylistLayout), library = Layout(kLibraryLayout);
        POINT playlistAt = TopLeft(playlist), libraryAt = TopLeft(library);
        if (c.modifier) SetModifier(c.modifier, true);
        Outcome o = Gesture(main, kModernTitle, kDragBy);
        if (c.modifier) SetModifier(c.modifier, false);
        EXPECT_TRUE(o.moved) << c.flags << " modifier " << c.modifier;
        POINT p = TopLeft(playlist), l = TopLeft(library);
        EXPECT_EQ(c.playlistFollows, p.x != playlistAt.x || p.y != playlistAt.y) << c.flags << " " << c.modifier;
        EXPECT_EQ(c.libraryFollows, l.x != libraryAt.x || l.y != libraryAt.y) << c.flags << " " << c.modifier;
    }
}

// Ctrl held at a press opens the layout for that press only.
TEST_F(ModernLocks, CtrlLetsOnePressThrough)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND main = Layout(kMainNormal), playlist = Layout(kPlaylistLayout);
    ModernSwitches own = ModernLayoutSwitches(playlist);
    ASSERT_EQ(0, Start(kAllLocked));
    SetModifier(VK_CONTROL, true);
    EXPECT_EQ(kMoves, Gesture(main, kModernTitle, kDragBy));
    EXPECT_EQ(kResizes, Gesture(playlist, kPlaylistCorner, kGrowBy));
    SetModifier(VK_CONTROL, false);
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist)) << "closed again after the press";
    EXPECT_EQ(kStill, Gesture(main, kModernTitle, kDragBy));
    EXPECT_EQ(kStill, Gesture(playlist, kPlaylistCorner, kGrowBy));
    EXPECT_EQ(kStill, Gesture(playlist, kModernTitle, kDragBy));
    Stop();
    EXPECT_EQ(own, ModernLayoutSwitches(playlist));
}

// A player that peeks at a press before it takes it: the peek changes
// nothing, and the Ctrl press, handled once, stays open until the drag it
// started has begun.
TEST_F(ModernLocks, APressSeenTwiceIsOnePress)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked));
    HWND main = Layout(kMainNormal);
    POINT from = TopLeft(main);
    from.x += kModernTitle.x;
    from.y += kModernTitle.y;
    MovePointerTo(from);
    PumpMessages(30);
    ClickMouseButton(kRightButton);
    PumpMessages(30);
    SetModifier(VK_CONTROL, true);
    PressMouseButton(kLeftButton);
    MSG msg;
    bool peeked = false;
    for (int i = 0; i < 100 && !peeked; ++i) {
        peeked = PeekMessageW(&msg, main, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) != FALSE;
        if (!peeked) Sleep(5);
    }
    ASSERT_TRUE(peeked);
    EXPECT_EQ(0, ModernLayoutSwitches(main).mover) << "still locked while only peeked at";
    PumpMessages(30);
    SetModifier(VK_CONTROL, false);
    MovePointerInSteps(from, POINT{from.x + kDragBy.x, from.y + kDragBy.y}, 5);
    ReleaseMouseButton(kLeftButton);
    PumpMessages(60);
    POINT to = TopLeft(main);
    EXPECT_EQ(from.x - kModernTitle.x + kDragBy.x, to.x);
    EXPECT_EQ(from.y - kModernTitle.y + kDragBy.y, to.y);
    EXPECT_EQ(0, ModernLayoutSwitches(main).mover) << "closed after the press";
}

// A press that a skin's script held back is replayed with SendMessage, which
// no hook sees: it meets the switches the locks ask for at that moment, even
// when a script turned them back on in between, and Ctrl still lets it
// through.
TEST_F(ModernLocks, APressReplayedWithSendMessageMeetsTheLocks)
{
    const struct {
        bool ctrl;
        Strings actions;
    } cases[] = {
        {false, {}},
        {true, {"modern main drag"}},
        {false, {}},
    };
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND main = Layout(kMainNormal);
    ModernSwitches own = ModernLayoutSwitches(main);
    ASSERT_EQ(0, Start(kAllLocked));
    const LPARAM at = MAKELPARAM(kModernTitle.x, kModernTitle.y);
    for (const auto& c : cases) {
        SetModernLayoutSwitches(main, own);  // the skin's script, while it held the press back
        SendMessageW(main, WM_RBUTTONDOWN, MK_RBUTTON, at);  // pairs with no earlier press
        SendMessageW(main, WM_RBUTTONUP, 0, at);
        SetModifier(VK_CONTROL, c.ctrl);
        g_actions.clear();
        SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, at);
        EXPECT_EQ(c.actions, g_actions) << "ctrl " << c.ctrl;
        SendMessageW(main, WM_LBUTTONUP, 0, at);
        SetModifier(VK_CONTROL, false);
        EXPECT_EQ(MoveLocked(own), ModernLayoutSwitches(main)) << "ctrl " << c.ctrl << ": locked after the release";
    }
}

// ---- layouts that appear after init ---------------------------------------------

TEST_F(ModernLocks, AContainerOpenedAfterInitIsLockedAtTheFirstPress)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, "00001000"));
    HWND frame = OpenFrame("Later");
    ASSERT_TRUE(frame != nullptr);
    HWND layout = ModernLayout(kFrameContainer);
    ASSERT_TRUE(layout != nullptr);
    ModernSwitches own = ModernLayoutSwitches(layout);
    EXPECT_EQ(kStill, Gesture(layout, kModernTitle, kDragBy));
    EXPECT_EQ(MoveLocked(own), ModernLayoutSwitches(layout));
    // Closed, its objects die; the next one opened is locked as well.
    CloseModernFrame(frame);
    PumpMessages(50);
    OpenFrame("Again");
    layout = ModernLayout(kFrameContainer);
    EXPECT_EQ(kStill, Gesture(layout, kModernTitle, kDragBy));
    Stop();
    EXPECT_EQ(own, ModernLayoutSwitches(layout));
}

TEST_F(ModernLocks, EveryLayoutOfANewSkinIsLockedAtTheFirstPress)
{
    const struct {
        const char* what;
        ModernSkin from, to;
        const char* flags;
        LayoutName layout;
        POINT press, by;
    } cases[] = {
        {"modern to bento, playlist move lock", kWinampModernSkin, kBentoSkin, "00100000", kMainNormal, kBentoTitle,
         kDragBy},
        {"bento to modern, playlist size lock", kBentoSkin, kWinampModernSkin, "00000100", kPlaylistLayout,
         kPlaylistCorner, kGrowBy},
        {"bento to modern, main move lock", kBentoSkin, kWinampModernSkin, "10000000", kMainNormal, kModernTitle,
         kDragBy},
        {"classic at start, then modern", kClassicSkin, kWinampModernSkin, "10000000", kMainNormal, kModernTitle,
         kDragBy},
        {"classic at start, then bento", kClassicSkin, kBentoSkin, "00000001", kMainNormal, kBentoCorner, kGrowBy},
    };
    for (const auto& c : cases) {
        Restart(c.from, c.flags);
        SwitchModernSkin(c.to);
        PumpMessages(100);
        HWND layout = Layout(c.layout);
        ASSERT_TRUE(layout != nullptr) << c.what;
        EXPECT_EQ(kStill, Gesture(layout, c.press, c.by)) << c.what;
    }
}

// Back to a classic skin the window service stays, with no layouts; the
// classic windows are locked as ever, and the next modern skin is locked again.
TEST_F(ModernLocks, AClassicSkinBetweenTwoModernOnes)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked));
    SwitchModernSkin(kClassicSkin);
    PumpMessages(100);
    EXPECT_FALSE(Passes(HostWindow(kHostMain), 100, 5));
    SwitchModernSkin(kBentoSkin);
    PumpMessages(100);
    EXPECT_EQ(kStill, Gesture(Layout(kMainNormal), kBentoTitle, kDragBy));
}

// A layout docked as a toolbar gets a new window handle for the same engine
// objects: still locked, and its own values (not ours) come back at quit.
TEST_F(ModernLocks, ARecreatedHandleKeepsItsLayoutsOwnValues)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND playlist = Layout(kPlaylistLayout);
    ModernSwitches own = ModernLayoutSwitches(playlist);
    ASSERT_EQ(0, Start(kAllLocked));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));
    HWND fresh = RecreateModernLayout(playlist);
    ASSERT_TRUE(fresh != nullptr);
    EXPECT_EQ(kStill, Gesture(fresh, kModernTitle, kDragBy));
    EXPECT_EQ(kStill, Gesture(fresh, kPlaylistCorner, kGrowBy));
    // Recreated again: still the same objects, still our entry for them.
    fresh = RecreateModernLayout(fresh);
    EXPECT_EQ(kStill, Gesture(fresh, kModernTitle, kDragBy));
    Stop();
    EXPECT_EQ(own, ModernLayoutSwitches(fresh));
}

// Whether the window's procedure is code of this run's copy of the DLL.
bool RunsThrough(HMODULE copy, HWND hwnd)
{
    HMODULE module = 0;
    LPCWSTR procedure = (LPCWSTR)GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       procedure, &module);
    return module == copy;
}

BOOL CALLBACK AddTopLevelSkinWindow(HWND hwnd, LPARAM list)
{
    WCHAR name[32] = {};
    GetClassNameW(hwnd, name, 32);
    if (!lstrcmpW(name, L"BaseWindow_RootWnd")) ((std::vector<HWND>*)list)->push_back(hwnd);
    return TRUE;
}

// Every top-level window of the engine's class on this thread, hidden ones too.
std::vector<HWND> TopLevelSkinWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), AddTopLevelSkinWindow, (LPARAM)&windows);
    return windows;
}

WNDPROC g_belowOnTop;
LRESULT CALLBACK SubclassOnTopOfOurs(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(g_belowOnTop, hwnd, message, wParam, lParam);
}

// Layout windows made after init (a container opened later, a recreated
// handle) run through the plug-in before their first press, so that a press
// there meets the locks even when a script freed the layout meanwhile; the
// host children inside layouts never do. After quit no window runs through
// it, but one where another subclass sits on top of ours: there ours stays,
// handing messages on.
TEST_F(ModernLocks, LayoutsAreSubclassedFromTheirCreationUntilQuit)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked));
    const HMODULE copy = LoadedCopy();
    for (const LayoutName& l : {kMainNormal, kMainShade, kPlaylistLayout, kLibraryLayout}) {
        EXPECT_TRUE(RunsThrough(copy, Layout(l))) << l.container << " " << l.name;
    }

    OpenFrame("Later");
    HWND later = ModernLayout(kFrameContainer);
    ASSERT_TRUE(later != nullptr);
    EXPECT_TRUE(RunsThrough(copy, later)) << "before its first press";
    for (HWND host : ModernHosts(later)) EXPECT_FALSE(RunsThrough(copy, host)) << "a child window";
    ModernSwitches laterOwn = ModernLayoutSwitches(later);
    laterOwn.mover = 1;
    laterOwn.nodock = 0;
    SetModernLayoutSwitches(later, laterOwn);
    EXPECT_EQ(kStill, Gesture(later, kModernTitle, kDragBy));

    HWND playlist = Layout(kPlaylistLayout);
    HWND fresh = RecreateModernLayout(playlist);
    ASSERT_TRUE(fresh != nullptr);
    EXPECT_TRUE(RunsThrough(copy, fresh)) << "before its first press";
    SetModernLayoutSwitches(fresh, ModernSwitches{1, 1, 1, 0});
    EXPECT_EQ(kStill, Gesture(fresh, kModernTitle, kDragBy));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(fresh));

    HWND library = Layout(kLibraryLayout);
    g_belowOnTop = (WNDPROC)SetWindowLongPtrW(library, GWLP_WNDPROC, (LONG_PTR)SubclassOnTopOfOurs);
    HWND menu = OpenModernMenu();
    Stop();

    std::vector<HWND> windows = TopLevelSkinWindows();
    for (HWND hwnd : {playlist, fresh, later, library, menu}) {
        EXPECT_NE(windows.end(), std::find(windows.begin(), windows.end(), hwnd)) << "every kind looked at";
    }
    for (HWND hwnd : windows) {
        if (hwnd == library) continue;
        EXPECT_FALSE(RunsThrough(copy, hwnd)) << hwnd;
        EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_WNDPROC), GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) << hwnd;
    }
    EXPECT_EQ((LONG_PTR)SubclassOnTopOfOurs, GetWindowLongPtrW(library, GWLP_WNDPROC));
    HMODULE below = 0;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCWSTR)g_belowOnTop, &below);
    EXPECT_EQ(copy, below) << "ours stays under the other subclass";
    EXPECT_EQ(kMoves, Gesture(library, kModernTitle, kDragBy)) << "handed on, and free after quit";
    SetWindowLongPtrW(library, GWLP_WNDPROC, (LONG_PTR)g_belowOnTop);
    CloseModernMenu(menu);
}

// ---- the dialog and quit ----------------------------------------------------------

// Opens the real dialog through the record and runs the script inside its
// modal loop; the script ends it.
void RunDialog(std::function<void(HWND)> script)
{
    EXPECT_TRUE(RunConfigDialog(script).scriptRan);
}

// Every click in the dialog, its OK and its Cancel reach every layout at once,
// with no press in between.
TEST_F(ModernLocks, DialogChangesReachEveryLayoutAtOnce)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND main = Layout(kMainNormal), shade = Layout(kMainShade), playlist = Layout(kPlaylistLayout);
    ModernSwitches mainOwn = ModernLayoutSwitches(main), shadeOwn = ModernLayoutSwitches(shade);
    ModernSwitches playlistOwn = ModernLayoutSwitches(playlist);
    ASSERT_EQ(0, Start(kAllLocked));
    EXPECT_EQ(MoveLocked(mainOwn), ModernLayoutSwitches(main));
    EXPECT_EQ(MoveLocked(shadeOwn), ModernLayoutSwitches(shade)) << "hidden layouts too";
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));

    RunDialog([&](HWND dialog) {
        ClickDialogItem(dialog, IDC_PLAYLIST_SIZE);  // move lock left
        EXPECT_EQ(MoveLocked(playlistOwn), ModernLayoutSwitches(playlist));
        ClickDialogItem(dialog, IDC_PLAYLIST_MOVE);
        EXPECT_EQ(playlistOwn, ModernLayoutSwitches(playlist));
        ClickDialogItem(dialog, IDC_MAIN_MOVE);
        EXPECT_EQ(mainOwn, ModernLayoutSwitches(main));
        EXPECT_EQ(shadeOwn, ModernLayoutSwitches(shade));
        ClickDialogItem(dialog, IDC_PLAYLIST_SIZE);
        EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));
        ClickDialogItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(MoveLocked(mainOwn), ModernLayoutSwitches(main)) << "Cancel puts the flags back";
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));

    RunDialog([&](HWND dialog) {
        ClickDialogItem(dialog, IDC_PLAYLIST_BOTH);
        ClickDialogItem(dialog, IDOK);
    });
    EXPECT_EQ(playlistOwn, ModernLayoutSwitches(playlist));
    EXPECT_EQ(kResizes, Gesture(playlist, kPlaylistCorner, kGrowBy));
    EXPECT_EQ(kMoves, Gesture(playlist, kModernTitle, kDragBy));
    EXPECT_EQ(kStill, Gesture(main, kModernTitle, kDragBy));
}

// The "Lock windows" item suspends and resumes every lock: the layouts follow
// at once.
TEST_F(ModernLocks, SuspendingTheLocksFreesEveryLayoutAtOnce)
{
    menus_ = StartPlayerMenus();
    ASSERT_TRUE(menus_);
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND main = Layout(kMainNormal), playlist = Layout(kPlaylistLayout);
    ModernSwitches mainOwn = ModernLayoutSwitches(main), playlistOwn = ModernLayoutSwitches(playlist);
    ASSERT_EQ(0, Start(kAllLocked));
    SendMessageA(HostWindow(kHostMain), WM_COMMAND, kFirstReservedId, 0);
    EXPECT_EQ(mainOwn, ModernLayoutSwitches(main));
    EXPECT_EQ(playlistOwn, ModernLayoutSwitches(playlist));
    EXPECT_EQ(kMoves, Gesture(main, kModernTitle, kDragBy));
    SendMessageA(HostWindow(kHostMain), WM_COMMAND, kFirstReservedId, 0);
    EXPECT_EQ(MoveLocked(mainOwn), ModernLayoutSwitches(main));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));
    EXPECT_EQ(kStill, Gesture(main, kModernTitle, kDragBy));
}

// Locks turned on in the dialog from none at all hold on a layout opened after.
TEST_F(ModernLocks, LocksTurnedOnInTheDialogHoldOnLayoutsOpenedLater)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kNoneLocked));
    RunDialog([](HWND dialog) {
        ClickDialogItem(dialog, IDC_GEN_MOVE);
        ClickDialogItem(dialog, IDOK);
    });
    OpenFrame("Later");
    EXPECT_EQ(kStill, Gesture(ModernLayout(kFrameContainer), kModernTitle, kDragBy));
    EXPECT_EQ(kMoves, Gesture(Layout(kMainNormal), kModernTitle, kDragBy));
}

// Quit gives every layout its own four values back: the skin's, the ones its
// scripts set, defaults where the skin never set a name.
TEST_F(ModernLocks, QuitPutsBackEveryLayoutsOwnValues)
{
    for (ModernSkin skin : {kWinampModernSkin, kBentoSkin}) {
        Stop();
        ResetModernSkin();
        ASSERT_TRUE(Reload());
        ASSERT_TRUE(StartModernSkin(skin));
        PumpMessages(50);
        std::vector<HWND> layouts;
        for (const LayoutName& l : {kMainNormal, kMainShade, kPlaylistLayout, kLibraryLayout}) {
            if (Layout(l)) layouts.push_back(Layout(l));
        }
        // A skin script turned one layout's mover off before we came.
        ModernSwitches scripted = ModernLayoutSwitches(layouts.back());
        scripted.mover = 0;
        SetModernLayoutSwitches(layouts.back(), scripted);
        std::vector<ModernSwitches> own;
        for (HWND l : layouts) own.push_back(ModernLayoutSwitches(l));

        ASSERT_EQ(0, Start(kAllLocked));
        for (HWND l : layouts) EXPECT_EQ(0, ModernLayoutSwitches(l).mover) << skin;
        SetModifier(VK_CONTROL, true);
        Gesture(layouts[0], skin == kBentoSkin ? kBentoTitle : kModernTitle, kDragBy);
        SetModifier(VK_CONTROL, false);
        Gesture(layouts[0], skin == kBentoSkin ? kBentoTitle : kModernTitle, kDragBy);
        Stop();
        for (size_t i = 0; i < layouts.size(); ++i) EXPECT_EQ(own[i], ModernLayoutSwitches(layouts[i])) << skin << " " << i;
    }
}

// ---- gestures and layouts that come and go --------------------------------------------

// A layout made after another died can get the dead one's objects' addresses
// (the engine's heap hands the block back), and the engine then answers for
// that address again. The library's skin stores "nodock" 1 and its layout is
// locked; it closes, and the video's layout is built in its memory: locked at
// its first press, it gets its own values back at quit, never the library's.
TEST_F(ModernLocks, ANewLayoutAtADeadOnesAddressGetsItsOwnValues)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND library = Layout(kLibraryLayout);
    SetModernLayoutText(library, L"nodock", L"1");
    ASSERT_EQ(0, Start(kAllLocked));
    EXPECT_EQ(kStill, Gesture(library, kModernTitle, kDragBy));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(library));

    BuildNextLayoutInStorageOf(library);
    CloseModernFrame(ModernLibraryFrame());
    PumpMessages(50);
    ASSERT_FALSE(IsWindow(library)) << "its container closed";
    HWND video = ShowModernVideo();
    ASSERT_TRUE(video != nullptr);
    const ModernSwitches own = ModernLayoutSwitches(video);
    EXPECT_EQ(0, own.nodock);
    EXPECT_EQ(kStill, Gesture(video, kModernTitle, kDragBy));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(video));
    Stop();
    EXPECT_EQ(own, ModernLayoutSwitches(video)) << "the video layout's own values, not the library's";
    EXPECT_TRUE(g_engineFaults.empty());
}

// Ctrl makes the gesture the player's own, whole: a drag of the main layout
// carries the layouts docked to it although each is locked, a resize of the
// playlist resizes it; afterwards every lock holds again.
TEST_F(ModernLocks, CtrlMovesTheDockedGroupAsThePlayerDoes)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked));
    HWND main = Layout(kMainNormal);
    HWND playlist = Layout(kPlaylistLayout);
    HWND video = ShowModernVideo();
    ASSERT_TRUE(video != nullptr);
    DockModernLayoutBelow(playlist, main);
    DockModernLayoutBelow(video, playlist);
    const HWND group[] = {main, playlist, video};
    POINT before[3];
    for (int i = 0; i < 3; ++i) before[i] = TopLeft(group[i]);

    SetModifier(VK_CONTROL, true);
    EXPECT_EQ(kMoves, Gesture(main, kModernTitle, kDragBy));
    SetModifier(VK_CONTROL, false);
    for (int i = 0; i < 3; ++i) {
        POINT after = TopLeft(group[i]);
        EXPECT_EQ(before[i].x + kDragBy.x, after.x) << i;
        EXPECT_EQ(before[i].y + kDragBy.y, after.y) << i;
    }
    SetModifier(VK_CONTROL, true);
    EXPECT_EQ(kResizes, Gesture(playlist, kPlaylistCorner, kGrowBy));
    SetModifier(VK_CONTROL, false);

    for (HWND layout : group) EXPECT_EQ(kStill, Gesture(layout, kModernTitle, kDragBy)) << layout;
    EXPECT_EQ(kStill, Gesture(playlist, kPlaylistCorner, kGrowBy));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(playlist));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(video));
    EXPECT_TRUE(g_engineFaults.empty());
}

// A layout whose container closes in the middle of its Ctrl gesture, while
// it holds the capture: from its WM_DESTROY on it gets no engine call (the
// stand-in records any as a fault), and the other layouts are locked again.
TEST_F(ModernLocks, ALayoutClosedDuringItsGestureGetsNoCallOnceDying)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked));
    HWND video = ShowModernVideo();
    ASSERT_TRUE(video != nullptr);
    CloseModernVideoAtNextMove();
    SetModifier(VK_CONTROL, true);
    Gesture(video, kModernTitle, kDragBy);
    SetModifier(VK_CONTROL, false);
    EXPECT_FALSE(IsWindow(video));
    EXPECT_TRUE(g_engineFaults.empty()) << g_engineFaults.front();
    EXPECT_EQ(kStill, Gesture(Layout(kMainNormal), kModernTitle, kDragBy));
    EXPECT_EQ(kFullyLocked, ModernLayoutSwitches(Layout(kPlaylistLayout)));
    EXPECT_TRUE(g_engineFaults.empty());
}

// ---- after quit ------------------------------------------------------------------------

// Another plug-in's subclass, put on a window after ours: it keeps our filter
// in the window's chain after quit.
std::vector<std::pair<HWND, WNDPROC>> g_foreign;

LRESULT CALLBACK ForeignSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const auto& f : g_foreign) {
        if (f.first == hwnd) return CallWindowProcW(f.second, hwnd, message, wParam, lParam);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void PutForeignSubclass(HWND hwnd)
{
    g_foreign.push_back({hwnd, (WNDPROC)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)ForeignSubclass)});
}

void TakeForeignSubclassesOff()
{
    for (const auto& f : g_foreign) SetWindowLongPtrW(f.first, GWLP_WNDPROC, (LONG_PTR)f.second);
    g_foreign.clear();
}

bool HasForeignSubclass(HWND hwnd)
{
    for (const auto& f : g_foreign) {
        if (f.first == hwnd) return true;
    }
    return false;
}

BOOL CALLBACK AddTopLevelWindow(HWND hwnd, LPARAM list)
{
    ((std::vector<HWND>*)list)->push_back(hwnd);
    return TRUE;
}

// A plug-in that has quit is inert, also where another plug-in's subclass
// keeps its filters in a chain and the player goes on sending its messages
// while it shuts down (503, 3018, a frame shown later with 600, a layout's
// handle recreated): no request, no engine call, no window subclassed anew,
// no press swallowed, and every window drags as without the plug-in.
TEST_F(ModernLocks, NothingActsAfterQuit)
{
    for (ModernSkin skin : {kClassicSkin, kWinampModernSkin}) {
        Stop();
        ResetModernSkin();
        ASSERT_TRUE(Reload());
        DestroyHostWindows();
        ASSERT_TRUE(CreateHostWindows(true));
        ASSERT_EQ(0, StartIn(skin, kAllLocked));
        const HMODULE copy = LoadedCopy();
        HWND main = HostWindow(kHostMain);
        PutForeignSubclass(main);
        PutForeignSubclass(HostWindow(kHostPlaylist));
        if (skin != kClassicSkin) PutForeignSubclass(Layout(kLibraryLayout));
        Stop();
        ClearHostRecords();
        g_engineCalls.clear();

        SendMessageW(main, WM_USER, 0, 503);
        SendMessageW(main, WM_USER, 0, kRequestSkinChanged);
        SendMessageW(main, WM_USER, 0, 503);
        HWND later = OpenFrame("After quit");
        std::vector<HWND> windows;
        if (skin == kClassicSkin) {
            windows = {main, HostWindow(kHostEqualizer), HostWindow(kHostPlaylist), HostWindow(kHostVideo),
                       ModernLibraryFrame(), later};
        } else {
            HWND fresh = RecreateModernLayout(Layout(kPlaylistLayout));
            windows = {Layout(kMainNormal), fresh, Layout(kLibraryLayout), ModernLayout(kFrameContainer)};
        }
        for (HWND hwnd : windows) {
            ASSERT_TRUE(hwnd != nullptr) << skin;
            POINT was = TopLeft(hwnd);
            EXPECT_EQ(kMoves, Gesture(hwnd, POINT{100, 5}, kDragBy)) << skin << " " << hwnd;
            // Back in its place, so that it covers no window pressed later.
            SetWindowPos(hwnd, 0, was.x, was.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        EXPECT_TRUE(Requests().empty()) << skin;
        EXPECT_TRUE(g_engineCalls.empty()) << skin << ": " << g_engineCalls.size() << " engine calls";
        EXPECT_TRUE(g_engineFaults.empty()) << skin;

        std::vector<HWND> all;
        EnumThreadWindows(GetCurrentThreadId(), AddTopLevelWindow, (LPARAM)&all);
        all.push_back(later);
        for (HWND hwnd : all) {
            if (!HasForeignSubclass(hwnd)) EXPECT_FALSE(RunsThrough(copy, hwnd)) << skin << " " << hwnd;
        }
        TakeForeignSubclassesOff();
    }
}

// ---- what is left alone -------------------------------------------------------------

// An older player (request 3025 answers 1) or a classic skin since start: not
// one engine call, and the classic windows are locked as before.
TEST_F(ModernLocks, NoEngineCallWithoutAWindowService)
{
    ASSERT_EQ(0, StartIn(kWinampModernSkin, kAllLocked, false));
    SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);
    EXPECT_EQ(kMoves, Gesture(Layout(kMainNormal), kModernTitle, kDragBy)) << "no engine: the layouts are free";
    EXPECT_TRUE(g_engineCalls.empty());

    Stop();
    ResetModernSkin();
    ASSERT_TRUE(Reload());
    g_engineCalls.clear();
    ASSERT_EQ(0, StartIn(kClassicSkin, kAllLocked));
    SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);
    EXPECT_FALSE(Passes(HostWindow(kHostMain), 100, 5));
    Stop();
    for (const EngineCall& call : g_engineCalls) {
        EXPECT_EQ("service", call.object) << call.msg;
        EXPECT_EQ(50, call.msg);
    }
}

// A layout whose objects know none of the names, and a popup menu of the
// engine's class: neither read nor set, and no crash.
TEST_F(ModernLocks, LayoutsWithoutTheNamesAndMenusAreLeftAlone)
{
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
    PumpMessages(50);
    HWND main = Layout(kMainNormal);
    ForgetModernLayoutNames(main);
    ModernSwitches own = ModernLayoutSwitches(main);
    HWND menu = OpenModernMenu();
    ModernSwitches menuOwn = ModernLayoutSwitches(menu);
    ASSERT_EQ(0, Start(kAllLocked));
    EXPECT_EQ(kStill, Gesture(Layout(kPlaylistLayout), kModernTitle, kDragBy)) << "the others are locked";
    EXPECT_EQ(kMoves, Gesture(main, kModernTitle, kDragBy));
    Gesture(menu, POINT{20, 20}, POINT{0, 0});
    EXPECT_EQ(own, ModernLayoutSwitches(main));
    EXPECT_EQ(menuOwn, ModernLayoutSwitches(menu));
    CloseModernMenu(menu);
}

}  // namespace
