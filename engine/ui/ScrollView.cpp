/*
 * Moves the content's anchored y in answer to drags, wheel steps and the passing of time. The
 * pointer handlers place the content or set a glide target, and leave their state in dragging,
 * gliding and velocity. LateUpdate reads that state each frame: a glide goes first, then the
 * spring or inertia, while during a drag it only measures the speed to carry on with after
 * release. Limits are worked out in the viewport's local space, with y up.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Offsets below this are rounding, not content out of place.
constexpr float Tolerance = 0.001f;

}  // namespace

RectTransform& ScrollView::Viewport() const {
    RectTransform* v = viewport.Get();
    return v ? *v : Transform();
}

ScrollView::Span ScrollView::ViewSpan() const {
    const Rect& r = Viewport().GetRect();
    return {r.YMin(), r.YMax()};
}

// Needs content to be set. Short content is widened so that it counts as exactly filling the view:
// 60..100 in a view of 0..100 with its pivot at the top has its centre moved from 80 to 50, which
// gives 0..100 and no offset to correct.
ScrollView::Span ScrollView::ContentSpan() const {
    const RectTransform& view = Viewport();
    Span span{INFINITY, -INFINITY};
    for (Vector2 corner : content->GetWorldCorners()) {
        float y = view.InverseTransformPoint(corner).y;
        span.min = std::min(span.min, y);
        span.max = std::max(span.max, y);
    }
    float viewSize = ViewSpan().Size();
    if (span.Size() < viewSize) {
        float centre = (span.min + span.max) / 2 - (viewSize - span.Size()) * (content->Pivot().y - 0.5f);
        span = {centre - viewSize / 2, centre + viewSize / 2};
    }
    return span;
}

// Positive means move up, negative down. With a view of 0..100 and content at -200..100, a delta
// of -30 leaves a gap of 30 at the top and returns 30; a delta of 250 lifts the bottom to 50 and
// returns -50.
float ScrollView::Offset(float delta) const {
    Span view = ViewSpan();
    Span c = ContentSpan();
    float gapAbove = view.max - (c.max + delta);
    float gapBelow = view.min - (c.min + delta);
    if (gapAbove > Tolerance) {
        return gapAbove;
    }
    if (gapBelow < -Tolerance) {
        return gapBelow;
    }
    return 0;
}

void ScrollView::SetContentY(float y) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}

float ScrollView::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Nears viewSize but never reaches it, however far the pull: in a view of 100, a pull of 100
    // shows as about 35.
    float pulled = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

// A critically damped spring towards target; `speed` carries over between frames.
float ScrollView::SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Stands in for exp(-x) and stays between 0 and 1 for any positive step, so a long frame
    // cannot make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target; stopping there keeps the spring from
    // swinging to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

float ScrollView::VerticalNormalizedPosition() const {
    if (!content) {
        return 0;
    }
    Span view = ViewSpan();
    Span c = ContentSpan();
    float hidden = c.Size() - view.Size();
    if (hidden <= Tolerance) {
        return view.min > c.min + Tolerance ? 1.0f : 0.0f;
    }
    // Content at -150..150 in a view of 0..100 hides 200 units, 150 of them below, which gives
    // 0.75. Pulled past an end, the result leaves 0..1.
    return (view.min - c.min) / hidden;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    if (!content) {
        return;
    }
    value = Mathf::Clamp01(value);
    Span view = ViewSpan();
    Span c = ContentSpan();
    float wantedMin = view.min - value * (c.Size() - view.Size());
    SetContentY(ContentY() + wantedMin - c.min);
    velocity = 0;
    gliding = false;
    // Otherwise a drag under way would take this jump for the finger's speed.
    previousY = ContentY();
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    velocity = 0;
    gliding = false;
    dragging = true;
    // Drags begin on the first move, so the content follows the finger from where it went down.
    dragStartCursor = Viewport().ScreenToLocal(data.pressPosition).y;
    dragStartY = ContentY();
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging || !content) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so the rubber band's
    // shortening does not build up from move to move.
    SetContentY(Constrained(dragStartY + Viewport().ScreenToLocal(data.position).y - dragStartCursor));
}

float ScrollView::Constrained(float y) const {
    float offset = Offset(y - ContentY());
    // Now y is at the nearest end; an elastic view then gives back part of the pull. 50 past the
    // end of a view of 100 ends up about 22 past it.
    y += offset;
    if (movement == MovementType::Elastic && offset != 0) {
        y -= RubberDelta(offset, ViewSpan().Size());
    }
    return y;
}

void ScrollView::OnScroll(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled() || dragging) {
        return;
    }
    // A notch away from the player brings the earlier content into view, so the content moves down.
    velocity = 0;
    const float notches = data.scrollDelta.y;
    if (notches == std::round(notches)) {
        // A wheel's notch glides there over a few frames; notches that come while it glides add up.
        glideTarget = Constrained((gliding ? glideTarget : ContentY()) - notches * scrollSensitivity);
        gliding = true;
        return;
    }
    // A trackpad reports the finger's own small steps: they are followed exactly, at once.
    gliding = false;
    SetContentY(Constrained(ContentY() - notches * scrollSensitivity));
    previousY = ContentY();
}

bool ScrollView::Glide(float dt) {
    if (!gliding) {
        return false;
    }
    float y = ContentY();
    // The exponential makes the pace independent of the frame rate: a frame of 1/60 s covers about
    // a third of what is left. It would never quite arrive, hence the snap below.
    y += (glideTarget - y) * (1 - std::exp(-dt / GlideSeconds));
    if (std::fabs(glideTarget - y) < 0.5f) {
        y = glideTarget;
        gliding = false;
    }
    SetContentY(y);
    previousY = y;
    return true;
}

void ScrollView::OnEndDrag(PointerEventData& /*data*/) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    gliding = false;
    velocity = 0;
}

void ScrollView::LateUpdate() {
    if (!content) {
        return;
    }
    // Unscaled time keeps scrolling alive when game time is slowed or stopped. A zero step must
    // leave here, as the drag speed below divides by it.
    float dt = GetTime().UnscaledDeltaTime();
    if (dt <= 0) {
        return;
    }
    if (!dragging && Glide(dt)) {
        return;
    }
    if (!dragging) {
        float offset = Offset(0);
        if (offset != 0 || velocity != 0) {
            float y = ContentY();
            if (movement == MovementType::Elastic && offset != 0) {
                // The velocity left from inertia goes into the spring, so content that runs past
                // its end slows and returns smoothly.
                y = SmoothDamp(y, y + offset, velocity, elasticity, dt);
                if (std::fabs(velocity) < 1) {
                    velocity = 0;
                }
            } else if (inertia) {
                velocity *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity) < 1) {
                    velocity = 0;
                }
                y += velocity * dt;
            } else {
                velocity = 0;
            }
            if (movement == MovementType::Clamped) {
                y += Offset(y - ContentY());
            }
            SetContentY(y);
        }
    } else if (inertia) {
        float dragSpeed = (ContentY() - previousY) / dt;
        // Blends over several frames, so one jerky move does not set the release speed, and a
        // finger held still before release lets it die away.
        velocity = Mathf::Lerp(velocity, dragSpeed, dt * 10);
    }
    previousY = ContentY();
}

}  // namespace engine
