/*
 * Drives gateway sessions in memory, without a network, as a game client would: frames go in
 * through Receive and the session's answers are collected in an inbox. A fixture owns the backend
 * with its player database, redeem codes, calendar and log, and can restart it on the same files
 * to show what was stored. A player gets in by a fixed chain of register, login, register with a
 * service and main login, and the tests check what is refused when a step is absent or false. The
 * others cover awards, codes, limits, deletion, damaged files and malformed input.
 */
#include "service/gateway_session.h"

#include <gmock/gmock.h>

#include <deque>

#include "protoclient.pb.h"
#include "service/backend.h"
#include "service/library_log.h"
#include "support/damaged_copies.h"
#include "support/temp_folder.h"

namespace qb::service {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// One connection together with the player on it. The session's callback holds the address of this
// object, so a Client must stay where it was built.
class Client {
public:
    explicit Client(Backend& backend, const std::string& peer = "127.0.0.1")
        : session(backend, {"127.0.0.1", 9001}, peer, [this](std::string frame) { inbox.push_back(frame); }) {
    }

    // The session answers before Receive returns, so replies can be taken from the inbox right
    // after this call.
    void Tell(MessageId id, const ProtoMessage& message) { session.Receive(WriteFrame(id, message)); }

    // Takes the first message with this id out of the inbox, wherever it stands, so the order
    // among different ids is not checked. Having none throws, which fails the test with the id. As
    // taken messages are erased, a later check for an empty inbox sees just what nobody expected.
    template <class Message>
    Message Take(int id) {
        Message message;
        const auto found = std::ranges::find(inbox, id, [](auto& bytes) { return ReadFrame(bytes)->id; });
        if (found == inbox.end()) throw std::runtime_error("no message " + std::to_string(id));
        EXPECT_TRUE(ParseMessage(ReadFrame(*found)->body, message));
        inbox.erase(found);
        return message;
    }

    // Relies on the schema's rule that a reply's id is its request's plus one, so it is not for
    // requests without such a reply.
    template <class Reply>
    Reply Ask(MessageId id, const ProtoMessage& request) {
        Tell(id, request);
        return Take<Reply>(id + 1);
    }

    // Used twice in the login chain: with service 0 to get an account name, then with the service
    // the login named. The reply's account is the one to go on with, as it may differ from the
    // wish.
    message_proto_register_ack Register(const std::string& name, std::uint32_t service = 0,
                                        std::uint32_t checkCode = kDefaultCheckCode) {
        message_proto_register_req request;
        request.set_check_code(checkCode);
        request.set_account(name);
        request.set_main_type(service);
        request.set_main_id(service);
        return Ask<message_proto_register_ack>(MSGID::proto_register_req, request);
    }

    message_proto_login_ack Login(const std::string& name, LOGIN_TYPE type = login_type_guest) {
        message_proto_login_req request;
        request.set_login_type(type);
        request.set_account(name);
        return Ask<message_proto_login_ack>(MSGID::proto_login_req, request);
    }

    // The uid is a claim by the client. The reply carries the uid the service goes by, whatever
    // was claimed.
    message_proto_login_main_ack LoginMain(const std::string& name, std::uint64_t claimedUid = 0) {
        message_proto_login_main_req request;
        request.set_account(name);
        request.set_uid(claimedUid);
        return Ask<message_proto_login_main_ack>(MSGID::proto_login_main_req, request);
    }

    // Goes through the whole login chain. A name the service knows leads back to its player; an
    // empty or unknown one ends in a new guest, so the account and uid are taken from the replies.
    void Play(const std::string& name = "") {
        account = Register(name).account();
        // The inner login runs first, as its reply supplies the service to register with.
        Register(account, Login(account).main_type());
        uid = LoginMain(account).uid();
    }

    message_proto_user_data_ack UserData() {
        return Ask<message_proto_user_data_ack>(MSGID::proto_user_data_req, message_null_param());
    }

    // The report has no reply. Success leaves the inbox empty, and a refusal arrives as a pushed
    // error. The record holds the level alone and replaces the stored one whole.
    void ReportLevel(int level) {
        message_proto_client_setting_rpt report;
        report.mutable_set_data()->set_max_level(level);
        Tell(MSGID::proto_client_setting_rpt, report);
    }

