/* Placement one third down the screen and the chooser's filter lists. */
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/dialogs_filter.h"
#include "shell/dialogs_place.h"

namespace {

TEST(Place, CentredAcrossAndOneThirdDown)
{
    const struct { int sw, sh, w, h, x, y; } cases[] = {
        {1024, 768, 400, 300, 312, 156},
        {1024, 768, 1024, 768, 0, 0},
        {640, 480, 201, 101, 219, 126},     /* odd remainders truncate */
        {1024, 768, 500, 900, 262, -44},    /* taller than the screen: negative top */
        {1024, 768, 1025, 770, 0, 0},       /* -1/2 and -2/3 truncate toward zero */
        {1024, 768, 1030, 773, -3, -1},
        {800, 600, 2000, 2000, -600, -466},
    };
    for (const auto &c : cases) {
        int x = 12345, y = 12345;
        DialogsPlaceOneThird(c.sw, c.sh, c.w, c.h, &x, &y);
        EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
    }
}

/* The pieces of a converted filter list, up to its double NUL. */
std::vector<std::string> Pieces(const char *list, size_t size)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < size && list[i]) {
        size_t len = strnlen(list + i, size - i);
        r.push_back(std::string(list + i, len));
        i += len + 1;
    }
    EXPECT_LT(i, size) << "list runs off its buffer";
    return r;
}

TEST(Filter, SeparatorBecomesNul)
{
    const struct { const char *text; std::vector<std::string> pieces; } cases[] = {
        {"Executables (*.com, *.exe, *.bat, *.pif)|*.com;*.exe;*.bat;*.pif|All files (*.*)|*.*||",
         {"Executables (*.com, *.exe, *.bat, *.pif)", "*.com;*.exe;*.bat;*.pif", "All files (*.*)", "*.*"}},
        {"Executables (*.com, *.exe, *.bat, *.cmd, *.pif)|*.com;*.exe;*.bat;*.cmd;*.pif|All files (*.*)|*.*||",
         {"Executables (*.com, *.exe, *.bat, *.cmd, *.pif)", "*.com;*.exe;*.bat;*.cmd;*.pif", "All files (*.*)", "*.*"}},
        {"Text#*.txt##", {"Text", "*.txt"}},   /* the separator is whatever comes last */
        {"Text|*.txt|", {"Text", "*.txt"}},    /* one closing separator still ends in two NULs */
        {"", {}},
    };
    for (const auto &c : cases) {
        char buf[260];
        memset(buf, 'Z', sizeof(buf));
        snprintf(buf, sizeof(buf), "%s", c.text);
        DialogsFilterToList(buf, sizeof(buf));
        EXPECT_EQ(Pieces(buf, sizeof(buf)), c.pieces) << c.text;
    }
}

TEST(Filter, TextFillingItsBufferStaysInside)
{
    char buf[16];
    memset(buf, '|', sizeof(buf));
    DialogsFilterToList(buf, sizeof(buf));
    EXPECT_EQ(buf[14], '\0');
    EXPECT_EQ(buf[15], '\0');

    char small[8] = "ab|cd||";
    memcpy(small, "ab|cd|||", 8);  /* no terminator at all */
    DialogsFilterToList(small, sizeof(small));
    EXPECT_EQ(Pieces(small, sizeof(small)), (std::vector<std::string>{"ab", "cd"}));
}

} // namespace
