/*
 * Plays the shipped scenes against the program's own servers, with sockets and database files in
 * use and the player's input simulated. LaunchAndPressPlay builds servers and engine anew, and
 * AwaitReply then runs frames until the network has answered. The data folder, the settings and
 * the log outlive a launch, so a second launch in one test acts as a restart of the program. Tests
 * damage or grow the files between launches and check what the player gets back. The last two
 * tests look at the servers without any scene.
 */
#include <thread>

#include "app/application.h"
#include "app/servers.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "game/support/player_test.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "platform/storage/sqlite_store.h"
#include "protocol/link/shell_link.h"
#include "service/player_store.h"
#include "support/damaged_copies.h"
#include "support/locked_lines.h"
#include "support/temp_folder.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The shipped scenes, wired to their servers as the program does it.
class StartUp : public PlayerTest {
protected:
    // The engine belongs to the base class and would outlive this class's members, among them the
    // sockets and the store it was built over. Quitting here ends it while they still exist.
    ~StartUp() override { Quit(); }

    // Over the in-memory store, or over `file` when it is set.
    void LaunchAndPressPlay() {
        // The old engine goes before the servers and the store are replaced under it.
        engine.reset();
        // What was never saved is lost, as it would be when the program ends.
        world.settings.DropUnsaved();
        servers.emplace(serverOptions, data.Path() / "service.db", "");
        SettingsStore* settings = &world.settings;
        // emplace destroys the store of the launch before, and only then opens the file again.
        if (file) settings = &store.emplace(*file, IsWorthACopy);
        engine.emplace(Services{*settings, http, webSockets, world.clock, world.device, world.audio,
                                world.display, world.input},
                       resources, 1);
        // This has to come before the scene loads: a component that asks for ShellSettings earlier
        // would get the defaults and another address.
        servers->ProvideTo(*engine);
        engine->LoadScene(0);
        RunSeconds(1);
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
        // A failed ASSERT leaves just this function, and the test that called it goes on.
        ASSERT_TRUE(ClickUi(world.input, "AuthManager/LoginMenu/Buttons/Guest"));
        RunFrames(2);
    }

