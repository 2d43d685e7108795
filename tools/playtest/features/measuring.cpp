// What frames cost, for scripts/bench. Times are the processor's, so a busy machine disturbs them little.

#include "data/definitions/match_object_definition.h"
#include "engine/async/waits.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/system/clocks.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "host/host.h"
#include "platform/storage/save_utils.h"
#include "playtest/driver.h"
#include "services/save/qz_save_load.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <pthread.h>
#include <set>
#include <span>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace playtest {
namespace {

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

long InvoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

// Each life of the game is a process of its own, forked from the driver, and starts its clock there.
double lifeBegan = [] {
    pthread_atfork(nullptr, nullptr, [] { lifeBegan = engine::WallMilliseconds(); });
    return engine::WallMilliseconds();
}();

#ifndef NDEBUG
// Play scripts check every record that a save keeps from the last, but for the release build, whose frames are timed.
[[maybe_unused]] const bool checkingReusedRecords = (DrawnObject::CheckReusedSaveRecords = true);
#endif

// Times each frame, with the draw list that the driver makes of it but without the rasteriser. The driver draws each
// frame once its update is over, so a frame's time runs from the end of one update to the end of the next.
class FrameTimer : public engine::Tracked {
public:
    enum class Mode {
        Processor,
        // On the wall clock, with frames sixty times a second as on a screen, so that work on other threads counts
        // where it holds a frame up and not where it would overlap the wait for the next one.
        Paced,
        // The processor's, less the work between frames that a screen's loop does while it would sleep.
        Alone,
    };

    FrameTimer(const Driver& driver, Mode mode) : m_driver(driver), m_mode(mode) {
        m_idleBefore = m_driver.IdleWithinRoomMilliseconds();
        m_frameBegan = Now();
        m_processorBegan = engine::ThreadProcessorMilliseconds();
        engine::World::On(engine::Phase::FrameEnd).Subscribe(this, &FrameTimer::EndFrame);
        // As on a screen, where no frame waits for another thread's late result.
        if (m_mode == Mode::Paced)
            engine::Waits::SetLateResultsWaited(false);
    }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    ~FrameTimer() override {
        if (m_mode == Mode::Paced)
            engine::Waits::SetLateResultsWaited(m_lateResultsWaited);
    }

    Json Figures() {
        if (m_frames.empty())
            Fail("no frame has run since `measure`");
        const std::vector<double> inOrder = m_frames;
        std::ranges::sort(m_frames);
        const double total = std::accumulate(m_frames.begin(), m_frames.end(), 0.0);
        Json figures = Json::Object({{"frames", engine::CountOf(m_frames)},
                                     {"total_ms", total},
                                     {"mean_ms", total / static_cast<double>(m_frames.size())},
                                     {"p99_ms", m_frames[m_frames.size() * 99 / 100]},
                                     {"max_ms", m_frames.back()},
                                     {"draw_commands", m_mostCommands},
                                     {"resident_mb", ResidentMegabytes()}});
        // Runs of one script are compared frame by frame.
        figures.Set("in_order_ms", Json::ArrayOf(inOrder));
        if (m_mode == Mode::Paced)
            figures.Set("in_order_processor_ms", Json::ArrayOf(m_processor));
        // How often the game's thread was put aside for another while it was due to run: each time, what the frame
        // had in the processor's caches may be gone when it comes back.
        figures.Set("preempted", InvoluntarySwitches() - m_switchesBefore);
        if (!m_saves.empty())
            figures.Set("saves_at", Json::ArrayOf(m_saves));
        return figures;
    }

    // An automatic save is made in the frame that runs now.
    void NoteSave() { m_saves.push_back(engine::CountOf(m_frames)); }

private:
    static constexpr double kFrameMilliseconds = 1000.0 / 60;

    double Now() const {
        return m_mode == Mode::Paced ? engine::WallMilliseconds() : engine::ThreadProcessorMilliseconds();
    }

