#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/screens/Singleton.h"

namespace Orvane {

/// The one keeper of a kind of asset, by name. `TResource` is a cheap value that has a Name and tests false when empty.
template <class TManager, class TResource>
class ResourceManager : public MonoSingleton<TManager> {
public:
    /// The first of a name wins; an empty resource is ignored.
    void AddResource(TResource resource) {
        if (resource) _dicResources.try_emplace(resource.Name(), resource);
    }
    void RemoveResource(const std::string& key) { _dicResources.erase(key); }
    /// Empty for a name that is not registered.
    TResource GetResource(std::string_view key) const {
        const auto found = _dicResources.find(key);
        return found == _dicResources.end() ? TResource() : found->second;
    }
    bool TryGetResource(std::string_view key, TResource& resource) const { return !!(resource = GetResource(key)); }

private:
    std::map<std::string, TResource, std::less<>> _dicResources;
};

}  // namespace Orvane
