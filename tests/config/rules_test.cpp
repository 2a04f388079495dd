// The setup dialogs' rules, natively: radio buttons and actions, the order
// checked buttons are read in, the Command label, the 2/3 Button boxes,
// defaults after a failed load and the builder's show modes.
#include <gtest/gtest.h>

#include <set>
#include <string.h>
#include <string>
#include <vector>

#include "commands/popup_rules.h"
#include "config/setup_rules.h"
#include "resources/resource.h"

namespace {

struct GroupCase {
    const char *name;
    const SetupGroup *group;
    unsigned item;
    std::vector<std::pair<int, uint32_t>> radios;  // every button of the group
    std::vector<uint32_t> testOrder;               // actions in the order OK tests them
};

const std::vector<uint32_t> kFullOrder = {ACT_NONE, ACT_TASK_LIST, ACT_UNDO, ACT_DOUBLE_CLICK,
                                          ACT_COPY, ACT_PASTE, ACT_CUT, ACT_RUN_COMMAND};
const std::vector<uint32_t> kChord1Order = {ACT_NONE, ACT_TASK_LIST, ACT_DOUBLE_CLICK,
                                            ACT_RUN_COMMAND};

const GroupCase kGroups[] = {
    {"Setup3MiddleButton", &SETUP_GROUP_BUTTON3, SI_BUTTON3,
     {{1115, 0}, {1033, 3}, {1054, 110}, {1116, 101}, {1093, 103}, {1117, 102}, {1121, 100}, {1036, 10}},
     kFullOrder},
    {"Setup2LeftRight", &SETUP_GROUP_2B_CHORD1, SI_CHORD1,
     {{1045, 0}, {1029, 3}, {1052, 110}, {1031, 10}}, kChord1Order},
    {"ChordsLeftRight", &CHORDS_GROUP_CHORD1, SI_CHORD1,
     {{1045, 0}, {1029, 3}, {1052, 110}, {1031, 10}}, kChord1Order},
    {"ChordsMiddleLeft", &CHORDS_GROUP_CHORD2, SI_CHORD2,
     {{1049, 0}, {1030, 3}, {1075, 101}, {1089, 103}, {1079, 102}, {1115, 100}, {1053, 110}, {1032, 10}},
     kFullOrder},
    {"ChordsMiddleRight", &CHORDS_GROUP_CHORD4, SI_CHORD4,
     {{1048, 0}, {1118, 3}, {1080, 101}, {1090, 103}, {1081, 102}, {1116, 100}, {1120, 110}, {1119, 10}},
     kFullOrder},
};

struct Checks {
    std::set<int> on;
    std::vector<int> asked;
};

int IsChecked(void *ctx, int id)
{
    Checks *c = static_cast<Checks *>(ctx);
    c->asked.push_back(id);
    return c->on.count(id) != 0;
}

int RadioOf(const GroupCase &gc, uint32_t action)
{
    for (auto &r : gc.radios)
        if (r.second == action)
            return r.first;
    return 0;
}

class GroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTest, EveryButtonMapsToItsActionAndBack)
{
    const GroupCase &gc = GetParam();
    EXPECT_EQ(gc.item, gc.group->item);
    EXPECT_EQ(gc.radios.size(), (size_t)gc.group->count);
    for (auto &r : gc.radios) {
        EXPECT_EQ(r.first, SetupRadioForAction(gc.group, r.second)) << "action " << r.second;
        Checks c;
        c.on.insert(r.first);
        EXPECT_EQ(r.second, SetupActionFromChecks(gc.group, 77, IsChecked, &c)) << "button " << r.first;
    }
}

TEST_P(GroupTest, CodesNoButtonCarriesCheckNothingAndStayOnRead)
{
    const GroupCase &gc = GetParam();
    for (uint32_t code : {5u, 2u, 104u, 111u, 0xFFFFFFFFu}) {
        EXPECT_EQ(0, SetupRadioForAction(gc.group, code)) << code;
        Checks none;
        EXPECT_EQ(code, SetupActionFromChecks(gc.group, code, IsChecked, &none)) << code;
    }
    if (gc.group->count == 4) {
        // The Left then Right chord carries no clipboard actions.
        for (uint32_t code : {ACT_UNDO, ACT_COPY, ACT_PASTE, ACT_CUT}) {
            EXPECT_EQ(0, SetupRadioForAction(gc.group, code)) << code;
            Checks none;
            EXPECT_EQ(code, SetupActionFromChecks(gc.group, code, IsChecked, &none));
        }
    }
}

