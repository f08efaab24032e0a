#include "preview.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/asset_roots.h"
#include "app/components/components.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen_display.h"

namespace qb {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr std::string_view kSceneFolder = "Scenes/";
constexpr Color kBackdrop{0.29f, 0.23f, 0.52f};

// A loose file becomes a resource of its own.
std::string ResourcePathOf(const std::string& subject, Resources& resources) {
    if (!subject.ends_with(".json")) return subject;
    std::ifstream file(subject);
    if (!file) throw std::runtime_error(subject + ": cannot be read");
    std::string path = "Preview/" + std::filesystem::path(subject).stem().string();
    resources.AddFile(path + ".json", {std::istreambuf_iterator<char>(file), {}});
    return path;
}

bool NeedsCanvas(const Json& tree) {
    const auto has = [&](const char* type) {
        return tree.contains("components") && tree["components"].contains(type);
    };
    return has("RectTransform") && !has("Canvas");
}

void ShowTemplate(const std::string& path, Resources& resources, float cameraSize) {
    const Ref<Camera> standIn =
        SceneObject::Create("PreviewCamera")->AddComponent<Camera>([&](Camera& camera) {
            camera.orthographicSize = cameraSize;
            camera.backgroundColor = kBackdrop;
        });
    Ref<SceneObject> parent;
    if (NeedsCanvas(resources.ObjectTree(path))) {
        resources.AddFile("Preview/Canvas.json", R"({"components": {"RectTransform": {}, "Canvas": {}}})");
        parent = Template::Load("Preview/Canvas").Instantiate();
    }
    const Template subject = Template::Load(path);
    const Ref<SceneObject> copy = subject.Instantiate(parent);
    copy->name = subject.Name();
    copy->SetActive(true);
    if (copy->GetComponentInChildren<Camera>()) standIn->Object().SetActive(false);
}

Vec2 ReadPoint(std::istream& words) {
    Vec2 point{0};
    if (!(words >> point.x >> point.y)) throw std::runtime_error("an action lacks a point");
    return {point.x, Screen::Height() - point.y};
}

void Perform(const std::string& action, platform::ScriptedInput& input) {
    std::istringstream words(action);
    std::string verb, rest;
    words >> verb >> std::ws;
    if (verb == "click") return input.Click(ReadPoint(words));
    if (verb == "drag") {
        const Vec2 from = ReadPoint(words);
        return input.Drag(from, ReadPoint(words));
    }

    std::getline(words, rest);
    const Json text = rest;
    const Value argument(text, "--at");
    if (verb == "key") return input.Tap(argument.As<Key>());
    if (verb == "type") return input.TypeText(rest);
    if (verb != "call") throw std::runtime_error("unknown action: " + action);
    Bind(rest, *Scene::TopObjects().at(0), argument).call({});
}

void Paste(const platform::Bitmap& picture, const platform::Bitmap& onto) {
    for (int y = 0; y < picture.size.y; ++y) std::copy_n(picture.Row(y), picture.size.x, onto.Row(y));
}

}  // namespace

std::vector<std::string> Preview(const PreviewOptions& options) {
    platform::HeadlessServices world;
    platform::OffscreenDisplay display(options.size);
    for (const auto& [key, value] : options.settings) world.settings.SetInt(key, value);
    Resources resources(AssetRoots::Find().SearchOrder(options.assets));
    AddAllComponents(resources.components);

    Engine engine(world.View(display), resources, options.seed);
    if (options.subject.starts_with(kSceneFolder)) {
        engine.LoadScene(options.subject.substr(kSceneFolder.size()));
    } else {
        ShowTemplate(ResourcePathOf(options.subject, resources), resources, options.cameraSize);
    }

    const int columns = std::min(options.columns, options.shots);
    const Vec2i grid{columns, (options.shots + columns - 1) / columns};
    const auto sheet = platform::Bitmap::Transparent(grid * options.size);
    for (int shot = 0, frame = 1; shot < options.shots; ++shot) {
        for (; frame <= options.skip + std::max(1, options.frames * (shot + 1) / options.shots); ++frame) {
            for (const auto& [when, action] : options.actions) {
                if (when == frame) Perform(action, world.input);
            }
            world.clock.Advance(std::chrono::duration<double>(kFrameSeconds));
            engine.RunFrame(kFrameSeconds);
        }
        const Vec2i cell{shot % columns, shot / columns};
        Paste(display.Screenshot(), sheet.Part(cell * options.size, options.size));
    }
    platform::SavePng(sheet, options.output);
    return world.log.TakeErrors();
}

}  // namespace qb
