// The engine's windows: layouts with drawn objects (title bars, buttons, a
// resizer), host children and popup menus, all of class
// "BaseWindow_RootWnd", and the engine's mouse handling on layouts: moves
// with docked neighbours, resizes and scales in a modal loop, buttons that
// act on the release after their own press, double-clicks found from two
// presses. What it does is recorded in g_actions ("modern main drag",
// "modern pl resize", "modern main button Play", "modern main dblclk Title").
#include <stdlib.h>
#include <string.h>

#include "host_standin.h"
#include "skin_layouts.h"

static const wchar_t kLayoutClass[] = L"BaseWindow_RootWnd";

#define COUNT(t) (int)(sizeof(t) / sizeof(t[0]))

// ---------------------------------------------------------------- skins

static const DrawnObject kMainNormalObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Close", E(16), E(5), L(3), L(12), kButton},
    {"Shade", E(30), E(19), L(3), L(12), kButton},
    {"Play", L(40), L(69), L(60), L(89), kButton},
    {"Stop", L(80), L(109), L(60), L(89), kButton},
    {"Next", L(120), L(149), L(60), L(89), kButton},
    {"Title", L(0), E(1), L(0), L(15), kTitle},
    {"Display", L(0), E(1), L(16), E(1), kLayer},
};

static const DrawnObject kMainShadeObjects[] = {
    {"Close", E(16), E(5), L(6), L(15), kButton},
    {"Play", L(200), L(215), L(4), L(19), kButton},
    {"Title", L(0), E(1), L(0), E(1), kTitle},
};

static const DrawnObject kWindowObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Close", E(16), E(5), L(3), L(12), kButton},
    {"Title", L(0), E(1), L(0), L(15), kTitle},
    {"Frame", L(0), E(1), L(16), E(1), kLayer},
};

static const HostPlace kWindowHost[] = {{L(6), L(18), E(6), E(16)}};

static const DrawnObject kBentoObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Left edge", L(0), L(3), L(0), E(1), kLeftEdge},
    {"Right edge", E(4), E(1), L(0), E(1), kRightEdge},
    {"Top edge", L(0), E(1), L(0), L(3), kTopEdge},
    {"Bottom edge", L(0), E(1), E(4), E(1), kBottomEdge},
    {"Close", E(18), E(7), L(6), L(19), kButton},
    {"Play", L(200), L(229), L(6), L(19), kButton},
    {"Stop", L(240), L(269), L(6), L(19), kButton},
    {"Title", L(4), E(5), L(4), L(21), kTitle},
    {"Frame", L(4), E(5), L(22), E(5), kLayer},
};

// The playlist on the left, the library on the right.
static const HostPlace kBentoHosts[] = {{L(8), L(24), L(300), E(20)}, {L(308), L(24), E(8), E(20)}};

#define OBJECTS(t) t, COUNT(t)
static const LayoutPlan kModernMain = {"main", "normal", L"Winamp Modern: main", 100, 100, 400, 120,
                                       OBJECTS(kMainNormalObjects), 0, 0, {0, 0, 0, 0}};
static const LayoutPlan kModernShade = {"main", "shade", L"Winamp Modern: main shade", 100, 100, 400, 24,
                                        OBJECTS(kMainShadeObjects), 0, 0, {L"0", L"0", 0, 0}};
static const LayoutPlan kModernPlaylist = {"pl", "normal", L"Playlist Editor", 100, 220, 400, 200,
                                           OBJECTS(kWindowObjects), OBJECTS(kWindowHost), {0, 0, 0, 0}};
static const LayoutPlan kModernLibrary = {"library", "normal", L"Media Library", 560, 100, 420, 300,
                                          OBJECTS(kWindowObjects), OBJECTS(kWindowHost), {0, L"1", 0, 0}};
static const LayoutPlan kModernFrame = {"frame", "normal", L"Frame", 560, 440, 320, 220,
                                        OBJECTS(kWindowObjects), OBJECTS(kWindowHost), {0, 0, 0, 0}};
