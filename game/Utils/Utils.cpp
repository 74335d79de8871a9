/*
 * Gathers helpers for pointer and display readings, rectangle conversion, object trees, text,
 * files, hashing and textures. Scene, display and input come in as arguments, and nothing is kept
 * here between calls. Both file searches list directories through SortedEntries, which makes their
 * results repeatable, and GetFilesRecursively filters names with MatchesPattern. CalculateMD5Hash
 * first reduces its text with AsciiForm, so the digest is that of the reduced text.
 */
#include "game/Utils/Utils.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Display.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Save/SaveJsonWriter.h"
#include "game/Utils/Md5.h"

namespace Ferlo {

namespace {

// Where the rectangle's own space puts the pivot relative to the pivot: zero for a rectangle measured around
// its pivot, kept so the conversion reads the same whatever the rectangle's origin.
engine::Vector2 PivotOffset(const engine::RectTransform& t) {
    // With width 200 and pivot 0.5, a rectangle starting at -100 gives 0, while one starting at 0
    // gives 100.
    const engine::Rect& r = t.GetRect();
    return {r.width * t.Pivot().x + r.XMin(), r.height * t.Pivot().y + r.YMin()};
}

// Wildcard match on a file name: * is any run of characters, ? any one character.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Remembers the latest star and where the name resumes after the run it covers, so a mismatch
    // can be retried without recursion.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // The star takes in one more character and matching restarts behind it. For "aab"
            // against "*ab", the first try fails at the second "a"; the star then covers the first
            // "a" and the rest matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "a" fits "a*".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// The entries of a directory sorted by name, so searches do not depend on the file system's order.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& directory) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    // The error code overloads keep a missing or unreadable directory from throwing; the list
    // holds whatever was read up to the error.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Text as .NET's ASCII encoding sees it: each character outside ASCII becomes '?' (two for a character that
// needs two UTF-16 units).
std::string AsciiForm(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test
        // without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte >= 0xF0) {
            // A four-byte UTF-8 character is a surrogate pair in UTF-16, hence two marks; the
            // two-byte "é" gives one.
            out += "??";
        } else if (byte >= 0xC0) {
            out += '?';
        }  // continuation bytes belong to the character already counted
    }
    return out;
}

}  // namespace

double Utils::SysTimeInMilliseconds() {
    using namespace std::chrono;
    // A floating-point duration keeps the fraction of a millisecond.
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

engine::Canvas* Utils::GetCanvas(const engine::RectTransform& transform) {
    return transform.GetGameObject().GetComponentInParent<engine::Canvas>();
}

engine::Vector2 Utils::SwitchToRectSpace(const engine::RectTransform& from, const engine::RectTransform& to) {
    // The source's offset is added before the conversion and the target's is taken off after it,
    // because each offset belongs to its own rectangle.
    engine::Vector2 screen = from.Position().XY() + PivotOffset(from);
    return to.ScreenToLocal(screen) - PivotOffset(to);
}

void Utils::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Utils::SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.Color().WithAlpha(alpha));
}

std::string Utils::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
    return SaveJsonWriter(addQuoteEscapes).Write(data);
}

float Utils::WorldWidth(const engine::Display& display) {
    return float(display.Width());
}

float Utils::WorldHeight(const engine::Display& display) {
    return float(display.Height());
}

float Utils::XScale(const engine::Display& display) {
    // The scale is relative to a width of 1080: a display 540 wide gives 0.5.
    return float(display.Width()) / 1080.0f;
}

float Utils::YScale(const engine::Display& display) {
    return float(display.Height()) / 1920.0f;
}

engine::Vector2 Utils::MousePosition(const engine::Input& input) {
    // The release frame counts as touching, so code reacting to MouseUp still gets the pointer's
    // position. Without a touch the result is the zero vector.
    bool touching = input.PointerHeld() || input.PointerWentDown() || input.PointerWentUp();
    return touching ? input.PointerPosition() : engine::Vector2{};
}

bool Utils::MouseDown(const engine::Input& input) {
    return input.PointerWentDown();
}

bool Utils::MouseUp(const engine::Input& input) {
    return input.PointerWentUp();
}

bool Utils::MouseNone(const engine::Input& input) {
    return !input.PointerHeld();
}

