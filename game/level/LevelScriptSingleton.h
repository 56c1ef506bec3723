#pragma once
#include "game/core/Singleton.h"
#include "game/level/LevelScript.h"
#include "game/level/LevelScriptBuilder.h"

// The stateless singleton of a script class: Script supplies its table through getScript().
template <class Script>
class LevelScriptSingleton : public Singleton<Script> {
public:
    // Appends the script to the book-keeping.
    void generate() { LevelScriptBuilder::append(Script::getScript()); }
};
