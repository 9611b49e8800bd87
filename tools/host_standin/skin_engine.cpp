// The skin engine as the player runs it: started before the plug-ins load,
// answering the requests about layouts, hosting the classic windows as their
// shows are announced, switching skins, and reset at the end. The engine's
// own state is here: the skin, whether it runs and answers request 3025, and
// which classic windows the player has open.
#include "skin_engine.h"

#include <string.h>

#include "engine_containers.h"
#include "engine_hosting.h"
#include "engine_menus.h"
#include "engine_records.h"
#include "host_standin.h"
#include "layout_windows.h"

static bool g_started;
static bool g_hasService;
static ModernSkin g_skin;
static ModernSkin g_nextSkin;
static HWND g_queue;   // posts the engine's later work to itself
static HWND g_library;
static bool g_playlistOpen;
static bool g_libraryOpen;
static bool g_videoOpen;                // the classic video window was showing when the engine hid it
static bool g_videoShown;               // announced shown (600, wParam 3) and not hidden since
static std::vector<HWND> g_openFrames;  // frames shown later, open
static std::vector<HWND> g_madeFrames;  // frames OpenModernFrame made, destroyed at the reset
static RECT g_mainRect;                 // the classic main window before the engine hid it
static LONG_PTR g_mainExStyle;
static bool g_classicHidden;

static const UINT kRebuildMessage = WM_APP + 1;

// ---------------------------------------------------------------- hosting

// The host child a classic window goes into under the current skin,
// opening its container when it is a dynamic one.
static HostRecord* HostFor(HWND window)
{
    if (g_skin == kBentoSkin) {
        Container* main = FindContainer(kMainContainer);
        if (!main || main->layouts.empty()) return 0;
        int index = window == HostWindow(kHostPlaylist) ? 0 : window == g_library ? 1 : -1;
        if (index >= 0) return main->layouts[0]->hosts[index];
    }
    ModernContainer id = window == HostWindow(kHostPlaylist) ? kPlaylistContainer
                         : window == HostWindow(kHostVideo)  ? kVideoContainer
                         : window == g_library               ? kLibraryContainer
                                                             : kFrameContainer;
    Container* c = id == kFrameContainer ? ContainerOfFrame(window) : FindContainer(id);
    bool framed = id == kLibraryContainer || id == kFrameContainer;
    if (!c) c = OpenContainer(id, g_skin, framed ? window : 0);
    if (c->layouts.empty() || c->layouts[0]->hosts.empty()) return 0;
    return c->layouts[0]->hosts[0];
}

static void HostAndShowContainer(HWND window)
{
    HostRecord* host = HostFor(window);
    if (!host) return;
    HostClassicWindow(window, host);
    Container* c = HoldingLayout(host)->container;
    if (c->shown == HoldingLayout(host)) ShowContainer(c);
}

static void BuildStaticLayouts()
{
    ShowContainer(OpenContainer(kMainContainer, g_skin, 0));
}

// ---------------------------------------------------------------- classic windows

static bool IsGenFrame(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    return strcmp(name, "Winamp Gen") == 0;
}