int Utils::GCD(int a, int b) {
    // Counting down from the smaller value finds the greatest common divisor; Euclid finds it at once.
    if (a <= 0 || b <= 0) {
        return 1;
    }
    // For 12 and 18 the pair becomes 18 and 12, then 12 and 6, then 6 and 0, giving 6. A smaller
    // first value is swapped by the first pass.
    while (b != 0) {
        int r = a % b;
        a = b;
        b = r;
    }
    return a > 1 ? a : 1;
}

void Utils::CallExternalAndroid(engine::Scene& scene, std::string_view methodName,
                                const std::vector<engine::NativeBridge::Value>& args) {
    Bridge(scene).Call(methodName, args);
}

engine::NativeBridge& Utils::Bridge(engine::Scene& scene) {
    return scene.Service<engine::NativeBridge>();
}

void Utils::SetLayer(engine::GameObject& object, int layer, bool applyToChildren) {
    object.SetLayer(layer);
    if (applyToChildren) {
        for (const auto& child : object.Children()) {
            SetLayer(*child, layer, true);
        }
    }
}

void Utils::DestroyAllChildren(engine::GameObject& parent) {
    // Going from the last child down keeps the remaining indexes valid even if a destroyed child
    // leaves the list at once. The test comes before the decrement takes effect, so the unsigned
    // index does not wrap inside the loop.
    for (size_t i = parent.ChildCount(); i-- > 0;) {
        parent.GetScene().Destroy(parent.Child(i));
    }
}

std::vector<std::vector<std::string>> Utils::ParseCSVFile(std::string_view contents, char delimiter) {
    auto split = [](std::string_view text, char at) {
        std::vector<std::string> pieces;
        size_t start = 0;
        for (size_t end; (end = text.find(at, start)) != std::string_view::npos; start = end + 1) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        // The rest after the last separator is always added, so empty fields survive: "a,,b" gives
        // three pieces and empty text gives one empty piece.
        pieces.emplace_back(text.substr(start));
        return pieces;
    };
    std::vector<std::vector<std::string>> rows;
    // Quotes have no special meaning. A final line feed produces a last row with one empty field,
    // and a carriage return stays in its row's last field.
    for (const std::string& line : split(contents, '\n')) {
        rows.push_back(split(line, delimiter));
    }
    return rows;
}

std::optional<std::filesystem::path> Utils::FindFile(std::string_view fileName,
                                                     const std::filesystem::path& directory) {
    std::vector<std::filesystem::directory_entry> entries = SortedEntries(directory);
    std::error_code ec;
    for (const auto& entry : entries) {
        // The stem lacks the last extension, so "words" finds "words.txt". Files of this directory
        // are tried before its subdirectories.
        if (entry.is_regular_file(ec) && entry.path().stem() == fileName) {
            return entry.path();
        }
    }
    for (const auto& entry : entries) {
        if (entry.is_directory(ec)) {
            if (auto found = FindFile(fileName, entry.path())) {
                return found;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> Utils::GetFilesRecursively(const std::filesystem::path& path,
                                                              std::string_view searchPattern) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        return files;
    }
    std::vector<std::filesystem::path> work{path};
    // Found directories are appended while the loop runs, so it goes by index; growth of the
    // vector would invalidate iterators. The walk finishes one depth before starting the next.
    for (size_t next = 0; next < work.size(); ++next) {
        for (const auto& entry : SortedEntries(work[next])) {
            if (entry.is_directory(ec)) {
                // Directories are entered whatever their name; the pattern applies to the other
                // entries.
                work.push_back(entry.path());
            } else if (MatchesPattern(entry.path().filename().string(), searchPattern)) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

std::string Utils::CalculateMD5Hash(std::string_view input) {
    std::string hex;
    for (uint8_t byte : Md5::Hash(AsciiForm(input))) {
        // Room for two digits and the terminating null; a byte of 10 is written as "0a", so the
        // hash has 32 characters.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

engine::Vector2 Utils::Rotate(engine::Vector2 v, float degrees) {
    // The factor is pi / 180. Turning (1, 0) by 90 degrees gives about (0, 1).
    float theta = degrees * 0.017453292f;
    float c = std::cos(theta), s = std::sin(theta);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::TexturePtr Utils::CreateTexture(int width, int height, engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->SetFilter(engine::Texture::Filter::Point);
    // Clamping comes first because the cast to eight bits would wrap larger values; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
    texture->Fill(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return texture;
}

}  // namespace Ferlo
