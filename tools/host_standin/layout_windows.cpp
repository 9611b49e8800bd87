/*
 * Stands in for the skin engine's windows. Every engine window has one class, and its procedure
 * looks the window up and routes it as a layout, a host child or a menu. A layout is built from a
 * LayoutPlan at a scale in percent, with one visible child for each planned host place. Its drawn
 * objects decide what a left press does: a button is held until the release, a title or layer
 * drags the layout with what it carries, and other objects resize or scale it in a modal loop. The
 * press state lives in one global, which ForgetPressesOn drops when a container's layouts go away;
 * each action is appended to g_actions.
 */
#include "layout_windows.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include "engine_hosting.h"
#include "host_standin.h"

static const wchar_t kLayoutClass[] = L"BaseWindow_RootWnd";

// ---------------------------------------------------------------- geometry

// The layout's size in skin pixels (its client size unscaled).
static SIZE SkinSize(const LayoutRecord* layout)
{
    // A client of 550x232 at scale 200 gives 275x116; the division truncates.
    RECT r;
    GetClientRect(layout->hwnd, &r);
    return SIZE{r.right * 100 / layout->scale, r.bottom * 100 / layout->scale};
}

// A rectangle in skin pixels on the layout, at its scale.
static RECT Scaled(RECT r, int percent)
{
    // {10, 5, 20, 15} at 150 gives {15, 7, 30, 22}; each edge truncates on its own.
    RECT scaled = {r.left * percent / 100, r.top * percent / 100, r.right * percent / 100, r.bottom * percent / 100};
    return scaled;
}

static RECT ObjectRect(const LayoutRecord* layout, const DrawnObject& o, SIZE size)
{
    RECT r = BoundsRect(o.x0, o.y0, o.x1, o.y1, size.cx, size.cy);
    ++r.right;  // the objects' bounds are inclusive
    ++r.bottom;
    return Scaled(r, layout->scale);
}

static const DrawnObject* HitObject(const LayoutRecord* layout, int x, int y)
{
    SIZE size = SkinSize(layout);
    // Client pixels become skin pixels first; the first object in the plan that holds the point
    // wins, so earlier objects lie on top of later ones.
    int sx = x * 100 / layout->scale, sy = y * 100 / layout->scale;
    for (int i = 0; i < layout->plan->objectCount; ++i) {
        const DrawnObject& o = layout->plan->objects[i];
        if (WithinBounds(o.x0, o.x1, o.y0, o.y1, sx, sy, size.cx, size.cy)) return &o;
    }
    return 0;
}

