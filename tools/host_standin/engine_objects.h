// The skin engine's objects, as the player hands them out and answers them:
// the service of request 3025, its factory and the window service, and the
// four objects of every window of the engine (engine window, GUI, script and
// xml object). Every call is recorded (g_engineCalls), and so is every call
// the player would not survive (g_engineFaults). The windows the window
// service knows are registered here; their records are engine_records.h's.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_ENGINE_OBJECTS_H
#define TAVRIN_TOOLS_HOST_STANDIN_ENGINE_OBJECTS_H

#include <windows.h>

#include <string>
#include <vector>

enum ObjectKind { kService, kFactory, kWindowService, kEngineWindow, kGuiObject, kScriptObject, kXmlObject };

struct EngineWindowPart;

// One engine object. dispatch is its first virtual member and it has no
// virtual destructor, so that on i686 the table's entry 0 is the player's
// 32-bit member function (self in ECX, callee pops). Never deleted: a dead
// object stays allocated and marked, so that a late call on it is recorded
// instead of undefined.
class EngineObject {
public:
    EngineObject(ObjectKind kind, EngineWindowPart* part);
    virtual int dispatch(int msg, void* retval, void** params, int nparams);

    ObjectKind kind;
    bool dying;              // its window had WM_DESTROY: calls are faults, still answered
    bool dead;               // calls are crashes, not answered
    EngineWindowPart* part;  // the window it belongs to; 0 for the service, factory and window service
};

// The names a layout's GUI object knows, in the xml object's index order.
const int kNameCount = 4;
extern const wchar_t* const kSkinNames[kNameCount];  // resizable, scalable, nodock, move
// A name's index, whatever its case; -1 for any other name.
int SkinNameIndex(const wchar_t* name);

enum EngineWindowKind { kLayoutWindow, kHostWindow, kMenuWindow };

// What every window of the engine has: its handle, its four objects, and the
// switches and texts its GUI object answers.
struct EngineWindowPart {
    explicit EngineWindowPart(EngineWindowKind kind);

    EngineWindowKind kind;
    HWND hwnd;
    EngineWindowPart* layout;  // the top-level popup that holds it (itself for layouts and menus)
    EngineObject window;
    EngineObject gui;
    EngineObject script;
    EngineObject xml;
    bool dead;
    int mover;
    int resizable;
    int scalable;
    int nodock;
    bool knowsNames;                // false: every name is unknown (older players)
    bool textSet[kNameCount];       // a text was set under the name
    std::wstring text[kNameCount];  // the text last set under the name
};

// Sets the text under a name and the switch of that name with it, as the
// skin's xml or a call of 540 does.
void SetSkinText(EngineWindowPart* part, int index, const wchar_t* value);

// The windows the window service knows: live ones are found by handle
// (msg 65); every engine window ever registered answers msg 90 (non-zero
// until it dies). A part registered again (built again in the same storage)
// is the same engine window alive again.
void AddEngineWindow(EngineWindowPart* part);
// Its objects are dying: calls on them are faults, still answered.
void MarkEngineWindowDying(EngineWindowPart* part);
// Dead with its objects, and no longer found.
void DropEngineWindow(EngineWindowPart* part);
EngineWindowPart* FindEngineWindow(HWND hwnd);
// The live ones, in the order they were registered.
const std::vector<EngineWindowPart*>& LiveEngineWindows();

// The engine's own objects, made on the calling thread, the layouts' thread
// that every call must come from. The factory exists only once a modern skin
// has loaded.
void StartEngineObjects(bool withFactory);
void MakeEngineFactory();
// The service, factory and window service die (allocated and marked).
void KillEngineObjects();
// Request 3025's answer.
EngineObject* EngineService();

// Records a call the player would not survive, or one that would reach a
// skin's scripts, in g_engineFaults.
void EngineFault(const char* format, ...);

#endif
