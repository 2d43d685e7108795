#include "playtest/driver.h"

#include "host/host.h"
#include "host/services/advert_service.h"

#include "data/definitions/match_object_definition.h"
#include "engine/async/own_work.h"
#include "engine/async/waits.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/clocks.h"
#include "engine/system/idle_work.h"
#include "engine/system/window.h"
#include "match3/engine/matching/shuffle_search.h"
#include "playtest/controls.h"
#include "ui/framework/pictures_ahead.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <numeric>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(description) (void)(description)
#endif

using engine::DeviceClock, engine::InputFeed, engine::Screen;

namespace playtest {
namespace {

int FramesIn(double seconds) {
    return engine::RoundToInt(seconds / Driver::kFrameSeconds);
}

double Milliseconds(timeval time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

PlaceName NameOf(std::string_view what) {
    PlaceName name{};
    what.copy(name.data(), name.size() - 1);
    return name;
}

// How long this thread has stood ready to run while its processor ran something else, by the scheduler's own count: on
// a busy machine other programs, which the clock on the wall counts and the thread's processor time does not.
double ReadyMilliseconds() {
    static thread_local const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    std::array<char, 96> text{};
    if (file < 0 || pread(file, text.data(), text.size() - 1, 0) <= 0)
        return 0;
    unsigned long long running = 0;
    unsigned long long ready = 0;
    return std::sscanf(text.data(), "%llu %llu", &running, &ready) == 2 ? static_cast<double>(ready) / 1e6 : 0;
}

// The bytes that this thread has had read from the disk, rather than found in memory, by the kernel's count.
long DiskReadBytes() {
    static thread_local const int file = open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    std::array<char, 256> text{};
    if (file < 0 || pread(file, text.data(), text.size() - 1, 0) <= 0)
        return 0;
    const char* line = std::strstr(text.data(), "\nread_bytes: ");
    return line ? std::atol(line + std::strlen("\nread_bytes: ")) : 0;
}

bool IsBare(const std::vector<Line>& script) {
    Words first(script.empty() ? "" : script.front().text);
    return first.Accept("arrange") && first.Accept("bare");
}

const Arrangement kBare("bare", "As the first line: runs the engine and the host without the game",
                        [](Driver&, Words&) {
                            if (!engine::World::Roots().empty())
                                Fail("this must be the script's first line");
                        });

// A script's frames wait for the disk, so that it plays the same each time; frames measured paced are a screen's, and
// do not.
host::Options HostOptions(const Settings& settings, int device) {
    return {.dataFolder = device == 0 ? settings.dataFolder : settings.dataFolder / fmt::format("device{}", device),
            .cloudFolder = settings.cloudFolder.empty() ? settings.dataFolder : settings.cloudFolder,
            .playerName = "Tester",
            .cloudServer = settings.cloudServer};
}

} // namespace

void Driver::Play(const Settings& settings, const std::vector<Line>& script, Progress& progress) {
    Line current{"start"};
    host::AdvertService::filled = false;
    try {
        Driver driver(settings, script, progress);
        driver.OpenWindowForTiming();
        if (!IsBare(script))
            driver.m_game->Start();
        driver.RunFrames(1);
        for (; progress.line < script.size(); ++progress.line) {
            current = script[progress.line];
            driver.RunLine(current.text);
        }
        current = {"end"};
        driver.Finish(false);
        progress.ending = Progress::Ending::Passed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\nFAILED: {}\n", current.place, current.text, error.what());
        progress.ending = Progress::Ending::Failed;
    }
}

Driver::Driver(const Settings& settings, const std::vector<Line>& script, Progress& progress)
    : m_settings(settings), m_script(script), m_progress(progress) {
    // A seed for each start, or a restarted game would hand out the same GUIDs again.
    engine::Random::SetSeed(settings.seed + (static_cast<uint64_t>(progress.starts++) << 32));
    DeviceClock::Set({progress.clockTicks, engine::TimeSpan()});
    DeviceClock::SetTimeZone({});
    match3::ShuffleSearch::timeByChoices = true;
    Screen::SetSize(progress.size.width, progress.size.height);
    Log::SetObserver([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            OnErrorLogged(message);
    });
    m_game.emplace(HostOptions(settings, progress.device), "en");
}

Driver::~Driver() {
    Log::SetObserver({});
}

void Driver::RunLine(const std::string& text) {
    Words words(text);
    const bool arranges = words.Accept("arrange");
    const std::string name = words.Text();
    if (arranges && Arrangement::Find(name))
        Arrangement::Find(name)->function(*this, words);
    else if (!arranges && Command::Find(name))
        Command::Find(name)->function(*this, words);
    else if (Arrangement::Find(name))
        Fail("no player could do this: write \"arrange {}\"", name);
    else
        Fail("there is no {} \"{}\"; see --vocabulary", arranges ? "arrangement" : "command", name);

    if (!words.AtEnd())
        Fail("\"{}\" is left over", words.Text());
    FailOnLoggedError();
}

void Driver::ReadAhead(std::span<const std::string> names) {
    std::vector<std::string> addresses;
    for (const std::string& name : names) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name))
            addresses.push_back(definition->PrefabName);
        else if (engine::Templates::Exists(name))
            addresses.push_back(name);
    }
    for (const std::string& address : addresses)
        pictures_ahead::ReadNamedBy(address);
    pictures_ahead::AwaitReadNamedBy(addresses);
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        KeepToRealTime();
        MoveClock(kFrameSeconds);
        RunFrame(kFrameSeconds);
    }
}

