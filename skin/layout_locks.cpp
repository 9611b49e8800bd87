#include "skin/layout_locks.h"

#include <string.h>

#include "host/host_interface.h"
#include "host/skin_engine.h"
#include "settings/lock_settings.h"
#include "settings/window_kinds.h"
#include "skin/engine_calls.h"
#include "skin/skin_state.h"
#include "skin/window_table.h"

// The three names we set, in the order an entry keeps them, with the value a
// lock sets and the engine's default (what a name never stored means).
enum { kNoDock, kResizable, kScalable, kNameCount };
static const WCHAR* const kNames[kNameCount] = {L"nodock", L"resizable", L"scalable"};
static const WCHAR* const kLockedValues[kNameCount] = {L"1", L"0", L"0"};
static const WCHAR* const kDefaults[kNameCount] = {L"0", L"1", L"1"};

const int kTextLength = 32;

struct SavedName {
    bool saved;
    WCHAR text[kTextLength];  // empty: the name had never been stored
};

// One layout's own values, kept while any of them is changed. Found by the
// layout's engine window, which outlives a recreated window handle; the
// address is only compared and passed to the window service, never called.
// An address alone is no identity: a layout made after another died can get
// the dead one's address. The handle tells them apart: a layout's windows,
// the old one of a recreated handle too, live exactly as long as its objects,
// so an entry whose handle is no longer a window belongs to a dead layout.
struct LayoutEntry {
    const void* window;
    HWND hwnd;  // the handle it was last met under, a window while the layout lives
    bool moverSaved;
    int mover;
    SavedName names[kNameCount];
};

// A full table adds none: that layout is then left alone.
static WindowTable<LayoutEntry, const void*, &LayoutEntry::window, 128> g_entries;

// The windows between their WM_DESTROY and WM_NCDESTROY: their layouts'
// objects are dying and get no call. Destructions nest only shallowly.
struct DyingWindow {
    HWND hwnd;
};
static WindowTable<DyingWindow, HWND, &DyingWindow::hwnd, 16> g_dying;

static bool IsDying(HWND hwnd)
{
    return g_dying.Count() != 0 && g_dying.Find(hwnd) != nullptr;
}

void LayoutDying(HWND hwnd)
{
    if (!IsDying(hwnd)) g_dying.Add(hwnd);
}

void LayoutGone(HWND hwnd)
{
    int index = g_dying.IndexOf(hwnd);
    if (index >= 0) g_dying.Drop(index);
}

static bool HoldsAnything(const LayoutEntry& entry)
{
    bool any = entry.moverSaved;
    for (int i = 0; i < kNameCount; ++i) any = any || entry.names[i].saved;
    return any;
}

// ---- which locks apply ------------------------------------------------------

typedef unsigned KindSet;  // bit (1 << LockKind)

static KindSet Bit(LockKind kind)
{
    return 1u << (unsigned)kind;
}

// The locks of the main window and of the windows a modern skin hosts apply
// to layouts; the equalizer's never do (the stock skins draw their own).
static bool AppliesToLayouts(const WindowKind& k)
{
    return k.kind == LockKind::Main || k.hosting == Hosting::ByModernSkins;
}

// The kind of a classic window of the player's process that a layout can
// host or name as its content; 0 for anything else.
static KindSet ClassicKindOf(HWND hwnd)
{
    char className[32];
    memset(className, 0, sizeof(className));
    if (GetClassNameA(hwnd, className, sizeof(className)) == 0) return 0;
    for (const WindowKind& k : kWindowKinds) {
        if (k.hosting != Hosting::ByModernSkins || strcmp(className, k.className) != 0) continue;
        DWORD process = 0;
        GetWindowThreadProcessId(hwnd, &process);
        return process == GetCurrentProcessId() ? Bit(k.kind) : 0;
    }
    return 0;
}

// The layout's group: every layout of the main container is the main
// window's; any other names its container's primary classic window, or itself
// when it has none (and a classic skin answers 1).
static KindSet GroupOf(HWND layout)
{
    if (SendHostRequest((WPARAM)layout, kRequestIsMainLayout) == 1) return Bit(LockKind::Main);
    HWND content = (HWND)SendHostRequest((WPARAM)layout, kRequestLayoutContent);
    if (content == layout) return 0;
    if (content == g_pluginRecord.hwndParent) return Bit(LockKind::Main);
    return ClassicKindOf(content);
}

