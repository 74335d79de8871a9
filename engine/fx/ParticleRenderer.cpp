/*
 * Builds one textured quad for each particle of the system on the same object. MeshStale compares
 * the system's version with the one recorded at the last build, which is how particle changes
 * reach the mesh.
 */
#include "engine/fx/ParticleRenderer.h"

#include "engine/fx/ParticleSystem.h"

namespace engine {

ParticleRenderer::ParticleRenderer() {
    SetRaycastTarget(false);
}

void ParticleRenderer::SetTexture(TexturePtr value) {
    texture = std::move(value);
    SetVerticesDirty();
}

const ParticleSystem* ParticleRenderer::System() const {
    return GetComponent<ParticleSystem>();
}

bool ParticleRenderer::MeshStale() const {
    const ParticleSystem* system = System();
    return system && system->Version() != builtVersion;
}

void ParticleRenderer::OnPopulateMesh(VertexHelper& vh) {
    const ParticleSystem* system = System();
    if (!system) {
        return;
    }
    builtVersion = system->Version();
    engine::Color tint = Color();
    for (const Particle& p : system->Particles()) {
        float half = p.size / 2;
        Color32 c = Color32::From(p.color * tint);
        // Triangle indices count from the first vertex of this quad: starting from an empty mesh,
        // the third particle begins at 8.
        int base = vh.CurrentVertCount();
        // The v coordinate runs against y, so the corners with the lower y take v = 1.
        vh.AddVert({p.position.x - half, p.position.y - half}, c, {0, 1});
        vh.AddVert({p.position.x - half, p.position.y + half}, c, {0, 0});
        vh.AddVert({p.position.x + half, p.position.y + half}, c, {1, 0});
        vh.AddVert({p.position.x + half, p.position.y - half}, c, {1, 1});
        vh.AddTriangle(base, base + 1, base + 2);
        vh.AddTriangle(base + 2, base + 3, base);
    }
}

}  // namespace engine
