#pragma once

#include <vector>

#include "engine/base/event.h"

// What the routines of a level can co_await. Each takes its snapshot of the current board when it is made.
namespace qb {

class AnimateItems;
class Item;
class SceneObject;
struct Delays;

// Hands the pieces to the destroying pipeline, and lasts until it has gone through them.
class WaitWhileDestroyPipeline : public Tracked {
public:
    explicit WaitWhileDestroyPipeline(const std::vector<Ref<Item>>& destroyItems);
    WaitWhileDestroyPipeline(const std::vector<Ref<Item>>& destroyItems, const Delays& delays);
    bool keepWaiting() const { return !currentDestroyFinished; }

private:
    bool currentDestroyFinished = false;
};

// Lasts while a piece is being destroyed. After a second, the pieces still at it are destroyed anew.
class WaitWhileDestroying {
public:
    WaitWhileDestroying();
    bool keepWaiting();

private:
    double startTime;
    std::vector<Ref<Item>> items;
};

// Lasts while a piece falls. Pieces that appear later are not watched.
class WaitWhileFall {
public:
    WaitWhileFall();
    bool keepWaiting() const;

private:
    std::vector<Ref<Item>> items;
};

// Lasts until the goals now in the air have reached the targets panel.
class WaitWhileCollect {
public:
    WaitWhileCollect();
    bool keepWaiting() const;

private:
    std::vector<Ref<AnimateItems>> items;
};

// Lasts while every object of the list is gone, so one live object ends it at the first check.
class WaitForListNull {
public:
    explicit WaitForListNull(std::vector<Ref<SceneObject>> items) : items(std::move(items)) {}
    bool keepWaiting() const;

private:
    std::vector<Ref<SceneObject>> items;
};

// Ends at the first check.
class WaitForSecCustom {
public:
    bool keepWaiting() const { return false; }
};

// Lasts until the event is next raised.
class WaitForEvent : public Tracked {
public:
    explicit WaitForEvent(Event<>& event);
    bool keepWaiting() const { return !raised; }

private:
    bool raised = false;
};

class WaitForNextMove : public WaitForEvent {
public:
    WaitForNextMove();
};

class WaitForSubLevelChange : public WaitForEvent {
public:
    WaitForSubLevelChange();
};

}  // namespace qb
