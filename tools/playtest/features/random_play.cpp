// A player who taps anything, for the soak runs.

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/window.h"
#include "engine/values/regex.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/fog/fog_map.h"
#include "garden/objects/drawn_object.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "services/save/level_records.h"
#include "settings/panels/modal_language_selector.h"
#include "ui/framework/ui_system.h"

using engine::InputFeed, engine::Screen;

namespace playtest {
namespace {

// Plays the game by weighted random acts for a given time and fails the run at the first sign that
// something is broken. Play alternates Act with a few frames of running and, every ten seconds or
// so, Check, which looks for dead ends, failed loads, a negative wallet, an inconsistent board and
// a level save that changes when read back. The acts pick their targets from what is on the screen
// at that moment. All draws come from the player's one generator, so adding or removing a draw
// shifts those after it. The code relies on Fail not returning.
constexpr double kSecondsBetweenChecks = 10;
// The limit in seconds for the two long waits: for the list of languages to open, and for the game
// to offer something to do again.
constexpr double kPatience = 60;

// The name must be that of a registered state, since the result of Find is used at once. Each call
// works the state out anew, so two calls may differ if frames ran between them.
Json StateOf(std::string_view name) {
    return State::Find(name)->function();
}

// Runs a line as a script would give it. The first word picks the command, whose function reads
// the rest from the same Words: for "key back", key is found and back is left for it to read.
void Say(Driver& driver, const std::string& line) {
    Words words(line);
    Command::Find(words.Text())->function(driver, words);
}

// Leaves out controls that are switched off and those with no point where a tap would reach them,
// so an empty result means that no such control can be used right now.
template <class Control>
std::vector<Vector2> PointsOf() {
    std::vector<Vector2> points;
    for (const auto& control : engine::World::FindComponents<Control>()) {
        const auto point = control->IsInteractable() ? ReachablePoint(control->Object()) : std::nullopt;
        if (point)
            points.push_back(*point);
    }
    return points;
}

std::vector<Vector2> ButtonPoints() {
    return PointsOf<engine::Button>();
}

class RandomPlayer {
public:
    explicit RandomPlayer(Driver& driver) : m_driver(driver) {}

    void Play(double seconds) {
        const double end = Time::PreciseNow() + seconds;
        // Starting from 0 puts the first check right after the first act. The end is tested only
        // between turns, so an act or a check under way may run past it.
        for (double nextCheck = 0; Time::PreciseNow() < end && !engine::Application::IsQuitRequested();) {
            Act();
            // One turn in four runs up to 119 frames, the others up to 11, so acts mostly follow
            // closely and sometimes leave the game time to settle.
            m_driver.RunFrames(m_random.Next(4) == 0 ? m_random.Next(120) : m_random.Next(12));
            if (Time::PreciseNow() < nextCheck)
                continue;
            Check();
            // Counted from the end of the check, which may itself have waited for up to a minute;
            // otherwise the next one could follow at once.
            nextCheck = Time::PreciseNow() + kSecondsBetweenChecks;
        }
    }

private:
    // A piece as seen at one moment. The point is in screen coordinates and goes stale when the
    // piece or the view moves, so each act takes a new list.
    struct Piece {
        Shared<MatchObjectDefinition> kind;
        Vector2 point;
    };

    void Act() {
        // The weights are shares, not percentages: they add up to 105 here, which gives
        // DragToItsLike 30 turns in 105.
        static constexpr std::pair<int, void (RandomPlayer::*)()> kActs[] = {
            {18, &RandomPlayer::TapButton},     {14, &RandomPlayer::TapPiece}, {30, &RandomPlayer::DragToItsLike},
            {8, &RandomPlayer::DragAnywhere},   {20, &RandomPlayer::Swipe},    {4, &RandomPlayer::TapAnywhere},
            {2, &RandomPlayer::Zoom},           {3, &RandomPlayer::PressBack}, {1, &RandomPlayer::MeddleWithTime},
            {2, &RandomPlayer::ChangeLanguage}, {3, &RandomPlayer::Write},
        };
        // Summed from the table when compiling, so a weight can be changed or an act added without
        // a second number to keep in step.
        static constexpr int kTotal = [] {
            int total = 0;
            for (const auto& [weight, act] : kActs)
                total += weight;
            return total;
        }();
        // The draw runs from 0 to 104 and loses each weight in turn until it falls below 0. A draw
        // of 40 becomes 22, then 8, then -22, which picks the third act. Being less than the
        // total, it always ends on one.
        int draw = m_random.Next(kTotal);
        for (const auto& [weight, act] : kActs) {
            if ((draw -= weight) < 0)
                return (this->*act)();
        }
    }

