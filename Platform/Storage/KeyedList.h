#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GravenfoldGames {

/// Values by text key, in the order in which their keys first came. Putting a key that is there already replaces its
/// value in place: of two members of one name in a file the later counts, at the place of the first. Finding a key
/// takes the same time however many there are.
template <class Value>
class KeyedList {
public:
    using Entry = std::pair<const std::string, Value>;

    KeyedList() = default;
    KeyedList(std::initializer_list<std::pair<std::string, Value>> initial) {
        for (const auto& [key, value] : initial) Put(key, value);
    }

    void Put(std::string key, Value value) {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) {
            entries.emplace_back(std::move(key), std::move(value));
        } else {
            entries[position->second].second = std::move(value);
        }
    }

    const Value* Find(std::string_view key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }

    std::span<const Entry> Entries() const { return entries; }
    /// The keys stay as they are, so that each stays where it can be found.
    std::span<Entry> Entries() { return entries; }

    /// The entries in their order, for a container that keeps them so.
    std::vector<Entry> Release() && {
        positions.clear();
        return std::move(entries);
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> positions;
};

}  // namespace GravenfoldGames
