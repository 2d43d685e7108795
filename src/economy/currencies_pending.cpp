#include "economy/currencies.h"

#include "engine/core/pending.h"

int Currencies::Emblems() {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::SetEmblems(int) {
    engine::Pending("economy: wallet");
}

int Currencies::Stone() {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::SetStone(int) {
    engine::Pending("economy: wallet");
}

int Currencies::Premium() {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::SetPremium(int) {
    engine::Pending("economy: wallet");
}

int Currencies::Energy() {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::SetEnergy(int) {
    engine::Pending("economy: wallet");
}

int Currencies::GetBaseCurrencyCaps(CurrencyID) {
    engine::Pending("economy: wallet");
    return {};
}

void Currencies::SetBaseCurrencyCaps(CurrencyID, int) {
    engine::Pending("economy: wallet");
}

int Currencies::GetEnergyToFullTime() {
    engine::Pending("economy: wallet");
    return {};
}
