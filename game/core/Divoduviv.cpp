/*
 * Moves values between an owner's variables and the engine store. Single values go straight
 * through Write and the Read methods; Add instead records pointers by type and name, and Save and
 * Load then walk those bindings through the same methods. The prefix is joined to the name at each
 * access, so it has to be set before the first read or write.
 */
#include "game/core/Divoduviv.h"

#include "game/core/UtilityController.h"
#include "runtime/engine/Store.h"

// With the prefix "GameSettings" and the name "SoundsEnabled" the key is
// "GameSettingsSoundsEnabled". The key carries no type, so one name should not be used for two
// types.
void Divoduviv::Write(const std::string& name, bool value) { eng::Store::get()->setBool(key(name), value); }

void Divoduviv::Write(const std::string& name, int value) { eng::Store::get()->setInt(key(name), value); }

void Divoduviv::Write(const std::string& name, float value) { eng::Store::get()->setFloat(key(name), value); }

void Divoduviv::Write(const std::string& name, const std::string& value) {
    eng::Store::get()->setString(key(name), value);
}

bool Divoduviv::ReadBool(const std::string& name, bool def) { return eng::Store::get()->getBool(key(name), def); }

int Divoduviv::ReadInt(const std::string& name, int def) { return eng::Store::get()->getInt(key(name), def); }

float Divoduviv::ReadFloat(const std::string& name, float def) { return eng::Store::get()->getFloat(key(name), def); }

std::string Divoduviv::ReadString(const std::string& name, const std::string& def) {
    return eng::Store::get()->getString(key(name), def);
}

// Defined here rather than in the header because only the Add overloads below use it.
template <class T> void Divoduviv::bind(std::map<std::string, T*>* bindings, const std::string& name, T* variable) {
    // A null variable would crash the next Save or Load.
    if (!variable) {
        UtilityController::I()->writeWarning("Divoduviv::", "Add", "variable == NULL for " + key(name));
        return;
    }
    (*bindings)[name] = variable;
}

void Divoduviv::Add(const std::string& name, bool* variable) { bind(&bools, name, variable); }

void Divoduviv::Add(const std::string& name, int* variable) { bind(&ints, name, variable); }

void Divoduviv::Add(const std::string& name, float* variable) { bind(&floats, name, variable); }

void Divoduviv::Add(const std::string& name, std::string* variable) { bind(&strings, name, variable); }

// Forgets the bindings only; what is in the store stays there.
void Divoduviv::Clear() {
    bools.clear();
    ints.clear();
    floats.clear();
    strings.clear();
}

// Every bound pointer is dereferenced, so a variable must outlive its binding or Clear must come
// first.
void Divoduviv::Save() {
    for (const auto& [name, variable] : bools) Write(name, *variable);
    for (const auto& [name, variable] : ints) Write(name, *variable);
    for (const auto& [name, variable] : floats) Write(name, *variable);
    for (const auto& [name, variable] : strings) Write(name, *variable);
}

void Divoduviv::Load() {
    // The variable's present value is passed as the default, which is how the owner's initial
    // values survive a first launch.
    for (const auto& [name, variable] : bools) *variable = ReadBool(name, *variable);
    for (const auto& [name, variable] : ints) *variable = ReadInt(name, *variable);
    for (const auto& [name, variable] : floats) *variable = ReadFloat(name, *variable);
    for (const auto& [name, variable] : strings) *variable = ReadString(name, *variable);
}