void Driver::RunUndrawnFrame() {
    MoveClock(kFrameSeconds);
    m_game->RunFrame(kFrameSeconds);
    FailOnLoggedError();
}

// A server answers in its own time, which a script's waits of game time cannot hurry, and so does another thread whose
// result a frame does not wait for: playing through one, or without those waits, a frame takes at least its own time.
void Driver::KeepToRealTime() {
    if (m_settings.cloudServer.empty() && !m_settings.takesLateResultsLater)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (m_nextFrame > now)
        std::this_thread::sleep_until(m_nextFrame);
    m_nextFrame = std::max(m_nextFrame, now) + std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6));
}

// Between frames the game's loop sleeps until the next is due, and does its idle work first if there is room: so does
// this, as if each frame were due a frame's time after the last began.
void Driver::RunFrame(double seconds) {
    const auto began = std::chrono::steady_clock::now();
    if (!engine::Application::IsQuitRequested()) {
        CountFrameOfLine();
        const bool collects =
            (m_progress.line == m_settings.collectedLine || m_settings.collectedLine == Settings::kEveryLine) &&
            (m_settings.collectedFrame == 0 || m_framesOfLine == m_settings.collectedFrame);
        if (collects)
            CALLGRIND_TOGGLE_COLLECT;
        m_progress.headless ? RunHeadlessFrame(seconds) : RunDrawnFrame(seconds);
        if (collects) {
            CALLGRIND_TOGGLE_COLLECT;
            // Named, so that it outlives the statement that hands its address to the request, which reads it later:
            // a temporary was gone by then, and most parts went by a name of freed memory.
            if (m_settings.collectedFrame == 0) {
                const std::string part = fmt::format("line {} frame {}", m_progress.line, m_framesOfLine);
                CALLGRIND_DUMP_STATS_AT(part.c_str());
            }
        }
    }
    FailOnLoggedError();
    const auto due = began + std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6));
    const IdleTime idle = RunIdleWork(due);
    if (const std::optional<TimedFrameWork> frame = std::exchange(m_timedFrame, std::nullopt))
        KeepIfLongest(frame->took + idle.late, frame->began, frame->ready + idle.ready, frame->pictures);
}

// The work between frames is the game's own as well, on the game's thread, where it runs past the time the next frame
// is due: on a screen that holds the next frame back. It is timed as the pictures of a frame are.
Driver::IdleTime Driver::RunIdleWork(std::chrono::steady_clock::time_point due) {
    const auto began = std::chrono::steady_clock::now();
    const double room = std::max(std::chrono::duration<double, std::milli>(due - began).count(), 0.0);
    const double processorBefore = engine::ThreadProcessorMilliseconds();
    if (!m_settings.timesFrames) {
        engine::RunIdleWork(due - began);
        m_idleWithinRoom += std::min(engine::ThreadProcessorMilliseconds() - processorBefore, room);
        return {};
    }
    const double readyBefore = ReadyMilliseconds();
    engine::RunIdleWork(due - began);
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    const double ready = ReadyMilliseconds() - readyBefore;
    const double own = std::max(engine::ThreadProcessorMilliseconds() - processorBefore, wall - ready);
    m_idleWithinRoom += std::min(own, room);
    return own > room ? IdleTime{own - room, ready} : IdleTime{};
}

