/*
 * Runs the game on a desktop in one frame loop and stands in for what a phone would supply:
 * surface, sound output, touches, tilt, back key, clock and trips to the background. `run`
 * prepares folders, sound, Java and the surface in that order, then in its loop gathers input,
 * steps the engine, and saves what was asked for. Script, window, keys and automatic player all
 * end in `deliver`, the one place where an event reaches the engine. The `frame` counter is the
 * shared time base: it orders the input, drives the game's wall clock and indexes the timing
 * figures. `suspended` holds back the engine's step while the game is in the background.
 */
#include "host/DesktopHost.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "game/core/SceneController.h"
#include "game/core/SoundController.h"
#include "game/menus/MenuLogicController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/RendererNatives.h"
#include "host/DriverCode.h"
#include "host/FrameClock.h"
#include "host/JavaActivity.h"
#include "host/MemoryReport.h"
#include "host/PhoneDialogs.h"
#include "host/WindowInput.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/Stars.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Application.h"
#include "runtime/engine/DeviceEvents.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/FrameRegistry.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TouchDispatcher.h"
#include "runtime/engine/View.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/OpenAlOutput.h"
#include "runtime/gles/HeadlessContext.h"
#include "runtime/gles/WindowContext.h"
#include "runtime/system/Random.h"
#include "runtime/system/WallClock.h"

namespace fs = std::filesystem;

DesktopHost::DesktopHost(const HostOptions& o) : options(o) {}

// Teardown goes from the engine down to the context. The director and the caches let go first,
// because GL textures can be deleted only while their context still exists, and `gl` is reset
// after them.
DesktopHost::~DesktopHost() {
    eng::Director::get()->end();
    // The game's animations and frames live as long as the process; the engine lets go of them here.
    eng::AnimationRegistry::get()->purge();
    eng::FrameRegistry::get()->removeAll();
    eng::TextureCache::get()->removeAll();
    eng::View::shared()->setCanDraw(false);
    eng::Store::get()->close();
    // The override set in `run` captures `this`, so it must be gone before the host is.
    sys::WallClock::override({});
    // The window input holds on to the window that `gl` owns, so it goes before the window does.
    windowInput.reset();
    gl.reset();
    // The next host in this process starts from the silent recorder again.
    snd::Mixer::get()->setOutput(nullptr);
}

// Stops at the first thing that fails, with a message on stderr, and `run` then returns 1. The
// resource roots are set last, once all the checks have passed.
bool DesktopHost::prepareFolders() {
    std::error_code error;
    if (!fs::is_directory(options.assets, error)) {
        std::fprintf(stderr, "tovik-desktop: the asset folder %s does not exist\n", options.assets.c_str());
        return false;
    }
    if (!eng::Store::get()->open(options.data)) {
        // The store's own warning, just above, says why.
        std::fprintf(stderr, "tovik-desktop: cannot keep the progress in the data folder %s\n", options.data.c_str());
        return false;
    }
    if (!options.sounds.empty() && !sounds.open(options.sounds)) {
        std::fprintf(stderr, "tovik-desktop: cannot write the sound log %s\n", options.sounds.c_str());
        return false;
    }
    if (!options.shots.empty()) {
        // `create_directories` also returns false for a folder that already exists, so the error
        // code, not the result, tells a failure.
        fs::create_directories(options.shots, error);
        if (error) {
            std::fprintf(stderr, "tovik-desktop: cannot create the screenshot folder %s\n", options.shots.c_str());
            return false;
        }
    }
    std::string why;
    if (!options.input.empty() && !input.load(options.input, &why)) {
        std::fprintf(stderr, "tovik-desktop: bad input script: %s\n", why.c_str());
        return false;
    }
    // Scripted answers are handed to the activity in `deliver`, which passes over them without
    // one. Refusing here keeps a script from running with its answers silently dropped.
    if (input.hasAnswers() && !options.java()) {
        std::fprintf(stderr, "tovik-desktop: the input script answers for the Java activity: run it with --jvm "
                             "(or in a window)\n");
        return false;
    }
    eng::Files::get()->setResourceRoot(options.assets);
    eng::Files::get()->setWritableRoot(options.data);
    return true;
}

