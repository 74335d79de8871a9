/*
 * Builds a small scene by hand: five screens under one canvas, then a popup layer with three
 * dialogs, and the two managers that are handed these objects. The tests then work through the
 * managers by id, once a first frame has run.
 */
#include "PlainScreensFixture.h"

#include <string>

#include "scene/PopupScene.h"

namespace Ferlo {

PlainScreensFixture::PlainScreensFixture() {
    // Lives until the constructor returns, so the whole scene is put together within one batch.
    engine::Scene::LoadBatch batch(h.GetScene());
    engine::GameObject& canvas = h.CreateCanvas();
    engine::GameObject& managers = h.GetScene().CreateObject("Managers");
    for (const char* id : {"main", "pack", "level", "game", "themeScreen"}) {
        engine::GameObject& object = h.GetScene().CreateObject(std::string(id) + "Screen", &canvas);
        object.Transform().Stretch();
        auto& screen = object.AddComponent<Screen>();
        screen.screenId = id;
        const bool swipe = std::string(id) == "pack" || std::string(id) == "level";
        // Showing and hiding get the same transition, whose 0.3 seconds fit within the half second
        // that Settle runs.
        for (TransitionInfo* transit : {&screen.showTransit, &screen.hideTransit}) {
            transit->animate = true;
            transit->animationType = swipe ? TransitionInfo::Type::Swipe : TransitionInfo::Type::Fade;
            transit->animationDuration = TransitionSeconds;
        }
        // One manager serves all the screens: the first pass creates it and later passes only
        // append to its list.
        if (!manager) {
            manager = &managers.AddComponent<ScreensManager>();
        }
        manager->screensList.emplace_back(&screen);
    }

    popupsLayer = &h.GetScene().CreateObject("Popups", &canvas);
    popupsLayer->Transform().Stretch();
    notEnoughCoins = &scene::BuildNotEnoughCoinsPopup(*popupsLayer);
    rateUs = &scene::BuildRateUsPopup(*popupsLayer, "https://rate.example/game");
    scene::PopupFrame frame = scene::BuildPopupFrame(*popupsLayer, "StickyPopup", {600, 400});
    sticky = &frame.root->AddComponent<Popup>();
    scene::ConfigurePopup(*sticky, frame);
    sticky->canAndroidBackClosePopup = false;
    pops = &managers.AddComponent<PopsManager>();
    // These ids are what the tests pass to ShowPop.
    pops->popInfos = {{"not_enough_coins", notEnoughCoins}, {"RateUs", rateUs}, {"sticky", sticky}};
}

}  // namespace Ferlo