    void TapButton() {
        if (const auto points = ButtonPoints(); !points.empty())
            TapOnceOrTwice(OneOf(points));
    }
    void TapPiece() {
        if (const auto pieces = PiecesInView(); !pieces.empty())
            TapOnceOrTwice(OneOf(pieces).point);
    }
    void TapAnywhere() { m_driver.Tap(AnyPoint(), m_random.Next(4) == 0 ? 1.2 : 0); }
    // Two taps in one call out of four. Both use the point found beforehand, even if the first tap
    // has moved or covered the target.
    void TapOnceOrTwice(Vector2 point) {
        for (int taps = m_random.Next(4) == 0 ? 2 : 1; taps > 0; --taps)
            m_driver.Tap(point);
    }

    void DragToItsLike() {
        auto pieces = PiecesInView();
        // Without pieces the turn becomes a swipe, so this act's weight is not lost in a match-3
        // level or wherever else none are in view.
        if (pieces.empty())
            return Swipe();
        const Piece held = OneOf(pieces);
        // Two pieces are alike when they share one definition object. The held piece matches
        // itself, so the list cannot end up empty, but it may also be drawn as the target: with
        // three alike, one drag in three ends where it began.
        std::erase_if(pieces, [&](const Piece& other) { return other.kind != held.kind; });
        m_driver.Drag(held.point, OneOf(pieces).point);
    }
    void DragAnywhere() {
        const auto pieces = PiecesInView();
        m_driver.Drag(pieces.empty() ? AnyPoint() : OneOf(pieces).point, AnyPoint());
    }
    // About one match-3 cell long; in the garden it nudges the view.
    void Swipe() {
        // Going only 0.7 of the way from the centre to a random point keeps the start clear of the
        // edges: on a screen 1000 wide it lies between 150 and 850.
        const Vector2 from = engine::Lerp(Screen::Size() / 2.0f, AnyPoint(), 0.7f);
        m_driver.Drag(from, from + engine::Rotated({Screen::Size().y / 10, 0}, 90.0f * m_random.Next(4)), 0.1);
    }

    void Zoom() {
        Say(m_driver,
            OneOf<std::string>({"pinch centre 1.5", "pinch centre 0.6", "wheel centre 2", "wheel centre -2"}));
    }
    void PressBack() { Say(m_driver, "key back"); }
    // Into a chat's line, a friend's tag, a name or a code: words of any script, markup, and a line too long.
    void Write() {
        // A field that already takes text is used as it is. Otherwise a reachable one is tapped,
        // and the act gives up if that did not open it for typing.
        if (!engine::Input::WantsTextInput()) {
            if (const auto fields = PointsOf<engine::InputField>(); !fields.empty())
                m_driver.Tap(OneOf(fields));
            if (!engine::Input::WantsTextInput())
                return;
        }
        engine::InputFeed::TextTyped(
            OneOf<std::string>({"Hello!", "Good morning, garden \U0001F337", "مرحبا بكم", "こんにちは",
                                "<b>{0}</b> %s \\n [url]", "7", "", std::string(300, 'W')}));
        m_driver.RunFrames(2);
        // In one case out of three the text is left unconfirmed, so that later acts meet a field
        // still in use.
        if (m_random.Next(3) != 0)
            Say(m_driver, "key enter");
    }
    void MeddleWithTime() {
        Say(m_driver, OneOf<std::string>(
                          {"pause 5", "pause 40m", "clock 10m", "clock 26h", "clock device -3h", "clock device 2d"}));
    }

