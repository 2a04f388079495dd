/* The popup windows' entry rules: which item and registry values a button
 * uses, which controls belong to an entry, the labels at opening and after
 * the builder, what a press does, and what bad stored data gives; stored
 * data goes through the real settings store on a registry kept in memory. */
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/popup_rules.h"
#include "memory_registry.h"
#include "resources/resource.h"
#include "shell/settings.h"
#include "shell/settings_registry.h"

namespace {

const char *const KEY = "Software\\Norvane\\Pivara\\Parameters";
const char *const UNTITLED = "Untitled";
typedef std::vector<std::string> Names;

/* ---- Items and the registry values behind them ---- */

struct ItemCase {
    const char *name;
    unsigned parent, entry;
    unsigned item;
    Names values;  /* written by a save, in order; empty for no item */
};

void PrintTo(const ItemCase &c, std::ostream *os) { *os << c.name; }

class PopupItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(PopupItems, ItemAndValueNames)
{
    const ItemCase &c = GetParam();
    ASSERT_EQ(PopupEntryItem(c.parent, c.entry), c.item);
    if (!c.item)
        return;
    MemoryRegistry reg;
    PopupClearEntry(&CurrentPopupEntry);
    ASSERT_EQ(SettingsStoreOn(reg, SETTINGS_SAVE, c.item), 1);
    EXPECT_EQ(reg.ValueNames(KEY), c.values);
}

const ItemCase ItemCases[] = {
    {"top_first", 0, 1, 101,
     {"PopupCmd1", "PopupParam1", "PopupDir1", "PopupName1", "Popup1Mode", "Popup1ModeN"}},
    {"top_last", 0, 16, 116,
     {"PopupCmd16", "PopupParam16", "PopupDir16", "PopupName16", "Popup16Mode", "Popup16ModeN"}},
    {"nested_3_of_12", 12, 3, 12003,
     {"PopupCmd12-3", "PopupParam12-3", "PopupDir12-3", "PopupName12-3", "Popup12-3Mode"}},
    {"nested_first", 1, 1, 1001,
     {"PopupCmd1-1", "PopupParam1-1", "PopupDir1-1", "PopupName1-1", "Popup1-1Mode"}},
    {"nested_last", 16, 16, 16016,
     {"PopupCmd16-16", "PopupParam16-16", "PopupDir16-16", "PopupName16-16", "Popup16-16Mode"}},
    {"entry_0", 0, 0, 0, {}},
    {"entry_17", 0, 17, 0, {}},
    {"nested_entry_17", 3, 17, 0, {}},
    {"parent_17", 17, 1, 0, {}},
};
INSTANTIATE_TEST_SUITE_P(Popup, PopupItems, ::testing::ValuesIn(ItemCases),
                         [](const ::testing::TestParamInfo<ItemCase> &i) { return i.param.name; });

/* ---- Controls of an entry ---- */

TEST(PopupControls, EntryButtonsByEntry)
{
    const unsigned command[16] = {1160, 1159, 1161, 1162, 1163, 1164, 1166, 1168,
                                  1170, 1172, 1174, 1182, 1184, 1186, 1188, 1190};
    const unsigned edit[16] = {1154, 1153, 1155, 1156, 1157, 1158, 1165, 1167,
                               1169, 1171, 1173, 1175, 1183, 1185, 1187, 1189};
    for (unsigned k = 1; k <= 16; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PopupCommandId(k), command[k - 1]);
        EXPECT_EQ(PopupEditId(k), edit[k - 1]);
        EXPECT_EQ(PopupEntryOfCommand(command[k - 1]), k);
        EXPECT_EQ(PopupEntryOfEdit(edit[k - 1]), k);
        EXPECT_EQ(PopupEntryOfEdit(command[k - 1]), 0u);
        EXPECT_EQ(PopupEntryOfCommand(edit[k - 1]), 0u);
    }
    EXPECT_EQ(PopupCommandId(0), 0u);
    EXPECT_EQ(PopupEditId(17), 0u);
    /* The window's other controls are no entry's. */
    const unsigned others[] = {1 /* Exit */, 2 /* Escape */, IDC_POP_HELP, IDC_POP_ABOUT, IDC_POP_SETUP,
                               IDC_POP_CONTROL, IDC_POP_TASKLIST, IDC_POP_COMMAND,
                               IDC_POP_PARAMS, IDC_POP_DIR, IDC_POP_RUN, IDC_POP_BROWSE,
                               IDC_POP_SHOW, IDC_POP_HIDE, IDC_POP_MINIMIZE};
    for (unsigned id : others) {
        EXPECT_EQ(PopupEntryOfCommand(id), 0u) << id;
        EXPECT_EQ(PopupEntryOfEdit(id), 0u) << id;
    }
}