    message_proto_seven_daily_award_ack TakeAward() {
        message_proto_seven_daily_award_req request;
        request.set_video(true);
        return Ask<message_proto_seven_daily_award_ack>(MSGID::proto_seven_daily_award_req, request);
    }

    // Gives back the code of the reply alone. A success also pushes new flags, which stay in the
    // inbox until PushedFlags takes them.
    ERROR Redeem(const std::string& code) {
        message_proto_cdkey_exchange_req request;
        request.set_cdkey(code);
        return Ask<message_proto_cdkey_exchange_ack>(MSGID::proto_cdkey_exchange_req, request).error_code();
    }

    client_scatter_data PushedFlags() {
        return Take<message_proto_goto_new_day_notify>(MSGID::proto_goto_new_day_notify).cli_scatter_data();
    }

    // For messages that have no reply of their own: their refusal comes as a separate
    // notification.
    ERROR PushedError() {
        return Take<message_proto_error_code_notify>(MSGID::proto_error_code_notify).error_code();
    }

    // Declared before the session, so that it exists before the session can send and outlives it.
    std::deque<std::string> inbox;
    GatewaySession session;
    std::string account;
    std::uint64_t uid = 0;
};

// Each test gets its own folder, calendar and log. The calendar moves only when a test changes it,
// so days and hours pass without waiting.
class Gateway : public testing::Test {
protected:
    Gateway() {
        // The backend reads the codes while it is being built, so the file has to be there first.
        folder.Write("codes.json", R"({"Gift": {"freeAdsDays": 3}})");
        Restart();
    }

    // emplace destroys the old backend before it builds the new one, so the database is closed and
    // then opened again from the same files. Clients of the old backend must send nothing more
    // after this. If building throws, no backend is left.
    void Restart(int newGuestsPerAddress = 100) {
        backend.emplace(ServiceOptions{.database = folder.Path() / "players.db",
                                       .redeemCodes = folder.Path() / "codes.json",
                                       .newGuestsPerAddress = newGuestsPerAddress,
                                       .calendar = [this] { return now; },
                                       .log = [this](std::string_view line) { log.emplace_back(line); }});
    }

