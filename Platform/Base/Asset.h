#pragma once

#include <memory>
#include <string>
#include <utility>

namespace GravenfoldGames {

/// Authored data with a name, shared by reference between the components that read it.
class Asset {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

protected:
    explicit Asset(std::string defaultName) : name(std::move(defaultName)) {}

private:
    std::string name;
};

/// Makes an asset from its authored fields: `MakeAsset<Paint>({.gloss = 0.8f})`.
template <class T>
std::shared_ptr<T> MakeAsset(typename T::Settings settings = {}) {
    return std::make_shared<T>(std::move(settings));
}

}  // namespace GravenfoldGames
