/*
 * Builds objects from JSON given in the tests and checks how includes, overrides, references and
 * errors are handled. Files go in through AddFile first; an include or Template::Load then names
 * them without the extension. A Probe serves as the component with fields to fill, and its journal
 * shows which callbacks ran.
 */
#include "engine/probe.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Assets = ProbeTest;

TEST_F(Assets, AnIncludeIsLaidOverFieldByField) {
    resources.AddFile("Base.json", R"({"components": {"Probe": {"number": 1, "partner": "Inner"}},
        "children": [{"name": "Inner", "components": {"Probe": {"number": 2, "search": "IncludeInactive"}}}]})");
    // The raw string has its own delimiter because the JSON contains a closing bracket followed by
    // a quote, which would end a plain one.
    const auto top = Make(R"x({"children": [
        {"include": "Base", "override": {"Inner": {"components": {"Probe": {"number": 3}}}},
         "children": [{"name": "Extra", "components": {"Probe": {"partner": "@Inner",
            "onPoke": ["@Inner:Note(\"poked\")", "SetActive(false)"]}}}]},
        {"include": "Base", "name": "Bare", "components": {"Probe": null}}]})x");

    const Ref<Probe> base = top->Get("Base").GetComponent<Probe>();
    const Ref<Probe> extra = top->Get("Base/Extra").GetComponent<Probe>();
    EXPECT_EQ(base->number, 1);
    EXPECT_EQ(base->partner->number, 3);
    // The override changes number alone; search keeps the value from the included file.
    EXPECT_EQ(base->partner->search, Search::IncludeInactive);
    // Bare has an Inner too, so the search from Extra must settle on the one beside it.
    EXPECT_EQ(extra->partner, base->partner);
    EXPECT_FALSE(top->Get("Bare").GetComponent<Probe>());

    Probe::TakeJournal();
    // An operation with a target before the colon acts on that object. One without acts on its
    // owner, so Extra switches itself off.
    extra->onPoke.Raise();
    EXPECT_THAT(Probe::journal, ElementsAre("Inner poked", "Extra disable"));
}

TEST_F(Assets, APrototypeNeverWakesAndIsNeverFound) {
    resources.AddFile("Thing.json", R"({"components": {"Probe": {"number": 5}}})");
    // Reading the template must not leave a live Probe: it would note its creation, and the search
    // below would find it even if inactive.
    EXPECT_EQ(Template::Load("Thing").GetComponent<Probe>()->number, 5);
    RunFrames(1);
    EXPECT_THAT(Probe::journal, testing::IsEmpty());
    EXPECT_THAT(Scene::FindAll<Probe>(Search::IncludeInactive), testing::IsEmpty());
}

TEST_F(Assets, ABrokenFileIsNamedWithThePlaceAndLeavesNothingBehind) {
    resources.AddFile("Loop.json", R"({"include": "Loop"})");
    // The cases fail at different stages, from parsing to looking up partners, and none of them
    // may leave a half-built object in the scene.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  nope", "not JSON: parse error at line 2"},
        {std::string(5000, '['), "nested too deeply"},
        {R"({"colour": 1})", "unknown field \"colour\""},
        {R"({"components": {"Prob": {}}})", "unknown component type \"Prob\""},
        {R"({"name": "a", "children": [{"name": "b", "components": {"Probe": {"numbr": 1}}}]})",
         "\"a/b\" Probe: unknown field \"numbr\""},
        {R"({"components": {"Probe": {"number": 1.5}}})", "Probe.number: expected a whole number"},
        {R"({"components": {"Probe": {"search": "All"}}})", "expected one of ActiveOnly, IncludeInactive"},
        {R"({"components": {"Probe": {"partner": "@Nobody"}}})", "there is no object \"@Nobody\""},
        {R"({"components": {"Probe": {"partner": "c"}}, "children": [{"name": "c"}]})", "has no Probe"},
        {R"({"components": {"Probe": {"onPoke": ["Fly"]}}})", "Probe.onPoke[0]: "},
        {R"({"children": [{"include": "../assets/Scenes/index"}]})",
         "children[0].include: there is no template"},
        {R"({"override": {"Nobody": {}}})", "there is no child \"Nobody\""},
    };
    for (const auto& [json, message] : cases) {
        // Not every compiler lets a lambda capture a structured binding through [&], so json gets
        // a capture of its own.
        const auto make = [&, &json = json] { Make(json); };
        EXPECT_THAT(make,
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("Test/Made"), HasSubstr(message))));
    }
    EXPECT_THAT([] { Template::Load("Loop"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("includes itself")));
    EXPECT_THAT(Scene::TopObjects(), testing::IsEmpty());
    EXPECT_THAT(Scene::FindAll<Probe>(Search::IncludeInactive), testing::IsEmpty());
}

// Asks for its fields in an order that is decided outside the file.
class Fickle : public Component {
public:
    static inline bool backwards = false;
    void Describe(Fields& fields) override {
        if (backwards) fields("second", second);
        fields("first", first);
        if (!backwards) fields("second", second);
    }
    int first = 0, second = 0;
};

TEST_F(Assets, EachCopyOfATemplateReadsItsFieldsWhateverOrderTheyAreAskedIn) {
    resources.components.Add<Fickle>();
    resources.AddFile("Fickle.json", R"({"components": {"Fickle": {"second": 2}}})");
    // The file gives only second. Changing the order and changing it back would expose a reader
    // that relied on field positions from an earlier copy, as the 2 would land in first.
    for (const bool backwards : {false, true, false}) {
        Fickle::backwards = backwards;
        const Ref<Fickle> copy = Template::Load("Fickle").Instantiate()->GetComponent<Fickle>();
        EXPECT_EQ(copy->first, 0);
        EXPECT_EQ(copy->second, 2) << "backwards " << backwards;
    }
    Fickle::backwards = false;
}

TEST_F(Assets, NoPathLeavesTheFolders) {
    const std::filesystem::path outside = TestAssetFolders()[0].parent_path() / "CMakeLists.txt";
    // The file has to exist, or a refusal below would prove nothing.
    ASSERT_TRUE(exists(outside));
    EXPECT_FALSE(resources.ReadFile("../CMakeLists.txt"));
    // Joining a folder with an absolute path yields the absolute path alone, so this form needs a
    // check of its own.
    EXPECT_FALSE(resources.ReadFile(outside.string()));
    EXPECT_THAT(resources.List("..", ".txt"), testing::IsEmpty());
}

}  // namespace
}  // namespace qb