static void HideClassicWindows()
{
    HWND main = HostWindow(kHostMain);
    if (!g_classicHidden) {
        GetWindowRect(main, &g_mainRect);
        g_mainExStyle = GetWindowLongPtrW(main, GWL_EXSTYLE);
    }
    g_classicHidden = true;
    SetWindowLongPtrW(main, GWL_EXSTYLE, g_mainExStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(main, 0, 0, LWA_ALPHA);
    SetWindowPos(main, 0, g_mainRect.left, -30000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(HostWindow(kHostEqualizer), SW_HIDE);
    // The video window waits, hidden, until it is shown again.
    g_videoOpen = g_videoOpen || IsWindowVisible(HostWindow(kHostVideo));
    ShowWindow(HostWindow(kHostVideo), SW_HIDE);
    BeginEngineReparenting();
    ShowWindow(HostWindow(kHostPlaylist), SW_HIDE);
    if (g_library) ShowWindow(g_library, SW_HIDE);
    for (HWND frame : g_openFrames) ShowWindow(frame, SW_HIDE);
    EndEngineReparenting();
}

static void RestoreMainWindow()
{
    if (!g_classicHidden) return;
    g_classicHidden = false;
    HWND main = HostWindow(kHostMain);
    SetWindowLongPtrW(main, GWL_EXSTYLE, g_mainExStyle);
    SetWindowPos(main, 0, g_mainRect.left, g_mainRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

static void ShowClassicWindows()
{
    RestoreMainWindow();
    ShowWindow(HostWindow(kHostMain), SW_SHOWNA);
    ShowWindow(HostWindow(kHostEqualizer), SW_SHOWNA);
    if (g_videoOpen || g_videoShown) ShowWindow(HostWindow(kHostVideo), SW_SHOWNA);
    g_videoOpen = false;
    BeginEngineReparenting();
    if (g_playlistOpen) ShowWindow(HostWindow(kHostPlaylist), SW_SHOWNA);
    if (g_library && g_libraryOpen) ShowWindow(g_library, SW_SHOWNA);
    for (HWND frame : g_openFrames) ShowWindow(frame, SW_SHOWNA);
    EndEngineReparenting();
}

// The windows that were open come back into the new skin's layouts.
static void HostOpenWindows()
{
    if (g_skin == kClassicSkin) return;
    BeginEngineReparenting();
    if (g_playlistOpen) {
        HostAndShowContainer(HostWindow(kHostPlaylist));
        ShowWindow(HostWindow(kHostPlaylist), SW_SHOWNA);
    }
    if (g_library && g_libraryOpen) {
        HostAndShowContainer(g_library);
        ShowWindow(g_library, SW_SHOWNA);
    }
    for (HWND frame : g_openFrames) {
        HostAndShowContainer(frame);
        ShowWindow(frame, SW_SHOWNA);
    }
    if (g_videoShown && g_skin == kWinampModernSkin) {
        HostAndShowContainer(HostWindow(kHostVideo));
        ShowWindow(HostWindow(kHostVideo), SW_SHOWNA);
    }
    EndEngineReparenting();
}

// ---------------------------------------------------------------- the player's side

static void OnShowAnnounced(WPARAM wParam)
{
    HWND window = (HWND)wParam;
    if (wParam == kAnnouncedVideo) {
        // Only a skin with dynamic containers hosts it here.
        g_videoShown = true;
        if (g_skin == kWinampModernSkin) HostAndShowContainer(HostWindow(kHostVideo));
        return;
    }
    if (wParam == kAnnouncedPlaylist) {
        g_playlistOpen = true;
        window = HostWindow(kHostPlaylist);
    } else if (wParam < 16 || !IsWindow(window) || !IsGenFrame(window)) {
        return;
    } else if (window == g_library) {
        g_libraryOpen = true;
    } else {
        bool known = false;
        for (HWND f : g_openFrames) known = known || f == window;
        if (!known) g_openFrames.push_back(window);
    }
    if (g_skin != kClassicSkin) HostAndShowContainer(window);
}

static void OnHideAnnounced(WPARAM wParam)
{
    HWND window = (HWND)wParam;
    if (wParam == kAnnouncedVideo) {
        g_videoShown = false;
        window = HostWindow(kHostVideo);
    } else if (wParam == kAnnouncedPlaylist) {
        g_playlistOpen = false;
        window = HostWindow(kHostPlaylist);
    } else if (wParam < 16 || !IsWindow(window)) {
        return;
    } else if (window == g_library) {
        g_libraryOpen = false;
    } else {
        for (size_t i = 0; i < g_openFrames.size(); ++i) {
            if (g_openFrames[i] == window) g_openFrames.erase(g_openFrames.begin() + i--);
        }
    }
    // A dynamic container closes with its window; Bento keeps its hosts.
    HostRecord* host = HostHolding(window);
    if (host && HoldingLayout(host)->container->id != kMainContainer) CloseContainer(HoldingLayout(host)->container);
}

static LRESULT AnswerIsMainLayout(WPARAM wParam)
{
    if (g_skin == kClassicSkin) return 0;
    LayoutRecord* layout = FindLayout((HWND)wParam);
    return layout && layout->container->id == kMainContainer ? 1 : 0;
}

static LRESULT AnswerLayoutContent(WPARAM wParam)
{
    if (g_skin == kClassicSkin) return 1;
    LayoutRecord* layout = FindLayout(GetAncestor((HWND)wParam, GA_ROOT));
    if (!layout) return (LRESULT)wParam;
    switch (layout->container->id) {
    case kMainContainer: return (LRESULT)HostWindow(kHostMain);
    case kPlaylistContainer: return (LRESULT)HostWindow(kHostPlaylist);
    case kVideoContainer: return (LRESULT)HostWindow(kHostVideo);
    case kLibraryContainer:
    case kFrameContainer: return (LRESULT)layout->container->frame;
    }
    return (LRESULT)wParam;
}

static void SwitchSkinNow()
{
    HWND main = HostWindow(kHostMain);
    PostMessageW(main, WM_USER, 0, kRequestSkinChanged);
    CloseAllContainers();
    ModernSkin old = g_skin;
    g_skin = g_nextSkin;
    if (g_skin != kClassicSkin) {
        MakeEngineFactory();
        if (old == kClassicSkin) HideClassicWindows();
        BuildStaticLayouts();
    } else {
        ShowClassicWindows();
    }
    PostMessageW(g_queue, kRebuildMessage, 0, 0);
}

static bool EngineMessages(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    HWND main = HostWindow(kHostMain);
    if (hwnd == main && message == WM_USER) {
        switch (lParam) {
        case kRequestEngineService:
            if (!g_hasService) return false;  // an older player: the answer to an unknown number
            g_requests.push_back({wParam, lParam});
            *result = (LRESULT)EngineService();
            return true;
        case kRequestIsMainLayout:
            g_requests.push_back({wParam, lParam});
            *result = AnswerIsMainLayout(wParam);
            return true;
        case kRequestLayoutContent:
            g_requests.push_back({wParam, lParam});
            *result = AnswerLayoutContent(wParam);
            return true;
        // Hosted while the main window handles them; the stand-in records
        // them and answers 1 (show).
        case kAnnounceShow: OnShowAnnounced(wParam); return false;
        case kAnnounceHide: OnHideAnnounced(wParam); return false;
        }
        return false;
    }
    if (hwnd == main && message == WM_COMMAND && LOWORD(wParam) == kCommandSwitchSkin) {
        SwitchSkinNow();
        *result = 0;
        return true;
    }
    // A frame announces a show or hide made by ShowWindow on it, before it shows.
    if (message == WM_SHOWWINDOW && lParam == 0 && !EngineReparenting() && IsGenFrame(hwnd)) {
        SendMessageW(main, WM_USER, (WPARAM)hwnd, wParam ? kAnnounceShow : kAnnounceHide);
        return false;
    }
    // A hosted window's own drag code (the video's runs from its picture)
    // does not run while it has a parent.
    HWND capture = GetCapture();
    bool dragging = capture && (capture == hwnd || IsChild(hwnd, capture));
    if (message == WM_WINDOWPOSCHANGING && lParam && dragging && HostHolding(hwnd)) {
        ((WINDOWPOS*)lParam)->flags |= SWP_NOMOVE | SWP_NOSIZE;
    }
    return false;
}

static LRESULT CALLBACK QueueProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRebuildMessage) {
        HostOpenWindows();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

static HWND CreateQueue()
{
    WNDCLASSW wc;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = QueueProc;
    wc.hInstance = GetModuleHandleW(0);
    wc.lpszClassName = L"StandinSkinEngineQueue";
    RegisterClassW(&wc);
    return CreateWindowExW(0, L"StandinSkinEngineQueue", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, 0, GetModuleHandleW(0), 0);
}

// ---------------------------------------------------------------- start, switch, reset

bool StartModernSkin(ModernSkin skin, bool hasService)
{
    if (g_started) ResetModernSkin();
    if (!RegisterLayoutClass()) return false;
    g_engineFaults.clear();
    g_engineCalls.clear();
    g_started = true;
    g_hasService = hasService;
    g_skin = g_nextSkin = skin;
    StartEngineObjects(skin != kClassicSkin);
    g_queue = CreateQueue();
    AddHostMessageHandler(EngineMessages);
    if (skin != kClassicSkin) {
        HideClassicWindows();
        BuildStaticLayouts();
    }
    // After the plug-ins load, the player opens the playlist and the
    // library; the library asks for the skin bitmap just before it creates
    // its frame.
    HWND main = HostWindow(kHostMain);
    if (SendMessageW(main, WM_USER, kAnnouncedPlaylist, kAnnounceShow)) {
        BeginEngineReparenting();
        ShowWindow(HostWindow(kHostPlaylist), SW_SHOWNA);
        EndEngineReparenting();
    }
    SendMessageW(main, WM_USER, 0, 503);
    g_library = CreateGenFrame("Winamp Gen", "Winamp Library", 420, 352, 275, 116, false);
    ShowWindow(g_library, SW_SHOWNA);
    return g_library != 0 && (skin == kClassicSkin || FindContainer(kMainContainer) != 0);
}

void ResetModernSkin()
{
    if (!g_started) return;
    ResetEngineMouse();
    BeginEngineReparenting();
    CloseAllContainers();
    CloseAllMenus();
    if (g_library) DestroyWindow(g_library);
    for (HWND frame : g_madeFrames) {
        if (IsWindow(frame)) DestroyWindow(frame);
    }
    EndEngineReparenting();
    g_library = 0;
    g_openFrames.clear();
    g_madeFrames.clear();
    RestoreMainWindow();
    RemoveHostMessageHandler(EngineMessages);
    if (g_queue) DestroyWindow(g_queue);
    g_queue = 0;
    KillEngineObjects();
    if (g_videoOpen) ShowWindow(HostWindow(kHostVideo), SW_SHOWNA);
    g_playlistOpen = g_libraryOpen = g_videoOpen = g_videoShown = false;
    ForgetReusableStorage();
    g_started = false;
    g_skin = g_nextSkin = kClassicSkin;
}

bool ModernSkinStarted()
{
    return g_started;
}

ModernSkin CurrentModernSkin()
{
    return g_skin;
}

void SwitchModernSkin(ModernSkin skin)
{
    g_nextSkin = skin;
    SendMessageW(HostWindow(kHostMain), WM_COMMAND, kCommandSwitchSkin, 0);
}

// ---------------------------------------------------------------- windows the player shows

HWND ModernLibraryFrame()
{
    return g_library;
}

HWND OpenModernFrame(const char* title)
{
    HWND frame = CreateGenFrame("Winamp Gen", title, 700, 600, 275, 116, false);
    if (!frame) return 0;
    g_madeFrames.push_back(frame);
    ShowWindow(frame, SW_SHOWNA);
    return frame;
}

void CloseModernFrame(HWND frame)
{
    ShowWindow(frame, SW_HIDE);
}

HWND ShowModernVideo()
{
    ShowHostVideo();
    LayoutRecord* layout = FindContainerLayout(kVideoContainer, "normal");
    return layout ? layout->hwnd : 0;
}

void HideModernVideo()
{
    HideHostVideo();
}
