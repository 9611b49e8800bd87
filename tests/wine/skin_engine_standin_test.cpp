// The stand-in's skin engine on its own, no plug-in: the engine's objects
// answer as the player's do and record every call the player would not
// survive; requests 2004 and 2005 answer for both skins; skin switches kill
// the old objects and build new layouts; a recreated layout keeps its
// objects, a popup menu is no layout, and calls on a dying or dead layout's
// objects are recorded.
#include "skin_engine_standin.h"

namespace {

using namespace engine_standin;

// ---------------------------------------------------------------- engine calls

TEST_F(SkinEngine, CallChainAnswersAsThePlayer)
{
    Obj* windows = WindowService();
    ASSERT_TRUE(windows != nullptr);
    HWND normal = ModernLayout(kMainContainer), shade = ModernLayout(kMainContainer, "shade");
    HWND playlist = ModernLayout(kPlaylistContainer), library = ModernLayout(kLibraryContainer);
    HWND host = ModernHosts(playlist)[0];
    HWND menu = OpenModernMenu();
    const struct {
        const char* what;
        HWND hwnd;
        bool engineWindow;
        bool layout;
        HWND layoutOf;  // the window of what 1003 answers
    } cases[] = {
        {"main layout", normal, true, true, normal},
        {"hidden shade layout", shade, true, true, shade},
        {"playlist layout", playlist, true, true, playlist},
        {"library layout", library, true, true, library},
        {"host child", host, true, false, playlist},
        {"popup menu", menu, true, false, menu},
        {"classic main window", HostWindow(kHostMain), false, false, nullptr},
        {"hosted classic playlist", HostWindow(kHostPlaylist), false, false, nullptr},
        {"hosted library frame", ModernLibraryFrame(), false, false, nullptr},
    };
    std::vector<Obj*> layoutWindows;
    for (const auto& c : cases) {
        Obj* window = EngineWindow(windows, c.hwnd);
        EXPECT_EQ(c.engineWindow, window != nullptr) << c.what;
        if (!window) continue;
        layoutWindows.push_back(LayoutOf(window));
        EXPECT_EQ(EngineWindow(windows, c.layoutOf), LayoutOf(window)) << c.what;
        EXPECT_EQ(c.layout, LayoutTest(window) != nullptr) << c.what;
        EXPECT_TRUE(Gui(window) != nullptr) << c.what;
        EXPECT_EQ(1, Alive(windows, window)) << c.what;
    }

    // The switches, live, through the GUI object of a layout.
    Obj* gui = Gui(EngineWindow(windows, normal));
    EXPECT_EQ(1, Mover(gui));
    SetMover(gui, 0);
    EXPECT_EQ(0, ModernLayoutSwitches(normal).mover);
    EXPECT_EQ(0, Mover(gui));
    SetParameter(gui, L"Resizable", L"0");
    SetParameter(gui, L"NODOCK", L"1");
    EXPECT_EQ((ModernSwitches{0, 0, 1, 1}), ModernLayoutSwitches(normal));
    SetParameter(gui, L"move", L"1");
    EXPECT_EQ(1, ModernLayoutSwitches(normal).mover);
    EXPECT_EQ(L"0", Text(StoredText(gui, L"resizable")));
    EXPECT_EQ(L"1", Text(StoredText(gui, L"move")));
    EXPECT_EQ(L"(null)", Text(StoredText(gui, L"scalable")));  // never set

    // The probe.
    Obj* xml = Xml(gui);
    ASSERT_TRUE(xml != nullptr);
    EXPECT_EQ(-1, XmlIndex(xml, L"lockto"));
    int index = XmlIndex(xml, L"ReSizable");
    ASSERT_GE(index, 0);
    EXPECT_EQ(L"0", Text(XmlText(xml, index)));
    EXPECT_EQ(L"(null)", Text(XmlText(xml, XmlIndex(xml, L"scalable"))));

    // What the skin set itself: the shade layout is neither resizable nor scalable.
    Obj* shadeGui = Gui(EngineWindow(windows, shade));
    EXPECT_EQ(L"0", Text(StoredText(shadeGui, L"resizable")));
    EXPECT_EQ((ModernSwitches{1, 0, 0, 0}), ModernLayoutSwitches(shade));

    // Objects that are not the window service's answer nothing to its messages.
    int unknown = 7;
    EXPECT_EQ(0, gui->dispatch(65, &unknown, nullptr, 0));
    EXPECT_EQ(7, unknown);
    EXPECT_EQ(Strings(), g_engineFaults);
    CloseModernMenu(menu);
}

// Each kind of call the player would not survive (or that reaches a skin's
// scripts) is recorded, answers nothing and changes nothing.
TEST_F(SkinEngine, WrongCallsAreRecordedAndChangeNothing)
{
    Obj* windows = WindowService();
    ASSERT_TRUE(windows != nullptr);
    Obj* service = Service();
    Obj* factory = Factory(service);
    HWND normal = ModernLayout(kMainContainer);
    Obj* window = EngineWindow(windows, normal);
    Obj* gui = Gui(window);
    Obj* xml = Xml(gui);
    ASSERT_TRUE(xml != nullptr);
    static const wchar_t* name = L"lockto";
    static const wchar_t* known = L"resizable";
    static const wchar_t* value = L"0";
    static int minusOne = -1, zero = 0;
    int result = 0;
    const wchar_t* text = nullptr;
    Obj* object = nullptr;
    void* nameValue[2] = {&name, &value};
    void* knownOnly[1] = {&known};
    void* nameOnly[1] = {&name};
    void* indexMinusOne[1] = {&minusOne};
    void* zeroParam[2] = {&zero, &zero};
    void* hwndParam[1] = {&normal};
    const struct {
        const char* what;
        Obj* object;
        int msg;
        void* retval;
        void** params;
        int nparams;
        const char* fault;
    } cases[] = {
        {"set an unknown name", gui, 540, &result, nameValue, 2, "fault: 540 unknown name lockto"},
        {"read an unknown name", gui, 542, &text, nameOnly, 1, "crash: 542 unknown name lockto"},
        {"xml text of index -1", xml, 40, &text, indexMinusOne, 1, "crash: xml 40 index -1"},
        {"mover without a result variable", gui, 810, nullptr, nullptr, 0, "crash: 810 without a result variable"},
        {"layout without a result variable", window, 1003, nullptr, nullptr, 0,
         "crash: 1003 without a result variable"},
        {"window of a handle without a result variable", windows, 65, nullptr, hwndParam, 1,
         "crash: 65 without a result variable"},
        {"read a name without parameters", gui, 542, &text, nullptr, 0, "crash: 542 missing a parameter"},
        {"set a name with one parameter", gui, 540, &result, nameValue, 1, "crash: 540 missing a parameter"},
        {"set the mover without its parameter", gui, 820, nullptr, nullptr, 0, "crash: 820 missing a parameter"},
        {"window service asked with two parameters", factory, 300, &object, zeroParam, 2,
         "crash: 300 with 2 parameters"},
    };
    ModernSwitches before = ModernLayoutSwitches(normal);
    for (const auto& c : cases) {
        g_engineFaults.clear();
        c.object->dispatch(c.msg, c.retval, c.params, c.nparams);
        EXPECT_EQ(Strings{c.fault}, g_engineFaults) << c.what;
        EXPECT_EQ(before, ModernLayoutSwitches(normal)) << c.what;
    }
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(nullptr, object);

    // A layout without the names: the probe says -1, and reading one crashes.
    ForgetModernLayoutNames(normal);
    g_engineFaults.clear();
    EXPECT_EQ(-1, XmlIndex(xml, L"resizable"));
    EXPECT_EQ(Strings(), g_engineFaults);
    gui->dispatch(542, &text, knownOnly, 1);
    EXPECT_EQ(Strings{"crash: 542 unknown name resizable"}, g_engineFaults);

    // A call from another thread than the layouts' one.
    g_engineFaults.clear();
    struct Worker {
        static DWORD WINAPI Run(void* gui)
        {
            Mover((Obj*)gui);
            return 0;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Worker::Run, gui, 0, nullptr);
    ASSERT_TRUE(thread != nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(Strings{"thread: 810 on the gui object from another thread"}, g_engineFaults);
}

// A classic skin since start: the service exists, its factory is NULL until
// a modern skin loads; an older player answers 3025 with 1.
TEST_F(SkinEngine, ClassicSkinAtStartThenModern)
{
    ResetModernSkin();
    ASSERT_TRUE(StartModernSkin(kClassicSkin));
    PumpHostMessages(50);
    Obj* service = Service();
    ASSERT_TRUE(service != nullptr);
    EXPECT_EQ(nullptr, Factory(service));
    EXPECT_EQ(0, Request((WPARAM)HostWindow(kHostMain), kRequestIsMainLayout));
    EXPECT_EQ(1, Request((WPARAM)HostWindow(kHostPlaylist), kRequestLayoutContent));
    EXPECT_EQ(nullptr, ModernLayout(kMainContainer));
    EXPECT_TRUE(IsWindowVisible(HostWindow(kHostPlaylist)));
    EXPECT_TRUE(IsWindowVisible(ModernLibraryFrame()));
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(ModernLibraryFrame(), GA_PARENT));

    SwitchModernSkin(kWinampModernSkin);
    HWND main = ModernLayout(kMainContainer);
    ASSERT_TRUE(main != nullptr);
    Obj* windows = WindowService();
    ASSERT_TRUE(windows != nullptr);
    EXPECT_TRUE(LayoutTest(EngineWindow(windows, main)) != nullptr);
    PumpHostMessages(100);
    EXPECT_EQ(ModernLayout(kPlaylistContainer), GetAncestor(HostWindow(kHostPlaylist), GA_ROOT));
    EXPECT_EQ(ModernLayout(kLibraryContainer), GetAncestor(ModernLibraryFrame(), GA_ROOT));
    EXPECT_EQ(Strings(), g_engineFaults);

    ResetModernSkin();
    ASSERT_TRUE(StartModernSkin(kWinampModernSkin, false));
    g_engineCalls.clear();
    EXPECT_EQ(kUnknownRequestAnswer, Request(0, kRequestEngineService));
    EXPECT_TRUE(g_engineCalls.empty());
}

// ---------------------------------------------------------------- requests

TEST_F(SkinEngine, LayoutRequestsAnswerForBothSkins)
{
    HWND main = HostWindow(kHostMain), playlist = HostWindow(kHostPlaylist), library = ModernLibraryFrame();
    HWND menu = OpenModernMenu();
    struct Case {
        const char* what;
        HWND asked;
        LRESULT isMain;   // 2004
        HWND content;     // 2005
    };
    const Case modern[] = {
        {"main layout", ModernLayout(kMainContainer), 1, main},
        {"shade layout", ModernLayout(kMainContainer, "shade"), 1, main},
        {"playlist layout", ModernLayout(kPlaylistContainer), 0, playlist},
        {"library layout", ModernLayout(kLibraryContainer), 0, library},
        {"host child of the playlist layout", ModernHosts(ModernLayout(kPlaylistContainer))[0], 0, playlist},
        {"hosted library frame", library, 0, library},
        {"popup menu", menu, 0, menu},
        {"hidden equalizer", HostWindow(kHostEqualizer), 0, HostWindow(kHostEqualizer)},
    };
    for (const Case& c : modern) {
        EXPECT_EQ(c.isMain, Request((WPARAM)c.asked, kRequestIsMainLayout)) << c.what;
        EXPECT_EQ((LRESULT)c.content, Request((WPARAM)c.asked, kRequestLayoutContent)) << c.what;
    }
    CloseModernMenu(menu);

    SwitchModernSkin(kBentoSkin);
    PumpHostMessages(100);
    HWND bento = ModernLayout(kMainContainer);
    const Case bentoCases[] = {
        {"main layout", bento, 1, main},
        {"hosted playlist", playlist, 0, main},
        {"hosted library frame", library, 0, main},
        {"library host", ModernHosts(bento)[1], 0, main},
    };
    for (const Case& c : bentoCases) {
        EXPECT_EQ(c.isMain, Request((WPARAM)c.asked, kRequestIsMainLayout)) << c.what;
        EXPECT_EQ((LRESULT)c.content, Request((WPARAM)c.asked, kRequestLayoutContent)) << c.what;
    }

    SwitchModernSkin(kClassicSkin);
    PumpHostMessages(100);
    for (HWND asked : {main, playlist, library}) {
        EXPECT_EQ(0, Request((WPARAM)asked, kRequestIsMainLayout));
        EXPECT_EQ(1, Request((WPARAM)asked, kRequestLayoutContent));
    }
    const HostRequestRecord recorded[] = {{(WPARAM)main, kRequestIsMainLayout}, {(WPARAM)main, kRequestLayoutContent}};
    ASSERT_GE(g_requests.size(), 2u);
    EXPECT_EQ(recorded[0], g_requests[g_requests.size() - 6]);
    EXPECT_EQ(recorded[1], g_requests[g_requests.size() - 5]);
}

// ---------------------------------------------------------------- skin switches

TEST_F(SkinEngine, SkinSwitchKillsTheOldObjectsAndBuildsNewLayouts)
{
    HWND main = HostWindow(kHostMain);
    Obj* windows = WindowService();
    HWND oldMain = ModernLayout(kMainContainer), oldPlaylist = ModernLayout(kPlaylistContainer);
    Obj* oldWindow = EngineWindow(windows, oldMain);
    Obj* oldGui = Gui(oldWindow);
    ASSERT_TRUE(oldGui != nullptr);
    g_announcements.clear();
    g_mainProcedure = (WNDPROC)SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)WatchMain);
    ClearHostRecords();

