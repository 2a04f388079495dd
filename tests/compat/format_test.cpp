// The shipped programs' own formatter against the host's vsnprintf: the
// same text, the same needed length, and the same cut at every buffer size.
#include <gtest/gtest.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <stdint.h>
#include <string>
#include "runtime.h"

namespace {

// Formats with both at a buffer of cap bytes; a guard byte past the end
// catches a write beyond it.
void ExpectSame(size_t cap, const char *format, ...)
{
    char ours[300], host[300];
    va_list a, b;
    memset(ours, 0x5A, sizeof ours);
    memset(host, 0x5A, sizeof host);
    va_start(a, format);
    va_copy(b, a);
    int n = RtFormat(cap ? ours : nullptr, cap, format, a);
    int m = vsnprintf(cap ? host : nullptr, cap, format, b);
    va_end(b);
    va_end(a);
    SCOPED_TRACE(std::string("format \"") + format + "\", buffer " + std::to_string(cap));
    EXPECT_EQ(n, m);
    if (cap)
        EXPECT_STREQ(ours, host);
    EXPECT_EQ(ours[cap], 0x5A) << "wrote past the buffer";
}

const size_t Caps[] = {0, 1, 2, 7, 64, 299};

TEST(Format, MatchesHostAtEveryBufferSize)
{
    for (size_t cap : Caps) {
        // What the programs format: registry names, DDE commands, messages.
        ExpectSame(cap, "Popup%uCmd", 16u);
        ExpectSame(cap, "[AddItem(%s, %s, %s)]", "C:\\PIVARA\\PIVARA.EXE", "Pivara", "");
        ExpectSame(cap, "[CreateGroup(%s,%u)]", "Pivara", 1u);
        ExpectSame(cap, "%d%%", 100);
        ExpectSame(cap, "%s %s ? ", "Copy", "A:\\");
        ExpectSame(cap, "Software\\%s\\%s", "Norvane", "Pivara");
        // Every signed and unsigned edge.
        ExpectSame(cap, "%d %d %d", 0, INT32_MIN, INT32_MAX);
        ExpectSame(cap, "%u %x %X %o", 4294967295u, 0xBEEFu, 0xBEEFu, 8u);
        ExpectSame(cap, "%lld %llu", (long long)INT64_MIN, (unsigned long long)UINT64_MAX);
        ExpectSame(cap, "%ld %lu %zu", -7L, 7UL, (size_t)12345);
        ExpectSame(cap, "%hd %hu %hhd %hhu", 70000, 70000, 300, 300);
        // Fields, precision and flags.
        ExpectSame(cap, "[%5d|%-5d|%05d|%+d|% d|%.3d|%8.3d]", 42, 42, -42, 42, 42, 7, -7);
        ExpectSame(cap, "[%10s|%-10s|%.2s|%*s|%-*s|%.*s]", "abc", "abc", "abc", 6, "x", 6, "y", 1, "zz");
        ExpectSame(cap, "[%c%c%3c]", 'a', 'b', 'c');
        ExpectSame(cap, "%.0d|%5.0u|", 0, 0u);
        ExpectSame(cap, "%s", "");
        ExpectSame(cap, "no conversions at all");
        ExpectSame(cap, "%%%s%%", "50");
    }
}

TEST(Format, UnknownConversionIsCopiedAndLongTextIsCut)
{
    char buf[8];
    va_list none;
    memset(buf, 0x5A, sizeof buf);
    auto call = [&](size_t cap, const char *format, ...) {
        va_start(none, format);
        int n = RtFormat(buf, cap, format, none);
        va_end(none);
        return n;
    };
    EXPECT_EQ(call(sizeof buf, "a%qb"), 4);
    EXPECT_STREQ(buf, "a%qb");
    EXPECT_EQ(call(sizeof buf, "ends%"), 5);
    EXPECT_STREQ(buf, "ends%");
    EXPECT_EQ(call(sizeof buf, "%s", std::string(1000, 'x').c_str()), 1000);
    EXPECT_EQ(strlen(buf), sizeof buf - 1);
    EXPECT_EQ(call(sizeof buf, "%s", (const char *)nullptr), 6);
    EXPECT_STREQ(buf, "(null)");
}

}  // namespace
