#pragma once

#include "engine/core/Component.h"

namespace engine {

// Alpha, interactivity and pointer blocking for a whole subtree. Groups multiply their alpha down the tree
// and any group that is not interactable (or does not block) switches that off below it, unless a group
// ignores its parents.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on the object and its ancestors add up to.
    static Effect Resolve(const GameObject& object);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