    // Game time stands meanwhile, so that a busy machine cannot make a reply late.
    bool AwaitReply(const std::function<bool()>& done) {
        // The limit counts on the machine's clock, because the frames below do not move game time.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A reply that takes 20 s on a slow machine would miss the 15 s heartbeat deadline if
            // game time ran along; with steps of 0 it does not.
            engine->RunFrame(0);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // The log keeps its lines over launches, so the count is the total for the test: 2 after the
    // second launch, not 1.
    bool AwaitLogins(int count) {
        return AwaitReply([&] { return world.log.Count("Got PlayFabID") >= count; });
    }

    // As a new player, from the start; returns the stars won.
    int WinTheFirstLevel() {
        LaunchAndPressPlay();
        EXPECT_TRUE(AwaitLogins(1));
        Press("Consent/Popup/Image/Right");
        Press("Daily/Image/Ok");
        EXPECT_TRUE(AwaitReply([] { return !InitScript::Instance->DailyMenu->Active(); }));
        EnterLevel(1);
        PlayOut();
        Press("Reward/Image/Collect");
        return Manager().stars;
    }

    // Quits as the program does: the engine, then the servers, then the store.
    void Quit() {
        // The engine holds a reference to the store, so the store goes last. Resetting an empty
        // optional does nothing, so a test may quit and leave the destructor to do it again.
        engine.reset();
        servers.reset();
        store.reset();
    }

    // Declared ahead of the store and the servers, the folder is destroyed after them and is still
    // there while they close their files.
    TempFolder data;
    ServerOptions serverOptions;
    std::optional<std::filesystem::path> file;
    std::optional<platform::SqliteStore> store;
    platform::CurlHttp http;
    platform::BeastWebSockets webSockets;
    std::optional<Servers> servers;
};

TEST_F(StartUp, PlayLeadsIntoTheGameAsTheSamePlayerEachTime) {
    // The second round opens the database that the first one left, and the guest must get the same
    // id from it.
    for (int launch = 1; launch <= 2; ++launch) {
        LaunchAndPressPlay();
        EXPECT_EQ(Scene::Name(), "game");
        EXPECT_FALSE(Scene::Find("AuthManager"));
        ASSERT_TRUE(AwaitLogins(launch));
        EXPECT_EQ(Settings().GetString("UserID"), "1");
    }
}

TEST_F(StartUp, ANewPlayerWinsTheFirstLevelAndFindsEverythingAgainAfterARestart) {
    // Noted now, because playing on and launching again replace the state they are read from.
    const int stars = WinTheFirstLevel(), score = LevelManager::Score, gems = InitScript::Gems;
    // Strictly more, so the starting gems and the win reward alone would not pass.
    EXPECT_GT(gems, InitScript::Instance->FirstGems + Manager().winRewardAmount);
    Press("MenuComplete/Image/Next");
    Press("MenuPlay/Image/Play");
    AwaitState(GameState::WaitForPopup);
    EXPECT_EQ(Manager().currentLevel, 2);

    LaunchAndPressPlay();
    ASSERT_TRUE(AwaitLogins(2));
    // AwaitLogins holds game time still; these two seconds let the scene settle before it is read.
    RunSeconds(2);
    EXPECT_EQ(LevelsMap::_instance->GetLevel(1)->StarsCount, stars);
    EXPECT_EQ(LevelsMap::_instance->CharacterLevel->Number, 2);
    EXPECT_EQ(Settings().GetInt(BestScoreKey(1)), score);
    EXPECT_EQ(TextOf("TopBar/Purse/Gems"), std::to_string(gems));
    // Level 2 was entered and then cut short by the relaunch, so this also checks what that
    // attempt left of the lives.
    EXPECT_EQ(TextOf("TopBar/Lives/Icon/Lifes"), "4");

    // Leaves and comes back within one engine, without a launch in between; the game must be
    // playable again after that.
    Press("SettingsButton");
    Press("Settings/Leave");
    Press("AuthManager/LoginMenu/Buttons/Guest");
    EnterLevel(2);
}

// The service starts afresh beside the damaged file, and the game hands its progress to the new account.
TEST_F(StartUp, ADamagedServiceDatabaseIsSetAsideAndTheGameStaysOnlineWithItsProgress) {
    const int stars = WinTheFirstLevel();
    ASSERT_GT(stars, 0);
    // The service must have closed its database before the test reads and replaces the bytes.
    engine.reset();
    servers.reset();

    // The first win was launch 1. For the first damage the counter goes to 2, so two logins are
    // awaited and the old file is looked for under the suffix 1; the next damage gives 3 and 2.
    int launch = 1;
    for (const std::string& damage : DamagedCopies(data.Read("service.db"))) {
        data.Write("service.db", damage);
        LaunchAndPressPlay();
        ASSERT_TRUE(AwaitLogins(++launch));
        RunSeconds(2);
        // True only when the connection stands and the player is in, so a game that merely runs
        // offline fails here.
        EXPECT_TRUE(Scene::FindFirst<ShellLink>()->IsPlaying());
        engine.reset();
        servers.reset();

        EXPECT_EQ(data.Read("service.db.damaged-" + std::to_string(launch - 1)), damage);
        // Opened after the servers are gone. The damaged file was set aside whole, so the stars
        // found in this fresh one came from the game's own progress.
        const service::PlayerStore players(data.Path() / "service.db", [](std::string_view) {});
        const auto player = players.Load(world.settings.GetString("GuestLoginAccount"));
        ASSERT_TRUE(player);
        const auto& levels = player->set_data().levels();
        const auto first = std::ranges::find(levels, 1, &level_info::level);
        ASSERT_NE(first, levels.end());
        EXPECT_EQ(first->star(), stars);
    }
}

// The settings file damaged after the first run or the second, by a page overwritten, a cut, or garbage: the
// game comes back as the same guest, with its stars.
TEST_F(StartUp, ADamagedSettingsFileKeepsTheGuestAndItsStars) {
    // From here on each launch opens this file in place of the in-memory store.
    file = data.Path() / "settings.db";
    const int stars = WinTheFirstLevel();
    ASSERT_GT(stars, 0);
    const std::string account = Settings().GetString("GuestLoginAccount");
    ASSERT_FALSE(account.empty());
    // Closes the store, so that the bytes read below are what a finished run leaves behind.
    Quit();
    int logins = 1;

    constexpr std::size_t kPage = 4096;
    const auto overwritten = [](std::string sound, std::size_t at) {
        // Changes four bytes and keeps the length. The text is a copy, so the sound one serves
        // again; replace throws if the position lies past the end, hence the size checks before
        // the calls.
        return sound.replace(at, 4, "\xde\xad\xbe\xef");
    };
    const auto expectKept = [&](const std::string& damaged, const std::string& what) {
        data.Write("settings.db", damaged);
        LaunchAndPressPlay();
        ASSERT_TRUE(AwaitLogins(++logins)) << what;
        RunSeconds(2);
        EXPECT_EQ(Settings().GetString("GuestLoginAccount"), account) << what;
        EXPECT_EQ(Settings().GetString("UserID"), "1") << what;
        EXPECT_EQ(LevelsMap::_instance->GetLevel(1)->StarsCount, stars) << what;
        Quit();
        // Each also holds for an empty list: damage may pass without a report, but an error of any
        // other kind fails.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("is damaged"))) << what;
    };

    const std::string afterOneRun = data.Read("settings.db");
    const std::string copyAfterOneRun = data.Read("settings.db.last-good");
    // Leaves room for the four bytes written at 4096.
    ASSERT_GT(afterOneRun.size(), kPage + 4);
    const std::pair<std::string, std::string> damages[] = {
        {"four bytes at 4096", overwritten(afterOneRun, kPage)},
        {"cut to 4,000 bytes", afterOneRun.substr(0, 4000)},
        {"cut to nothing", ""},
        {"garbage", std::string(2 * kPage, 'x')},
    };
    for (const auto& [what, damaged] : damages) {
        // A launch may renew the last-good copy, so it is put back and every damage starts from
        // the same pair of files.
        data.Write("settings.db.last-good", copyAfterOneRun);
        expectKept(damaged, "after one run, " + what);
    }

    // One more run with nothing damaged beforehand, to get the file as a later run leaves it.
    LaunchAndPressPlay();
    ASSERT_TRUE(AwaitLogins(++logins));
    Quit();
    const std::string afterTwoRuns = data.Read("settings.db");
    ASSERT_GE(afterTwoRuns.size(), 2 * kPage);
    // Hits every whole page in turn, 100 bytes in: page 0 at 100, just past SQLite's file header,
    // and page 1 at 4196. The damage is made from the same sound bytes each time and does not pile
    // up, but the last-good copy is whatever the round before left.
    for (std::size_t page = 0; page < afterTwoRuns.size() / kPage; ++page) {
        expectKept(overwritten(afterTwoRuns, page * kPage + 100),
                   "after two runs, page " + std::to_string(page));
    }
}

// A record grown past the service's limit: each report gets its error reply, which the game logs, and it
// plays on, still online.
TEST_F(StartUp, ARecordGrownPastItsLimitIsAnsweredAndTheGamePlaysOn) {
    WinTheFirstLevel();
    Quit();
    {
        // The block closes this store before the service opens the same file.
        service::PlayerStore players(data.Path() / "service.db", [](std::string_view) {});
        const std::string account = world.settings.GetString("GuestLoginAccount");
        auto player = players.Load(account);
        ASSERT_TRUE(player);
        // Levels 1000 to 10999 stay clear of those played here. An entry takes at least 7 bytes in
        // protobuf's encoding, so the 10,000 of them come to 70,000 or more, above the 65,536
        // checked below.
        for (int level = 1000; level < 11000; ++level) {
            level_info& entry = *player->mutable_set_data()->add_levels();
            entry.set_level(level);
            entry.set_star(1);
        }
        ASSERT_GT(player->set_data().ByteSizeLong(), 64U << 10);
        players.Save(account, *player);
    }
    LaunchAndPressPlay();
    ASSERT_TRUE(AwaitLogins(2));
    EnterLevel(2);
    PlayOut();
    Press("Reward/Image/Collect");
    EXPECT_TRUE(AwaitReply([&] { return world.log.Count("DataAbnormal") > 0; }));
    EXPECT_TRUE(Scene::FindFirst<ShellLink>()->IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("DataAbnormal")));
    Press("MenuComplete/Image/Next");
    Press("MenuPlay/Image/Play");
    AwaitState(GameState::WaitForPopup);
    EXPECT_EQ(Manager().currentLevel, 3);
    // Later reports carry the oversized record too and may fail again, but nothing else may go
    // wrong on the way to level 3.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("DataAbnormal")));
}

