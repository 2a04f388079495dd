/* The settings store's rules against a registry kept in memory. */
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memory_registry.h"
#include "shell/settings.h"

namespace {

// Each path is the parent of the one before it, so the tests can see how far a remove reaches.
const char *const KEY = "Software\\Norvane\\Pivara\\Parameters";
const char *const PRODUCT = "Software\\Norvane\\Pivara";
const char *const MAKER = "Software\\Norvane";

typedef std::vector<std::string> Names;

/* Program state filled with values no load gives, so a test sees what a
 * load changed and what it left alone. */
class Store : public ::testing::Test {
protected:
    // A fresh registry for every test; the store reaches it only through SettingsStoreOn.
    MemoryRegistry reg;

    // Program state is global and outlives each test, so it is reset every time to sentinels (77
    // and "old" texts) that no load gives. The popup test calls this again by hand to reset
    // between items.
    void SetUp() override
    {
        snprintf(GeneralOptions.MouseName, sizeof(GeneralOptions.MouseName), "old mouse");
        GeneralOptions.TwoButtonMode = GeneralOptions.HiddenMode = GeneralOptions.SlowClick = 77;
        GeneralOptions.KeepHook = GeneralOptions.QuietLaunch = GeneralOptions.OpenLinks = 77;
        for (int g = 1; g <= 4; g++) {
            Fill(&GestureSettings[g].Cmd, "old");
            GestureSettings[g].Action = 77;
        }
        DragLockSettings.Drag2Mode = DragLockSettings.Drag4Mode = 77;
        Fill(&CurrentPopupEntry.Cmd, "old");
        CurrentPopupEntry.Nested = 77;
    }

    // Every key the store opens or creates must be closed by the time the test ends.
    void TearDown() override { EXPECT_EQ(reg.openHandles, 0) << "a key was left open"; }

    // Fill(c, "old") gives "old cmd", "old params", "old dir", "old name" and ShowMode 77.
    static void Fill(CommandSpec *c, const char *s)
    {
        snprintf(c->Command, sizeof(c->Command), "%s cmd", s);
        snprintf(c->Params, sizeof(c->Params), "%s params", s);
        snprintf(c->Dir, sizeof(c->Dir), "%s dir", s);
        snprintf(c->Name, sizeof(c->Name), "%s name", s);
        c->ShowMode = 77;
    }

    int Load(unsigned item) { return SettingsStoreOn(reg, SETTINGS_LOAD, item); }
    int Save(unsigned item) { return SettingsStoreOn(reg, SETTINGS_SAVE, item); }
    // Removing takes no item, so 0 is passed.
    int Remove() { return SettingsStoreOn(reg, SETTINGS_REMOVE, 0); }

    /* A full set of general options, less the value named except. */
    void PutGeneral(const char *except = "")
    {
        // The key is added first so it exists even when the omitted value would have been the only
        // one.
        reg.AddKey(KEY);
        // MouseName is "main.cpl"; the default empty except matches no name, so every value is
        // stored.
        const struct { const char *name; uint32_t n; } numbers[] = {
            {"2ButtonMode", 3}, {"HiddenMode", 1}, {"SlowClick", 1},
            {"KeepHook", 1}, {"QuietLaunch", 1}, {"OpenLinks", 2}};
        if (strcmp(except, "MouseName") != 0)
            reg.PutText(KEY, "MouseName", "main.cpl");
        for (const auto &v : numbers)
            if (strcmp(except, v.name) != 0)
                reg.PutNumber(KEY, v.name, v.n);
    }

