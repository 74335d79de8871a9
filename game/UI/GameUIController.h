#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Pool/ObjectPool.h"
#include "game/UI/TopBarRow.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

class CategoryData;
class PackData;
class UIAnimation;

// Drives the screens around the puzzle and the shared top bar: the home screen's play button and points,
// the pack list with its chapters, the level list of one chapter, the top bar's texts and buttons on each
// screen, the hint prices, the targeted-hint indicator and the background cross-fade.
class GameUIController : public SingleComponent<GameUIController> {
  public:
    static constexpr const char* PackPoolName = "pack_item_pool_container";
    static constexpr const char* CategoryPoolName = "category_item_pool_container";
    static constexpr const char* LevelPoolName = "level_item_pool_container";

    // Configured.
    engine::Handle<engine::Text> intelligencePointsText;
    engine::Handle<engine::GameObject> playBtn;
    engine::Handle<engine::Text> playBtnText;
    engine::Handle<engine::Image> backgroundImg;
    float bgFadeDuration = 0.35f;
    // Row and tile templates (inactive objects built by prefabs).
    engine::Handle<engine::GameObject> packItemUI;
    engine::Handle<engine::GameObject> chapterUI;
    engine::Handle<engine::GameObject> levelPrev;
    engine::Handle<engine::RectTransform> packsListContainer;
    engine::Handle<engine::RectTransform> levelsListContainer;
    engine::Handle<engine::Text> coinsSingleHintText;
    engine::Handle<engine::Text> coinsMultiHintText;
    engine::Handle<engine::Text> coinsTargetHintText;
    engine::Color hintChooseIconNormalColor = engine::Color::White();
    engine::Color hintChooseIconActiveColor = engine::Color::White();
    engine::Handle<engine::Graphic> hintChooseIcon;
    engine::Handle<engine::GameObject> hintChooseOverlay;
    engine::Handle<engine::GameObject> topBarBackBtn;
    engine::Handle<engine::GameObject> topBarSettingBtn;
    engine::Handle<engine::GameObject> topBarNoteBtn;
    engine::Handle<engine::Text> topBarPackageText;
    engine::Handle<engine::Text> topBarChapterText;
    engine::Handle<engine::Text> topBarLevelInfoText;
    // What the top bar does on each screen.
    std::vector<TopBarRow> topBarRows;

    // State.
    std::unique_ptr<ObjectPool> packItemUIPool;
    std::unique_ptr<ObjectPool> categoryItemUIPool;
    std::unique_ptr<ObjectPool> levelItemUIPool;
    PackData* selectedPackInfo = nullptr;
    CategoryData* selectedCategoryInfo = nullptr;
    engine::Handle<engine::Image> backgroundCopy;

    // Called by the gameplay controller.
    void UpdateGameUI();
    void OnNewLevelStart();
    void UpdatePlayerTargetHint();
    // The hint buttons' prices, as the hints would charge them now.
    void ShowHintPrices();

    // Bound to controls.
    void OnMainScreenPlayBtnClicked();
    void OnThemeScreenClicked();
    void PlayTopBarAnimt(UIAnimation& anim);
    void SetBackgroundSprite(const engine::Sprite& backgroundSprite);

    // Told by the screen manager.
    void OnScreenShow(const std::string& screenId);
    void OnSwitchScreens(const std::string& fromScreenId, const std::string& toScreenId);

    // The pack list and the level list of the selected chapter.
    void UpdatePackageListItems();
    void OnChapterSelected(PackData& pack, int chapterIndex);
    void UpdateLevelList();
    void OnLevelItemSelected(int index);

  protected:
    void Start() override;

  private:
    // Opens the level list of the selected chapter, unless another chapter was chosen since (`serial`) or the
    // player has left the screen it was chosen on.
    void OpenLevelList(int serial, const std::string& fromScreen);
    // Counts chapter selections, so a list whose levels arrive late opens only for the last one.
    int chapterSerial = 0;
    // The pack list keeps rows only for the packs in view; these make, give back and measure them.
    engine::RectTransform* TakePackRow(int packIndex);
    void GivePackRowBack(engine::RectTransform& row);
    float PackRowHeight(PackData& pack);
    void ShowPointsAndPlayButton();
    void SelectActiveLevel();
    // Scrolls the pack list back to where the player left it for a chapter's levels, or else to the chapter
    // of the level they play next, near the top of the view.
    void ScrollPackList();
    // The scroll that shows the chapter's row at the top of the view (the pack's row while it has none).
    float ScrollToChapter(int packIndex, int chapterIndex) const;
    const TopBarRow* TopBarRowOf(const std::string& screenId) const;
    void ShowActiveLevelTitle();

    // Height of a pack row by its number of chapters; 0 while not measured.
    std::vector<float> packRowHeights;
    // Where the pack list stood when the player opened a chapter's levels: coming back, it stands there
    // again.
    std::optional<float> packListReturnY;
    bool returningToPackList = false;
};

}  // namespace Ferlo
