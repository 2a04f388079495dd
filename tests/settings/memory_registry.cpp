/*
 * Keeps a case-insensitive key tree in a map keyed by lower-cased backslash paths, each key
 * holding values by lower-cased name plus the names' first-written order. OpenKey and CreateKey
 * hand out heap handles tracked in a set. The value calls accept only handles in that set, and
 * CloseKey frees a handle and lowers openHandles so tests can spot keys left open. Every interface
 * call except CloseKey appends to log before it can fail. The Put helpers write keys and values
 * directly for test set-up, with no handle, no log entry and no failure switches.
 */
#include <ctype.h>
#include <string.h>

#include "memory_registry.h"

// Each byte goes through unsigned char so bytes above 0x7f never reach tolower as negative values.
static std::string lower(const std::string &s)
{
    std::string r = s;
    for (char &c : r)
        c = (char)tolower((unsigned char)c);
    return r;
}

// "Software\\A\\B" gives "Software\\A"; a path with no backslash gives the empty string, which
// ends AddKey's walk.
static std::string parent_of(const std::string &path)
{
    size_t cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Frees handles the code under test never closed, so a test that leaks a key does not also leak
// memory; openHandles keeps its count for TearDown to check.
MemoryRegistry::~MemoryRegistry()
{
    for (Handle *h : handles_)
        delete h;
}

// A missing key is not created here; the stored access is what QueryValue and SetValue check
// later.
int MemoryRegistry::OpenKey(const char *path, SettingsAccess access, SettingsKey *key)
{
    log.push_back(std::string("open ") + path);
    if (!HasKey(path))
        return 0;
    Handle *h = new Handle{path, access};
    handles_.insert(h);
    openHandles++;
    *key = h;
    return 1;
}

// Missing ancestors are created too; the class is set only when the key is new, so an existing key
// keeps its class, and a null class becomes empty.
int MemoryRegistry::CreateKey(const char *path, const char *keyClass, SettingsKey *key)
{
    log.push_back(std::string("create ") + path);
    if (failCreate)
        return 0;
    std::string p = path;
    if (!HasKey(p)) {
        AddKey(p);
        keys_[lower(p)].keyClass = keyClass ? keyClass : "";
    }
    Handle *h = new Handle{p, SETTINGS_ACCESS_WRITE};
    handles_.insert(h);
    openHandles++;
    *key = h;
    return 1;
}

// Only a handle opened for reading may read, and a key deleted after it was opened fails the read.
int MemoryRegistry::QueryValue(SettingsKey key, const char *name, void *data, uint32_t *size)
{
    Handle *h = (Handle *)key;
    log.push_back(std::string("read ") + name);
    if (!handles_.count(h) || h->access != SETTINGS_ACCESS_READ || !HasKey(h->path))
        return 0;
    const MemoryValue *v = Value(h->path, name);
    if (!v)
        return 0;
    // A 5-byte value with *size 4 fills all 4 bytes with 'X', sets *size to 5 and fails; an equal
    // size fits.
    if (v->data.size() > *size) {
        memset(data, 'X', *size);
        *size = (uint32_t)v->data.size();
        return 0;
    }
    memcpy(data, v->data.data(), v->data.size());
    *size = (uint32_t)v->data.size();
    return 1;
}

// Any access other than reading may write.
int MemoryRegistry::SetValue(SettingsKey key, const char *name, uint32_t type, const void *data,
                             uint32_t size)
{
    Handle *h = (Handle *)key;
    log.push_back(std::string("write ") + name);
    if (!handles_.count(h) || h->access == SETTINGS_ACCESS_READ || !HasKey(h->path))
        return 0;
    // writes_ counts only calls that got past the handle check, so with failWriteAt 2 the third
    // such call stores nothing and later ones succeed.
    if (writes_++ == failWriteAt)
        return 0;
    PutRaw(h->path, name, type, std::string((const char *)data, size));
    return 1;
}

// Works by path, not by handle. Checking only direct children is enough, since every way a key
// enters the map also adds all of its ancestors.
int MemoryRegistry::DeleteKey(const char *path)
{
    log.push_back(std::string("delete ") + path);
    std::string p = lower(path);
    if (!keys_.count(p))
        return 0;
    for (const auto &k : keys_)
        if (parent_of(k.first) == p)
            return 0;
    keys_.erase(p);
    return 1;
}

// Unknown or already closed handles are ignored and leave the count alone.
void MemoryRegistry::CloseKey(SettingsKey key)
{
    Handle *h = (Handle *)key;
    if (handles_.erase(h)) {
        delete h;
        openHandles--;
    }
}

// Walks from the path up to its top level; operator[] creates only the levels that are missing and
// leaves existing ones untouched.
void MemoryRegistry::AddKey(const std::string &path)
{
    for (std::string p = path; !p.empty(); p = parent_of(p))
        keys_[lower(p)];
}

// Type 1 plus one zero byte, so an empty text is stored as that single zero.
void MemoryRegistry::PutText(const std::string &path, const std::string &name,
                             const std::string &text)
{
    PutRaw(path, name, 1, text + std::string(1, '\0'));
}

// Type 4, low byte first: 0x0103 becomes 03 01 00 00.
void MemoryRegistry::PutNumber(const std::string &path, const std::string &name, uint32_t n)
{
    char b[4] = {(char)n, (char)(n >> 8), (char)(n >> 16), (char)(n >> 24)};
    PutRaw(path, name, 4, std::string(b, 4));
}

// order keeps the spelling of the first write; rewriting with a different case replaces the data
// but adds no second name.
void MemoryRegistry::PutRaw(const std::string &path, const std::string &name, uint32_t type,
                            const std::string &bytes)
{
    AddKey(path);
    MemoryKey &k = keys_[lower(path)];
    std::string n = lower(name);
    if (!k.values.count(n))
        k.order.push_back(name);
    k.values[n] = MemoryValue{type, bytes};
}

bool MemoryRegistry::HasKey(const std::string &path) const
{
    return keys_.count(lower(path)) != 0;
}

const MemoryKey *MemoryRegistry::Key(const std::string &path) const
{
    auto it = keys_.find(lower(path));
    return it == keys_.end() ? nullptr : &it->second;
}

const MemoryValue *MemoryRegistry::Value(const std::string &path, const std::string &name) const
{
    const MemoryKey *k = Key(path);
    if (!k)
        return nullptr;
    auto it = k->values.find(lower(name));
    return it == k->values.end() ? nullptr : &it->second;
}

// A missing key gives an empty list.
std::vector<std::string> MemoryRegistry::ValueNames(const std::string &path) const
{
    const MemoryKey *k = Key(path);
    return k ? k->order : std::vector<std::string>();
}
