// Real drawing, for scripts/bench: the game's renderer beside a bare OpenGL loop that draws the same quads.

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/system/clocks.h"
#include "engine/system/window.h"
#include "playtest/driver.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <utility>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace playtest {
namespace {

// The loop's shaders. Drawing the game's picture, each quad takes the size of its picture that the list picked, or
// leaves the choice to the card where the list says so, and letters are drawn from their distance fields as the game
// draws them; with nothing else, that is what any program must do to draw the same picture. The loop as it was before,
// kept to be shown beside it, leaves every size to the card, which reads smaller ones, and draws letters as plain
// pictures.
constexpr const char* kVertexShader = R"(
uniform mat3 u_worldToClip;
layout(location = 0) in vec4 a_place;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_source;
out vec2 v_texel;
out vec4 v_color;
flat out vec4 v_source; // page, size, edge, softness
void main() {
    gl_Position = vec4((u_worldToClip * vec3(a_place.xy, 1.0)).xy, 0.0, 1.0);
    v_texel = a_place.zw;
    v_color = a_color;
    v_source = vec4(a_source.xw, a_source.yz / 255.0);
})";

constexpr const char* kFragmentShader = R"(
uniform highp sampler2DArray u_image;
in vec2 v_texel;
in vec4 v_color;
flat in vec4 v_source;
out vec4 color;
void main() {
#if defined(FORMER)
    color = texture(u_image, vec3(v_texel, v_source.x)) * v_color;
#else
#if defined(LEVELS_BY_CARD)
    vec4 texel = texture(u_image, vec3(v_texel, v_source.x), -0.4);
#else
    vec4 texel = textureLod(u_image, vec3(v_texel, v_source.x), v_source.y);
#endif
#if defined(LETTERS)
    float blur = max(max(fwidth(texel.a) * 0.7, v_source.w), 0.001);
    if (v_source.z > 0.0) texel = vec4(smoothstep(v_source.z - blur, v_source.z + blur, texel.a));
#endif
    color = texel * v_color;
#endif
})";

// How long something takes, on the wall and in the processor time of the whole process, the rasteriser's threads with
// it, which a machine busy with other work changes less than the time on the wall.
struct Took {
    double wall;
    double processor;
};

