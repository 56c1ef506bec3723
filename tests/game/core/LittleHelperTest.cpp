/*
 * Checks, through captured standard output, that the printed z list calls a sheet not loaded until
 * it exists and then shows its current z, even after a reorder.
 */
#include "game/core/LittleHelper.h"

#include "tests/game/level/SheetTestSupport.h"

namespace {

class LittleHelperTest : public SheetTest {
protected:
    void TearDown() override {
        delete LittleHelper::existing();
        SheetTest::TearDown();
    }
    static std::string written() {
        testing::internal::CaptureStdout();
        LittleHelper::I()->writeZLevelInfo();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(LittleHelperTest, ThePrintedZFollowsTheLoadedSheets) {
    EXPECT_EQ(written(), "z levels of the sheets:\nSHEET_UNDER: not loaded\nSHEET_SURFACE: not loaded\n"
                         "SHEET_ABOVE: not loaded\nTOVIK: not loaded\n");
    loadAll();
    EXPECT_EQ(written(), "z levels of the sheets:\nSHEET_UNDER: 1\nSHEET_SURFACE: 3\nSHEET_ABOVE: 6\nTOVIK: 4\n");
    // The reordered sheet's line goes from 4 to 2, while the three others keep their z.
    TextureSheet_tovik::I()->reorderZ(Z_LEVELS::Z_DIVE);
    EXPECT_EQ(written(), "z levels of the sheets:\nSHEET_UNDER: 1\nSHEET_SURFACE: 3\nSHEET_ABOVE: 6\nTOVIK: 2\n");
}

} // namespace