static const LayoutPlan kModernVideo = {"video", "normal", L"Video", 100, 460, 400, 260,
                                        OBJECTS(kWindowObjects), OBJECTS(kWindowHost), {0, 0, 0, 0}};
static const LayoutPlan kBentoMain = {"main", "normal", L"Bento: main", 100, 100, 760, 480,
                                      OBJECTS(kBentoObjects), OBJECTS(kBentoHosts), {0, 0, L"0", 0}};

std::vector<const LayoutPlan*> LayoutPlans(ModernSkin skin, ModernContainer container)
{
    std::vector<const LayoutPlan*> plans;
    if (skin == kClassicSkin) return plans;
    switch (container) {
    case kMainContainer:
        if (skin == kBentoSkin) {
            plans.push_back(&kBentoMain);
        } else {
            plans.push_back(&kModernMain);
            plans.push_back(&kModernShade);
        }
        break;
    case kPlaylistContainer: plans.push_back(&kModernPlaylist); break;
    case kLibraryContainer: plans.push_back(&kModernLibrary); break;
    case kFrameContainer: plans.push_back(&kModernFrame); break;
    case kVideoContainer:
        if (skin == kWinampModernSkin) plans.push_back(&kModernVideo);
        break;
    }
    return plans;
}

// ---------------------------------------------------------------- geometry

// The layout's size in skin pixels (its client size unscaled).
static SIZE SkinSize(const SkinNode* n)
{
    RECT r;
    GetClientRect(n->hwnd, &r);
    return SIZE{r.right * 100 / n->scale, r.bottom * 100 / n->scale};
}

// A rectangle in skin pixels on the layout, at its scale.
static RECT Scaled(RECT r, int percent)
{
    RECT scaled = {r.left * percent / 100, r.top * percent / 100, r.right * percent / 100, r.bottom * percent / 100};
    return scaled;
}

static RECT ObjectRect(const SkinNode* n, const DrawnObject& o, SIZE size)
{
    RECT r = BoundsRect(o.x0, o.y0, o.x1, o.y1, size.cx, size.cy);
    ++r.right;  // the objects' bounds are inclusive
    ++r.bottom;
    return Scaled(r, n->scale);
}

static const DrawnObject* HitObject(const SkinNode* n, int x, int y)
{
    SIZE size = SkinSize(n);
    int sx = x * 100 / n->scale, sy = y * 100 / n->scale;
    for (int i = 0; i < n->plan->objectCount; ++i) {
        const DrawnObject& o = n->plan->objects[i];
        if (WithinBounds(o.x0, o.x1, o.y0, o.y1, sx, sy, size.cx, size.cy)) return &o;
    }
    return 0;
}

