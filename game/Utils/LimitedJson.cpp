#include "game/Utils/LimitedJson.h"

#include <utility>
#include <vector>

namespace Ferlo {

namespace {

using nlohmann::json;

// Builds the document from the parser's events. nlohmann's own callback parser can drop values too, but it
// searches the whole parent for them at the end of every object, which makes a long list quadratic.
class Builder {
  public:
    Builder(const LimitedJson::Limits& limits, LimitedJson::Result& result)
        : limits(limits), result(result) {}

    bool null() { return Value(json(nullptr)); }
    bool boolean(bool v) { return Value(json(v)); }
    bool number_integer(json::number_integer_t v) { return Value(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Value(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Value(json(v)); }
    bool string(json::string_t& v) { return Value(json(std::move(v))); }
    bool binary(json::binary_t& v) { return Value(json(std::move(v))); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k) {
        if (skipping == 0) {
            if (open.size() == 1) {
                topKey = k;
            }
            pendingKey = std::move(k);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  private:
    // Whether the next element of a top-level array is still within maxTopElements.
    bool TopElementFits() {
        return open.size() != 1 || !open.back()->is_array() || ++topElements <= limits.maxTopElements;
    }
    json* Add(json value) {
        if (open.empty()) {
            result.document = std::move(value);
            return &result.document;
        }
        json& parent = *open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& slot = parent[pendingKey];
        slot = std::move(value);
        return &slot;
    }
    bool Value(json value) {
        if (skipping == 0 && TopElementFits()) {
            Add(std::move(value));
        }
        return true;
    }
    bool Open(json container) {
        if (skipping > 0) {
            ++skipping;
        } else if (!TopElementFits()) {
            skipping = 1;
        } else if (int(open.size()) >= limits.maxNesting) {
            skipping = 1;
            result.cut = true;
            if (!open.empty() && open.front()->is_object()) {
                result.cutMembers.insert(topKey);
            }
        } else {
            open.push_back(Add(std::move(container)));
        }
        return true;
    }
    bool Close() {
        if (skipping > 0) {
            --skipping;
        } else {
            open.pop_back();
        }
        return true;
    }

    const LimitedJson::Limits& limits;
    LimitedJson::Result& result;
    // The containers being built, outermost first; each is an element of the one before, which does not
    // change while it is open, so the pointers stay valid.
    std::vector<json*> open;
    std::string pendingKey;
    std::string topKey;  // the member of a top-level object being read
    int skipping = 0;    // containers open inside one being left out
    std::size_t topElements = 0;
};

}  // namespace

LimitedJson::Result LimitedJson::Parse(std::string_view text, const Limits& limits) {
    Result result;
    Builder builder(limits, result);
    if (!json::sax_parse(text.begin(), text.end(), &builder)) {
        result.document = json(json::value_t::discarded);
        result.cutMembers.clear();
        result.cut = false;
    }
    return result;
}

}  // namespace Ferlo
