#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/Save/ISaveAble.h"
#include "game/Save/SaveSections.h"
#include "game/Theme/IThemeBehaviour.h"
#include "game/Theme/Theme.h"
#include "game/Utils/SingleComponent.h"

namespace Bramwick {

// Holds the themes, which one is active and which locked themes the player has bought. Objects that follow
// the theme register a behaviour and are told when the active theme changes; gameplay code reads a few
// items directly by id (`ThemeIds`).
class ThemeManager : public Ferlo::SingleComponent<ThemeManager>, public Ferlo::ISaveAble {
  public:
    enum class Type { Color = 0, Image = 1, Template = 2, Gradient = 3 };

    // An item id of the catalogue and the kind of item stored under it.
    struct ItemId {
        std::string id;
        Type type = Type::Color;
    };

#ifdef NDEBUG
    static constexpr bool IsDevelopmentBuild = false;
#else
    static constexpr bool IsDevelopmentBuild = true;
#endif

    // Configured.
    // When false, theme behaviours neither register nor apply anything.
    bool themesEnabled = true;
    // In a development build, every theme counts as unlocked.
    bool debugUnlockAllThemes = false;
    // The item ids; every theme's items are parallel to this list.
    std::vector<ItemId> ids;
    std::vector<Theme> themes;

    const std::vector<Theme>& Themes() const {
        return themes;
    }
    bool Enabled() const {
        return themesEnabled;
    }
    bool Debug_UnlockAllThemes() const {
        return IsDevelopmentBuild && debugUnlockAllThemes;
    }

    // The active theme's index. A stored index outside the theme list (an old save, a shorter list) reads
    // as 0, so the active theme always exists while there is one.
    int ActiveThemeIndex() const;
    // The active theme, or null when there are no themes.
    const Theme* ActiveTheme() const;
    // Activates a theme and tells every registered behaviour, in registration order.
    void SetActiveTheme(int index);
    // The same by the theme's place in the list (a theme not in the list is logged and ignored).
    void SetActiveTheme(const Theme& theme);

    // The active theme's item for an id, or null when the id is unknown. The first entry with an equal id
    // (exact, case-sensitive) wins.
    const ThemeItem* GetThemeItem(std::string_view id) const;
    // The same with the id's catalogue entry; false (both null) when not found.
    bool GetThemeItem(std::string_view id, const ThemeItem*& item, const ItemId*& itemId) const;
    const ItemId* GetItemIDById(std::string_view id) const;

    bool IsThemeLocked(const Theme& theme) const;
    bool IsThemeLocked(int index) const;
    // Marks a theme bought. Spends nothing: the caller takes the coins.
    void UnlockTheme(const Theme& theme);
    const std::vector<std::string>& UnlockedThemes() const {
        return unlockedThemes;
    }

    // Behaviours never unregister; one that has been destroyed is skipped.
    void Register(IThemeBehaviour& behaviour);

    std::string SaveID() const override {
        return Ferlo::SaveSections::ThemeManager;
    }
    Ferlo::SaveValue::Dictionary SaveData() override;

  protected:
    void Awake() override;

  private:
    struct Registration {
        IThemeBehaviour* behaviour;
        // Set when the behaviour is a scene object, so one destroyed early is skipped.
        std::optional<engine::Handle<engine::Object>> object;
        bool Alive() const { return !object || *object; }
    };

    void LoadSave();
    bool IsUnlocked(const std::string& name) const;

    // Names of locked themes the player has bought, each once, in the order they were bought.
    std::vector<std::string> unlockedThemes;
    std::vector<Registration> themeBehaviours;
    int activeThemeIndex = 0;
};

}  // namespace Bramwick
