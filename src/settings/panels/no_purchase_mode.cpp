// The no-purchase mode: a lock on purchases that is switched by typing a code shown in words. Purchases are always
// allowed for now, so the panels show the words for turning them off, and the right code only closes the code panel.

#include "core/globals/globals.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "game/game.h"
#include "settings/text/language_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

// Says how purchases stand and leads to the code panel.
class Modal_NoPurchaseModeEntry : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_Close", btn_Close);
        fields.Add("btn_Toggle", btn_Toggle);
        fields.Add("m_currentSettingLabel", m_currentSettingLabel);
        fields.Add("m_toggleButtonText", m_toggleButtonText);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &Modal_NoPurchaseModeEntry::HideSelf);
        btn_Toggle->Clicked.Subscribe(this, [] {
            UISystem::Instance().ShowUI(
                MakeShared<UIPanelDataBase>("UIPanel_DisablePurchaseToggle", UIShowLayer::Popup));
        });
    }

private:
    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_Toggle;
    // Both keep the words that the layout gives them.
    Ref<engine::Text> m_currentSettingLabel;
    Ref<engine::Text> m_toggleButtonText;
};
REGISTER_COMPONENT(Modal_NoPurchaseModeEntry);

// Shows a fresh four-digit code in words each time it opens, and takes the code typed back.
class Modal_NoPurchaseModeToggle : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_Close", btn_Close);
        fields.Add("btn_Toggle", btn_Toggle);
        fields.Add("m_headerLabel", m_headerLabel);
        fields.Add("m_bodyLabel", m_bodyLabel);
        fields.Add("m_codeLabel", m_codeLabel);
        fields.Add("m_input", m_input);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &Modal_NoPurchaseModeToggle::HideSelf);
        btn_Toggle->Clicked.Subscribe(this, &Modal_NoPurchaseModeToggle::TryEnterValidCode);
    }

    void OnEnabled() override {
        ReadDigits();
        SetInfo();
    }

    const std::string& Code() const { return m_code; }

    // There is no lock to switch yet, so the right code closes the panel and leaves purchases on, as the panel that
    // opened it still says; any other code is told so and gets a new one.
    void TryEnterValidCode() {
        if (m_input->GetText() == m_code)
            HideSelf();
        else
            InvalidCodeEntered();
    }

    // A wrong code gets a new one to type.
    void InvalidCodeEntered() {
        GenerateNewCode();
        m_input->SetText("");
        hud::WriteTerm(m_bodyLabel, "Script/NoPurchaseMode_IncorrectCode");
    }

private:
    void SetInfo() {
        const bool allowed = Game::CanMakePurchase();
        hud::WriteTerm(m_bodyLabel, allowed ? "Script/Dialog_NoPurchaseMode_Directions_Enable"
                                            : "Script/Dialog_NoPurchaseMode_Directions_Disable");
        hud::WriteTerm(m_headerLabel, allowed ? "Script/NoPurchaseMode_Enable" : "Script/NoPurchaseMode_Disable");
        GenerateNewCode();
    }

    // Four digits drawn one after another, leading zeros and repeats included.
    void GenerateNewCode() {
        std::string code;
        for (int i = 0; i < 4; ++i)
            code += static_cast<char>('0' + Globals::RandomInt(0, static_cast<int>(Digits.size()) - 1));
        m_code = code;
        // In words of the language of the moment, also of one chosen while the panel is up.
        hud::WriteLocalized(m_codeLabel, [code] {
            ReadDigits();
            std::vector<std::string> words;
            for (const char digit : code)
                words.push_back(Digits.at(digit - '0'));
            return engine::Join(" ", words);
        });
    }

    // The words for the digits, read again after a change of language.
    static void ReadDigits() {
        if (!Digits.empty() && digitsLanguage == LanguageManager::CurrentLangaugeCode())
            return;
        digitsLanguage = LanguageManager::CurrentLangaugeCode();
        for (int digit = 0; digit <= 9; ++digit)
            Digits[digit] = ScriptLocalization::Get("Script/Number_" + std::to_string(digit));
    }

    static inline std::map<int, std::string> Digits;
    static inline std::string digitsLanguage;

    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_Toggle;
    Ref<engine::Text> m_headerLabel;
    Ref<engine::Text> m_bodyLabel;
    Ref<engine::Text> m_codeLabel;
    Ref<engine::InputField> m_input;
    std::string m_code = "-1";
};
REGISTER_COMPONENT(Modal_NoPurchaseModeToggle);
