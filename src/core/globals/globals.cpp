/*
 * Fills the table of base currency amounts and answers a few lookups from the app's config and the
 * material store. LoadGlobalVariables, reached through Init, has to run before the table is of
 * use.
 */
#include "core/globals/globals.h"

#include "economy/currency_id.h"
#include "engine/render/material.h"
#include "services/config/app_config.h"

REGISTER_COMPONENT(Globals);

UberDictionary<CurrencyID, int> Globals::CurrencyBaseStorageAmounts("CurrencyBaseStorageAmounts");

void Globals::LoadGlobalVariables() {
    // The assignment replaces the whole table, so running it again drops changes made since.
    CurrencyBaseStorageAmounts = {
        {CurrencyID::Emblems, 100},     {CurrencyID::Stone, 100},
        {CurrencyID::Premium, 5},       {CurrencyID::Energy, 7},
        {CurrencyID::Life, 5},          {CurrencyID::Booster_Shovel, 99},
        {CurrencyID::Booster_Bomb, 99}, {CurrencyID::Booster_Swapper, 99},
    };
}

float Globals::k_minDragonPowerMultiplierToDropT2ProxyChest() {
    return MergeGameAppConfig::LOCKED_CHEST_TIER_CONST() * MergeGameAppConfig::LOCKED_CHEST_APPEARANCE_MULTIPLIER();
}

Shared<engine::Material> Globals::UI_UberShop_GrayMat() {
    return engine::Material::Get("grey");
}

Shared<engine::Material> Globals::HSV_BLACK_Material() {
    return engine::Material::Get(k_HSV_BLACK_MaterialName);
}