TEST_P(GroupTest, ButtonsAreTestedInTheirOrderAndTheFirstCheckedWins)
{
    const GroupCase &gc = GetParam();
    Checks all;
    for (auto &r : gc.radios)
        all.on.insert(r.first);
    EXPECT_EQ(gc.testOrder.front(), SetupActionFromChecks(gc.group, 77, IsChecked, &all));

    Checks none;
    SetupActionFromChecks(gc.group, 77, IsChecked, &none);
    std::vector<int> expected;
    for (uint32_t a : gc.testOrder)
        expected.push_back(RadioOf(gc, a));
    EXPECT_EQ(expected, none.asked);

    // Any two checked: the one earlier in the order wins.
    for (size_t i = 0; i < gc.testOrder.size(); i++)
        for (size_t j = i + 1; j < gc.testOrder.size(); j++) {
            Checks two;
            two.on = {RadioOf(gc, gc.testOrder[i]), RadioOf(gc, gc.testOrder[j])};
            EXPECT_EQ(gc.testOrder[i], SetupActionFromChecks(gc.group, 77, IsChecked, &two));
        }
}

TEST_P(GroupTest, ControlIdsOfTheGroupAreDistinct)
{
    const GroupCase &gc = GetParam();
    std::set<int> ids{gc.group->commandId, gc.group->editId};
    for (auto &r : gc.radios)
        ids.insert(r.first);
    EXPECT_EQ(gc.radios.size() + 2, ids.size());
    EXPECT_EQ(RadioOf(gc, ACT_TASK_LIST), gc.group->taskListId);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupTest, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<GroupCase> &i) { return std::string(i.param.name); });

CommandSpec MakeCommand(const char *name, const char *command)
{
    CommandSpec c;
    memset(&c, 0, sizeof c);
    strcpy(c.Name, name);
    strcpy(c.Command, command);
    return c;
}

TEST(CommandLabel, NameThenUntitledThenCommandOrTemplate)
{
    struct {
        const char *what, *name, *command;
        SetupLabel opening, afterEdit;
    } cases[] = {
        {"name and command", "&Editor", "notepad.exe", SETUP_LABEL_NAME, SETUP_LABEL_NAME},
        {"name only", "Mine", "", SETUP_LABEL_NAME, SETUP_LABEL_NAME},
        {"command only", "", "notepad.exe", SETUP_LABEL_UNTITLED, SETUP_LABEL_UNTITLED},
        {"neither", "", "", SETUP_LABEL_KEEP, SETUP_LABEL_COMMAND},
    };
    for (auto &c : cases) {
        CommandSpec s = MakeCommand(c.name, c.command);
        EXPECT_EQ(c.opening, SetupCommandLabel(&s, 0)) << c.what;
        EXPECT_EQ(c.afterEdit, SetupCommandLabel(&s, 1)) << c.what;
    }
}

TEST(CommandButton, RunsAStoredCommandElsePopupThenOk)
{
    CommandSpec run = MakeCommand("", "notepad.exe"), empty = MakeCommand("Named", "");
    EXPECT_EQ(SETUP_COMMAND_RUN, SetupCommandDecide(1, &run));
    EXPECT_EQ(SETUP_COMMAND_POPUP_OK, SetupCommandDecide(1, &empty));
    EXPECT_EQ(SETUP_COMMAND_OK, SetupCommandDecide(0, &run));
    EXPECT_EQ(SETUP_COMMAND_OK, SetupCommandDecide(0, &empty));
}

TEST(ButtonBoxes, OpeningStates)
{
    struct {
        const char *what;
        SetupForm form;
        int buttons;
        uint32_t mode, check3, check2;
    } cases[] = {
        {"three-button form, 3 buttons, undecided", SETUP_FORM_THREE, 3, 0, 1, 0},
        {"three-button form, 5 buttons, two-button use", SETUP_FORM_THREE, 5, 1, 1, 0},
        {"three-button form, 2 buttons, forced 3", SETUP_FORM_THREE, 2, 3, 1, 0},
        {"three-button form, 2 buttons, two-button use", SETUP_FORM_THREE, 2, 1, 0, 1},
        {"three-button form, 2 buttons, undecided", SETUP_FORM_THREE, 2, 0, 0, 0},
        {"three-button form, 0 buttons, odd value kept", SETUP_FORM_THREE, 0, 2, 0, 2},
        {"two-button form, forced 3", SETUP_FORM_TWO, 2, 3, 1, 0},
        {"two-button form, two-button use", SETUP_FORM_TWO, 2, 1, 0, 1},
        {"two-button form, 3 buttons reported, undecided", SETUP_FORM_TWO, 3, 0, 0, 0},
    };
    for (auto &c : cases) {
        uint32_t c3 = 9, c2 = 9;
        SetupButtonBoxes(c.form, c.buttons, c.mode, &c3, &c2);
        EXPECT_EQ(c.check3, c3) << c.what;
        EXPECT_EQ(c.check2, c2) << c.what;
    }
}

