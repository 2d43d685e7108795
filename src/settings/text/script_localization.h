#pragma once

#include <string>
#include <string_view>

// Turns a term such as "Script/Button_Okay" into the text to show, in the player's language.
class ScriptLocalization {
public:
    // `defaultValue` stands in for a missing text. The first answer for a term is kept until `Reset`, fallback or not.
    static std::string Get(std::string_view term, std::string_view defaultValue = {});
    // For a field that holds either a ready text or a term beginning with "KEY_".
    static std::string GetIfKey(std::string_view term);
    // Forgets the looked-up texts, after a change of language.
    static void Reset();

    // Readies Arabic for display: drops the vowel marks and writes digits the Arabic way, but leaves "{0}" and
    // "<tags>" as they are. Labels join the letters and order them from right to left as they draw.
    static std::string FixWithSafeTag(std::string_view input);

    // Two parts of a duration side by side, as the language writes them: "59m 31s", but "59分31秒".
    static std::string JoinTimeUnits(std::string_view first, std::string_view second);

    static std::string LABEL_DAY() { return Get("UI/Time/Day"); }
    static std::string LABEL_HOUR() { return Get("UI/Time/Hour"); }
    static std::string LABEL_MINUTE() { return Get("UI/Time/Minute"); }
    static std::string LABEL_SECOND() { return Get("UI/Time/Second"); }
    static std::string LABEL_ONE_TIME_PURCHASE() { return Get("IncrementalPackage/NameTips"); }

    struct Dialogs {
        static std::string Modal_RenameDragon_Header() { return Get("Dialogs/Modal_RenameDragon_Header"); }
    };

    // Terms by name: `ScriptLocalization::Script::Button_Okay()`.
    struct Script {
#define TERM_AT(name, term)                                                                                            \
    static std::string name() { return Get(term); }
#define TERM(name) TERM_AT(name, "Script/" #name)
#include "settings/text/script_terms.inl"
#undef TERM
#undef TERM_AT
    };
};
