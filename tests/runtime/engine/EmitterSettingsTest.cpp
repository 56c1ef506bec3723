/*
 * Reads particle settings from property-list text and checks both the values and the warnings.
 * Text goes through PlistReader into a dictionary of plain values, and
 * EmitterSettings::fromDictionary turns that into settings; the helpers below wrap these two
 * steps. Problems are split between the steps: a document that is no dictionary is refused by the
 * reader, while a single bad value is only reported and replaced. Each check uses a fresh
 * LogCapture, so a warning counts for the input that caused it.
 */
#include "runtime/engine/EmitterSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "runtime/engine/Files.h"
#include "runtime/engine/PlistReader.h"
#include "tests/support/LogCapture.h"

namespace {

// A fixture that cannot be opened gives an empty text, which the reader refuses, so the failure
// shows up in settingsOf.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(TOVIK_FIXTURES_DIR) + "/plist/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool readText(const std::string& text, eng::PlistDictionary* dict) {
    // The name passed here is no file on disk; it is what the warnings put in front of their
    // message.
    return eng::PlistReader::read(text.data(), text.size(), "test.plist", dict);
}

eng::EmitterSettings settingsOf(const std::string& text) {
    eng::PlistDictionary dict;
    // A failed read is recorded but does not stop the test; the settings are then made from
    // whatever the dictionary holds.
    EXPECT_TRUE(readText(text, &dict));
    return eng::EmitterSettings::fromDictionary(dict, "test.plist");
}

// The values written in the fixture files.
void expectFixtureSettings(const eng::EmitterSettings& s) {
    EXPECT_EQ(s.maxParticles, 40);
    EXPECT_FLOAT_EQ(s.duration, 0.5f);
    EXPECT_FLOAT_EQ(s.particleLifespan, 0.8f);
    EXPECT_FLOAT_EQ(s.particleLifespanVariance, 0.2f);
    EXPECT_FLOAT_EQ(s.emissionRate, 50.f); // 40 over 0.8 s
    EXPECT_FLOAT_EQ(s.angle, 90.f);
    EXPECT_FLOAT_EQ(s.angleVariance, 15.f);
    EXPECT_FLOAT_EQ(s.speed, 120.f);
    EXPECT_FLOAT_EQ(s.speedVariance, 30.f);
    EXPECT_EQ(s.gravity, eng::Point(10, -200));
    EXPECT_FLOAT_EQ(s.radialAcceleration, -20.f);
    EXPECT_FLOAT_EQ(s.radialAccelVariance, 5.f);
    EXPECT_FLOAT_EQ(s.tangentialAcceleration, 14.f);
    EXPECT_FLOAT_EQ(s.tangentialAccelVariance, 7.f);
    EXPECT_FLOAT_EQ(s.startParticleSize, 24.f);
    EXPECT_FLOAT_EQ(s.startParticleSizeVariance, 8.f);
    EXPECT_FLOAT_EQ(s.finishParticleSize, 4.f);
    EXPECT_FLOAT_EQ(s.finishParticleSizeVariance, 2.f);
    EXPECT_EQ(s.sourcePositionVariance, eng::Point(6, 3));
    // The colours are copied into arrays in the order red, green, blue, alpha so that one loop can
    // compare all channels and name the failing one by its index.
    const float start[4] = {s.startColor.r, s.startColor.g, s.startColor.b, s.startColor.a};
    const float startVar[4] = {s.startColorVariance.r, s.startColorVariance.g, s.startColorVariance.b,
                               s.startColorVariance.a};
    const float finish[4] = {s.finishColor.r, s.finishColor.g, s.finishColor.b, s.finishColor.a};
    const float finishVar[4] = {s.finishColorVariance.r, s.finishColorVariance.g, s.finishColorVariance.b,
                                s.finishColorVariance.a};
    const float wantStart[4] = {1, 0.75f, 0.5f, 1}, wantStartVar[4] = {0, 0, 0.25f, 0};
    const float wantFinish[4] = {1, 0.5f, 0.25f, 0}, wantFinishVar[4] = {0.125f, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(start[i], wantStart[i]) << i;
        EXPECT_FLOAT_EQ(startVar[i], wantStartVar[i]) << i;
        EXPECT_FLOAT_EQ(finish[i], wantFinish[i]) << i;
        EXPECT_FLOAT_EQ(finishVar[i], wantFinishVar[i]) << i;
    }
    EXPECT_EQ(s.blendFuncSource, 770u);
    EXPECT_EQ(s.blendFuncDestination, 1u);
}

