/*
 * Holds what the random player can do. Act draws one action by weights that depend on what is on
 * the screen, then lets a moment pass. The actions send scripted input to the headless world and
 * step frames so that the game takes it in. Left clicks pass through Click(Vec2), which rations
 * the deletion of the account; Drag presses the pointer itself and so has a guard of its own.
 */
#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/kinds/item_time_bomb.h"
#include "game/screens/menus/setting_panel.h"
#include "monkey.h"
#include "playtest/game_driver.h"
#include "playtest/players.h"

namespace qb::monkey {
namespace {

using Type = InputEvent::Type;

constexpr Vec2i kSizes[] = {{540, 960},  {540, 960},  {480, 1040},  {768, 1024},
                            {1024, 768}, {1280, 720}, {2560, 1080}, {160, 160}};
// Repeats act as weights: Escape has five of the ten places, so about half the keys are the back
// key.
constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::Escape,    Key::Escape, Key::Escape,
                         Key::Return, Key::Space,  Key::Backspace, Key::Left,   Key::Delete};
constexpr const char* kCodes[] = {"WELCOME", "orchard", "nonsense", " ", "果园\n'\"{}%s", "\xff\xc3"};
constexpr float kPauseSeconds[] = {0, 2, 40, 900, 4000, 90000};
constexpr float kLongestOutage = 120;
// A request that a cut has broken is reported within this time.
constexpr double kLineErrorSeconds = 60;
constexpr int kClickFrames = 2;

// Without a setting panel, or with nothing under the point, the answer is false. Otherwise a hit
// on anything inside `confirm` counts, labels included.
bool DeletesAccount(Vec2 point) {
    const Ref<SettingPanel> panel = Scene::FindFirst<SettingPanel>();
    const Ref<SceneObject> hit = panel ? Ui::HitTest(point) : nullptr;
    return hit && panel->confirm->Object().Contains(*hit);
}

}  // namespace

void Monkey::Act() {
    struct Action {
        void (Monkey::*run)();
        int weight;
    };
    const bool inLevel = IsOnBareBoard();
    const Action actions[] = {
        {&Monkey::ClickControl, inLevel ? 10 : 45},
        {&Monkey::PlayOn, inLevel ? 35 : 12},
        {&Monkey::UseUpLimit, inLevel ? 3 : 0},
        {&Monkey::TypeCode, Scene::FindFirst<TextField>() ? 40 : 0},
        {&Monkey::ClickAnywhere, 10},
        {&Monkey::Drag, 10},
        {&Monkey::Wait, 8},
        {&Monkey::PressKey, inLevel ? 2 : 5},
        {&Monkey::Resize, 3},
        {&Monkey::LoseFocus, 2},
        {&Monkey::Pause, 2},
        {&Monkey::CutConnection, 1},
    };
    // Each action gets as many lots as its weight, and 0 leaves it out. On a bare board without a
    // text field there are 86 lots, 35 of them for PlayOn.
    std::vector<const Action*> lots;
    for (const Action& action : actions) lots.insert(lots.end(), action.weight, &action);

    // Drawing has faults of its own to find, but is too slow for every frame.
    world->outside.display.visible = true;
    (this->*random.Pick(lots)->run)();
    ++tally["actions"];
    // Often no time at all, so that things are hit while they open and close.
    Idle(std::pow(random.Value(), 2));
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void Monkey::Click(Vec2 point) {
    if (DeletesAccount(point)) {
        // One such click in four goes through, and none when the account must last for the whole
        // run.
        if (options.oneLaunch || !OneIn(4)) return;
        // Tells the handler that Launch subscribes that the settings are wiped on purpose, so that
        // it clears the journal too.
        deletionAsked = true;
    }
    world->outside.input.Click(point);
    Step(kClickFrames);
}

void Monkey::Click(const Spot& control) {
    // The path is read before the click, since the click may destroy the control.
    Note("click " + control.object->Path());
    ++clicks[control.object->Path()];
    Click(control.point);
}

// Of two controls it takes the one it knows less, which leads it into the corners of the menus.
void Monkey::ClickControl() {
    const std::vector<Spot> controls = ReachableControls();
    if (controls.empty()) return;
    // A look-up enters an unknown path with 0, so that the report also lists controls that were
    // offered and not taken.
    const auto timesClicked = [&](const Spot& spot) { return clicks[spot.object->Path()]; };
    const Spot first = random.Pick(controls), second = random.Pick(controls);
    const Spot control = timesClicked(second) < timesClicked(first) ? second : first;
    Click(control);
    // The second click goes to the point and not to the control, which may be gone by now; it hits
    // whatever has taken its place.
    if (OneIn(6)) Click(control.point);
}

void Monkey::ClickAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("click at {:.0f} {:.0f}", point.x, point.y));
    if (OneIn(10)) world->outside.input.Click(point, MouseButton::Right);
    Click(point);
}

void Monkey::Drag() {
    platform::ScriptedInput& input = world->outside.input;
    const Vec2 from = AnyPoint();
    // The difference of two points can lead in any direction, and the end may lie off the screen.
    const Vec2 to = from + (AnyPoint() - AnyPoint()) * random.Value();
    // A short drag can act as a click, so none may begin where the account is deleted.
    if (DeletesAccount(from)) return;
    Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    input.Press(from);
    Step();
    // One time in four something else happens while the pointer is still held down, such as a
    // resize or a pause in mid-drag.
    if (OneIn(4))
        (this->*random.Pick(std::array{&Monkey::PressKey, &Monkey::Resize, &Monkey::Pause, &Monkey::Wait}))();
    input.MoveTo(to);
    Step(random.Range(1, 10));
    input.Release(to);
    if (OneIn(4)) input.Send({Type::Scroll, {0, random.Range(-20.f, 20.f)}});
    Step();
}

