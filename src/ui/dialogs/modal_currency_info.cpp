/*
 * Shows the stored amount of one currency against its cap, as text and as a bar, with two numbered
 * lists of ways to get and to spend it. OnShowBegin writes everything anew, both when the panel is
 * shown and when the language changes, since the lists are stored as translation terms and not as
 * finished text.
 */
#include "economy/currencies.h"
#include "engine/canvas/ui.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_panel_base.h"

using engine::Format, engine::Text;

// Tells how much of a currency is stored, and how to get and to spend it.
class Component_NGUI_ModalCurrencyInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("m_currencyType", m_currencyType);
        fields.Add("getWays", m_getWays);
        fields.Add("spendWays", m_spendWays);
        fields.Add("txt_Count", txt_Count);
        fields.Add("txt_Desc", txt_Desc);
        fields.Add("txt_Desc2", txt_Desc2);
        fields.Add("slider", slider);
    }

    Routine OnShowUI() override {
        OnShowBegin();
        return UIPanelBase::OnShowUI();
    }
    void OnLanguageChanged() override { OnShowBegin(); }

private:
    using Terms = std::vector<std::string>;

    void OnShowBegin() const {
        const int amount = Currencies::GetCurrencyAmount(m_currencyType);
        const int cap = Currencies::GetCurrencyCaps(m_currencyType);
        txt_Count->SetText(Format("{0}/{1}", amount, cap));
        // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
        // A cap of zero or less gives an empty bar and avoids dividing by zero.
        slider->SetValue(cap > 0 ? static_cast<float>(amount) / static_cast<float>(cap) : 0);
        txt_Desc->SetText(NumberedList("UI/Main/HowToGet", m_getWays));
        txt_Desc2->SetText(NumberedList("UI/Main/WhereToSpend", m_spendWays));
    }

    // Each line is numbered as the language numbers a list: "1、" in Chinese and Japanese, "1." in English.
    static std::string NumberedList(std::string_view heading, const Terms& items) {
        std::string text = ScriptLocalization::Get(heading) + "\n";
        // The translated line is itself a format, which takes the number first and the item's text
        // second. Looking it up once before the loop serves all the items.
        const std::string line = ScriptLocalization::Get("UI/Main/ListItem");
        // Numbers start at 1, and each item ends with a line break. An empty list leaves just the
        // heading.
        for (int number = 1; const std::string& item : items)
            text += Format(line, number++, ScriptLocalization::Get(item)) + "\n";
        return text;
    }

    CurrencyID m_currencyType = CurrencyID::Emblems;
    // These are terms, not texts; NumberedList translates each of them, and their order here gives
    // the numbering.
    Terms m_getWays{"UI/Main/CoinGetWay1", "UI/Main/CoinGetWay2", "UI/Main/CoinGetWay3"};
    Terms m_spendWays{"UI/Main/CoinSpendWay1", "UI/Main/CoinSpendWay2"};

    Ref<Text> txt_Count;
    Ref<Text> txt_Desc;
    Ref<Text> txt_Desc2;
    Ref<engine::Slider> slider;
};

REGISTER_COMPONENT(Component_NGUI_ModalCurrencyInfo);