TEST(EmitterSettingsTest, EditorFilesInAnyOrderAndNumberFormGiveTheSameSettings) {
    // The shuffled file writes whole numbers as <integer>, adds unknown keys and an array, and embeds an
    // image instead of naming a texture file; the editor's one names a texture that does not exist.
    for (const char* name : {"emitter_editor.plist", "emitter_shuffled.plist"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        expectFixtureSettings(settingsOf(fixture(name)));
        // Reading these files must stay silent, even with unknown keys. The message after the
        // check is evaluated only on failure, when the log has at least one line, so front() has
        // something to return.
        EXPECT_TRUE(log.lines().empty()) << log.texts().front();
    }
}

TEST(EmitterSettingsTest, ReadsAFileFromTheResourceFolder) {
    // The resource root is shared by the whole process, so it is changed again at the end of the
    // test to keep later lookups out of the fixture folder.
    eng::Files::get()->setResourceRoot(std::string(TOVIK_FIXTURES_DIR) + "/plist");
    eng::PlistDictionary dict;
    ASSERT_TRUE(eng::PlistReader::readFile("emitter_editor.plist", &dict));
    // The texture name is kept as a plain string; reading the dictionary does not look for the
    // picture.
    EXPECT_EQ(dict.strings["textureFileName"], "no_such_texture.png");
    LogCapture log;
    EXPECT_FALSE(eng::PlistReader::readFile("no_such.plist", &dict));
    EXPECT_TRUE(log.contains("no_such.plist"));
    eng::Files::get()->setResourceRoot("");
}

TEST(EmitterSettingsTest, AnEmissionRateInTheFileIsKept) {
    const eng::EmitterSettings s = settingsOf(
        "<plist><dict><key>maxParticles</key><real>40</real><key>particleLifespan</key><real>2</real>"
        "<key>emissionRate</key><real>7.5</real></dict></plist>");
    // Without the explicit key the rate would be worked out as particles over lifespan, 40 / 2 =
    // 20; the value in the file wins over that.
    EXPECT_FLOAT_EQ(s.emissionRate, 7.5f);
}

TEST(EmitterSettingsTest, DocumentsThatAreNoDictionaryAreRefusedWithAWarning) {
    // These cover empty text, text that is not XML, a document cut off after a key, an array or
    // nothing inside the plist, a wrong root, a long run of opening brackets, and 300 nested
    // dictionaries without a plist around them. The long ones also check that the reader gets
    // through such input without running out of stack.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>speed</key>",
        "<plist><array><real>1</real></array></plist>",
        "<plist></plist>",
        "<root><dict/></root>",
        std::string(300, '<') + "dict>",
        [] {
            std::string deep;
            for (int i = 0; i < 300; ++i) deep += "<dict>";
            for (int i = 0; i < 300; ++i) deep += "</dict>";
            return deep;
        }(),
    };
    for (const std::string& text : cases) {
        // Shortened so that the long cases do not flood the failure message.
        SCOPED_TRACE(text.substr(0, 40));
        LogCapture log;
        eng::PlistDictionary dict;
        EXPECT_FALSE(readText(text, &dict));
        EXPECT_TRUE(log.contains("test.plist: not a property-list dictionary"));
        // A refused document must not leave half-read numbers behind.
        EXPECT_TRUE(dict.numbers.empty());
    }
}

