#include "tools/levelgen/DefinitionsFile.h"

#include <map>

namespace levelgen {

namespace {

std::string Line(const std::string& word, const Entry& entry) {
    std::string line = word;
    for (const Sense& sense : entry.senses) {
        line += '\t';
        line += sense.speech;
        line += ' ' + sense.gloss;
    }
    for (const BaseForm& base : entry.bases) {
        line += '\t';
        line += base.speech;
        line += '=' + base.base + ' ' + base.form;
    }
    return line + '\n';
}

}  // namespace

DefinitionsFile::Result DefinitionsFile::Build(const WordNet& wordNet,
                                               const std::vector<std::string>& words) {
    Result result;
    // Sorted by word, so the same lists always give the same bytes.
    std::map<std::string, std::string> lines;
    std::map<std::string, bool> bases;
    for (const std::string& word : words) {
        const Entry entry = wordNet.Lookup(word, SensesPerSpeech);
        if (entry.senses.empty() && entry.bases.empty()) {
            continue;
        }
        ++result.definedWords;
        lines[word] = Line(word, entry);
        for (const BaseForm& base : entry.bases) {
            bases[base.base] = true;
        }
    }
    for (const auto& [base, unused] : bases) {
        if (!lines.contains(base)) {
            Entry entry = wordNet.Lookup(base, SensesPerSpeech);
            entry.bases.clear();  // only the base's own senses are ever read
            lines[base] = Line(base, entry);
        }
    }
    for (const auto& [word, line] : lines) {
        result.text += line;
    }
    return result;
}

}  // namespace levelgen
