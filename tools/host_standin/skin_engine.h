// The player's modern-skin engine, as the stand-in plays it: engine objects
// reached from request 3025, "BaseWindow_RootWnd" layouts that drag, resize,
// scale and carry their docked neighbours, the classic playlist, video window
// and library frame hosted inside layouts, skin switches, and a record of
// every call the real engine would not survive. Start it after
// CreateHostWindows and before the plug-in's init; reset it before
// DestroyHostWindows. Without StartModernSkin the stand-in is the classic
// player, unchanged.
//
// Its parts, each calling only those listed before it: engine_objects (the
// objects and their calls), engine_records (layouts, host children, menus
// and containers as records), skin_plans (the skins' layouts), engine_hosting
// (classic windows in host children), layout_windows (the engine's windows
// and its mouse), engine_menus, engine_containers, skin_engine.cpp (the
// engine as the player runs it) and skin_engine_api.cpp (the tests' view of
// the layouts).
#ifndef TAVRIN_TOOLS_HOST_STANDIN_SKIN_ENGINE_H
#define TAVRIN_TOOLS_HOST_STANDIN_SKIN_ENGINE_H

#include <windows.h>

#include <string>
#include <vector>

#include "host_standin.h"

enum ModernSkin {
    kClassicSkin,        // the classic windows; the engine's factory stays NULL until a modern skin loads
    kWinampModernSkin,   // main (normal, shade), playlist and library containers
    kBentoSkin,          // one main layout that hosts the playlist and the library itself
};

enum ModernContainer {
    kMainContainer,
    kPlaylistContainer,  // dynamic: opened when the playlist shows (Winamp Modern only)
    kLibraryContainer,   // dynamic: opened when the library frame shows (Winamp Modern only)
    kFrameContainer,     // dynamic: a frame shown later (OpenModernFrame), one container a frame
    kVideoContainer,     // dynamic: opened when the video window shows (ShowModernVideo; Winamp Modern only)
};

// Engine message numbers and requests, as the player knows them.
const LPARAM kRequestEngineService = 3025;
const LPARAM kRequestIsMainLayout = 2004;
const LPARAM kRequestLayoutContent = 2005;
const LPARAM kRequestSkinChanged = 3018;
const WORD kCommandSwitchSkin = 40291;

// {ABB8FBC7-6255-4D41-ACAB-D3D61DDD74EE}
const GUID kWindowServiceGuid = {0xABB8FBC7, 0x6255, 0x4D41, {0xAC, 0xAB, 0xD3, 0xD6, 0x1D, 0xDD, 0x74, 0xEE}};
// {60906D4E-537E-482E-B004-CC9461885672}
const GUID kLayoutGuid = {0x60906D4E, 0x537E, 0x482E, {0xB0, 0x04, 0xCC, 0x94, 0x61, 0x88, 0x56, 0x72}};
// {FB508805-53D0-4F74-A62D-A1A8EF2B242C}
const GUID kXmlObjectGuid = {0xFB508805, 0x53D0, 0x4F74, {0xA6, 0x2D, 0xA1, 0xA8, 0xEF, 0x2B, 0x24, 0x2C}};

// Calls that would crash the player, or reach a skin's scripts, or come from
// another thread than the layouts' one, as text such as
// "crash: 542 unknown name foo" or "fault: 540 unknown name foo". A window's
// objects are dying from the moment one of its windows (an old recreated
// handle too) receives WM_DESTROY until the engine drops them: a call then is
// answered but recorded ("fault: 540 on a dying gui object"); a call on a
// dead one is not answered ("crash: 810 on a dead gui object"). Tests expect
// it empty after a well-behaved run of the player.
extern std::vector<std::string> g_engineFaults;

// Every call made on an engine object: which object ("service", "factory",
// "window service", "engine window", "gui object", "script object",
// "xml object") and the message.
struct EngineCall {
    std::string object;
    int msg;
};
extern std::vector<EngineCall> g_engineCalls;

// A layout's live switches, read directly (no engine call, nothing recorded).
struct ModernSwitches {
    int mover;
    int resizable;
    int scalable;
    int nodock;
    bool operator==(const ModernSwitches& o) const
    {
        return mover == o.mover && resizable == o.resizable && scalable == o.scalable && nodock == o.nodock;
    }
};

// Modern mode on, with this skin loaded. hasService false plays an older
// player: request 3025 is not answered (the player's 1). Builds the static
// layouts and opens the playlist and the library frame as the player does
// at start-up (both announced with 600 and hosted then).
bool StartModernSkin(ModernSkin skin, bool hasService = true);
// Modern mode off: classic windows unhosted and back as they were, every
// layout and frame of the engine destroyed, every engine object dead, the
// message handler removed. Call before DestroyHostWindows.
void ResetModernSkin();
bool ModernSkinStarted();
ModernSkin CurrentModernSkin();

