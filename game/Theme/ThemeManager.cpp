/*
 * Loads and saves the theme choice, resolves item ids against the active theme and passes theme
 * changes on to the registered behaviours. Awake restores the saved index and unlocked names. A
 * lookup turns an id into its position in `ids` and reads the same position in the active theme's
 * items. The index is checked when it is read, not when it is stored, so code here goes through
 * ActiveThemeIndex() to use it.
 */
#include "game/Theme/ThemeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveNode.h"

namespace Bramwick {

void ThemeManager::Awake() {
    SingleComponent::Awake();
    if (Ferlo::SaveDataManager* store = Ferlo::SaveDataManager::Instance()) {
        store->Regist(*this);
    }
    LoadSave();
}

// Without a saved section the defaults stay: index 0 and nothing unlocked.
void ThemeManager::LoadSave() {
    Ferlo::SaveDataManager* store = Ferlo::SaveDataManager::Instance();
    const nlohmann::json* section = store ? store->LoadSavedData(*this) : nullptr;
    if (!section) {
        return;
    }
    activeThemeIndex = Ferlo::SaveNode::Int(*section, "active_theme_index");
    for (const nlohmann::json& name : Ferlo::SaveNode::Array(*section, "unlocked_themes")) {
        // Skips entries that are not strings and repeated names, which keeps each name in the list
        // once.
        if (name.is_string() && !IsUnlocked(name.get<std::string>())) {
            unlockedThemes.push_back(name.get<std::string>());
        }
    }
}

Ferlo::SaveValue::Dictionary ThemeManager::SaveData() {
    Ferlo::SaveValue::List names(unlockedThemes.begin(), unlockedThemes.end());
    // Writes the checked index, not the raw one: a stored 5 with three themes is saved as 0.
    return {{"active_theme_index", ActiveThemeIndex()}, {"unlocked_themes", std::move(names)}};
}

int ThemeManager::ActiveThemeIndex() const {
    const bool inList = activeThemeIndex >= 0 && activeThemeIndex < static_cast<int>(themes.size());
    return inList ? activeThemeIndex : 0;
}

const Theme* ThemeManager::ActiveTheme() const {
    return themes.empty() ? nullptr : &themes[static_cast<size_t>(ActiveThemeIndex())];
}

void ThemeManager::SetActiveTheme(int index) {
    // Stored before anyone is told, because the behaviours read the active theme back from the
    // manager.
    activeThemeIndex = index;
    // A behaviour may register another one while it is told: that one has already applied the new theme.
    const size_t count = themeBehaviours.size();
    // Goes by index because a registration made during the loop can reallocate the vector and
    // would invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        if (themeBehaviours[i].Alive()) {
            themeBehaviours[i].behaviour->NotifyThemeChanged();
        }
    }
}

void ThemeManager::SetActiveTheme(const Theme& theme) {
    for (size_t i = 0; i < themes.size(); ++i) {
        // Compares addresses, not names, so the argument must be an element of this manager's
        // list; a copy of a theme is not found.
        if (&themes[i] == &theme) {
            SetActiveTheme(static_cast<int>(i));
            return;
        }
    }
    engine::Log::Warning("[ThemeManager] Theme \"" + theme.name + "\" is not in the theme list");
}

const ThemeManager::ItemId* ThemeManager::GetItemIDById(std::string_view id) const {
    auto it = std::find_if(ids.begin(), ids.end(), [id](const ItemId& itemId) { return itemId.id == id; });
    return it == ids.end() ? nullptr : &*it;
}

bool ThemeManager::GetThemeItem(std::string_view id, const ThemeItem*& item, const ItemId*& itemId) const {
    item = nullptr;
    itemId = nullptr;
    const ItemId* found = GetItemIDById(id);
    const Theme* theme = ActiveTheme();
    if (!found || !theme) {
        return false;
    }
    // Pointer distance gives the id's position, which works because `found` points into `ids`: the
    // third id gives 2 and reads themeItems[2].
    const auto position = static_cast<size_t>(found - ids.data());
    if (position >= theme->themeItems.size()) {
        // A theme authored with fewer items than there are ids lacks this one.
        return false;
    }
    item = &theme->themeItems[position];
    itemId = found;
    return true;
}

const ThemeItem* ThemeManager::GetThemeItem(std::string_view id) const {
    const ThemeItem* item = nullptr;
    const ItemId* itemId = nullptr;
    GetThemeItem(id, item, itemId);
    // The result of the call can be ignored, since a failed lookup leaves item null.
    return item;
}

bool ThemeManager::IsUnlocked(const std::string& name) const {
    return std::find(unlockedThemes.begin(), unlockedThemes.end(), name) != unlockedThemes.end();
}

bool ThemeManager::IsThemeLocked(const Theme& theme) const {
    // The debug switch only changes this answer; the unlocked names, and so the save, stay as they
    // are.
    if (Debug_UnlockAllThemes()) {
        return false;
    }
    return theme.isLocked && !IsUnlocked(theme.name);
}

bool ThemeManager::IsThemeLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(themes.size())) {
        // An index outside the list counts as not locked, so a caller must check the range itself.
        return false;
    }
    return IsThemeLocked(themes[static_cast<size_t>(index)]);
}

void ThemeManager::UnlockTheme(const Theme& theme) {
    if (!IsUnlocked(theme.name)) {
        unlockedThemes.push_back(theme.name);
    }
}

void ThemeManager::Register(IThemeBehaviour& behaviour) {
    Registration registration{&behaviour, std::nullopt};
    // The handle lets Alive() notice a destroyed behaviour before its raw pointer is used. One
    // that is not an engine::Object counts as alive for good, so it must outlast every later theme
    // change.
    if (auto* object = dynamic_cast<engine::Object*>(&behaviour)) {
        registration.object = engine::Handle<engine::Object>(object);
    }
    themeBehaviours.push_back(std::move(registration));
}

}  // namespace Bramwick
