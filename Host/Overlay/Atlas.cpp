/*
 * Packs bitmaps into one texture from left to right along shelves, and remembers by key where each
 * lies. Once Add finds no room, only StartAfresh makes some, and entries handed out before that no
 * longer hold.
 */
#include "Host/Overlay/Atlas.h"

#include <algorithm>

namespace GravenfoldGames::Host {

namespace {

constexpr int LargestSize = 4096;

Texture MakeAtlasTexture(int size) {
    return MakeTexture(TextureUnit::Atlas, GL_RGBA8, Pixels(size), GL_LINEAR);
}

}  // namespace

Atlas::Atlas() : texture(MakeAtlasTexture(size)) {}

std::optional<Atlas::Entry> Atlas::Find(const Key& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Atlas::Entry> Atlas::Add(const Key& key, const Bitmap& bitmap) {
    // At size 2048, with the pen at (2000, 0) and a shelf 30 high, a bitmap 60 wide goes to (0,
    // 30). The exchange also resets the height for the new shelf.
    if (next.x + bitmap.size.x > size) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (bitmap.size.x > size || next.y + bitmap.size.y > size) return std::nullopt;

    Select(TextureUnit::Atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, next.x, next.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.texels.data());
    const Entry entry{next, bitmap.size, bitmap.origin};
    next.x += bitmap.size.x;
    shelfHeight = std::max(shelfHeight, bitmap.size.y);
    return entries[key] = entry;
}

void Atlas::StartAfresh() {
    GLint possible = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &possible);
    size = std::min(LargestSize, possible);
    texture = MakeAtlasTexture(size);
    entries.clear();
    next = {0, 0};
    shelfHeight = 0;
}

}  // namespace GravenfoldGames::Host
