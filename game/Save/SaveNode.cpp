#include "game/Save/SaveNode.h"

#include "game/Entity/LevelFileField.h"

namespace Ferlo {

const nlohmann::json* SaveNode::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int SaveNode::Int(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToInt(*value) : 0;
}

bool SaveNode::Bool(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value && ToBool(*value);
}

std::string SaveNode::Text(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToText(*value) : std::string();
}

const nlohmann::json& SaveNode::Array(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* value = Find(object, key);
    return value && value->is_array() ? *value : empty;
}

int SaveNode::ToInt(const nlohmann::json& value) {
    // Numbers convert as level files do: clamped into range, so no stored value converts undefined.
    return value.is_number() ? LevelFileField::ToInt(value) : 0;
}

std::string SaveNode::ToText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

}  // namespace Ferlo
