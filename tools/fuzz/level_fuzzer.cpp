/*
 * Tries a level file and its goals file on the game: first on the loader alone, and if that
 * accepts them, in the first 80 frames of play with swaps made on the board. An AssetError from
 * the loader is a proper refusal, while other exceptions and errors logged from callbacks end the
 * run. The mutator keeps to the same two-part input and mostly changes single JSON values, so that
 * many inputs get past the parser.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/components/components.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "fuzz_target.h"
#include "game/board/level/loading_manager.h"
#include "game/flow/level_manager.h"
#include "platform/headless/headless_services.h"
#include "playtest/game_driver.h"
#include "playtest/level_generator.h"
#include "playtest/swaps.h"
#include "support/asset_folders.h"

using namespace qb;
using namespace qb::playtest;
using nlohmann::json;

namespace {

// An input is a level file, this character, and the level's goals file.
constexpr char kSeparator = '\f';
// The numbers from here up have to be free, since PlayOpening takes a new one for each input.
constexpr int kFirstUnusedLevel = 1000;

// Cuts at the first separator, which cannot stand unescaped in valid JSON. Without one, the whole
// input is the level and the goals are empty.
LevelFiles Split(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* const end = data + size;
    const std::uint8_t* const cut = std::find(data, end, kSeparator);
    return {std::string(data, cut), std::string(cut == end ? end : cut + 1, end)};
}

struct GameResources : Resources {
    GameResources() : Resources(TestAssetFolders()) { AddAllComponents(components); }
};

// The resources are new on each call, so the same level number can be used again although a file
// is read once.
bool IsAccepted(const LevelFiles& files) {
    platform::HeadlessServices world;
    GameResources resources;
    files.AddTo(resources, kFirstUnusedLevel);
    Engine engine(world.View(), resources, 1);
    try {
        LoadingManager::LoadForPlay(kFirstUnusedLevel);
        return true;
    } catch (const AssetError&) {
        return false;
    }
}

// A level may be unplayable by design, so only a callback or routine that throws is a finding.
void PlayOpening(const LevelFiles& files) {
    constexpr double kFrameSeconds = 0.1;
    constexpr int kFrames = 80;
    // The scene's files take too long to read again, and a file is read once, so each level gets a new
    // number.
    static GameResources resources;
    static int level = kFirstUnusedLevel;
    files.AddTo(resources, ++level);

    platform::HeadlessServices world;
    Engine engine(world.View(), resources, 1);
    LoadGameScene();
    // Lets the map scene load before a level is started from it.
    engine.RunFrame(kFrameSeconds);
    StartLevel(level);
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.RunFrame(kFrameSeconds);
        // Leaves a drag its kDragFrames frames before another may begin. If that were 5, drags
        // could start at frames 0, 6 and 12.
        if (frame % (kDragFrames + 1) != 0 || !PlayerMayMove()) continue;
        // Taking the first swap instead of a random one lets the same input play the same way
        // again.
        const std::vector<Swap> swaps = LegalSwaps(*LevelManager::THIS->field());
        if (!swaps.empty()) DragPiece(world.input, *swaps.front().from, *swaps.front().to);
    }

    for (const std::string& error : world.log.TakeErrors()) {
        if (error.find(", in ") == error.npos) continue;
        fmt::print(stderr, "{}\n{}\n{}\n", error, files.level, files.goals);
        std::abort();
    }
}

// Few changes of bytes leave a file that parses, so this gives one value another, mostly of its own type.
void ChangeValue(std::string& file, Random& random) {
    const json tree = json::parse(file, nullptr, /*allow_exceptions=*/false);
    // A file that does not parse gives a discarded value, which is not structured either, so it
    // stays as it is.
    if (!tree.is_structured()) return;
    // Maps the path of each value to the value: {"a": [1, 2]} becomes /a/0 and /a/1. An empty
    // array or object counts as one null, so there is a leaf to pick even in an empty file like
    // {}.
    const json leaves = tree.flatten();
    const auto anyLeaf = [&] { return std::next(leaves.begin(), random.Index(leaves.size())); };
    const json extremes{0,    -1,      1,       2,  7,       100,           0.5,
                        1e30, INT_MAX, INT_MIN, "", nullptr, json::array(), json::object()};

    const auto leaf = anyLeaf();
    json value = random.Pick(extremes);
    if (leaf->is_boolean()) value = !leaf->get<bool>();
    // None of the extremes is a string with text, so a string leaf draws at least once from the
    // file's own values. That way one name can take the place of another. After ten draws without
    // luck, the last one is used, whatever its type.
    for (int tries = 0; tries < 10 && leaf->is_string() &&
                        (!value.is_string() || value.get_ref<const std::string&>().empty());
         ++tries) {
        value = *anyLeaf();
    }
    json changed = tree;
    changed[json::json_pointer(leaf.key())] = value;
    file = changed.dump();
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelFiles files = Split(data, size);
    if (IsAccepted(files)) PlayOpening(files);
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    Random random(seed);
    LevelFiles files = Split(data, size);
    // About a quarter of the inputs are replaced by a generated level, which also gives an input
    // without goals a proper pair. A third of the rest, another quarter, get plain changes of
    // bytes. The remaining half go on to ChangeValue, as the generated ones do.
    if (files.goals.empty() || random.Range(0, 4) == 0) {
        files = GenerateLevel(random.Range(0, INT_MAX));
    } else if (random.Range(0, 3) == 0) {
        return LLVMFuzzerMutate(data, size, room);
    }
    ChangeValue(random.Range(0, 4) == 0 ? files.goals : files.level, random);

    const std::string input = files.level + kSeparator + files.goals;
    // Copies at most `room` bytes and returns how many, so a longer input is cut off and the new
    // size is still right.
    return input.copy(reinterpret_cast<char*>(data), room);
}
