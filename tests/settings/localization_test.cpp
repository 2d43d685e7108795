/*
 * Runs the game's texts in three small languages made for the test and checks lookup, switching
 * and the labels that show them. A lookup goes through ScriptLocalization, which remembers its
 * answers, and a switch through LanguageManager, which drops them and announces the change. Some
 * labels follow that announcement at once, while polling components catch up in a later frame.
 */
#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "settings/text/language_manager.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"
#include "ui/hud/hud_parts.h"

namespace {

class LocalizationTest : public EngineTest {
protected:
    void SetUp() override {
        if (LanguagesAreShared())
            GTEST_SKIP() << "another test in this process reads the languages, which are read once a process";
    }
    LocalizationTest() {
        // Placed in the constructor, which runs before SetUp and the test body, so the content is
        // there before the first lookup. French and Arabic lack some terms on purpose.
        UseScratchContent({
            {"text/locales.json", R"(["en", "fr", "ar"])"},
            {"text/en/a.json", R"({"Dialogs/Left": "{#} left", "KEY_Mail": "Hello", "UI/Time/Day": "d"})"},
            {"text/fr/a.json", R"({"Dialogs/Left": "encore {#}", "UI/Time/Day": "j"})"},
            {"text/ar/a.json", R"({"Dialogs/Left": "<color=#ff0010>بَقِيَ</color> {0} 12 <"})"},
        });
    }

    // Each under an address of its own: an address is taken for the rest of the process.
    static Ref<SceneObject> Make(const std::string& xml) {
        static int count = 0;
        const std::string address = "subject" + std::to_string(++count);
        engine::Templates::AddText(address, xml);
        return Instantiate(address);
    }
};

TEST_F(LocalizationTest, TheFirstAnswerIsKeptUntilThePlayerSwitchesLanguage) {
    EXPECT_EQ(ScriptLocalization::Get("Missing"), "");
    // The empty answer from the line above is remembered and wins over the fallback. After the
    // switch to French the same call gives the fallback.
    EXPECT_EQ(ScriptLocalization::Get("Missing", "???"), "");
    EXPECT_EQ(ScriptLocalization::GetIfKey("KEY_Mail"), "Hello");
    // The KEY_ prefix counts only in capitals; other text comes back unchanged.
    EXPECT_EQ(ScriptLocalization::GetIfKey("key_Mail"), "key_Mail");
    EXPECT_EQ(ScriptLocalization::LABEL_DAY(), "d");

    // Setting the code alone leaves remembered answers standing, so the day's label is still
    // English.
    LanguageManager::SetCurrentLangaugeCode("fr");
    EXPECT_EQ(ScriptLocalization::LABEL_DAY(), "d");
    LanguageManager::PlayerSelectedNewLanguage("fr");
    EXPECT_EQ(ScriptLocalization::LABEL_DAY(), "j");
    EXPECT_EQ(ScriptLocalization::Get("Missing", "???"), "???");
    EXPECT_EQ(LanguageManager::GetCurrentLanguageName(), "Français");
}

// What a label read while the change was announced, as a layout that measures it then does.
Ref<engine::Text> heardLabel;
// Kept outside the test because the listener is a plain function, which can be unsubscribed by its
// address.
std::string heardText;
void ReadHeardLabel() {
    heardText = heardLabel->GetText();
}

TEST_F(LocalizationTest, WordsMadeFromTermsAreTheNewLanguagesAlreadyAsTheChangeIsAnnounced) {
    heardLabel = Make("<Template><Text/></Template>")->GetComponent<engine::Text>();
    hud::WriteTerm(heardLabel, "UI/Time/Day");
    EXPECT_EQ(heardLabel->GetText(), "d");
    engine::Locale::Changed().Subscribe(&ReadHeardLabel);
    LanguageManager::PlayerSelectedNewLanguage("fr");
    // Without this, language changes in later tests would still call the function.
    engine::Locale::Changed().Unsubscribe(&ReadHeardLabel);
    EXPECT_EQ(heardText, "j");
    EXPECT_EQ(heardLabel->GetText(), "j");
}

TEST_F(LocalizationTest, ArabicLosesItsMarksAndWesternDigitsButNotItsTags) {
    const auto root = Make(R"(<Template>
        <Object name="Laid"><Text term="Dialogs/Left"/></Object>
        <Object name="Given"><Text/></Object></Template>)");
    const auto laid = root->Find("Laid")->GetComponent<engine::Text>();
    const auto given = root->Find("Given")->GetComponent<engine::Text>();
    LanguageManager::PlayerSelectedNewLanguage("ar");
    // The vowel marks go and 12 becomes Arabic digits, but the digits in the color tag and in {0}
    // stay, since they are read by code. The last < opens no tag and is kept as text.
    const std::string shown = "<color=#ff0010>بقي</color> {0} ١٢ <";
    EXPECT_EQ(ScriptLocalization::Get("Dialogs/Left"), shown);
    // Labels given the term in a layout or by the code show it so too, and the English is untouched.
    EXPECT_EQ(laid->GetText(), shown);
    given->SetTerm("Dialogs/Left");
    EXPECT_EQ(given->GetText(), shown);
    LanguageManager::PlayerSelectedNewLanguage("en");
    EXPECT_EQ(laid->GetText(), "{#} left");
}

TEST_F(LocalizationTest, WatchingComponentsFollowAChosenLanguageInTheNextFrame) {
    const auto root = Make(R"(<Template>
        <Localization_TextObjectToggler pollForLanguageUpdate="true" richTextLabel="Label"/>
        <Object name="Label"><Text/></Object>
        <Object name="Bound"><Text/><LocalizedStringEvent_Arabic term="UI/Time/Day"/></Object>
        <Object name="English">
          <Localization_ObjectHiderShower pollForLanguageUpdate="true" showInEnglish="true" showInNonEnglish="false"/>
        </Object></Template>)");
    const auto toggler = root->GetComponent<Localization_TextObjectToggler>();
    toggler->SetText("Dialogs/Left");
    EXPECT_EQ(toggler->GetText(), "{#} left");
    toggler->SetText_ByLocKey("Dialogs/Left", "(", "{#})", "3", false);
    // In English the result is just the text before and after, with 3 put in. French sets its own
    // words between them: ( then encore 3 then 3) gives (encore 33).
    EXPECT_EQ(toggler->GetText(), "(3)");

    LanguageManager::PlayerSelectedNewLanguage("fr");
    // The bound label has changed before any frame has run, while the polling object is still
    // shown until the next one.
    EXPECT_EQ(root->Find("Bound")->GetComponent<engine::Text>()->GetText(), "j");
    EXPECT_TRUE(root->Find("English")->IsActive());
    Tick(1);
    EXPECT_FALSE(root->Find("English")->IsActive());
    EXPECT_EQ(toggler->GetText(), "(encore 33)");

    // A literal that took the place of a term stays through the next change.
    toggler->SetText("42");
    LanguageManager::PlayerSelectedNewLanguage("en");
    // Frames enough for the polling to notice the new language, had it still held a term.
    Tick(21);
    EXPECT_EQ(toggler->GetText(), "42");
}

} // namespace