struct ShownSearch {
    HWND layout;
    KindSet kinds;
};

static BOOL CALLBACK AddShownWindow(HWND hwnd, LPARAM lParam)
{
    ShownSearch* search = (ShownSearch*)lParam;
    KindSet kind = ClassicKindOf(hwnd);
    if (kind && IsWindowVisible(hwnd) && GetAncestor(hwnd, GA_ROOT) == search->layout) search->kinds |= kind;
    return TRUE;
}

// The classic windows the layout shows now: hosted inside it, visible.
static KindSet ShownBy(HWND layout)
{
    ShownSearch search = {layout, 0};
    EnumChildWindows(layout, AddShownWindow, (LPARAM)&search);
    return search.kinds;
}

static LayoutLocks LocksOfKinds(KindSet kinds)
{
    LayoutLocks locks = {false, false, false};
    for (const WindowKind& row : kWindowKinds) {
        if (!(kinds & Bit(row.kind))) continue;
        // The main kind has no size flag: its Any() is its move lock.
        KindLocks k = LocksInForce(row.kind);
        locks.move = locks.move || k.Any();
        locks.size = locks.size || k.size;
    }
    locks.apart = locks.move;
    return locks;
}

LayoutLocks LocksForLayout(HWND layout)
{
    return LocksOfKinds(GroupOf(layout) | ShownBy(layout));
}

static bool AnyLockInForce()
{
    for (const WindowKind& row : kWindowKinds) {
        if (AppliesToLayouts(row) && LocksInForce(row.kind).Any()) return true;
    }
    return false;
}

// ---- setting and putting back -----------------------------------------------

static void SaveName(SavedName* saved, EngineObject* gui, const WCHAR* name)
{
    const WCHAR* text = ReadParam(gui, name);
    memset(saved->text, 0, sizeof(saved->text));
    if (text) lstrcpynW(saved->text, text, kTextLength);
    saved->saved = true;
}

static void PutBackName(SavedName* saved, EngineObject* gui, int index)
{
    WriteParam(gui, kNames[index], saved->text[0] ? saved->text : kDefaults[index]);
    saved->saved = false;
}

// Sets what `want` asks and puts back what it no longer asks. Names the
// layout does not know are neither read nor set.
static void SetSwitches(LayoutEntry* entry, EngineObject* gui, const bool known[kNameCount], LayoutLocks want)
{
    if (want.move) {
        if (!entry->moverSaved) entry->moverSaved = ReadMover(gui, &entry->mover);
        if (entry->moverSaved) WriteMover(gui, 0);
    } else if (entry->moverSaved) {
        WriteMover(gui, entry->mover);
        entry->moverSaved = false;
    }
    for (int i = 0; i < kNameCount; ++i) {
        SavedName* saved = &entry->names[i];
        if (!known[i]) {
            saved->saved = false;
            continue;
        }
        bool lock = i == kNoDock ? want.apart : want.size;
        if (lock) {
            if (!saved->saved) SaveName(saved, gui, kNames[i]);
            WriteParam(gui, kNames[i], kLockedValues[i]);
        } else if (saved->saved) {
            PutBackName(saved, gui, i);
        }
    }
}

static bool AsksAnything(LayoutLocks want)
{
    return want.move || want.apart || want.size;
}

// Brings one layout to `want`. The engine objects are looked up here, from the
// handle, and used only until this returns. A dying window never gets here:
// the walk leaves it out.
static void ApplyToLayout(HWND hwnd, LayoutLocks want)
{
    EngineObject* window = EngineWindowOf(g_skinState.windowService, hwnd);
    if (!window || !IsLayoutWindow(window)) return;
    LayoutEntry* entry = g_entries.Find(window);
    if (!AsksAnything(want) && !entry) return;  // nothing of ours on it

    EngineObject* gui = GuiObjectOf(window);
    if (!gui) return;
    EngineObject* xml = XmlObjectOf(gui);
    bool known[kNameCount] = {false, false, false};
    bool knowsAny = false;
    for (int i = 0; i < kNameCount; ++i) {
        known[i] = xml && KnowsName(xml, kNames[i]);
        knowsAny = knowsAny || known[i];
    }
    // A layout without the names is left alone.
    if (!knowsAny) want.move = want.apart = want.size = false;

    if (!entry) {
        if (!AsksAnything(want)) return;
        entry = g_entries.Add(window);
        if (!entry) return;
    }
    entry->hwnd = hwnd;
    SetSwitches(entry, gui, known, want);
    if (!HoldsAnything(*entry)) g_entries.Drop(entry);
}

