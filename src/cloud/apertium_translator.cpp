/*
 * Translates a line by asking a web service over HTTP once for each source language that pairs
 * with the target, and keeping the reading with the fewest words marked unknown. Translate maps
 * the game's code to the service's, takes the sources from SourcesFor, and sends its requests
 * through Get. The pair list is fetched on first need and shared by later calls under the mutex;
 * the translation requests themselves run outside it.
 */
#include "cloud/apertium_translator.h"

#include "engine/log.h"
#include "engine/values/encoding.h"
#include "engine/values/json.h"
#include "engine/values/strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

using engine::Json;

namespace cloud {
namespace {

constexpr long TimeoutMilliseconds = 4000;
constexpr std::size_t MaxAnswerBytes = 1 << 20;

// libcurl's write callback, which may run several times for one answer. Returning fewer bytes than
// were given makes the transfer fail, so an answer over 1 MiB ends as nothing from Get instead of
// being cut short.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    if (answer.size() + count > MaxAnswerBytes)
        return 0;
    answer.append(bytes, count);
    return count;
}

// One GET, waited for; nothing on any failure.
std::optional<Json> Get(const std::string& url) {
    CURL* easy = curl_easy_init();
    if (!easy)
        return std::nullopt;
    std::string answer;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which is unsafe when several threads make
    // requests.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    const CURLcode result = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    // An error page such as a 404 still gives CURLE_OK, so the status is checked too.
    if (result != CURLE_OK || status != 200)
        return std::nullopt;
    return Json::TryParse(answer);
}

int UnknownWords(const std::string& text) {
    return static_cast<int>(std::ranges::count(text, '*'));
}

int Words(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char character : text) {
        const bool space = character == ' ' || character == '\t' || character == '\n';
        // A word is counted where it starts, so a run of spaces adds nothing: "a  b" gives 2.
        words += !space && !inWord;
        inWord = !space;
    }
    return words;
}

} // namespace

ApertiumTranslator::ApertiumTranslator(std::string address) : m_address(std::move(address)) {
    while (m_address.ends_with('/'))
        m_address.pop_back();
}

std::string ApertiumTranslator::LanguageOf(std::string_view gameCode) {
    static const std::map<std::string, std::string, std::less<>> Names = {
        {"ar", "ara"}, {"de", "deu"}, {"en", "eng"}, {"es", "spa"}, {"fr", "fra"}, {"id", "ind"},
        {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"nl", "nld"}, {"pl", "pol"}, {"pt", "por"},
        {"ru", "rus"}, {"th", "tha"}, {"tr", "tur"}, {"vi", "vie"}, {"zh", "zho"}, {"ca", "cat"},
    };
    // The region is dropped: "pt-BR" is looked up as "pt" and gives "por". Letter case matters.
    const std::string_view base = gameCode.substr(0, gameCode.find_first_of("-_"));
    const auto found = Names.find(base);
    return found != Names.end() ? found->second : std::string();
}

std::set<std::string> ApertiumTranslator::SourcesFor(const std::string& target) {
    std::lock_guard lock(m_mutex);
    if (!m_pairs) {
        const std::optional<Json> listed = Get(m_address + "/listPairs");
        // m_pairs stays unset after a failure, so the next call asks again.
        if (!listed)
            return {};
        m_pairs.emplace();
        for (const Json& pair : (*listed)["responseData"].Items())
            m_pairs->emplace(pair.GetString("sourceLanguage"), pair.GetString("targetLanguage"));
    }
    std::set<std::string> sources;
    for (const auto& [source, to] : *m_pairs) {
        if (to == target)
            sources.insert(source);
    }
    return sources;
}

std::optional<std::string> ApertiumTranslator::Translate(std::string_view text, std::string_view targetCode) {
    const std::string target = LanguageOf(targetCode);
    if (target.empty())
        return std::nullopt;
    std::optional<std::string> best;
    // A reading must leave fewer words unknown than the text has. For two words, "*hola *amigo" is
    // turned down and "hello *amigo" is taken; a blank text gets no translation.
    int fewestUnknown = Words(text);
    for (const std::string& source : SourcesFor(target)) {
        const std::string url = fmt::format("{}/translate?markUnknown=yes&langpair={}&q={}", m_address,
                                            engine::UrlEscape(source + "|" + target), engine::UrlEscape(text));
        const std::optional<Json> answer = Get(url);
        const std::string translated = answer ? (*answer)["responseData"].GetString("translatedText") : "";
        if (translated.empty())
            continue;
        // On a tie the earlier source in the set's alphabetical order stays.
        if (const int unknown = UnknownWords(translated); unknown < fewestUnknown) {
            fewestUnknown = unknown;
            best = engine::Trim(engine::Replace(translated, "*", ""));
        }
    }
    return best;
}

} // namespace cloud
