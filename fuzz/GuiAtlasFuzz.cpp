#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzQuiet.h"
#include "libs/GuiSystem2/GUIAtlas.h"

// Any bytes as a GUI atlas table: no crash, no sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    silenceLog();
    GUIAtlas atlas;
    atlas.LoadFromMemory(reinterpret_cast<const char*>(data), size, Vector2(2048, 2048), "fuzz");
    atlas.GetTextureCoords("example");
    atlas.GetTextureCoords("");
    return 0;
}