// The manifest's address is derived from the named login host, while the time address, which is
// named, comes through unchanged.
TEST(Servers, ANamedHostAlsoServesThePagesThatAreNotNamed) {
    platform::HeadlessServices world;
    Resources resources({});
    Servers servers({.shell = {.loginAddress = "play.example.com"}, .timeUrl = "https://clock.example/now"},
                    "", "");
    Engine engine(world.View(), resources, 1);
    servers.ProvideTo(engine);
    EXPECT_EQ(ShellSettings::Current().manifestUrl, "https://play.example.com/version_match/version.json");
    EXPECT_EQ(Engine::Provided<WorldTimeSource>()->url, "https://clock.example/now");
}

// Takes lines from any thread.
class LockedLog final : public LogSink, public LockedLines {
public:
    void Write(LogLevel, std::string_view text) override { Add(text); }
};

TEST(Servers, TheLocalServiceReportsToTheGamesLog) {
    platform::HeadlessServices world;
    Resources resources({});
    // Declared before the servers, which keep a pointer to it, so it is destroyed after them.
    LockedLog log;
    Servers servers({}, "", "", &log);
    Engine engine(world.View(), resources, 1);
    servers.ProvideTo(engine);
    const ShellSettings& shell = ShellSettings::Current();

    platform::BeastWebSockets sockets;
    bool open = false;
    const auto socket = sockets.Connect(fmt::format("ws://{}:{}", shell.loginAddress, shell.loginPort),
                                        {.onOpen = [&] { open = true; }});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Both waits share the one deadline of 10 s. The last call decides, so a condition met just as
    // time runs out still counts.
    const auto await = [&](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            sockets.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    };
    ASSERT_TRUE(await([&] { return open; }));
    socket->Send("\x01");
    EXPECT_TRUE(await([&] { return !log.Lines().empty(); }));
    // Exactly one line: the service must log the dropped frame once and nothing besides.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("The game service: dropped a frame without an id"));
}

}  // namespace
}  // namespace qb
