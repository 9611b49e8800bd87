// Generic frames: the scan, the filtering of a frame and GenFilterProc.
#include "filters/gen_windows.h"

#include <string.h>

#include <atomic>

#include "filters/filter_gate.h"
#include "filters/gen_registry.h"

// Frames may belong to other threads of the player than the one that scans,
// and their filters look the registry up on their own threads. Only the scan
// and quit write or walk the registry, both on the main window's thread; the
// lookups take no lock (see gen_registry.h).
static GenWindowRegistry g_genWindows;
// Written by the scan, read by the frames' filters on their own threads.
static std::atomic<HWND> g_libraryWindow;

static const char kGenClass[11] = "Winamp Gen";            // compared with its terminator
static const wchar_t kLibraryTitle[15] = L"Winamp Library";  // likewise

// The frame as its filter sees it: handle, previous procedure, character set.
static Subclass FrameSubclass(HWND hwnd, GenFrameProcedure entry)
{
    Subclass frame;
    frame.hwnd = hwnd;
    frame.previous = (WNDPROC)entry.procedure;
    frame.unicode = entry.unicode;
    frame.installed = true;
    return frame;
}

// The frame's procedure as its filter went in; false when it has no entry.
static bool FindGenFrame(HWND hwnd, Subclass* frame)
{
    GenFrameProcedure entry;
    if (!g_genWindows.Find((uintptr_t)hwnd, &entry)) return false;
    *frame = FrameSubclass(hwnd, entry);
    return true;
}

// The frame's title as the system keeps it, read without a message: a frame
// of another thread that is busy must never hold up the player's thread.
static bool IsLibraryTitle(HWND hwnd)
{
    wchar_t title[sizeof(kLibraryTitle) / sizeof(kLibraryTitle[0]) + 1];
    memset(title, 0, sizeof(title));
    InternalGetWindowText(hwnd, title, sizeof(title) / sizeof(title[0]));
    return memcmp(title, kLibraryTitle, sizeof(kLibraryTitle)) == 0;
}

// Before the filter goes in: the frame's entry, through which its filter
// hands messages on, and the library frame. A frame whose entry cannot be
// stored is left unfiltered: its filter would have nowhere to hand messages
// on to.
static bool KeepGenFrame(const Subclass& frame)
{
    GenFrameProcedure entry = {(uintptr_t)frame.previous, frame.unicode};
    if (!g_genWindows.Insert((uintptr_t)frame.hwnd, entry)) return false;
    if (IsLibraryTitle(frame.hwnd)) g_libraryWindow.store(frame.hwnd);
    return true;
}

void RegisterGenWindow(HWND hwnd)
{
    char className[sizeof(kGenClass)];
    memset(className, 0, sizeof(className));
    if (GetClassNameA(hwnd, className, sizeof(className)) == 0) return;
    if (memcmp(className, kGenClass, sizeof(kGenClass)) != 0) return;

    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != GetCurrentProcessId()) return;

    if (g_genWindows.Contains((uintptr_t)hwnd)) return;

    Subclass frame;
    InstallFilter(&frame, hwnd, GenFilterProc, KeepGenFrame);
}

static BOOL CALLBACK ConsiderTopLevelWindow(HWND hwnd, LPARAM)
{
    RegisterGenWindow(hwnd);
    return TRUE;
}

void RegisterGenWindows()
{
    EnumWindows(ConsiderTopLevelWindow, 0);
}

void RestoreGenWindows()
{
    for (size_t i = g_genWindows.Size(); i-- > 0;) {
        Subclass frame = FrameSubclass((HWND)g_genWindows.HandleAt(i), g_genWindows.ProcedureAt(i));
        RemoveSubclass(&frame, GenFilterProc);
    }
}

// The library frame keeps its place and size unless the primary button is
// down (or the locks are suspended): nothing but the user's mouse moves it. A
// modern skin that hosts it places and sizes it with no button down, at
// hosting, at every resize of its window and when it lets it go: the hosting
// window is its to follow.
static bool HoldLibraryFrame(HWND hwnd, LPARAM lParam)
{
    if (hwnd != g_libraryWindow.load(std::memory_order_relaxed)) return false;
    WINDOWPOS* pos = (WINDOWPOS*)lParam;
    if (!pos) return false;
    const UINT keep = SWP_NOSIZE | SWP_NOMOVE;
    if ((pos->flags & keep) == keep) return false;
    if (LocksSuspended() || IsHosted(hwnd)) return false;
    int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (GetAsyncKeyState(primary) & 0x8000) return false;
    pos->flags |= keep;
    return true;
}

static bool GenMessage(HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_WINDOWPOSCHANGING || !HoldLibraryFrame(hwnd, lParam)) return false;
    *result = 0;
    return true;
}

static const GateRow kGenRow = {
    LockKind::Gen,  // lock
    0,              // window: every frame has its own
    FindGenFrame,   // findWindow: from the registry
    false,          // asksScale
    false,          // shadeTest
    0,              // shadeWindow
    false,          // asksPlaying
    false,          // doubleClickIsPress
    0,              // columnOpen
    GenMessage,     // ownMessage: the library frame's hold
    0,              // pressDecided
};

LRESULT CALLBACK GenFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kGenRow, hwnd, message, wParam, lParam);
}
