#include "skin_plans.h"

#define COUNT(t) (int)(sizeof(t) / sizeof(t[0]))

// Each row: name, x from, x to, y from, y to, role. The first row that holds
// a point takes its press.

static const DrawnObject kMainNormalObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Close", E(16), E(5), L(3), L(12), kButton},
    {"Shade", E(30), E(19), L(3), L(12), kButton},
    {"Play", L(40), L(69), L(60), L(89), kButton},
    {"Stop", L(80), L(109), L(60), L(89), kButton},
    {"Next", L(120), L(149), L(60), L(89), kButton},
    {"Title", L(0), E(1), L(0), L(15), kTitle},
    {"Display", L(0), E(1), L(16), E(1), kLayer},
};

static const DrawnObject kMainShadeObjects[] = {
    {"Close", E(16), E(5), L(6), L(15), kButton},
    {"Play", L(200), L(215), L(4), L(19), kButton},
    {"Title", L(0), E(1), L(0), E(1), kTitle},
};

static const DrawnObject kWindowObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Close", E(16), E(5), L(3), L(12), kButton},
    {"Title", L(0), E(1), L(0), L(15), kTitle},
    {"Frame", L(0), E(1), L(16), E(1), kLayer},
};

static const DrawnObject kBentoObjects[] = {
    {"Resizer", E(12), E(1), E(12), E(1), kCorner},
    {"Left edge", L(0), L(3), L(0), E(1), kLeftEdge},
    {"Right edge", E(4), E(1), L(0), E(1), kRightEdge},
    {"Top edge", L(0), E(1), L(0), L(3), kTopEdge},
    {"Bottom edge", L(0), E(1), E(4), E(1), kBottomEdge},
    {"Close", E(18), E(7), L(6), L(19), kButton},
    {"Play", L(200), L(229), L(6), L(19), kButton},
    {"Stop", L(240), L(269), L(6), L(19), kButton},
    {"Title", L(4), E(5), L(4), L(21), kTitle},
    {"Frame", L(4), E(5), L(22), E(5), kLayer},
};

// Each row: left, top, right, bottom.
static const HostPlace kWindowHost[] = {{L(6), L(18), E(6), E(16)}};
// The playlist on the left, the library on the right.
static const HostPlace kBentoHosts[] = {{L(8), L(24), L(300), E(20)}, {L(308), L(24), E(8), E(20)}};

static const LayoutPlan kModernMain = {
    "main",                                 // container
    "normal",                               // name
    L"Winamp Modern: main",                 // title
    {100, 100},                             // at
    {400, 120},                             // size
    kMainNormalObjects,                     // objects
    COUNT(kMainNormalObjects),              // objectCount
    0,                                      // hosts
    0,                                      // hostCount
    {0, 0, 0, 0},                           // texts: resizable, scalable, nodock, move
};

static const LayoutPlan kModernShade = {
    "main",                                 // container
    "shade",                                // name
    L"Winamp Modern: main shade",           // title
    {100, 100},                             // at
    {400, 24},                              // size
    kMainShadeObjects,                      // objects
    COUNT(kMainShadeObjects),               // objectCount
    0,                                      // hosts
    0,                                      // hostCount
    {L"0", L"0", 0, 0},                     // texts: resizable, scalable, nodock, move
};

static const LayoutPlan kModernPlaylist = {
    "pl",                                   // container
    "normal",                               // name
    L"Playlist Editor",                     // title
    {100, 220},                             // at
    {400, 200},                             // size
    kWindowObjects,                         // objects
    COUNT(kWindowObjects),                  // objectCount
    kWindowHost,                            // hosts
    COUNT(kWindowHost),                     // hostCount
    {0, 0, 0, 0},                           // texts: resizable, scalable, nodock, move
};

static const LayoutPlan kModernLibrary = {
    "library",                              // container
    "normal",                               // name
    L"Media Library",                       // title
    {560, 100},                             // at
    {420, 300},                             // size
    kWindowObjects,                         // objects
    COUNT(kWindowObjects),                  // objectCount
    kWindowHost,                            // hosts
    COUNT(kWindowHost),                     // hostCount
    {0, L"1", 0, 0},                        // texts: resizable, scalable, nodock, move
};

static const LayoutPlan kModernFrame = {
    "frame",                                // container
    "normal",                               // name
    L"Frame",                               // title
    {560, 440},                             // at
    {320, 220},                             // size
    kWindowObjects,                         // objects
    COUNT(kWindowObjects),                  // objectCount
    kWindowHost,                            // hosts
    COUNT(kWindowHost),                     // hostCount
    {0, 0, 0, 0},                           // texts: resizable, scalable, nodock, move
};

// Apart from the other layouts.
static const LayoutPlan kModernVideo = {
    "video",                                // container
    "normal",                               // name
    L"Video",                               // title
    {100, 460},                             // at
    {400, 260},                             // size
    kWindowObjects,                         // objects
    COUNT(kWindowObjects),                  // objectCount
    kWindowHost,                            // hosts
    COUNT(kWindowHost),                     // hostCount
    {0, 0, 0, 0},                           // texts: resizable, scalable, nodock, move
};

static const LayoutPlan kBentoMain = {
    "main",                                 // container
    "normal",                               // name
    L"Bento: main",                         // title
    {100, 100},                             // at
    {760, 480},                             // size
    kBentoObjects,                          // objects
    COUNT(kBentoObjects),                   // objectCount
    kBentoHosts,                            // hosts
    COUNT(kBentoHosts),                     // hostCount
    {0, 0, L"0", 0},                        // texts: resizable, scalable, nodock, move
};

std::vector<const LayoutPlan*> LayoutPlans(ModernSkin skin, ModernContainer container)
{
    std::vector<const LayoutPlan*> plans;
    if (skin == kClassicSkin) return plans;
    switch (container) {
    case kMainContainer:
        if (skin == kBentoSkin) {
            plans.push_back(&kBentoMain);
        } else {
            plans.push_back(&kModernMain);
            plans.push_back(&kModernShade);
        }
        break;
    case kPlaylistContainer: plans.push_back(&kModernPlaylist); break;
    case kLibraryContainer: plans.push_back(&kModernLibrary); break;
    case kFrameContainer: plans.push_back(&kModernFrame); break;
    case kVideoContainer:
        if (skin == kWinampModernSkin) plans.push_back(&kModernVideo);
        break;
    }
    return plans;
}
