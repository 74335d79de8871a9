#pragma once

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace Ferlo {

// How the game's explanation panels come and go: a panel (with a canvas group) zooms in with a small
// overshoot while it fades in, and shrinks away while it fades out; the dimming behind it lingers a little.
class PanelZoom {
  public:
    // Activates the panel: its alpha from 0 to 1 over 0.5 s, its scale to 1 over 1 s.
    static void In(engine::RectTransform& panel);
    // Its alpha from 1 to 0 over 0.5 s, its scale to 0 over 0.5 s; the scale tween is returned, so the caller
    // decides what happens when the panel is gone (hiding it, at least).
    static engine::TweenHandle Out(engine::RectTransform& panel);
    // The dimming behind a panel that has gone: it lets touches through at once, fades to nothing over 2 s,
    // then is hidden. Whoever shows it again makes it take touches again.
    static void MaskOut(engine::Graphic& mask);
};

}  // namespace Ferlo
