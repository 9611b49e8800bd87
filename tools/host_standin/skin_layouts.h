// Inside the stand-in's skin engine: its objects, its windows (layouts, host
// children, menus) and its containers, shared by skin_engine.cpp (objects,
// containers, hosting, requests) and skin_layouts.cpp (the windows and the
// mouse).
#ifndef TAVRIN_TOOLS_HOST_STANDIN_SKIN_LAYOUTS_H
#define TAVRIN_TOOLS_HOST_STANDIN_SKIN_LAYOUTS_H

#include <windows.h>

#include <string>
#include <vector>

#include "bounds.h"
#include "skin_engine.h"

enum ObjectKind { kService, kFactory, kWindowService, kEngineWindow, kGuiObject, kScriptObject, kXmlObject };

struct SkinNode;

// One engine object. dispatch is its first virtual member and it has no
// virtual destructor, so that on i686 the table's entry 0 is the player's
// 32-bit member function (self in ECX, callee pops). Never deleted (a layout's
// storage may be built again in place: BuildNextLayoutInStorageOf).
class EngineObject {
public:
    EngineObject(ObjectKind k, SkinNode* n);
    virtual int dispatch(int msg, void* retval, void** params, int nparams);

    ObjectKind kind;
    bool dying;  // its window had WM_DESTROY: calls are faults, still answered
    bool dead;
    SkinNode* node;  // the window it belongs to; 0 for the service, factory and window service
};

// The names a layout's GUI object knows, in the xml object's index order.
const int kNameCount = 4;
extern const wchar_t* const kSkinNames[kNameCount];  // resizable, scalable, nodock, move

enum Role {
    kTitle,    // mover on; a double-click shows the container's other layout
    kLayer,    // a plain picture layer: mover on
    kButton,   // mover off; acts on a release after its own press
    kCorner,   // resizer and scaler
    kLeftEdge,
    kTopEdge,
    kRightEdge,
    kBottomEdge,
};

// A drawn object, inclusive bounds.
struct DrawnObject {
    const char* name;
    Bound x0, x1, y0, y1;
    Role role;
};

// Where a host child sits: left and top inclusive, right and bottom exclusive.
struct HostPlace {
    Bound x0, y0, x1, y1;
};

struct LayoutPlan {
    const char* container;  // as actions name it: "main", "pl", "library", "frame", "video"
    const char* name;       // "normal", "shade"
    const wchar_t* title;
    int x, y, width, height;
    const DrawnObject* objects;
    int objectCount;
    const HostPlace* hosts;
    int hostCount;
    const wchar_t* texts[kNameCount];  // what the skin sets; 0: never set
};

struct HostedWindow {
    RECT offsets;  // l, t, r, b
    LONG_PTR style;
    RECT rect;
    HWND parent;
};

struct Container;

enum NodeKind { kLayoutNode, kHostNode, kMenuNode };

// A window of the engine with its engine window, GUI, script and xml objects.
struct SkinNode {
    explicit SkinNode(NodeKind k);

    NodeKind kind;
    HWND hwnd;
    SkinNode* layout;  // the top-level popup that holds it (itself for layouts and menus)
    EngineObject window, gui, script, xml;
    bool dead;
    // The GUI object's switches and the texts last set.
    int mover, resizable, scalable, nodock;
    bool knowsNames;
    bool textSet[kNameCount];
    std::wstring text[kNameCount];
    // Layouts.
    const LayoutPlan* plan;
    Container* container;
    bool locked;  // "lockto"
    int scale;    // percent
    std::vector<SkinNode*> hosts;
    std::vector<HWND> oldWindows;  // earlier handles, kept hidden
    // Host children.
    int hostIndex;
    HWND hosted;
    HostedWindow saved;
};

struct Container {
    ModernContainer id;
    std::vector<SkinNode*> layouts;
    SkinNode* shown;
    HWND frame;  // the library or frame it shows
};

extern std::vector<SkinNode*> g_nodes;  // live ones
extern std::vector<Container*> g_containers;
extern int g_reparenting;  // shows and hides now are the engine's, not announced

// skin_engine.cpp
void EngineFault(const char* format, ...);
SkinNode* FindNode(HWND hwnd);
void SetSkinText(SkinNode* n, int index, const wchar_t* value);
void PlaceHosted(SkinNode* host);

// skin_nodes.cpp
SkinNode* NewNode(NodeKind kind);
// DestroyWindow on an engine window (a layout's, an old handle of one, a
// menu's): the node's objects are dying from the moment the window receives
// WM_DESTROY, before any subclass on it has seen it.
void DestroyEngineWindow(HWND hwnd);
void KillNode(SkinNode* n);
// Msg 90: the engine window exists and is not dead (dying ones still exist).
bool EngineWindowAlive(const EngineObject* window);
void ForgetReusableStorage();

// skin_layouts.cpp
bool RegisterLayoutClass();
std::vector<const LayoutPlan*> LayoutPlans(ModernSkin skin, ModernContainer container);
SkinNode* CreateLayout(Container* c, const LayoutPlan* plan, POINT at);
void ShowOtherLayout(SkinNode* from, SkinNode* to);
// The press under way on one of the container's layouts is forgotten; the
// capture is released too, or left for DestroyWindow to take.
void ForgetPressesOn(Container* c, bool releaseCapture);
void ResetLayoutMouse();
void CloseAllMenus();

// video_container.cpp
// True when the close asked by CloseModernVideoAtNextMove has just been done
// for this move of the layout (which is then dead).
bool CloseVideoAtThisMove(const SkinNode* layout);
void ForgetVideoClose();

#endif
