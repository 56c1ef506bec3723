#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"

class AndroidQuitAppDialog;

// Toggles the quit dialog and acts on its answer one update after the tap.
class AndroidQuitAppDialogController : public Singleton<AndroidQuitAppDialogController> {
public:
    AndroidQuitAppDialogController() = default;
    ~AndroidQuitAppDialogController();

    // The menu logic subscribes when it opens the dialog; nothing fires it.
    Event<bool> event;

    void request_show(bool flag);
    // Reads the dialog's answer and acts on it here, so that no dialog is deleted inside its own code.
    void update();
    void callback_quit(bool flag);
    void callback_cancel();
    bool isShown() const { return dialog != nullptr; }

private:
    void deleteDialog();

    AndroidQuitAppDialog* dialog = nullptr;
};
