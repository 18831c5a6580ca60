#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Global.h"

namespace Orvane {

/// The application's models of one kind, by the id in their member `Id`, in the order of their making.
template <class Model, int Model::* Id>
struct ModelCache {
    static std::vector<std::shared_ptr<Model>>& All() { return Global<ModelCache>().models; }

    static std::shared_ptr<Model> Find(int id) {
        const auto found = std::ranges::find_if(All(), [id](const auto& model) { return *model.*Id == id; });
        return found == All().end() ? nullptr : *found;
    }
    static std::shared_ptr<Model> CreateOrGet(int id) {
        if (auto known = Find(id)) return known;
        auto model = All().emplace_back(std::make_shared<Model>());
        *model.*Id = id;
        return model;
    }

    std::vector<std::shared_ptr<Model>> models;
};

}  // namespace Orvane