    /* A full set for gesture 1, less the values named in except. */
    void PutGesture1(const Names &except = Names())
    {
        // Names in except are skipped; any other value is stored with a fixed content the cases
        // check for.
        reg.AddKey(KEY);
        auto wanted = [&](const char *n) {
            for (const std::string &e : except)
                if (e == n)
                    return false;
            return true;
        };
        if (wanted("Chord1Mode")) reg.PutNumber(KEY, "Chord1Mode", 10);
        if (wanted("Chord1Cmd")) reg.PutText(KEY, "Chord1Cmd", "notepad.exe");
        if (wanted("Cmd1Param")) reg.PutText(KEY, "Cmd1Param", "a.txt");
        if (wanted("Cmd1Dir")) reg.PutText(KEY, "Cmd1Dir", "C:\\temp");
        if (wanted("Cmd1Name")) reg.PutText(KEY, "Cmd1Name", "&Notes");
        if (wanted("Cmd1Mode")) reg.PutNumber(KEY, "Cmd1Mode", 6);
    }

    // Keeps the log lines that start with the verb and a space and returns what follows: "read
    // MouseName" gives "MouseName".
    Names Logged(const char *verb) const
    {
        Names r;
        std::string prefix = std::string(verb) + " ";
        for (const std::string &l : reg.log)
            if (l.compare(0, prefix.size(), prefix) == 0)
                r.push_back(l.substr(prefix.size()));
        return r;
    }

    // Checks type 1 and a trailing zero and returns the text without that zero; a missing value
    // fails the test and gives "".
    std::string Text(const char *name) const
    {
        const MemoryValue *v = reg.Value(KEY, name);
        EXPECT_TRUE(v) << name;
        if (!v)
            return "";
        EXPECT_EQ(v->type, 1u) << name;
        EXPECT_TRUE(!v->data.empty() && v->data.back() == '\0') << name << " lacks its zero";
        return v->data.substr(0, v->data.size() - 1);
    }

