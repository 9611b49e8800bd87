// What the two test files of the stand-in's skin engine on its own (no
// plug-in) share: calls on the engine's objects made exactly as the player
// expects them, the fixture (a Winamp Modern skin started on hidden classic
// windows, the mouse handled as the player does), and checks of places,
// hosted windows and windows the engine let go. skin_engine_standin_test.cpp
// tests the engine's objects and what becomes of them (calls, requests, skin
// switches, recreated and dying layouts); skin_layouts_standin_test.cpp tests
// the layouts' windows, their gestures and the hosted classic windows.
#ifndef TAVRIN_TESTS_WINE_SKIN_ENGINE_STANDIN_H
#define TAVRIN_TESTS_WINE_SKIN_ENGINE_STANDIN_H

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

namespace engine_standin {

typedef SkinEngineObjectCall Obj;

typedef std::vector<std::string> Strings;

// Alt and Shift in the thread's key state, as the engine reads them at a press.
void SetModifiers(bool alt, bool shift);
// A request to the classic main window.
LRESULT Request(WPARAM wParam, LPARAM number);

// ---------------------------------------------------------------- exact calls

// Each call as the plug-in makes it, every parameter and result in place; a
// result the call did not write reads as a value no answer has (nullptr, -1,
// -2, "untouched").
Obj* Service();
Obj* Factory(Obj* service);
Obj* WindowService();
Obj* EngineWindow(Obj* windows, HWND hwnd);
int Alive(Obj* windows, Obj* window);
Obj* LayoutOf(Obj* window);
void* LayoutTest(Obj* window);
Obj* Gui(Obj* window);
int Mover(Obj* gui);
void SetMover(Obj* gui, int mover);
void SetParameter(Obj* gui, const wchar_t* name, const wchar_t* value);
const wchar_t* StoredText(Obj* gui, const wchar_t* name);
// The xml object through the script object, as the safe probe reaches it.
Obj* Xml(Obj* gui);
int XmlIndex(Obj* xml, const wchar_t* name);
const wchar_t* XmlText(Obj* xml, int index);
// A text to compare, "(null)" for none.
std::wstring Text(const wchar_t* text);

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

// ---------------------------------------------------------------- places

bool SameRect(const RECT& a, const RECT& b);
RECT Shifted(RECT r, int dx, int dy);
// The window's rectangle is the one expected.
::testing::AssertionResult At(const RECT& expected, const RECT& actual);

// Press points on the layouts' title bars (layout pixels).
const POINT kMainTitle = {150, 8};
const POINT kWindowTitle = {150, 8};

// ---------------------------------------------------------------- hosting

// The classic window is the host child's child, placed less its offsets and
// clipped to its inside; again after every resize of the host.
::testing::AssertionResult HostedExactly(HWND window, HWND host, RECT offsets);

const RECT kPlaylistOffsets = {10, 20, 5, 38};
const RECT kFrameOffsets = {11, 20, 8, 14};
const RECT kVideoOffsets = {11, 20, 8, 38};

// A subclass on the main window (WatchMain, put in place of
// g_mainProcedure) that hands 600, 601 and 3018 on records each, with
// whether the window concerned was visible before and hosted after.
struct Announcement {
    WPARAM wParam;
    LPARAM number;
    bool visibleBefore;
    bool hostedAfter;
};
extern std::vector<Announcement> g_announcements;
extern WNDPROC g_mainProcedure;
LRESULT CALLBACK WatchMain(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A window the engine let go: top-level, hidden, with its own styles, place
// and no region again.
struct ClassicState {
    RECT rect;
    LONG_PTR style;
};
ClassicState StateOf(HWND window);
::testing::AssertionResult LetGo(HWND window, const ClassicState& was);

}  // namespace engine_standin

#endif