    // Goes into the settings, where the game lets it, and saves any language of the list, tapping each panel once it
    // is at rest. Then the screen is drawn, so that the new texts are laid out and rasterised.
    void ChangeLanguage() {
        // Each step starts only if the one before it worked. Giving up here is no failure, as the
        // settings may be out of reach at this point of the game; once Language has been tapped,
        // every miss below fails the run.
        if (!TapWhenReachable("SettingsButton") || !AtRest("UIPanel_Setting", 3) ||
            !TapWhenReachable("UIPanel_Setting/Language"))
            return;
        if (!AtRest("UIPanel_ChooseLanguage", kPatience))
            Fail("the list of languages did not open: {}", StateOf("panels").Dump());
        const std::string code = OneOf(engine::Locale::Available());
        // Finds the entry anew on each call and gives an empty reference when no entry has the
        // code.
        const auto listed = [&] {
            for (const auto& item : engine::World::FindComponents<LanguageSelectorItem>()) {
                if (item->LanguageCode == code)
                    return item->Object();
            }
            return Ref<SceneObject>();
        };
        // There is no wait and no scrolling here. The panel is already at rest, so whichever
        // available language was drawn must have an entry that can be tapped as the list stands.
        if (!listed() || !ReachablePoint(listed()))
            Fail("the list of languages offers no {}", code);
        m_driver.Tap(*ReachablePoint(listed()));
        if (!TapWhenReachable("UIPanel_ChooseLanguage/Save"))
            Fail("the chosen language cannot be saved");
        m_driver.RunFrames(2);
        if (engine::Locale::Selected() != code)
            Fail("{} was chosen and saved, but the game speaks {}", code, engine::Locale::Selected());
        fmt::print("language {}\n", code);
        Draw();
    }
    bool AtRest(std::string_view panel, double seconds) {
        return m_driver.RunUntil(
            [&] {
                // One reading serves both questions, so the panel on top and its being settled
                // belong to the same moment.
                const Json panels = StateOf("panels");
                return panels["top"].AsString() == panel && panels["settled"].AsBool();
            },
            seconds);
    }
    bool TapWhenReachable(std::string_view path, double seconds = 3) {
        // Several controls may match the path; the first that can be reached wins.
        const auto point = [&]() -> std::optional<Vector2> {
            for (const Ref<SceneObject>& control : FindControls(path)) {
                if (const auto reachable = ReachablePoint(control))
                    return reachable;
            }
            return std::nullopt;
        };
        if (!m_driver.RunUntil([&] { return point().has_value(); }, seconds))
            return false;
        // The point is worked out again instead of kept from the wait, so nothing that could cover
        // the control may be put between the two.
        m_driver.Tap(*point());
        return true;
    }

    void Draw() {
        m_driver.Window().Renderer().RenderFrame();
        m_driver.RunFrames(1);
    }

    static std::vector<Piece> PiecesInView() {
        std::vector<Piece> pieces;
        // Callers take an empty list as having no pieces: TapPiece does nothing, DragToItsLike
        // swipes and DragAnywhere starts from any point.
        if (!StateOf("playable").AsBool())
            return pieces;
        for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
            if (!object || object->InFog() || !object->Object()->IsActiveInHierarchy())
                continue;
            const Vector2 point = engine::Camera::Main()->WorldToScreenPoint(object->DrawnCenter());
            // The centre decides, since that is where the tap will go: a piece half off the screen
            // counts while its centre is inside. Whether a panel lies over it is not asked.
            if (Rect::FromMinMax({0, 0}, Screen::Size()).Contains(point))
                pieces.push_back({object->Definition, point});
        }
        return pieces;
    }

    Vector2 AnyPoint() { return Screen::Size() * Vector2{m_random.NextDouble(), m_random.NextDouble()}; }
    template <class T>
    T OneOf(const std::vector<T>& choices) {
        // The list must not be empty, as there would be no index to draw. Callers test this for
        // lists gathered from the screen.
        return choices[m_random.Next(engine::CountOf(choices))];
    }

    void Check() {
        // Either play or a button to tap is enough. A requested quit counts too, so that a game on
        // its way out is not reported as a dead end.
        const auto canGoOn = [] {
            return engine::Application::IsQuitRequested() || StateOf("playable").AsBool() || !ButtonPoints().empty();
        };
        if (!m_driver.RunUntil(canGoOn, kPatience))
            Fail("the player can do nothing any more: {}", WhyStuck());
        // Drawing comes before the question about failed loads, so a failure that drawing brings
        // about is caught by this same check.
        Draw();
        SayWhere();
        if (StateOf("load_failed").AsBool())
            Fail("something failed to load");
        const Json wallet = StateOf("wallet");
        for (const auto& [name, amount] : wallet.Members()) {
            if (amount.AsInt() < 0)
                Fail("the wallet's {} is negative", name);
        }
        // The rest concerns the garden alone and needs its board, so the check ends here in a
        // match-3 level or while play is held up.
        if (!StateOf("playable").AsBool() || Game::InMatch3Area())
            return;
        if (!Board::Exists() || !Board::Instance()->m_fogMap)
            Fail("the garden counts as playable with {}", Board::Exists() ? "a board without its fog" : "no board");
        if (const Json board = StateOf("board"); !board["consistent"].AsBool())
            Fail("cells and objects disagree: {}", board["disagreement"].AsString());
        // The stored form reads a float such as 1E-45 back as 0.
        static const engine::Regex kNextToNothing(R"((?<=:)-?\dE-\d+)");
        // Only a one-digit number straight after a colon is replaced: :1E-45 becomes :0, while
        // :1.5E-10 stays. Without this, the comparison below would report a harmless rounding as a
        // damaged save.
        const std::string saved =
            kNextToNothing.Replace(DrawnObject::CurrentLevel()->GetSaveDataObject()->Export().ToString(), "0");
        // The text is read into a record and written out again; the same text means that reading
        // lost and altered nothing.
        const std::string again = ImportRecord<SaveData_Level>(QzSyncObject(saved))->Export().ToString();
        if (again == saved)
            return;
        // Starts the quotes 40 characters before the first difference, for context. A difference
        // at 100 quotes from 60, one at 10 from 0, the signed type keeping 10 - 40 from wrapping
        // round. If one text merely ends early, the start still lies within both.
        const size_t from = std::max<ptrdiff_t>(0, std::ranges::mismatch(saved, again).in1 - saved.begin() - 40);
        Fail("reading and writing the level's save turns {} into {}", saved.substr(from, 80), again.substr(from, 80));
    }