// Each bad value is reported and reads as the neutral value; the rest of the file still counts.
TEST(EmitterSettingsTest, BadValuesGiveAWarningAndANeutralValue) {
    struct Case {
        const char* entries;
        // Only a part of the expected message, so the test does not depend on its full wording.
        const char* warning;
        int maxParticles;
        float speed;
    };
    // A key followed by another key has lost its value, yet the second key is still read: speed
    // becomes 0 and maxParticles 9. Numbers must be finite and use up their whole text, so "12abc"
    // and the overflowing "1e999" count as bad. Too many particles is the exception to the neutral
    // value: 1000000000 is lowered to the limit of 10000 and not to 0.
    const Case cases[] = {
        {"<key>speed</key><key>maxParticles</key><real>9</real>", "\"speed\" has no value", 9, 0},
        {"<key>maxParticles</key><real>9</real><key>speed</key>", "\"speed\" has no value", 9, 0},
        {"<key>speed</key><real>inf</real><key>maxParticles</key><real>9</real>", "\"speed\" is not a finite", 9, 0},
        {"<key>speed</key><real>nan</real>", "\"speed\" is not a finite", 0, 0},
        {"<key>speed</key><real>1e999</real>", "\"speed\" is not a finite", 0, 0},
        {"<key>speed</key><real>fast</real>", "\"speed\" is not a finite", 0, 0},
        {"<key>speed</key><real>12abc</real>", "\"speed\" is not a finite", 0, 0},
        {"<key>speed</key><real/>", "\"speed\" is not a finite", 0, 0},
        {"<key>maxParticles</key><real>-5</real><key>speed</key><real>3</real>", "negative \"maxParticles\"", 0, 3},
        {"<key>maxParticles</key><integer>1000000000</integer>", "\"maxParticles\" is held to 10000", 10000, 0},
        {"<key>maxParticles</key><real>nan</real>", "\"maxParticles\" is not a finite", 0, 0},
        {"<key>blendFuncSource</key><integer>12345</integer>", "\"blendFuncSource\" is no blend factor", 0, 0},
        {"<key>emitterType</key><integer>2</integer>", "\"emitterType\" is no known mode", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        LogCapture log;
        const eng::EmitterSettings s = settingsOf(std::string("<plist><dict>") + c.entries + "</dict></plist>");
        EXPECT_TRUE(log.contains(c.warning)) << (log.lines().empty() ? "" : log.texts().front());
        EXPECT_EQ(s.maxParticles, c.maxParticles);
        EXPECT_FLOAT_EQ(s.speed, c.speed);
        // The neutral source factor is 1. It holds for the case with the factor 12345 and equally
        // for the cases that do not mention the key.
        EXPECT_EQ(s.blendFuncSource, 1u);
        EXPECT_EQ(s.emitterType, eng::EmitterSettings::Gravity);
    }
}

TEST(EmitterSettingsTest, TheRadiusModeAndItsKeys) {
    const eng::EmitterSettings s = settingsOf(
        "<plist><dict><key>emitterType</key><real>1</real>"
        "<key>maxRadius</key><real>100</real><key>maxRadiusVariance</key><real>10</real>"
        "<key>minRadius</key><real>20</real><key>minRadiusVariance</key><real>5</real>"
        "<key>rotatePerSecond</key><real>90</real><key>rotatePerSecondVariance</key><real>30</real>"
        "</dict></plist>");
    // Mode 1 written as a real still selects the radius mode, so the number form does not matter
    // here either.
    EXPECT_EQ(s.emitterType, eng::EmitterSettings::Radius);
    EXPECT_FLOAT_EQ(s.maxRadius, 100.f);
    EXPECT_FLOAT_EQ(s.maxRadiusVariance, 10.f);
    EXPECT_FLOAT_EQ(s.minRadius, 20.f);
    EXPECT_FLOAT_EQ(s.minRadiusVariance, 5.f);
    EXPECT_FLOAT_EQ(s.rotatePerSecond, 90.f);
    EXPECT_FLOAT_EQ(s.rotatePerSecondVariance, 30.f);
    // A file that names no mode gets the gravity mode.
    EXPECT_EQ(settingsOf("<plist><dict/></plist>").emitterType, eng::EmitterSettings::Gravity);
}

} // namespace
