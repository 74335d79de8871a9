#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/platform/NativeBridge.h"
#include "game/Save/SaveValue.h"

namespace engine {
class Canvas;
class Display;
class GameObject;
class Graphic;
class Input;
class RectTransform;
class Scene;
}  // namespace engine

namespace Ferlo {

// Stateless helpers shared across the game: time, easing, pointer state, canvas lookup, coordinate
// conversion, list and file utilities, and the save file's JSON writer.
class Utils {
  public:
    template <class T>
    using FilterFunc = std::function<bool(const T&)>;
    template <class TOut, class TIn>
    using MapFunc = std::function<TOut(const TIn&)>;

    // Milliseconds since 1970-01-01 00:00 UTC, with the fraction.
    static double SysTimeInMilliseconds();
    static float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
    static float EaseIn(float t) { return t * t * t; }
    template <class T>
    static void SwapValue(T& a, T& b) {
        std::swap(a, b);
    }

    // The first canvas on the transform's object or one of its ancestors, nearest first; null if none.
    static engine::Canvas* GetCanvas(const engine::RectTransform& transform);
    // The point in `to`'s local space that lies where `from`'s position is on screen: an anchored position
    // for an object parented to `to`.
    static engine::Vector2 SwitchToRectSpace(const engine::RectTransform& from,
                                             const engine::RectTransform& to);
    // Keeps the graphic's red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha);
    // Shows or hides an object that may be absent or gone.
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
    // The JSON text of a save value; with addQuoteEscapes it can be embedded in another JSON string.
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);

    // The world is screen pixels, so the view's size in world units is the display's size.
    static float WorldWidth(const engine::Display& display);
    static float WorldHeight(const engine::Display& display);
    // The display size against the 1080 x 1920 reference layout.
    static float XScale(const engine::Display& display);
    static float YScale(const engine::Display& display);

    // The pointer (mouse or first touch) while it is down or has just been released; else (0, 0).
    static engine::Vector2 MousePosition(const engine::Input& input);
    static bool MouseDown(const engine::Input& input);
    static bool MouseUp(const engine::Input& input);
    static bool MouseNone(const engine::Input& input);

    // 'A'..'Z' to 'a'..'z'; every other character unchanged.
    static char16_t CharToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
    // The greatest common divisor when it is above 1; 1 otherwise (also for zero or negative inputs).
    static int GCD(int a, int b);

    // Calls a method of the host application's activity through the scene's native bridge. Desktop builds
    // have no host activity: the call is logged and the value variant returns defaultValue.
    static void CallExternalAndroid(engine::Scene& scene, std::string_view methodName,
                                    const std::vector<engine::NativeBridge::Value>& args = {});
    template <class T>
    static T CallExternalAndroid(engine::Scene& scene, std::string_view methodName,
                                 const std::vector<engine::NativeBridge::Value>& args = {},
                                 T defaultValue = T{}) {
        return Bridge(scene).Call<T>(methodName, args, std::move(defaultValue));
    }

    static void SetLayer(engine::GameObject& object, int layer, bool applyToChildren);
    static void DestroyAllChildren(engine::GameObject& parent);

    // One array of fields per line: lines split at each line feed (a carriage return stays in the line),
    // fields at each delimiter; empty lines and fields remain.
    static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view contents, char delimiter);
    // The first file directly in the directory whose name without extension is fileName, else the first
    // match found the same way in each subdirectory; directories are listed in name order.
    static std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                         const std::filesystem::path& directory);
    // Files matching the pattern (* and ? wildcards on the file name), breadth first; empty for a missing
    // directory.
    static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                  std::string_view searchPattern);

    // The MD5 of the text's ASCII form (each non-ASCII character counts as '?'), as 32 lowercase hex digits.
    static std::string CalculateMD5Hash(std::string_view input);
    // v turned anticlockwise.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    // A texture of one colour, point filtered.
    static engine::TexturePtr CreateTexture(int width, int height, engine::Color color);

    template <class TOut, class TIn>
    static std::vector<TOut> Map(const std::vector<TIn>& list, const MapFunc<TOut, TIn>& func) {
        std::vector<TOut> out;
        out.reserve(list.size());
        for (const TIn& item : list) {
            out.push_back(func(item));
        }
        return out;
    }

    // Removes, in place, every element the predicate holds for.
    template <class T>
    static void Filter(std::vector<T>& list, const FilterFunc<T>& func) {
        for (size_t i = list.size(); i-- > 0;) {
            if (func(list[i])) {
                list.erase(list.begin() + std::ptrdiff_t(i));
            }
        }
    }

    // Whether the lists hold the same elements in any order. Matched elements are removed from both, so a
    // successful comparison leaves both empty.
    template <class T>
    static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
        if (list1.size() != list2.size()) {
            return false;
        }
        for (size_t i = list1.size(); i-- > 0;) {
            auto match = std::find(list2.begin(), list2.end(), list1[i]);
            if (match == list2.end()) {
                return false;
            }
            list2.erase(match);
            list1.erase(list1.begin() + std::ptrdiff_t(i));
        }
        return true;
    }

    template <class T>
    static void PrintList(const std::vector<T>& list) {
        std::ostringstream text;
        for (size_t i = 0; i < list.size(); ++i) {
            text << (i > 0 ? ", " : "") << list[i];
        }
        engine::Log::Info(text.str());
    }

  private:
    static engine::NativeBridge& Bridge(engine::Scene& scene);
};

}  // namespace Ferlo
