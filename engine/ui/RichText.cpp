/*
 * Splits marked-up text into runs of one style each, and wraps outside text so that it comes
 * through unchanged. Parse walks the string once and hands what stands between two brackets to
 * ApplyTag, which updates a Style, the record of the tags open at that point. Characters gather in
 * a current run, which is closed when the style changes. Escape writes noparse stretches, which
 * Parse copies without looking for tags.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

// Bold carries no value, so a count of open tags is enough. Sizes and colours are stacks, because
// closing an inner tag must bring back the value around it: size 20, then size 30, then one close
// gives 20 again.
struct RichText::Style {
    int boldDepth = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;

    TextRun Run() const {
        TextRun run;
        run.bold = boldDepth > 0;
        run.size = sizes.empty() ? 0 : sizes.back();
        run.hasColor = !colors.empty();
        if (run.hasColor) {
            run.color = colors.back();
        }
        return run;
    }
};

namespace {

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.bold == b.bold && a.size == b.size && a.hasColor == b.hasColor && a.color == b.color;
}

bool ParseHexColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    if (v.empty() || v.front() != '#') {
        return false;
    }
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) {
        return false;
    }
    uint32_t value = 0;
    // from_chars stops at the first character that is not a hex digit, so it is the check of end
    // that refuses "12345G". Eight digits just fill the 32 bits.
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    if (ec != std::errc() || end != v.data() + v.size()) {
        return false;
    }
    out = Color::FromHex(value, v.size() == 8);
    return true;
}

bool ParseSize(std::string_view v, float& out) {
    if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    // strtof, not from_chars: not every standard library has the floating-point form yet. It needs a
    // terminated copy, and is shown only a plain decimal number: no sign, spaces, "inf" or hex.
    if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v.front())) || v.front() == '.') ||
        v.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return false;
    }
    const std::string text(v);
    char* end = nullptr;
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    // Some texts pass the character filter and are still no number: "1-2" stops at the minus, so
    // end falls short, and "1e99" overflows and sets errno. out is written even then, so it counts
    // only when this returns true.
    return errno == 0 && end == text.c_str() + text.size() && out > 0;
}

}  // namespace

bool RichText::ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") {
        ++style.boldDepth;
        return true;
    }
    if (tag == "/b") {
        // A count below zero would swallow the next opening tag, which would only bring it back to
        // 0.
        if (style.boldDepth == 0) {
            return false;
        }
        --style.boldDepth;
        return true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) {
            return false;
        }
        style.sizes.pop_back();
        return true;
    }
    if (tag == "/color") {
        if (style.colors.empty()) {
            return false;
        }
        style.colors.pop_back();
        return true;
    }
    if (tag.starts_with("size=")) {
        float size = 0;
        if (!ParseSize(tag.substr(5), size)) {
            return false;
        }
        style.sizes.push_back(size);
        return true;
    }
    if (tag.starts_with("color=")) {
        Color color;
        if (!ParseHexColor(tag.substr(6), color)) {
            return false;
        }
        style.colors.push_back(color);
        return true;
    }
    return false;
}

namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

}  // namespace

std::string RichText::Escape(std::string_view text) {
    // Only a '<' can start a tag: text without one stays as it is.
    if (text.find('<') == std::string_view::npos) {
        return std::string(text);
    }
    // One plain stretch; a "</noparse>" in the text would end it, so there the stretch is closed, that
    // tag's '<' is made plain on its own and a new stretch goes on with the rest.
    std::string out(NoParseOpen);
    for (size_t at = 0;;) {
        const size_t close = text.find(NoParseClose, at);
        if (close == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, close - at));
        out += NoParseClose;
        out += NoParseOpen;
        out += '<';
        out += NoParseClose;
        out += NoParseOpen;
        // Only the '<' has been written, so the search resumes right after it and "/noparse>" goes
        // out as ordinary text of the new stretch.
        at = close + 1;
    }
    out += NoParseClose;
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    std::vector<TextRun> runs;
    Style style;
    TextRun current = style.Run();
    // Leaves current moved from or already merged, so the caller must replace it before adding
    // text. Empty runs are dropped, so a tag pair with nothing inside leaves no trace.
    auto flush = [&] {
        if (current.text.empty()) {
            return;
        }
        if (!runs.empty() && SameStyle(runs.back(), current)) {
            runs.back().text += current.text;  // the same style again, as in "<b>a</b><b>b</b>"
        } else {
            runs.push_back(std::move(current));
        }
    };
    size_t i = 0;
    while (i < markup.size()) {
        if (markup.substr(i).starts_with(NoParseOpen)) {
            // Plain text up to the closing tag (or the end), in the style that holds here.
            const size_t from = i + NoParseOpen.size();
            // A missing closing tag gives npos, which is cut to the length here, before the tag's
            // size is added to it below.
            const size_t to = std::min(markup.find(NoParseClose, from), markup.size());
            current.text.append(markup.substr(from, to - from));
            i = std::min(to + NoParseClose.size(), markup.size());
            continue;
        }
        if (markup[i] == '<') {
            size_t close = markup.find('>', i + 1);
            size_t nextOpen = markup.find('<', i + 1);
            // The '>' belongs to this '<' only if no other '<' comes first: in "a < b" followed by
            // a real tag, the first '<' stays text. With no further '<', nextOpen is npos and the
            // test passes.
            if (close != std::string_view::npos && close < nextOpen) {
                Style next = style;
                if (ApplyTag(markup.substr(i + 1, close - i - 1), next)) {
                    style = std::move(next);
                    TextRun styled = style.Run();
                    if (!SameStyle(current, styled)) {
                        flush();
                        current = std::move(styled);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag loses only its '<' to the text here; the scan goes on with the very next
        // character.
        current.text.push_back(markup[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
