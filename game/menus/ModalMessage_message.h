#pragma once
#include <string>
#include <vector>

#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"

class VXGuiLabel;

// The plain information message: an icon over two or three centred lines.
class ModalMessage_message : public ModalViewMessage {
public:
    enum MESSAGETYPE { POST_SUCCESS = 0, POST_FAILED = 1, YOU_NEED_INTERNET = 2, PLEASE_CONNECT = 3 };

    ModalMessage_message() = default;

    void setType(int type);
    // Only the first call makes the icon.
    void setIcon(const std::string& name);
    void createTextLine(const Vector2& position, const std::string& text, bool small);

    void update() override {}
    void onDelete() override;

    const std::vector<VXGuiLabel*>& getLines() const { return lines; }
    GUIControl* getIcon() const { return icon; }

private:
    std::vector<VXGuiLabel*> lines;
    GameServiceManager services;
    GUIControl* icon = nullptr;
};
