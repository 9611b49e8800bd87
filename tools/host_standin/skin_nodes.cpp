// The engine's nodes (a window with its engine window, GUI, script and xml
// objects): made, dying from the moment one of their windows receives
// WM_DESTROY, killed. Nodes are never freed, so that a late call on a dead
// object is recorded instead of undefined; the one exception is the storage
// of a dead layout that a test hands to the next layout, as the player's heap
// may.
#include <string.h>

#include <new>

#include "skin_layouts.h"

std::vector<SkinNode*> g_nodes;
static std::vector<EngineObject*> g_allWindows;  // every engine window ever made, dead ones too, each once
static SkinNode* g_reusable;                     // the next layout is built here once it died

EngineObject::EngineObject(ObjectKind k, SkinNode* n) : kind(k), dying(false), dead(false), node(n)
{
}

SkinNode::SkinNode(NodeKind k)
    : kind(k),
      hwnd(0),
      layout(0),
      window(kEngineWindow, this),
      gui(kGuiObject, this),
      script(kScriptObject, this),
      xml(kXmlObject, this),
      dead(false),
      mover(1),
      resizable(1),
      scalable(1),
      nodock(0),
      knowsNames(false),
      plan(0),
      container(0),
      locked(false),
      scale(100),
      hostIndex(0),
      hosted(0)
{
    for (int i = 0; i < kNameCount; ++i) textSet[i] = false;
    memset(&saved, 0, sizeof(saved));
}

SkinNode* NewNode(NodeKind kind)
{
    if (kind == kLayoutNode && g_reusable && g_reusable->dead) {
        // The dead layout's block built again: the same addresses, already
        // in g_allWindows, alive again. Dead host nodes that still point at
        // it are never called through (their objects answer nothing).
        SkinNode* n = g_reusable;
        g_reusable = 0;
        n->~SkinNode();
        new (n) SkinNode(kind);
        g_nodes.push_back(n);
        return n;
    }
    SkinNode* n = new SkinNode(kind);
    g_allWindows.push_back(&n->window);
    g_nodes.push_back(n);
    return n;
}

bool EngineWindowAlive(const EngineObject* window)
{
    for (const EngineObject* w : g_allWindows) {
        if (w == window) return !w->dead;
    }
    return false;
}

static void MarkNodeDying(HWND hwnd)
{
    for (SkinNode* n : g_nodes) {
        bool mine = n->hwnd == hwnd;
        for (HWND old : n->oldWindows) mine = mine || old == hwnd;
        if (mine) n->window.dying = n->gui.dying = n->script.dying = n->xml.dying = true;
    }
}

// Called before the window's procedure, so before any subclass on it.
static LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* sent = (const CWPSTRUCT*)lParam;
    if (code == HC_ACTION && sent->message == WM_DESTROY) MarkNodeDying(sent->hwnd);
    return CallNextHookEx(0, code, wParam, lParam);
}

void DestroyEngineWindow(HWND hwnd)
{
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchDestroy, 0, GetCurrentThreadId());
    DestroyWindow(hwnd);
    if (hook) UnhookWindowsHookEx(hook);
}

void KillNode(SkinNode* n)
{
    n->dead = true;
    n->window.dead = n->gui.dead = n->script.dead = n->xml.dead = true;
    for (size_t i = 0; i < g_nodes.size(); ++i) {
        if (g_nodes[i] == n) {
            g_nodes.erase(g_nodes.begin() + i);
            break;
        }
    }
}

void ForgetReusableStorage()
{
    g_reusable = 0;
}

void BuildNextLayoutInStorageOf(HWND layout)
{
    SkinNode* n = FindNode(layout);
    if (n && n->kind == kLayoutNode) g_reusable = n;
}
