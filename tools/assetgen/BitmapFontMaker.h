#pragma once
#include <string>

#include "runtime/engine/Image.h"

// Renders a bitmap font with FreeType: a glyph page and its description in the BMFont XML format.
class BitmapFontMaker {
public:
    struct Style {
        const char* fontFile; // the .fnt the game opens
        const char* pageName; // the page's sprite name in the GUI atlases
        const char* face;     // a DejaVu file
        int pixelSize;
        int stroke; // outline thickness in pixels, 0 for none
        // Clear rows above and below the digits' cells, which then span the whole line: a label that fits its
        // number's cells into a box draws the digits this much smaller. 0 for cells as tight as the digits together.
        int margin = 0;
        // The digits' width as a share of the face's: narrower digits let long numbers stand taller.
        float digitWidth = 1.f;
        // Every other glyph's width as a share of the face's: narrower letters let long texts stand taller.
        float letterWidth = 1.f;
        // Clear rows below the digits' cells only: a number fitted to a box stands in its upper part.
        int marginBelow = 0;
    };

    // Writes the .fnt (and the page as its own PNG) into outDir and answers the page for the atlases.
    static bool make(const Style& style, const std::string& outDir, const std::string& fontDir, eng::Image* page);
};
