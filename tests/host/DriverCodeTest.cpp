#include "host/DriverCode.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "runtime/gles/HeadlessContext.h"

namespace {

// The frame's middle pixel after a triangle over the whole frame in the colour given, blended as the game
// blends, which the driver compiles anew for each state it has not drawn with before.
const GLubyte* drawn(gles::HeadlessContext& gl, const GLubyte colour[4], bool blended) {
    static const GLfloat corners[6] = {-1, -1, 3, -1, -1, 3};
    const GLubyte colours[12] = {colour[0], colour[1], colour[2], colour[3], colour[0], colour[1],
                                 colour[2], colour[3], colour[0], colour[1], colour[2], colour[3]};
    static GLubyte pixel[4];
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glReadPixels(gl.width() / 2, gl.height() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel;
}

TEST(DriverCodeTest, TheDriverDrawsAndCompilesOnAfterItsCompilersCodeIsLetGo) {
    gles::HeadlessContext gl;
    ASSERT_TRUE(gl.create(16, 16)) << gl.error();
    const GLubyte red[4] = {255, 0, 0, 255};
    EXPECT_EQ(drawn(gl, red, false)[0], 255);
    // The software rasteriser compiles its shaders with LLVM: the library is loaded by now.
    EXPECT_GT(DriverCode::letGo(), 0u);
    EXPECT_EQ(drawn(gl, red, false)[0], 255);
    const GLubyte halfGreen[4] = {0, 128, 0, 128};
    const GLubyte* pixel = drawn(gl, halfGreen, true);
    EXPECT_NEAR(pixel[0], 0, 2);
    EXPECT_NEAR(pixel[1], 128, 2);
    EXPECT_GT(DriverCode::letGo(), 0u);
}

} // namespace
