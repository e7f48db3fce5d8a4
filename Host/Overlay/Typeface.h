#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL_ttf.h>

#include "Host/Overlay/Bitmap.h"
#include "Host/System/Owned.h"

namespace GravenfoldGames::Host {

/// The glyphs of one font file.
///
/// Up and down they are fitted to the pixels, which keeps them sharp. Sideways they are drawn finer than the pixels,
/// so that they can stand anywhere and a line of text has the same width at every scale.
class Typeface {
public:
    static constexpr int TexelsPerPixelAcross = 3;
    static constexpr int MaxPixelsPerEm = 256;

    enum class Layer { Halo, Ink };

    /// Throws `HostError` if the file is missing, is not a regular file or is no font.
    explicit Typeface(const std::filesystem::path& file);

    float CapitalHeight() const { return capitalHeight; }  ///< ems
    float Advance(char32_t character);                     ///< ems

    /// In white. A halo is a soft patch a little larger than the ink.
    Bitmap Rasterize(char32_t character, int pixelsPerEm, Layer layer);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    /// Each font reads from the file's bytes, which are kept for as long as it lives.
    TTF_Font* OpenFont() const;

    Library library;
    std::string fontFile;
    Owned<TTF_Font, TTF_CloseFont> measuring, drawing;
    float capitalHeight = 0.0f;
    std::map<char32_t, float> advances;
};

}  // namespace GravenfoldGames::Host