static RECT HostRect(const LayoutRecord* layout, int index)
{
    SIZE size = SkinSize(layout);
    const HostPlace& p = layout->plan->hosts[index];
    RECT r = Scaled(BoundsRect(p.left, p.top, p.right, p.bottom, size.cx, size.cy), layout->scale);
    // A host place whose far edge falls before its near one gets zero size rather than a negative
    // width or height.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

static void PlaceHosts(LayoutRecord* layout)
{
    for (HostRecord* host : layout->hosts) {
        RECT r = HostRect(layout, host->index);
        SetWindowPos(host->hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

static void Act(const LayoutRecord* layout, const char* what, const char* name = 0)
{
    // A container "main", plan "shade", what "button" and name "Close" give "modern main shade
    // button Close"; a plan named "normal" leaves its name out.
    std::string action = std::string("modern ") + layout->plan->container;
    if (strcmp(layout->plan->name, "normal") != 0) action += std::string(" ") + layout->plan->name;
    action += std::string(" ") + what;
    if (name) action += std::string(" ") + name;
    g_actions.push_back(action);
}

// ---------------------------------------------------------------- windows

HWND CreateEngineWindow(DWORD exStyle, const wchar_t* title, DWORD style, RECT place, HWND parent)
{
    return CreateWindowExW(exStyle, kLayoutClass, title, style, place.left, place.top, place.right - place.left,
                           place.bottom - place.top, parent, 0, GetModuleHandleW(0), 0);
}

LayoutRecord* CreateLayout(Container* c, const LayoutPlan* plan, POINT at)
{
    LayoutRecord* layout = NewLayoutRecord();
    layout->plan = plan;
    layout->container = c;
    layout->knowsNames = true;
    for (int i = 0; i < kNameCount; ++i) {
        if (plan->texts[i]) SetSkinText(layout, i, plan->texts[i]);
    }
    RECT place = {at.x, at.y, at.x + plan->size.cx, at.y + plan->size.cy};
    // The layout is a popup owned by the host's main window; without WS_VISIBLE it stays hidden
    // until ShowOtherLayout shows it.
    layout->hwnd = CreateEngineWindow(0, plan->title, WS_POPUP | WS_CLIPCHILDREN, place, HostWindow(kHostMain));
    for (int i = 0; i < plan->hostCount; ++i) {
        HostRecord* host = NewHostRecord(layout, i);
        // Hosts are made after layout->hwnd is stored, since HostRect reads the layout's client
        // size.
        host->hwnd = CreateEngineWindow(0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, HostRect(layout, i),
                                        layout->hwnd);
        layout->hosts.push_back(host);
    }
    return layout;
}

void ShowOtherLayout(LayoutRecord* from, LayoutRecord* to)
{
    if (!to || to == from) return;
    if (from) {
        RECT r;
        GetWindowRect(from->hwnd, &r);
        // The target takes the old layout's top-left and keeps its own size; with no old layout it
        // shows where it already is.
        SetWindowPos(to->hwnd, 0, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(to->hwnd, SW_SHOWNA);
    if (from) ShowWindow(from->hwnd, SW_HIDE);
    to->container->shown = to;
}

HWND RecreateLayoutWindow(LayoutRecord* layout)
{
    // A press on any layout of this container is dropped and its capture released first, since the
    // old window stops being the layout's.
    ForgetPressesOn(layout->container, true);
    HWND old = layout->hwnd;
    RECT r;
    GetWindowRect(old, &r);
    HWND fresh = CreateEngineWindow(0, layout->plan->title, WS_POPUP | WS_CLIPCHILDREN, r, HostWindow(kHostMain));
    // On failure the layout keeps its old window, though its press is already forgotten.
    if (!fresh) return 0;
    bool visible = IsWindowVisible(old) != FALSE;
    layout->hwnd = fresh;
    BeginEngineReparenting();
    for (HostRecord* host : layout->hosts) SetParent(host->hwnd, fresh);
    EndEngineReparenting();
    ShowWindow(old, SW_HIDE);
    // The old window is hidden and kept in oldWindows, not destroyed here.
    layout->oldWindows.push_back(old);
    if (visible) ShowWindow(fresh, SW_SHOWNA);
    return fresh;
}

// ---------------------------------------------------------------- the mouse

enum Hold { kHoldNothing, kHoldMove, kHoldButton };

// A layout a move carries, and where it was at the press.
struct Moved {
    HWND hwnd;
    POINT topLeft;
};

struct LayoutMouse {
    Hold hold;
    LayoutRecord* layout;       // the pressed one
    const DrawnObject* object;  // the pressed button
    POINT cursor;               // screen, at the press
    std::vector<Moved> group;   // the pressed layout first, then what it carries
    // The last press, for double-clicks.
    HWND lastHwnd;
    DWORD lastTime;
    POINT lastPoint;
};

static LayoutMouse g_mouse;
// Armed by HideVideoAtNextHeldMove and spent by the first held move over a layout of the video
// container; held moves over other containers leave it armed.
static bool g_hideVideoAtNextMove;

static void ForgetPress()
{
    g_mouse.hold = kHoldNothing;
    g_mouse.layout = 0;
    g_mouse.object = 0;
    g_mouse.group.clear();
    // Clearing lastHwnd stops the next press from pairing into a double-click.
    g_mouse.lastHwnd = 0;
}

void ResetEngineMouse()
{
    ForgetPress();
    g_hideVideoAtNextMove = false;
}

void ForgetPressesOn(Container* c, bool releaseCapture)
{
    if (g_mouse.layout && g_mouse.layout->container == c) {
        if (releaseCapture && GetCapture() == g_mouse.layout->hwnd) ReleaseCapture();
        ForgetPress();
    }
}

void HideVideoAtNextHeldMove()
{
    g_hideVideoAtNextMove = true;
}

// True when the hide asked by HideVideoAtNextHeldMove has just been done for
// this move of the layout (which is then dead).
static bool HideVideoAtThisMove(const LayoutRecord* layout)
{
    if (!g_hideVideoAtNextMove || layout->container->id != kVideoContainer) return false;
    g_hideVideoAtNextMove = false;
    HideHostVideo();
    return true;
}

static bool Touch(const RECT& a, const RECT& b)
{
    // True when two rectangles share part of an edge: {0,0,100,50} touches {100,10,200,60}, but
    // not {100,50,200,60}, which meets it only at a corner because 50 < 50 fails.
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
static void CollectGroup(LayoutRecord* pressed)
{
    g_mouse.group.clear();
    AddToGroup(pressed->hwnd);
    bool alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    // Shift carries nothing; without Alt, only a layout of the main container carries the layouts
    // docked to it.
    if (shift || (!alt && pressed->container->id != kMainContainer)) return;
    bool added = true;
    // Passes repeat until one adds nothing, so a layout docked only to one that joined in this
    // pass joins in the next.
    while (added) {
        added = false;
        for (LayoutRecord* layout : LiveLayouts()) {
            if (layout->nodock == 1 || !IsWindowVisible(layout->hwnd) || InGroup(layout->hwnd)) continue;
            RECT r;
            GetWindowRect(layout->hwnd, &r);
            bool join = alt;
            for (size_t i = 0; !join && i < g_mouse.group.size(); ++i) {
                RECT m;
                GetWindowRect(g_mouse.group[i].hwnd, &m);
                join = Touch(r, m);
            }
            if (join) {
                AddToGroup(layout->hwnd);
                added = true;
            }
        }
    }
}

static void MoveGroup()
{
    POINT now;
    GetCursorPos(&now);
    // The travel since the press, so every move places each window afresh from where it started.
    int dx = now.x - g_mouse.cursor.x, dy = now.y - g_mouse.cursor.y;
    const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    // One window moves directly; several go through one deferred batch so that they move together,
    // and a failed DeferWindowPos leaves the batch 0 and skips the rest.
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
static void ResizeLoop(LayoutRecord* layout, const DrawnObject* o, POINT from, bool scale)
{
    Act(layout, scale ? "scale" : "resize");
    HWND hwnd = layout->hwnd;
    RECT start;
    GetWindowRect(hwnd, &start);
    SetCapture(hwnd);
    POINT last = from;
    bool released = false;
    while (!released) {
        MSG msg;
        // With nothing queued, a capture lost to another window ends the loop with nothing
        // applied; otherwise it waits up to 50 ms for input.
        if (!PeekMessageW(&msg, 0, 0, 0, PM_REMOVE)) {
            if (GetCapture() != hwnd) break;
            MsgWaitForMultipleObjects(0, 0, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The quit message is posted again for the outer loop, and the resize is not applied.
            PostQuitMessage((int)msg.wParam);
            break;
        }
        // The release and moves over this window are taken here, not dispatched, so the layout's
        // procedure never sees them; everything else is dispatched and may close the container.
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
    if (!released || layout->dead || layout->hwnd != hwnd) return;
    int dx = last.x - from.x, dy = last.y - from.y;
    int x = start.left, y = start.top, w = start.right - start.left, h = start.bottom - start.top;
    if (scale) {
        // Scale follows the width change: scale 100, width 275 and dx 55 give 100 * 330 / 275 =
        // 120, clamped to 50..400. The skin size is read with the old scale, then the window
        // becomes that size times the new percent.
        int percent = layout->scale * (w + dx) / (w > 0 ? w : 1);
        if (percent < 50) percent = 50;
        if (percent > 400) percent = 400;
        SIZE size = SkinSize(layout);
        layout->scale = percent;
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
    // The minimum keeps the opposite edge fixed: left 100, width 200 and dx 150 on the left edge
    // give x 250 and width 50, then x 180 and width 120, with the right edge still at 300.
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
    // The class has no CS_DBLCLKS, so pairs are found here from the message time and the system's
    // double-click time and rectangle; the unsigned time difference survives the tick count
    // wrapping.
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
static void Press(LayoutRecord* layout, LPARAM lParam)
{
    // Cast through short so that points left of or above the client, possible under capture, stay
    // negative.
    POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    POINT screen = at;
    ClientToScreen(layout->hwnd, &screen);
    const DrawnObject* o = HitObject(layout, at.x, at.y);
    g_mouse.hold = kHoldNothing;
    // IsDoubleClick runs on every press and updates the last press even where no title is hit. A
    // double-click on a title shows the container's next layout, wrapping from the last to the
    // first: with two layouts, the second shows the first.
    if (IsDoubleClick(layout->hwnd, at) && o && o->role == kTitle) {
        Act(layout, "dblclk", o->name);
        Container* c = layout->container;
        for (size_t i = 0; i < c->layouts.size(); ++i) {
            if (c->layouts[i] == layout) {
                ShowOtherLayout(layout, c->layouts[(i + 1) % c->layouts.size()]);
                break;
            }
        }
        return;
    }
    if (!o) return;
    switch (o->role) {
    case kButton:
        SetCapture(layout->hwnd);
        g_mouse.hold = kHoldButton;
        g_mouse.layout = layout;
        g_mouse.object = o;
        return;
    case kTitle:
    case kLayer:
        // The object's mover is on; the layout must not be locked and its own mover on.
        if (layout->locked || !layout->mover) return;
        Act(layout, "drag");
        g_mouse.layout = layout;
        g_mouse.cursor = screen;
        CollectGroup(layout);
        g_mouse.hold = kHoldMove;
        SetCapture(layout->hwnd);
        return;
    default: {
        if (layout->locked) return;
        bool alt = GetKeyState(VK_MENU) < 0;
        bool scaler = o->role == kCorner;
        // A resizable layout resizes unless Alt is down on a corner of a scalable one, which
        // scales. A layout that is not resizable scales from a corner when scalable, with or
        // without Alt; otherwise nothing happens.
        if (layout->resizable && !(scaler && alt && layout->scalable)) ResizeLoop(layout, o, screen, false);
        else if (scaler && layout->scalable) ResizeLoop(layout, o, screen, true);
        return;
    }
    }
}

static void Release(LayoutRecord* layout, LPARAM lParam)
{
    // The hold is cleared before acting, so a button fires only when the release lands on the
    // pressed object of the pressed layout; the pressed layout and the group stay recorded.
    Hold hold = g_mouse.hold;
    const DrawnObject* pressed = g_mouse.object;
    LayoutRecord* pressedLayout = g_mouse.layout;
    g_mouse.hold = kHoldNothing;
    g_mouse.object = 0;
    if (hold == kHoldButton && pressedLayout == layout) {
        const DrawnObject* under = HitObject(layout, (short)LOWORD(lParam), (short)HIWORD(lParam));
        if (under == pressed) Act(layout, "button", pressed->name);
    }
    if (GetCapture() == layout->hwnd) ReleaseCapture();
}

// ---------------------------------------------------------------- painting

void PaintModernLayout(HWND hwnd, HDC dc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH back = CreateSolidBrush(RGB(0x1C, 0x22, 0x2C));
    FillRect(dc, &client, back);
    DeleteObject(back);
    const LayoutRecord* layout = FindLayout(hwnd);
    if (!layout) return;
    SIZE size = SkinSize(layout);
    HBRUSH mover = CreateSolidBrush(RGB(0x4A, 0x7A, 0xC0));
    HBRUSH still = CreateSolidBrush(RGB(0xC0, 0x9A, 0x4A));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xD0, 0xD4, 0xDA));
    // Drawn from last to first, so the objects HitObject prefers end up drawn on top.
    for (int i = layout->plan->objectCount - 1; i >= 0; --i) {
        const DrawnObject& o = layout->plan->objects[i];
        RECT r = ObjectRect(layout, o, size);
        FrameRect(dc, &r, o.role == kTitle || o.role == kLayer ? mover : still);
        if (o.role == kTitle) {
            RECT text = r;
            text.left += 4;
            DrawTextW(dc, layout->plan->title, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            continue;
        }
        if (o.role == kLayer) continue;
        // Names are written only in boxes at least 24 by 10 pixels.
        if (r.right - r.left >= 24 && r.bottom - r.top >= 10) {
            DrawTextA(dc, o.name, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    DeleteObject(mover);
    DeleteObject(still);
}

static void PaintLayoutWindow(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    PaintModernLayout(hwnd, dc);
    EndPaint(hwnd, &ps);
}

// ---------------------------------------------------------------- procedures

static LRESULT HostProc(HostRecord* host, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: PlaceHostedWindow(host); break;
    case WM_PAINT: PaintLabelledChild(hwnd, "host"); return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

static LRESULT MenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintLayoutWindow(hwnd); return 0;
    // Painting fills the whole client itself, so erasing is skipped.
    case WM_ERASEBKGND: return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

static LRESULT LayoutWindowProc(LayoutRecord* layout, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintLayoutWindow(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
        PlaceHosts(layout);
        InvalidateRect(hwnd, 0, TRUE);
        break;
    case WM_LBUTTONDOWN: Press(layout, lParam); return 0;
    case WM_MOUSEMOVE:
        // A pending video hide takes this held move instead of a drag.
        if ((wParam & MK_LBUTTON) && HideVideoAtThisMove(layout)) return 0;
        if (g_mouse.hold == kHoldMove && g_mouse.layout == layout && (wParam & MK_LBUTTON)) MoveGroup();
        return 0;
    case WM_LBUTTONUP: Release(layout, lParam); return 0;
    // A right press breaks any pending left double-click.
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
        // lParam names the window gaining capture; losing it to another window drops the hold but
        // keeps the pressed layout for Release.
        if (g_mouse.layout == layout && (HWND)lParam != hwnd) g_mouse.hold = kHoldNothing;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

static LRESULT CALLBACK EngineWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EngineWindowPart* part = FindEngineWindow(hwnd);
    if (!part) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (part->kind) {
    case kLayoutWindow: return LayoutWindowProc(static_cast<LayoutRecord*>(part), hwnd, message, wParam, lParam);
    case kHostWindow: return HostProc(static_cast<HostRecord*>(part), hwnd, message, wParam, lParam);
    case kMenuWindow: return MenuProc(hwnd, message, wParam, lParam);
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
    wc.lpfnWndProc = EngineWindowProc;
    wc.hInstance = GetModuleHandleW(0);
    wc.hCursor = LoadCursorW(0, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = kLayoutClass;
    return RegisterClassW(&wc) != 0;
}
