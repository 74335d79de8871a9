/*
 * Chooses between two scene services by whether the settings hold a base address, looking at the
 * settings anew on each call.
 */
#include "game/Popup/DefinitionSource.h"

#include "engine/core/Scene.h"
#include "game/Popup/DictionarySettings.h"
#include "game/Popup/OfflineDefinitions.h"
#include "game/Popup/OnlineDefinitions.h"

namespace Ferlo {

DefinitionSource& DefinitionSource::Of(engine::Scene& scene) {
    if (scene.Service<DictionarySettings>().Online()) {
        return scene.Service<OnlineDefinitions>();
    }
    return scene.Service<OfflineDefinitions>();
}

}  // namespace Ferlo
