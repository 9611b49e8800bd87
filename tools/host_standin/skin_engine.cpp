// The skin engine's objects, containers and hosting. Engine objects are
// never freed (skin_nodes.cpp): a dead one stays allocated and marked, so
// that a late call on it is recorded instead of undefined.
#include "skin_engine.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "host_standin.h"
#include "skin_layouts.h"

std::vector<std::string> g_engineFaults;
std::vector<EngineCall> g_engineCalls;

const wchar_t* const kSkinNames[kNameCount] = {L"resizable", L"scalable", L"nodock", L"move"};

static const char* const kObjectNames[] = {"service",    "factory",       "window service", "engine window",
                                           "gui object", "script object", "xml object"};

static bool g_started;
static bool g_hasService;
static ModernSkin g_skin;
static ModernSkin g_nextSkin;
static DWORD g_ownerThread;
static EngineObject* g_service;
static EngineObject* g_factory;
static EngineObject* g_windowService;
static HWND g_queue;                           // posts the engine's later work to itself
static HWND g_library;
static bool g_playlistOpen, g_libraryOpen;
static bool g_videoOpen;  // the classic video window was showing when the engine hid it
static bool g_videoShown;  // announced shown (600, wParam 3) and not hidden since
static std::vector<HWND> g_openFrames;        // frames shown later, open
static std::vector<HWND> g_madeFrames;        // frames OpenModernFrame made, destroyed at the reset
static RECT g_mainRect;                        // the classic main window before the engine hid it
static LONG_PTR g_mainExStyle;
static bool g_classicHidden;

std::vector<Container*> g_containers;
int g_reparenting;

static const UINT kRebuildMessage = WM_APP + 1;

void EngineFault(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    g_engineFaults.push_back(text);
}

static std::string Narrow(const wchar_t* text)
{
    std::string s;
    for (; text && *text; ++text) s += *text < 128 ? (char)*text : '?';
    return s;
}

// ---------------------------------------------------------------- calls

// The parameters and result a message needs; false (and a recorded crash)
// when any is missing.
static bool Exact(int msg, void* retval, void** params, int nparams, int count, bool result)
{
    if (result && !retval) {
        EngineFault("crash: %d without a result variable", msg);
        return false;
    }
    bool missing = count > 0 && (!params || nparams < count);
    for (int i = 0; !missing && i < count; ++i) missing = params[i] == 0;
    if (missing) EngineFault("crash: %d missing a parameter", msg);
    return !missing;
}

static int NameIndex(const wchar_t* name)
{
    for (int i = 0; name && i < kNameCount; ++i) {
        if (_wcsicmp(name, kSkinNames[i]) == 0) return i;
    }
    return -1;
}

static SkinNode* LiveNode(HWND hwnd)
{
    for (SkinNode* n : g_nodes) {
        if (n->hwnd == hwnd) return n;
    }
    return 0;
}

static int ServiceCall(int msg, void* retval, void** params, int nparams)
{
    if (msg != 50) return 0;
    if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
    const GUID* guid = (const GUID*)params[0];
    *(EngineObject**)retval = IsEqualGUID(*guid, kWindowServiceGuid) ? g_factory : 0;
    return 1;
}

static int FactoryCall(int msg, void* retval, void** params, int nparams)
{
    if (msg != 300) return 0;
    if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
    if (nparams != 1) {
        EngineFault("crash: 300 with %d parameters", nparams);
        return 0;
    }
    *(EngineObject**)retval = g_windowService;
    return 1;
}

static int WindowServiceCall(int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 65: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        SkinNode* n = LiveNode(*(HWND*)params[0]);
        *(EngineObject**)retval = n ? &n->window : 0;
        return 1;
    }
    case 90: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        EngineObject* window = *(EngineObject**)params[0];
        *(int*)retval = EngineWindowAlive(window) ? 1 : 0;
        return 1;
    }
    }
    return 0;
}

static int EngineWindowCall(SkinNode* n, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 1003:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &n->layout->window;
        return 1;
    case 1850: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        const GUID* guid = (const GUID*)params[0];
        // An internal pointer: the node's data, never an object to call.
        *(void**)retval = n->kind == kLayoutNode && IsEqualGUID(*guid, kLayoutGuid) ? (void*)&n->scale : 0;
        return 1;
    }
    case 6620:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &n->gui;
        return 1;
    }
    return 0;
}

