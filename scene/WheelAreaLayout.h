#pragma once

namespace scene {

// Where things stand in the wheel area, measured from its bottom centre. The wheel builder and the
// game-screen builder both place buttons on this grid, so it is defined once.
struct WheelAreaLayout {
    // The width its contents need: the button columns' outer edges, with a little room.
    static constexpr float Width = 1080;
    // The info banner stands above the pill; the area's contents reach up to its top.
    static constexpr float InfoBannerY = 835;
    static constexpr float ContentHeight = 890;
    static constexpr float WheelCentreY = 340;
    static constexpr float WheelDiameter = 620;
    static constexpr float PillY = 730;  // the chosen-letters pill
    // The round buttons stand in two columns beside the wheel, rows a step apart around the wheel's centre.
    static constexpr float SideColumnX = 430;
    static constexpr float SideRowStep = 175;
    static constexpr float SideButtonSide = 140;
};

}  // namespace scene
