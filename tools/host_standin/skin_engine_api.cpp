// The tests' view of the engine's layouts: found by container, their host
// children, their switches and texts read and set as the skin would (no
// engine call), and the odd things the player does to them.
#include "skin_engine.h"

#include "engine_containers.h"
#include "engine_records.h"
#include "layout_windows.h"

HWND ModernLayout(ModernContainer container, const char* layout)
{
    LayoutRecord* found = FindContainerLayout(container, layout);
    return found ? found->hwnd : 0;
}

std::vector<HWND> ModernHosts(HWND layout)
{
    std::vector<HWND> hosts;
    LayoutRecord* record = FindLayout(layout);
    if (record) {
        for (HostRecord* host : record->hosts) hosts.push_back(host->hwnd);
    }
    return hosts;
}

ModernSwitches ModernLayoutSwitches(HWND layout)
{
    LayoutRecord* record = FindLayout(layout);
    if (!record) return ModernSwitches{-1, -1, -1, -1};
    return ModernSwitches{record->mover, record->resizable, record->scalable, record->nodock};
}

void SetModernLayoutSwitches(HWND layout, const ModernSwitches& switches)
{
    LayoutRecord* record = FindLayout(layout);
    if (!record) return;
    record->mover = switches.mover;
    record->resizable = switches.resizable;
    record->scalable = switches.scalable;
    record->nodock = switches.nodock;
}

void SetModernLayoutText(HWND layout, const wchar_t* name, const wchar_t* value)
{
    LayoutRecord* record = FindLayout(layout);
    int index = SkinNameIndex(name);
    if (record && index >= 0 && value) SetSkinText(record, index, value);
}

void SetModernLayoutLocked(HWND layout, bool locked)
{
    LayoutRecord* record = FindLayout(layout);
    if (record) record->locked = locked;
}

int ModernLayoutScale(HWND layout)
{
    LayoutRecord* record = FindLayout(layout);
    return record ? record->scale : 0;
}

void ForgetModernLayoutNames(HWND layout)
{
    LayoutRecord* record = FindLayout(layout);
    if (record) record->knowsNames = false;
}

void ShowModernLayout(ModernContainer container, const char* layout)
{
    LayoutRecord* to = FindContainerLayout(container, layout);
    if (to && to->container->shown != to) ShowOtherLayout(to->container->shown, to);
}

void BuildNextLayoutInStorageOf(HWND layout)
{
    LayoutRecord* record = FindLayout(layout);
    if (record) BuildNextLayoutIn(record);
}

void DockModernLayoutBelow(HWND layout, HWND above)
{
    RECT r;
    GetWindowRect(above, &r);
    SetWindowPos(layout, 0, r.left, r.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND RecreateModernLayout(HWND layout)
{
    LayoutRecord* record = FindLayout(layout);
    return record ? RecreateLayoutWindow(record) : 0;
}

void CloseModernVideoAtNextMove()
{
    HideVideoAtNextHeldMove();
}
