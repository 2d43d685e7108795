/*
 * Each wallet method here only calls engine::Pending with the same tag, "economy: wallet", and
 * ignores its arguments, which is why they are unnamed. No balance, cap or dialog is touched, and
 * the methods share no state and need no order of calls. Those with a result then return an empty
 * value: 0, false or a null object. Several of them, such as CanAffordOrTip and UpdateShopPips,
 * are also defined in currencies_ui.cpp, and C++ allows one definition per program, so the two
 * files cannot be linked together.
 */
#include "economy/currencies.h"

#include "engine/core/pending.h"

void Currencies::Init() {
    engine::Pending("economy: wallet");
}

void Currencies::SetNewGameData() {
    engine::Pending("economy: wallet");
}

void Currencies::SetCurrencyAmount(CurrencyID, int, bool, std::string_view) {
    engine::Pending("economy: wallet");
}

void Currencies::RestoreCurrencyAmount(CurrencyID, int) {
    engine::Pending("economy: wallet");
}

int Currencies::UpdateCurrencyAmount(CurrencyID, int, const std::string&) {
    engine::Pending("economy: wallet");
    // An empty int initialiser gives 0, so a caller that adds up the result gains nothing.
    return {};
}

void Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID, int, const std::string&) {
    engine::Pending("economy: wallet");
}

int Currencies::Credit(CurrencyID, int, const std::string&) {
    engine::Pending("economy: wallet");
    return {};
}

int Currencies::Credit(CurrencyID, int, EnumEconEarnType) {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::Charge(CurrencyID, int, const std::string&) {
    engine::Pending("economy: wallet");
}

void Currencies::Charge(CurrencyID, int, EnumEconSpendType) {
    engine::Pending("economy: wallet");
}

void Currencies::Fill(CurrencyID, const std::string&) {
    engine::Pending("economy: wallet");
}

void Currencies::Fill(CurrencyID, EnumEconEarnType) {
    engine::Pending("economy: wallet");
}

bool Currencies::CanAffordOrTip(CurrencyID, int, std::function<void()>) {
    engine::Pending("economy: wallet");
    // The answer is false for any cost, even 0, and the callback is dropped without being called.
    return {};
}

void Currencies::ShowNotEnoughPremiumCurrency(bool, bool, std::function<void()>) {
    engine::Pending("economy: wallet");
}

int Currencies::GetCurrencyCaps(CurrencyID) {
    engine::Pending("economy: wallet");
    // The cap reads as 0 whatever SetBaseCurrencyCaps or UpdateCurrencyCap was given before, since
    // neither stores anything.
    return {};
}

void Currencies::SetBaseCurrencyCaps(CurrencyID, int) {
    engine::Pending("economy: wallet");
}

void Currencies::UpdateCurrencyCap(CurrencyID, int, bool) {
    engine::Pending("economy: wallet");
}

void Currencies::MakeSureCapIsAtLeast(CurrencyID, int) {
    engine::Pending("economy: wallet");
}

void Currencies::DEBUG_CheatCapTo(CurrencyID, int) {
    engine::Pending("economy: wallet");
}

int Currencies::CostToRefillEnergy() {
    engine::Pending("economy: wallet");
    return {};
}

int Currencies::GetEnergyToFullTime() {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::UpdateEnergyFromAppointment() {
    engine::Pending("economy: wallet");
}

void Currencies::UpdateLifeFromAppointment() {
    engine::Pending("economy: wallet");
}

void Currencies::ShowRefillEnergyDialog() {
    engine::Pending("economy: wallet");
}

void Currencies::ShowNotEnoughEnergyDialog(int) {
    engine::Pending("economy: wallet");
}

void Currencies::Event_EnergyRefillPurchaseRequested() {
    engine::Pending("economy: wallet");
}

void Currencies::Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog() {
    engine::Pending("economy: wallet");
}

void Currencies::UpdateShopPips() {
    engine::Pending("economy: wallet");
}

void Currencies::UpdateShopBanners() {
    engine::Pending("economy: wallet");
}

Shared<MatchObjectDefinition>
Currencies::GetCurrencyObjectEqualToOrLessThan(const std::vector<Shared<MatchObjectDefinition>>&, float) {
    engine::Pending("economy: wallet");
    // No object is chosen even from a filled list, so the caller must be ready for null.
    return {};
}
