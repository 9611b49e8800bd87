/*
 * Moves a classic window into a host child and back. The host record saves the window's styles,
 * screen rectangle, parent and offsets so that unhosting can restore them. A nesting counter marks
 * the stretches in which the engine itself reparents, shows or hides a window.
 */
#include "engine_hosting.h"

#include "host_standin.h"

static int g_reparenting;  // nesting depth

void BeginEngineReparenting()
{
    ++g_reparenting;
}

void EndEngineReparenting()
{
    --g_reparenting;
}

bool EngineReparenting()
{
    return g_reparenting > 0;
}

// How far a hosted window reaches past its host on each side (l, t, r, b).
static RECT HostedOffsets(HWND window)
{
    RECT none = {0, 0, 0, 0};
    if (window == HostWindow(kHostPlaylist)) return RECT{10, 20, 5, 38};
    if (window == HostWindow(kHostVideo)) return RECT{11, 20, 8, 38};
    // Any bordered window other than the playlist and the video window gets zero offsets, so it
    // fills the host exactly.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_BORDER) return none;
    return RECT{11, 20, 8, 14};
}

void PlaceHostedWindow(HostRecord* host)
{
    if (!host->hosted) return;
    const RECT& o = host->saved.offsets;
    RECT r;
    GetClientRect(host->hwnd, &r);
    // With offsets (11, 20, 8, 14) and a 200 x 100 client area, the window is 219 x 134 at (-11,
    // -20), and its region (11, 20)-(211, 120) leaves exactly the host's 200 x 100 visible.
    int w = r.right + o.left + o.right, h = r.bottom + o.top + o.bottom;
    SetWindowPos(host->hosted, 0, -o.left, -o.top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowRgn(host->hosted, CreateRectRgn(o.left, o.top, w - o.right, h - o.bottom), TRUE);
}

void HostClassicWindow(HWND window, HostRecord* host)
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
    // Visibility is taken from the window as it is now, not from the saved style, so hosting
    // neither shows nor hides it.
    style = (style & ~WS_VISIBLE) | (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    SetWindowLongPtrW(window, GWL_STYLE, style);
    BeginEngineReparenting();
    SetParent(window, host->hwnd);
    EndEngineReparenting();
    host->hosted = window;
    PlaceHostedWindow(host);
}

void UnhostClassicWindow(HostRecord* host)
{
    HWND window = host->hosted;
    if (!window) return;
    const HostedWindow& s = host->saved;
    LONG_PTR style = (s.style & ~WS_VISIBLE) | (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    SetWindowLongPtrW(window, GWL_STYLE, style);
    SetWindowPos(window, 0, s.rect.left, s.rect.top, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    BeginEngineReparenting();
    SetParent(window, s.parent);
    EndEngineReparenting();
    SetWindowRgn(window, 0, TRUE);
    host->hosted = 0;
}