static RECT HostRect(const SkinNode* layout, int index)
{
    SIZE size = SkinSize(layout);
    const HostPlace& p = layout->plan->hosts[index];
    RECT r = Scaled(BoundsRect(p.x0, p.y0, p.x1, p.y1, size.cx, size.cy), layout->scale);
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

static void PlaceHosts(SkinNode* layout)
{
    for (SkinNode* host : layout->hosts) {
        RECT r = HostRect(layout, host->hostIndex);
        SetWindowPos(host->hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

static std::string ActionPrefix(const SkinNode* n)
{
    std::string prefix = std::string("modern ") + n->plan->container;
    if (strcmp(n->plan->name, "normal") != 0) prefix += std::string(" ") + n->plan->name;
    return prefix;
}

static void Act(const SkinNode* n, const char* what, const char* name = 0)
{
    std::string action = ActionPrefix(n) + " " + what;
    if (name) action += std::string(" ") + name;
    g_actions.push_back(action);
}

// ---------------------------------------------------------------- windows

static HWND CreateEngineWindow(DWORD exStyle, const wchar_t* title, DWORD style, int x, int y, int width, int height,
                               HWND parent)
{
    return CreateWindowExW(exStyle, kLayoutClass, title, style, x, y, width, height, parent, 0, GetModuleHandleW(0), 0);
}

SkinNode* CreateLayout(Container* c, const LayoutPlan* plan, POINT at)
{
    SkinNode* n = NewNode(kLayoutNode);
    n->layout = n;
    n->plan = plan;
    n->container = c;
    n->knowsNames = true;
    for (int i = 0; i < kNameCount; ++i) {
        if (plan->texts[i]) SetSkinText(n, i, plan->texts[i]);
    }
    n->hwnd = CreateEngineWindow(0, plan->title, WS_POPUP | WS_CLIPCHILDREN, at.x, at.y, plan->width, plan->height,
                                 HostWindow(kHostMain));
    for (int i = 0; i < plan->hostCount; ++i) {
        SkinNode* host = NewNode(kHostNode);
        host->layout = n;
        host->hostIndex = i;
        host->mover = 0;
        RECT r = HostRect(n, i);
        host->hwnd = CreateEngineWindow(0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, r.left, r.top,
                                        r.right - r.left, r.bottom - r.top, n->hwnd);
        n->hosts.push_back(host);
    }
    return n;
}

void ShowOtherLayout(SkinNode* from, SkinNode* to)
{
    if (!to || to == from) return;
    if (from) {
        RECT r;
        GetWindowRect(from->hwnd, &r);
        SetWindowPos(to->hwnd, 0, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(to->hwnd, SW_SHOWNA);
    if (from) ShowWindow(from->hwnd, SW_HIDE);
    to->container->shown = to;
}

// ---------------------------------------------------------------- the mouse

enum Hold { kHoldNothing, kHoldMove, kHoldButton };

struct Moved {
    HWND hwnd;
    POINT topLeft;
};

struct LayoutMouse {
    Hold hold;
    SkinNode* layout;
    const DrawnObject* object;
    POINT cursor;               // screen, at the press
    std::vector<Moved> group;   // the pressed layout first, then what it carries
    // The last press, for double-clicks.
    HWND lastHwnd;
    DWORD lastTime;
    POINT lastPoint;
};

static LayoutMouse g_mouse;

void ResetLayoutMouse()
{
    g_mouse.hold = kHoldNothing;
    g_mouse.layout = 0;
    g_mouse.object = 0;
    g_mouse.group.clear();
    g_mouse.lastHwnd = 0;
}

void ForgetPressesOn(Container* c, bool releaseCapture)
{
    if (g_mouse.layout && g_mouse.layout->container == c) {
        if (releaseCapture && GetCapture() == g_mouse.layout->hwnd) ReleaseCapture();
        ResetLayoutMouse();
    }
}

static bool Touch(const RECT& a, const RECT& b)
{
    bool rows = a.top < b.bottom && b.top < a.bottom;
    bool columns = a.left < b.right && b.left < a.right;
    return ((a.right == b.left || b.right == a.left) && rows) || ((a.bottom == b.top || b.bottom == a.top) && columns);
}

static bool InGroup(HWND hwnd)
{
    for (const Moved& m : g_mouse.group) {
        if (m.hwnd == hwnd) return true;
    }
    return false;
}

static void AddToGroup(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    g_mouse.group.push_back(Moved{hwnd, POINT{r.left, r.top}});
}

// The pressed layout, and what a cooperative move carries with it: every
// visible layout with Alt, else for a main layout (unless Shift) every
// visible layout docked to the group, recursively; never a "nodock" one.
static void CollectGroup(SkinNode* pressed)
{
    g_mouse.group.clear();
    AddToGroup(pressed->hwnd);
    bool alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (shift || (!alt && pressed->container->id != kMainContainer)) return;
    bool added = true;
    while (added) {
        added = false;
        for (SkinNode* n : g_nodes) {
            if (n->kind != kLayoutNode || n->nodock == 1 || !IsWindowVisible(n->hwnd) || InGroup(n->hwnd)) continue;
            RECT r;
            GetWindowRect(n->hwnd, &r);
            bool join = alt;
            for (size_t i = 0; !join && i < g_mouse.group.size(); ++i) {
                RECT m;
                GetWindowRect(g_mouse.group[i].hwnd, &m);
                join = Touch(r, m);
            }
            if (join) {
                AddToGroup(n->hwnd);
                added = true;
            }
        }
    }
}

static void MoveGroup()
{
    POINT now;
    GetCursorPos(&now);
    int dx = now.x - g_mouse.cursor.x, dy = now.y - g_mouse.cursor.y;
    const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (g_mouse.group.size() == 1) {
        const Moved& m = g_mouse.group[0];
        SetWindowPos(m.hwnd, 0, m.topLeft.x + dx, m.topLeft.y + dy, 0, 0, flags);
        return;
    }
    HDWP batch = BeginDeferWindowPos((int)g_mouse.group.size());
    for (const Moved& m : g_mouse.group) {
        if (batch) batch = DeferWindowPos(batch, m.hwnd, 0, m.topLeft.x + dx, m.topLeft.y + dy, 0, 0, flags);
    }
    if (batch) EndDeferWindowPos(batch);
}

// A resize or scale: a modal loop inside the press handler follows the
// pointer until the release; the size is applied after it.
static void ResizeLoop(SkinNode* n, const DrawnObject* o, POINT from, bool scale)
{
    Act(n, scale ? "scale" : "resize");
    HWND hwnd = n->hwnd;
    RECT start;
    GetWindowRect(hwnd, &start);
    SetCapture(hwnd);
    POINT last = from;
    bool released = false;
    while (!released) {
        MSG msg;
        if (!PeekMessageW(&msg, 0, 0, 0, PM_REMOVE)) {
            if (GetCapture() != hwnd) break;
            MsgWaitForMultipleObjects(0, 0, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            break;
        }
        if (msg.message == WM_LBUTTONUP) {
            last = msg.pt;
            released = true;
        } else if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
            last = msg.pt;
        } else {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    // Its container may have closed meanwhile, and its storage held another layout since.
    if (!released || n->dead || n->hwnd != hwnd) return;
    int dx = last.x - from.x, dy = last.y - from.y;
    int x = start.left, y = start.top, w = start.right - start.left, h = start.bottom - start.top;
    if (scale) {
        int percent = n->scale * (w + dx) / (w > 0 ? w : 1);
        if (percent < 50) percent = 50;
        if (percent > 400) percent = 400;
        SIZE size = SkinSize(n);
        n->scale = percent;
        SetWindowPos(hwnd, 0, 0, 0, size.cx * percent / 100, size.cy * percent / 100,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const int minimum = 120;
    switch (o->role) {
    case kLeftEdge: x += dx; w -= dx; break;
    case kTopEdge: y += dy; h -= dy; break;
    case kRightEdge: w += dx; break;
    case kBottomEdge: h += dy; break;
    default: w += dx; h += dy; break;
    }
    if (w < minimum) {
        if (o->role == kLeftEdge) x -= minimum - w;
        w = minimum;
    }
    if (h < minimum / 2) {
        if (o->role == kTopEdge) y -= minimum / 2 - h;
        h = minimum / 2;
    }
    SetWindowPos(hwnd, 0, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

static bool IsDoubleClick(HWND hwnd, POINT at)
{
    DWORD now = GetMessageTime();
    bool pair = g_mouse.lastHwnd == hwnd && now - g_mouse.lastTime <= GetDoubleClickTime() &&
                abs(at.x - g_mouse.lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                abs(at.y - g_mouse.lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    g_mouse.lastHwnd = pair ? 0 : hwnd;
    g_mouse.lastTime = now;
    g_mouse.lastPoint = at;
    return pair;
}

// Everything about a press is decided here, from the switches as they are now.
static void Press(SkinNode* n, LPARAM lParam)
{
    POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    POINT screen = at;
    ClientToScreen(n->hwnd, &screen);
    const DrawnObject* o = HitObject(n, at.x, at.y);
    g_mouse.hold = kHoldNothing;
    if (IsDoubleClick(n->hwnd, at) && o && o->role == kTitle) {
        Act(n, "dblclk", o->name);
        Container* c = n->container;
        for (size_t i = 0; i < c->layouts.size(); ++i) {
            if (c->layouts[i] == n) {
                ShowOtherLayout(n, c->layouts[(i + 1) % c->layouts.size()]);
                break;
            }
        }
        return;
    }
    if (!o) return;
    switch (o->role) {
    case kButton:
        SetCapture(n->hwnd);
        g_mouse.hold = kHoldButton;
        g_mouse.layout = n;
        g_mouse.object = o;
        return;
    case kTitle:
    case kLayer:
        // The object's mover is on; the layout must not be locked and its own mover on.
        if (n->locked || !n->mover) return;
        Act(n, "drag");
        g_mouse.layout = n;
        g_mouse.cursor = screen;
        CollectGroup(n);
        g_mouse.hold = kHoldMove;
        SetCapture(n->hwnd);
        return;
    default: {
        if (n->locked) return;
        bool alt = GetKeyState(VK_MENU) < 0;
        bool scaler = o->role == kCorner;
        if (n->resizable && !(scaler && alt && n->scalable)) ResizeLoop(n, o, screen, false);
        else if (scaler && n->scalable) ResizeLoop(n, o, screen, true);
        return;
    }
    }
}

static void Release(SkinNode* n, LPARAM lParam)
{
    Hold hold = g_mouse.hold;
    const DrawnObject* pressed = g_mouse.object;
    SkinNode* layout = g_mouse.layout;
    g_mouse.hold = kHoldNothing;
    g_mouse.object = 0;
    if (hold == kHoldButton && layout == n) {
        const DrawnObject* under = HitObject(n, (short)LOWORD(lParam), (short)HIWORD(lParam));
        if (under == pressed) Act(n, "button", pressed->name);
    }
    if (GetCapture() == n->hwnd) ReleaseCapture();
}

// ---------------------------------------------------------------- painting

void PaintModernLayout(HWND hwnd, HDC dc)
{
    SkinNode* n = FindNode(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH back = CreateSolidBrush(RGB(0x1C, 0x22, 0x2C));
    FillRect(dc, &client, back);
    DeleteObject(back);
    if (!n || n->kind != kLayoutNode) return;
    SIZE size = SkinSize(n);
    HBRUSH mover = CreateSolidBrush(RGB(0x4A, 0x7A, 0xC0));
    HBRUSH still = CreateSolidBrush(RGB(0xC0, 0x9A, 0x4A));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xD0, 0xD4, 0xDA));
    for (int i = n->plan->objectCount - 1; i >= 0; --i) {
        const DrawnObject& o = n->plan->objects[i];
        RECT r = ObjectRect(n, o, size);
        FrameRect(dc, &r, o.role == kTitle || o.role == kLayer ? mover : still);
        const char* label = o.name;
        if (o.role == kTitle) {
            RECT text = r;
            text.left += 4;
            DrawTextW(dc, n->plan->title, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            continue;
        }
        if (o.role == kLayer) continue;
        if (r.right - r.left >= 24 && r.bottom - r.top >= 10) {
            DrawTextA(dc, label, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    DeleteObject(mover);
    DeleteObject(still);
}

static void PaintHost(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0x80, 0x84, 0x8A));
    DrawTextA(dc, "host", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK LayoutProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinNode* n = FindNode(hwnd);
    if (!n) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (n->kind == kHostNode) {
        if (message == WM_SIZE) PlaceHosted(n);
        if (message == WM_PAINT) {
            PaintHost(hwnd);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        PaintModernLayout(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    }
    if (n->kind != kLayoutNode) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        PlaceHosts(n);
        InvalidateRect(hwnd, 0, TRUE);
        break;
    case WM_LBUTTONDOWN: Press(n, lParam); return 0;
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) && CloseVideoAtThisMove(n)) return 0;
        if (g_mouse.hold == kHoldMove && g_mouse.layout == n && (wParam & MK_LBUTTON)) MoveGroup();
        return 0;
    case WM_LBUTTONUP: Release(n, lParam); return 0;
    case WM_RBUTTONDOWN: g_mouse.lastHwnd = 0; return 0;
    case WM_DESTROY:
        // DestroyWindow on a layout that holds the capture (its container
        // closed during a press) sends, under Wine 8.0, WM_DESTROY and then
        // WM_NCDESTROY with the capture still on the layout (GetCapture()
        // answers it in both) and no WM_CAPTURECHANGED at all: the capture
        // is simply gone when DestroyWindow returns. Windows sends
        // WM_CAPTURECHANGED from inside DestroyWindow; the stand-in plays the
        // order that would hurt, after WM_DESTROY, through the window's whole
        // chain of procedures: nothing may call the engine on the layout then.
        if (GetCapture() == hwnd) ReleaseCapture();
        break;
    case WM_CAPTURECHANGED:
        if (g_mouse.layout == n && (HWND)lParam != hwnd) g_mouse.hold = kHoldNothing;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterLayoutClass()
{
    WNDCLASSW existing;
    if (GetClassInfoW(GetModuleHandleW(0), kLayoutClass, &existing)) return true;
    WNDCLASSW wc;
    memset(&wc, 0, sizeof(wc));
    wc.style = 0;  // no CS_DBLCLKS: double-clicks are found from two presses
    wc.lpfnWndProc = LayoutProc;
    wc.hInstance = GetModuleHandleW(0);
    wc.hCursor = LoadCursorW(0, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = kLayoutClass;
    return RegisterClassW(&wc) != 0;
}

// ---------------------------------------------------------------- test API

HWND RecreateModernLayout(HWND layout)
{
    SkinNode* n = FindNode(layout);
    if (!n || n->kind != kLayoutNode) return 0;
    ForgetPressesOn(n->container, true);
    RECT r;
    GetWindowRect(layout, &r);
    HWND fresh = CreateEngineWindow(0, n->plan->title, WS_POPUP | WS_CLIPCHILDREN, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, HostWindow(kHostMain));
    if (!fresh) return 0;
    bool visible = IsWindowVisible(layout) != FALSE;
    n->hwnd = fresh;
    ++g_reparenting;
    for (SkinNode* host : n->hosts) SetParent(host->hwnd, fresh);
    --g_reparenting;
    ShowWindow(layout, SW_HIDE);
    n->oldWindows.push_back(layout);
    if (visible) ShowWindow(fresh, SW_SHOWNA);
    return fresh;
}

void DockModernLayoutBelow(HWND layout, HWND above)
{
    RECT r;
    GetWindowRect(above, &r);
    SetWindowPos(layout, 0, r.left, r.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

static std::vector<SkinNode*> g_menus;

HWND OpenModernMenu()
{
    SkinNode* n = NewNode(kMenuNode);
    n->layout = n;
    n->mover = 0;
    n->hwnd = CreateEngineWindow(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"", WS_POPUP, 300, 300, 120, 160,
                                 HostWindow(kHostMain));
    ShowWindow(n->hwnd, SW_SHOWNA);
    g_menus.push_back(n);
    return n->hwnd;
}

void CloseModernMenu(HWND menu)
{
    for (size_t i = 0; i < g_menus.size(); ++i) {
        if (g_menus[i]->hwnd == menu) {
            DestroyEngineWindow(menu);
            KillNode(g_menus[i]);
            g_menus.erase(g_menus.begin() + i);
            return;
        }
    }
}

void CloseAllMenus()
{
    while (!g_menus.empty()) CloseModernMenu(g_menus.back()->hwnd);
}
