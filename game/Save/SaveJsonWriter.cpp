/*
 * Turns a tree of SaveValue into JSON text by walking it depth first and appending to one string
 * that Write owns. Append picks a branch by the type the value holds and calls itself for list
 * items and dictionary values. Keys and strings go through AppendQuoted, the one place where
 * embedQuotes changes the output. An empty list or dictionary comes out as [] or {}.
 */
#include "game/Save/SaveJsonWriter.h"

#include <cstdio>

namespace Ferlo {

std::string SaveJsonWriter::Write(const SaveValue& value) const {
    std::string out;
    Append(out, value);
    return out;
}

void SaveJsonWriter::Append(std::string& out, const SaveValue& value) const {
    if (const auto* dictionary = value.AsDictionary()) {
        out += '{';
        for (size_t i = 0; i < dictionary->size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            AppendQuoted(out, (*dictionary)[i].first);
            out += ':';
            Append(out, (*dictionary)[i].second);
        }
        out += '}';
    } else if (const auto* list = value.AsList()) {
        out += '[';
        for (size_t i = 0; i < list->size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            Append(out, (*list)[i]);
        }
        out += ']';
    } else if (const auto* text = value.AsString()) {
        AppendQuoted(out, *text);
    } else if (const auto* flag = value.AsBool()) {
        out += *flag ? "true" : "false";
    } else if (const auto* number = value.AsInt()) {
        out += std::to_string(*number);
    }
}

// The text is escaped once for its own string. When embedding, that result is escaped again for
// the outer string: a"b becomes a\"b and then a\\\"b, set between two \" marks.
void SaveJsonWriter::AppendQuoted(std::string& out, std::string_view text) const {
    std::string body;
    AppendEscaped(body, text);
    if (!embedQuotes) {
        out += '"';
        out += body;
        out += '"';
        return;
    }
    out += "\\\"";
    AppendEscaped(out, body);
    out += "\\\"";
}

void SaveJsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace Ferlo