    // Decodes four bytes low byte first; a missing value or one of another size gives 0xDEADBEEF,
    // a value no case expects.
    uint32_t Number(const char *name) const
    {
        const MemoryValue *v = reg.Value(KEY, name);
        EXPECT_TRUE(v) << name;
        if (!v || v->data.size() != 4)
            return 0xDEADBEEF;
        EXPECT_EQ(v->type, 4u) << name;
        const unsigned char *b = (const unsigned char *)v->data.data();
        return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    }
};

/* ---- General options ---- */

struct GeneralCase {
    // missing names the value PutGeneral leaves out; result and the fields are what the load must
    // leave behind.
    const char *missing;
    int result;
    const char *mouseName;
    uint32_t numbers[6];  /* 2ButtonMode HiddenMode SlowClick KeepHook QuietLaunch OpenLinks */
};

class GeneralLoad : public Store, public ::testing::WithParamInterface<GeneralCase> {};

// The cases show the six numbers cleared to 0 before any are read. A missing MouseName leaves the
// old name and all numbers 0; a missing SlowClick keeps the 3 and 1 read before it and zeroes the
// rest. KeepHook alone may be missing, giving 0 with success.
TEST_P(GeneralLoad, StopsAtTheFirstMissingRequiredValue)
{
    const GeneralCase &c = GetParam();
    PutGeneral(c.missing);
    EXPECT_EQ(Load(SI_GENERAL), c.result);
    const GeneralOptionsRecord &o = GeneralOptions;
    EXPECT_STREQ(o.MouseName, c.mouseName);
    uint32_t got[6] = {o.TwoButtonMode, o.HiddenMode, o.SlowClick,
                       o.KeepHook, o.QuietLaunch, o.OpenLinks};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(got[i], c.numbers[i]) << "number " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralLoad, ::testing::Values(
    GeneralCase{"", 1, "main.cpl", {3, 1, 1, 1, 1, 2}},
    GeneralCase{"KeepHook", 1, "main.cpl", {3, 1, 1, 0, 1, 2}},
    GeneralCase{"MouseName", 0, "old mouse", {0, 0, 0, 0, 0, 0}},
    GeneralCase{"2ButtonMode", 0, "main.cpl", {0, 0, 0, 0, 0, 0}},
    GeneralCase{"SlowClick", 0, "main.cpl", {3, 1, 0, 0, 0, 0}},
    GeneralCase{"QuietLaunch", 0, "main.cpl", {3, 1, 1, 1, 0, 0}},
    GeneralCase{"OpenLinks", 0, "main.cpl", {3, 1, 1, 1, 1, 0}}));

// KeepHook is still asked for and the reads carry on past it, all in stored order.
TEST_F(Store, GeneralLoadReadsInOrderAndGoesOnPastKeepHook)
{
    PutGeneral("KeepHook");
    ASSERT_EQ(Load(SI_GENERAL), 1);
    EXPECT_EQ(Logged("read"), (Names{"MouseName", "2ButtonMode", "HiddenMode", "SlowClick",
                                     "KeepHook", "QuietLaunch", "OpenLinks"}));
}

// The parent exists but the settings key does not: every load fails, no field changes and loading
// never creates the key.
TEST_F(Store, EveryLoadWithoutTheKeyChangesNothing)
{
    reg.AddKey(PRODUCT);
    const unsigned items[] = {SI_GENERAL, SI_CHORD1, SI_BUTTON3, SI_DRAG2, SI_DRAG4, 101, 2003};
    for (unsigned item : items)
        EXPECT_EQ(Load(item), 0) << item;
    EXPECT_STREQ(GeneralOptions.MouseName, "old mouse");
    EXPECT_EQ(GeneralOptions.TwoButtonMode, 77u);
    EXPECT_EQ(GeneralOptions.KeepHook, 77u);
    EXPECT_EQ(GestureSettings[1].Action, 77u);
    EXPECT_EQ(DragLockSettings.Drag2Mode, 77u);
    EXPECT_STREQ(CurrentPopupEntry.Cmd.Command, "old cmd");
    EXPECT_EQ(CurrentPopupEntry.Cmd.ShowMode, 77u);
    EXPECT_FALSE(reg.HasKey(KEY));
}

/* ---- Gestures ---- */

struct GestureCase {
    Names missing;
    int result;
    uint32_t action;
    const char *command, *params, *dir, *name;
    uint32_t show;
};

class GestureLoad : public Store, public ::testing::WithParamInterface<GestureCase> {};

// The sentinel in gesture 2 catches a load that writes past its own gesture.
TEST_P(GestureLoad, RequiredAndOptionalValues)
{
    const GestureCase &c = GetParam();
    PutGesture1(c.missing);
    EXPECT_EQ(Load(SI_CHORD1), c.result);
    const GestureSettingsRecord &g = GestureSettings[1];
    EXPECT_EQ(g.Action, c.action);
    EXPECT_STREQ(g.Cmd.Command, c.command);
    EXPECT_STREQ(g.Cmd.Params, c.params);
    EXPECT_STREQ(g.Cmd.Dir, c.dir);
    EXPECT_STREQ(g.Cmd.Name, c.name);
    EXPECT_EQ(g.Cmd.ShowMode, c.show);
    EXPECT_EQ(GestureSettings[2].Action, 77u) << "another gesture changed";
}

// Params, Dir and Name are optional and become empty when missing. A missing Chord1Mode changes
// nothing; a missing Chord1Cmd keeps the action read just before it; a missing Cmd1Mode keeps
// ShowMode 77 and fails after the texts are loaded.
INSTANTIATE_TEST_SUITE_P(Cases, GestureLoad, ::testing::Values(
    GestureCase{{}, 1, 10, "notepad.exe", "a.txt", "C:\\temp", "&Notes", 6},
    GestureCase{{"Cmd1Param", "Cmd1Dir", "Cmd1Name"}, 1, 10, "notepad.exe", "", "", "", 6},
    GestureCase{{"Chord1Mode"}, 0, 77, "old cmd", "old params", "old dir", "old name", 77},
    GestureCase{{"Chord1Cmd"}, 0, 10, "old cmd", "old params", "old dir", "old name", 77},
    GestureCase{{"Cmd1Mode"}, 0, 10, "notepad.exe", "a.txt", "C:\\temp", "&Notes", 77}));

// The item number is also the GestureSettings index, and button 3 uses "Button3" names; save and
// load both follow the same six-name order.
TEST_F(Store, EachGestureUsesItsOwnValues)
{
    const struct { unsigned item; Names names; } gestures[] = {
        {SI_CHORD1, {"Chord1Mode", "Chord1Cmd", "Cmd1Param", "Cmd1Dir", "Cmd1Name", "Cmd1Mode"}},
        {SI_CHORD2, {"Chord2Mode", "Chord2Cmd", "Cmd2Param", "Cmd2Dir", "Cmd2Name", "Cmd2Mode"}},
        {SI_BUTTON3, {"Button3Mode", "Button3Cmd", "Cmd3Param", "Cmd3Dir", "Cmd3Name", "Cmd3Mode"}},
        {SI_CHORD4, {"Chord4Mode", "Chord4Cmd", "Cmd4Param", "Cmd4Dir", "Cmd4Name", "Cmd4Mode"}},
    };
    for (const auto &g : gestures) {
        reg.log.clear();
        GestureSettingsRecord &r = GestureSettings[g.item];
        // Values that differ per item show any mix-up of one gesture's names with another's.
        r.Action = 100 + g.item;
        Fill(&r.Cmd, ("g" + std::to_string(g.item)).c_str());
        r.Cmd.ShowMode = g.item;
        ASSERT_EQ(Save(g.item), 1);
        EXPECT_EQ(Logged("write"), g.names);
        EXPECT_EQ(Number(g.names[0].c_str()), 100 + g.item);
        EXPECT_EQ(Text(g.names[1].c_str()), "g" + std::to_string(g.item) + " cmd");
        EXPECT_EQ(Text(g.names[4].c_str()), "g" + std::to_string(g.item) + " name");
        EXPECT_EQ(Number(g.names[5].c_str()), g.item);

        // Overwritten before loading so a load that changes nothing cannot pass.
        r.Action = 0;
        Fill(&r.Cmd, "other");
        reg.log.clear();
        ASSERT_EQ(Load(g.item), 1);
        EXPECT_EQ(Logged("read"), g.names);
        EXPECT_EQ(r.Action, 100 + g.item);
        EXPECT_EQ(std::string(r.Cmd.Dir), "g" + std::to_string(g.item) + " dir");
    }
}

/* ---- Drag locks ---- */

TEST_F(Store, DragLockLoadNeedsItsValue)
{
    // Only Drag2Mode exists, so loading drag 4 fails and keeps 77; saving it afterwards adds
    // Drag4Mode after Drag2Mode in written order.
    reg.PutNumber(KEY, "Drag2Mode", 1);
    EXPECT_EQ(Load(SI_DRAG2), 1);
    EXPECT_EQ(DragLockSettings.Drag2Mode, 1u);
    EXPECT_EQ(Load(SI_DRAG4), 0);
    EXPECT_EQ(DragLockSettings.Drag4Mode, 77u);

    DragLockSettings.Drag4Mode = 0;
    ASSERT_EQ(Save(SI_DRAG4), 1);
    EXPECT_EQ(reg.ValueNames(KEY), (Names{"Drag2Mode", "Drag4Mode"}));
    EXPECT_EQ(Number("Drag4Mode"), 0u);
}

/* ---- Popup entries ---- */

TEST_F(Store, PopupEntryWithNoValuesLoadsEmptyWithShowAndFails)
{
    // Items under 1000 (101, 116) are top-level, the others nested. With no values each load fails
    // yet leaves empty texts and ShowMode 5; Nested is cleared only for top-level entries, and
    // SetUp restores the sentinels each round.
    reg.AddKey(KEY);
    const unsigned items[] = {101, 116, 1001, 16016};
    for (unsigned item : items) {
        SetUp();
        EXPECT_EQ(Load(item), 0) << item;
        const PopupEntryRecord &e = CurrentPopupEntry;
        EXPECT_STREQ(e.Cmd.Command, "");
        EXPECT_STREQ(e.Cmd.Params, "");
        EXPECT_STREQ(e.Cmd.Dir, "");
        EXPECT_STREQ(e.Cmd.Name, "");
        EXPECT_EQ(e.Cmd.ShowMode, 5u);
        EXPECT_EQ(e.Nested, item < 1000 ? 0u : 77u) << "nested entries have no Nested value";
    }
}

// Item 107 uses the suffix 7; the save writes Mode before ModeN, while the load reads ModeN first.
TEST_F(Store, TopLevelEntrySavesInItsOrderAndLoadsBack)
{
    PopupEntryRecord &e = CurrentPopupEntry;
    Fill(&e.Cmd, "p7");
    e.Cmd.ShowMode = 6;
    e.Nested = 1;
    ASSERT_EQ(Save(107), 1);
    EXPECT_EQ(Logged("write"), (Names{"PopupCmd7", "PopupParam7", "PopupDir7", "PopupName7",
                                      "Popup7Mode", "Popup7ModeN"}));
    EXPECT_EQ(Text("PopupCmd7"), "p7 cmd");
    EXPECT_EQ(Number("Popup7Mode"), 6u);
    EXPECT_EQ(Number("Popup7ModeN"), 1u);

    Fill(&e.Cmd, "other");
    e.Nested = 0;
    reg.log.clear();
    ASSERT_EQ(Load(107), 1);
    EXPECT_EQ(Logged("read"), (Names{"PopupCmd7", "PopupParam7", "PopupDir7", "PopupName7",
                                     "Popup7ModeN", "Popup7Mode"}));
    EXPECT_STREQ(e.Cmd.Command, "p7 cmd");
    EXPECT_STREQ(e.Cmd.Params, "p7 params");
    EXPECT_STREQ(e.Cmd.Dir, "p7 dir");
    EXPECT_STREQ(e.Cmd.Name, "p7 name");
    EXPECT_EQ(e.Cmd.ShowMode, 6u);
    EXPECT_EQ(e.Nested, 1u);
}

// Item 2003 uses "2-3" and 16016 uses "16-16"; nested entries store five values, and loading
// leaves Nested at 9.
TEST_F(Store, NestedEntryWritesFiveValuesAndNoNestedFlag)
{
    PopupEntryRecord &e = CurrentPopupEntry;
    Fill(&e.Cmd, "n");
    e.Cmd.ShowMode = 0;
    e.Nested = 1;
    ASSERT_EQ(Save(2003), 1);
    EXPECT_EQ(reg.ValueNames(KEY), (Names{"PopupCmd2-3", "PopupParam2-3", "PopupDir2-3",
                                          "PopupName2-3", "Popup2-3Mode"}));
    EXPECT_EQ(Number("Popup2-3Mode"), 0u);

    Fill(&e.Cmd, "other");
    e.Nested = 9;
    ASSERT_EQ(Load(2003), 1);
    EXPECT_STREQ(e.Cmd.Name, "n name");
    EXPECT_EQ(e.Cmd.ShowMode, 0u);
    EXPECT_EQ(e.Nested, 9u);

    ASSERT_EQ(Save(16016), 1);
    EXPECT_TRUE(reg.Value(KEY, "Popup16-16Mode"));
}

// The command and Nested load, the missing optional texts become empty, ShowMode falls back to 5,
// and the missing mode makes the result 0.
TEST_F(Store, PopupEntryWithoutItsModeLoadsTheRestAndFails)
{
    reg.PutText(KEY, "PopupCmd3", "calc.exe");
    reg.PutNumber(KEY, "Popup3ModeN", 1);
    EXPECT_EQ(Load(103), 0);
    EXPECT_STREQ(CurrentPopupEntry.Cmd.Command, "calc.exe");
    EXPECT_STREQ(CurrentPopupEntry.Cmd.Params, "");
    EXPECT_EQ(CurrentPopupEntry.Nested, 1u);
    EXPECT_EQ(CurrentPopupEntry.Cmd.ShowMode, 5u);
}

/* ---- Items outside the table ---- */

TEST_F(Store, UnknownItemsAndOperationsTouchNothing)
{
    // Numbers just outside the table's ranges, plus operations 0 and 3; the empty log shows that
    // not even an open was tried.
    const unsigned items[] = {5, 11, 13, 15, 100, 117, 1000, 16017, 0xFFFFFFFFu};
    for (unsigned item : items) {
        EXPECT_EQ(Save(item), 0) << item;
        EXPECT_EQ(Load(item), 0) << item;
    }
    EXPECT_EQ(SettingsStoreOn(reg, 0, SI_GENERAL), 0);
    EXPECT_EQ(SettingsStoreOn(reg, 3, SI_GENERAL), 0);
    EXPECT_TRUE(reg.log.empty()) << reg.log.front();
    EXPECT_STREQ(GeneralOptions.MouseName, "old mouse");
    EXPECT_EQ(GeneralOptions.TwoButtonMode, 77u);
    EXPECT_STREQ(CurrentPopupEntry.Cmd.Command, "old cmd");
}

/* ---- Saving ---- */

TEST_F(Store, FirstSaveCreatesTheKeyWithItsClass)
{
    // An empty name is stored as a single zero byte; OpenLinks keeps its sentinel 77, so numbers
    // are saved as they stand.
    snprintf(GeneralOptions.MouseName, sizeof(GeneralOptions.MouseName), "%s", "");
    ASSERT_EQ(Save(SI_GENERAL), 1);
    ASSERT_TRUE(reg.HasKey(KEY));
    EXPECT_EQ(reg.Key(KEY)->keyClass, "Application User Data");
    EXPECT_EQ(Logged("write"), (Names{"MouseName", "2ButtonMode", "HiddenMode", "SlowClick",
                                      "KeepHook", "QuietLaunch", "OpenLinks"}));
    EXPECT_EQ(reg.Value(KEY, "MouseName")->data, std::string(1, '\0')) << "empty text, zero only";
    EXPECT_EQ(Number("OpenLinks"), 77u);

    /* The next save opens the key it finds. */
    reg.log.clear();
    // With the key now present the store opens it instead of creating it.
    ASSERT_EQ(Save(SI_DRAG2), 1);
    EXPECT_TRUE(Logged("create").empty());
}

TEST_F(Store, SaveStopsAtTheFirstFailedWrite)
{
    // 0-based, so the third write fails: the first two stay stored, the failed one is still
    // logged, and no later write is tried.
    reg.failWriteAt = 2;  /* Cmd1Param */
    EXPECT_EQ(Save(SI_CHORD1), 0);
    EXPECT_EQ(reg.ValueNames(KEY), (Names{"Chord1Mode", "Chord1Cmd"}));
    EXPECT_EQ(Logged("write").size(), 3u);
}

TEST_F(Store, SaveFailsWhenTheKeyCannotBeCreated)
{
    // A failed create means no value write is attempted.
    reg.failCreate = true;
    EXPECT_EQ(Save(SI_GENERAL), 0);
    EXPECT_TRUE(Logged("write").empty());
}

TEST_F(Store, SavedTextIsTerminatedEvenWhenTheFieldIsNot)
{
    // Fields filled to their last byte with no zero: the saved text drops the last byte to make
    // room for one, 259 of Command and 127 of Name.
    GestureSettingsRecord &g = GestureSettings[3];
    memset(g.Cmd.Command, 'c', sizeof(g.Cmd.Command));
    memset(g.Cmd.Name, 'n', sizeof(g.Cmd.Name));
    ASSERT_EQ(Save(SI_BUTTON3), 1);
    EXPECT_EQ(Text("Button3Cmd"), std::string(259, 'c'));
    EXPECT_EQ(Text("Cmd3Name"), std::string(127, 'n'));
}

/* ---- Removing ---- */

TEST_F(Store, RemoveDeletesParametersThenProductAndKeepsTheMaker)
{
    // Both deletions happen yet the expected result is 0; the maker key is never touched.
    PutGeneral();
    EXPECT_EQ(Remove(), 0);
    EXPECT_FALSE(reg.HasKey(KEY));
    EXPECT_FALSE(reg.HasKey(PRODUCT));
    EXPECT_TRUE(reg.HasKey(MAKER));
}

TEST_F(Store, RemoveWithoutTheKeyDeletesNothing)
{
    // Without the settings key no delete is attempted, so the product key stays.
    reg.AddKey(PRODUCT);
    EXPECT_EQ(Remove(), 0);
    EXPECT_TRUE(reg.HasKey(PRODUCT));
    EXPECT_TRUE(Logged("delete").empty());
}

TEST_F(Store, RemoveStopsWhenAKeyCannotBeDeleted)
{
    // A subkey keeps the settings key alive, so the remove stops after one delete. In the second
    // registry the settings key goes, but the product key has another child and stays, with no key
    // left open.
    PutGeneral();
    reg.AddKey(std::string(KEY) + "\\Extra");
    EXPECT_EQ(Remove(), 0);
    EXPECT_TRUE(reg.HasKey(KEY));
    EXPECT_EQ(Logged("delete"), (Names{KEY}));

    MemoryRegistry other;
    other.PutNumber(KEY, "Drag2Mode", 1);
    other.AddKey(std::string(PRODUCT) + "\\Other");
    EXPECT_EQ(SettingsStoreOn(other, SETTINGS_REMOVE, 0), 0);
    EXPECT_FALSE(other.HasKey(KEY));
    EXPECT_TRUE(other.HasKey(PRODUCT));
    EXPECT_EQ(other.openHandles, 0);
}

/* ---- Stored data the store did not write ---- */

/* Values are read whatever their type.  A text counts when it fits its field
 * with its zero; a number when it has at most four bytes, a shorter one
 * replacing only the low-order bytes it has. */

const std::string Z(1, '\0');
// The low half is zero, so a short number's bytes show exactly which ones were replaced.
const uint32_t OLD_ACTION = 0xAAAA0000u;  /* high bytes a short number leaves alone */

struct BadCase {
    const char *what;
    const char *value;   /* Chord1Cmd (required text), Cmd1Param (optional text),
                            Chord1Mode (required number), MouseName, HiddenMode */
    uint32_t type;
    std::string bytes;
    int result;
    std::string text;    /* the field afterwards (texts) */
    uint32_t number;     /* the field afterwards (numbers) */
};

class BadData : public Store, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadData, NeverOverrunsAndReadsWhatFits)
{
    const BadCase &c = GetParam();
    bool general = strcmp(c.value, "MouseName") == 0 || strcmp(c.value, "HiddenMode") == 0;
    if (general)
        PutGeneral();
    else
        PutGesture1();
    // Set after the values are stored, replacing the 77 sentinel so the high bytes can be checked.
    GestureSettings[1].Action = OLD_ACTION;
    // Overwrites the chosen value with the case's type and bytes.
    reg.PutRaw(KEY, c.value, c.type, c.bytes);
    EXPECT_EQ(Load(general ? SI_GENERAL : SI_CHORD1), c.result) << c.what;
    if (strcmp(c.value, "Chord1Mode") == 0)
        EXPECT_EQ(GestureSettings[1].Action, c.number) << c.what;
    else if (strcmp(c.value, "HiddenMode") == 0)
        EXPECT_EQ(GeneralOptions.HiddenMode, c.number) << c.what;
    else if (strcmp(c.value, "Chord1Cmd") == 0)
        EXPECT_EQ(std::string(GestureSettings[1].Cmd.Command), c.text) << c.what;
    else if (strcmp(c.value, "Cmd1Param") == 0)
        EXPECT_EQ(std::string(GestureSettings[1].Cmd.Params), c.text) << c.what;
    else
        EXPECT_EQ(std::string(GeneralOptions.MouseName), c.text) << c.what;
}