TEST(ButtonBoxes, OnlyTheThreeButtonFormOnAThreeButtonMouseHoldsThePair)
{
    EXPECT_TRUE(SetupButtonBoxesLocked(SETUP_FORM_THREE, 3));
    EXPECT_TRUE(SetupButtonBoxesLocked(SETUP_FORM_THREE, 8));
    EXPECT_FALSE(SetupButtonBoxesLocked(SETUP_FORM_THREE, 2));
    EXPECT_FALSE(SetupButtonBoxesLocked(SETUP_FORM_TWO, 3));
    EXPECT_FALSE(SetupButtonBoxesLocked(SETUP_FORM_TWO, 2));
}

TEST(ButtonBoxes, ReadBack)
{
    EXPECT_EQ(3u, SetupButtonModeReadBack(1, 1));
    EXPECT_EQ(3u, SetupButtonModeReadBack(1, 0));
    EXPECT_EQ(1u, SetupButtonModeReadBack(0, 1));
    EXPECT_EQ(0u, SetupButtonModeReadBack(0, 0));
}

GestureSettingsRecord Filled(uint32_t show)
{
    GestureSettingsRecord g;
    memset(&g, 'x', sizeof g);
    g.Cmd.Name[5] = g.Cmd.Command[5] = g.Cmd.Params[5] = g.Cmd.Dir[5] = 0;
    g.Action = ACT_COPY;
    g.Cmd.ShowMode = show;
    return g;
}

TEST(Defaults, AfterAFailedLoad)
{
    struct {
        const char *what;
        int chords;
        SetupForm form;
        uint32_t action, show;
    } cases[] = {
        {"three-button form keeps the show mode", 0, SETUP_FORM_THREE, ACT_DOUBLE_CLICK, 6},
        {"two-button form shows", 0, SETUP_FORM_TWO, ACT_DOUBLE_CLICK, 5},
        {"chord setup: not assigned, shown", 1, SETUP_FORM_THREE, ACT_NONE, 5},
    };
    for (auto &c : cases) {
        GestureSettingsRecord g = Filled(6);
        if (c.chords)
            ChordsGestureDefaults(&g);
        else
            SetupGestureDefaults(c.form, &g);
        EXPECT_EQ(c.action, g.Action) << c.what;
        EXPECT_EQ(c.show, g.Cmd.ShowMode) << c.what;
        EXPECT_STREQ("", g.Cmd.Name) << c.what;
        EXPECT_STREQ("", g.Cmd.Command) << c.what;
        EXPECT_STREQ("", g.Cmd.Params) << c.what;
        EXPECT_STREQ("", g.Cmd.Dir) << c.what;
    }
}

TEST(BuilderShowMode, PreselectionAndReadBack)
{
    struct {
        uint32_t stored;
        int radio;
    } pre[] = {{0, IDC_BLD_HIDE}, {6, IDC_BLD_MINIMIZE}, {5, IDC_BLD_SHOW},
               {3, IDC_BLD_SHOW}, {7, IDC_BLD_SHOW}, {0xFFFFFFFFu, IDC_BLD_SHOW}};
    for (auto &p : pre)
        EXPECT_EQ(p.radio, BuilderRadioForShowMode(p.stored)) << p.stored;

    EXPECT_EQ(5u, BuilderShowModeFromChecks(1, 0, 0, 7));
    EXPECT_EQ(0u, BuilderShowModeFromChecks(0, 1, 0, 7));
    EXPECT_EQ(6u, BuilderShowModeFromChecks(0, 0, 1, 7));
    // Each test overwrites the last.
    EXPECT_EQ(6u, BuilderShowModeFromChecks(1, 1, 1, 7));
    EXPECT_EQ(0u, BuilderShowModeFromChecks(1, 1, 0, 7));
    EXPECT_EQ(7u, BuilderShowModeFromChecks(0, 0, 0, 7));
}

TEST(CopyText, CutToTheBufferAndTerminated)
{
    char buf[8];
    memset(buf, 'z', sizeof buf);
    PopupCopyText(buf, sizeof buf, "0123456789", sizeof "0123456789");
    EXPECT_STREQ("0123456", buf);
    PopupCopyText(buf, sizeof buf, "ab", sizeof "ab");
    EXPECT_STREQ("ab", buf);
    PopupCopyText(buf, 1, "ab", sizeof "ab");
    EXPECT_STREQ("", buf);
    buf[0] = 'q';
    PopupCopyText(buf, 0, "ab", sizeof "ab");
    EXPECT_EQ('q', buf[0]);
}

}  // namespace