void Driver::RunHeadlessFrame(double seconds) {
    const Clocks clocks = Clocks::Began();
    const double began = engine::ThreadProcessorMilliseconds();
    m_game->RunFrame(seconds);
    if (m_settings.timesFrames)
        m_timedFrame = TimedFrameWork{engine::ThreadProcessorMilliseconds() - began, clocks, 0};
}

// Every frame is drawn, as on a screen: what a camera shows decides what moves, and a run must play the same whether
// its frames are timed, a screenshot is taken, or neither. The game's own time is its update and its draw list, and the
// pictures that are first shown being read for the graphics card, on this thread's processor time. The rasteriser is
// not the game's: with a window open, its renderer copies the pictures that the frame has read, and that is not timed.
void Driver::RunDrawnFrame(double seconds) {
    if (!m_drawList)
        m_drawList = std::make_unique<engine::DrawList>();
    const Clocks clocks = Clocks::Began();
    const double began = engine::ThreadProcessorMilliseconds();
    m_game->RunFrame(seconds);
    engine::RecordFrame(*m_drawList);
    double took = engine::ThreadProcessorMilliseconds() - began;
    // The pictures are read on several threads, as the renderer reads them, and so timed by the clock on the wall,
    // less the time that this thread stood ready while the processor ran other programs, which the wall's clock
    // counts: no less than the thread's own processor time meanwhile, as the count of that time may take in a moment
    // on either side.
    double ready = 0;
    PictureTimes pictures;
    const auto timed = [&](auto&& work) {
        const double readyBefore = m_settings.timesFrames ? ReadyMilliseconds() : 0;
        const double processorBefore = engine::ThreadProcessorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double readyMeanwhile = m_settings.timesFrames ? ReadyMilliseconds() - readyBefore : 0;
        const double processor = engine::ThreadProcessorMilliseconds() - processorBefore;
        ready += readyMeanwhile;
        pictures.wallMilliseconds += wall;
        pictures.processorMilliseconds += processor;
        took += std::max(processor, wall - readyMeanwhile);
    };
    const std::vector<engine::Atlas::Upload> uploads = engine::Atlas::Instance().TakeUploads();
    const std::vector<const engine::Texture*> baked = engine::Atlas::Baked(uploads);
    pictures = CountPictures(baked);
    NoteShown(uploads);
    std::vector<engine::BakedPixels> pixels;
    timed([&] { pixels = engine::ReadBakedPixels(baked); });
    if (m_window)
        m_window->Renderer().Send(uploads, pixels);
    timed([&] { engine::FreeBakedPixels(std::move(pixels)); });
    m_progress.pictures += pictures;
    if (m_settings.timesFrames)
        m_timedFrame = TimedFrameWork{took, clocks, ready, pictures};
}

