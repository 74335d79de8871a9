#pragma once

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object as textured squares (side = particle size, tinted
// by the particle colour times the graphic colour), in the canvas's drawing order. Not a pointer target.
class ParticleRenderer : public Graphic {
  public:
    ParticleRenderer();

    void SetTexture(TexturePtr value);
    const Texture* MainTexture() const override { return texture.get(); }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshStale() const override;

  private:
    const ParticleSystem* System() const;

    TexturePtr texture;
    uint64_t builtVersion = 0;
};

}  // namespace engine
