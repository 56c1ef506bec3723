#pragma once
#include <string>
#include <vector>

// One river piece: its tile-map file and a name for debug dumps.
class TileMapSplitup {
public:
    // A piece has exactly one file; a second one is refused.
    void addPiece(const std::string& file);
    void setDebugName(const std::string& name);
    const std::string& getDebugName() const { return debugName; }
    int getNumPieces() const;
    std::string getPiece(int i) const;
    void preload();
    void writeDbg() const;

private:
    std::vector<std::string> pieces;
    std::string debugName;
};