// Must come before `startSurface`, which gives the surface size to the activity when there is one
// and calls the native entry itself when there is none.
bool DesktopHost::startJava() {
    if (!options.java()) {
        // What the activity reports once it is created; the credits show it.
        AndroidUtility::I()->setVersionNumer(TOVIK_VERSION);
        return true;
    }
    java = std::make_unique<JavaActivity>();
    std::string why;
    if (java->start(options.javaCalls, &why)) {
        if (options.window) java->presentToPlayer();
        return true;
    }
    std::fprintf(stderr, "tovik-desktop: %s\n", why.c_str());
    return false;
}

// A window that cannot be made ends the run. A failed headless context ends it only when
// screenshots were asked for, as the game can also run without drawing.
bool DesktopHost::startSurface() {
    if (options.window) {
        auto window = std::make_unique<gles::WindowContext>("Tovik");
        if (!window->create(options.width, options.height)) {
            std::fprintf(stderr, "tovik-desktop: no window: %s\n", window->error().c_str());
            return false;
        }
        // Takes the window by reference before ownership moves to `gl`. The move passes on the
        // pointer alone, so the window stays at the same address.
        windowInput = std::make_unique<WindowInput>(*window);
        gl = std::move(window);
    } else if (options.draw) {
        gl = std::make_unique<gles::HeadlessContext>();
        if (!gl->create(options.width, options.height)) {
            std::fprintf(stderr, "tovik-desktop: no GL ES 1 context: %s\n", gl->error().c_str());
            if (!options.shots.empty()) return false;
            std::fprintf(stderr, "tovik-desktop: running with drawing off\n");
        }
    }
    eng::View* view = eng::View::shared();
    // `gl` may be null, or may hold a headless context whose creation failed, so both are tested
    // here and wherever the loop draws.
    view->setCanDraw(gl && gl->isCurrent());
    if (view->canDraw()) DriverCode::letGo();
    // The game's start-up entry takes the surface size, as the activity's renderer gives it.
    if (java)
        java->surfaceCreated(options.width, options.height);
    else
        Java_com_brindlemoor_tovik_TovikRenderer_nativeInit(nullptr, nullptr, options.width, options.height);
    return true;
}

// No failure here stops the run: without an output the mixer keeps the one it had and the game
// plays on.
void DesktopHost::startAudio() {
    if (!options.audible()) return;
    std::string why;
    std::unique_ptr<snd::Output> out = snd::OpenAlOutput::open(&why);
    if (!out) {
        std::fprintf(stderr, "tovik-desktop: no sound (%s): playing on silently\n", why.c_str());
        return;
    }
    snd::Mixer::get()->setOutput(std::move(out));
}

// `frame` has already been counted up when this is called, so the number is that of frames
// finished: after the 42nd frame the file is `frame_000042.png`. Six digits are a minimum, and
// even a 19-digit number fits, with 7 + 19 + 4 characters and the closing null making 31 of 32.
void DesktopHost::shoot() {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06ld.png", frame);
    if (!gl->saveFrame(options.shots + name))
        std::fprintf(stderr, "tovik-desktop: cannot write the screenshot %s%s\n", options.shots.c_str(), name);
}