    SwitchModernSkin(kBentoSkin);
    // The static layouts exist when the command returns; 3018 and the hosts come later.
    HWND bento = ModernLayout(kMainContainer);
    ASSERT_TRUE(bento != nullptr);
    EXPECT_TRUE(IsWindowVisible(bento));
    EXPECT_FALSE(IsWindow(oldMain));
    EXPECT_FALSE(IsWindow(oldPlaylist));
    EXPECT_EQ(nullptr, ModernLayout(kPlaylistContainer));
    EXPECT_EQ(0, Alive(windows, oldWindow));
    EXPECT_TRUE(g_announcements.empty());
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(HostWindow(kHostPlaylist), GA_PARENT));
    EXPECT_EQ(Strings(), g_engineFaults);
    EXPECT_EQ(-1, Mover(oldGui));
    EXPECT_EQ(Strings{"crash: 810 on a dead gui object"}, g_engineFaults);
    g_engineFaults.clear();
    EXPECT_EQ(nullptr, Gui(oldWindow));
    EXPECT_EQ(Strings{"crash: 6620 on a dead engine window"}, g_engineFaults);
    g_engineFaults.clear();

    PumpHostMessages(100);
    ASSERT_EQ(1u, g_announcements.size());
    EXPECT_EQ(kRequestSkinChanged, g_announcements[0].number);
    EXPECT_FALSE(g_announcements[0].hostedAfter) << "3018 arrives before the hosted windows are in place";
    std::vector<HWND> hosts = ModernHosts(bento);
    ASSERT_EQ(2u, hosts.size());
    EXPECT_TRUE(HostedExactly(HostWindow(kHostPlaylist), hosts[0], kPlaylistOffsets));
    EXPECT_TRUE(HostedExactly(ModernLibraryFrame(), hosts[1], kFrameOffsets));
    Obj* bentoWindow = EngineWindow(windows, bento);
    ASSERT_TRUE(bentoWindow != nullptr);
    EXPECT_TRUE(LayoutTest(bentoWindow) != nullptr);
    EXPECT_EQ(L"0", Text(StoredText(Gui(bentoWindow), L"nodock")));

    // A Bento corner drag resizes the one window and its hosts with it.
    Drag(bento, POINT{755, 475}, 40, 20);
    EXPECT_EQ(800, Rect(bento).right - Rect(bento).left);
    EXPECT_TRUE(HostedExactly(ModernLibraryFrame(), ModernHosts(bento)[1], kFrameOffsets));

    // Back to Winamp Modern: the playlist and library containers again.
    SwitchModernSkin(kWinampModernSkin);
    EXPECT_EQ(0, Alive(windows, bentoWindow));
    PumpHostMessages(100);
    EXPECT_EQ(ModernLayout(kPlaylistContainer), GetAncestor(HostWindow(kHostPlaylist), GA_ROOT));
    EXPECT_EQ(ModernLayout(kLibraryContainer), GetAncestor(ModernLibraryFrame(), GA_ROOT));
    EXPECT_EQ(Strings(), g_engineFaults);
    SetWindowLongPtrW(main, GWLP_WNDPROC, (LONG_PTR)g_mainProcedure);
}