TEST(PopupControls, TitlesAndTemplateLabels)
{
    char buf[PV_NAME_LEN];
    PopupEntrySuffix(7, buf, sizeof(buf));
    EXPECT_STREQ(buf, " 7");
    PopupEntrySuffix(16, buf, sizeof(buf));
    EXPECT_STREQ(buf, " 16");
    PopupTemplateLabel(1, buf, sizeof(buf));
    EXPECT_STREQ(buf, "Build Command 1");
    PopupTemplateLabel(16, buf, sizeof(buf));
    EXPECT_STREQ(buf, "Build Command 16");
}

/* ---- Labels and presses ---- */

struct EntryCase {
    const char *name;
    int nested;          /* the button is in a nested window */
    const char *entryName, *command;
    uint32_t nestedFlag;
    int loaded;
    const char *opening;       /* nullptr: the template's text stays */
    const char *afterBuilder;  /* nullptr: the label is left alone */
    PopupPress press;
};

void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.name; }

class PopupEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PopupEntries, LabelsAndPress)
{
    const EntryCase &c = GetParam();
    PopupEntryRecord e;
    PopupClearEntry(&e);
    snprintf(e.Cmd.Name, sizeof(e.Cmd.Name), "%s", c.entryName);
    snprintf(e.Cmd.Command, sizeof(e.Cmd.Command), "%s", c.command);
    e.Nested = c.nestedFlag;

    char label[PV_NAME_LEN] = "unchanged";
    int set = PopupOpeningLabel(c.nested, &e, UNTITLED, label, sizeof(label));
    if (c.opening) {
        EXPECT_TRUE(set);
        EXPECT_STREQ(label, c.opening);
    } else {
        EXPECT_FALSE(set);
    }

    strcpy(label, "unchanged");
    set = PopupAfterBuilderLabel(c.nested, c.loaded, &e, UNTITLED, "Build Command 7", label,
                                 sizeof(label));
    if (c.afterBuilder) {
        EXPECT_TRUE(set);
        EXPECT_STREQ(label, c.afterBuilder);
    } else {
        EXPECT_FALSE(set);
    }
    EXPECT_EQ(PopupPressAction(c.nested, c.loaded, &e), c.press);
}

const EntryCase EntryCases[] = {
    {"empty", 0, "", "", 0, 1, nullptr, "Build Command 7", POPUP_PRESS_BUILDER},
    {"never_saved", 0, "", "", 0, 0, nullptr, nullptr, POPUP_PRESS_BUILDER},
    {"name_only", 0, "&Mail", "", 0, 1, "&Mail", "&Mail", POPUP_PRESS_BUILDER},
    {"command_only", 0, "", "notepad.exe", 0, 1, "Untitled", "Untitled", POPUP_PRESS_RUN},
    {"name_and_command", 0, "Editor", "notepad.exe", 0, 1, "Editor", "Editor", POPUP_PRESS_RUN},
    {"command_no_mode", 0, "Editor", "notepad.exe", 0, 0, "Editor", nullptr, POPUP_PRESS_BUILDER},
    {"nested_flag", 0, "", "", 1, 1, "Untitled", "Untitled", POPUP_PRESS_NESTED},
    {"nested_flag_and_command", 0, "Tools", "notepad.exe", 1, 1, "Tools", "Tools",
     POPUP_PRESS_NESTED},
    {"nested_flag_7", 0, "", "", 7, 1, "Untitled", "Untitled", POPUP_PRESS_NESTED},
    {"nested_window_ignores_flag", 1, "", "", 1, 1, nullptr, "Build Command 7",
     POPUP_PRESS_BUILDER},
    {"nested_window_command", 1, "", "calc.exe", 1, 1, "Untitled", "Untitled", POPUP_PRESS_RUN},
    {"nested_window_name_only", 1, "Calc", "", 0, 1, "Calc", "Calc", POPUP_PRESS_BUILDER},
};
INSTANTIATE_TEST_SUITE_P(Popup, PopupEntries, ::testing::ValuesIn(EntryCases),
                         [](const ::testing::TestParamInfo<EntryCase> &i) { return i.param.name; });

