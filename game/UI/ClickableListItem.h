#pragma once

#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/UI/UIBaseBehaviour.h"

namespace Ferlo {

// A list row or tile that reports clicks on its button with its index and data.
class ClickableListItem : public UIBaseBehaviour {
  public:
    int Index = 0;
    std::any Data;
    std::function<void(int index, const std::any& data)> OnListItemClicked;

    // The button on the item's object, found once.
    engine::Button* UIButton();

  protected:
    void Start() override;

  private:
    void OnClicked();

    engine::Handle<engine::Button> uiButton;
};

}  // namespace Ferlo
