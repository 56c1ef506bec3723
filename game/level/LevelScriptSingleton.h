#pragma once
#include "game/level/LevelScript.h"
#include "game/level/LevelScriptBuilder.h"

// The stateless singleton of a script class: Script supplies its table through getScript().
template <class Script>
class LevelScriptSingleton {
public:
    static Script* I() {
        if (!instance) new Script();
        return instance;
    }

    // Appends the script to the book-keeping.
    void generate() { LevelScriptBuilder::append(Script::getScript()); }

protected:
    LevelScriptSingleton() { instance = static_cast<Script*>(this); }
    ~LevelScriptSingleton() {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Script* instance = nullptr;
};