// ---------------------------------------------------------------- odd windows

TEST_F(SkinEngine, RecreatedLayoutKeepsItsEngineObjects)
{
    Obj* windows = WindowService();
    HWND old = ModernLayout(kPlaylistContainer);
    Obj* window = EngineWindow(windows, old);
    SetModernLayoutSwitches(old, ModernSwitches{1, 0, 0, 1});
    HWND fresh = RecreateModernLayout(old);
    ASSERT_TRUE(fresh != nullptr);
    EXPECT_NE(old, fresh);
    EXPECT_EQ(fresh, ModernLayout(kPlaylistContainer));
    EXPECT_TRUE(IsWindow(old));
    EXPECT_FALSE(IsWindowVisible(old));
    EXPECT_TRUE(IsWindowVisible(fresh));
    EXPECT_EQ(window, EngineWindow(windows, fresh));
    EXPECT_EQ(nullptr, EngineWindow(windows, old));
    EXPECT_EQ(1, Alive(windows, window));
    EXPECT_EQ((ModernSwitches{1, 0, 0, 1}), ModernLayoutSwitches(fresh));
    EXPECT_EQ(fresh, GetAncestor(HostWindow(kHostPlaylist), GA_ROOT));
    EXPECT_EQ((LRESULT)HostWindow(kHostPlaylist), Request((WPARAM)fresh, kRequestLayoutContent));

    RECT before = Rect(fresh);
    Drag(fresh, kWindowTitle, 30, 20);
    EXPECT_TRUE(At(Shifted(before, 30, 20), Rect(fresh)));
    EXPECT_EQ(Strings(), g_engineFaults);
}