/* ---- Show modes ---- */

TEST(PopupShowModes, RadioButtonsGiveTheMode)
{
    struct { int show, hide, minimize; uint32_t current, want; } cases[] = {
        {1, 0, 0, 0, 5}, {0, 1, 0, 5, 0}, {0, 0, 1, 5, 6},
        {0, 0, 0, 9, 9},   /* none selected (Popup Command Window): kept */
        {1, 1, 1, 0, 5},   /* tested in the order Show, Hide, Minimize */
        {0, 1, 1, 5, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PopupRadioShowMode(c.show, c.hide, c.minimize, c.current), c.want)
            << c.show << c.hide << c.minimize << " " << c.current;
}

TEST(PopupShowModes, StoredModeSelects)
{
    EXPECT_EQ(PopupWindowChoice(0), POPUP_CHOICE_HIDE);
    EXPECT_EQ(PopupWindowChoice(6), POPUP_CHOICE_MINIMIZE);
    EXPECT_EQ(PopupWindowChoice(5), POPUP_CHOICE_SHOW);
    EXPECT_EQ(PopupWindowChoice(1), POPUP_CHOICE_SHOW);
    EXPECT_EQ(PopupWindowChoice(0xFFFFFFFFu), POPUP_CHOICE_SHOW);

    PopupEntryRecord e;
    PopupClearEntry(&e);
    e.Cmd.ShowMode = 6;
    e.Nested = 1;
    EXPECT_EQ(PopupBuilderChoice(0, &e), POPUP_CHOICE_POPUP);
    EXPECT_EQ(PopupBuilderChoice(1, &e), POPUP_CHOICE_MINIMIZE);  /* no such choice there */
    e.Nested = 7;  /* only 1 is the stored choice */
    EXPECT_EQ(PopupBuilderChoice(0, &e), POPUP_CHOICE_MINIMIZE);
    e.Cmd.ShowMode = 3;
    EXPECT_EQ(PopupBuilderChoice(0, &e), POPUP_CHOICE_SHOW);
}

/* ---- Stored data, good and bad, through the store ---- */

struct StoredCase {
    const char *name;
    unsigned parent;     /* 0: top-level entry 4; else nested entry 4 of this parent */
    std::string command; /* stored raw, as given */
    std::string entryName;
    bool commandZero, nameZero;  /* stored with a terminating zero */
    bool hasMode;
    uint32_t mode, nestedFlag;
    int loaded;
    std::string label;   /* empty: the template's text stays */
    std::string runs;    /* the command a press starts; empty for none */
    PopupPress press;
};

void PrintTo(const StoredCase &c, std::ostream *os) { *os << c.name; }

class PopupStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(PopupStored, LoadLabelAndPress)
{
    const StoredCase &c = GetParam();
    MemoryRegistry reg;
    unsigned item = PopupEntryItem(c.parent, 4);
    std::string sfx = c.parent ? std::to_string(c.parent) + "-4" : "4";
    reg.AddKey(KEY);
    reg.PutRaw(KEY, "PopupCmd" + sfx, 1, c.command + (c.commandZero ? std::string(1, '\0') : ""));
    reg.PutRaw(KEY, "PopupName" + sfx, 1, c.entryName + (c.nameZero ? std::string(1, '\0') : ""));
    if (c.hasMode)
        reg.PutNumber(KEY, "Popup" + sfx + "Mode", c.mode);
    if (!c.parent)
        reg.PutNumber(KEY, "Popup4ModeN", c.nestedFlag);

    /* Something else was loaded before: nothing of it may show through. */
    snprintf(CurrentPopupEntry.Cmd.Name, sizeof(CurrentPopupEntry.Cmd.Name), "stale");
    PopupClearEntry(&CurrentPopupEntry);
    int loaded = SettingsStoreOn(reg, SETTINGS_LOAD, item);
    EXPECT_EQ(loaded, c.loaded);
    const CommandSpec &cmd = CurrentPopupEntry.Cmd;
    ASSERT_LT(strnlen(cmd.Name, sizeof(cmd.Name)), sizeof(cmd.Name));
    ASSERT_LT(strnlen(cmd.Command, sizeof(cmd.Command)), sizeof(cmd.Command));

    char label[PV_NAME_LEN];
    int set = PopupOpeningLabel(c.parent != 0, &CurrentPopupEntry, UNTITLED, label, sizeof(label));
    EXPECT_EQ(set ? std::string(label) : std::string(), c.label);
    PopupPress press = PopupPressAction(c.parent != 0, loaded, &CurrentPopupEntry);
    EXPECT_EQ(press, c.press);
    if (press == POPUP_PRESS_RUN)
        EXPECT_EQ(std::string(cmd.Command), c.runs);
}

const std::string C259(259, 'c'), C260(260, 'c'), N127(127, 'n'), N128(128, 'n');

const StoredCase StoredCases[] = {
    {"command_259", 0, C259, "", true, true, true, 5, 0, 1, "Untitled", C259, POPUP_PRESS_RUN},
    {"command_260_unterminated", 0, C260, "", false, true, true, 5, 0, 1, "", "",
     POPUP_PRESS_BUILDER},
    {"command_260_unterminated_named", 0, C260, "Named", false, true, true, 5, 0, 1, "Named", "",
     POPUP_PRESS_BUILDER},
    {"command_259_unterminated", 0, C259, "", false, true, true, 5, 0, 1, "Untitled", C259,
     POPUP_PRESS_RUN},
    {"name_127", 0, "a.exe", N127, true, true, true, 5, 0, 1, N127, "a.exe", POPUP_PRESS_RUN},
    {"name_128_unterminated", 0, "a.exe", N128, true, false, true, 5, 0, 1, "Untitled", "a.exe",
     POPUP_PRESS_RUN},
    {"name_128_unterminated_no_command", 0, "", N128, true, false, true, 5, 0, 1, "", "",
     POPUP_PRESS_BUILDER},
    {"mode_outside", 0, "a.exe", "", true, true, true, 9, 0, 1, "Untitled", "a.exe",
     POPUP_PRESS_RUN},
    {"mode_missing", 0, "a.exe", "A", true, true, false, 0, 0, 0, "A", "", POPUP_PRESS_BUILDER},
    {"nested_flag_7", 0, "a.exe", "", true, true, true, 5, 7, 1, "Untitled", "",
     POPUP_PRESS_NESTED},
    {"nested_entry_259", 12, C259, "", true, true, true, 0, 0, 1, "Untitled", C259,
     POPUP_PRESS_RUN},
    {"nested_entry_name_128", 12, "", N128, true, false, true, 5, 0, 1, "", "",
     POPUP_PRESS_BUILDER},
};
INSTANTIATE_TEST_SUITE_P(Popup, PopupStored, ::testing::ValuesIn(StoredCases),
                         [](const ::testing::TestParamInfo<StoredCase> &i) { return i.param.name; });

TEST(PopupStoredKey, MissingKeyCountsAsEmpty)
{
    MemoryRegistry reg;
    snprintf(CurrentPopupEntry.Cmd.Name, sizeof(CurrentPopupEntry.Cmd.Name), "stale");
    snprintf(CurrentPopupEntry.Cmd.Command, sizeof(CurrentPopupEntry.Cmd.Command), "stale.exe");
    CurrentPopupEntry.Nested = 1;
    PopupClearEntry(&CurrentPopupEntry);
    EXPECT_EQ(SettingsStoreOn(reg, SETTINGS_LOAD, 101), 0);
    char label[PV_NAME_LEN];
    EXPECT_FALSE(PopupOpeningLabel(0, &CurrentPopupEntry, UNTITLED, label, sizeof(label)));
    EXPECT_EQ(PopupPressAction(0, 0, &CurrentPopupEntry), POPUP_PRESS_BUILDER);
}

TEST(PopupText, CopyIsBounded)
{
    char out[8];
    const char src[4] = {'a', 'b', 'c', 'd'};  /* no terminating zero */
    PopupCopyText(out, sizeof(out), src, sizeof(src));
    EXPECT_STREQ(out, "abcd");
    PopupCopyText(out, sizeof(out), "0123456789", 11);
    EXPECT_STREQ(out, "0123456");
    PopupCopyText(out, sizeof(out), nullptr, 0);
    EXPECT_STREQ(out, "");
    char label[4];
    PopupEntryRecord e;
    PopupClearEntry(&e);
    memset(e.Cmd.Name, 'x', sizeof(e.Cmd.Name) - 1);
    ASSERT_TRUE(PopupOpeningLabel(0, &e, UNTITLED, label, sizeof(label)));
    EXPECT_STREQ(label, "xxx");
}

}  // namespace
