#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/AnimationCurve.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// The base of every dialog: shows itself with a fade or a zoom, hands the opener's data to the subclass,
// and on closing tells the opener whether it was cancelled and what it produced, then fades out and
// deactivates.
class Popup : public UIBaseBehaviour {
  public:
    enum class AnimType { Fade = 0, Zoom = 1 };
    // outData is null when the popup closed without output.
    using PopupClosed = std::function<void(bool cancelled, const std::vector<std::any>* outData)>;

    // Configured.
    bool canAndroidBackClosePopup = true;
    float animDuration = 0.3f;
    AnimType animType = AnimType::Fade;
    engine::AnimationCurve animCurve;
    engine::Handle<engine::RectTransform> animContainer;
    // The button the Enter key stands for (its object), if the popup has one.
    engine::Handle<engine::GameObject> defaultButton;

    // State.
    bool isShowing = false;
    PopupClosed callback;

    // Element `index` of a popup's input or output data when it holds a T; null when the list is shorter or
    // the element is of another type, which the reader logs or reads as its default.
    template <class T>
    static const T* DataAt(const std::vector<std::any>& data, size_t index) {
        return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
    }

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    bool IsShowing() const { return isShowing; }
    // Showing and done opening: only then is a key meant for it (Enter typed for the game behind a popup
    // that has just appeared must not answer it unseen).
    bool IsOpened() const;
    // What the popup was last opened with.
    const std::vector<std::any>& ShownWith() const { return shownWith; }

    void Show() { Show({}, {}); }
    void Show(const std::vector<std::any>& inData, PopupClosed closed);
    void Hide(bool cancelled);
    void Hide(bool cancelled, std::optional<std::vector<std::any>> outData);
    void HideWithAction(std::string action);

    // Hooks. OnHiding overrides must call the base, which takes the popup off the manager's open list.
    virtual void Initialize() {}
    virtual void OnShowing(const std::vector<std::any>& /*inData*/) {}
    virtual void OnHiding();

  private:
    std::vector<std::any> shownWith;
    double shownAt = 0;
    // animDuration, shorter with reduced motion.
    float AnimTime() const;
    void FadeIn();
    void ZoomIn();
};

}  // namespace Ferlo
