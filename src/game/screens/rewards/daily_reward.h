#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "protocol/link/screen_links.h"

namespace qb {

class Image;
class Label;

// One day's cell in the daily reward's window.
class DayReward : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPassedDay();
    void SetCurrentDay(bool taken);
    void SetDayAhead();
    // The day's gems: what the cell shows is what it pays.
    std::optional<int> Amount() const;

private:
    void OnEnable() override;

    void SetLook(Sprite background, Color countColor, bool checked);

    int day = 1;
    Ref<Label> count, textday;
    Ref<Image> image;
    Ref<SceneObject> check;
    Sprite CurrentDay, AheadDay, PassedDay;
    Color colorCurrent, colorPassed, colorAhead;
};

// The seven-day sign-in bonus. The server counts the days; the gems are paid when it has granted one.
class DailyReward : public Component, public DailyAwardListener {
public:
    void Describe(Fields& fields) override;

    void Ok();
    // Asks for twice the gems, after a video.
    void VideoOk();
    void OkSuccess(bool video) override;
    void Show(bool show) { Object().SetActive(show); }

private:
    void OnEnable() override { CheckDaily(); }

    void CheckDaily();
    void ShowAmount(int gems);

    std::vector<Ref<DayReward>> days;
    Ref<Label> description;
    Ref<SceneObject> ok, videoOk;
    int currentDay = 0;  // an index into `days`
};

}  // namespace qb
