#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzQuiet.h"
#include "libs/GuiSystem2/GUIFont.h"

// Any bytes as a bitmap font description, then texts laid out with it in every alignment: no crash, no
// sanitizer report. The input's head also serves as a text, for the UTF-8 decoding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    GUIFont font;
    const char* text = reinterpret_cast<const char*>(data);
    font.LoadFromMemory(text, size, "fuzz");
    const std::string texts[] = {"AB\nCD", "A\n\n\n", "\n ", "", " x \n\n", std::string(text, std::min<size_t>(size, 64))};
    const Vector2 areas[] = {Vector2(0, 0), Vector2(40, 20), Vector2(-5, 1e6f)};
    std::vector<GUIFont::Letter> letters;
    for (const std::string& t : texts)
        for (int align = 0; align < 3; ++align)
            font.CreateText(letters, t, areas[align], 24, static_cast<GUIFont::HAlignment>(align),
                            static_cast<GUIFont::VAlignment>(2 - align), align != 1);
    return 0;
}
