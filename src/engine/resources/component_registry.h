#pragma once

#include <map>

#include "engine/scene/component.h"

namespace qb {

// The component types that asset files may name.
class ComponentRegistry {
public:
    using Maker = std::unique_ptr<Component> (*)();

    // Files call a type by its class name.
    template <class T>
    void Add() {
        makers[TypeName(typeid(T))] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    // Null for an unknown name.
    std::unique_ptr<Component> Make(std::string_view name) const {
        const Maker maker = MakerOf(name);
        return maker ? maker() : nullptr;
    }
    // Null for an unknown name.
    Maker MakerOf(std::string_view name) const {
        const auto maker = makers.find(name);
        return maker == makers.end() ? nullptr : maker->second;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : makers) names.push_back(entry.first);
        return names;
    }

private:
    std::map<std::string, Maker, std::less<>> makers;
};

}  // namespace qb
