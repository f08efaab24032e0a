#include <nlohmann/json.hpp>

#include "game/screens/localization/localization_manager.h"
#include "game/support/level_test.h"

namespace qb {
namespace {

// Parses every shipped JSON file, and notes what each of them names.
class ShippedAssets : public LevelTest {
protected:
    ShippedAssets() {
        const std::filesystem::path root = TestAssetFolders().front();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
            Note(resources.Load(paths.back()).Raw(), "");
        }
    }

    std::vector<std::string> paths;
    std::set<std::string> named, included;
    std::set<int> textIds;

private:
    void Note(const Json& value, const std::string& key) {
        if (value.is_string()) (key == "include" ? included : named).insert(value.get<std::string>());
        if (value.is_number() &&
            (key.find("Locali") != std::string::npos || key == "index" || key == "instanceID")) {
            textIds.insert(value.get<int>());
        }
        if (!value.is_structured()) return;
        for (const auto& member : value.items()) Note(member.value(), member.key());
    }
};

// Building an object resolves its references, calls, sprites, clips and animations. A file that others
// include is built as a part of those, since it may refer to their objects.
TEST_F(ShippedAssets, EverySceneTemplateAndAnimationResolves) {
    int built = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Value file = resources.Load(path);
        if (file.Has("states")) {
            EXPECT_TRUE(named.contains(path)) << "no animator plays it";
        }
        const bool isObject = file.Has("components") || file.Has("children") || file.Has("include");
        if (!isObject || included.contains(path)) continue;
        EXPECT_NO_THROW(Template::Load(path).Prototype());
        ++built;
    }
    EXPECT_GT(built, 0);
}

// A blank text keeps the caller's wording, so a label would keep the last language's text after a switch.
// English leaves only the best score blank, since its wording needs a colon, which a table cannot hold.
TEST_F(ShippedAssets, EveryTextIdIsTranslated) {
    constexpr int kBestScoreText = 300;
    // Those that code asks for: timers, rewards, counters, tutorials, the daily gift.
    for (const int id : {0, 15, 16, 38, 41, 47, 77, 85, 86, 87, 88, 89, 105, 300, 310, 311, 312, 401})
        textIds.insert(id);
    const struct {
        std::string language;
        std::set<int> blank;
    } tables[] = {{"English", {kBestScoreText}}, {"Chinese (Simplified)", {}}};
    for (const auto& [language, blank] : tables) {
        SCOPED_TRACE(language);
        LocalizationManager::LoadLanguage(language);
        ASSERT_EQ(LocalizationManager::LanguageInUse(), language);
        for (const int id : textIds) {
            if (blank.contains(id)) continue;
            EXPECT_NE(LocalizationManager::GetText(id, ""), "") << "id " << id;
        }
    }
}

}  // namespace
}  // namespace qb