    // The backend below is declared last and so destroyed first, while the folder, the time and
    // the log it uses still exist.
    TempFolder folder;
    // Noon UTC, far from midnight on both sides: an hour more stays within the day, and 24 hours
    // more is the next one.
    TimePoint now = std::chrono::sys_days(std::chrono::May / 1 / 2024) + 12h;
    std::vector<std::string> log;
    std::optional<Backend> backend;
};

TEST_F(Gateway, AGuestFindsItsProgressAfterARestart) {
    Client first(*backend);
    first.Play();
    const auto fresh = first.UserData();
    EXPECT_TRUE(fresh.has_feature() && fresh.has_set_data() && fresh.has_cli_scatter_data());
    // The calendar's noon in seconds since 1970, so the tick comes from the fixture's time and not
    // from the machine's clock.
    EXPECT_EQ(fresh.tick(), 1714564800U);
    first.ReportLevel(7);
    EXPECT_THAT(first.inbox, testing::IsEmpty());

    // A file readable to all, as an older version made it, becomes the owner's.
    fs::permissions(folder.Path() / "players.db", fs::perms::all);
    Restart();
    Client second(*backend);
    second.Play(first.account);
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_EQ(second.UserData().set_data().max_level(), 7);
    // SQLite keeps the last two beside the database while it is open, and they hold player data as
    // well, so they are checked before the backend closes.
    for (const char* part : {"players.db", "players.db-wal", "players.db-shm"}) {
        EXPECT_EQ(fs::status(folder.Path() / part).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << part;
    }
}

TEST_F(Gateway, AccountNamesComeOnlyFromTheService) {
    Client client(*backend);
    // An empty wish, a plain name and one with SQL quotes are treated alike: the service makes up
    // a name of its own.
    for (const char* wish : {"", "admin", "x' OR '1'='1"}) {
        const std::string given = client.Register(wish).account();
        EXPECT_THAT(given, testing::MatchesRegex("guest-[0-9a-f]{40}"));
        // Tried after registering, so the refusal is about the name; without a registration the
        // error would be a different one.
        EXPECT_EQ(client.Login(wish).error_code(), error_account_illegality);
        EXPECT_EQ(client.Login(given).error_code(), error_success);
        EXPECT_EQ(client.Register(wish, 1).error_code(), error_account_illegality);
    }
}

TEST_F(Gateway, RefusesWhatItCannotVerify) {
    Client client(*backend);
    // The wrong check code also leaves the connection unregistered, which is why the login on the
    // next line is refused before its name matters.
    EXPECT_EQ(client.Register("", 0, kDefaultCheckCode + 1).error_code(), error_fail);
    EXPECT_EQ(client.Login("").error_code(), error_gate_user_invalid);

    const std::string account = client.Register("").account();
    // The account is a valid one here, so it is the kind of login that is refused.
    for (const LOGIN_TYPE type : {login_type_debug, login_type_apple, login_type_wx}) {
        EXPECT_EQ(client.Login(account, type).error_code(), error_is_not_open);
    }
    // None of the logins above succeeded, so the main login has nothing to build on.
    EXPECT_EQ(client.LoginMain(account).error_code(), error_gate_user_invalid);
    client.ReportLevel(3);
    EXPECT_EQ(client.PushedError(), error_gate_user_invalid);
}

TEST_F(Gateway, AConnectionReachesOnlyItsOwnPlayer) {
    Client victim(*backend);
    victim.Play();
    victim.ReportLevel(30);
    Client intruder(*backend);
    intruder.Play();

    // Both the name and the uid are the victim's real ones. They are refused because this
    // connection logged in as somebody else.
    EXPECT_EQ(intruder.LoginMain(victim.account, victim.uid).error_code(), error_gate_user_invalid);
    // A false uid beside the right name does no harm: it is passed over and the connection keeps
    // its own player.
    EXPECT_EQ(intruder.LoginMain(intruder.account, victim.uid).uid(), intruder.uid);
    EXPECT_EQ(intruder.UserData().set_data().max_level(), 0);
    intruder.ReportLevel(1);
    EXPECT_EQ(victim.UserData().set_data().max_level(), 30);
}

TEST_F(Gateway, TheDailyAwardComesOnceADayForSevenDays) {
    Client client(*backend);
    client.Play();
    // On day 1 the first award counts 1 and a second try is refused. A check on the same day
    // pushes nothing. After 24 hours the check pushes flags with the award open again and the
    // count still at 1, and the next award makes it 2.
    for (int day = 1; day <= 7; ++day) {
        const auto award = client.TakeAward();
        EXPECT_EQ(award.error_code(), error_success);
        EXPECT_EQ(award.count(), day);
        EXPECT_TRUE(award.video());
        EXPECT_EQ(client.TakeAward().error_code(), error_award_has_receive);
        client.session.CheckNewDay();
        EXPECT_THAT(client.inbox, testing::IsEmpty());

        now += 24h;
        client.session.CheckNewDay();
        const client_scatter_data flags = client.PushedFlags();
        EXPECT_FALSE(flags.daily());
        EXPECT_EQ(flags.daily_count(), day);
    }
    // By now it is the eighth day, so the refusal is for the seven being used up and not for a
    // second try on one day.
    EXPECT_EQ(client.TakeAward().error_code(), error_award_condition_invalid);
}

TEST_F(Gateway, ACodeGivesEachPlayerAdFreeDaysOnce) {
    Client client(*backend);
    client.Play();
    EXPECT_EQ(client.Redeem("nonsense"), error_cdkey_invalid);
    // The file spells it "Gift". Case does not count, neither in finding a code nor in telling
    // that it was used.
    EXPECT_EQ(client.Redeem("gift"), error_success);
    EXPECT_EQ(client.PushedFlags().free_ads_days(), 3);
    EXPECT_EQ(client.Redeem("GIFT"), error_cdkey_type_used);
    now += 24h;
    EXPECT_EQ(client.UserData().cli_scatter_data().free_ads_days(), 2);
    // Five days have passed in all since the code was redeemed for three, and the count stops at 0
    // instead of going negative.
    now += 96h;
    EXPECT_EQ(client.UserData().cli_scatter_data().free_ads_days(), 0);

    Client other(*backend);
    other.Play();
    // The use of a code is kept for each player, so another one can still redeem it.
    EXPECT_EQ(other.Redeem("Gift"), error_success);
}

TEST_F(Gateway, ABadCodeFileIsRefusedByName) {
    // In turn: text that is not JSON, JSON that is not an object, a code without its days and a
    // negative number of days. Each must stop the start with an error that names the file.
    for (const char* text : {"{", "[]", R"({"A": {}})", R"({"A": {"freeAdsDays": -1}})"}) {
        folder.Write("codes.json", text);
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("codes.json")))
            << text;
    }
}

