#pragma once

#include "engine/locale/localized_string_event.h"
#include "engine/prelude.h"

namespace engine {
class Text;
}

// A component that can look, every 21 frames, whether the language has changed. One that looks does so in the next
// frame after the player chooses another, once the texts of the old one are forgotten.
class LanguageWatcher : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateForNewLanguage(const std::string& newLanguage);

protected:
    virtual void OnNewLanguage() = 0;
    void CheckLanguage();
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static constexpr int k_pollEveryNUpdates = 20;

    void Update() override;
    void CheckInTheNextFrame() { m_currentPollStep = k_pollEveryNUpdates; }

    bool m_pollForLanguageUpdate = false;
    int m_currentPollStep = 0;
    std::string m_thisObjectsMostRecentLanguageCode;
};

// Shows or hides its object by whether the language is English. Once hidden it no longer looks.
class Localization_ObjectHiderShower : public LanguageWatcher {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { CheckLanguage(); }
    void OnNewLanguage() override;

    bool m_showInEnglish = false;
    bool m_showInNonEnglish = true;
};

enum class InfoTextColorID { Blue, Green, Red };

// A term or a literal, shown on a label or on a stack of plain texts: the text itself, and then its two shades.
class Localization_TextObjectToggler : public LanguageWatcher {
public:
    void Describe(Fields& fields) override;

    // `unlocalizedReplace` takes the place of "{#}". Without `isShowLockKey` the term's own text is left out.
    void SetText_ByLocKey(std::string locKey, std::string unlocalizedPrepend = {}, std::string unlocalizedAppend = {},
                          std::string unlocalizedReplace = {}, bool isShowLockKey = true);
    // With a label, a text that begins with "Dialogs/" is looked up all the same.
    void SetText(const std::string& text, std::string unlocalizedPrepend = {}, std::string unlocalizedAppend = {});
    std::string GetText() const;

    bool IsRichTextLabelActive() const;
    bool IsPlainTextActive() const;
    Ref<SceneObject> GetActiveTextObject() const;

    // Colours the plain texts. Any value but the three named ones brings back the colours that they had at first.
    void SetColor(InfoTextColorID newColorID);

private:
    void OnCreated() override;
    void OnNewLanguage() override { Refresh(true); }

    void Refresh(bool isShowLockKey);
    void Show(const std::string& text);

    Ref<engine::Text> m_richTextLabel;
    std::vector<Ref<engine::Text>> m_plainTextObjs;
    std::string m_locKey;
    std::string m_unlocalizedPrepend;
    std::string m_unlocalizedAppend;
    std::string m_unlocalizedReplace;
    InfoTextColorID colorID = InfoTextColorID::Green;
    std::vector<Color> defaultColors;
};

// The engine's text binding, with Arabic made ready for display.
class LocalizedStringEvent_Arabic : public engine::LocalizedStringEvent {
public:
    // The value as it is shown in the language chosen.
    static std::string ShownForm(const std::string& value);

protected:
    void UpdateString(const std::string& value) override;
};
