#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/base/System.h"

namespace engine {

/// The services of the device, by interface. The application installs the ones that suit the platform.
class Phone {
 public:
  template <class Service>
  void Install(std::shared_ptr<Service> service) {
    _services[typeid(Service)] = std::move(service);
  }

  /// Null when the device has no such service.
  template <class Service>
  Service* Find() const {
    const auto found = _services.find(typeid(Service));
    return found == _services.end() ? nullptr : static_cast<Service*>(found->second.get());
  }

  template <class Service>
  Service& Use() const {
    if (Service* service = Find<Service>()) return *service;
    throw std::logic_error(std::string("no phone service ") + typeid(Service).name());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> _services;
};

/// `PhoneService<IShell>().OpenLink(url)`.
template <class Service>
Service& PhoneService() {
  return Get<Phone>().Use<Service>();
}

}  // namespace engine