// A container's layout ("normal", "shade"), shown or not; 0 when none. For
// kFrameContainer, the layout of the frame container opened last.
HWND ModernLayout(ModernContainer container, const char* layout = "normal");
// The host child windows of a layout, in order (Bento: playlist, library).
std::vector<HWND> ModernHosts(HWND layout);
HWND ModernLibraryFrame();
ModernSwitches ModernLayoutSwitches(HWND layout);
// What the skin says, as its own scripts would set it (no engine call).
void SetModernLayoutSwitches(HWND layout, const ModernSwitches& switches);
// A text under a known name ("resizable", "scalable", "nodock", "move"), as
// the skin's xml sets it: 542 reads it and the switch takes its value. No
// engine call is made or recorded; an unknown name changes nothing.
void SetModernLayoutText(HWND layout, const wchar_t* name, const wchar_t* value);
// The skin's "lockto": a locked layout neither moves nor resizes from a press.
void SetModernLayoutLocked(HWND layout, bool locked);
// The scale factor in percent (100 until a scale).
int ModernLayoutScale(HWND layout);
// From now on the layout's objects know none of the names: its xml object
// answers -1 for them (as on older players).
void ForgetModernLayoutNames(HWND layout);
// Shows another layout of the layout's container in its place, as a
// double-click on its title does.
void ShowModernLayout(ModernContainer container, const char* layout);

// A new "Winamp Gen" frame created hidden and shown: announced with 600, then
// hosted in a new dynamic container of its own (a plug-in's frame opened
// later). Closing hides it (601): the container and its objects die. The
// reset destroys the frames made here.
HWND OpenModernFrame(const char* title);
void CloseModernFrame(HWND frame);

// The classic video window shown as the player shows it: announced with
// SendMessageW(main, WM_USER, 3, 600), then shown (SW_SHOWNA) when the answer
// is not 0. Under Winamp Modern the engine opens the video container while
// handling the announcement: one "normal" layout (title, Close, frame layer,
// resizer; its actions are "modern video ...") at 100,460 (400x260, apart
// from the other layouts), with the video window hosted in its host child as
// the playlist is (offsets 11, 20, 8, 38); request 2005 answers "Winamp Video"
// for the layout and any window inside it. Returns that layout, 0 when none
// (a classic skin; Bento, whose main layout would show the video itself, is
// not played: the classic window shows where it is). Until this is called the
// video window waits hidden under a modern skin. A skin switch closes the
// container and the new Winamp Modern skin opens it again (posted).
HWND ShowModernVideo();
// SendMessageW(main, WM_USER, 3, 601), then SW_HIDE: the video container
// closes while the announcement is handled (the layout's windows are
// destroyed and its objects die); the video window is unhosted and hidden.
void HideModernVideo();
// Closes the video container (HideModernVideo) from inside the video layout's
// procedure when it receives its next WM_MOUSEMOVE with the left button down
// (the layout holds the capture during a drag of its title), once. A gesture
// pumps on this thread while its input comes from another, so this is how a
// test closes a container in the middle of a press. The reset forgets it.
void CloseModernVideoAtNextMove();

// The next layout the engine makes is built in the storage of this layout's
// objects once they have died, as the heap may hand a freed block back: its
// engine window, GUI, script and xml objects have the dead layout's
// addresses, and msg 90 answers 1 for them again. Nothing else is ever reused
// (dead objects stay allocated and marked). A layout that is not dead yet
// when the next one is made waits for a later one; the reset forgets it.
void BuildNextLayoutInStorageOf(HWND layout);

// Moves a layout so that its top edge touches the bottom edge of another one,
// left edges aligned: docked below it (a drag of a main layout carries it).
void DockModernLayoutBelow(HWND layout, HWND above);

// WM_COMMAND 40291 to the main window with this skin chosen: the containers
// die and the new skin's static layouts exist when it returns; request 3018
// is posted first, the dynamic layouts and hosts come from a posted message
// (pump to see them).
void SwitchModernSkin(ModernSkin skin);

// A new window handle for the layout's engine objects (docked as a
// toolbar); the old window stays, hidden. Returns the new handle.
HWND RecreateModernLayout(HWND layout);

// A popup menu of the engine's class: a top-level popup that is no layout.
HWND OpenModernMenu();
void CloseModernMenu(HWND menu);

// Paints a layout's objects outlined and labelled (for a person trying it).
void PaintModernLayout(HWND layout, HDC dc);

#endif