namespace {

// The names of the pictures in a texture's file, for telling which it is.
std::string PicturesOf(const engine::Texture& texture) {
    static const auto names = [] {
        std::map<std::filesystem::path, std::string> names;
        for (const std::string& path : engine::Picture::List()) {
            const Shared<engine::Picture> picture = engine::Picture::Find(path);
            if (picture && picture->texture) {
                std::string& name = names[picture->texture->File()];
                name += (name.empty() ? "" : ",") + picture->name;
            }
        }
        return names;
    }();
    const auto found = names.find(texture.File());
    return found != names.end() ? found->second : texture.File().stem().string();
}

// Where a texture shows: the first image, sprite or particle system that shows it, or else a rig that may.
std::string ShownBy(const engine::Texture& texture) {
    const auto shows = [&](const Shared<engine::Picture>& picture) {
        return picture && picture->texture.get() == &texture;
    };
    const auto rigShows = [&](const engine::Rig& rig) {
        const Shared<engine::RigData>& data = rig.Data();
        if (!data)
            return false;
        for (const engine::RigData::Skin& skin : data->skins) {
            if (std::ranges::any_of(skin.looks, [&](const auto& look) { return shows(look.picture); }))
                return true;
        }
        return std::ranges::any_of(data->clips, [&](const engine::RigData::Clip& clip) {
            return std::ranges::any_of(clip.swaps, [&](const auto& swap) { return shows(swap.picture); });
        });
    };
    std::string rigThatMay;
    for (const Ref<SceneObject>& root : engine::World::Roots()) {
        if (!root || !root->IsActiveInHierarchy())
            continue;
        for (const Ref<engine::Image>& image : root->GetComponentsInChildren<engine::Image>())
            if (shows(image->picture))
                return image->Object()->Path();
        for (const Ref<engine::Sprite>& sprite : root->GetComponentsInChildren<engine::Sprite>())
            if (shows(sprite->Picture()))
                return sprite->Object()->Path();
        for (const Ref<engine::ParticleSystem>& system : root->GetComponentsInChildren<engine::ParticleSystem>())
            if (std::ranges::any_of(system->pictures, shows))
                return "the particles of " + system->Object()->Path();
        for (const Ref<engine::Rig>& rig : root->GetComponentsInChildren<engine::Rig>())
            if (rigThatMay.empty() && rigShows(*rig))
                rigThatMay = "a rig such as " + rig->Object()->Path();
    }
    return rigThatMay.empty() ? "?" : rigThatMay;
}

} // namespace

// Before they are read: which of them were read ahead, and which of those are read by now. Those that an earlier
// window here was sent are left out, since a screen still has them.
PictureTimes Driver::CountPictures(std::span<const engine::Texture* const> baked) const {
    const bool atlasBegunAfresh = engine::Atlas::Instance().Generation() != m_screenGeneration;
    PictureTimes pictures;
    for (const engine::Texture* texture : baked) {
        if (!atlasBegunAfresh && m_shownOnScreen.contains(texture->weak_from_this()))
            continue;
        ++pictures.count;
        const bool never = !texture->IsReadingAhead();
        pictures.neverReadAhead += never ? 1 : 0;
        pictures.notReadYet += !never && !texture->IsReadAhead() ? 1 : 0;
        if (never && m_settings.listsUnreadPictures)
            fmt::print("never read ahead: {} at {}, frame {}, by {}\n", PicturesOf(*texture),
                       m_progress.line < m_script.size() ? m_script[m_progress.line].place : "end", m_framesOfLine,
                       ShownBy(*texture));
    }
    return pictures;
}

void Driver::NoteShown(std::span<const engine::Atlas::Upload> uploads) {
    const std::uint32_t generation = engine::Atlas::Instance().Generation();
    if (std::exchange(m_screenGeneration, generation) != generation)
        m_shownOnScreen.clear();
    for (const engine::Atlas::Upload& upload : uploads) {
        if (upload.texture && upload.texture->IsBaked())
            m_shownOnScreen.insert(upload.texture);
    }
}

PictureTimes& PictureTimes::operator+=(const PictureTimes& other) {
    wallMilliseconds += other.wallMilliseconds;
    processorMilliseconds += other.processorMilliseconds;
    count += other.count;
    neverReadAhead += other.neverReadAhead;
    notReadYet += other.notReadYet;
    return *this;
}

void Driver::CountFrameOfLine() {
    if (std::exchange(m_timedLine, m_progress.line) != m_progress.line)
        m_framesOfLine = 0;
    ++m_framesOfLine;
}

Driver::Clocks Driver::Clocks::Began() {
    (void)engine::Waits::TakeSince();
    (void)engine::OwnWork::TakeSince();
    return Now();
}

Driver::Clocks Driver::Clocks::Now() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {.wall = engine::WallMilliseconds(),
            .kernel = Milliseconds(usage.ru_stime),
            .processor = engine::ThreadProcessorMilliseconds(),
            .ready = ReadyMilliseconds(),
            .minorFaults = usage.ru_minflt,
            .majorFaults = usage.ru_majflt,
            .diskReadBytes = DiskReadBytes(),
            .voluntarySwitches = usage.ru_nvcsw,
            .involuntarySwitches = usage.ru_nivcsw};
}

