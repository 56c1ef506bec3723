/*
 * Ties a layer's touch, back key and tilt input to its time in the running scene. The setters
 * record a wish and act at once only while the layer runs; onEnter applies the recorded wishes and
 * onExit withdraws the registrations, leaving the flags for the next entry.
 */
#include "runtime/engine/Layer.h"

#include "runtime/engine/Director.h"
#include "runtime/engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (!layer->init()) {
        // Deleted directly, as the layer has not yet been handed to the autorelease pool.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    // The position then places the corner, while scaling and turning still go around the centre
    // set by the anchor.
    ignoreAnchorForPosition = true;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::get()->getWinSize());
}

Layer::~Layer() {
    // Owners may delete a layer directly while it is still registered.
    TouchDispatcher::get()->forgetDelegate(this);
    DeviceEvents::get()->removeBackKeyLayer(this);
    DeviceEvents::get()->removeTiltLayer(this);
}

bool Layer::init() { return true; }

void Layer::registerWithTouchDispatcher() { TouchDispatcher::get()->addStandardDelegate(this, 0); }

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged value stops here, so a running layer does not register for touches twice.
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::get()->removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        DeviceEvents::get()->addBackKeyLayer(this);
    else
        DeviceEvents::get()->removeBackKeyLayer(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        DeviceEvents::get()->addTiltLayer(this);
    else
        DeviceEvents::get()->removeTiltLayer(this);
}

void Layer::applyRegistrations(bool on) {
    DeviceEvents* events = DeviceEvents::get();
    if (on) {
        if (touchEnabled) registerWithTouchDispatcher();
        if (keypadEnabled) events->addBackKeyLayer(this);
        if (accelerometerEnabled) events->addTiltLayer(this);
    } else {
        // Removal does not look at the flags, so all three registrations are withdrawn whatever
        // was enabled.
        TouchDispatcher::get()->removeDelegate(this);
        events->removeBackKeyLayer(this);
        events->removeTiltLayer(this);
    }
}

void Layer::onEnter() {
    // The layer registers before its children enter, so its own registrations come ahead of those
    // its child layers make on entering.
    applyRegistrations(true);
    Node::onEnter();
}

void Layer::onExit() {
    applyRegistrations(false);
    Node::onExit();
}

} // namespace eng