// ---- every layout -------------------------------------------------------------

const int kMaxCandidates = 256;

struct Candidates {
    HWND hwnd[kMaxCandidates];
    int count;
};

static BOOL CALLBACK AddCandidate(HWND hwnd, LPARAM lParam)
{
    Candidates* list = (Candidates*)lParam;
    if (list->count < kMaxCandidates && IsSkinWindowClass(hwnd) && !IsDying(hwnd)) list->hwnd[list->count++] = hwnd;
    return TRUE;
}

// The top-level modern windows of the layouts' thread, the visible ones first:
// an old window kept hidden after its layout's handle was recreated still
// leads to the same engine object and comes after the live one.
static void FindSkinWindows(Candidates* list)
{
    list->count = 0;
    EnumThreadWindows(g_skinState.thread, AddCandidate, (LPARAM)list);
    int visible = 0;
    for (int i = 0; i < list->count; ++i) {
        if (!IsWindowVisible(list->hwnd[i])) continue;
        HWND h = list->hwnd[i];
        list->hwnd[i] = list->hwnd[visible];
        list->hwnd[visible++] = h;
    }
}

// Each engine window once: false when an earlier handle of this pass led to it.
static bool FirstMeeting(const void** seen, int* seenCount, HWND hwnd)
{
    EngineObject* window = EngineWindowOf(g_skinState.windowService, hwnd);
    if (!window) return false;
    for (int i = 0; i < *seenCount; ++i) {
        if (seen[i] == window) return false;
    }
    seen[(*seenCount)++] = window;
    return true;
}

// What a layout gets now: nothing at a release (quit); during a gesture with
// Ctrl, nothing for the pressed layout and no "nodock" for the others.
static LayoutLocks WantFor(HWND hwnd, HWND pressed, bool release)
{
    LayoutLocks want = {false, false, false};
    if (release || hwnd == pressed) return want;
    want = LocksForLayout(hwnd);
    if (pressed) want.apart = false;
    return want;
}

static void BringAll(HWND pressed, bool release)
{
    ForgetGoneLayouts();
    if (!release && g_entries.Count() == 0 && !AnyLockInForce()) return;

    static Candidates list;  // one thread only
    FindSkinWindows(&list);
    static const void* seen[kMaxCandidates];
    int seenCount = 0;
    for (int i = 0; i < list.count; ++i) {
        HWND hwnd = list.hwnd[i];
        if (!FirstMeeting(seen, &seenCount, hwnd)) continue;
        ApplyToLayout(hwnd, WantFor(hwnd, pressed, release));
    }
}

bool AnyLayoutToLock()
{
    if (!EngineReachable() || !AnyLockInForce()) return false;
    static Candidates list;  // one thread only
    FindSkinWindows(&list);
    for (int i = 0; i < list.count; ++i) {
        EngineObject* window = EngineWindowOf(g_skinState.windowService, list.hwnd[i]);
        if (window && IsLayoutWindow(window)) return true;
    }
    return false;
}

void BringLayoutsToLocks(HWND pressed)
{
    if (!EngineReachable()) return;
    BringAll(pressed, false);
}

void ReleaseAllLayouts()
{
    if (EngineReachable()) BringAll(NULL, true);
    g_entries.Clear();
}

void ForgetGoneLayouts()
{
    if (!g_skinState.windowService) {
        g_entries.Clear();
        return;
    }
    if (!EngineReachable()) return;
    for (int i = g_entries.Count(); i-- > 0;) {
        const LayoutEntry& entry = g_entries.At(i);
        // A layout's windows live exactly as long as its objects: an entry
        // whose window is gone belongs to a dead layout, even where a new
        // layout now sits at its address and msg 90 answers for it.
        bool gone = !IsWindow(entry.hwnd) || !EngineWindowAlive(g_skinState.windowService, entry.window);
        if (gone) g_entries.Drop(i);
    }
}
