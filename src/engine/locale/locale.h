#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's texts in each language. content/text/locales.json lists the codes, and content/text/<code>/*.json map
// terms to texts. Whatever a language lacks is shown in English.
class Locale {
public:
    static constexpr std::string_view kFallback = "en";

    static const std::vector<std::string>& Available();
    static bool IsAvailable(std::string_view code);

    static const std::string& Selected();
    // Also remembers the choice. An unknown code changes nothing.
    static void Select(std::string_view code);
    // At start-up: selects the remembered language, or else the one nearest to the system's ("pt-BR", "zh-TW").
    static void Restore(std::string_view systemLanguage);
    static Event<>& Changed();
    // Starts reading the selected language's texts and the fallback's on a thread, so that the first text shown stops
    // no frame to read them. One asked for while the thread reads it is waited for, and one that the thread has not
    // come to yet is read where it is asked for.
    static void ReadAhead();
    // The same for every other language, as the settings that choose one open, so that the language chosen there
    // stops no frame to read its texts: a language selected meanwhile is read next. Each is kept once read; a game
    // whose language is never changed holds only its own and the fallback's, some 110 KB each.
    static void ReadOthersAhead();
    // True unless the language's texts, or the fallback's, which every text looks its term up in, are still being read
    // ahead: asked for now, they are had without reading them.
    static bool IsReady(std::string_view code);

    // In the language of `code`, or in the selected one. Empty for an unknown term. It lasts as long as the program.
    static std::string_view Text(std::string_view term, std::string_view code = {});
    static bool HasTerm(std::string_view term);
    // Every term of the fallback language, in order.
    static std::vector<std::string> Terms();

    static std::string NativeName(std::string_view code);
    static std::string EnglishName(std::string_view code);
};

} // namespace engine