TEST_F(Gateway, ADeletedAccountIsGoneForEveryConnection) {
    Client client(*backend);
    client.Play();
    // A second connection logged in to the same account, to see what becomes of it when the first
    // one deletes the player.
    Client twin(*backend);
    twin.Play(client.account);

    const auto reply = client.Ask<message_proto_delete_account_ack>(MSGID::proto_delete_account_req,
                                                                    message_proto_delete_account_req());
    EXPECT_EQ(reply.error_code(), error_success);
    // The twin's login is still in place, but its player is gone, so the report is refused instead
    // of bringing the record back.
    twin.ReportLevel(2);
    EXPECT_EQ(twin.PushedError(), error_cannot_find_user);

    // The old name is now like any unknown one and leads to a new guest. The uid must be new too,
    // so that nothing kept under the old one can pass to another player.
    twin.Play(client.account);
    EXPECT_NE(twin.account, client.account);
    EXPECT_NE(twin.uid, client.uid);
    // The name is the account's credential, and no copy of it is left in the files.
    for (const char* part : {"players.db", "players.db-wal"}) {
        EXPECT_THAT(folder.Read(part), testing::Not(testing::HasSubstr(client.account))) << part;
    }
}

TEST_F(Gateway, WrongCodesAreLimitedToTheSchemasTriesADay) {
    Client client(*backend);
    client.Play();
    // Each try up to the limit still gets the ordinary answer for a wrong code; the one after it
    // meets the limit.
    for (int tries = 0; tries < global_define_cdk_try_count_limit; ++tries) {
        ASSERT_EQ(client.Redeem("wrong" + std::to_string(tries)), error_cdkey_invalid);
    }
    // The tries are counted in the database, so neither a restart nor a new connection gives them
    // back.
    Restart();
    Client again(*backend);
    again.Play(client.account);
    EXPECT_EQ(again.Redeem("another"), error_cdk_try_limit);
    // Once the tries are used up a right code is refused too; otherwise the answer would still
    // tell right codes from wrong ones.
    EXPECT_EQ(again.Redeem("gift"), error_cdk_try_limit);
    EXPECT_EQ(again.UserData().cli_scatter_data().free_ads_days(), 0);

    now -= 24h;
    EXPECT_EQ(again.Redeem("gift"), error_cdk_try_limit) << "a calendar set back brings no tries back";
    // The calendar stood a day behind the tries, so 48 hours more puts it one day after them, and
    // a new day's tries begin.
    now += 48h;
    EXPECT_EQ(again.Redeem("gift"), error_success);
    EXPECT_EQ(again.PushedFlags().free_ads_days(), 3);
    EXPECT_EQ(again.Redeem("gift"), error_cdkey_type_used);
}

TEST_F(Gateway, EachAddressMakesFewNewAccountsAnHour) {
    Restart(2);
    // Uses a new connection for each account, which shows that the limit goes by address and not
    // by connection.
    const auto newAccount = [&](const std::string& peer) {
        Client client(*backend, peer);
        return client.Login(client.Register("").account()).error_code();
    };
    EXPECT_EQ(newAccount("192.0.2.1"), error_success);
    EXPECT_EQ(newAccount("192.0.2.1"), error_success);
    // The refusal comes from the login. Registering hands out a name even when the share is used
    // up, as the known client below shows.
    EXPECT_EQ(newAccount("192.0.2.1"), error_create_account_invalid);
    EXPECT_EQ(newAccount("192.0.2.2"), error_success);

    Client known(*backend, "192.0.2.1");
    known.account = known.Register("").account();
    // A full hour frees the address's share of two. The first login of the known client takes one
    // and the next new account the other, so the last one is refused.
    now += 1h;
    EXPECT_EQ(known.Login(known.account).error_code(), error_success);
    EXPECT_EQ(known.Login(known.account).error_code(), error_success) << "a known account takes no new share";
    EXPECT_EQ(newAccount("192.0.2.1"), error_success);
    EXPECT_EQ(newAccount("192.0.2.1"), error_create_account_invalid);
}

