#pragma once

namespace engine {

// Implemented by components that know how big they would like to be (texts, images, layout groups). Layout
// groups and content-size fitters ask the components on a child for these sizes.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleWidth() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Several elements on one object: the highest priority answers.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