TEST_F(SkinEngine, PopupMenuIsNoLayout)
{
    Obj* windows = WindowService();
    HWND menu = OpenModernMenu();
    wchar_t name[64] = {};
    GetClassNameW(menu, name, 64);
    EXPECT_EQ(std::wstring(L"BaseWindow_RootWnd"), name);
    EXPECT_TRUE(GetWindowLongPtrW(menu, GWL_STYLE) & WS_POPUP);
    Obj* window = EngineWindow(windows, menu);
    ASSERT_TRUE(window != nullptr);
    EXPECT_EQ(nullptr, LayoutTest(window));
    EXPECT_TRUE(Gui(window) != nullptr);
    EXPECT_EQ(window, LayoutOf(window));
    CloseModernMenu(menu);
    EXPECT_EQ(0, Alive(windows, window));
    EXPECT_EQ(Strings(), g_engineFaults);
}

// ---------------------------------------------------------------- layouts dying

// A layout made after another died can be built at its address: the old
// address then answers as the new layout, alive; everything else stays dead.
TEST_F(SkinEngine, LayoutBuiltInADeadLayoutsStorage)
{
    Obj* windows = WindowService();
    HWND first = ShowModernVideo();
    Obj* window = EngineWindow(windows, first);
    Obj* gui = Gui(window);
    ASSERT_TRUE(gui != nullptr);
    BuildNextLayoutInStorageOf(first);
    SetMover(gui, 0);

    // Made while it lives: elsewhere.
    HWND frame = OpenModernFrame("Early");
    Obj* frameWindow = EngineWindow(windows, ModernLayout(kFrameContainer));
    EXPECT_NE(window, frameWindow);

    HideModernVideo();
    EXPECT_EQ(0, Alive(windows, window));
    HWND second = ShowModernVideo();
    ASSERT_TRUE(second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(window, EngineWindow(windows, second)) << "the dead layout's address";
    EXPECT_EQ(nullptr, EngineWindow(windows, first));
    EXPECT_EQ(1, Alive(windows, window));
    EXPECT_EQ(gui, Gui(window));
    EXPECT_EQ(1, Mover(gui)) << "a new layout's switches";
    EXPECT_TRUE(LayoutTest(window) != nullptr);
    EXPECT_EQ(window, LayoutOf(EngineWindow(windows, ModernHosts(second)[0])));
    EXPECT_EQ((LRESULT)HostWindow(kHostVideo), Request((WPARAM)second, kRequestLayoutContent));
    RECT before = Rect(second);
    Drag(second, kWindowTitle, 30, 20);
    EXPECT_TRUE(At(Shifted(before, 30, 20), Rect(second)));
    EXPECT_EQ(Strings(), g_engineFaults);

    // Once only; the dead stay dead.
    HideModernVideo();
    EXPECT_EQ(0, Alive(windows, window));
    HWND third = ShowModernVideo();
    EXPECT_NE(window, EngineWindow(windows, third));
    EXPECT_EQ(0, Alive(windows, window));
    CloseModernFrame(frame);
    EXPECT_EQ(0, Alive(windows, frameWindow));
    EXPECT_EQ(-1, Mover(gui));
    EXPECT_EQ(Strings{"crash: 810 on a dead gui object"}, g_engineFaults);
}

// A test's subclass on a layout window: the messages of its end in order,
// whether it held the capture then, and an engine call on the layout's GUI
// object at each.
struct EndMessage {
    UINT message;
    bool capture;
    bool operator==(const EndMessage& o) const { return message == o.message && capture == o.capture; }
};
typedef std::vector<EndMessage> EndMessages;

std::ostream& operator<<(std::ostream& out, const EndMessage& m)
{
    return out << "{0x" << std::hex << m.message << std::dec << (m.capture ? ", capture}" : "}");
}

struct EndWatch {
    WNDPROC procedure;
    Obj* gui;
    EndMessages messages;
};
EndWatch g_end;

LRESULT CALLBACK WatchEnd(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CAPTURECHANGED || message == WM_DESTROY || message == WM_NCDESTROY) {
        g_end.messages.push_back(EndMessage{message, GetCapture() == hwnd});
        Mover(g_end.gui);
    }
    return CallWindowProcW(g_end.procedure, hwnd, message, wParam, lParam);
}