// Before login, no body is parsed but the small requests of logging in; a flood of them is logged in few
// lines.
TEST_F(Gateway, BeforeLoginOnlyTheLoginChainIsHeard) {
    Client client(*backend);
    // The limit while nobody is logged in. It has to be read before Play, which raises it.
    const std::size_t before = client.session.MaxFrameBytes();
    message_proto_client_setting_rpt report;
    report.mutable_set_data()->set_max_level(9);
    client.Tell(MSGID::proto_client_setting_rpt, report);
    EXPECT_EQ(client.PushedError(), error_gate_user_invalid);

    message_proto_register_req huge;
    huge.set_check_code(kDefaultCheckCode);
    // The name alone is as long as the limit, so with the id and the field tags the frame is over
    // it. The check code is right, so the size is the reason it gets no answer.
    huge.set_account(std::string(before, 'a'));
    for (int i = 0; i < 10'000; ++i) client.Tell(MSGID::proto_register_req, huge);
    EXPECT_THAT(client.inbox, testing::IsEmpty());
    EXPECT_THAT(log, testing::SizeIs(testing::Lt(30)));

    // The flood has not used up the connection: the same client can still log in.
    client.Play();
    EXPECT_GT(client.session.MaxFrameBytes(), before);
    // The level 9 reported before the login was not kept for later.
    EXPECT_EQ(client.UserData().set_data().max_level(), 0);
}

// Protobuf's own line for each text that is not UTF-8 goes through the service's ration, not around it.
TEST_F(Gateway, TheLibrarysLinesAreRationedLikeTheRest) {
    // Passes protobuf's own messages to the backend's log for peers for as long as it lives.
    const LibraryLogScope libraryLog(backend->peerLog);
    Client client(*backend);
    message_proto_register_req request;
    request.set_check_code(kDefaultCheckCode);
    // C3 opens a two-byte UTF-8 character, but 28 cannot continue one, so the text is invalid and
    // the request cannot be parsed.
    request.set_account("\xC3\x28 not UTF-8");
    // Protobuf writes to stderr by default, so a line that went around the service's log would be
    // caught here.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10'000; ++i) client.Tell(MSGID::proto_register_req, request);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(log, testing::SizeIs(testing::Lt(30)));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("protobuf: String field")));
    EXPECT_THAT(client.inbox, testing::IsEmpty());
}

// The record is the game's to shape, but one that no game could write is refused and the stored one kept.
TEST_F(Gateway, RecordsThatNoGameWritesAreRefused) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // Makes a function that adds one level entry to a record. It captures by copy because it runs
    // after this call has returned.
    const auto withLevel = [](int level, int star, int score = 0) {
        return [=](client_set_data& record) {
            level_info& entry = *record.add_levels();
            entry.set_level(level);
            entry.set_star(star);
            entry.set_score(score);
        };
    };
    // Each case changes one thing in an otherwise acceptable record and says whether the service
    // must store it.
    const struct {
        const char* what;
        std::function<void(client_set_data&)> fill;
        bool isKept;
    } cases[] = {
        {"the highest balance", [](client_set_data& record) { record.set_balance(kMost); }, true},
        {"the highest level", [](client_set_data& record) { record.set_max_level(kMost); }, true},
        {"levels beyond the game's and level 0",
         [&](client_set_data& record) {
             // Level numbers have no upper limit here, so a game with more levels can still store
             // its progress.
             for (const int level : {0, 61, 62, 63, 64, 65, kMost}) withLevel(level, 3)(record);
         },
         true},
        {"no stars and three",
         [&](client_set_data& record) {
             withLevel(1, 0)(record);
             withLevel(2, 3)(record);
         },
         true},
        {"a negative balance", [](client_set_data& record) { record.set_balance(kLeast); }, false},
        {"a negative level", [](client_set_data& record) { record.set_max_level(-5); }, false},
        {"negative stars", withLevel(1, -7), false},
        {"more than three stars", withLevel(1, 9), false},
        {"a negative score", withLevel(1, 2, -1), false},
        {"a negative level number", withLevel(-1, 2), false},
        {"a level listed 1,000 times",
         [&](client_set_data& record) {
             // Each copy would be accepted by itself; it is the repetition that makes the record
             // refused.
             for (int copy = 0; copy < 1000; ++copy) withLevel(7, 1)(record);
         },
         false},
        {"a negative boost count",
         [](client_set_data& record) {
             boost_info& boost = *record.add_boosts();
             boost.set_id(1);
             boost.set_count(-3);
         },
         false},
    };
    Client client(*backend);
    client.Play();
    for (const auto& [what, fill, isKept] : cases) {
        // Stores a known good record before each case. A refused report must leave this 5 in place
        // and not the 6 it carries.
        client.ReportLevel(5);
        message_proto_client_setting_rpt report;
        report.mutable_set_data()->set_max_level(6);
        // Runs after the level is set, so the cases about the level itself replace the 6.
        fill(*report.mutable_set_data());
        client.Tell(MSGID::proto_client_setting_rpt, report);
        if (isKept) {
            EXPECT_THAT(client.inbox, testing::IsEmpty()) << what;
            // Compared as bytes, so an accepted record must come back whole, without being trimmed
            // or mixed with the one before it.
            EXPECT_EQ(client.UserData().set_data().SerializeAsString(), report.set_data().SerializeAsString())
                << what;
        } else {
            EXPECT_EQ(client.PushedError(), error_data_abnormal) << what;
            EXPECT_EQ(client.UserData().set_data().max_level(), 5) << what;
        }
    }
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("refused the progress record of player 1")));
}

