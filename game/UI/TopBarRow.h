#pragma once

#include <string>

namespace Ferlo {

// What the shared top bar does when one screen becomes current: which of its parts it shows, hides or leaves
// as they were, and what it refreshes. The scene gives one row per screen; a screen without a row leaves the
// top bar alone.
struct TopBarRow {
    enum class Show { Unchanged, Shown, Hidden };

    std::string screenId{};
    Show noteButton = Show::Unchanged;
    Show backButton = Show::Unchanged;
    // Shown, the texts name what they belong to: the level being played, the selected pack and chapter.
    Show levelText = Show::Unchanged;
    Show packText = Show::Unchanged;
    Show chapterText = Show::Unchanged;
    // The pack list is rebuilt before the screen slides in.
    bool rebuildPackList = false;
    // The points and the play button are refreshed whenever the screen shows.
    bool refreshPoints = false;
};

}  // namespace Ferlo
