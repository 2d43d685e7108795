#pragma once

#include "cloud/translator.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace cloud {

// Translation through an Apertium web service (apertium-apy) at an address such as "http://127.0.0.1:2737", for the
// language pairs that it has installed. A chat line says nothing of its language, so the line is tried from each
// language that has a pair to the target, and the reading with the fewest words that Apertium does not know wins.
// Safe to call from several threads; each call waits for the service, at most a few seconds.
class ApertiumTranslator final : public Translator {
public:
    explicit ApertiumTranslator(std::string address);

    std::optional<std::string> Translate(std::string_view text, std::string_view target) override;

    // The game's language code as Apertium names the language ("de" -> "deu"); empty for one it has no name for.
    static std::string LanguageOf(std::string_view gameCode);

private:
    std::set<std::string> SourcesFor(const std::string& target);

    std::string m_address;
    std::mutex m_mutex;
    std::optional<std::set<std::pair<std::string, std::string>>> m_pairs; // read once
};

} // namespace cloud
