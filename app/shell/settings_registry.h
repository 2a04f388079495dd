/* The registry as the settings store sees it: keys under the current user's
 * root, opened and closed within each store operation.  The store's rules
 * work against this interface only; settings_win32.cpp binds it to
 * ADVAPI32, and the unit tests to a registry kept in memory. */
#ifndef PIVARA_SETTINGS_REGISTRY_H
#define PIVARA_SETTINGS_REGISTRY_H

#include <stdint.h>

typedef void *SettingsKey;

enum SettingsAccess {
    SETTINGS_ACCESS_READ,       /* KEY_READ */
    SETTINGS_ACCESS_SET_VALUE,  /* KEY_SET_VALUE */
    SETTINGS_ACCESS_WRITE       /* KEY_WRITE */
};

class SettingsRegistry {
public:
    /* Each returns 1 on success, 0 on failure. */
    virtual int OpenKey(const char *path, SettingsAccess access, SettingsKey *key) = 0;
    /* Creates the key and any missing parent with the given class
     * (or opens it when it exists), for writing. */
    virtual int CreateKey(const char *path, const char *keyClass, SettingsKey *key) = 0;
    /* Reads a value into data, at most *size bytes, whatever its type; on
     * success sets *size to the bytes read.  A value that is not there, or
     * larger than the buffer, is a failure. */
    virtual int QueryValue(SettingsKey key, const char *name, void *data, uint32_t *size) = 0;
    virtual int SetValue(SettingsKey key, const char *name, uint32_t type,
                         const void *data, uint32_t size) = 0;
    /* Deletes a key that has no subkeys. */
    virtual int DeleteKey(const char *path) = 0;
    virtual void CloseKey(SettingsKey key) = 0;

protected:
    ~SettingsRegistry() {}
};

/* The store's rules on a given registry: operation SETTINGS_LOAD,
 * SETTINGS_SAVE or SETTINGS_REMOVE on a SettingsItem. */
int SettingsStoreOn(SettingsRegistry &reg, unsigned op, unsigned item);

#endif