// Calls itself for events that come out of other events, such as those a key press yields.
// `suspended` changes nowhere but here.
void DesktopHost::deliver(const InputScript::Event& e) {
    eng::TouchDispatcher* touches = eng::TouchDispatcher::get();
    eng::Application* app = eng::Application::shared();
    const eng::Point at(e.x, e.y);
    switch (e.kind) {
    case InputScript::Down: touches->touchBegan(e.id, at); break;
    case InputScript::Move: touches->touchMoved(e.id, at); break;
    case InputScript::Up: touches->touchEnded(e.id, at); break;
    case InputScript::Cancel: touches->touchCancelled(e.id, at); break;
    // The time stamp is in seconds at 60 frames each, from the event's own frame: frame 90 gives
    // 1.5.
    case InputScript::Tilt: eng::DeviceEvents::get()->dispatchAcceleration({e.x, e.y, 0, e.frame / 60.0}); break;
    case InputScript::Back: eng::DeviceEvents::get()->dispatchBackKey(); break;
    case InputScript::Background:
        // A second Background without a Foreground between them does nothing, so the application
        // hears of each change once. The Foreground case keeps the same rule.
        if (suspended) break;
        // Touches are cancelled before the application is told, so no finger is still down when
        // the game pauses.
        touches->cancelAllTouches();
        if (app) app->applicationDidEnterBackground();
        if (java) java->stop();
        // A phone's app in the background is silent.
        snd::Mixer::get()->setSuspended(true);
        suspended = true;
        break;
    case InputScript::Foreground:
        if (!suspended) break;
        suspended = false;
        snd::Mixer::get()->setSuspended(false);
        if (app) app->applicationWillEnterForeground();
        break;
    case InputScript::Press: {
        std::vector<InputScript::Event> back;
        // A key press may stand for other events. They are gathered in a list of their own and
        // delivered at once, within the same frame.
        keys.press(e.id, e.frame, &back);
        for (const InputScript::Event& b : back) deliver(b);
        break;
    }
    case InputScript::Release: keys.release(e.id); break;
    case InputScript::Close: quit(); break;
    case InputScript::JavaAnswer: {
        const InputScript::Answer& answer = input.answerOf(e);
        if (java && !java->answer(answer.name, answer.text))
            std::fprintf(stderr, "tovik-desktop: the activity gave no answer \"%s %s\" at frame %ld\n",
                         answer.name.c_str(), answer.text.c_str(), e.frame);
        break;
    }
    }
}

// Works through the dialogs the activity has waiting, one after another, and returns whether there
// were any, so that `run` can restart its clock. The end of the game is tested each time round,
// because delivering a reply's events may end it.
bool DesktopHost::askPlayer() {
    if (!java || !options.window) return false;
    bool asked = false;
    std::string presentation;
    while (!eng::Director::get()->hasEnded() && java->takePresentation(&presentation)) {
        asked = true;
        const PhoneDialogs::Reply reply = PhoneDialogs::ask(presentation, windowInput->windowId());
        if (!reply.answer.empty() && !java->answer(reply.answer, reply.text))
            std::fprintf(stderr, "tovik-desktop: the activity gave no answer \"%s %s\"\n", reply.answer.c_str(),
                         reply.text.c_str());
        // The dialog sent the player out of the game and back. Both events are delivered here,
        // before the next engine step, so the game sees the pause and the return though no frame
        // passes between them.
        if (reply.roundTrip)
            for (const InputScript::Kind kind : {InputScript::Background, InputScript::Foreground})
                deliver({frame, kind, 0, 0.f, 0.f});
    }
    return asked;
}

// As the quit dialog's yes: the music stops and the game ends; everything stored was written when set.
void DesktopHost::quit() {
    // Closing twice, or after the game has ended by itself, does nothing.
    if (eng::Director::get()->hasEnded()) return;
    SoundController::I()->request_stopBackgroundMusic();
    AndroidCommunication::I()->request_quit_app();
}

// Gathers one frame's input in a fixed order: script and window first, then the automatic player,
// then the tilt from held keys. An event that suspends the game therefore silences the later
// sources in the same frame.
void DesktopHost::feed() {
    std::vector<InputScript::Event> due = input.take(frame);
    if (windowInput) {
        // Events that the window input accepts leave the script's list. Those it turns down are
        // kept in `direct`, and `poll` is then given that list to add to.
        std::vector<InputScript::Event> direct;
        for (const InputScript::Event& e : due)
            if (!windowInput->push(e)) direct.push_back(e);
        due = std::move(direct);
        windowInput->poll(frame, &due);
    }
    for (const InputScript::Event& e : due) deliver(e);
    if (player && !suspended) {
        for (const InputScript::Event& e : player->decide(frame)) deliver(e);
        // Only a run in play counts: the start screen and the menus draw the river's fish off the screen.
        const MenuLogicController* menus = MenuLogicController::existing();
        // Comes after `decide`, which may have just marked the fish as away, and before `run` asks
        // `fishLost`, so a mark made in the menus never counts as a fault. No menu controller at
        // all also means no run in play.
        if (!menus || menus->isActive()) player->notInPlay();
    }
    // Tested again because the events delivered above may have suspended the game. Held keys give
    // no tilt in the background.
    if (suspended) return;
    std::vector<InputScript::Event> tilt;
    keys.sample(frame, &tilt);
    for (const InputScript::Event& e : tilt) deliver(e);
}

