#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Manager/LevelLetterPreview.h"
#include "game/UI/ClickableListItem.h"
#include "game/UI/LevelPrevSetting.h"
#include "game/UI/LockedNotice.h"

namespace Ferlo {

class LevelInfo;

// One tile of a chapter's level list: the level's number and its letters on a small wheel, a lock while it
// is out of reach (a tap on it says why), a tick once it is completed, and the marking animations while it
// is the next level to play, so no state is told by colour alone.
class LevelPrev : public ClickableListItem {
  public:
    // Configured.
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::GameObject> lockFlag;
    engine::Handle<LockedNotice> lockNotice;  // on a cover shown while locked (optional)
    engine::Handle<engine::GameObject> completeFlag;
    engine::Handle<LevelLetterPreview> levelPrevText;
    // Id of the tile's own UI animations that mark the next level to play.
    std::string currLevelAnimateId;
    std::vector<LevelPrevSetting> letterPrevSettings;
    std::vector<engine::Handle<engine::Graphic>> colorGraphics;

    // The preview's look as authored, taken on first use.
    bool initialized = false;
    float defaultRadius = 0;
    int defaultFontSize = 0;
    float defaultYPos = 0;

    void SetupLevelData(const LevelInfo& level, engine::Color packColor);

  private:
    void ApplyPreviewLook(int letterCount);
};

}  // namespace Ferlo