void SetSkinText(SkinNode* n, int index, const wchar_t* value)
{
    n->text[index] = value;
    n->textSet[index] = true;
    int v = _wtoi(value);
    switch (index) {
    case 0: n->resizable = v; break;
    case 1: n->scalable = v; break;
    case 2: n->nodock = v; break;
    case 3: n->mover = v; break;
    }
}

static int GuiCall(SkinNode* n, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 810:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(int*)retval = n->mover;
        return 1;
    case 820:
        if (!Exact(msg, retval, params, nparams, 1, false)) return 0;
        n->mover = *(int*)params[0];
        return 1;
    case 540: {
        if (!Exact(msg, retval, params, nparams, 2, true)) return 0;
        const wchar_t* name = *(const wchar_t**)params[0];
        const wchar_t* value = *(const wchar_t**)params[1];
        if (!name || !value) {
            EngineFault("crash: %d missing a parameter", msg);
            return 0;
        }
        int index = n->knowsNames ? NameIndex(name) : -1;
        if (index < 0) {
            // The player hands it to the skin's scripts.
            EngineFault("fault: 540 unknown name %s", Narrow(name).c_str());
            *(int*)retval = 0;
            return 1;
        }
        SetSkinText(n, index, value);
        *(int*)retval = 0;
        return 1;
    }
    case 542: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        const wchar_t* name = *(const wchar_t**)params[0];
        int index = n->knowsNames ? NameIndex(name) : -1;
        if (index < 0) {
            EngineFault("crash: 542 unknown name %s", Narrow(name).c_str());
            return 0;
        }
        *(const wchar_t**)retval = n->textSet[index] ? n->text[index].c_str() : 0;
        return 1;
    }
    case 560:
        if (!Exact(msg, retval, params, nparams, 0, true)) return 0;
        *(EngineObject**)retval = &n->script;
        return 1;
    }
    return 0;
}

static int ScriptCall(SkinNode* n, int msg, void* retval, void** params, int nparams)
{
    if (msg != 50) return 0;
    // The GUID and an int* (which may itself be NULL): both present.
    if (!Exact(msg, retval, params, nparams, 2, true)) return 0;
    const GUID* guid = (const GUID*)params[0];
    *(EngineObject**)retval = IsEqualGUID(*guid, kXmlObjectGuid) ? &n->xml : 0;
    return 1;
}

static int XmlCall(SkinNode* n, int msg, void* retval, void** params, int nparams)
{
    switch (msg) {
    case 50: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        const wchar_t* name = *(const wchar_t**)params[0];
        *(int*)retval = n->knowsNames ? NameIndex(name) : -1;
        return 1;
    }
    case 40: {
        if (!Exact(msg, retval, params, nparams, 1, true)) return 0;
        int index = *(int*)params[0];
        if (index < 0 || index >= kNameCount || !n->knowsNames) {
            EngineFault("crash: xml 40 index %d", index);
            return 0;
        }
        *(const wchar_t**)retval = n->textSet[index] ? n->text[index].c_str() : 0;
        return 1;
    }
    }
    return 0;
}

int EngineObject::dispatch(int msg, void* retval, void** params, int nparams)
{
    g_engineCalls.push_back({kObjectNames[kind], msg});
    if (dead) {
        EngineFault("crash: %d on a dead %s", msg, kObjectNames[kind]);
        return 0;
    }
    if (dying) EngineFault("fault: %d on a dying %s", msg, kObjectNames[kind]);
    if (GetCurrentThreadId() != g_ownerThread) {
        EngineFault("thread: %d on the %s from another thread", msg, kObjectNames[kind]);
    }
    switch (kind) {
    case kService: return ServiceCall(msg, retval, params, nparams);
    case kFactory: return FactoryCall(msg, retval, params, nparams);
    case kWindowService: return WindowServiceCall(msg, retval, params, nparams);
    case kEngineWindow: return EngineWindowCall(node, msg, retval, params, nparams);
    case kGuiObject: return GuiCall(node, msg, retval, params, nparams);
    case kScriptObject: return ScriptCall(node, msg, retval, params, nparams);
    case kXmlObject: return XmlCall(node, msg, retval, params, nparams);
    }
    return 0;
}

// ---------------------------------------------------------------- nodes

SkinNode* FindNode(HWND hwnd)
{
    return LiveNode(hwnd);
}

// ---------------------------------------------------------------- hosting

