#pragma once

#include "services/module/service_locator.h"

#include <typeinfo>

// The game services that features add, made and started as the framework reports that it has started: a feature
// registers its own from its folder, and the core names none of them.
namespace service_rows {

// Where among the core's services a feature's starts.
enum class Place { BeforeTimers, AfterTimers };

using Make = Shared<Harrowick::Module::Services::IService> (*)();

// Registered at namespace scope: `const bool kRegistered = service_rows::Add(Place::BeforeTimers, typeid(IMine),
// []() -> Shared<IService> { return MakeShared<Mine>(); });`.
bool Add(Place place, const std::type_info& key, Make make);

// New services of that place, in the order of registration.
std::vector<ServiceLocator::Registration> Made(Place place);

} // namespace service_rows
