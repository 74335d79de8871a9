/*
 * Finds popups by id, opens them and tracks the open ones in activePopups. ShowPop appends a popup
 * before showing it, CloseActivePop acts on the last entry, and a popup that hides calls back into
 * OnPopHiding to be taken off.
 */
#include "game/Popup/PopsManager.h"

#include "engine/core/Log.h"
#include "game/UI/StreakEffect.h"

namespace Ferlo {

void PopsManager::Awake() {
    SetInstance();
    activePopups.clear();
    for (const PopInfo& info : popInfos) {
        if (Popup* popup = info.popPup.Get()) {
            popup->Initialize();
        }
    }
}

void PopsManager::ShowPop(const std::string& id, const std::vector<std::any>& inData,
                          Popup::PopupClosed popupClosed) {
    StreakEffect::SetActive(false);
    Popup* popup = GetPopById(id);
    if (!popup) {
        engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
        return;
    }
    // Opening a popup that already shows must not add a second entry: OnPopHiding erases just one,
    // and the leftover would keep answering the back key.
    if (!popup->IsShowing()) {
        activePopups.emplace_back(popup);
    }
    popup->Show(inData, std::move(popupClosed));
}

Popup* PopsManager::GetPopById(const std::string& id) const {
    for (const PopInfo& info : popInfos) {
        if (info.popID == id) {
            return info.popPup.Get();
        }
    }
    return nullptr;
}

std::string PopsManager::IdOf(const Popup& popup) const {
    for (const PopInfo& info : popInfos) {
        if (info.popPup.Get() == &popup) {
            return info.popID;
        }
    }
    return {};
}

bool PopsManager::CloseActivePop() {
    // Handles of destroyed popups go first, so that back() can be dereferenced below.
    std::erase_if(activePopups, [](const engine::Handle<Popup>& p) { return !p; });
    if (activePopups.empty()) {
        return false;
    }
    Popup& top = *activePopups.back();
    if (top.CanAndroidBackClosePopup()) {
        top.Hide(true);
    }
    return true;
}

Popup* PopsManager::TopPopup() const {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        // A closing popup drops its showing flag before it tells its opener and leaves the list
        // only afterwards, so entries that no longer show can turn up here.
        if (Popup* popup = it->Get(); popup && popup->IsShowing()) {
            return popup;
        }
    }
    return nullptr;
}

void PopsManager::OnPopHiding(Popup& popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (it->Get() == &popup) {
            // A reverse iterator's base() is one element further on, hence the step. With [A, B]
            // and it at B, it.base() is end() while std::next(it).base() is B.
            activePopups.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Ferlo