// How far a hosted window reaches past its host on each side (l, t, r, b).
static RECT HostedOffsets(HWND window)
{
    RECT none = {0, 0, 0, 0};
    if (window == HostWindow(kHostPlaylist)) return RECT{10, 20, 5, 38};
    if (window == HostWindow(kHostVideo)) return RECT{11, 20, 8, 38};
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_BORDER) return none;
    return RECT{11, 20, 8, 14};
}

void PlaceHosted(SkinNode* host)
{
    if (!host->hosted) return;
    const RECT& o = host->saved.offsets;
    RECT r;
    GetClientRect(host->hwnd, &r);
    int w = r.right + o.left + o.right, h = r.bottom + o.top + o.bottom;
    SetWindowPos(host->hosted, 0, -o.left, -o.top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowRgn(host->hosted, CreateRectRgn(o.left, o.top, w - o.right, h - o.bottom), TRUE);
}

static void Host(HWND window, SkinNode* host)
{
    if (!host || host->hosted == window) return;
    HostedWindow& s = host->saved;
    s.offsets = HostedOffsets(window);
    s.style = GetWindowLongPtrW(window, GWL_STYLE);
    GetWindowRect(window, &s.rect);
    HWND parent = GetAncestor(window, GA_PARENT);
    s.parent = parent == GetDesktopWindow() ? 0 : parent;
    LONG_PTR style = (s.style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME | WS_SYSMENU)) |
                     WS_CHILD;
    style = (style & ~WS_VISIBLE) | (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    SetWindowLongPtrW(window, GWL_STYLE, style);
    ++g_reparenting;
    SetParent(window, host->hwnd);
    --g_reparenting;
    host->hosted = window;
    PlaceHosted(host);
}

static void Unhost(SkinNode* host)
{
    HWND window = host->hosted;
    if (!window) return;
    const HostedWindow& s = host->saved;
    LONG_PTR style = (s.style & ~WS_VISIBLE) | (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    SetWindowLongPtrW(window, GWL_STYLE, style);
    SetWindowPos(window, 0, s.rect.left, s.rect.top, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ++g_reparenting;
    SetParent(window, s.parent);
    --g_reparenting;
    SetWindowRgn(window, 0, TRUE);
    host->hosted = 0;
}

static SkinNode* HostOf(HWND window)
{
    for (SkinNode* n : g_nodes) {
        if (n->kind == kHostNode && n->hosted == window) return n;
    }
    return 0;
}

// ---------------------------------------------------------------- containers

static Container* FindContainer(ModernContainer id)
{
    for (Container* c : g_containers) {
        if (c->id == id) return c;
    }
    return 0;
}

static Container* ContainerOfFrame(HWND frame)
{
    for (Container* c : g_containers) {
        if (c->frame == frame) return c;
    }
    return 0;
}

static Container* OpenContainer(ModernContainer id, HWND frame)
{
    Container* c = new Container();
    c->id = id;
    c->frame = frame;
    int offset = 0;
    for (Container* other : g_containers) {
        if (other->id == kFrameContainer) offset += 30;
    }
    std::vector<const LayoutPlan*> plans = LayoutPlans(g_skin, id);
    for (const LayoutPlan* plan : plans) {
        POINT at = {plan->x + offset, plan->y + offset};
        c->layouts.push_back(CreateLayout(c, plan, at));
    }
    c->shown = c->layouts.empty() ? 0 : c->layouts[0];
    g_containers.push_back(c);
    return c;
}

static void ShowContainer(Container* c)
{
    if (c && c->shown) ShowWindow(c->shown->hwnd, SW_SHOWNA);
}

// The layouts are destroyed with whatever capture they hold: the order in
// which a capturing layout then sees WM_CAPTURECHANGED and WM_DESTROY is
// Wine's (see LayoutProc).
static void CloseContainer(Container* c)
{
    ForgetPressesOn(c, false);
    for (SkinNode* layout : c->layouts) {
        for (SkinNode* host : layout->hosts) {
            if (host->hosted) {
                HWND window = host->hosted;
                Unhost(host);
                ++g_reparenting;
                ShowWindow(window, SW_HIDE);
                --g_reparenting;
            }
            KillNode(host);
        }
        for (HWND old : layout->oldWindows) DestroyEngineWindow(old);
        DestroyEngineWindow(layout->hwnd);
        KillNode(layout);
    }
    for (size_t i = 0; i < g_containers.size(); ++i) {
        if (g_containers[i] == c) {
            g_containers.erase(g_containers.begin() + i);
            break;
        }
    }
    delete c;
}

static void CloseAllContainers()
{
    while (!g_containers.empty()) CloseContainer(g_containers.back());
}

// The host child a classic window goes into under the current skin,
// opening its container when it is a dynamic one.
static SkinNode* HostFor(HWND window)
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
    if (!c) c = OpenContainer(id, framed ? window : 0);
    if (c->layouts.empty() || c->layouts[0]->hosts.empty()) return 0;
    return c->layouts[0]->hosts[0];
}

static void HostAndShowContainer(HWND window)
{
    SkinNode* host = HostFor(window);
    if (!host) return;
    Host(window, host);
    Container* c = host->layout->container;
    if (c->shown == host->layout) ShowContainer(c);
}

static void BuildStaticLayouts()
{
    ShowContainer(OpenContainer(kMainContainer, 0));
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
    // This stand-in does not host the video window: it waits, hidden.
    g_videoOpen = g_videoOpen || IsWindowVisible(HostWindow(kHostVideo));
    ShowWindow(HostWindow(kHostVideo), SW_HIDE);
    ++g_reparenting;
    ShowWindow(HostWindow(kHostPlaylist), SW_HIDE);
    if (g_library) ShowWindow(g_library, SW_HIDE);
    for (HWND frame : g_openFrames) ShowWindow(frame, SW_HIDE);
    --g_reparenting;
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
    ++g_reparenting;
    if (g_playlistOpen) ShowWindow(HostWindow(kHostPlaylist), SW_SHOWNA);
    if (g_library && g_libraryOpen) ShowWindow(g_library, SW_SHOWNA);
    for (HWND frame : g_openFrames) ShowWindow(frame, SW_SHOWNA);
    --g_reparenting;
}

// The windows that were open come back into the new skin's layouts.
static void HostOpenWindows()
{
    if (g_skin == kClassicSkin) return;
    ++g_reparenting;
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
    --g_reparenting;
}

// ---------------------------------------------------------------- the player's side

static void OnShowAnnounced(WPARAM wParam)
{
    HWND window = (HWND)wParam;
    if (wParam == 3) {
        // Only a skin with dynamic containers hosts it here.
        g_videoShown = true;
        if (g_skin == kWinampModernSkin) HostAndShowContainer(HostWindow(kHostVideo));
        return;
    }
    if (wParam == 1) {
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
    if (wParam == 3) {
        g_videoShown = false;
        window = HostWindow(kHostVideo);
    } else if (wParam == 1) {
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
    SkinNode* host = HostOf(window);
    if (host && host->layout->container->id != kMainContainer) CloseContainer(host->layout->container);
}

static LRESULT AnswerIsMainLayout(WPARAM wParam)
{
    if (g_skin == kClassicSkin) return 0;
    SkinNode* n = LiveNode((HWND)wParam);
    return n && n->kind == kLayoutNode && n->container->id == kMainContainer ? 1 : 0;
}

static LRESULT AnswerLayoutContent(WPARAM wParam)
{
    if (g_skin == kClassicSkin) return 1;
    SkinNode* n = LiveNode(GetAncestor((HWND)wParam, GA_ROOT));
    if (!n || n->kind != kLayoutNode) return (LRESULT)wParam;
    switch (n->container->id) {
    case kMainContainer: return (LRESULT)HostWindow(kHostMain);
    case kPlaylistContainer: return (LRESULT)HostWindow(kHostPlaylist);
    case kVideoContainer: return (LRESULT)HostWindow(kHostVideo);
    case kLibraryContainer:
    case kFrameContainer: return (LRESULT)n->container->frame;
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
        if (!g_factory) g_factory = new EngineObject(kFactory, 0);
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
            *result = (LRESULT)g_service;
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
    if (message == WM_SHOWWINDOW && lParam == 0 && !g_reparenting && IsGenFrame(hwnd)) {
        SendMessageW(main, WM_USER, (WPARAM)hwnd, wParam ? kAnnounceShow : kAnnounceHide);
        return false;
    }
    // A hosted window's own drag code (the video's runs from its picture)
    // does not run while it has a parent.
    HWND capture = GetCapture();
    bool dragging = capture && (capture == hwnd || IsChild(hwnd, capture));
    if (message == WM_WINDOWPOSCHANGING && lParam && dragging && HostOf(hwnd)) {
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

// ---------------------------------------------------------------- test API

bool StartModernSkin(ModernSkin skin, bool hasService)
{
    if (g_started) ResetModernSkin();
    if (!RegisterLayoutClass()) return false;
    g_engineFaults.clear();
    g_engineCalls.clear();
    g_started = true;
    g_hasService = hasService;
    g_skin = g_nextSkin = skin;
    g_ownerThread = GetCurrentThreadId();
    g_service = new EngineObject(kService, 0);
    g_windowService = new EngineObject(kWindowService, 0);
    g_factory = skin == kClassicSkin ? 0 : new EngineObject(kFactory, 0);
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
    if (SendMessageW(main, WM_USER, 1, kAnnounceShow)) {
        ++g_reparenting;
        ShowWindow(HostWindow(kHostPlaylist), SW_SHOWNA);
        --g_reparenting;
    }
    SendMessageW(main, WM_USER, 0, 503);
    g_library = CreateGenFrame("Winamp Gen", "Winamp Library", 420, 352, 275, 116, false);
    ShowWindow(g_library, SW_SHOWNA);
    return g_library != 0 && (skin == kClassicSkin || FindContainer(kMainContainer) != 0);
}

void ResetModernSkin()
{
    if (!g_started) return;
    ResetLayoutMouse();
    ++g_reparenting;
    CloseAllContainers();
    CloseAllMenus();
    if (g_library) DestroyWindow(g_library);
    for (HWND frame : g_madeFrames) {
        if (IsWindow(frame)) DestroyWindow(frame);
    }
    --g_reparenting;
    g_library = 0;
    g_openFrames.clear();
    g_madeFrames.clear();
    RestoreMainWindow();
    RemoveHostMessageHandler(EngineMessages);
    if (g_queue) DestroyWindow(g_queue);
    g_queue = 0;
    for (EngineObject* o : {g_service, g_factory, g_windowService}) {
        if (o) o->dead = true;
    }
    g_service = g_factory = g_windowService = 0;
    if (g_videoOpen) ShowWindow(HostWindow(kHostVideo), SW_SHOWNA);
    g_playlistOpen = g_libraryOpen = g_videoOpen = g_videoShown = false;
    ForgetReusableStorage();
    ForgetVideoClose();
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

HWND ModernLayout(ModernContainer container, const char* layout)
{
    HWND found = 0;
    for (Container* c : g_containers) {
        if (c->id != container) continue;
        for (SkinNode* n : c->layouts) {
            if (strcmp(n->plan->name, layout) == 0) found = n->hwnd;
        }
    }
    return found;
}

std::vector<HWND> ModernHosts(HWND layout)
{
    std::vector<HWND> hosts;
    SkinNode* n = LiveNode(layout);
    if (n) {
        for (SkinNode* h : n->hosts) hosts.push_back(h->hwnd);
    }
    return hosts;
}

HWND ModernLibraryFrame()
{
    return g_library;
}

ModernSwitches ModernLayoutSwitches(HWND layout)
{
    SkinNode* n = LiveNode(layout);
    if (!n) return ModernSwitches{-1, -1, -1, -1};
    return ModernSwitches{n->mover, n->resizable, n->scalable, n->nodock};
}

void SetModernLayoutSwitches(HWND layout, const ModernSwitches& switches)
{
    SkinNode* n = LiveNode(layout);
    if (!n) return;
    n->mover = switches.mover;
    n->resizable = switches.resizable;
    n->scalable = switches.scalable;
    n->nodock = switches.nodock;
}

void SetModernLayoutText(HWND layout, const wchar_t* name, const wchar_t* value)
{
    SkinNode* n = LiveNode(layout);
    int index = NameIndex(name);
    if (n && index >= 0 && value) SetSkinText(n, index, value);
}

void SetModernLayoutLocked(HWND layout, bool locked)
{
    SkinNode* n = LiveNode(layout);
    if (n) n->locked = locked;
}

int ModernLayoutScale(HWND layout)
{
    SkinNode* n = LiveNode(layout);
    return n ? n->scale : 0;
}

void ForgetModernLayoutNames(HWND layout)
{
    SkinNode* n = LiveNode(layout);
    if (n) n->knowsNames = false;
}

void ShowModernLayout(ModernContainer container, const char* layout)
{
    for (Container* c : g_containers) {
        if (c->id != container) continue;
        for (SkinNode* n : c->layouts) {
            if (strcmp(n->plan->name, layout) == 0 && c->shown != n) ShowOtherLayout(c->shown, n);
        }
    }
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

void SwitchModernSkin(ModernSkin skin)
{
    g_nextSkin = skin;
    SendMessageW(HostWindow(kHostMain), WM_COMMAND, kCommandSwitchSkin, 0);
}