TEST_F(Gateway, ADamagedPlayerFileIsSetAsideAndAFreshOneServes) {
    {
        // Stays in a block of its own so that the session ends before the backend is closed below.
        Client client(*backend);
        client.Play();
    }
    // Closes the database, so that the file can be read complete and then overwritten while
    // nothing has it open.
    backend.reset();
    // Already there before the restarts. It must get the owner's permissions too, and it does not
    // shift the numbering, which still starts at 1.
    const fs::path olderCopy = folder.Write("players.db.damaged-9", "an older version left it open");
    fs::permissions(olderCopy, fs::perms::all);
    int number = 0;
    // The copies are all made from the healthy file, which is read once before the first round
    // overwrites it.
    for (const std::string& damage : DamagedCopies(folder.Read("players.db"))) {
        folder.Write("players.db", damage);
        fs::permissions(folder.Path() / "players.db", fs::perms::all);
        Restart();
        // The damaged file is kept byte for byte under the next free number, so nothing that might
        // be recovered is lost. The number is raised here for the checks that follow.
        EXPECT_EQ(folder.Read("players.db.damaged-" + std::to_string(++number)), damage);
        EXPECT_THAT(log,
                    testing::Contains(testing::HasSubstr("players.db.damaged-" + std::to_string(number))));
        for (const fs::path& file : {folder.Path() / "players.db", olderCopy}) {
            EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        }
        Client client(*backend);
        client.Play();
        // The first player of an empty database gets 1. Had the earlier player survived, a new
        // guest would have a higher uid.
        EXPECT_EQ(client.uid, 1U);
        backend.reset();
    }
}

TEST_F(Gateway, NonsenseIsDroppedAndLosesNothing) {
    Client client(*backend);
    client.Play();
    client.ReportLevel(5);

    // In turn: no bytes at all, half an id, the id 65535 with no body, and the id 0x2B15 with a
    // field that claims 127 bytes and has none. None of the texts contains a zero byte, which
    // would end it early.
    for (const char* bytes : {"", "\x11", "\xFF\xFF", "\x15\x2B\x0A\x7F"}) client.session.Receive(bytes);
    // One line for each frame, and the login before them logged nothing.
    EXPECT_THAT(log, testing::SizeIs(4));
    EXPECT_THAT(client.inbox, testing::IsEmpty());

    message_proto_client_setting_rpt report;
    // A report without any record is refused, not taken as an empty record that would wipe the
    // stored one.
    client.Tell(MSGID::proto_client_setting_rpt, report);
    EXPECT_EQ(client.PushedError(), error_data_abnormal);
    // An empty entry takes 2 bytes, so this is a report of about 1.2 MB. After login it is
    // answered with an error, while an oversized frame before login is dropped without one.
    for (int i = 0; i < 600'000; ++i) report.mutable_set_data()->add_levels();
    client.Tell(MSGID::proto_client_setting_rpt, report);
    EXPECT_EQ(client.PushedError(), error_data_abnormal);
    EXPECT_EQ(client.UserData().set_data().max_level(), 5);
}

}  // namespace
}  // namespace qb::service