template <typename Work>
Took Time(Work&& work) {
    const double wall = engine::WallMilliseconds();
    const double processor = engine::ProcessProcessorMilliseconds();
    work();
    glFinish();
    return {engine::WallMilliseconds() - wall, engine::ProcessProcessorMilliseconds() - processor};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// What any program that draws the game's textured quads must do each frame: send them, and draw each run of one
// texture with the shader that its quads need, changing only what differs from the run before.
class BareLoop {
public:
    enum class Kind { SamePicture, Former };

    explicit BareLoop(Kind kind) : m_kind(kind) {
        for (unsigned program = 0; program < kPrograms; ++program) {
            if (kind == Kind::Former && program > 0)
                break;
            std::string defines = kind == Kind::Former ? "#define FORMER\n" : "";
            if ((program & kLetters) != 0)
                defines += "#define LETTERS\n";
            if ((program & kLevelsByCard) != 0)
                defines += "#define LEVELS_BY_CARD\n";
            m_programs[program] = Link(defines);
            m_toClip[program] = glGetUniformLocation(m_programs[program], "u_worldToClip");
        }

        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(2, m_buffers);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        using Vertex = engine::DrawList::Vertex;
        const auto attribute = [](GLuint index, GLenum type, GLboolean normalised, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, 4, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
        };
        attribute(0, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
        attribute(1, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
        attribute(2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, page));
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop() {
        glDeleteBuffers(2, m_buffers);
        glDeleteVertexArrays(1, &m_vertexArray);
        for (const GLuint program : m_programs)
            glDeleteProgram(program);
    }

    // Fails on a list that holds what the loop does not draw, which the game's picture would then show and the loop's
    // not: colour changes, cuts, stencils, masks, clipping or passes over a camera's image.
    static void CheckDrawable(const engine::DrawList& list) {
        for (const engine::DrawList::View& view : list.Views()) {
            if (!view.imagePasses.empty())
                Fail("the bare loop does not process a camera's image, as the list asks");
            for (const engine::DrawList::Command& command : view.commands) {
                const engine::DrawList::State& state = command.state;
                if (command.hasColorMixes || state.stencil != engine::Stencil{} || state.maskDepth != 0 ||
                    state.maskStep != engine::DrawList::MaskStep::None || state.clipped || state.circle.z > 0)
                    Fail("the bare loop draws plain pictures and letters alone, where the list has more");
            }
        }
    }

    void Draw(const engine::DrawList& list, const engine::GlRenderer& textures) const {
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
        glViewport(0, 0, engine::Screen::Width(), engine::Screen::Height());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Vector2 size = engine::Screen::Size();
        GLuint used = 0;
        GLuint bound = 0;
        bool first = true;
        for (const engine::DrawList::View& view : list.Views()) {
            if (first || view.background) {
                const engine::Color clear = view.background.value_or(engine::Color{0, 0, 0, 1});
                glClearColor(clear.r, clear.g, clear.b, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                first = false;
            }
            const engine::Affine m = engine::Affine{2 / size.x, 0, 0, 2 / size.y, -1, -1} * view.worldToScreen;
            const GLfloat worldToClip[] = {m.xx, m.xy, 0, m.yx, m.yy, 0, m.x, m.y, 1};
            unsigned placed = 0; // the programs that have this view's matrix
            for (const engine::DrawList::Command& command : view.commands) {
                const unsigned program = m_kind == Kind::Former ? 0U
                                                                : (command.hasDistanceFields ? kLetters : 0U) |
                                                                      (command.levelsByCard ? kLevelsByCard : 0U);
                if (std::exchange(used, m_programs[program]) != m_programs[program])
                    glUseProgram(m_programs[program]);
                if ((placed & 1U << program) == 0) {
                    glUniformMatrix3fv(m_toClip[program], 1, GL_FALSE, worldToClip);
                    placed |= 1U << program;
                }
                const GLuint texture = textures.SheetTexture(command.state.sheet);
                if (std::exchange(bound, texture) != texture)
                    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
            }
        }
    }

private:
    static constexpr unsigned kLetters = 1;
    static constexpr unsigned kLevelsByCard = 2;
    static constexpr unsigned kPrograms = 4;

    static GLuint Link(const std::string& defines) {
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] :
             {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
            const GLuint shader = glCreateShader(kind);
            const char* sources[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
            glShaderSource(shader, 3, sources, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE)
            Fail("the bare loop's shaders do not link");
        return program;
    }

    Kind m_kind;
    std::array<GLuint, kPrograms> m_programs{};
    std::array<GLint, kPrograms> m_toClip{};
    GLuint m_vertexArray = 0;
    GLuint m_buffers[2] = {};
};

// The picture in the framebuffer, as it stands.
std::vector<std::uint8_t> ReadPicture() {
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(engine::Screen::Width() * engine::Screen::Height()));
    glReadPixels(0, 0, engine::Screen::Width(), engine::Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

const Arrangement kWindow("window",
                          "Opens a window that nobody sees and draws into it, as the game does with a display",
                          [](Driver& driver, Words&) {
                              driver.Window().Renderer().RenderFrame();
                              glFinish();
                              driver.RunFrames(1);
                          });

const Arrangement kTimeDrawing(
    "time-drawing FRAMES",
    "Prints how long drawing what the cameras see takes: the game's frame as it is drawn, its draw list recorded and "
    "played, against a bare loop that draws the same quads from the same pictures and sizes, frame about, each after "
    "a drawing of its own kind; `ratio`, the one to judge the game by, is the first over the second, and "
    "`same_picture` says whether the two pictures are the same byte for byte. `former` are the game's frame over the "
    "bare loop as it was, which let the card pick the sizes and drew letters as plain pictures. `draw_list` is the "
    "recording alone, of the same scene and after a frame of play",
    [](Driver& driver, Words& words) {
        const int frames = words.Int();
        engine::GlRenderer& renderer = driver.Window().Renderer();
        renderer.RenderFrame(); // sends the pictures
        glFinish();
        BareLoop::CheckDrawable(renderer.LastList());
        const BareLoop bare(BareLoop::Kind::SamePicture);
        const BareLoop former(BareLoop::Kind::Former);
        bare.Draw(renderer.LastList(), renderer);
        const bool samePicture = ReadPicture() == (renderer.Play(renderer.LastList()), ReadPicture());
        std::vector<double> game;
        std::vector<double> plain;
        std::vector<double> ratios; // of neighbouring frames, which a busy machine slows alike
        std::vector<double> processorRatios;
        std::vector<double> formerRatios;
        std::vector<double> processorFormerRatios;
        std::vector<double> listing;
        std::vector<double> sending; // the same list played again: what the game's own shaders and states cost
        std::vector<double> sendingRatios;
        std::vector<double> processorSendingRatios;
        engine::DrawList list;
        // Each drawing that is timed follows one of its own kind, untimed, as a frame follows the one before in a loop
        // of its own: so each finds the caches as its own frames leave them, and none as another way of drawing does.
        // The former loop reads other sizes of the pictures than the game, and the game does not send again the quads
        // that the bare loop sends every frame. The game's frame follows its list drawn without recording it: nothing
        // records the list just before it, which would read what its own recording reads into the cache.
        const auto after = [](auto&& before, auto&& draw) {
            before();
            glFinish();
            return Time(draw);
        };
        const auto play = [&] { renderer.Play(renderer.LastList()); };
        const auto bareDraw = [&] { bare.Draw(renderer.LastList(), renderer); };
        const auto formerDraw = [&] { former.Draw(renderer.LastList(), renderer); };
        for (int frame = 0; frame < frames; ++frame) {
            const Took ours = after(play, [&] { renderer.RenderFrame(); });
            const Took theirs = after(bareDraw, bareDraw);
            const Took again = after(play, play);
            const Took before = after(formerDraw, formerDraw);
            game.push_back(ours.wall);
            plain.push_back(theirs.wall);
            ratios.push_back(ours.wall / theirs.wall);
            processorRatios.push_back(ours.processor / theirs.processor);
            formerRatios.push_back(ours.wall / before.wall);
            processorFormerRatios.push_back(ours.processor / before.processor);
            sending.push_back(again.wall);
            sendingRatios.push_back(again.wall / theirs.wall);
            processorSendingRatios.push_back(again.processor / theirs.processor);
        }
        // The recording alone, each after a frame's drawing as in the game's frame.
        for (int frame = 0; frame < frames; ++frame) {
            bare.Draw(renderer.LastList(), renderer);
            glFinish();
            listing.push_back(Time([&] { engine::RecordFrame(list); }).wall);
        }
        // And after a frame of play, whose changes the recording takes: the elves walk, what is seen sways, and
        // sprites move from square to square.
        std::vector<double> listingAfterPlay;
        for (int frame = 0; frame < frames; ++frame) {
            driver.RunUndrawnFrame();
            bare.Draw(renderer.LastList(), renderer);
            glFinish();
            listingAfterPlay.push_back(Time([&] { engine::RecordFrame(list); }).wall);
        }
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            Fail("OpenGL said {:#x} while drawing", error);
        fmt::print("figures {}\n", Json::Object({{"case", "drawing"},
                                                 {"game_ms", Median(game)},
                                                 {"bare_ms", Median(plain)},
                                                 {"ratio", Median(ratios)},
                                                 {"processor_ratio", Median(processorRatios)},
                                                 {"same_picture", samePicture},
                                                 {"former_ratio", Median(formerRatios)},
                                                 {"processor_former_ratio", Median(processorFormerRatios)},
                                                 {"draw_list_ms", Median(listing)},
                                                 {"draw_list_after_play_ms", Median(listingAfterPlay)},
                                                 {"gl_ms", Median(sending)},
                                                 {"gl_ratio", Median(sendingRatios)},
                                                 {"processor_gl_ratio", Median(processorSendingRatios)},
                                                 {"draw_calls", renderer.LastDrawCalls()},
                                                 {"quads", static_cast<int>(list.Indices().size() / 6)}})
                                       .Dump());
        driver.RunFrames(1);
    });

const Arrangement kCountDrawing(
    "count-drawing FRAMES",
    "Draws what the cameras see that many times over in each of three ways, for callgrind started with "
    "--collect-atstart=no, which counts each into a part of its own: `game`, the game's frame, its draw list recorded "
    "and played; `bare`, the bare loop drawing it; `again`, the game's list played again without recording it. Each "
    "drawing is finished before the next, so with LP_NUM_THREADS=0 each part holds the rasteriser's work too",
    [](Driver& driver, Words& words) {
        const int frames = words.Int();
        engine::GlRenderer& renderer = driver.Window().Renderer();
        // Sends the pictures, and makes ready what taking the list again needs.
        for (int warm = 0; warm < 3; ++warm)
            renderer.RenderFrame();
        glFinish();
        BareLoop::CheckDrawable(renderer.LastList());
        const BareLoop bare(BareLoop::Kind::SamePicture);
        const auto count = [&](const char* part, auto&& draw) {
            for (int frame = 0; frame < frames; ++frame) {
                CALLGRIND_TOGGLE_COLLECT;
                draw();
                glFinish();
                CALLGRIND_TOGGLE_COLLECT;
            }
            CALLGRIND_DUMP_STATS_AT(part);
        };
        bare.Draw(renderer.LastList(), renderer); // as a frame follows the one before
        glFinish();
        count("game", [&] { renderer.RenderFrame(); });
        count("bare", [&] { bare.Draw(renderer.LastList(), renderer); });
        count("again", [&] { renderer.Play(renderer.LastList()); });
        driver.RunFrames(1);
    });

const Arrangement kRecordAgain(
    "record-again FRAMES",
    "Records the draw list of what the cameras see that many times over with nothing between, as in frames that stand "
    "still, and prints how many of them took the list as it stood. Needs no window. Under callgrind started with "
    "--collect-atstart=no, only those recordings are counted, after three that make ready what taking it again needs",
    [](Driver&, Words& words) {
        const int frames = words.Int();
        engine::DrawList list;
        for (int warm = 0; warm < 3; ++warm)
            engine::RecordFrame(list);
        int takenAgain = 0;
        CALLGRIND_TOGGLE_COLLECT;
        for (int frame = 0; frame < frames; ++frame) {
            const std::uint64_t before = list.Recording();
            engine::RecordFrame(list);
            takenAgain += before != 0 && list.Recording() == before ? 1 : 0;
        }
        CALLGRIND_TOGGLE_COLLECT;
        fmt::print("taken again in {} of {} recordings\n", takenAgain, frames);
    });

const State kAtlas("atlas", "The shared picture sheet: its pages, and how many times it has started afresh", [] {
    const engine::Atlas& atlas = engine::Atlas::Instance();
    return Json::Object({{"pages", atlas.PageCount()}, {"generation", static_cast<int>(atlas.Generation())}});
});

} // namespace
} // namespace playtest