void Monkey::PressKey() {
    // There the back key quits, and little else would be seen.
    if (IsOnBareMap() && !OneIn(20)) return;
    const Key key = random.Pick(kKeys);
    Note(fmt::format("key {}", static_cast<int>(key)));
    world->outside.input.Tap(key);
    Step(kClickFrames);
}

// Needs a TextField in the scene: Act gives this a weight of 0 without one, and `field` is used
// unchecked.
void Monkey::TypeCode() {
    Note("type a code");
    // One time in four the old text stays, and the new code is added to it.
    if (const Ref<TextField> field = Scene::FindFirst<TextField>(); !OneIn(4)) field->SetText("");
    for (const Spot& control : ReachableControls()) {
        // The list was made before the first click, which may have destroyed controls further
        // down, hence the test for null.
        if (control.object && control.object->GetComponent<TextField>()) Click(control);
    }
    world->outside.input.TypeText(random.Pick(kCodes));
    Step();
}

void Monkey::Resize() {
    const Vec2i size =
        OneIn(4) ? Vec2i{random.Range(160, 2000), random.Range(160, 2000)} : random.Pick(kSizes);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    ++tally["resizes"];
    world->outside.display.size = size;
    Step();
}

void Monkey::LoseFocus() {
    Note("lose the focus");
    world->outside.input.Send({Type::FocusLost});
    Idle(random.Range(0.f, 3.f));
    world->outside.input.Send({Type::FocusGained});
    Step();
}

void Monkey::Pause() {
    const float seconds = random.Pick(kPauseSeconds);
    Note(fmt::format("pause for {} s", seconds));
    ++tally["pauses"];
    for (const Type event : {Type::FocusLost, Type::Pause}) world->outside.input.Send({event});
    Step();
    // Moves the game's clock but not `now`. A pause of 90000 s, or 25 hours, thus brings the next
    // day without using up the minutes of the run.
    world->Sleep(seconds);
    for (const Type event : {Type::Resume, Type::FocusGained}) world->outside.input.Send({event});
    Engine::Current().PollInput();
    Step();
}

void Monkey::CutConnection() {
    // Three times in four the outage is 0: the connections break, but the service stays up and can
    // be reached again at once.
    const float outage = OneIn(4) ? random.Range(0.f, kLongestOutage) : 0;
    Note(fmt::format("cut the connection for {:.0f} s", outage));
    ++tally["connections cut"];
    // A new cut never shortens an outage. With 50 s still to go, a cut of 10 s leaves the 50 as
    // they are.
    serviceReturns = std::max(serviceReturns, now + outage);
    // CheckLog forgives connection errors up to this time.
    lineErrorsEnd = serviceReturns + kLineErrorSeconds;
    if (outage > 0) world->StopService();
    world->DropConnections();
}

void Monkey::Wait() {
    Idle(random.Range(0.f, OneIn(20) ? 60.f : 4.f));
}

// Random clicks alone would never win a level.
void Monkey::PlayOn() {
    // Goes one stage further from wherever the game is: from the map into a level, from a menu on
    // through "Play", and on a board through a few moves.
    if (IsOnBareMap()) {
        const std::vector<Spot> levels = ReachableLevels();
        // No open level is in view, and a drag may bring one there.
        if (levels.empty()) return Drag();
        // The levels come lowest first, so the last is the furthest one in view. Mostly taking
        // that one leads the player onwards.
        const Spot level = OneIn(3) ? random.Pick(levels) : levels.back();
        Note("click " + level.object->name);
        Click(level.point);
        Idle(random.Value());
    }
    for (const Spot& control : ReachableControls()) {
        if (control.object->name == "Play") return Click(control);
    }
    for (int left = random.Range(1, 6); left > 0; --left) {
        // Also ends when a menu covers the board, since no move would come then. If the time runs
        // out instead, the next line gives up.
        Await(random.Range(0.f, 10.f), [] { return !IsOnBareBoard() || playtest::PlayerMayMove(); });
        if (!IsOnBareBoard() || !playtest::PlayerMayMove() || !MakeMove()) return;
    }
}

// With all its boosts and restarts it would seldom see a level lost.
void Monkey::UseUpLimit() {
    if (!playtest::PlayerMayMove()) return;
    Note("leave one move or second");
    const Ref<itemTimeBomb> bomb = Scene::FindFirst<itemTimeBomb>();
    // A reference, so that the game's own counter changes. The minimum only ever lowers it: 12
    // becomes 1, and 0 stays 0.
    int& left = bomb && OneIn(2) ? bomb->timer : LevelManager::THIS->levelData->limit;
    left = std::min(left, 1);
}

bool Monkey::MakeMove() {
    const std::vector<playtest::Swap> swaps = playtest::OfferedSwaps();
    if (swaps.empty()) return false;
    const playtest::Swap swap = playtest::ChooseSwap(playtest::Player::greedy, swaps, random);
    Note(
        fmt::format("swap [{}, {}] to [{}, {}]", swap.from->col, swap.from->row, swap.to->col, swap.to->row));
    playtest::DragPiece(world->outside.input, *swap.from, *swap.to);
    // Gives the game the frames in which the drag is carried out, so that callers can look at its
    // outcome afterwards.
    Step(playtest::kDragFrames);
    return true;
}

}  // namespace qb::monkey
