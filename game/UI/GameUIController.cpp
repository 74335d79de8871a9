/*
 * Fills the menu screens and the top bar from the game controller's state and turns clicks into
 * level starts and screen changes. Start makes the row pools and listens to the screens manager: a
 * switch of screens sets the top bar and may rebuild the pack list, and a shown screen may refresh
 * the points. Picking a chapter stores the selected pack and chapter, waits for the level files
 * and then fills the level list, whose tiles begin a level. Pack rows are recycled, taken through
 * TakePackRow and returned through GivePackRowBack, so their heights are measured beforehand.
 */
#include "game/UI/GameUIController.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RecyclingList.h"
#include "game/Entity/CategoryData.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/PackItemUI.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/StreakEffect.h"
#include "game/UI/UIAnimation.h"
#include "game/Utils/Utils.h"

namespace Ferlo {

namespace {

// The player's chapter stands this far below the top of the pack list's view: the chapter before it (or the
// pack's title) shows above it.
constexpr float ChapterHeadroom = 200;
// A row that comes into view is laid out by the next frame.
constexpr float ChapterMeasureDelay = 0.05f;

// The distance from the top of `ancestor` down to the top of `object`, in the ancestor's units.
float TopWithin(const engine::RectTransform& object, const engine::RectTransform& ancestor) {
    // Going through screen space makes this work whatever parents and scales lie between the two.
    // Y grows upwards, so the way down is the ancestor's top minus the point: 500 - 380 gives 120.
    const engine::Vector2 top = ancestor.ScreenToLocal(object.LocalToScreen({0, object.GetRect().YMax()}));
    return ancestor.GetRect().YMax() - top.y;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    Utils::SetShown(object, shown);
}

void SetShown(const engine::Handle<engine::Text>& text, bool shown) {
    if (text) {
        text->GetGameObject().SetActive(shown);
    }
}

// Unchanged leaves the part as the screen before had it.
template <class T>
void SetShown(const engine::Handle<T>& part, TopBarRow::Show show) {
    if (show != TopBarRow::Show::Unchanged) {
        SetShown(part, show == TopBarRow::Show::Shown);
    }
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void ShowScreen(const std::string& id) {
    if (ScreensManager* screens = ScreensManager::Instance()) {
        screens->ShowScreen(id);
    }
}

// Gives null when no template is configured; the methods that fill the lists check for that before
// they take a row.
std::unique_ptr<ObjectPool> MakePool(engine::RectTransform& owner, const char* containerName,
                                     const engine::Handle<engine::GameObject>& rowTemplate) {
    engine::RectTransform& container = ObjectPool::CreatePoolContainer(owner, containerName);
    if (!rowTemplate) {
        return nullptr;
    }
    return std::make_unique<ObjectPool>(*rowTemplate, 1, container);
}

// A second picture over the first, drawn the same way, for the new picture to fade in on.
engine::Image& DuplicateAsChild(engine::Image& original) {
    engine::GameObject& owner = original.GetGameObject();
    engine::GameObject& copy = owner.GetScene().CreateObject(owner.Name() + "Copy", &owner);
    copy.Transform().Stretch();
    auto& image = copy.AddComponent<engine::Image>();
    image.SetType(original.GetType());
    image.SetPreserveAspect(original.PreserveAspect());
    // The copy lies over the original and would otherwise come between it and the pointer.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void GameUIController::Start() {
    packItemUIPool = MakePool(Transform(), PackPoolName, packItemUI);
    categoryItemUIPool = MakePool(Transform(), CategoryPoolName, chapterUI);
    levelItemUIPool = MakePool(Transform(), LevelPoolName, levelPrev);
    SelectActiveLevel();
    ShowHintPrices();
    ShowPointsAndPlayButton();
    UpdateGameUI();
    if (ScreensManager* screens = ScreensManager::Instance()) {
        // The listeners are not removed here, so they reach this object through a handle: once it
        // is gone the handle gives null and the call does nothing.
        engine::Handle<GameUIController> self(this);
        screens->OnShowingScreen.AddListener([self](const std::string& id) {
            if (GameUIController* ui = self.Get()) {
                ui->OnScreenShow(id);
            }
        });
        screens->OnSwitchingScreens.AddListener([self](const std::string& from, const std::string& to) {
            if (GameUIController* ui = self.Get()) {
                ui->OnSwitchScreens(from, to);
            }
        });
    }
}

void GameUIController::ShowPointsAndPlayButton() {
    const GamePlayController* controller = GamePlayController::Instance();
    if (!controller) {
        return;
    }
    SetText(intelligencePointsText, std::to_string(controller->GamePoints));
    // After the last level there is no next one for the button to start.
    SetShown(playBtn, !controller->IsLastLevelInGameFinished());
}

// Without an active level the earlier selection stays as it was.
void GameUIController::SelectActiveLevel() {
    const GamePlayController* controller = GamePlayController::Instance();
    if (controller && controller->CurrentActiveLevel) {
        selectedPackInfo = controller->CurrentActiveLevel->packInfo;
        selectedCategoryInfo = controller->CurrentActiveLevel->categoryInfo;
    }
}

void GameUIController::UpdateGameUI() {
    const GamePlayController* controller = GamePlayController::Instance();
    if (!controller || controller->IsLastLevelInGameFinished()) {
        return;
    }
    // With LastCompletedLevelNumber at 41 the button offers level 42, the same number
    // OnMainScreenPlayBtnClicked begins. After the last level the text is left alone, since
    // ShowPointsAndPlayButton hides the button.
    SetText(playBtnText, "PLAY LEVEL " + std::to_string(controller->LastCompletedLevelNumber + 1));
}

void GameUIController::ShowHintPrices() {
    const GamePlayController* controller = GamePlayController::Instance();
    if (!controller) {
        return;
    }
    SetText(coinsSingleHintText, std::to_string(controller->coinCostOfHint));
    SetText(coinsTargetHintText, std::to_string(controller->coinCostOfTargetHint));
    // The price of this hint may depend on the level, so the controller works it out while one is
    // active; the configured cost serves otherwise. This is why OnNewLevelStart shows the prices
    // again.
    const int multi = controller->CurrentActiveLevel
                          ? controller->MultiHintPrice(*controller->CurrentActiveLevel)
                          : controller->coinCostOfMultiHint;
    SetText(coinsMultiHintText, std::to_string(multi));
}

void GameUIController::OnNewLevelStart() {
    SelectActiveLevel();
    ShowHintPrices();
    ShowActiveLevelTitle();
    UpdateGameUI();
}

void GameUIController::OnMainScreenPlayBtnClicked() {
    GamePlayController* controller = GamePlayController::Instance();
    // A level that cannot start leaves the player where they are.
    if (controller && controller->BeginLevel(controller->LastCompletedLevelNumber + 1)) {
        ShowScreen(ScreenIds::Game);
    }
}

void GameUIController::OnThemeScreenClicked() {
    StreakEffect::SetActive(false);
    ShowScreen(ScreenIds::Themes);
}

// The first row with the id wins. Null means the screen has no row, and the callers then leave the
// top bar and the points as they are.
const TopBarRow* GameUIController::TopBarRowOf(const std::string& screenId) const {
    for (const TopBarRow& row : topBarRows) {
        if (row.screenId == screenId) {
            return &row;
        }
    }
    return nullptr;
}

void GameUIController::ShowActiveLevelTitle() {
    const GamePlayController* controller = GamePlayController::Instance();
    if (controller && controller->CurrentActiveLevel && controller->CurrentActiveLevel->levelData) {
        SetText(topBarLevelInfoText,
                "LEVEL " + std::to_string(controller->CurrentActiveLevel->levelData->GameLevelNumber));
    }
}

void GameUIController::OnSwitchScreens(const std::string& fromScreenId, const std::string& toScreenId) {
    // Noted before the early return below, so each switch replaces the answer of the one before.
    // ScrollPackList reads it later to choose between the place the player left and the chapter to
    // play next.
    returningToPackList = fromScreenId == ScreenIds::Levels && toScreenId == ScreenIds::Packs;
    // A word half spelled belongs to the visit of the level it was spelled on.
    if (const GamePlayController* controller = GamePlayController::Instance();
        controller && fromScreenId == ScreenIds::Game && controller->lettersWheel) {
        controller->lettersWheel->CancelSelection();
    }
    const TopBarRow* row = TopBarRowOf(toScreenId);
    if (!row) {
        return;
    }
    if (row->rebuildPackList) {
        UpdatePackageListItems();
    }
    SetShown(topBarNoteBtn, row->noteButton);
    SetShown(topBarBackBtn, row->backButton);
    SetShown(topBarLevelInfoText, row->levelText);
    SetShown(topBarPackageText, row->packText);
    SetShown(topBarChapterText, row->chapterText);
    // A text is filled only when its row shows it; one left Unchanged keeps its words as well as
    // its visibility.
    if (row->levelText == TopBarRow::Show::Shown) {
        ShowActiveLevelTitle();
    }
    if (row->packText == TopBarRow::Show::Shown && selectedPackInfo) {
        SetText(topBarPackageText, selectedPackInfo->packTitle);
    }
    if (row->chapterText == TopBarRow::Show::Shown && selectedCategoryInfo) {
        SetText(topBarChapterText, selectedCategoryInfo->displayTitle);
    }
}

void GameUIController::OnScreenShow(const std::string& screenId) {
    const TopBarRow* row = TopBarRowOf(screenId);
    if (row && row->refreshPoints) {
        ShowPointsAndPlayButton();
    }
}

void GameUIController::UpdatePackageListItems() {
    engine::RecyclingList* list =
        packsListContainer ? packsListContainer->GetGameObject().GetComponent<engine::RecyclingList>()
                           : nullptr;
    if (!packItemUIPool || !categoryItemUIPool || !list) {
        return;
    }
    // The list is cleared before the pools take everything back; otherwise it could still hold
    // rows that the pools are about to hand out anew.
    list->Clear();
    packItemUIPool->ReturnAllObjectsToPool();
    categoryItemUIPool->ReturnAllObjectsToPool();
    GamePlayController* controller = GamePlayController::Instance();
    if (!controller) {
        return;
    }
    engine::Handle<GameUIController> self(this);
    // Both callbacks have to be in place before SetItems, which asks for the rows in view.
    list->takeRow = [self](int packIndex) {
        GameUIController* ui = self.Get();
        return ui ? ui->TakePackRow(packIndex) : nullptr;
    };
    list->giveBack = [self](engine::RectTransform& row) {
        if (GameUIController* ui = self.Get()) {
            ui->GivePackRowBack(row);
        }
    };
    std::vector<float> heights;
    heights.reserve(controller->PackInfos().size());
    // Every height is needed up front, because the list has to place packs that have no row yet.
    for (PackData& pack : controller->PackInfos()) {
        heights.push_back(PackRowHeight(pack));
    }
    // Only the packs in view get a row now; the others get theirs as the list scrolls to them.
    list->SetItems(std::move(heights));
    // The scroll position is worked out from row tops and the container's height, so it is set a
    // moment after the list has been filled.
    Invoke(0.3f, [this] { ScrollPackList(); });
}

// Answers the list's request for the row of one pack; null when the index is out of range or no
// row can be had.
engine::RectTransform* GameUIController::TakePackRow(int packIndex) {
    GamePlayController* controller = GamePlayController::Instance();
    if (!controller || packIndex < 0 || size_t(packIndex) >= controller->PackInfos().size() ||
        !packsListContainer) {
        return nullptr;
    }
    auto* row = packItemUIPool->GetObject<PackItemUI>(*packsListContainer);
    if (!row) {
        return nullptr;
    }
    // The pack row borrows its chapter rows from the shared chapter pool, so whoever gives the row
    // back must return those too, as GivePackRowBack does.
    row->SetupPack(controller->PackInfos()[size_t(packIndex)], *categoryItemUIPool);
    engine::Handle<GameUIController> self(this);
    row->OnCategorySelected = [self](PackData& chosen, int chapterIndex) {
        if (GameUIController* ui = self.Get()) {
            ui->OnChapterSelected(chosen, chapterIndex);
        }
    };
    return &row->Transform();
}

void GameUIController::GivePackRowBack(engine::RectTransform& row) {
    // Its chapter rows go back to their own pool first; giving one back moves it out of the row.
    if (auto* pack = row.GetGameObject().GetComponent<PackItemUI>(); pack && pack->chapterListContent) {
        engine::GameObject& chapters = pack->chapterListContent->GetGameObject();
        // Taking the last child each time stays right while the list of children shrinks; an index
        // walking forwards would skip every second row.
        while (!chapters.Children().empty()) {
            categoryItemUIPool->ReturnObjectToPool(*chapters.Children().back());
        }
    }
    packItemUIPool->ReturnObjectToPool(row.GetGameObject());
}

float GameUIController::PackRowHeight(PackData& pack) {
    const size_t chapters = pack.categoryDatas.size();
    // The cache is indexed by the number of chapters, and 0 stands for not measured yet. The first
    // pack with 5 chapters is laid out and stored in entry 5; later packs with 5 chapters read it
    // from there.
    if (chapters < packRowHeights.size() && packRowHeights[chapters] > 0) {
        return packRowHeights[chapters];
    }
    // Rows differ only in their number of chapters: one row of each kind is laid out once to learn its
    // height.
    auto* row = packItemUIPool->GetObject<PackItemUI>(*packsListContainer);
    if (!row) {
        // This 0 is not stored, so the next pack of the same kind tries again.
        return 0;
    }
    row->SetupPack(pack, *categoryItemUIPool);
    // The row has only just been filled, so it is laid out at once: its preferred height is read
    // next, and then the row goes back to the pool.
    GetScene().Service<engine::LayoutSystem>().LayoutNow(row->Transform());
    const float height =
        engine::LayoutUtility::Measure(row->GetGameObject(), engine::RectTransform::Axis::Vertical).preferred;
    GivePackRowBack(row->Transform());
    // Taking the larger size keeps the entries already measured: with 6 entries, a pack of 2
    // chapters leaves the size at 6, while one of 8 raises it to 9.
    packRowHeights.resize(std::max(packRowHeights.size(), chapters + 1), 0.0f);
    packRowHeights[chapters] = height;
    return height;
}

void GameUIController::ScrollPackList() {
    GamePlayController* controller = GamePlayController::Instance();
    engine::RectTransform* list = packsListContainer.Get();
    if (!controller || !list) {
        return;
    }
    std::optional<float> y;
    // The saved position counts only on the way back from the level list. Both members are used up
    // here, so a later visit by another way goes to the chapter to play next.
    if (returningToPackList) {
        y = packListReturnY;
    }
    returningToPackList = false;
    packListReturnY.reset();
    // The chapter of the level played next; once every level is done, the last one.
    const int next = controller->LastCompletedLevelNumber + 1;
    const std::vector<PackData>& packs = controller->PackInfos();
    // The test of `y` does two jobs: it skips the search when a saved position was restored, and
    // it ends the outer loop once the inner one has found a chapter.
    for (size_t p = 0; !y && p < packs.size(); ++p) {
        const std::vector<CategoryData>& chapters = packs[p].categoryDatas;
        for (size_t c = 0; c < chapters.size(); ++c) {
            const std::vector<LevelInfo>& levels = chapters[c].LevelDatas;
            const bool last = p + 1 == packs.size() && c + 1 == chapters.size();
            // The first match is the right one as long as level numbers rise through the list.
            // With chapters ending at 10, 20 and 30 and 12 levels done, next is 13 and the second
            // chapter is taken; with 30 done, next is 31 and only `last` matches. Empty chapters
            // are passed over.
            if (!levels.empty() && (levels.back().GameLevelNumber >= next || last)) {
                // The pack's row first; once it is in view, its chapter row is measured where it stands.
                y = ScrollToChapter(int(p), int(c));
                engine::Handle<GameUIController> self(this);
                Invoke(ChapterMeasureDelay, [self, p, c] {
                    if (GameUIController* ui = self.Get()) {
                        ui->packsListContainer->SetLocalPosition({0, ui->ScrollToChapter(int(p), int(c)), 0});
                    }
                });
                break;
            }
        }
    }
    // This move brings the pack's row into view, which the delayed measurement above depends on.
    // With no chapter found the list stands at its top.
    list->SetLocalPosition({0, y.value_or(0), 0});
}

// Gives the container's local y that puts the chapter below the headroom; 0 shows the top of the
// list. While the pack has no live row, the top of the pack is used in place of the chapter's.
float GameUIController::ScrollToChapter(int packIndex, int chapterIndex) const {
    const auto* recycling = packsListContainer->GetGameObject().GetComponent<engine::RecyclingList>();
    if (!recycling || packIndex >= recycling->ItemCount()) {
        return 0;
    }
    float wanted = recycling->ItemTop(packIndex) - ChapterHeadroom;
    const engine::RectTransform* row = recycling->RowOf(packIndex);
    const auto* pack = row ? row->GetGameObject().GetComponent<PackItemUI>() : nullptr;
    if (pack && pack->chapterListContent &&
        size_t(chapterIndex) < pack->chapterListContent->GetGameObject().Children().size()) {
        const engine::GameObject& chapter =
            *pack->chapterListContent->GetGameObject().Children()[size_t(chapterIndex)];
        wanted = TopWithin(chapter.Transform(), *packsListContainer) - ChapterHeadroom;
    }
    // Never past the end of the list, where the view would spring back.
    const engine::RectTransform* view = recycling->viewport.Get();
    // A list 3000 high in a view of 1200 ends at 1800, so a chapter at 2500, which asks for 2300,
    // gets 1800. A list shorter than its view makes `end` negative; it is raised to 0 because
    // clamp needs an upper bound no lower than the lower one.
    const float end = packsListContainer->Height() - (view ? view->Height() : 0);
    return std::clamp(wanted, 0.0f, std::max(end, 0.0f));
}

void GameUIController::OnChapterSelected(PackData& pack, int chapterIndex) {
    if (chapterIndex < 0 || size_t(chapterIndex) >= pack.categoryDatas.size()) {
        return;
    }
    // These keep addresses and no copies, so the pack and its chapters must stay where they are in
    // memory while they are selected.
    selectedPackInfo = &pack;
    selectedCategoryInfo = &pack.categoryDatas[size_t(chapterIndex)];
    // The tiles show each level's letters, so the list opens once every level file can be read without
    // waiting: at once where the content is on disk, and where it is fetched when needed (a page) when the
    // last has arrived, instead of the page waiting on each in turn.
    if (packsListContainer) {
        packListReturnY = packsListContainer->LocalPosition().y;
    }
    // Each pick gets its own number, by which OpenLevelList tells the latest pick from one that
    // was overtaken while its files were on the way.
    const int serial = ++chapterSerial;
    const ScreensManager* screens = ScreensManager::Instance();
    const std::string fromScreen = screens ? screens->CurrentScreenId() : std::string();
    // One count for each level file and one for this method, shared by all copies of the callback.
    // With 20 levels it starts at 21: files that arrive during the loop can bring it down to 1 at
    // most, and the call at the end takes the last one. So the list cannot open before every file
    // has been asked for, and a chapter without levels opens at once.
    auto waiting = std::make_shared<size_t>(selectedCategoryInfo->LevelDatas.size() + 1);
    engine::Handle<GameUIController> self(this);
    auto arrived = [self, serial, fromScreen, waiting] {
        if (--*waiting == 0 && self) {
            self->OpenLevelList(serial, fromScreen);
        }
    };
    // Without the resources service there is nothing to wait for; the count is set to 1 and the
    // call below opens the list straight away.
    if (const engine::Resources* resources = GetScene().FindService<engine::Resources>()) {
        for (const LevelInfo& level : selectedCategoryInfo->LevelDatas) {
            resources->WhenReady(level.FilePath(), arrived);
        }
    } else {
        *waiting = 1;
    }
    arrived();
}

void GameUIController::OpenLevelList(int serial, const std::string& fromScreen) {
    const ScreensManager* screens = ScreensManager::Instance();
    // The files may arrive late. If the player has picked another chapter or gone to another
    // screen by then, opening this list would pull them away from where they are.
    if (serial != chapterSerial || (screens && screens->CurrentScreenId() != fromScreen)) {
        return;
    }
    // The tiles are filled before the screen is shown, so it does not open on those of an earlier
    // chapter.
    UpdateLevelList();
    ShowScreen(ScreenIds::Levels);
}

void GameUIController::UpdateLevelList() {
    if (!levelItemUIPool || !levelsListContainer) {
        return;
    }
    // Done before the selection is checked, so that without a selection the list ends up empty.
    levelItemUIPool->ReturnAllObjectsToPool();
    if (!selectedPackInfo || !selectedCategoryInfo) {
        return;
    }
    engine::Handle<GameUIController> self(this);
    for (size_t i = 0; i < selectedCategoryInfo->LevelDatas.size(); ++i) {
        auto* tile = levelItemUIPool->GetObject<LevelPrev>(*levelsListContainer);
        if (!tile) {
            continue;
        }
        tile->SetupLevelData(selectedCategoryInfo->LevelDatas[i], selectedPackInfo->packColor);
        // Tiles are reused, so the index is set each time. It is the level's place within the
        // chapter, and it comes back through the click to OnLevelItemSelected.
        tile->Index = int(i);
        tile->OnListItemClicked = [self](int index, const std::any&) {
            if (GameUIController* ui = self.Get()) {
                ui->OnLevelItemSelected(index);
            }
        };
    }
}

void GameUIController::OnLevelItemSelected(int index) {
    GamePlayController* controller = GamePlayController::Instance();
    // BeginLevel stands last in the condition, so it runs only with a complete selection, and the
    // game screen opens only when it reports success.
    if (controller && selectedPackInfo && selectedCategoryInfo &&
        controller->BeginLevel(*selectedPackInfo, *selectedCategoryInfo, index)) {
        ShowScreen(ScreenIds::Game);
    }
}

void GameUIController::UpdatePlayerTargetHint() {
    const GamePlayController* controller = GamePlayController::Instance();
    // Without a controller the hint counts as not armed, which gives the icon its normal colour
    // and hides the overlay.
    const bool armed = controller && controller->PlayerTargetHintFlag;
    if (hintChooseIcon) {
        hintChooseIcon->SetColor(armed ? hintChooseIconActiveColor : hintChooseIconNormalColor);
    }
    SetShown(hintChooseOverlay, armed);
}

void GameUIController::SetBackgroundSprite(const engine::Sprite& backgroundSprite) {
    engine::Image* background = backgroundImg.Get();
    if (!background) {
        return;
    }
    // Once the copy exists it covers the original, so its sprite is the one the player sees.
    // Asking for that same sprite again starts no new fade.
    engine::Image* visible = backgroundCopy ? backgroundCopy.Get() : background;
    if (visible->GetSprite() == backgroundSprite) {
        return;
    }
    // Two layers serve any number of changes. Going from A to B, the copy is made over A and
    // receives B; going on to C, the lower image first takes B from the copy, and then the copy
    // receives C. In the reverse order B would be lost and C would fade in over itself.
    if (!backgroundCopy) {
        backgroundCopy = &DuplicateAsChild(*background);
    } else {
        background->SetSprite(backgroundCopy->GetSprite());
    }
    backgroundCopy->SetSprite(backgroundSprite);
    // The new picture fades in over the old one.
    UIAnimation& fade = UIAnimation::Color(*backgroundCopy, {1, 1, 1, 0}, {1, 1, 1, 1}, bgFadeDuration);
    fade.startOnFirstFrame = true;
    fade.Play(false);
}

// Overrides whatever style the given animation had, so those started through here ease out alike.
void GameUIController::PlayTopBarAnimt(UIAnimation& anim) {
    anim.style = UIAnimation::Style::EaseOut;
    anim.startOnFirstFrame = true;
    anim.Play(false);
}

}  // namespace Ferlo
