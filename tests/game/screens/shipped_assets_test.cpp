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

// English may leave a text blank, which keeps the wording of the file that asks for it.
TEST_F(ShippedAssets, EveryTextIdIsTranslated) {
    LocalizationManager::LoadLanguage("Chinese (Simplified)");
    ASSERT_FALSE(textIds.empty());
    for (const int id : textIds) EXPECT_NE(LocalizationManager::GetText(id, ""), "") << "id " << id;
}

}  // namespace
}  // namespace qb
