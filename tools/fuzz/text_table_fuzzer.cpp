/*
 * Hands arbitrary bytes to the game as its English text table, then formats and lays out texts
 * from it, so that both the reading of the table and the layout meet malformed input.
 */
#include "engine/engine.h"
#include "engine/render/text/text_block.h"
#include "engine/resources/resources.h"
#include "fuzz_target.h"
#include "game/screens/localization/localization_manager.h"
#include "platform/headless/headless_services.h"

using namespace qb;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kIdsShown = 100;
    constexpr Vec2 kLabelSize{300, 100};
    platform::HeadlessServices world;
    Resources resources({});
    resources.AddFile("Localization/English.txt", std::string(data, data + size));
    Engine engine(world.View(), resources, 1);

    LocalizationManager::LoadLanguage("English");
    for (int id = 0; id < kIdsShown; ++id) {
        // The id is also the argument, so that texts with placeholders get a number.
        const std::string text = LocalizationManager::Format(id, "", id);
        if (!text.empty()) TextBlock().Layout(world.display.Font(), text, {.minSize = 1}, kLabelSize);
    }
    return 0;
}
