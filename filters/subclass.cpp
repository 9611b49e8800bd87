#include "filters/subclass.h"

#include <atomic>

static std::atomic<bool> g_filtersActive;

void SetFiltersActive(bool active)
{
    g_filtersActive.store(active);
}

bool FiltersActive()
{
    return g_filtersActive.load(std::memory_order_relaxed);
}

static WNDPROC CurrentProcedure(HWND hwnd, bool unicode)
{
    return (WNDPROC)(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC) : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

static void SetProcedure(HWND hwnd, bool unicode, WNDPROC procedure)
{
    if (unicode) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)procedure);
    else SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)procedure);
}

// The window's current procedure in its own character set; previous is 0
// when it has none.
static Subclass ReadSubclass(HWND hwnd)
{
    Subclass window;
    window.hwnd = hwnd;
    window.unicode = IsWindowUnicode(hwnd) != FALSE;
    window.previous = CurrentProcedure(hwnd, window.unicode);
    window.installed = false;
    return window;
}

bool InstallFilter(Subclass* window, HWND hwnd, WNDPROC filter, bool (*keep)(const Subclass& window))
{
    *window = ReadSubclass(hwnd);
    if (!window->previous) return false;
    window->installed = true;
    if (keep && !keep(*window)) {
        window->installed = false;
        return false;
    }
    SetProcedure(hwnd, window->unicode, filter);
    return true;
}

bool InstallSubclass(Subclass* window, HWND hwnd, WNDPROC filter)
{
    if (window->installed && window->hwnd == hwnd && IsWindow(hwnd)) return true;
    return InstallFilter(window, hwnd, filter, 0);
}

void PutBackSubclass(Subclass* window)
{
    if (!window->installed) return;
    SetProcedure(window->hwnd, window->unicode, window->previous);
    window->installed = false;
}

void RemoveSubclass(Subclass* window, WNDPROC filter)
{
    if (!window->installed) return;
    if (!IsWindow(window->hwnd)) {
        window->installed = false;  // gone with its window
        return;
    }
    // Read in the set the filter went in with: the other set would read a
    // conversion handle, never our function.
    if (CurrentProcedure(window->hwnd, window->unicode) != filter) return;
    PutBackSubclass(window);
}
