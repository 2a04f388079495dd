/* A script held in memory for the reader, with the installer's section
 * names and keys as its string table has them. */
#ifndef TESTS_INSTALLER_SCRIPT_MEMORY_H
#define TESTS_INSTALLER_SCRIPT_MEMORY_H

#include <string.h>
#include <string>
#include "script.h"

struct MemoryScript {
    std::string bytes;
    ScriptSource src;
    int reads = 0;

    explicit MemoryScript(std::string text) : bytes(std::move(text))
    {
        static const char *const names[] = {
            "setup", "disks", "progman",
            "Win95apps", "WinNT4apps", "WinNTapps",
            "Win95directories", "WinNT4directories", "WinNTdirectories",
            "Win95stopme", "WinNT4stopme", "WinNTstopme",
            "Win95askme", "WinNT4askme", "WinNTaskme",
            "Win95showme", "WinNT4showme", "WinNTshowme",
            "Win95readme", "WinNT4readme", "WinNTreadme",
            "Win95run1st", "WinNT4run1st", "WinNTrun1st",
            "Win95runme", "WinNT4runme", "WinNTrunme",
            "Win95adminrun", "WinNT4adminrun", "WinNTadminrun",
            "REMOVER", "PACKAGENAME", "CAPTIONNAME", "SILENTMODE" };
        memset(&src, 0, sizeof src);
        for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
            strcpy(src.names[i], names[i]);
        src.read = &Read;
        src.ctx = this;
    }
    MemoryScript(const MemoryScript &) = delete;

    static size_t Read(void *ctx, char *buf, size_t cap)
    {
        MemoryScript *m = static_cast<MemoryScript *>(ctx);
        ++m->reads;
        size_t n = m->bytes.size() < cap ? m->bytes.size() : cap;
        memcpy(buf, m->bytes.data(), n);
        return n;
    }
};

#endif
