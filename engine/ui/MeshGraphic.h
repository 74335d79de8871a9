#pragma once

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of graphics that build their own triangles (lines, particles): a subclass overrides OnPopulateMesh
// and calls SetVerticesDirty whenever its shape changes. It may sample one texture; without one, triangles
// are drawn in their vertex colours. Draws nothing until the subclass adds triangles.
class MeshGraphic : public Graphic {
  public:
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value);
    const Texture* MainTexture() const override { return texture.get(); }

  protected:
    void OnPopulateMesh(VertexHelper& /*vh*/) override {}

  private:
    TexturePtr texture;
};

}  // namespace engine
