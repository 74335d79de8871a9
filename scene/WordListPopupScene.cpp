/*
 * Builds the two popups that list words, extra words and found words, from the same pieces.
 * BuildWordList makes the frame and a scrolling grid, the popup's own component is added to the
 * frame's root, AddButtons configures it, and EmptyNote supplies the message for an empty list.
 * Each popup is then given the grid's content object and a word item template, which is all it
 * needs to fill the list at run time.
 */
#include "scene/WordListPopupScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Entity/ExtraWordItem.h"
#include "game/Pool/ObjectPool.h"
#include "game/Popup/ExtraWordPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "scene/PopupClose.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Kit = SceneKit;

constexpr Vector2 PanelSize{940, 1380};
// Three cells and two gaps take 3 * 260 + 2 * 20 = 820 of the list's 940 - 2 * 50 = 840, so a
// wider cell, gap or margin soon overflows the panel.
constexpr Vector2 ItemSize{260, 126};
constexpr float ItemGap = 20;
constexpr int Columns = 3;
// The list's margins inside the panel: under the title, above the OK button.
constexpr float ListTop = 210;
// The OK button reaches 130 + 70 = 200 above the panel's bottom, which leaves 50 between it and
// the list.
constexpr float ListBottom = 250;
constexpr float ListSide = 50;
constexpr const char* SearchGlyph = "\xEF\x80\x82";  // U+F002, a magnifier

// A list popup's frame: title, close and OK buttons, and the scrolling grid the word items go into.
struct WordList {
    PopupFrame frame;
    GameObject* viewport = nullptr;
    engine::RectTransform* content = nullptr;
};

WordList BuildWordList(GameObject& popups, const char* name, std::string title) {
    WordList list;
    list.frame = BuildPopupFrame(popups, name, PanelSize);
    PopupTitle(list.frame, std::move(title), 110);
    GameObject& viewport = Kit::Stretched(*list.frame.panel, "Words");
    viewport.Transform().SetOffsetMin({ListSide, ListBottom});
    viewport.Transform().SetOffsetMax({-ListSide, -ListTop});
    // Invisible, but it takes the drags that start between the words.
    viewport.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    viewport.AddComponent<engine::RectMask>();
    GameObject& content = Kit::Child(viewport, "Content");
    auto& t = content.Transform();
    // Pinned to the viewport's top edge at full width with its pivot at the top, so the content
    // grows downwards and the first row stays in place. The fitter below sets the height: 7 words
    // fill 3 rows, 3 * 126 + 2 * 20 = 418.
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, 0});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(ItemSize);
    grid.SetSpacing({ItemGap, ItemGap});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(Columns);
    grid.SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    viewport.AddComponent<engine::ScrollView>().SetContent(&t);
    list.viewport = &viewport;
    list.content = &t;
    return list;
}

void AddButtons(const WordList& list, Ferlo::Popup& popup) {
    ConfigurePopup(popup, list.frame);
    HideOnClick(PopupActionButton(*list.frame.panel, "OkButton", 130, {460, 140}, "OK", 56), popup, false);
    HideOnClick(PopupCloseButton(list.frame), popup, true);
}

// A note in the middle of the list's place, shown while the list is empty.
GameObject& EmptyNote(const WordList& list, const char* name, std::string text) {
    GameObject& note = Kit::Stretched(*list.frame.panel, name);
    // Covers the list's place with 40 more margin at each side, which leaves 760 for the 700-wide
    // text.
    note.Transform().SetOffsetMin({ListSide + 40, ListBottom});
    note.Transform().SetOffsetMax({-ListSide - 40, -ListTop});
    GameObject& icon = Kit::Placed(note, "Icon", {0.5f, 0.5f}, {0, 150}, {160, 160});
    Kit::Icon(icon, SearchGlyph, 120, Kit::Track);
    GameObject& body = Kit::Placed(note, "Text", {0.5f, 0.5f}, {0, -60}, {700, 220});
    Kit::Label(body, std::move(text), 46, Kit::SoftInk, false).SetLineSpacing(1.15f);
    return note;
}

// Builds one word as a pill-shaped button with its text left empty. The root has the size of a
// grid cell, and a corner radius of half the height rounds the ends fully.
void BuildWordItem(GameObject& root) {
    root.Transform().SetSizeDelta(ItemSize);
    engine::Image& face = Kit::Panel(root, Kit::Track, ItemSize.y / 2);
    face.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    auto& item = root.AddComponent<Ferlo::ExtraWordItem>();
    // The listener keeps a handle instead of a raw pointer and tests it on each click, so a click
    // that finds the item gone does nothing.
    engine::Handle<Ferlo::ExtraWordItem> self(&item);
    button.OnClick.AddListener([self] {
        if (self) {
            self->OnClick();
        }
    });
    // One line high, so a long word shrinks rather than wraps.
    GameObject& word = Kit::Stretched(root, "Word");
    // A strip 72 high across the middle of the item, 18 in from each end, which leaves 260 - 36 =
    // 224 for the word.
    word.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
    word.Transform().SetOffsetMin({18, -36});
    word.Transform().SetOffsetMax({-18, 36});
    engine::Text& text = Kit::Label(word, "", 46, Kit::Ink, true);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextSizes(26, 46);
}

}  // namespace

engine::PrefabPtr WordItemPrefab() {
    return engine::MakePrefab("WordItem", BuildWordItem);
}

Ferlo::Popup& BuildExtraWordsPopup(GameObject& popups) {
    WordList list = BuildWordList(popups, "ExtraWordsPopup", "EXTRA WORDS");
    auto& pop = list.frame.root->AddComponent<Ferlo::ExtraWordPop>();
    AddButtons(list, pop);
    pop.noExtraWordsText = &EmptyNote(list, "NoExtraWords",
                                      "No extra words yet. Real words that are not on the board count here.");
    pop.extraWordsContent = list.content;
    // The template hangs from the popup's root, not from the content, so the grid does not give it
    // a cell and the fitter does not count it.
    pop.extraWordItem = &Ferlo::ObjectPool::CreateTemplate(list.frame.root->Transform(), WordItemPrefab());
    return pop;
}

Ferlo::Popup& BuildFoundWordsPopup(GameObject& popups) {
    WordList list = BuildWordList(popups, "FoundWordsPopup", "FOUND WORDS");
    auto& pop = list.frame.root->AddComponent<Ferlo::FoundWordsNotePop>();
    AddButtons(list, pop);
    // This popup keeps the note's transform, where the extra-words popup keeps the object itself.
    pop.mark = &EmptyNote(list, "NoFoundWords", "No words found yet. Swipe across the letters to spell one.")
                    .Transform();
    pop.wordContainer = list.content;
    pop.wordItem = &Ferlo::ObjectPool::CreateTemplate(list.frame.root->Transform(), WordItemPrefab());
    return pop;
}

}  // namespace scene
