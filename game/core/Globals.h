/*
 * Gives shared access to the screen size, a few measures derived from it, the active layer and a
 * set of device flags. The size is fixed at construction, while the flags and the layer are plain
 * storage that other code fills in and reads back, so a getter answers its default until the
 * matching setter has run.
 */
#pragma once
#include <string>

#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/Vector2.h"
#include "runtime/engine/Geometry.h"

namespace eng {
// Only pointers to these are used here, so the engine's headers are not needed.
class Layer;
class Touch;
} // namespace eng

// What the whole program knows of the device and the running scene.
class Globals {
public:
    // Creates the instance on the first call. Constructing one directly also publishes it, in
    // place of any earlier one.
    static Globals* I();
    Globals();
    ~Globals();

    Event<bool> flurryVideoActiveEvent;

    float getScreenWidth() const { return screenSize.width; }
    float getScreenHeight() const { return screenSize.height; }
    eng::Size getScreenSize() const { return screenSize; }
    float getScreenWH();
    eng::Point getScreenCenter();
    Vector2 getDefaultResolution();
    Vector2 getOneLineOfTextSize();
    float getZeroDelta();
    eng::Point convertTouchToScreenCoords(eng::Touch* touch);

    bool isHd() const { return hd; }
    // HD is always on, whatever the argument.
    void setIsHd(bool on);
    float getTileSize() const { return tileSize; }

    // Borrowed, not owned: the destructor leaves the layer alone, so whoever set it must replace
    // or clear it before the layer goes.
    void setActiveLayer(eng::Layer* layer) { activeLayer = layer; }
    eng::Layer* getActiveLayer() const { return activeLayer; }

    void set_fps_ajustment_factor(float f) { fps_ajustment_factor = f; }
    float get_fps_ajustment_factor() const { return fps_ajustment_factor; }

    void setLoadSoundHack() { loadSoundHack = true; }
    // Answers the flag and clears it.
    bool getLoadSoundHack();

    // Passes the state on as an event and keeps no copy, so a late subscriber does not learn the
    // current state.
    void ntf_flurryVideoActive(bool active);

    bool isSimulator() const { return simulator; }
    // One-way, like the iPad retina flag below: there is no call that clears it.
    void ntf_isSimulator() { simulator = true; }
    bool hack_is_ipad_retina() const { return ipadRetina; }
    void hack_set_is_ipad_retina() { ipadRetina = true; }
    bool getIsIpad() const { return isIpad; }
    void setIsIpad(bool v) { isIpad = v; }
    bool getIsIphone5() const { return isIphone5; }
    void setIsIphone5(bool v) { isIphone5 = v; }
    bool getLowMemDevice() const { return lowMemDevice; }
    void setLowMemDevice(bool v) { lowMemDevice = v; }
    void setDebugStr(const std::string& s) { debugStr = s; }
    const std::string& getDebugStr() const { return debugStr; }
    void ntf_screenDim(const eng::Size&) {}

private:
    static Globals* instance;

    eng::Size screenSize;
    bool hd = false;
    // Holds only until the constructor switches HD on, which makes it 64.
    float tileSize = 32.f;
    eng::Layer* activeLayer = nullptr;
    float fps_ajustment_factor = 1.f;
    bool loadSoundHack = false;
    bool simulator = false;
    bool ipadRetina = false;
    bool isIpad = false;
    bool isIphone5 = false;
    bool lowMemDevice = false;
    std::string debugStr = "NOT SET";
};
