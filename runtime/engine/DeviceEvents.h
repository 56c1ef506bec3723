#pragma once
#include <vector>

namespace eng {

class Layer;

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

// Delivers the back key and tilt samples to the layers that asked for them,
// in the order they asked. Layers may sign off while a delivery runs.
class DeviceEvents {
public:
    static DeviceEvents* get();

    void addBackKeyLayer(Layer* layer);
    void removeBackKeyLayer(Layer* layer);
    void addTiltLayer(Layer* layer);
    void removeTiltLayer(Layer* layer);

    void dispatchBackKey();
    void dispatchAcceleration(const Acceleration& sample);

private:
    std::vector<Layer*> backKeyLayers;
    std::vector<Layer*> tiltLayers;
};

} // namespace eng
