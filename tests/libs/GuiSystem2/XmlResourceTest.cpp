/*
 * Guards the XML loaders against files nested so deeply that a recursive parser would run out of
 * stack. The depth estimate is checked on its own first, then through the atlas and font loaders,
 * which must refuse such input with a message and still accept a file just below the limit.
 */
#include "libs/GuiSystem2/XmlResource.h"

#include <gtest/gtest.h>
#include <string>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/GUIAtlas.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "runtime/engine/XmlReader.h"
#include "tests/support/LogCapture.h"

namespace {

std::string nested(int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(XmlResourceTest, NestingDepthNeverUnderestimatesTheParser) {
    // Self-closing tags add no depth, and tags inside quotes, comments or CDATA are not counted.
    // Closing tags without an opening one do not push the count below zero, so the two tags after
    // them still give 2; an unfinished tag counts as open.
    const struct {
        std::string text;
        int depth;
    } cases[] = {
        {"<a><b></b></a>", 2},
        {"<a><b/><c/></a>", 1},
        {"<a x='<b>'><c x=\"/>\"></c></a>", 2},
        {"<!-- <a><a> --><a/>", 0},
        {"<![CDATA[<a><a>]]>", 0},
        {"<?xml version='1.0'?><!DOCTYPE x><a></a>", 1},
        {"</a></a></a><b><c>", 2},
        {"<a", 1},
        {nested(300, ""), 300},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::XmlReader::nestingDepth(c.text), c.depth) << c.text.substr(0, 40);
}

class DeepXmlTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete UtilityController::I();
        delete AndroidUtility::I();
    }
};

TEST_F(DeepXmlTest, DeeplyNestedFilesAreRefusedInsteadOfExhaustingTheStack) {
    const std::string deep = nested(200000, "<sprite n='a' x='0' y='0' w='1' h='1'/>");
    LogCapture log;
    GUIAtlas atlas;
    // The name passed last is the one the refusal message repeats.
    atlas.LoadFromMemory(deep.data(), deep.size(), Vector2(2048, 2048), "deep atlas");
    EXPECT_EQ(atlas.Count(), 0);
    GUIFont font;
    font.LoadFromMemory(deep.data(), deep.size(), "deep font");
    EXPECT_EQ(font.getGlyphCount(), 0);
    EXPECT_TRUE(log.contains("GUIAtlas::Load could not parse deep atlas: nested too deeply"));
    EXPECT_TRUE(log.contains("GUIFont::Load could not parse deep font: nested too deeply"));
}

TEST_F(DeepXmlTest, FilesWithinTheLimitStillLoad) {
    // The atlas element plus MaxDepth - 2 nested ones give a depth of MaxDepth - 1. The sprite
    // follows them as a direct child of the atlas and must still be found.
    const std::string text =
        "<atlas>" + nested(eng::XmlReader::MaxDepth - 2, "") + "<sprite n='a' x='0' y='0' w='1' h='1'/></atlas>";
    GUIAtlas atlas;
    atlas.LoadFromMemory(text.data(), text.size(), Vector2(2048, 2048), "atlas");
    EXPECT_EQ(atlas.Count(), 1);
}

} // namespace
