/*
 * Turns the catalogue's JSON into packs and chapters, carrying on after a fault so that one run
 * can report several. Load fetches the text, hands it to Parse and logs the errors. Parse runs a
 * Reader, whose methods record a fault and fall back to a default value. Those defaults do not
 * reach the caller, because a single error makes Parse clear the packs.
 */
#include "game/Entity/CatalogueFile.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace Ferlo {

namespace {

// The where arguments name the spot being read, counting from 1, and lead the message, as in "pack
// 2, chapter 3 has no ...".
class Reader {
  public:
    std::vector<std::string> errors;

    std::vector<PackData> Packs(const nlohmann::json& root) {
        std::vector<PackData> packs;
        const nlohmann::json* list = Field(root, "packs", "the catalogue");
        // A null list has already been reported by Field, so the short circuit avoids a second
        // error for the same fault.
        if (!list || !Expect(list->is_array(), "\"packs\" is not an array")) {
            return packs;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            packs.push_back(Pack((*list)[i], "pack " + std::to_string(i + 1)));
        }
        return packs;
    }

  private:
    PackData Pack(const nlohmann::json& node, const std::string& where) {
        PackData pack;
        pack.packTitle = Title(node, "packTitle", where);
        if (const nlohmann::json* colour = Field(node, "packColor", where)) {
            pack.packColor = Colour(*colour, where);
        }
        const nlohmann::json* categories = Field(node, "categoryDatas", where);
        if (categories && Expect(categories->is_array(), where + ": \"categoryDatas\" is not an array")) {
            for (size_t i = 0; i < categories->size(); ++i) {
                pack.categoryDatas.push_back(
                    Category((*categories)[i], where + ", chapter " + std::to_string(i + 1)));
            }
        }
        return pack;
    }

    CategoryData Category(const nlohmann::json& node, const std::string& where) {
        CategoryData category;
        category.displayTitle = Title(node, "displayTitle", where);
        category.awardedCoins = Count(node, "awardedCoins", where);
        category.levelFilesNum = Count(node, "levelFilesNum", where);
        return category;
    }

    std::string Title(const nlohmann::json& node, const char* key, const std::string& where) {
        const nlohmann::json* value = Field(node, key, where);
        if (!value || !Expect(value->is_string(), where + ": \"" + key + "\" is not a string")) {
            return {};
        }
        return value->get<std::string>();
    }

    int Count(const nlohmann::json& node, const char* key, const std::string& where) {
        const nlohmann::json* value = Field(node, key, where);
        if (!value) {
            return 0;
        }
        // The type test must come first, since get would throw on a value that is not a number. A
        // fraction such as 5.0 is refused too, and the upper limit ensures that the later get<int>
        // fits.
        bool ok =
            value->is_number_integer() && value->get<int64_t>() >= 0 && value->get<int64_t>() <= 1000000;
        return Expect(ok, where + ": \"" + key + "\" is not a whole number from 0 to 1000000")
                   ? value->get<int>()
                   : 0;
    }

    // "#RRGGBB" or "#RRGGBBAA".
    engine::Color Colour(const nlohmann::json& value, const std::string& where) {
        // A value that is not a string becomes empty text, which fails the length test, so one
        // message covers both faults.
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                  text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!Expect(ok, where + ": \"packColor\" is not a colour #RRGGBB or #RRGGBBAA")) {
            return engine::Color::White();
        }
        // The checks above keep stoul from throwing: there are only hex digits, and at most eight
        // of them, which fit 32 bits. "#3A7BD5" becomes 0x3A7BD5, and a length of 9 means that
        // alpha digits are included.
        auto bits = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        return engine::Color::FromHex(bits, text.size() == 9);
    }

    // The pointer returned leads into the node itself, so it is valid only while the parsed
    // document lives. Null means that the error is already recorded.
    const nlohmann::json* Field(const nlohmann::json& node, const char* key, const std::string& where) {
        if (!Expect(node.is_object(), where + " is not an object")) {
            return nullptr;
        }
        auto it = node.find(key);
        return Expect(it != node.end(), where + " has no \"" + key + "\"") ? &*it : nullptr;
    }

    bool Expect(bool condition, std::string error) {
        if (!condition) {
            errors.push_back(std::move(error));
        }
        return condition;
    }
};

}  // namespace

CatalogueFile::Result CatalogueFile::Parse(std::string_view text) {
    Result result;
    // With exceptions switched off by the last argument, bad JSON comes back as a discarded value,
    // tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.errors.emplace_back("the catalogue is not valid JSON");
        return result;
    }
    Reader reader;
    result.packs = reader.Packs(root);
    // Ok looks at the result's own errors, so they must be moved in before it is asked.
    result.errors = std::move(reader.errors);
    if (!result.Ok()) {
        result.packs.clear();
    }
    return result;
}

CatalogueFile::Result CatalogueFile::Load(const engine::Resources& resources, std::string_view path) {
    Result result;
    if (std::optional<std::string> text = resources.LoadText(path)) {
        result = Parse(*text);
    } else {
        result.errors.push_back("the catalogue resource \"" + std::string(path) + "\" is missing");
    }
    for (const std::string& error : result.errors) {
        engine::Log::Error("[CatalogueFile] " + error);
    }
    return result;
}

}  // namespace Ferlo
