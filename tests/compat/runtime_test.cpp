// The shipped programs' own runtime, natively: the formatter against the
// host's vsnprintf (the same text, the same needed length, and the same cut
// at every buffer size), and the command line's split.
#include <gtest/gtest.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>
#include "runtime.h"
#include "runtime_tables.h"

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

// One fixed row, its text argument passed again as the formatter's.
void ExpectFixed(const RtFixedCase *c, ...)
{
    char buf[RT_FIXED_CAP + 1];
    va_list args;
    memset(buf, 0x5A, sizeof buf);
    va_start(args, c);
    int n = RtFormat(buf, RT_FIXED_CAP, c->format, args);
    va_end(args);
    EXPECT_EQ(n, c->needed) << c->name;
    EXPECT_STREQ(buf, c->text) << c->name;
    EXPECT_EQ(buf[RT_FIXED_CAP], 0x5A) << c->name << ": wrote past the buffer";
}

TEST(Format, MatchesHostAtEveryBufferSize)
{
    RtFormatTable(ExpectSame);
}

TEST(Format, UnknownConversionIsCopiedAndLongTextIsCut)
{
    for (const RtFixedCase &c : RtFixedCases)
        ExpectFixed(&c, c.argument);
}

TEST(CommandLine, ArgumentsAfterTheProgramName)
{
    for (const RtCommandLineCase &c : RtCommandLineCases) {
        std::vector<char> line(c.line, c.line + strlen(c.line) + 1);
        EXPECT_STREQ(RtArguments(line.data()), c.arguments) << c.name;
    }
}

}  // namespace
