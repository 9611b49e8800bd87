/*
 * Builds the three kinds of window record, each registered at birth and killed by marking it dead,
 * never freed. Lookups filter the live parts by kind and handle. DestroyEngineWindow makes records
 * dying as their windows get WM_DESTROY, and one named dead layout's storage can be rebuilt in
 * place for the next layout.
 */
#include "engine_records.h"

#include <string.h>

#include <new>

static LayoutRecord* g_reusable;  // the next layout is built here once it died

LayoutRecord::LayoutRecord()
    : EngineWindowPart(kLayoutWindow), plan(0), container(0), locked(false), scale(100)
{
    // A layout is its own holding layout, so msg 1003 on it answers its own window object.
    layout = this;
}

HostRecord::HostRecord() : EngineWindowPart(kHostWindow), index(0), hosted(0)
{
    // The saved state is zeroed, so offsets and parent read as 0 until a window is hosted.
    memset(&saved, 0, sizeof(saved));
}

MenuRecord::MenuRecord() : EngineWindowPart(kMenuWindow)
{
    layout = this;
}

LayoutRecord* HoldingLayout(const HostRecord* host)
{
    return static_cast<LayoutRecord*>(host->layout);
}

LayoutRecord* NewLayoutRecord()
{
    // Only storage that has already died is reused. While the named layout lives, a fresh record
    // is allocated and the name stays set for a later call.
    if (g_reusable && g_reusable->dead) {
        // The dead layout's block built again: the same addresses, alive
        // again. Dead host children that still point at it are never called
        // through (their objects answer nothing).
        LayoutRecord* r = g_reusable;
        g_reusable = 0;
        // Destroying and constructing again resets every field, flags and objects included.
        // AddEngineWindow then relinks the same address, and msg 90 reports it alive.
        r->~LayoutRecord();
        new (r) LayoutRecord();
        AddEngineWindow(r);
        return r;
    }
    LayoutRecord* r = new LayoutRecord();
    AddEngineWindow(r);
    return r;
}

HostRecord* NewHostRecord(LayoutRecord* layout, int index)
{
    HostRecord* r = new HostRecord();
    r->layout = layout;
    r->index = index;
    // Host children and menus start with mover 0, unlike layouts.
    r->mover = 0;
    AddEngineWindow(r);
    return r;
}

MenuRecord* NewMenuRecord()
{
    MenuRecord* r = new MenuRecord();
    r->mover = 0;
    AddEngineWindow(r);
    return r;
}

void KillRecord(EngineWindowPart* record)
{
    DropEngineWindow(record);
}

static EngineWindowPart* FindKind(HWND hwnd, EngineWindowKind kind)
{
    EngineWindowPart* part = FindEngineWindow(hwnd);
    return part && part->kind == kind ? part : 0;
}

LayoutRecord* FindLayout(HWND hwnd)
{
    return static_cast<LayoutRecord*>(FindKind(hwnd, kLayoutWindow));
}

HostRecord* FindHost(HWND hwnd)
{
    return static_cast<HostRecord*>(FindKind(hwnd, kHostWindow));
}

MenuRecord* FindMenu(HWND hwnd)
{
    return static_cast<MenuRecord*>(FindKind(hwnd, kMenuWindow));
}

HostRecord* HostHolding(HWND window)
{
    for (EngineWindowPart* part : LiveEngineWindows()) {
        if (part->kind == kHostWindow && static_cast<HostRecord*>(part)->hosted == window) {
            return static_cast<HostRecord*>(part);
        }
    }
    return 0;
}

std::vector<LayoutRecord*> LiveLayouts()
{
    std::vector<LayoutRecord*> layouts;
    for (EngineWindowPart* part : LiveEngineWindows()) {
        if (part->kind == kLayoutWindow) layouts.push_back(static_cast<LayoutRecord*>(part));
    }
    return layouts;
}

std::vector<MenuRecord*> LiveMenus()
{
    std::vector<MenuRecord*> menus;
    for (EngineWindowPart* part : LiveEngineWindows()) {
        if (part->kind == kMenuWindow) menus.push_back(static_cast<MenuRecord*>(part));
    }
    return menus;
}

// ---------------------------------------------------------------- dying

static void MarkDying(HWND hwnd)
{
    for (EngineWindowPart* part : LiveEngineWindows()) {
        bool mine = part->hwnd == hwnd;
        if (part->kind == kLayoutWindow) {
            // A layout is also marked dying when the handle is one of its old ones, not just its
            // current one.
            for (HWND old : static_cast<LayoutRecord*>(part)->oldWindows) mine = mine || old == hwnd;
        }
        if (mine) MarkEngineWindowDying(part);
    }
}

// Called before the window's procedure, so before any subclass on it.
static LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* sent = (const CWPSTRUCT*)lParam;
    if (code == HC_ACTION && sent->message == WM_DESTROY) MarkDying(sent->hwnd);
    return CallNextHookEx(0, code, wParam, lParam);
}

void DestroyEngineWindow(HWND hwnd)
{
    // The hook exists only for this DestroyWindow on the current thread, so children destroyed
    // with the window are marked too; if the hook cannot be set, nothing is marked dying.
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchDestroy, 0, GetCurrentThreadId());
    DestroyWindow(hwnd);
    if (hook) UnhookWindowsHookEx(hook);
}

// ---------------------------------------------------------------- reused storage

void BuildNextLayoutIn(LayoutRecord* layout)
{
    g_reusable = layout;
}

void ForgetReusableStorage()
{
    // After this, NewLayoutRecord always allocates fresh storage.
    g_reusable = 0;
}