void Driver::KeepIfLongest(double took, const Clocks& began, double readyMilliseconds, PictureTimes pictures) {
    const Clocks now = Clocks::Now();
    const engine::Waits::Since waits = engine::Waits::TakeSince();
    const std::array<engine::OwnWork::Kind, engine::OwnWork::kKinds> own = engine::OwnWork::TakeSince();
    KeepLongestWaits();
    std::array<TimedFrame, 5>& longest = m_progress.longestFrames;
    if (took > longest.back().milliseconds) {
        TimedFrame& frame = longest.back();
        frame = {
            took,          m_progress.line,   m_framesOfLine,       now.wall - began.wall, now.kernel - began.kernel,
            waits.totalMs, readyMilliseconds, NameOf(waits.longest)};
        for (size_t i = 0; i < frame.ownWork.size(); ++i)
            frame.ownWork[i] = {NameOf(own[i].what), own[i].count, own[i].ms, own[i].processorMs};
        frame.processorMilliseconds = now.processor - began.processor;
        frame.queuedMilliseconds = now.ready - began.ready;
        frame.minorFaults = now.minorFaults - began.minorFaults;
        frame.majorFaults = now.majorFaults - began.majorFaults;
        frame.diskReadBytes = now.diskReadBytes - began.diskReadBytes;
        frame.voluntarySwitches = now.voluntarySwitches - began.voluntarySwitches;
        frame.involuntarySwitches = now.involuntarySwitches - began.involuntarySwitches;
        frame.pictures = pictures;
        std::ranges::sort(longest, std::greater{}, &TimedFrame::milliseconds);
    }
}

// One for each place, so that the list shows five different places.
void Driver::KeepLongestWaits() {
    std::array<TimedWait, 5>& longest = m_progress.longestWaits;
    for (const engine::Waits::Place& place : engine::Waits::Places()) {
        const PlaceName name = NameOf(place.what);
        const auto same = std::ranges::find(longest, name, &TimedWait::what);
        TimedWait& kept = same != longest.end() ? *same : longest.back();
        if (place.longestMs > kept.milliseconds)
            kept = {place.longestMs, name, m_progress.line, m_framesOfLine};
        std::ranges::sort(longest, std::greater{}, &TimedWait::milliseconds);
        if (place.late > 0) {
            auto& lates = m_progress.lateResults;
            const auto same = std::ranges::find_if(
                lates, [&](const auto& late) { return late.first == name || late.first[0] == '\0'; });
            if (same != lates.end())
                *same = {name, same->second + place.late};
        }
    }
    engine::Waits::Forget();
}

void Driver::RunFor(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

Vector2 Driver::ReadTarget(Words& words) {
    const Target* target = Target::Find(words.PeekKeyword());
    const std::string first = words.Text();
    const Vector2 point = target ? target->function(words) : PointOfControl(FindControls(first), first);
    if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point))
        Fail("the target is off the screen, at {:.0f},{:.0f}", point.x, Screen::Size().y - point.y);
    return point;
}

void Driver::Tap(Vector2 point, double holdSeconds) {
    InputFeed::MouseDown(point);
    RunFrames(std::max(FramesIn(holdSeconds), 2));
    InputFeed::MouseUp(point);
    RunFrames(2);
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    InputFeed::MouseDown(from);
    RunFrames(2);
    Glide(from, to, seconds);
    RunFrames(6); // at rest, so that nothing is flung
    InputFeed::MouseUp(to);
    RunFrames(2);
}

void Driver::Glide(Vector2 from, Vector2 to, double seconds) {
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        InputFeed::MouseMoved(glm::mix(from, to, static_cast<float>(step) / steps));
        RunFrames(1);
    }
}

void Driver::MoveClock(double seconds) {
    DeviceClock::Advance(engine::TimeSpan(engine::RoundToLong(seconds * engine::TimeSpan::TicksPerSecond)));
}

void Driver::Skip(double seconds) {
    if (seconds < 0)
        Fail("only the device's clock can go back");
    MoveClock(seconds);
    RunFrame(seconds);
}

void Driver::Pause(double seconds) {
    m_game->SetPaused(true);
    MoveClock(seconds);
    m_game->SetPaused(false);
    RunFrame(seconds);
}

