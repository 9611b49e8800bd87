/*
 * Keeps the open containers in one list, in opening order, that every lookup walks. OpenContainer
 * makes one layout per plan the skin has for the id and marks the first as the shown one.
 * CloseContainer releases each host's classic window, destroys every layout window and kills the
 * records, then unlinks and deletes the container.
 */
#include "engine_containers.h"

#include <string.h>

#include "engine_hosting.h"
#include "layout_windows.h"

static std::vector<Container*> g_containers;

Container* FindContainer(ModernContainer id)
{
    for (Container* c : g_containers) {
        if (c->id == id) return c;
    }
    return 0;
}

Container* ContainerOfFrame(HWND frame)
{
    for (Container* c : g_containers) {
        if (c->frame == frame) return c;
    }
    return 0;
}

LayoutRecord* FindContainerLayout(ModernContainer id, const char* name)
{
    // The scan goes on after a match, so when several open containers share the id, the match in
    // the one opened last wins.
    LayoutRecord* found = 0;
    for (Container* c : g_containers) {
        if (c->id != id) continue;
        for (LayoutRecord* layout : c->layouts) {
            if (strcmp(layout->plan->name, name) == 0) found = layout;
        }
    }
    return found;
}

Container* OpenContainer(ModernContainer id, ModernSkin skin, HWND frame)
{
    Container* c = new Container();
    c->id = id;
    c->frame = frame;
    int offset = 0;
    for (Container* other : g_containers) {
        // Every frame container already open shifts the new layouts by 30 pixels on both axes,
        // whatever the new id: with two open, a plan at (40, 50) lands at (100, 110).
        if (other->id == kFrameContainer) offset += 30;
    }
    for (const LayoutPlan* plan : LayoutPlans(skin, id)) {
        POINT at = {plan->at.x + offset, plan->at.y + offset};
        c->layouts.push_back(CreateLayout(c, plan, at));
    }
    c->shown = c->layouts.empty() ? 0 : c->layouts[0];
    g_containers.push_back(c);
    return c;
}

void ShowContainer(Container* c)
{
    if (c && c->shown) ShowWindow(c->shown->hwnd, SW_SHOWNA);
}

// The layouts are destroyed with whatever capture they hold: the order in
// which a capturing layout then sees WM_CAPTURECHANGED and WM_DESTROY is
// Wine's (see LayoutWindowProc).
void CloseContainer(Container* c)
{
    ForgetPressesOn(c, false);
    for (LayoutRecord* layout : c->layouts) {
        for (HostRecord* host : layout->hosts) {
            if (host->hosted) {
                HWND window = host->hosted;
                // The window is unhosted first, so it is back under its old parent with its old
                // styles before it is hidden. The hide runs inside the reparenting bracket, so its
                // WM_SHOWWINDOW counts as the engine's.
                UnhostClassicWindow(host);
                BeginEngineReparenting();
                ShowWindow(window, SW_HIDE);
                EndEngineReparenting();
            }
            KillRecord(host);
        }
        for (HWND old : layout->oldWindows) DestroyEngineWindow(old);
        DestroyEngineWindow(layout->hwnd);
        KillRecord(layout);
    }
    for (size_t i = 0; i < g_containers.size(); ++i) {
        if (g_containers[i] == c) {
            g_containers.erase(g_containers.begin() + i);
            break;
        }
    }
    delete c;
}

void CloseAllContainers()
{
    while (!g_containers.empty()) CloseContainer(g_containers.back());
}
