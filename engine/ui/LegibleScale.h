#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Text;

// Keeps a small label readable in a small window: scales its own object up about its pivot just enough that
// `text` (inside it) is drawn at least `MinPixels` high, and leaves it at its own size wherever the window
// is large enough. For badges that have no room to grow in their layout.
class LegibleScale : public Component {
  public:
    static constexpr float MinPixels = 10;

    void SetText(Text* value) { text = value; }

  protected:
    void LateUpdate() override;

  private:
    Handle<Text> text;
};

}  // namespace engine
