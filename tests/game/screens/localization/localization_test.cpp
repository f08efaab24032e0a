/*
 * Checks how language tables are parsed, how a language is chosen, and how labels and the language
 * dropdown follow it. LocalizationManager is used through static functions and holds one current
 * table, which each load replaces. Tests either feed it small tables through LoadTable or start
 * the manager object, which picks the language from the device or an earlier choice. The last test
 * reads the shipped tables themselves and compares their ids.
 */
#include <sstream>

#include "app/components/components.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level/crossscene_data.h"
#include "game/flow/debug_settings.h"
#include "game/screens/localization/localization_manager.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The id whose text is "Level" in English and 关卡 in Chinese, which tells the tests which table is
// in use.
constexpr int kLevelText = 89;

class Localization : public EngineTest {
protected:
    Localization() { AddAllComponents(resources.components); }

    void StartManager() { Make(R"({ "include": "Localization/LocalizationManager" })"); }

    void LoadTable(const std::string& lines) {
        // Each table gets a new name, Test1, Test2 and so on, so a later table does not overwrite
        // the file of an earlier one.
        const std::string name = "Test" + std::to_string(++tableCount);
        resources.AddFile("Localization/" + name + ".txt", lines);
        LocalizationManager::LoadLanguage(name);
    }

    // The extra language gives the dropdown a second option beside EN. A change of value calls
    // OnChangeLanguage on the same object, so SetIndex acts like a player's pick.
    Ref<Dropdown> ShowDropdown() {
        const auto object = Make(R"({ "include": "UI/Dropdown", "components": {
            "LanguageSelectionGame": { "extraLanguages": ["zh-CN"] },
            "Dropdown": { "onValueChanged": ".:OnChangeLanguage" } } })",
                                 Make(R"({ "include": "UI/Canvas" })"));
        RunFrames(1);
        return object->GetComponent<Dropdown>();
    }

    // std::stoi stops at the first character that is not part of the number, so "89: Level" gives
    // 89. Sorting makes the order of lines irrelevant, while a repeated id stays in the list and
    // shows up in a comparison.
    std::vector<int> IdsIn(const std::string& path) const {
        std::vector<int> ids;
        std::istringstream lines(*resources.ReadFile(path + ".txt"));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) ids.push_back(std::stoi(line));
            EXPECT_LE(std::ranges::count(line, ':'), 1) << "a colon cuts the text short: " << line;
        }
        std::ranges::sort(ids);
        return ids;
    }

    static std::string Text(int id) { return LocalizationManager::GetText(id, "default"); }

    int tableCount = 0;
};

TEST_F(Localization, ReadsTheTableFormat) {
    // Before a table is loaded the result is empty, not the default that was passed.
    EXPECT_EQ(Text(7), "");
    // The text of 7 ends at its second colon, the blank line is skipped, and 15 loses the spaces,
    // tab and carriage return around it. 16 has no text and 17 no line, so both give the default.
    LoadTable("7: a:dropped\n\n 15 :\tDay one \r\n16:\n");
    EXPECT_THAT((std::vector{Text(7), Text(15), Text(16), Text(17)}),
                ElementsAre("a", "Day one", "default", "default"));
}

TEST_F(Localization, ABadLineIsReportedAndEndsTheTable) {
    // A lone carriage return is not an empty line, 99999999999 does not fit in an int, and the
    // last entry repeats an id. In each case what came before the bad line is kept and what
    // follows is not read.
    for (const std::string bad : {"no colon", "\r", "2x: text", ": text", "99999999999: text", "1: again"}) {
        LoadTable("1: kept\n" + bad + "\n3: lost\n");
        EXPECT_THAT((std::vector{Text(1), Text(3)}), ElementsAre("kept", "default")) << bad;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 2"))) << bad;
    }
}

// The device spells Chinese otherwise than its table is named; the culture's English name finds the table.
TEST_F(Localization, StartsInTheDevicesLanguageOrElseInEnglish) {
    resources.AddFile("Localization/Russian.txt", "89: Уровень\n");
    const std::pair<std::string, std::string> cases[] = {
        {"Russian", "Уровень"}, {"German", "Level"}, {"ChineseSimplified", "关卡"}};
    for (const auto& [device, expected] : cases) {
        world.device.language = device;
        StartManager();
        EXPECT_EQ(Text(kLevelText), expected);
        EXPECT_EQ(world.log.Count("language=" + device), 1) << device;
    }
}

TEST_F(Localization, TheTestLanguageCountsOnlyOnADesktop) {
    // The test language wins on the default device kind; once the device is an Android one, its
    // own language counts.
    DebugSettings debug;
    debug.TestLanguage = "French";
    world.device.language = "German";
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(debug), "French");
    world.device.kind = DeviceKind::Android;
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(debug), "German");
}

TEST_F(Localization, ALabelTakesItsTextWhenShownAndWhenTheLanguageChanges) {
    LoadTable("5: five\n33: replaced");
    const auto label = [&](const std::string& id) {
        return Make(R"({ "components": { "RectTransform": {}, "Label": "designed", "LocalizeText": )" + id +
                    "} }")
            ->GetComponent<Label>();
    };
    // Id 33 keeps the designed text, although the table has an entry for it.
    EXPECT_EQ(label("33")->text, "designed");

    const Ref<Label> five = label("5");
    EXPECT_EQ(five->text, "five");
    LoadTable("5: cinq");
    EXPECT_EQ(five->text, "cinq");
    // A hidden label misses the change of table and takes the current text when it is shown again.
    five->Object().SetActive(false);
    LoadTable("5: fuenf");
    EXPECT_EQ(five->text, "cinq");
    five->Object().SetActive(true);
    EXPECT_EQ(five->text, "fuenf");
}

TEST_F(Localization, TheDropdownShowsTheLanguageInUseAndAPickOutlivesTheScene) {
    StartManager();
    const Ref<Dropdown> dropdown = ShowDropdown();
    EXPECT_THAT(dropdown->Options(), ElementsAre("EN", "ZH-CN"));
    EXPECT_EQ(dropdown->Index(), 0);
    EXPECT_EQ(Text(kLevelText), "Level");

    dropdown->SetIndex(1);
    // Starting the manager again stands for the next scene; it has to find the choice in
    // CrosssceneData rather than go back to the device's language.
    StartManager();
    EXPECT_EQ(CrosssceneData::selectedLanguage, "Chinese (Simplified)");
    EXPECT_EQ(Text(kLevelText), "关卡");
    EXPECT_EQ(ShowDropdown()->Index(), 1);
}

TEST_F(Localization, TheDropdownFallsBackToChineseForALanguageThatItDoesNotList) {
    // The loaded table's name, Test1, is not among the options, so creating the dropdown selects
    // ZH-CN and loads Chinese.
    LoadTable("1: text");
    EXPECT_EQ(ShowDropdown()->Index(), 1);
    EXPECT_EQ(Text(kLevelText), "关卡");
}

TEST_F(Localization, EveryShippedTableLoadsAndHasEveryId) {
    const std::vector<int> english = IdsIn("Localization/English");
    for (const std::string& path : resources.List("Localization", ".txt")) {
        // The listed path "Localization/English" is cut after the slash, since LoadLanguage takes
        // the bare name.
        LocalizationManager::LoadLanguage(path.substr(path.find('/') + 1));
        EXPECT_THAT(IdsIn(path), testing::ContainerEq(english)) << path;
    }
}

}  // namespace
}  // namespace qb
