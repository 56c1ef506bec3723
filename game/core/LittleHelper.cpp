/*
 * Writes one console line per sprite sheet: a fixed table gives the names and ids of the obstacle
 * sheets, and the character sheet follows separately because another singleton holds it.
 */
#include "game/core/LittleHelper.h"

#include <iostream>
#include <string>

#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/SpriteBatch.h"

namespace {
// A null sheet prints "not loaded" in place of a number, so the list keeps one line per sheet.
void writeZ(const char* name, const eng::Node* sheet) {
    std::cout << name << ": " << (sheet ? std::to_string(sheet->getZOrder()) : std::string("not loaded")) << std::endl;
}
} // namespace

void LittleHelper::writeZLevelInfo() {
    using Sheets = TextureSheet_obstacles;
    struct Layer {
        const char* name;
        Sheets::SPRITE_SHEETS id;
    };
    static const Layer kLayers[] = {{"SHEET_UNDER", Sheets::SHEET_UNDER},
                                    {"SHEET_SURFACE", Sheets::SHEET_SURFACE},
                                    {"SHEET_ABOVE", Sheets::SHEET_ABOVE}};
    std::cout << "z levels of the sheets:" << std::endl;
    for (const Layer& layer : kLayers) writeZ(layer.name, Sheets::I()->getSheet(layer.id));
    writeZ("TOVIK", TextureSheet_tovik::I()->getSheet());
}
