#pragma once

#include "engine/core/GameObject.h"

namespace Ferlo {
class AdmobManager;
class RewardAdGrantedPopup;
class RewardButton;
}  // namespace Ferlo

namespace scene {

// The round "free coins" button that plays a rewarded video, built hidden at the centre of `parent` (move
// it where it belongs): a video icon with a "+50" badge.
Ferlo::RewardButton& BuildRewardButton(engine::GameObject& parent);

// The object "AdmobManager" under `managers`, with the game's ad units; it shows `rewardButton` (may be
// null) while a rewarded video is ready.
Ferlo::AdmobManager& BuildAds(engine::GameObject& managers, Ferlo::RewardButton* rewardButton);

// "reward_ad_granted": announces a rewarded video's coins; built closed into the popup layer.
Ferlo::RewardAdGrantedPopup& BuildRewardAdGrantedPopup(engine::GameObject& popups);

}  // namespace scene
