// Real drawing, for scripts/bench: the game's renderer beside a bare OpenGL loop that draws the same quads.

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/system/window.h"
#include "playtest/driver.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <ctime>

namespace playtest {
namespace {

// The loop's shaders: every quad a plain textured one, the letters' distance fields too, which the game works its
// letters out of, so that the loop is, if anything, a shade cheaper than the game's own drawing. The card picks the
// size of each picture to draw from, as a plain loop leaves it to; or, to tell that apart from the rest, each takes
// the size that the list picked, which keeps pictures crisper and reads larger ones.
constexpr const char* kVertexShader = R"(
uniform mat3 u_worldToClip;
layout(location = 0) in vec4 a_place;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_source;
out vec2 v_texel;
out vec4 v_color;
flat out vec2 v_source; // page and size
void main() {
    gl_Position = vec4((u_worldToClip * vec3(a_place.xy, 1.0)).xy, 0.0, 1.0);
    v_texel = a_place.zw;
    v_color = a_color;
    v_source = a_source.xw;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform highp sampler2DArray u_image;
in vec2 v_texel;
in vec4 v_color;
flat in vec2 v_source;
out vec4 color;
void main() {
#ifdef LISTS_SIZES
    color = textureLod(u_image, vec3(v_texel, v_source.x), v_source.y) * v_color;
#else
    color = texture(u_image, vec3(v_texel, v_source.x)) * v_color;
#endif
})";

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The processor time of the whole process, the rasteriser's threads with it, which a machine busy with other work
// changes less than the time on the wall.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long something takes, on the wall and in processor time.
struct Took {
    double wall;
    double processor;
};

template <typename Work>
Took Time(Work&& work) {
    const double wall = WallMilliseconds();
    const double processor = ProcessorMilliseconds();
    work();
    glFinish();
    return {WallMilliseconds() - wall, ProcessorMilliseconds() - processor};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// What any program that draws textured quads must do each frame: send them, and draw each run of one texture.
class BareLoop {
public:
    explicit BareLoop(bool listsSizes = false) : m_program(glCreateProgram()) {
        for (const auto& [kind, source] :
             {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
            const GLuint shader = glCreateShader(kind);
            const char* sources[] = {"#version 300 es\n", listsSizes ? "#define LISTS_SIZES\n" : "", source};
            glShaderSource(shader, 3, sources, nullptr);
            glCompileShader(shader);
            glAttachShader(m_program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(m_program);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE)
            Fail("the bare loop's shaders do not link");
        m_toClip = glGetUniformLocation(m_program, "u_worldToClip");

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
        glDeleteProgram(m_program);
    }

    void Draw(const engine::DrawList& list, const engine::GlRenderer& textures) const {
        glUseProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
        glViewport(0, 0, engine::Screen::Width(), engine::Screen::Height());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Vector2 size = engine::Screen::Size();
        for (const engine::DrawList::View& view : list.Views()) {
            const engine::Affine m = engine::Affine{2 / size.x, 0, 0, 2 / size.y, -1, -1} * view.worldToScreen;
            const GLfloat worldToClip[] = {m.xx, m.xy, 0, m.yx, m.yy, 0, m.x, m.y, 1};
            glUniformMatrix3fv(m_toClip, 1, GL_FALSE, worldToClip);
            for (const engine::DrawList::Command& command : view.commands) {
                glBindTexture(GL_TEXTURE_2D_ARRAY, textures.SheetTexture(command.state.sheet));
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
            }
        }
    }

private:
    GLuint m_program;
    GLint m_toClip = -1;
    GLuint m_vertexArray = 0;
    GLuint m_buffers[2] = {};
};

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
    "played, against a bare loop that draws the same quads with the same pictures, frame about; `ratio`, the one "
    "to judge the game by, is the first over the second; `same_sizes` are the list played again over such a loop that "
    "draws each shape from the size of its picture that the list picked",
    [](Driver& driver, Words& words) {
        const int frames = words.Int();
        engine::GlRenderer& renderer = driver.Window().Renderer();
        renderer.RenderFrame(); // sends the pictures
        glFinish();
        const BareLoop bare;
        const BareLoop listsSizes(true);
        std::vector<double> game;
        std::vector<double> plain;
        std::vector<double> ratios; // of neighbouring frames, which a busy machine slows alike
        std::vector<double> processorRatios;
        std::vector<double> listing;
        std::vector<double> sending; // the same list played again: what the game's own shaders and states cost
        std::vector<double> sendingRatios;
        std::vector<double> processorSendingRatios;
        std::vector<double> sameSizesRatios;
        std::vector<double> processorSameSizesRatios;
        engine::DrawList list;
        // The game's frame follows the last round's drawing, as a frame follows the one before. Nothing records the
        // list just before it, which would read what its own recording reads into the cache.
        for (int frame = 0; frame < frames; ++frame) {
            const Took ours = Time([&] { renderer.RenderFrame(); });
            const Took theirs = Time([&] { bare.Draw(renderer.LastList(), renderer); });
            const Took again = Time([&] { renderer.Play(renderer.LastList()); });
            game.push_back(ours.wall);
            plain.push_back(theirs.wall);
            ratios.push_back(ours.wall / theirs.wall);
            processorRatios.push_back(ours.processor / theirs.processor);
            sending.push_back(again.wall);
            sendingRatios.push_back(again.wall / theirs.wall);
            processorSendingRatios.push_back(again.processor / theirs.processor);
            const Took sameSizes = Time([&] { listsSizes.Draw(renderer.LastList(), renderer); });
            const Took replayed = Time([&] { renderer.Play(renderer.LastList()); });
            sameSizesRatios.push_back(replayed.wall / sameSizes.wall);
            processorSameSizesRatios.push_back(replayed.processor / sameSizes.processor);
        }
        // The recording alone, each after a frame's drawing as in the game's frame.
        for (int frame = 0; frame < frames; ++frame) {
            bare.Draw(renderer.LastList(), renderer);
            glFinish();
            listing.push_back(Time([&] { engine::RecordFrame(list); }).wall);
        }
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            Fail("OpenGL said {:#x} while drawing", error);
        fmt::print("figures {}\n", Json::Object({{"case", "drawing"},
                                                 {"game_ms", Median(game)},
                                                 {"bare_ms", Median(plain)},
                                                 {"ratio", Median(ratios)},
                                                 {"processor_ratio", Median(processorRatios)},
                                                 {"draw_list_ms", Median(listing)},
                                                 {"gl_ms", Median(sending)},
                                                 {"gl_ratio", Median(sendingRatios)},
                                                 {"processor_gl_ratio", Median(processorSendingRatios)},
                                                 {"same_sizes_gl_ratio", Median(sameSizesRatios)},
                                                 {"processor_same_sizes_gl_ratio", Median(processorSameSizesRatios)},
                                                 {"draw_calls", renderer.LastDrawCalls()},
                                                 {"quads", static_cast<int>(list.Indices().size() / 6)}})
                                       .Dump());
        driver.RunFrames(1);
    });

} // namespace
} // namespace playtest
