/*
 * Keeps two ordered lists of layers, one for the back key and one for tilt samples, and calls the
 * listed layers in turn. A layer added during a delivery waits for the next one, and a layer
 * removed before its turn is skipped.
 */
#include "runtime/engine/DeviceEvents.h"

#include <algorithm>

#include "runtime/engine/Layer.h"

namespace eng {

namespace {

// A layer that asks twice is still called once, and one removal is enough to sign it off.
void addOnce(std::vector<Layer*>& list, Layer* layer) {
    if (std::find(list.begin(), list.end(), layer) == list.end()) list.push_back(layer);
}

void remove(std::vector<Layer*>& list, Layer* layer) { list.erase(std::remove(list.begin(), list.end(), layer), list.end()); }

// Calls each layer still listed when its turn comes; the list may change meanwhile.
template <typename Call>
void deliver(const std::vector<Layer*>& list, Call call) {
    // Walking the live list would break as soon as a callback added or erased a layer.
    const std::vector<Layer*> snapshot = list;
    // The pointer is only compared until it is found in the live list, so a layer that signed off
    // and was deleted is not touched.
    for (Layer* layer : snapshot)
        if (std::find(list.begin(), list.end(), layer) != list.end()) call(layer);
}

} // namespace

DeviceEvents* DeviceEvents::get() {
    static DeviceEvents events;
    return &events;
}

void DeviceEvents::addBackKeyLayer(Layer* layer) { addOnce(backKeyLayers, layer); }
void DeviceEvents::removeBackKeyLayer(Layer* layer) { remove(backKeyLayers, layer); }
void DeviceEvents::addTiltLayer(Layer* layer) { addOnce(tiltLayers, layer); }
void DeviceEvents::removeTiltLayer(Layer* layer) { remove(tiltLayers, layer); }

void DeviceEvents::dispatchBackKey() {
    deliver(backKeyLayers, [](Layer* l) { l->keyBackClicked(); });
}

void DeviceEvents::dispatchAcceleration(const Acceleration& sample) {
    deliver(tiltLayers, [&sample](Layer* l) { l->didAccelerate(sample); });
}

} // namespace eng
