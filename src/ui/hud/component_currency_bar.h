#pragma once

#include "economy/currency_id.h"
#include "engine/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

// Shows one currency of the wallet. Its number never jumps, but counts towards the amount a little in every frame.
class Component_CurrencyBar : public Component {
public:
    void Describe(Fields& fields) override;

    int MaxValue() const;
    int CurrencyAmount() const;

    // Shows the count as it stands.
    void RefreshInfo();
    void Update_Fill(bool force);
    // One step of counting. Each is true when the count moved.
    bool Update_NumberLabel();
    bool UpdateNumIncrementally_FromTo(CurrencyID currency, int target);
    void SetInInfiniteEnergyTime(bool inInfiniteTime);

    Ref<engine::Text> t_Value;
    Ref<engine::Image> img_Icon;
    CurrencyID m_currencyType = CurrencyID::NONE;
    // Holds the count still while a reward is on its way.
    bool PauseCurrentShowCount = false;

private:
    void Update() override;
    void ShowCount(int count);

    // Any of these may be missing.
    Ref<engine::Slider> slider;
    Ref<SceneObject> t_MaxValue;
    Ref<SceneObject> label_infinite;

    int m_previousMax = 0;
    int m_writtenCount = -1;
};

// The player's portrait in its frame.
class Component_ProfileTopBar : public Component {
public:
    void Describe(Fields& fields) override;

    // A picture that cannot be loaded leaves the one that is there.
    Task<> Refresh();
    // Shows a picture key ("Profile_picture_N") while the player tries it on.
    Task<> ShowPicture(std::string picture);

private:
    Ref<engine::Image> profileFrame;
    Ref<engine::Image> profileIcon;
};
