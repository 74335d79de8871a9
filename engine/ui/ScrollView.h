#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEvents.h"
#include "engine/core/RectTransform.h"

namespace engine {

// Scrolls a content rectangle up and down inside a viewport by dragging. The content is a child of the
// viewport (the scroll view's own object unless set), normally anchored to its top; a RectMask on the
// viewport clips it. Elastic movement lets the content be pulled past its ends and springs it back;
// clamped movement stops it there. With inertia the content keeps gliding after a release and slows down.
// Content shorter than the viewport does not scroll: content anchored to the top stays at the top.
// A mouse wheel or trackpad over the view moves the content as a drag of the same length would, with the
// same clamping and the same rubber band at the ends, which then springs back. A wheel's whole notches glide
// there over a few frames, as desktop lists do; a trackpad's fractions of a notch are followed at once.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Elastic, Clamped };

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    MovementType Movement() const { return movement; }
    void SetMovement(MovementType value) { movement = value; }
    // Seconds the spring takes, roughly, to bring pulled content back.
    float Elasticity() const { return elasticity; }
    void SetElasticity(float seconds) { elasticity = seconds; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // Fraction of the gliding speed left after one second.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    // Viewport units one wheel notch moves the content.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float units) { scrollSensitivity = units; }

    // Upward speed of the content, viewport units per second.
    float Velocity() const { return velocity; }
    void StopMovement() {
        velocity = 0;
        gliding = false;
    }
    bool IsDragging() const { return dragging; }

    // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
    float VerticalNormalizedPosition() const;
    // Moves the content there (clamped to 0..1) and stops it.
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // A vertical extent in the viewport's local space.
    struct Span {
        float min = 0;
        float max = 0;
        float Size() const { return max - min; }
    };
    Span ViewSpan() const;
    // The content's extent, stretched to the viewport's height around its pivot when it is shorter.
    Span ContentSpan() const;
    // How far the content, moved up by `delta`, must move again to be back within its ends.
    float Offset(float delta) const;
    // Where the content goes when asked to stand at y: y itself within its ends; past them, clamped or
    // pulled part of the way on a rubber band.
    float Constrained(float y) const;
    float ContentY() const { return content->AnchoredPosition().y; }
    void SetContentY(float y);
    static float RubberDelta(float overStretch, float viewSize);
    // One frame of a notch's glide; false when none is under way.
    bool Glide(float dt);
    static float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    MovementType movement = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 120;
    float velocity = 0;
    bool dragging = false;
    float dragStartCursor = 0;
    float dragStartY = 0;
    float previousY = 0;
    // The time constant of a notch's glide: it has come 95% of the way in three of them.
    static constexpr float GlideSeconds = 0.04f;
    bool gliding = false;
    float glideTarget = 0;
};

}  // namespace engine
