#pragma once
#include "libs/GuiSystem2/GUIControl.h"

// The screen shown while a store purchase runs; for now an empty control on the in-game root.
class StoreWaitScreen : public GUIControl {};