    void EndFrame() {
        m_mostCommands = std::max(m_mostCommands, m_driver.LastDrawCommands());
        double took = Now() - m_frameBegan;
        if (m_mode == Mode::Alone) {
            const double idle = m_driver.IdleWithinRoomMilliseconds();
            took -= idle - std::exchange(m_idleBefore, idle);
        }
        m_frames.push_back(took);
        // On the wall clock, the game thread's own work too, which other threads and processes do not lengthen.
        if (m_mode == Mode::Paced)
            m_processor.push_back(engine::ThreadProcessorMilliseconds() - m_processorBegan);
        if (m_mode == Mode::Paced && took < kFrameMilliseconds)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMilliseconds - took));
        m_frameBegan = Now();
        m_processorBegan = engine::ThreadProcessorMilliseconds();
    }

    const Driver& m_driver;
    Mode m_mode;
    bool m_lateResultsWaited = engine::Waits::AreLateResultsWaited(); // as it was before
    std::vector<double> m_frames;
    std::vector<int> m_saves;
    std::vector<double> m_processor;
    double m_frameBegan = 0;
    double m_processorBegan = 0;
    double m_idleBefore = 0;
    long m_switchesBefore = InvoluntarySwitches();
    int m_mostCommands = 0;
};

std::unique_ptr<FrameTimer> timer;

const Command kMeasure("measure [paced|alone]",
                       "Starts timing frames, with their draw list; paced, on the wall clock at sixty frames a second; "
                       "alone, without the work between frames that ends before the next is due",
                       [](Driver& driver, Words& words) {
                           const auto mode = words.Accept("paced")   ? FrameTimer::Mode::Paced
                                             : words.Accept("alone") ? FrameTimer::Mode::Alone
                                                                     : FrameTimer::Mode::Processor;
                           timer = std::make_unique<FrameTimer>(driver, mode);
                       });

const Command kReport("report NAME", "Prints what the frames since `measure` cost", [](Driver&, Words& words) {
    if (!timer)
        Fail("nothing is being measured");
    fmt::print("figures {}\n", std::exchange(timer, nullptr)->Figures().Set("case", words.Text()).Dump());
});

