// Loads the flags from the player's ini file at init and keeps its path;
// writes them there whenever they change for good: at the end of the dialog,
// when the menu sets all eight, and at quit.
#include <windows.h>

#include "settings/lock_settings.h"

static const char* g_iniPath;  // the player's own string, not copied; 0: none

void LoadLockSettings(const char* path)
{
    g_iniPath = path;
    for (int i = 0; i < kLockFlagCount; ++i) {
        LockFlagKey flag = LockFlagKeyAt(i);
        uint8_t value = 1;
        if (path) value = GetPrivateProfileIntA(TAVRIN_INI_SECTION, flag.key, 1, path) != 0;
        g_lockSettings.*flag.flag = value;
    }
}

void SaveLockSettings()
{
    if (!g_iniPath) return;
    for (int i = 0; i < kLockFlagCount; ++i) {
        LockFlagKey flag = LockFlagKeyAt(i);
        char text[16];
        wsprintfA(text, "%i", g_lockSettings.*flag.flag ? 1 : 0);
        WritePrivateProfileStringA(TAVRIN_INI_SECTION, flag.key, text, g_iniPath);
    }
}
