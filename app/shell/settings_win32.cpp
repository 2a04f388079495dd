/* The settings store on the real registry: HKEY_CURRENT_USER through
 * ADVAPI32.  The rules are in settings_store.cpp. */
#include <windows.h>

#include "settings.h"
#include "settings_registry.h"

// Binds the store's registry interface to ADVAPI32 calls on HKEY_CURRENT_USER; every path is
// relative to that root, and each handle is an HKEY carried as a SettingsKey.
class SettingsWin32Registry : public SettingsRegistry {
public:
    int OpenKey(const char *path, SettingsAccess access, SettingsKey *key) override
    {
        // Read maps to KEY_READ, set-value to KEY_SET_VALUE, and any other access to KEY_WRITE.
        REGSAM sam = access == SETTINGS_ACCESS_READ        ? KEY_READ
                     : access == SETTINGS_ACCESS_SET_VALUE ? KEY_SET_VALUE
                                                           : KEY_WRITE;
        HKEY h = NULL;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, sam, &h) != ERROR_SUCCESS)
            return 0;
        *key = h;
        return 1;
    }

    int CreateKey(const char *path, const char *keyClass, SettingsKey *key) override
    {
        HKEY h = NULL;
        DWORD disposition = 0;
        // The API takes the class as a non-const pointer; the key is non-volatile and opened for
        // writing.
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, const_cast<char *>(keyClass),
                            REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &h,
                            &disposition) != ERROR_SUCCESS)
            return 0;
        *key = h;
        return 1;
    }

    int QueryValue(SettingsKey key, const char *name, void *data, uint32_t *size) override
    {
        // n carries the buffer size in and the bytes read out; a value larger than the buffer
        // fails with ERROR_MORE_DATA, and *size is then left unchanged.
        DWORD n = *size;
        if (RegQueryValueExA((HKEY)key, name, NULL, NULL, (BYTE *)data, &n) != ERROR_SUCCESS)
            return 0;
        *size = n;
        return 1;
    }

    int SetValue(SettingsKey key, const char *name, uint32_t type, const void *data,
                 uint32_t size) override
    {
        return RegSetValueExA((HKEY)key, name, 0, type, (const BYTE *)data, size) == ERROR_SUCCESS;
    }

    int DeleteKey(const char *path) override
    {
        // RegDeleteKeyA fails on a key that still has subkeys, as the interface requires.
        return RegDeleteKeyA(HKEY_CURRENT_USER, path) == ERROR_SUCCESS;
    }

    void CloseKey(SettingsKey key) override
    {
        RegCloseKey((HKEY)key);
    }
};

// One instance for the whole run, reached through SettingsStore.
static SettingsWin32Registry SettingsRegistryOfUser;

int SettingsStore(unsigned op, unsigned item)
{
    return SettingsStoreOn(SettingsRegistryOfUser, op, item);
}

int LoadSettings(unsigned item)
{
    return SettingsStore(SETTINGS_LOAD, item);
}

int SaveSettings(unsigned item)
{
    return SettingsStore(SETTINGS_SAVE, item);
}

int RemoveSettings(void)
{
    return SettingsStore(SETTINGS_REMOVE, 0);
}
