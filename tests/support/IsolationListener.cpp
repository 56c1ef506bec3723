#include "tests/support/IsolationListener.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "tests/support/LiveSingletons.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/FrameRegistry.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/system/Random.h"
#include "runtime/system/LaunchValue.h"

namespace {

std::string nameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Newest first, as a teardown deletes; a destructor may bring up another one, which goes next.
std::string deleteLeftSingletons() {
    std::string names;
    for (int guard = 0; !LiveSingletons::entries().empty() && guard < 1000; ++guard) {
        const LiveSingletons::Entry left = LiveSingletons::entries().back();
        names += (names.empty() ? "" : ", ") + nameOf(*left.type);
        left.destroy(left.instance);
    }
    return names;
}

} // namespace

void IsolationListener::OnTestStart(const ::testing::TestInfo&) { sys::Random::seed(0); }

void IsolationListener::OnTestEnd(const ::testing::TestInfo&) {
    const std::string left = deleteLeftSingletons();
    if (!left.empty()) ADD_FAILURE() << "the test left these singletons alive: " << left;
    sys::Launch::startNew();
    eng::RenderStats::get()->reset();
    // A texture loaded without drawing keeps only its size: a later test that draws would get it from the
    // cache and draw its sprites white.
    GUISkin::Skin()->Clear();
    eng::FrameRegistry::get()->removeAll();
    eng::TextureCache::get()->removeAll();
}