void WatchLayoutEnd(HWND window, Obj* gui)
{
    g_end.gui = gui;
    g_end.messages.clear();
    g_end.procedure = (WNDPROC)SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)WatchEnd);
}

// From its window's WM_DESTROY on, a call on the layout's objects is a
// fault, on its old recreated windows too; once killed, a crash.
TEST_F(SkinEngine, CallsOnALayoutBeingDestroyedAreFaults)
{
    const Strings dying = {"fault: 810 on a dying gui object", "fault: 810 on a dying gui object"};
    for (bool recreated : {false, true}) {
        Obj* windows = WindowService();
        HWND frame = OpenModernFrame("Closing");
        HWND layout = ModernLayout(kFrameContainer);
        Obj* gui = Gui(EngineWindow(windows, layout));
        HWND watched = layout;
        if (recreated) RecreateModernLayout(layout);
        WatchLayoutEnd(watched, gui);
        g_engineFaults.clear();
        CloseModernFrame(frame);
        EXPECT_EQ((EndMessages{{WM_DESTROY, false}, {WM_NCDESTROY, false}}), g_end.messages) << recreated;
        EXPECT_EQ(dying, g_engineFaults) << recreated;
        g_engineFaults.clear();
        EXPECT_EQ(-1, Mover(gui));
        EXPECT_EQ(Strings{"crash: 810 on a dead gui object"}, g_engineFaults);
        g_engineFaults.clear();
        DestroyWindow(frame);
    }
}

