/*
 * Sets up one whole fall in a single call: picture, scale and tilt first, then the start position
 * that depends on the picture's size, then three animations for rocking, drift and fall. Only the
 * vertical one ends the leaf's life.
 */
#include "game/Theme/_Theme_Autumn/LeafImage.h"

#include "engine/fx/Random.h"
#include "game/Theme/UIAnimation.h"

namespace Bramwick::Tilecraft {

void LeafImage::Spawned() {
    const float scale = Rng().Range(minScale, maxScale);
    engine::Vector2 leaf;
    if (engine::Image* picture = image.Get()) {
        if (!leafSprites.empty()) {
            picture->SetSprite(leafSprites[size_t(Rng().Range(0, int(leafSprites.size())))]);
        }
        // The size is read just below, so the sprite has to be chosen and measured first.
        picture->SetNativeSize();
        engine::RectTransform& t = picture->Transform();
        t.SetLocalScale({scale, scale, 1});
        t.SetLocalEulerZ(float(Rng().Range(0, 360)));
        leaf = engine::Vector2{t.Width(), t.Height()} * scale;
    }
    const engine::Vector2 size = ParentSize();
    // Keeps the leaf's start within the sides: in a rectangle 1000 wide, a leaf 100 wide starts
    // between -450 and 450.
    const float room = (size.x - leaf.x) / 2;
    const float x = Rng().Range(-room, room);
    const float startY = size.y / 2 + leaf.y;
    // Needs a scale above zero. At scale 0.8 this is 1.25, so the default leaf rocks 25 degrees in
    // 2.5 seconds and falls for 12.5.
    const float slower = 1 / scale;
    RectT().SetAnchoredPosition({x, startY});

    UIAnimation& rock = UIAnimation::RotationZ(RectT(), rotationAmount * slower, -rotationAmount * slower,
                                               rotationDuration * slower);
    rock.style = UIAnimation::Style::Custom;
    rock.animationCurve = rotationAnimCurve;
    rock.loopType = UIAnimation::LoopType::Reverse;
    rock.Play();

    UIAnimation::PositionX(RectT(), x, x + Rng().Range(0.0f, fallOffset), fallDuration * slower).Play();
    UIAnimation& fall = UIAnimation::PositionY(RectT(), startY, -size.y / 2 - leaf.y, fallDuration * slower);
    fall.OnAnimationFinished = [this](engine::GameObject&) { Die(); };
    fall.Play();
}

}  // namespace Bramwick::Tilecraft
