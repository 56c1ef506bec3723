#pragma once
#include <map>
#include <string>

#include "game/core/Singleton.h"

class GUIFont;

struct FONT_TYPE {
    // Any int is a kind: unknown kinds have their own font key.
    enum type : int { FONT_WITH_STROKE = 0, FONT_WITHOUT_STROKE = 1, FONT_BIG_NUMBERS = 2 };
};

// Fonts by kind: a kind gives a font key, a key gives one font, loaded on its first request.
class FontController : public Singleton<FontController> {
public:
    FontController() = default;
    ~FontController();

    // With byMenuState the kind follows the screen: the font without stroke while the menu owns the
    // game or game-over scene, the one with stroke everywhere else. Big numbers stay big numbers.
    std::string getFont(FONT_TYPE::type type, bool byMenuState);
    GUIFont* getGuiFont(const std::string& key);

private:
    GUIFont* createGuiFont(const std::string& key);

    std::map<std::string, GUIFont*> fonts;
};