namespace {
// Names for the summary line. A value outside the list gives "none".
const char* sceneName(SCENES::TYPE type) {
    switch (type) {
    case SCENES::SCENE_START_SCREEN: return "start";
    case SCENES::SCENE_GAME: return "game";
    case SCENES::SCENE_GAME_OVER: return "gameover";
    case SCENES::SCENE_SPLASH_SCREEN: return "splash";
    case SCENES::SCENE_TEST: return "test";
    }
    return "none";
}
} // namespace

// The result goes to stdout as one line of key=value pairs, apart from the messages and timings,
// which go to stderr.
void DesktopHost::printSummary(long frames) const {
    std::printf("tovik-desktop: frames=%ld scene=%s metres=%d stars=%d points=%d\n", frames,
                sceneName(SceneController::I()->getActiveScene()), Miles::I()->getMiles(), Stars::I()->getStars(),
                PointsController::I()->get());
}

namespace {
// The warm-up: the art loads and the caches fill.
const long kMinute = 3600;

// Frames after a scene begins by which the driver has compiled what it draws.
const long kCompilingFrames = 60;

// A settled frame this long is a hitch the player sees.
const float kHitchSeconds = 0.05f;
// The longest hitches named in the report.
const size_t kHitchesNamed = 8;

// Joins with commas and no spaces, so that the list stays one word in the report: frames 12 and
// 340 give "12,340".
std::string frameList(const std::vector<long>& frames) {
    std::string list;
    for (long f : frames) list += (list.empty() ? "" : ",") + std::to_string(f);
    return list.empty() ? "none" : list;
}

// How many frames from `from` on are hitches, then the longest of them as "frame:ms" ("none" without any).
std::string hitchList(const std::vector<float>& took, long from) {
    // For example, 0.0625 s at frame 200 and 0.125 s at frame 310 give "2
    // longest-hitches=200:62,310:125". Milliseconds are cut off, not rounded.
    std::vector<long> hitches;
    for (long f = std::max(0L, from); f < static_cast<long>(took.size()); ++f)
        if (took[static_cast<size_t>(f)] >= kHitchSeconds) hitches.push_back(f);
    // Taken before the list is cut to the longest, so the report gives the full number even when
    // it names only eight.
    const size_t count = hitches.size();
    // Longest first, to choose which ones to keep. The sort after the cut puts those back in frame
    // order.
    std::sort(hitches.begin(), hitches.end(), [&](long a, long b) { return took[a] > took[b]; });
    hitches.resize(std::min(count, kHitchesNamed));
    std::sort(hitches.begin(), hitches.end());
    std::string named;
    for (long f : hitches)
        named += (named.empty() ? "" : ",") + std::to_string(f) + ":" +
                 std::to_string(static_cast<int>(took[static_cast<size_t>(f)] * 1000.f));
    return std::to_string(count) + " longest-hitches=" + (named.empty() ? "none" : named);
}
} // namespace

