#include "scene/DictionaryPopupScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/LoadingSpinner.h"
#include "scene/PopupScene.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::GameObject;
using Kit = SceneKit;

constexpr engine::Vector2 PanelSize{960, 1500};
constexpr float TitleTop = 120;
// The definitions fill the panel below the title, inset from its edges.
constexpr float TextTop = 230;
constexpr float TextSide = 70;
constexpr float TextBottom = 70;
constexpr int TextSize = 46;
constexpr const char* SpinnerGlyph = "\xEF\x84\x90";  // spinner
constexpr float SpinnerSide = 160;

// The scroll view and its content, which is the definitions text itself, as tall as its lines.
engine::Text& BuildDefinitions(const PopupFrame& frame, Ferlo::DictionaryPop& popup) {
    GameObject& viewport = Kit::Stretched(*frame.panel, "Scroll");
    // Measured from its top, so the content's position reads as how far it is scrolled.
    viewport.Transform().SetPivot({0.5f, 1});
    viewport.Transform().SetOffsetMin({TextSide, TextBottom});
    viewport.Transform().SetOffsetMax({-TextSide, -TextTop});
    // Invisible, but it takes the drags that start between lines.
    viewport.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    viewport.AddComponent<engine::RectMask>();
    GameObject& content = Kit::Child(viewport, "Definition");
    auto& t = content.Transform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, 0});
    engine::Text& text = Kit::Label(content, "", TextSize, Kit::Ink, false, engine::TextAnchor::UpperLeft);
    text.SetSupportRichText(true);
    // A sense's wrapped lines stand under its text, clear of its number ("  1. ").
    text.SetHangingIndent(2.0f * TextSize);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    scroll.SetContent(&t);
    popup.wordText = &scroll;
    return text;
}

}  // namespace

Ferlo::DictionaryPop& BuildDictionaryPopup(GameObject& popups) {
    PopupFrame frame = BuildPopupFrame(popups, "DictionaryPopup", PanelSize);
    auto& popup = frame.root->AddComponent<Ferlo::DictionaryPop>();
    ConfigurePopup(popup, frame);
    popup.titleName = &PopupTitle(frame, Ferlo::DictionaryPop::Title, TitleTop);
    popup.definition = &BuildDefinitions(frame, popup);
    GameObject& loading =
        Kit::Placed(*frame.panel, "Loading", {0.5f, 0.5f}, {0, 0}, {SpinnerSide, SpinnerSide});
    Kit::Icon(loading, SpinnerGlyph, 120, Kit::Action);
    loading.AddComponent<Ferlo::LoadingSpinner>();
    popup.loading = &loading.Transform();
    engine::Handle<Ferlo::DictionaryPop> self(&popup);
    PopupCloseButton(frame).OnClick.AddListener([self] {
        if (self) {
            self->Hide(true);
        }
    });
    return popup;
}

}  // namespace scene