// "250" plus zero is four bytes, 0x32 0x35 0x30 0x00, read as 0x00303532; "3" plus zero replaces
// only the low two bytes, giving 0xAAAA0033; "1000" plus zero is five bytes and is refused. 259
// characters and a zero fill a 260-byte text exactly, and an optional text too long becomes empty
// without failing. HiddenMode reads 0x31 because general loads clear their numbers first.
INSTANTIATE_TEST_SUITE_P(Cases, BadData, ::testing::Values(
    BadCase{"259 characters fit", "Chord1Cmd", 1, std::string(259, 'a') + Z, 1, std::string(259, 'a'), 0},
    BadCase{"260 characters do not", "Chord1Cmd", 1, std::string(260, 'a') + Z, 0, "old cmd", 0},
    BadCase{"260 without a zero fill the field", "Chord1Cmd", 1, std::string(260, 'a'), 0, "old cmd", 0},
    BadCase{"259 without a zero are terminated", "Chord1Cmd", 1, std::string(259, 'a'), 1, std::string(259, 'a'), 0},
    BadCase{"short text without a zero", "Chord1Cmd", 1, "abc", 1, "abc", 0},
    BadCase{"text ends at an inner zero", "Chord1Cmd", 1, "ab" + Z + "cd" + Z, 1, "ab", 0},
    BadCase{"empty value is an empty text", "Chord1Cmd", 1, "", 1, "", 0},
    BadCase{"number where a text belongs gives its bytes", "Chord1Cmd", 4, "ABCD", 1, "ABCD", 0},
    BadCase{"binary where a text belongs", "Chord1Cmd", 3, "ab" + Z, 1, "ab", 0},
    BadCase{"multi-text gives its first text", "Chord1Cmd", 7, "a" + Z + "b" + Z + Z, 1, "a", 0},
    BadCase{"expandable text is taken unexpanded", "Chord1Cmd", 2, "%w%\\a" + Z, 1, "%w%\\a", 0},
    BadCase{"binary of 260 bytes without a zero", "Chord1Cmd", 3, std::string(260, 'b'), 0, "old cmd", 0},
    BadCase{"optional text too long is empty", "Cmd1Param", 1, std::string(300, 'p') + Z, 1, "", 0},
    BadCase{"optional text stored as a number", "Cmd1Param", 4, "\x05" + Z + Z + Z, 1, "\x05", 0},
    BadCase{"name of 127 characters fits", "MouseName", 1, std::string(127, 'm') + Z, 1, std::string(127, 'm'), 0},
    BadCase{"name of 128 characters does not", "MouseName", 1, std::string(128, 'm') + Z, 0, "old mouse", 0},
    BadCase{"name of 128 without a zero does not", "MouseName", 1, std::string(128, 'm'), 0, "old mouse", 0},
    BadCase{"number stored as a four-byte text", "Chord1Mode", 1, "250" + Z, 1, "", 0x00303532},
    BadCase{"number stored as a short text", "Chord1Mode", 1, "3" + Z, 1, "", OLD_ACTION | 0x0033},
    BadCase{"number stored as a long text", "Chord1Mode", 1, "1000" + Z, 0, "", OLD_ACTION},
    BadCase{"number of two bytes", "Chord1Mode", 4, "\x03\x01", 1, "", OLD_ACTION | 0x0103},
    BadCase{"number of three bytes", "Chord1Mode", 4, "\x03\x02\x01", 1, "", 0xAA010203},
    BadCase{"empty number changes nothing", "Chord1Mode", 4, "", 1, "", OLD_ACTION},
    BadCase{"number of five bytes", "Chord1Mode", 3, std::string("\x03") + Z + Z + Z + Z, 0, "", OLD_ACTION},
    BadCase{"number of eight bytes", "Chord1Mode", 4, std::string("\x03") + Z + Z + Z + Z + Z + Z + Z, 0, "", OLD_ACTION},
    BadCase{"binary of four bytes", "Chord1Mode", 3, std::string("\x03") + Z + Z + Z, 1, "", 3},
    BadCase{"a proper number", "Chord1Mode", 4, std::string("\x03\x01") + Z + Z, 1, "", 259},
    BadCase{"general option as a short text, over its cleared field", "HiddenMode", 1, "1" + Z, 1, "", 0x31}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return "case" + std::to_string(info.index); });

} // namespace
