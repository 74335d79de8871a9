#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Popup/PopInfo.h"
#include "game/Popup/Popup.h"
#include "game/Utils/SingleComponent.h"

namespace Ferlo {

// The registry of popups by id. Opens them with input data and a closed callback and keeps the open ones
// as a stack whose top answers the back key.
class PopsManager : public SingleComponent<PopsManager> {
  public:
    // Configured.
    std::vector<PopInfo> popInfos;
    // The open popups, oldest first.
    std::vector<engine::Handle<Popup>> activePopups;

    void ShowPop(const std::string& id) { ShowPop(id, {}, {}); }
    void ShowPop(const std::string& id, const std::vector<std::any>& inData) { ShowPop(id, inData, {}); }
    void ShowPop(const std::string& id, const std::vector<std::any>& inData, Popup::PopupClosed popupClosed);
    Popup* GetPopById(const std::string& id) const;
    // The id the popup is registered under; empty for one that is not.
    std::string IdOf(const Popup& popup) const;
    // The open popup on top of the others that is still showing (not fading out), or null.
    Popup* TopPopup() const;
    // The back key: closes the top popup if it allows that. True whenever a popup was open.
    bool CloseActivePop();
    void OnPopHiding(Popup& popup);

  protected:
    void Awake() override;
};

}  // namespace Ferlo
