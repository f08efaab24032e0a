#include "sound_baker/score/recipe.h"
#include "sound_baker/synthesis/mixdown.h"
#include "sound_baker/wav.h"

#include <fmt/core.h>

namespace qb::sound {
namespace {

void Bake(const std::string& studioFile, const std::string& recipeFile, const std::string& outputFile) {
    const Studio studio = At(studioFile, [&] { return Studio::Read(LoadJson(studioFile)); });
    const Stereo audio = At(recipeFile, [&] {
        const Json recipe = LoadJson(recipeFile);
        return MixDown(recipe.contains("sections") ? ReadScore(recipe, studio) : ReadEffect(recipe, studio));
    });
    WriteWav(outputFile, audio);
}

}  // namespace
}  // namespace qb::sound

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: sound_baker STUDIO.json RECIPE.json OUTPUT.wav\n");
        return 2;
    }
    try {
        qb::sound::Bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
