/*
 * Shows and hides the text strip by animating its vertical scale between 0 and 1. Resize sets up
 * each animation, and callers add what differs, such as a finish callback, before Play. Short
 * notices return to the home position first and switch the object off at the end; guide lines
 * leave it active and chain a shrink into a grow.
 */
#include "game/Manager/InfoBanner.h"

#include "engine/core/Log.h"
#include "game/Admob/AdmobManager.h"
#include "game/Theme/UIAnimation.h"

namespace Ferlo {

namespace {

using BannerAnimation = Bramwick::UIAnimation;

// Every banner animation grows or shrinks the strip vertically and accelerates into its change.
BannerAnimation& Resize(engine::RectTransform& rect, float from, float to, float duration, float delay) {
    BannerAnimation& a = BannerAnimation::ScaleY(rect, from, to, duration);
    a.style = BannerAnimation::Style::EaseIn;
    a.startDelay = delay;
    a.startOnFirstFrame = false;
    a.OnAnimationFinished = nullptr;
    return a;
}

}  // namespace

void InfoBanner::RestoreHome() {
    if (!homeKnown) {
        home = RectT().AnchoredPosition();
        homeKnown = true;
    }
    RectT().SetAnchoredPosition(home);
}

void InfoBanner::ShowBannerInfoBeside(const std::string& text, const engine::RectTransform& item) {
    // This comes first so that the home position is recorded before the strip is moved below.
    ShowBannerInfo(text);
    engine::RectTransform& own = RectT();
    const engine::Rect at = item.WorldBounds();
    const float itemLow = at.YMin();
    const float itemHigh = at.YMax();
    const float half = own.WorldBounds().height / 2;
    const float gap = half / 3;
    // Room below means the whole strip above the banner ad, or the screen's lower edge.
    const AdmobManager* ads = AdmobManager::Instance();
    const float floor = ads && ads->BannerAdIsLoaded() ? ads->GetBannerAdHeight() : 0;
    // The strip is placed by its centre. With a height of 60, half is 30 and gap 10; beside an
    // item from 100 to 160 it goes to 60, its lower edge at 30. Over an ad 50 high that edge would
    // be too low, so it goes to 200.
    const float below = itemLow - gap - half;
    const float y = below - half >= floor ? below : itemHigh + gap + half;
    const engine::Vector3 now = own.Position();
    own.SetPosition({now.x, y, now.z});
}

void InfoBanner::ShowBannerInfo(const std::string& text) {
    RestoreHome();
    GetGameObject().SetActive(true);
    if (info) {
        info->SetText(text);
    }
    BannerAnimation& shrink = Resize(RectT(), 1, 0, 0.5f, 0.8f);
    // The notice is readable at full height for the whole pause.
    shrink.startOnFirstFrame = true;
    shrink.OnAnimationFinished = [](engine::GameObject& banner) {
        // Full height is put back before hiding, so the strip is not left flat for its next use.
        engine::Vector3 scale = banner.Transform().LocalScale();
        scale.y = 1;
        banner.Transform().SetLocalScale(scale);
        banner.SetActive(false);
    };
    shrink.Play();
}

void InfoBanner::ShowInfoBannerLongTime(const std::string& text, float delay) {
    GetGameObject().SetActive(true);
    if (info) {
        info->SetText(text);
    }
    BannerAnimation& grow = Resize(RectT(), 0, 1, 0.5f, delay);
    // Nothing of the new line shows before it grows.
    grow.startOnFirstFrame = true;
    grow.Play();
}

void InfoBanner::ShowNextSwipeGuide(const std::string& text) {
    BannerAnimation& shrink = Resize(RectT(), 1, 0, 0.25f, 0);
    // The callback runs after this call has returned, so it holds a handle, checked in case the
    // banner is gone by then, and its own copy of the text.
    engine::Handle<InfoBanner> self(this);
    shrink.OnAnimationFinished = [self, text](engine::GameObject&) {
        engine::Log::Info("text:  " + text);
        if (InfoBanner* banner = self.Get()) {
            banner->ShowInfoBannerLongTime(text, 0.3f);
        }
    };
    shrink.Play();
}

void InfoBanner::HideInfoBanner() {
    Resize(RectT(), 1, 0, 0.5f, 0.25f).Play();
}

}  // namespace Ferlo
