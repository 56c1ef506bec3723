#pragma once
#include "game/run/TovikController.h"

// The facade without a character of its own: what asks it finds no fish, and a fish under test
// built directly is the only one.
struct BareTovikController final : TovikController {
    BareTovikController() : TovikController(WithoutCharacter()) {}
};