// Called once a frame before the engine steps, and notices a scene by its type differing from the
// last one seen. The compile countdown starts anew with each change: a scene that begins at frame
// 100 gets its `letGo` at frame 160, unless another takes over before then.
void DesktopHost::noteScene() {
    const int scene = SceneController::I()->getActiveScene();
    if (scene != lastScene) sceneBegan = frame;
    // A scene's shaders are compiled over its first frames; from then on the driver's compiler rests.
    if (frame == sceneBegan + kCompilingFrames && eng::View::shared()->canDraw()) DriverCode::letGo();
    if (scene == lastScene) return;
    lastScene = scene;
    if (scene == SCENES::SCENE_START_SCREEN) startVisits.push_back(frame);
    if (scene == SCENES::SCENE_GAME) gameStarts.push_back(frame);
}

// The settled figures leave out the frames up to the first start-screen frame, which the splash covers.
void DesktopHost::reportTiming(std::chrono::steady_clock::duration loop, const std::vector<float>& took) const {
    const auto worst = std::max_element(took.begin(), took.end());
    const long firstStartFrame = startVisits.empty() ? -1 : startVisits.front();
    // With the first start screen at frame 180, settled frames begin at 181. The minimum keeps the
    // start of the search within `took` when the run ended right there.
    const long settledFrom = std::min(static_cast<long>(took.size()), firstStartFrame + 1);
    // A run that never reached the start screen has no settled frames. `end` stands for that, and
    // is reported as 0 ms at frame -1.
    const auto settled = firstStartFrame < 0 ? took.end() : std::max_element(took.begin() + settledFrom, took.end());
    std::vector<float> sorted = took;
    std::sort(sorted.begin(), sorted.end());
    // With 200 frames this takes index 198, the second longest. The index stays below the size for
    // any list that is not empty.
    const float p99 = sorted.empty() ? 0.f : sorted[sorted.size() * 99 / 100];
    const auto ms = [&](std::vector<float>::const_iterator at) { return at == took.end() ? 0.f : *at * 1000.f; };
    std::fprintf(stderr,
                 "tovik-desktop: loop frames=%ld seconds=%.3f peak-kb=%ld worst-ms=%.1f worst-frame=%ld p99-ms=%.1f "
                 "settled-worst-ms=%.1f settled-worst-frame=%ld minute-seconds=%.3f start-visits=%s game-starts=%s "
                 "settled-hitches=%s\n",
                 frame, std::chrono::duration<double>(loop).count(), MemoryReport::peakResidentKb(), ms(worst),
                 static_cast<long>(worst - took.begin()), p99 * 1000.f, ms(settled),
                 settled == took.end() ? -1L : static_cast<long>(settled - took.begin()), minuteSeconds,
                 frameList(startVisits).c_str(), frameList(gameStarts).c_str(),
                 hitchList(took, firstStartFrame < 0 ? static_cast<long>(took.size()) : settledFrom).c_str());
    // Where the CPU of a frame after the warm-up goes: the frame loop's own thread runs the game and hands the
    // draw calls to GL; a software renderer fills the pixels in threads of its own.
    if (minuteSeconds < 0 || frame <= kMinute) return;
    // The difference from the times noted at `kMinute` leaves the loading out. The guard above
    // also keeps the divisor below from being zero.
    const ThreadTimes steady = ThreadTimes::now() - cpuAtMinute;
    // Turns CPU seconds over the whole stretch into milliseconds a frame: after 7200 frames, 3600
    // are counted, so one second of CPU is about 0.28 ms a frame.
    const double perFrame = 1000.0 / static_cast<double>(frame - kMinute);
    std::fprintf(stderr, "tovik-desktop: steady cpu-ms-per-frame frame-loop=%.4f renderer=%.2f others=%.2f\n",
                 steady.caller * perFrame, steady.renderer * perFrame, steady.others * perFrame);
}

// Runs after `frame` is counted up, so an entry of 100 in `rssAt` reports once 100 frames are
// done.
void DesktopHost::reportMemory() const {
    if (std::find(options.rssAt.begin(), options.rssAt.end(), frame) != options.rssAt.end())
        std::fprintf(stderr, "tovik-desktop: rss frame=%ld kb=%ld\n", frame, MemoryReport::residentKb());
}

