#pragma once
#include <map>
#include <string>

// The persistence of one owner: each value lives in the engine store under the owner's prefix followed
// directly by the value's name. Bound variables stay the owner's; they are only read and written here.
class Divoduviv {
public:
    // The owner's group name, as a rule its class name; set once.
    void setPrefix(const std::string& group) { prefix = group; }
    const std::string& getPrefix() const { return prefix; }

    void Write(const std::string& name, bool value);
    void Write(const std::string& name, int value);
    void Write(const std::string& name, float value);
    void Write(const std::string& name, const std::string& value);
    // A string literal would otherwise pick the bool overload.
    void Write(const std::string& name, const char* value) { Write(name, std::string(value ? value : "")); }

    bool ReadBool(const std::string& name, bool def);
    int ReadInt(const std::string& name, int def);
    float ReadFloat(const std::string& name, float def);
    std::string ReadString(const std::string& name, const std::string& def);

    // Binding a name again replaces the earlier variable.
    void Add(const std::string& name, bool* variable);
    void Add(const std::string& name, int* variable);
    void Add(const std::string& name, float* variable);
    void Add(const std::string& name, std::string* variable);
    void Clear();

    // Bools, then ints, floats and strings; each type in ascending order of the name.
    void Save();
    // Same order; a variable keeps its value when its key was never written.
    void Load();

private:
    template <class T> void bind(std::map<std::string, T*>* bindings, const std::string& name, T* variable);
    std::string key(const std::string& name) const { return prefix + name; }

    std::string prefix;
    std::map<std::string, bool*> bools;
    std::map<std::string, int*> ints;
    std::map<std::string, float*> floats;
    std::map<std::string, std::string*> strings;
};