// What the crowd is made of, in one figure: each object's kind and the cell it stands on, and the kinds of those on
// none, such as the elves, which walk. Two crowds with the same figure are the same garden.
uint64_t CrowdFingerprint() {
    std::vector<std::string> entries;
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        if (!object)
            continue;
        const auto& cell = object->m_metaCell;
        entries.push_back(
            cell ? fmt::format("{}@{},{}", object->PrefabName, cell->m_xCellIndexLowerLeft, cell->m_yCellIndexLowerLeft)
                 : object->PrefabName);
    }
    std::ranges::sort(entries);
    uint64_t figure = 14695981039346656037ull; // FNV-1a
    for (const std::string& entry : entries) {
        for (const char c : entry + ';')
            figure = (figure ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return figure;
}

// The crowd must stand where the game could keep it: a save puts whatever it finds outside the board's wide bounds at a
// point of the grid drawn at random, so that such a garden is saved differently each time. Its land and the view's box
// must lie within them, as the home's own do.
void ExpectWithinTheWideBounds() {
    const Board& board = *Board::Instance();
    std::vector<Vector2Int> outside;
    for (const Ref<Cell>& cell : board.AllCells) {
        const Vector2Int at = cell->Index();
        const bool within = std::ranges::all_of(std::initializer_list<Vector2Int>{{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                                [&](Vector2Int corner) {
                                                    const Vector2 point = Board::MapGridToWorld(Vector2(at + corner));
                                                    return board.InWideBounds_WorldSpace({point, 0});
                                                });
        if (!within)
            outside.push_back(at);
    }
    if (!outside.empty())
        Fail("{} cells of land lie outside the board's wide bounds, the first at {},{}", outside.size(), outside[0].x,
             outside[0].y);
    const Bounds view = CameraManager::Instance()->HomePlayableBounds();
    if (!board.InWideBounds_WorldSpace({view.Min().x, view.Min().y, 0}) ||
        !board.InWideBounds_WorldSpace({view.Max().x, view.Max().y, 0}))
        Fail("the home's view reaches outside the board's wide bounds");
}

// The crowd's elves are of seven kinds at four levels, in turn.
std::string ElfOfTheCrowd(int i) {
    return fmt::format("GardenElf_00{}_Lv{}", 3 + i % 7, 1 + i % 4);
}

// The pictures of the crowd's plants, of four levels of each kind. Its elves, which come all over the garden, are read
// as they come near the view, as the game reads a creature's: read ahead all at once, those out of sight held some
// megabytes until they were let go unshown.
void ReadTheCrowdAhead(std::span<const std::string_view> kinds) {
    std::vector<std::string> names;
    for (const std::string_view kind : kinds) {
        for (int level = 1; level <= 4; ++level)
            names.push_back(fmt::format("{}{}", kind, level));
    }
    Driver::ReadAhead(names);
}

// The elves that come in or near the view, within half its size of it as the drawing's culling tells a rig to read
// ahead, show in the frame that makes them: their pictures are read first, and those of the others as they come near.
void ReadTheElvesInViewAhead(std::span<const Vector2> places) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    const Rect visible = camera->VisibleRect();
    const Rect near{visible.x - visible.width / 2, visible.y - visible.height / 2, 2 * visible.width,
                    2 * visible.height};
    std::set<std::string> names;
    for (size_t i = 0; i < places.size(); ++i) {
        if (near.Contains(places[i]))
            names.insert(ElfOfTheCrowd(static_cast<int>(i)));
    }
    Driver::ReadAhead(std::vector(names.begin(), names.end()));
}

const Arrangement
    kCrowd("crowd OBJECTS ELVES",
           "Lifts the fog of the areas whose signs show, heals the land, and fills the garden with up to that many "
           "objects, and elves that all work",
           [](Driver& driver, Words& words) {
               constexpr size_t kCellsLeftFree = 150;
               // The areas whose goals ask for more elf power than the garden's shows keep their fog, their signs
               // hidden as a player finds them: on the home, more than half of its areas.
               for (const auto& area : engine::World::FindComponents<Component_FogArea>())
                   area->DEBUG_UnfogInstantly();
               driver.RunFor(10); // while the fog clears
               const auto areasLeft = engine::World::FindComponents<Component_FogArea>(true);
               fmt::print("{} areas of fog left, {} of them still lifting\n", areasLeft.size(),
                          std::ranges::count_if(areasLeft, [](const auto& area) { return area->IsLifting(); }));
               // A share a frame, as `arrange heal` does it.
               Words heal("");
               Arrangement::Find("heal")->function(driver, heal);
               const std::string_view kinds[] = {"Dreamflower_", "Bush_", "Grass_"};
               const Board& board = *Board::Instance();
               engine::Random random;
               const auto anyFreeCell = [&] {
                   return board.EmptyLivingCells[random.Next(engine::CountOf(board.EmptyLivingCells))];
               };

               const int wanted = words.Int();
               // The fog hid objects of its own; where they are too many, some go.
               for (int extra = engine::CountOf(DrawnObject::GetAllDrawnObjects()) - wanted; extra > 0; --extra) {
                   const auto& objects = DrawnObject::GetAllDrawnObjects();
                   const Ref<DrawnObject> object = objects[random.Next(engine::CountOf(objects))];
                   if (object && !object->InFog() && !object->Object()->GetComponent<Component_FogArea>())
                       object->DestroyDrawnObject(DeathReasonID::CheatUsed);
                   driver.RunFrames(extra % 100 == 0 ? 1 : 0);
               }
               driver.RunFrames(2);
               const int elves = words.Int();
               ReadTheCrowdAhead(kinds);
               // They come a share a frame too, so that the frame that starts them stays within a frame's time as a
               // garden that grows sees it: the widened home's crowd starts some 1,600 of them.
               constexpr int kObjectsPerFrame = 500;
               int made = 0;
               for (int left = wanted - engine::CountOf(DrawnObject::GetAllDrawnObjects());
                    left > 0 && board.EmptyLivingCells.size() > kCellsLeftFree; --left) {
                   const auto kind =
                       MatchObjectDefinition::GetDefinition(fmt::format("{}{}", kinds[left % 3], 1 + random.Next(4)));
                   kind->CreateInMetaCell(MakeShared<MetaCell>(anyFreeCell()));
                   driver.RunFrames(++made % kObjectsPerFrame == 0 ? 1 : 0);
               }
               Monster::s_earnedAdditionalConcurrentHarvesters = elves;
               // Where each elf comes is drawn first, as the garden stands now, so that the crowd is the same however
               // many frames they take. They come a share a frame, since each one's start is costly.
               constexpr int kElvesPerFrame = 4;
               std::vector<Vector2> places;
               for (int i = 0; i < elves; ++i)
                   places.push_back(anyFreeCell()->Center());
               ReadTheElvesInViewAhead(places);
               for (int i = 0; i < elves; ++i) {
                   DrawnObject::Create(ElfOfTheCrowd(i))->SetRootPosition(places[i]);
                   driver.RunFrames((i + 1) % kElvesPerFrame == 0 ? 1 : 0);
               }
               driver.RunFrames(2);
               ExpectWithinTheWideBounds();
               size_t fogTiles = 0;
               for (const auto& area : engine::World::FindComponents<Component_FogArea>())
                   fogTiles += area->Fog.size();
               fmt::print("crowd of {} objects, {} of them fog; {} cells, {} dead, {} free; garden {:016x}\n",
                          DrawnObject::GetAllDrawnObjects().size(), fogTiles, board.m_totalCellCount,
                          board.DeadCells.size(), board.EmptyLivingCells.size(), CrowdFingerprint());
           });

// In the middle of the next frame, among the components' updates, where the level's own automatic save comes.
void AutoSaveNow() {
    engine::World::On(engine::Phase::Input).Unsubscribe(&AutoSaveNow);
    if (timer)
        timer->NoteSave();
    QzSaveLoad::AutoSaveLevel();
}

const Arrangement kAutoSave("autosave", "Saves the garden as its automatic save does, in the next frame",
                            [](Driver&, Words&) { engine::World::On(engine::Phase::Input).Subscribe(&AutoSaveNow); });

const Arrangement kSave("save", "Saves the level and the player now, and stores the save at once",
                        [](Driver& driver, Words&) {
                            Game::Instance()->SaveCurrentSceneAndPlayerData();
                            SaveUtils::StoreHeldWrites();
                            driver.RunFrames(1);
                            // The frame's commit is written while the next frame runs: wait for it here, so that
                            // what the script does after the save can rely on its being on the disk.
                            if (host::Host::Current())
                                host::Host::Current()->FinishWriting();
                        });

const State kUptime("uptime_ms", "Milliseconds of wall time since this life of the game began",
                    [] { return Json(engine::WallMilliseconds() - lifeBegan); });

const State kGameTime("game_s", "Seconds of the game's own time since this life of the game began",
                      [] { return Json(Time::PreciseNow()); });

const State kHeapInUse("heap_mb", "The heap's blocks in use, in megabytes",
                       [] { return Json(static_cast<double>(mallinfo2().uordblks) / (1 << 20)); });

const State kResident("resident_mb", "The memory that the game holds, in megabytes",
                      [] { return Json(ResidentMegabytes()); });

const Arrangement kTimeSaving("time-saving",
                              "Prints how long saving the level takes on the game's thread, how long its text is "
                              "then made for on a worker, and how long reading it back takes",
                              [](Driver& driver, Words&) {
                                  const std::string id = DrawnObject::CurrentLevel()->ID;
                                  double began = engine::WallMilliseconds();
                                  const double processorBegan = engine::ThreadProcessorMilliseconds();
                                  Game::Instance()->SaveCurrentSceneAndPlayerData();
                                  const double saving = engine::WallMilliseconds() - began;
                                  const double savingProcessor = engine::ThreadProcessorMilliseconds() - processorBegan;
                                  began = engine::WallMilliseconds();
                                  SaveUtils::StoreHeldWrites();
                                  const double writing = engine::WallMilliseconds() - began;
                                  began = engine::WallMilliseconds();
                                  if (!QzSaveLoad::LoadLevelData(id))
                                      Fail("the level {} that was just saved cannot be read", id);
                                  const double reading = engine::WallMilliseconds() - began;
                                  fmt::print("figures {}\n", Json::Object({{"case", "saving"},
                                                                           {"save_ms", saving},
                                                                           {"save_processor_ms", savingProcessor},
                                                                           {"worker_ms", writing},
                                                                           {"read_ms", reading}})
                                                                 .Dump());
                                  driver.RunFrames(1);
                              });

} // namespace
} // namespace playtest
