// Which texts the information windows replace, for each help form, shell
// and mouse.
#include <gtest/gtest.h>

#include <vector>

#include "info/info_swaps.h"
#include "resources/resource.h"

namespace {

typedef std::vector<std::pair<int, int> > Swaps;

Swaps HelpSwaps(int swap, int shell)
{
    InfoTextSwap out[INFO_MAX_SWAPS];
    int n = InfoHelpSwaps(swap, shell, out, INFO_MAX_SWAPS);
    Swaps s;
    for (int i = 0; i < n; i++)
        s.push_back(std::make_pair(out[i].controlId, out[i].stringId));
    return s;
}

struct HelpCase {
    const char *what;
    int swap;
    int shell;
    Swaps expected;
};

TEST(InfoHelpSwaps, EachFormOnEachShell)
{
    const Swaps none;
    const Swaps setupShell = {{1122, 47}, {1245, 77}};
    const Swaps popup256 = {{1244, 76}, {1242, 71}};
    const Swaps popupShell = {{1160, 53}, {1244, 76}, {1242, 71}};
    const Swaps nestedShell = {{1160, 53}};
    const Swaps builder = {{1240, 69}, {1239, 70}};
    const HelpCase cases[] = {
        {"plain builder help, new shell", HELP_SWAP_NONE, 1, none},
        {"plain builder help, NT 3.x", HELP_SWAP_NONE, 0, none},
        {"setup help, Start menu shell", HELP_SWAP_SETUP, 1, setupShell},
        {"setup help, NT 3.x keeps Task List and Default Modes", HELP_SWAP_SETUP, 0, none},
        {"top-level popup help, Start menu shell", HELP_SWAP_POPUP, 1, popupShell},
        {"top-level popup help, NT 3.x still tells of 256 commands", HELP_SWAP_POPUP, 0, popup256},
        {"nested popup help, Start menu shell", HELP_SWAP_NESTED_POPUP, 1, nestedShell},
        {"nested popup help, NT 3.x", HELP_SWAP_NESTED_POPUP, 0, none},
        {"top-level builder help, new shell", HELP_SWAP_POPUP_BUILDER, 1, builder},
        {"top-level builder help, NT 3.x", HELP_SWAP_POPUP_BUILDER, 0, builder},
        {"unknown swap number", 9, 1, none},
        {"negative swap number", -1, 1, none},
    };
    for (const HelpCase &c : cases)
        EXPECT_EQ(c.expected, HelpSwaps(c.swap, c.shell)) << c.what;
}

TEST(InfoHelpSwaps, NeverWritesPastCapacity)
{
    // Room for one entry only; a guard entry after it must stay untouched.
    InfoTextSwap out[2] = {{0, 0}, {-7, -7}};
    EXPECT_EQ(1, InfoHelpSwaps(HELP_SWAP_POPUP, 1, out, 1));
    EXPECT_EQ(1160, out[0].controlId);
    EXPECT_EQ(-7, out[1].controlId);
    EXPECT_EQ(0, InfoHelpSwaps(HELP_SWAP_POPUP, 1, nullptr, 3));
    EXPECT_EQ(0, InfoHelpSwaps(HELP_SWAP_SETUP, 1, out, 0));
}

TEST(InfoFeatures, TwoButtonTextsOnlyForTwoButtonUse)
{
    struct {
        int buttons;
        unsigned mode;
        int twoButton;
    } const cases[] = {
        {2, 0, 1}, {2, 1, 1}, {2, 3, 0},  // two buttons: unless three-button use was chosen
        {1, 0, 1}, {0, 1, 1}, {1, 3, 0},  // fewer, or none reported
        {3, 0, 0}, {3, 1, 0}, {5, 1, 0},  // three or more: always the chord texts
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.twoButton, InfoFeaturesTwoButton(c.buttons, c.mode))
            << c.buttons << " buttons, mode " << c.mode;
}

} // namespace