// The frames write to the disk as on a screen, without waiting for it, so a kill first waits for the frames that have
// ended to be in the file: it comes between two frames, and so always finds the same saves whole.
void Driver::Restart(bool killed, double secondsAway) {
    if (killed && host::Host::Current())
        host::Host::Current()->FinishWriting();
    Finish(killed);
    MoveClock(secondsAway);
    m_progress.clockTicks = DeviceClock::UtcNow().Ticks();
    m_progress.ending = Progress::Ending::Restarting;
    ++m_progress.line;
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void Driver::ChangeDevice() {
    ++m_progress.device;
    Restart(false, 0);
}

void Driver::SwitchDevice(int number) {
    m_progress.device = number;
    Restart(false, 0);
}

void Driver::Note(const std::string& text) {
    const size_t length = std::min(text.size(), sizeof(m_progress.note) - 1);
    std::copy_n(text.begin(), length, m_progress.note);
    m_progress.note[length] = '\0';
}

std::string Driver::Noted() const {
    return m_progress.note;
}

std::filesystem::path Driver::CloudFolder() const {
    return HostOptions(m_settings, 0).cloudFolder;
}

// A screen that changes its size keeps the pictures that it has on the graphics card, where the window here is opened
// again at the new size, which starts the atlas afresh. Its first frame is laid out at the new size before then, on
// the atlas as it stood, so that it reads only the pictures that it is the first to show, as on a screen; the window
// opened after it sends what shows at once, before the next frame.
void Driver::Resize(app::ScreenSize size) {
    const bool hadWindow = m_window != nullptr;
    m_window.reset();
    m_progress.size = size;
    Screen::SetSize(size.width, size.height);
    RunFrames(1);
    if (hadWindow)
        OpenWindowForTiming();
    RunFrames(1);
}

// A timed run, or one that asks for it, draws on a window from its start, as the game does on a screen, where the
// pictures that it has shown stay with the graphics card. A window opened later starts the atlas afresh, and every
// picture placed before would be read again in the frame that next shows it, which on a screen it never is. A window
// opened again at a new size sends what shows at once, as a screenshot does, before the frames are timed.
void Driver::OpenWindowForTiming() {
    if (!(m_settings.timesFrames || m_settings.drawsOnWindow) || m_progress.headless || m_window)
        return;
    Window();
    if (!m_game)
        return;
    m_window->Renderer().RenderFrame();
}

engine::Window& Driver::Window() {
    if (m_progress.headless)
        Fail("a headless run has no screen to draw on");
    if (!m_window) {
        m_window = std::make_unique<engine::Window>(
            engine::WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
        // Its atlas starts afresh, where a screen would still have what was shown.
        m_screenGeneration = engine::Atlas::Instance().Generation();
    }
    return *m_window;
}

void Driver::GoHeadless() {
    m_progress.headless = true;
    m_window.reset();
    if (m_drawList)
        m_drawList->Clear();
}

int Driver::LastDrawCommands() const {
    return m_drawList ? m_drawList->CommandCount() : 0;
}

std::filesystem::path Driver::Screenshot(const std::filesystem::path& png) {
    const std::filesystem::path path = m_settings.screenshotFolder / png;
    std::filesystem::create_directories(path.parent_path());
    if (!Window().Screenshot(path))
        Fail("cannot write {}", path.string());
    fmt::print("screenshot {}\n", path.string());
    return path;
}

void Driver::ExpectError(std::string text) {
    m_expectedErrors.push_back({std::move(text)});
}

void Driver::OnErrorLogged(std::string_view message) {
    bool expected = false;
    for (ExpectedError& error : m_expectedErrors) {
        if (engine::Contains(message, error.text))
            expected = error.seen = true;
    }
    if (!expected && m_unexpectedError.empty())
        m_unexpectedError = message;
}

void Driver::FailOnLoggedError() const {
    if (!m_unexpectedError.empty())
        Fail("the game logged an error: {}", m_unexpectedError);
}

void Driver::Finish(bool killed) {
    if (!killed) {
        m_game->Quit();
        m_game.reset();
    }
    FailOnLoggedError();
    for (const ExpectedError& error : m_expectedErrors) {
        if (!error.seen)
            Fail("no error \"{}\" was logged", error.text);
    }
}

} // namespace playtest