// The video container closed in the middle of a drag of its title, while
// the layout holds the capture: the layout is destroyed with it, calls on it
// from then on are faults, the rest of the gesture is harmless and the close
// is done once.
TEST_F(SkinEngine, ContainerClosedWhileItsLayoutHoldsTheCapture)
{
    ClassicState classic = StateOf(HostWindow(kHostVideo));
    HWND layout = ShowModernVideo();
    Obj* gui = Gui(EngineWindow(WindowService(), layout));
    WatchLayoutEnd(layout, gui);
    CloseModernVideoAtNextMove();
    ClearHostRecords();
    g_engineFaults.clear();
    Drag(layout, kWindowTitle, 40, 30);
    EXPECT_EQ((Strings{"modern video drag"}), Actions());
    EXPECT_FALSE(IsWindow(layout));
    EXPECT_EQ(nullptr, ModernLayout(kVideoContainer));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(LetGo(HostWindow(kHostVideo), classic));
    // The capture held at WM_DESTROY, then lost through the whole chain (as
    // Windows does from inside DestroyWindow; see LayoutWindowProc in the
    // stand-in), then gone.
    EXPECT_EQ((EndMessages{{WM_DESTROY, true}, {WM_CAPTURECHANGED, false}, {WM_NCDESTROY, false}}), g_end.messages);
    EXPECT_EQ((Strings{"fault: 810 on a dying gui object", "fault: 810 on a dying gui object",
                       "fault: 810 on a dying gui object"}),
              g_engineFaults);

    // Once: the next drag is a drag.
    layout = ShowModernVideo();
    RECT before = Rect(layout);
    Drag(layout, kWindowTitle, 40, 30);
    EXPECT_TRUE(At(Shifted(before, 40, 30), Rect(layout)));
}

}  // namespace