// Returns 0 for a full run, 1 when the start failed or the sound log was cut short, and 3 when the
// fish was lost. The early returns leave the cleaning up to the destructor.
int DesktopHost::run() {
    if (!prepareFolders()) return 1;
    // Seeded before `startSurface` enters the game's start-up code, so the same seed also covers
    // what is drawn at random there.
    sys::Random::seed(options.seed);
    startAudio();
    if (!startJava() || !startSurface()) return 1;
    if (options.autoplay)
        player = std::make_unique<Autoplay>(options.seed, options.width, options.height, options.randomInput);
    eng::Director* director = eng::Director::get();
    // A replay keeps its exact frames in a window too.
    FrameClock clock(options.window && options.input.empty(), options.window && options.vsync);
    // The game's clock follows frames, not real time: frames 0 to 59 are second 0 and frame 120 is
    // second 2. A replay thus sees the same times however fast it runs.
    sys::WallClock::override([this] { return static_cast<int64_t>(frame / 60); });
    const long limit = options.frameLimit();
    const auto started = std::chrono::steady_clock::now();
    std::vector<float> took; // each frame's work, the waits for the next one left out
    // A negative limit means no limit: the run then lasts until the game ends.
    while ((limit < 0 || frame < limit) && !director->hasEnded()) {
        const bool wasSuspended = suspended;
        const float dt = clock.next();
        const auto frameStarted = std::chrono::steady_clock::now();
        feed();
        // Input may have ended the game. That frame is neither stepped nor counted.
        if (director->hasEnded()) break;
        if (player && player->fishLost()) {
            std::fprintf(stderr, "tovik-desktop: fault at frame %ld: the fish has been out of sight since frame %ld\n",
                         frame, player->fishAwaySince());
            return 3;
        }
        // Back from the background in this frame: the clock starts afresh, so the time away is not
        // taken for a long frame.
        if (wasSuspended && !suspended) clock.restart();
        // Read after `feed`, which may have changed `suspended`. The one value serves both
        // `beginFrame` and `endFrame`, which keeps them paired.
        const bool drawn = !suspended && gl && gl->isCurrent();
        // A scene runs first in the frame after the one that made it.
        noteScene();
        const bool looked = options.drawsFrame(frame);
        if (drawn && looked) gl->beginFrame();
        // A frame that is not to be drawn still steps the game, so skipping pictures does not
        // change how the game goes.
        if (!suspended) director->mainLoop(dt, looked);
        if (!sounds.take(frame)) {
            std::fprintf(stderr, "tovik-desktop: cannot write the sound log %s (%s): it ends before frame %ld\n",
                         options.sounds.c_str(), std::strerror(errno), frame);
            // The game plays on after a failed write, and the exit code tells of it at the end.
            soundLogCut = true;
        }
        // Up to here `frame` is the index of the frame under way, and from here on the number of
        // frames finished. Screenshots, memory figures and the minute mark use the second sense,
        // so `shotEvery` of 60 first saves after the 60th frame.
        ++frame;
        reportMemory();
        // The picture is read before `endFrame` closes the frame it belongs to.
        if (!options.shots.empty() && gl && gl->isCurrent() && frame % options.shotEvery == 0) shoot();
        if (drawn && looked) gl->endFrame();
        // The time the player took to answer is no frame's.
        if (askPlayer()) clock.restart();
        if (options.timing) {
            const auto now = std::chrono::steady_clock::now();
            // One entry is added for each counted frame, so `took[f]` belongs to frame `f` as
            // `noteScene` numbers it, and `reportTiming` relies on that match.
            took.push_back(std::chrono::duration<float>(now - frameStarted).count());
            if (frame == kMinute) {
                minuteSeconds = std::chrono::duration<double>(now - started).count();
                cpuAtMinute = ThreadTimes::now();
            }
        }
    }
    // A finger still down when the activity stops is never lifted: its touch ends as cancelled.
    eng::TouchDispatcher::get()->cancelAllTouches();
    if (options.timing) reportTiming(std::chrono::steady_clock::now() - started, took);
    printSummary(frame);
    return soundLogCut ? 1 : 0;
}
