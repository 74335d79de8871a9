#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of the components the layout system runs: layout groups (which place their children) and content-size
// fitters (which size their own object). While enabled a controller is known to the layout system, which lays
// it out again when something it depends on changed since its last layout or when it is marked dirty.
class LayoutController : public Component {
  public:
    // A layout group places its children; a content-size fitter sizes its own object.
    virtual bool PlacesChildren() const = 0;

  protected:
    // Something that changes the result (a setting) changed: lay out again before the next draw.
    void SetDirty();
    // Whether what the last layout was computed from is still what is there; the own rectangle's size here.
    virtual bool ChangedSinceLayout() const;
    // Records what the layout just computed from, for ChangedSinceLayout.
    virtual void RememberLayout();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class LayoutSystem;

    Vector2 laidOutSize{-1, -1};
    int registryIndex = -1;
};

}  // namespace engine
