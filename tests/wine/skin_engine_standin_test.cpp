// The stand-in's skin engine on its own, no plug-in: the engine objects
// answer as the player's do and record every call the player would not
// survive; layouts drag, resize, scale and carry docked neighbours under
// real SendInput gestures; the classic playlist and library frame sit in
// their hosts exactly; skin switches kill the old objects and build new
// layouts; requests 2004 and 2005 answer for both skins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_standin.h"
#include "real_input.h"
#include "skin_engine.h"

// The engine's objects as a caller sees them: entry 0 of the table is the
// dispatch function, called as a member. Not in an unnamed namespace: there
// the compiler would know that nothing in this file derives from it and take
// every call through it for unreachable.
class SkinEngineObjectCall {
public:
    virtual int dispatch(int msg, void* retval, void** params, int nparams) = 0;
};

namespace {

typedef SkinEngineObjectCall Obj;

typedef std::vector<std::string> Strings;


void SetModifiers(bool alt, bool shift)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_MENU] = keys[VK_LMENU] = alt ? 0x80 : 0;
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
}

LRESULT Request(WPARAM wParam, LPARAM number)
{
    return SendMessageW(HostWindow(kHostMain), WM_USER, wParam, number);
}

// ---------------------------------------------------------------- exact calls

Obj* Service()
{
    LRESULT answer = Request(0, kRequestEngineService);
    return answer == 0 || answer == 1 ? nullptr : (Obj*)answer;
}

Obj* Factory(Obj* service)
{
    Obj* factory = nullptr;
    GUID guid = kWindowServiceGuid;
    void* params[1] = {&guid};
    service->dispatch(50, &factory, params, 1);
    return factory;
}

Obj* WindowService()
{
    Obj* service = Service();
    Obj* factory = service ? Factory(service) : nullptr;
    if (!factory) return nullptr;
    Obj* windows = nullptr;
    int zero = 0;
    void* params[1] = {&zero};
    factory->dispatch(300, &windows, params, 1);
    return windows;
}

Obj* EngineWindow(Obj* windows, HWND hwnd)
{
    Obj* window = nullptr;
    void* params[1] = {&hwnd};
    windows->dispatch(65, &window, params, 1);
    return window;
}

int Alive(Obj* windows, Obj* window)
{
    int alive = -1;
    void* params[1] = {&window};
    windows->dispatch(90, &alive, params, 1);
    return alive;
}

Obj* LayoutOf(Obj* window)
{
    Obj* layout = nullptr;
    window->dispatch(1003, &layout, nullptr, 0);
    return layout;
}

void* LayoutTest(Obj* window)
{
    void* internal = nullptr;
    GUID guid = kLayoutGuid;
    void* params[1] = {&guid};
    window->dispatch(1850, &internal, params, 1);
    return internal;
}

Obj* Gui(Obj* window)
{
    Obj* gui = nullptr;
    window->dispatch(6620, &gui, nullptr, 0);
    return gui;
}

int Mover(Obj* gui)
{
    int mover = -1;
    gui->dispatch(810, &mover, nullptr, 0);
    return mover;
}

void SetMover(Obj* gui, int mover)
{
    void* params[1] = {&mover};
    gui->dispatch(820, nullptr, params, 1);
}

void SetParameter(Obj* gui, const wchar_t* name, const wchar_t* value)
{
    int result = 0;
    void* params[2] = {&name, &value};
    gui->dispatch(540, &result, params, 2);
}

const wchar_t* StoredText(Obj* gui, const wchar_t* name)
{
    const wchar_t* text = L"untouched";
    void* params[1] = {&name};
    gui->dispatch(542, &text, params, 1);
    return text;
}

Obj* Xml(Obj* gui)
{
    Obj* script = nullptr;
    gui->dispatch(560, &script, nullptr, 0);
    if (!script) return nullptr;
    Obj* xml = nullptr;
    GUID guid = kXmlObjectGuid;
    int* unused = nullptr;
    void* params[2] = {&guid, &unused};
    script->dispatch(50, &xml, params, 2);
    return xml;
}

int XmlIndex(Obj* xml, const wchar_t* name)
{
    int index = -2;
    void* params[1] = {&name};
    xml->dispatch(50, &index, params, 1);
    return index;
}

const wchar_t* XmlText(Obj* xml, int index)
{
    const wchar_t* text = L"untouched";
    void* params[1] = {&index};
    xml->dispatch(40, &text, params, 1);
    return text;
}

std::wstring Text(const wchar_t* text)
{
    return text ? text : L"(null)";
}

// ---------------------------------------------------------------- fixture

class SkinEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetHostAnswers();
        ClearHostRecords();
        g_hostMouse = true;
        SetModifiers(false, false);
        ASSERT_TRUE(CreateHostWindows(false));
        ASSERT_TRUE(StartModernSkin(kWinampModernSkin));
        PumpHostMessages(50);
        ClearHostRecords();
    }

    void TearDown() override
    {
        SetModifiers(false, false);
        ResetModernSkin();
        DestroyHostWindows();
        g_hostMouse = false;
    }

    static RECT Rect(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }

    // A press at a point of the window (client pixels) and a release
    // (dx, dy) away.
    static void Drag(HWND hwnd, POINT at, int dx, int dy, bool doubleClick = false)
    {
        POINT from = at;
        ClientToScreen(hwnd, &from);
        PlayMouseGesture(from, POINT{from.x + dx, from.y + dy}, doubleClick);
    }

    static void Click(HWND hwnd, POINT at, bool doubleClick = false) { Drag(hwnd, at, 0, 0, doubleClick); }

    static Strings Actions() { return g_actions; }
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT Shifted(RECT r, int dx, int dy)
{
    OffsetRect(&r, dx, dy);
    return r;
}

::testing::AssertionResult At(const RECT& expected, const RECT& actual)
{
    if (SameRect(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected {" << expected.left << "," << expected.top << ","
                                         << expected.right << "," << expected.bottom << "} got {" << actual.left << ","
                                         << actual.top << "," << actual.right << "," << actual.bottom << "}";
}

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

// ---------------------------------------------------------------- gestures

const POINT kMainTitle = {150, 8};
const POINT kWindowTitle = {150, 8};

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

// The classic window is the host child's child, placed less its offsets and
// clipped to its inside; again after every resize of the host.
::testing::AssertionResult HostedExactly(HWND window, HWND host, RECT offsets)
{
    if (GetParent(window) != host) return ::testing::AssertionFailure() << "not the host's child";
    if (GetAncestor(window, GA_ROOT) != GetParent(host)) return ::testing::AssertionFailure() << "root not the layout";
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (!(style & WS_CHILD) || (style & WS_POPUP)) return ::testing::AssertionFailure() << "styles not a child's";
    RECT hostClient, r;
    GetClientRect(host, &hostClient);
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, host, (POINT*)&r, 2);
    RECT expected = {-offsets.left, -offsets.top, hostClient.right + offsets.right,
                     hostClient.bottom + offsets.bottom};
    if (!SameRect(expected, r)) return At(expected, r) << " (in the host)";
    RECT region;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    int kind = GetWindowRgn(window, rgn);
    GetRgnBox(rgn, &region);
    DeleteObject(rgn);
    if (kind != SIMPLEREGION) return ::testing::AssertionFailure() << "no simple region";
    int w = r.right - r.left, h = r.bottom - r.top;
    RECT inside = {offsets.left, offsets.top, w - offsets.right, h - offsets.bottom};
    if (!SameRect(inside, region)) return At(inside, region) << " (region)";
    return ::testing::AssertionSuccess();
}

const RECT kPlaylistOffsets = {10, 20, 5, 38};
const RECT kFrameOffsets = {11, 20, 8, 14};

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
struct Announcement {
    WPARAM wParam;
    LPARAM number;
    bool visibleBefore;
    bool hostedAfter;
};
std::vector<Announcement> g_announcements;
WNDPROC g_mainProcedure;

LRESULT CALLBACK WatchMain(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER && (lParam == kAnnounceShow || lParam == kAnnounceHide || lParam == kRequestSkinChanged)) {
        // For 3018: is the playlist hosted yet?
        HWND window = wParam == 1 || lParam == kRequestSkinChanged ? HostWindow(kHostPlaylist)
                      : wParam == 3                                ? HostWindow(kHostVideo)
                                                                   : (HWND)wParam;
        Announcement a = {wParam, lParam, IsWindow(window) && IsWindowVisible(window) != FALSE, false};
        LRESULT result = CallWindowProcW(g_mainProcedure, hwnd, message, wParam, lParam);
        a.hostedAfter = IsWindow(window) && GetAncestor(window, GA_PARENT) != GetDesktopWindow();
        g_announcements.push_back(a);
        return result;
    }
    return CallWindowProcW(g_mainProcedure, hwnd, message, wParam, lParam);
}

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

// ---------------------------------------------------------------- the video container

const RECT kVideoOffsets = {11, 20, 8, 38};

// A window the engine let go: top-level, hidden, with its own styles, place
// and no region again.
struct ClassicState {
    RECT rect;
    LONG_PTR style;
};

ClassicState StateOf(HWND window)
{
    ClassicState state;
    GetWindowRect(window, &state.rect);
    state.style = GetWindowLongPtrW(window, GWL_STYLE);
    return state;
}

::testing::AssertionResult LetGo(HWND window, const ClassicState& was)
{
    if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return ::testing::AssertionFailure() << "still hosted";
    if (IsWindowVisible(window)) return ::testing::AssertionFailure() << "visible";
    if (GetWindowLongPtrW(window, GWL_STYLE) != was.style) return ::testing::AssertionFailure() << "other styles";
    if (GetWindowRgn(window, CreateRectRgn(0, 0, 0, 0)) != ERROR) return ::testing::AssertionFailure() << "a region";
    RECT now;
    GetWindowRect(window, &now);
    return At(was.rect, now);
}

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
    // Windows does from inside DestroyWindow; see LayoutProc), then gone.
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
