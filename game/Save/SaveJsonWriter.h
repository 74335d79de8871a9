#pragma once

#include <string>
#include <string_view>

#include "game/Save/SaveValue.h"

namespace Ferlo {

// Writes save values as compact JSON: no whitespace, dictionary entries in insertion order, integers in plain
// decimal. Strings are escaped the standard JSON way, so no text a component stores can break the file; for
// the plain letters and digits the game stores the output is the text itself between quotes.
class SaveJsonWriter {
  public:
    // With embedQuotes the result is escaped once more, so it can sit inside another JSON string: every
    // quotation mark the writer emits becomes \" (and escapes inside strings are escaped again).
    explicit SaveJsonWriter(bool embedQuotes) : embedQuotes(embedQuotes) {}

    std::string Write(const SaveValue& value) const;

  private:
    void Append(std::string& out, const SaveValue& value) const;
    void AppendQuoted(std::string& out, std::string_view text) const;
    static void AppendEscaped(std::string& out, std::string_view text);

    bool embedQuotes;
};

}  // namespace Ferlo
