// What frames cost, for scripts/bench. Times are the processor's, so a busy machine disturbs them little.

#include "data/definitions/match_object_definition.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "playtest/driver.h"
#include "services/save/qz_save_load.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <pthread.h>
#include <unistd.h>

namespace playtest {
namespace {

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each life of the game is a process of its own, forked from the driver, and starts its clock there.
double lifeBegan = [] {
    pthread_atfork(nullptr, nullptr, [] { lifeBegan = WallMilliseconds(); });
    return WallMilliseconds();
}();

// Times each frame, with its draw list but without the rasteriser.
class FrameTimer : public engine::Tracked {
public:
    // The driver draws nothing unless it is measuring, and the game has drawn every frame before this one: what is on
    // the screen already, with its text, is drawn once before the timing starts.
    // A headless run, such as the robot's, has nothing to draw.
    explicit FrameTimer(bool draws) : m_draws(draws) {
        if (m_draws)
            engine::RecordFrame(m_list);
        m_frameBegan = ProcessorMilliseconds();
        engine::World::On(engine::Phase::FrameEnd).Subscribe(this, &FrameTimer::EndFrame);
    }

    Json Figures() {
        if (m_frames.empty())
            Fail("no frame has run since `measure`");
        std::ranges::sort(m_frames);
        const double total = std::accumulate(m_frames.begin(), m_frames.end(), 0.0);
        return Json::Object({{"frames", engine::CountOf(m_frames)},
                             {"total_ms", total},
                             {"mean_ms", total / static_cast<double>(m_frames.size())},
                             {"p99_ms", m_frames[m_frames.size() * 99 / 100]},
                             {"max_ms", m_frames.back()},
                             {"draw_commands", m_mostCommands},
                             {"resident_mb", ResidentMegabytes()}});
    }

private:
    void EndFrame() {
        if (m_draws) {
            engine::RecordFrame(m_list);
            m_mostCommands = std::max(m_mostCommands, m_list.CommandCount());
        }
        const double now = ProcessorMilliseconds();
        m_frames.push_back(now - std::exchange(m_frameBegan, now));
    }

    bool m_draws;
    engine::DrawList m_list;
    std::vector<double> m_frames;
    double m_frameBegan = ProcessorMilliseconds();
    int m_mostCommands = 0;
};

std::unique_ptr<FrameTimer> timer;

const Command kMeasure("measure [headless]", "Starts timing frames, with their draw list unless headless",
                       [](Driver&, Words& words) {
                           const bool headless = words.Accept("headless");
                           timer = std::make_unique<FrameTimer>(!headless);
                       });

const Command kReport("report NAME", "Prints what the frames since `measure` cost", [](Driver&, Words& words) {
    if (!timer)
        Fail("nothing is being measured");
    fmt::print("figures {}\n", std::exchange(timer, nullptr)->Figures().Set("case", words.Text()).Dump());
});

const Arrangement
    kCrowd("crowd OBJECTS ELVES",
           "Lifts the fog, heals the land, and fills the garden with up to that many objects, and elves "
           "that all work",
           [](Driver& driver, Words& words) {
               constexpr size_t kCellsLeftFree = 150;
               for (const auto& area : engine::World::FindComponents<Component_FogArea>())
                   area->DEBUG_UnfogInstantly();
               driver.RunFor(10); // while the fog clears
               fmt::print("{} areas of fog left\n", engine::World::FindComponents<Component_FogArea>().size());
               for (const Ref<Cell>& cell : Board::Instance()->DeadCells)
                   cell->TryInstantHeal();
               driver.RunFrames(2);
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
               for (int left = wanted - engine::CountOf(DrawnObject::GetAllDrawnObjects());
                    left > 0 && board.EmptyLivingCells.size() > kCellsLeftFree; --left) {
                   const auto kind =
                       MatchObjectDefinition::GetDefinition(fmt::format("{}{}", kinds[left % 3], 1 + random.Next(4)));
                   kind->CreateInMetaCell(MakeShared<MetaCell>(anyFreeCell()));
               }
               const int elves = words.Int();
               Monster::s_earnedAdditionalConcurrentHarvesters = elves;
               for (int i = 0; i < elves; ++i)
                   DrawnObject::Create(fmt::format("GardenElf_00{}_Lv{}", 3 + i % 7, 1 + i % 4))
                       ->SetRootPosition(anyFreeCell()->Center());
               driver.RunFrames(2);
               size_t fogTiles = 0;
               for (const auto& area : engine::World::FindComponents<Component_FogArea>())
                   fogTiles += area->Fog.size();
               fmt::print("crowd of {} objects, {} of them fog; {} cells, {} dead, {} free\n",
                          DrawnObject::GetAllDrawnObjects().size(), fogTiles, board.m_totalCellCount,
                          board.DeadCells.size(), board.EmptyLivingCells.size());
           });

const Arrangement kSave("save", "Saves the level and the player now", [](Driver& driver, Words&) {
    Game::Instance()->SaveCurrentSceneAndPlayerData();
    driver.RunFrames(1);
});

const State kUptime("uptime_ms", "Milliseconds of wall time since this life of the game began",
                    [] { return Json(WallMilliseconds() - lifeBegan); });

const State kResident("resident_mb", "The memory that the game holds, in megabytes",
                      [] { return Json(ResidentMegabytes()); });

const Arrangement kTimeSaving("time-saving", "Prints how long saving the level, and reading it back, take",
                              [](Driver& driver, Words&) {
                                  const std::string id = DrawnObject::CurrentLevel()->ID;
                                  double began = WallMilliseconds();
                                  const double processorBegan = ProcessorMilliseconds();
                                  Game::Instance()->SaveCurrentSceneAndPlayerData();
                                  const double saving = WallMilliseconds() - began;
                                  const double savingProcessor = ProcessorMilliseconds() - processorBegan;
                                  began = WallMilliseconds();
                                  if (!QzSaveLoad::LoadLevelData(id))
                                      Fail("the level {} that was just saved cannot be read", id);
                                  const double reading = WallMilliseconds() - began;
                                  fmt::print("figures {}\n", Json::Object({{"case", "saving"},
                                                                           {"save_ms", saving},
                                                                           {"save_processor_ms", savingProcessor},
                                                                           {"read_ms", reading}})
                                                                 .Dump());
                                  driver.RunFrames(1);
                              });

} // namespace
} // namespace playtest
