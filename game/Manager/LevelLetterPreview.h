#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"

namespace Ferlo {

// A level's letters as a small picture of its wheel: the text's glyphs moved onto a circle around the
// text's origin, the first at the top and the others following counter-clockwise at equal angles, as on the
// wheel. Glyphs keep their size and stay upright.
class LevelLetterPreview : public engine::Text {
  public:
    // The distance of each glyph's centre from the origin.
    float Radius() const { return radius; }
    void SetRadius(float value);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    float radius = 50;
    // Reused by every build.
    std::vector<engine::UIVertex> stream;
    std::u32string codePoints;
};

}  // namespace Ferlo
