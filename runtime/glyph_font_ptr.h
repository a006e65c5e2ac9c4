// glyph_font_ptr.h -- the owning pointer of a font for drawing.
//
// text.h hands fonts to the game with it (load_image_font), glyph_font.h makes them
// (make_glyph_font); what a font is inside stays in runtime/glyph_font.h.
#pragma once

#include <memory>

struct TGlyphFont; // a font for drawing (runtime/glyph_font.h)
struct TGlyphFontDeleter {
    void operator()(TGlyphFont* font) const;
};
using TGlyphFontPtr = std::unique_ptr<TGlyphFont, TGlyphFontDeleter>;