    // What keeps every button from a tap, for a dead end: the scene and the panels, why the first buttons of the
    // topmost panel cannot be reached and what covers most of the others, with a screenshot of it all.
    std::string WhyStuck() {
        static constexpr int kNamed = 8;
        std::string why = fmt::format("in {}, game {}, panels {}", StateOf("scene").AsString(),
                                      StateOf("game").AsString(), StateOf("panels").Dump());
        const auto& stack = UISystem::Instance().Stack();
        // With no panel open this is null, and every button below is then only counted by its
        // reason.
        const Ref<SceneObject> top = stack.empty() || !stack.back() ? nullptr : stack.back()->Object();
        const auto buttons = engine::World::FindComponents<engine::Button>();
        std::map<std::string, int> others;
        int named = 0;
        for (const auto& button : buttons) {
            const Ref<SceneObject> object = button->Object();
            const std::string reason = !button->IsInteractable() ? "is not interactable"
                                       : ReachablePoint(object)  ? "can be reached"
                                                                 : WhyUnreachable(object);
            // The counter moves only for buttons of the top panel. Its first eight are named with
            // their paths; from the ninth on they join the buttons elsewhere, which are counted by
            // reason.
            if (top && object->IsChildOf(top) && named++ < kNamed)
                why += fmt::format("; {} {}", object->Path(), reason);
            else
                ++others[reason];
        }
        std::vector<std::pair<std::string, int>> commonest(others.begin(), others.end());
        // The map has the reasons in alphabetical order, and a stable sort keeps that order among
        // equal counts, so the same situation always reads the same.
        std::ranges::stable_sort(commonest, std::greater(), &std::pair<std::string, int>::second);
        for (const auto& [reason, count] : commonest | std::views::take(kNamed))
            why += fmt::format("; {} more {}", count, reason);
        if (buttons.empty())
            why += "; there is no button";
        // Runs of other seeds share the folder, and a restart counts its frames afresh: the name tells them apart.
        const std::string name = fmt::format("dead_end_seed{}_life{}_device{}_frame{}.png", m_driver.Seed(),
                                             m_driver.Life(), m_driver.Device(), StateOf("time")["frame"].AsInt());
        return why + "; screenshot " + m_driver.Screenshot(name).string();
    }

    // Where the player is, once a check: the scene, the garden level and the topmost panel, so that a long run can
    // tell how much of it went to each part of the game.
    static void SayWhere() {
        const Json level = StateOf("level");
        const Json top = StateOf("panels")["top"];
        // A dash stands in for a missing level or panel, so that each line keeps the same columns
        // for whatever sums them up.
        fmt::print("at {} {} {}\n", StateOf("scene").AsString(), level.IsNull() ? "-" : level["id"].AsString(),
                   top.IsNull() ? "-" : top.AsString());
    }

    // Held by reference, so the driver must outlive the player; the player lasts for a single
    // command.
    Driver& m_driver;
    engine::Random m_random;
};

const Command kRandomPlay("play-at-random TIME",
                          "Taps, drags, presses back and moves clocks, with checks, until then or until it quits",
                          [](Driver& driver, Words& words) {
                              const double began = Time::PreciseNow();
                              RandomPlayer(driver).Play(words.Duration());
                              // The time actually played: shorter than asked for if the game quit,
                              // longer if the last act or check ran over.
                              fmt::print("played {:.0f}\n", Time::PreciseNow() - began);
                          });

} // namespace
} // namespace playtest
