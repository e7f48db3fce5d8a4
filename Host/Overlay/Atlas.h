#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "Host/Overlay/Bitmap.h"

namespace GravenfoldGames::Host {

/// One texture that holds every glyph and sprite in use, at the sizes in use, shelf above shelf.
class Atlas {
public:
    static constexpr int MaxBitmapSize = 2048;  ///< texels; what an empty atlas is sure to hold

    /// What a bitmap was made from, and three numbers that say how.
    using Key = std::tuple<const void*, int, int, int>;

    struct Entry {
        Pixels corner{0};
        Pixels size{0};
        Pixels origin{0};
    };

    Atlas();

    std::optional<Entry> Find(const Key& key) const;

    /// Nothing if there is no room.
    std::optional<Entry> Add(const Key& key, const Bitmap& bitmap);

    /// Forgets everything, and grows if it can.
    void StartAfresh();

private:
    int size = MaxBitmapSize;
    Texture texture;
    std::map<Key, Entry> entries;
    Pixels next{0};
    int shelfHeight = 0;
};

}  // namespace GravenfoldGames::Host
