/* A registry kept in memory for the store's unit tests.  It answers as the
 * real one does: names are case-insensitive, a key is opened with an access
 * and only allows what that access allows, a value larger than the caller's
 * buffer is a failure (and leaves the buffer scribbled over, since the real
 * one leaves it undefined), and a key with subkeys cannot be deleted.  It
 * logs every value read and write, and can be told to fail. */
#ifndef PIVARA_TESTS_MEMORY_REGISTRY_H
#define PIVARA_TESTS_MEMORY_REGISTRY_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/settings_registry.h"

struct MemoryValue {
    uint32_t type;
    std::string data;  /* raw bytes */
};

struct MemoryKey {
    std::string keyClass;
    std::map<std::string, MemoryValue> values;  /* by lower-case name */
    std::vector<std::string> order;             /* names as first written */
};

class MemoryRegistry : public SettingsRegistry {
public:
    MemoryRegistry() {}
    MemoryRegistry(const MemoryRegistry &) = delete;
    MemoryRegistry &operator=(const MemoryRegistry &) = delete;
    ~MemoryRegistry();

    int OpenKey(const char *path, SettingsAccess access, SettingsKey *key) override;
    int CreateKey(const char *path, const char *keyClass, SettingsKey *key) override;
    int QueryValue(SettingsKey key, const char *name, void *data, uint32_t *size) override;
    int SetValue(SettingsKey key, const char *name, uint32_t type, const void *data,
                 uint32_t size) override;
    int DeleteKey(const char *path) override;
    void CloseKey(SettingsKey key) override;

    /* Test set-up and inspection. */
    void AddKey(const std::string &path);
    void PutText(const std::string &path, const std::string &name, const std::string &text);
    void PutNumber(const std::string &path, const std::string &name, uint32_t n);
    void PutRaw(const std::string &path, const std::string &name, uint32_t type,
                const std::string &bytes);
    bool HasKey(const std::string &path) const;
    const MemoryKey *Key(const std::string &path) const;
    const MemoryValue *Value(const std::string &path, const std::string &name) const;
    std::vector<std::string> ValueNames(const std::string &path) const;  /* in writing order */

    std::vector<std::string> log;  /* "read Name", "write Name", "open path", "create path", "delete path" */
    int failWriteAt = -1;          /* the n-th SetValue (0-based) fails */
    bool failCreate = false;
    int openHandles = 0;

private:
    struct Handle {
        std::string path;
        SettingsAccess access;
    };
    std::map<std::string, MemoryKey> keys_;  /* by lower-case path */
    std::set<Handle *> handles_;
    int writes_ = 0;
};

#endif
