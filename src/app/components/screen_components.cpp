/*
 * Registers the component types of the game's screens, from boosts, ads and rewards to the map,
 * sound and effects. The types stand in runs that roughly match the include folders, though the
 * runs follow another order than the includes. The function only adds types to the registry;
 * RunApplication calls it, through AddAllComponents, before the engine is built.
 */
#include "app/components/components.h"

#include "engine/resources/component_registry.h"
#include "game/screens/ads/ads_manager.h"
#include "game/screens/ads/consent.h"
#include "game/screens/ads/house_ads.h"
#include "game/screens/ads/video_buttons.h"
#include "game/screens/boosts/boost_animation.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/boosts/boost_shop.h"
#include "game/screens/economy/gem_packs.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/economy/reward_icon.h"
#include "game/screens/effects/expl_around.h"
#include "game/screens/effects/item_anim_events.h"
#include "game/screens/effects/lightning.h"
#include "game/screens/effects/particle_sorting.h"
#include "game/screens/effects/splash_particles.h"
#include "game/screens/effects/trail_effect.h"
#include "game/screens/localization/language_selection_game.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/localization/localize_text.h"
#include "game/screens/map/background.h"
#include "game/screens/map/character_anim.h"
#include "game/screens/map/level.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/map/map_camera.h"
#include "game/screens/map/path.h"
#include "game/screens/map/scenery/map_road.h"
#include "game/screens/map/scenery/map_scenery.h"
#include "game/screens/map/static_map_play.h"
#include "game/screens/map/waypoints_mover.h"
#include "game/screens/menus/animation_event_manager.h"
#include "game/screens/menus/custom_outline.h"
#include "game/screens/menus/gui_events.h"
#include "game/screens/menus/gui_utils.h"
#include "game/screens/menus/level_words.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/menus/pre_failed.h"
#include "game/screens/menus/setting_panel.h"
#include "game/screens/online/events_listener.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/online/server_time.h"
#include "game/screens/rewards/bonus_spin.h"
#include "game/screens/rewards/bonus_spin_button.h"
#include "game/screens/rewards/cdkey_panel.h"
#include "game/screens/rewards/daily_reward.h"
#include "game/screens/rewards/reward_wheel.h"
#include "game/screens/sound/button_click_sound.h"
#include "game/screens/sound/music_base.h"
#include "game/screens/sound/sound_base.h"
#include "game/screens/timers/gems_add_counter.h"
#include "game/screens/timers/lifes_add_counter.h"
#include "game/screens/timers/timer_labels.h"

namespace qb {

void AddScreenComponents(ComponentRegistry& registry) {
    registry.Add<BoostAnimation>();
    registry.Add<BoostIcon>();
    registry.Add<BoostShop>();
    registry.Add<AdsManager>();
    // GDPR and PrivacyButton have no header named after them, nor do ShowAdsByButton and
    // VideoButtonMap below. They depend on the other includes.
    registry.Add<GDPR>();
    registry.Add<HouseAds>();
    registry.Add<PrivacyButton>();
    registry.Add<ShowAdsByButton>();
    registry.Add<VideoButtonMap>();
    registry.Add<BonusSpin>();
    registry.Add<BonusSpinButton>();
    registry.Add<CDKEYPanel>();
    registry.Add<DailyReward>();
    // DailyReward and DayReward are two separate types, and each needs its own line.
    registry.Add<DayReward>();
    registry.Add<RewardWheel>();
    registry.Add<Tongue>();
    // The doubled S belongs to the type's name, although the header is called gems_add_counter.h.
    // LIFESAddCounter likewise keeps its capitals.
    registry.Add<GemsSAddCounter>();
    registry.Add<LIFESAddCounter>();
    registry.Add<LifeShop>();
    registry.Add<LifeTimerDouble>();
    // This one stands apart from the other menu types, though its header is in the menus folder.
    registry.Add<GUIUtils>();
    registry.Add<InitScript>();
    registry.Add<PurchaseFulfillment>();
    registry.Add<QuillberryPacks>();
    registry.Add<RewardIcon>();
    registry.Add<AnimationEventManager>();
    registry.Add<CustomOutline>();
    registry.Add<GUIEvents>();
    registry.Add<MenuReference>();
    // PopupWords and Taptoskip are further types without a header of their own name.
    registry.Add<PopupWords>();
    registry.Add<PreFailed>();
    registry.Add<SettingPanel>();
    registry.Add<Taptoskip>();
    registry.Add<LanguageSelectionGame>();
    registry.Add<LocalizationManager>();
    registry.Add<LocalizeText>();
    registry.Add<Background>();
    registry.Add<BackgroundsForStaticMap>();
    registry.Add<CharacterAnim>();
    registry.Add<IdleCircleMapEffect>();
    // Level and MapLevel are different types; registering one does not cover the other.
    registry.Add<Level>();
    registry.Add<LevelsMap>();
    registry.Add<MapCamera>();
    registry.Add<MapLevel>();
    registry.Add<MapRoad>();
    registry.Add<MapScenery>();
    // A component type, not the std::filesystem::path that the asset roots use.
    registry.Add<Path>();
    registry.Add<StaticMapPlay>();
    registry.Add<WaypointsMover>();
    registry.Add<EventsListener>();
    // Its kUserIdKey is also one of the settings keys that IsWorthACopy picks out, so a change to
    // that key reaches the save file too.
    registry.Add<NetworkManager>();
    registry.Add<ServerTime>();
    registry.Add<ButtonClickSound>();
    // MusicBase and SoundBase are registered themselves, in spite of the Base in their names.
    registry.Add<MusicBase>();
    registry.Add<SoundBase>();
    registry.Add<ExplAround>();
    registry.Add<ItemAnimEvents>();
    registry.Add<Lightning>();
    registry.Add<ParticleSorting>();
    registry.Add<SplashParticles>();
    registry.Add<TrailEffect>();
}

}  // namespace qb
