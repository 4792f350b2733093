// What the machine or an outside party offers the game, and the set of services that one run uses.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace solvanta::platform {

class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Called once a frame. Work that finished in the background reports here, on the main thread.
    virtual void Poll() {}
};

// One implementation an interface. Services are polled in the order given and destroyed in reverse.
class Services {
public:
    Services() = default;
    Services(Services&&) = default;
    ~Services() {
        while (!entries.empty()) entries.pop_back();
    }

    // Replaces an earlier implementation of the same interface.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Add(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Add<Interface>(std::shared_ptr<Interface>(service));
        return *service;
    }

    template <class Interface>
    void Add(std::shared_ptr<Interface> service) {
        std::erase_if(entries, [](const Entry& entry) { return *entry.type == typeid(Interface); });
        entries.push_back({&typeid(Interface), std::move(service)});
    }

    template <class Interface>
    Interface* Find() const {
        for (const Entry& entry : entries) {
            if (*entry.type == typeid(Interface)) return static_cast<Interface*>(entry.service.get());
        }
        return nullptr;
    }

    template <class Interface>
    Interface& Get() const {
        if (Interface* service = Find<Interface>()) return *service;
        throw std::logic_error(std::string("No service is set for ") + typeid(Interface).name());
    }

    size_t Count() const { return entries.size(); }
    Service& At(size_t index) const { return *entries[index].service; }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<Service> service;
    };
    std::vector<Entry> entries;
};

}  // namespace solvanta::platform
