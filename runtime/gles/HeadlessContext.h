#pragma once
#include <string>

#include "runtime/gles/Surface.h"

namespace gles {

// A GL ES 1.1 context with no display: EGL's surfaceless platform and a pbuffer.
class HeadlessContext : public Surface {
public:
    HeadlessContext() = default;
    ~HeadlessContext() override;

    bool create(int width, int height) override;
    void destroy() override;
    bool isCurrent() const override { return context != nullptr; }
    void endFrame() override;

protected:
    // For a caller that reads each frame while the next one is drawn: a second pbuffer; reading from the
    // other pbuffer or this one; drawing into the other, which then becomes this one.
    bool addSecondFrame();
    void readOtherFrame(bool fromOther);
    void drawIntoOtherFrame();

private:
    bool fail(const std::string& what);

    void* display = nullptr;
    void* config = nullptr;
    void* surface = nullptr;
    void* other = nullptr;
    void* context = nullptr;
};

} // namespace gles
