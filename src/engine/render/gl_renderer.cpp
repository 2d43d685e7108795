#include "engine/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/system/idle_work.h"

namespace engine {
namespace {

constexpr const char* kShapeVertexShader = R"(
uniform mat3 u_worldToClip;
layout(location = 0) in vec4 a_place;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_source; // page, edge, softness, size
layout(location = 3) in vec4 a_mix;
out vec2 v_world;
out vec2 v_texel;
out vec4 v_color;
flat out vec4 v_source;
flat out vec4 v_mix;
void main() {
    gl_Position = vec4((u_worldToClip * vec3(a_place.xy, 1.0)).xy, 0.0, 1.0);
    v_world = a_place.xy;
    v_texel = a_place.zw;
    v_color = a_color;
    v_source = vec4(a_source.xw, a_source.yz / 255.0);
    v_mix = a_mix / 1024.0;
})";

constexpr const char* kShapeFragmentShader = R"(
uniform highp sampler2DArray u_image;
uniform vec4 u_cut;  // a circle to stay inside, and the least alpha to draw
// Only a program that cuts reads where in the world it is, so that the others interpolate no more than they use.
#ifdef CUTS
in vec2 v_world;
#endif
in vec2 v_texel;
in vec4 v_color;
flat in vec4 v_source;
flat in vec4 v_mix;
out vec4 color;
void main() {
#ifdef LEVELS_BY_CARD
    // The bias keeps a picture on its larger size until it has shrunk to nearly the next, near enough as the draw list
    // does for the shapes whose size it picks itself.
    vec4 texel = texture(u_image, vec3(v_texel, v_source.x), -0.4);
#else
    vec4 texel = textureLod(u_image, vec3(v_texel, v_source.x), v_source.y);
#endif
#ifdef DISTANCE_FIELDS
    float blur = max(max(fwidth(texel.a) * 0.7, v_source.w), 0.001);
    if (v_source.z > 0.0) texel = vec4(smoothstep(v_source.z - blur, v_source.z + blur, texel.a));
#endif
#ifdef CUTS
    if (texel.a < u_cut.w || (u_cut.z > 0.0 && distance(v_world, u_cut.xy) > u_cut.z)) discard;
#endif
#ifdef MIXES
    float rest = v_mix.z * dot(texel.rgb, vec3(0.32, 0.46, 0.22)) + v_mix.w * texel.a;
    vec3 rgb = clamp(v_mix.x * texel.rgb + v_mix.y * (texel.brg - texel.gbr) + rest, 0.0, texel.a);
#else
    // Premultiplied, as every picture is, it needs no clamping.
    vec3 rgb = texel.rgb;
#endif
    color = vec4(rgb, texel.a) * v_color;
})";

constexpr const char* kImageVertexShader = R"(
out vec2 v_uv;
void main() {
    v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kImageFragmentShader = R"(
uniform sampler2D u_image;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 color;
vec4 Pair(float steps) { return texture(u_image, v_uv + u_step * steps) + texture(u_image, v_uv - u_step * steps); }
void main() {
    color = 0.324 * texture(u_image, v_uv) + 0.232 * Pair(1.0) + 0.0855 * Pair(2.0) + 0.0205 * Pair(3.0);
})";

// What a command's shapes may need of the shader beyond plain pictures. Each is a bit of a program's place among
// `Device::shapes`, so that a command pays only for what its own shapes use: a shape that uses none of them is drawn
// the same by every program.
enum ShapeFeature : unsigned {
    kColorMixes = 1,
    kDistanceFields = 2,
    kCuts = 4,
    kLevelsByCard = 8,
    kShapePrograms = 16
};
constexpr std::array<const char*, 4> kShapeFeatureDefines{"#define MIXES\n", "#define DISTANCE_FIELDS\n",
                                                          "#define CUTS\n", "#define LEVELS_BY_CARD\n"};

// The low bits of the stencil count nested masks; the rest hold the materials' reference values.
constexpr int kMaskBits = 3;
constexpr GLuint kMaskDepthMask = (1 << kMaskBits) - 1;
constexpr GLuint kReferenceMask = 0xFF & ~kMaskDepthMask;
constexpr float kAlphaClip = 0.3f;

class Program {
public:
    Program(const char* vertex, const char* fragment, const char* defines = "") : m_id(glCreateProgram()) {
        Attach(GL_VERTEX_SHADER, vertex, defines);
        Attach(GL_FRAGMENT_SHADER, fragment, defines);
        glLinkProgram(m_id);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE) {
            char message[512] = "";
            glGetProgramInfoLog(m_id, sizeof message, nullptr, message);
            glDeleteProgram(m_id);
            throw std::runtime_error(std::string("the graphics driver refused a shader: ") + message);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(m_id); }

    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    void Attach(GLenum kind, const char* body, const char* defines) const {
        const char* sources[] = {"#version 300 es\nprecision highp float;\n", defines, body};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(m_id, shader);
        glDeleteShader(shader);
    }

    GLuint m_id;
};

GLuint NewTexture(GLenum target, GLint minFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(target, texture);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint NewSheet(int width, int height, int pages) {
    const GLuint sheet = NewTexture(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Texture::kBakedLevels, GL_RGBA8, width, height, pages);
    return sheet;
}

// `baked` holds the stored pixels of a baked texture.
void CopyPixels(const Atlas::Upload& upload, const BakedPixels& baked) {
    const Texture& texture = *upload.texture;
    const TexturePlace& place = upload.place;
    const PixelRect& area = upload.area;
    if (!texture.IsBaked()) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.StoredWidth());
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x + area.x, place.y + area.y, place.page, area.width, area.height,
                        1, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.StoredPixels()[4 * (area.y * texture.StoredWidth() + area.x)]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        // Its smaller sizes are made here, as the baked ones come with theirs, so that every picture is drawn alike.
        for (int level = 1; level < Texture::kBakedLevels; ++level) {
            const PixelRect smaller = Texture::LevelArea(area, level);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, (place.x >> level) + smaller.x, (place.y >> level) + smaller.y,
                            place.page, smaller.width, smaller.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture.StoredLevel(area, level).data());
        }
        return;
    }
    const std::uint8_t* next = baked.data();
    for (int level = 0; level < Texture::kBakedLevels; ++level) {
        const int width = area.width >> level;
        const int height = area.height >> level;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, place.x >> level, place.y >> level, place.page, width, height, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, next);
        next += 4 * width * height;
    }
}

void SetEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

void ApplyStencil(const DrawList::State& state) {
    using Step = DrawList::MaskStep;
    const Stencil& stencil = state.stencil;
    const bool isMask = state.maskStep != Step::None;
    const bool writes = stencil.action == StencilAction::Replace;
    const GLboolean shows = state.maskStep == Step::None || state.maskStep == Step::RaiseShown;
    glColorMask(shows, shows, shows, shows);
    SetEnabled(GL_STENCIL_TEST, isMask || writes || state.maskDepth > 0 || stencil.test != StencilTest::Always);

    const int reference = stencil.reference << kMaskBits | state.maskDepth;
    if (isMask || stencil.test == StencilTest::Always) {
        glStencilFunc(GL_EQUAL, reference, kMaskDepthMask);
    } else if (stencil.test == StencilTest::Equal) {
        glStencilFunc(GL_EQUAL, reference, 0xFF);
    } else {
        glStencilFunc(GL_NOTEQUAL, reference, kReferenceMask);
    }
    glStencilMask(isMask ? kMaskDepthMask : writes ? kReferenceMask : 0);
    const GLenum maskAction = state.maskStep == Step::Lower ? GL_DECR : GL_INCR;
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? maskAction : writes ? GL_REPLACE : GL_KEEP);
}

void ApplyClip(const DrawList::State& state, const Affine& worldToScreen) {
    SetEnabled(GL_SCISSOR_TEST, state.clipped);
    if (state.clipped) {
        const auto [left, bottom, right, top] = state.clip;
        const Rect pixels = worldToScreen.Around({left, bottom, right - left, top - bottom});
        const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
        glScissor(round(pixels.x), round(pixels.y), round(pixels.x + pixels.width) - round(pixels.x),
                  round(pixels.y + pixels.height) - round(pixels.y));
    }
}

void ResetRasterState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
}

} // namespace

// A program for shapes, with the places of its uniforms, and what it was last given within a play of a list.
struct ShapeProgram {
    explicit ShapeProgram(const char* defines)
        : program(kShapeVertexShader, kShapeFragmentShader, defines),
          worldToClip(program.Uniform("u_worldToClip")),
          cut(program.Uniform("u_cut")) {}

    Program program;
    GLint worldToClip;
    GLint cut;
    // The view whose matrix it holds, and the play of a list in which it was given `lastCut`, by the device's counts.
    std::uint64_t placedFor = 0;
    std::uint64_t cutFor = 0;
    std::array<GLfloat, 4> lastCut{};
};

// What the stencil and the scissor were last set to, which the next command often shares.
struct RasterState {
    Stencil stencil;
    int maskDepth = 0;
    DrawList::MaskStep maskStep = DrawList::MaskStep::None;
    bool clipped = false;
    std::array<float, 4> clip{};

    explicit RasterState(const DrawList::State& state)
        : stencil(state.stencil),
          maskDepth(state.maskDepth),
          maskStep(state.maskStep),
          clipped(state.clipped),
          clip(state.clipped ? state.clip : std::array<float, 4>{}) {}
    bool operator==(const RasterState&) const = default;
};

struct GlRenderer::Device {
    // An image between two passes.
    struct Scratch {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };

    // Plain shapes, nearly all of a frame, do not pay for what colour changes, text and masks need: one program for
    // each set of features.
    std::array<std::unique_ptr<ShapeProgram>, kShapePrograms> shapes;
    Program image{kImageVertexShader, kImageFragmentShader};
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    GLuint scratchFramebuffer = 0;
    GLint targetFramebuffer = 0;
    Scratch scratch[2];
    std::map<int, GLuint> sheets;
    int sharedPages = 0;
    std::uint32_t generation = 0; // of the atlas, whose places the shared sheet holds
    // A sheet ready for the atlas's next fresh start, so that the frame that moves the pictures need not make one,
    // which a driver may fill level by level first: the sheet that the last growth replaced, since a growth is often
    // followed at once by a start on as many pages as there were, as the pictures that fill the last page come and
    // go; or one made between frames while the atlas takes stock before a start. It is kept only until that start.
    GLuint spare = 0;
    int sparePages = 0;
    std::uint64_t spareSince = 0; // the send that made it
    std::uint64_t sends = 0;
    std::shared_ptr<Device*> self = std::make_shared<Device*>(this); // for work between frames, which it may outlast
    // The shared sheet that the atlas's last fresh start left, given back in the time between frames, or in the next
    // frame but one where none leaves room for it, rather than in the frame that had the moves to make.
    GLuint left = 0;
    std::uint64_t leftSince = 0; // the send that left it
    // The recording whose vertices and indices the buffers hold, 0 for none: a list taken again in a frame that stood
    // still is drawn from them as they are.
    std::uint64_t sentRecording = 0;

    // What this play of a list has set so far, so that a command sets only what differs from the one before. Other
    // drawing may come between two plays, so each begins knowing nothing. The plays, and the views of all of them,
    // are counted.
    std::uint64_t play = 0;
    std::uint64_t view = 0;
    const ShapeProgram* used = nullptr;
    std::optional<GLuint> bound;
    std::optional<RasterState> raster;

    Device() {
        for (unsigned features = 0; features < kShapePrograms; ++features) {
            std::string defines;
            for (unsigned feature = 0; feature < kShapeFeatureDefines.size(); ++feature) {
                if ((features & 1U << feature) != 0) {
                    defines += kShapeFeatureDefines[feature];
                }
            }
            shapes[features] = std::make_unique<ShapeProgram>(defines.c_str());
        }
        glGenFramebuffers(1, &scratchFramebuffer);
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        const auto attribute = [](GLuint index, GLenum type, GLboolean normalised, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, 4, type, normalised, sizeof(DrawList::Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, GL_FLOAT, GL_FALSE, offsetof(DrawList::Vertex, x));
        attribute(1, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawList::Vertex, color));
        attribute(2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(DrawList::Vertex, page));
        attribute(3, GL_SHORT, GL_FALSE, offsetof(DrawList::Vertex, mix));
    }

    ~Device() {
        for (const auto& [id, sheet] : sheets) {
            glDeleteTextures(1, &sheet);
        }
        DropSpare();
        GiveBackLeft();
        for (const Scratch& each : scratch) {
            glDeleteTextures(1, &each.texture);
        }
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteFramebuffers(1, &scratchFramebuffer);
    }

    void GrowSharedSheet(int pages) {
        GLuint& sheet = sheets[Atlas::kSharedSheet];
        const GLuint old = std::exchange(sheet, NewSheet(Atlas::kPageSize, Atlas::kPageSize, pages));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scratchFramebuffer);
        for (int page = 0; page < sharedPages; ++page) {
            for (int level = 0; level < Texture::kBakedLevels; ++level) {
                const int size = Atlas::kPageSize >> level;
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, level, page);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, size, size);
            }
        }
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFramebuffer);
        DropSpare();
        if (old != 0) {
            spare = old;
            sparePages = sharedPages;
            spareSince = sends;
        }
        sharedPages = pages;
    }

    void DropSpare() {
        glDeleteTextures(1, &spare);
        spare = 0;
        sparePages = 0;
    }

    void MakeSpare(const Atlas& atlas) {
        const int pages = atlas.PagesAfterStock();
        if (pages == 0 || pages == sparePages) {
            return;
        }
        DropSpare();
        spare = NewSheet(Atlas::kPageSize, Atlas::kPageSize, pages);
        sparePages = pages;
        spareSince = sends;
    }

    // Once the atlas starts afresh, the shared sheet holds nothing that shows but what it moves: a sheet of as many
    // pages as the atlas has takes that, every level of it, and the rest comes as it is sent again. What else lies on
    // it is never drawn, as nothing has its place there, and each picture sent there covers its place whole.
    void StartSharedSheetAfresh(const Atlas& atlas, std::span<const Atlas::Move> moves) {
        GLuint& sheet = sheets[Atlas::kSharedSheet];
        const GLuint old = std::exchange(sheet, 0);
        sharedPages = 0;
        if (atlas.PageCount() > 0 && atlas.PageCount() == sparePages) {
            sheet = std::exchange(spare, 0);
            sparePages = 0;
            glBindTexture(GL_TEXTURE_2D_ARRAY, sheet);
        } else if (atlas.PageCount() > 0) {
            sheet = NewSheet(Atlas::kPageSize, Atlas::kPageSize, atlas.PageCount());
        }
        sharedPages = atlas.PageCount();
        DropSpare();
        if (old == 0) {
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scratchFramebuffer);
        for (const Atlas::Move& move : moves) {
            for (int level = 0; level < Texture::kBakedLevels; ++level) {
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, level, move.from.page);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, move.to.x >> level, move.to.y >> level, move.to.page,
                                    move.from.x >> level, move.from.y >> level, move.width >> level,
                                    move.height >> level);
            }
        }
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFramebuffer);
        GiveBackLeft();
        left = old;
        leftSince = sends;
        WhenIdle([device = std::weak_ptr(self)] {
            if (const std::shared_ptr<Device*> alive = device.lock()) {
                (*alive)->GiveBackLeft();
            }
        });
    }

    void GiveBackLeft() {
        glDeleteTextures(1, &left);
        left = 0;
    }

    void FollowAtlas(Atlas& atlas) {
        const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
        std::vector<BakedPixels> pixels = ReadBakedPixels(Atlas::Baked(uploads));
        Send(atlas, uploads, pixels);
        FreeBakedPixels(std::move(pixels));
    }

    void Send(Atlas& atlas, std::span<const Atlas::Upload> uploads, std::span<const BakedPixels> pixels) {
        ++sends;
        if (sends > leftSince + 2) {
            GiveBackLeft();
        }
        std::erase_if(sheets, [&](const auto& entry) {
            const bool dropped = !atlas.HasSheet(entry.first);
            if (dropped) {
                glDeleteTextures(1, &entry.second);
            }
            return dropped;
        });
        const std::vector<Atlas::Move> moves = atlas.TakeMoves();
        if (std::exchange(generation, atlas.Generation()) != atlas.Generation() &&
            (!moves.empty() || atlas.PageCount() < sharedPages)) {
            StartSharedSheetAfresh(atlas, moves);
        }
        if (atlas.PageCount() > sharedPages) {
            GrowSharedSheet(atlas.PageCount());
        }
        // Kept through the frame after its growth, and the next while the atlas takes stock of what shows, as it does
        // in the frame before it starts afresh.
        if (spare != 0 && sends != spareSince && !atlas.TakesStock()) {
            DropSpare();
        }
        if (atlas.PagesAfterStock() > 0 && atlas.PagesAfterStock() != sparePages) {
            WhenIdle([device = std::weak_ptr(self)] {
                if (const std::shared_ptr<Device*> alive = device.lock()) {
                    (*alive)->MakeSpare(Atlas::Instance());
                }
            });
        }
        atlas.AwaitWritingAside(uploads);
        std::size_t nextBaked = 0;
        for (const Atlas::Upload& upload : uploads) {
            GLuint& sheet = sheets[upload.place.sheet];
            if (sheet == 0) {
                sheet = NewSheet(upload.texture->StoredWidth(), upload.texture->StoredHeight(), 1);
            }
            glBindTexture(GL_TEXTURE_2D_ARRAY, sheet);
            static const BakedPixels kNone;
            CopyPixels(upload, upload.texture->IsBaked() ? pixels[nextBaked++] : kNone);
        }
    }

    void UploadGeometry(const DrawList& list) {
        glBindVertexArray(vertexArray);
        if (list.Recording() != 0 && list.Recording() == sentRecording) {
            return;
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
        sentRecording = list.Recording();
    }

    void BeginPlay() {
        ++play;
        ForgetApplied();
    }

    // The state that the view before left is put back as it was before any command.
    void BeginView() {
        ++view;
        raster.reset();
    }

    // Forgets what the play has set, where other drawing has set it otherwise.
    void ForgetApplied() {
        used = nullptr;
        bound.reset();
        raster.reset();
    }

    void Draw(const DrawList::View& shown, const DrawList::Command& command) {
        const DrawList::State& state = command.state;
        const bool clipsAlpha = state.stencil.alphaClip || state.maskStep != DrawList::MaskStep::None;
        const unsigned features =
            (command.hasColorMixes ? kColorMixes : 0U) | (command.hasDistanceFields ? kDistanceFields : 0U) |
            (clipsAlpha || state.circle.z > 0 ? kCuts : 0U) | (command.levelsByCard ? kLevelsByCard : 0U);
        ShapeProgram& program = *shapes[features];
        if (std::exchange(used, &program) != &program) {
            program.program.Use();
        }
        if (std::exchange(program.placedFor, view) != view) {
            const Vector2 size = Screen::Size();
            const Affine m = Affine{2 / size.x, 0, 0, 2 / size.y, -1, -1} * shown.worldToScreen;
            const GLfloat worldToClip[] = {m.xx, m.xy, 0, m.yx, m.yy, 0, m.x, m.y, 1};
            glUniformMatrix3fv(program.worldToClip, 1, GL_FALSE, worldToClip);
        }
        const std::array<GLfloat, 4> cut{state.circle.x, state.circle.y, state.circle.z, clipsAlpha ? kAlphaClip : 0};
        if (program.cutFor != play || program.lastCut != cut) {
            program.cutFor = play;
            program.lastCut = cut;
            glUniform4fv(program.cut, 1, cut.data());
        }
        const GLuint texture = sheets[state.sheet];
        if (std::exchange(bound, texture) != texture) {
            glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
        }
        if (const RasterState now(state); raster != now) {
            raster = now;
            ApplyStencil(state);
            ApplyClip(state, shown.worldToScreen);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
    }

    static void Fit(Scratch& target, int width, int height) {
        if (target.width != width || target.height != height) {
            glDeleteTextures(1, &target.texture);
            target = {NewTexture(GL_TEXTURE_2D, GL_LINEAR), width, height};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        }
    }

    void DrawImage(const Scratch& source, Vector2 step) const {
        glBindTexture(GL_TEXTURE_2D, source.texture);
        glUniform2f(image.Uniform("u_step"), step.x / static_cast<float>(source.width),
                    step.y / static_cast<float>(source.height));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    // Copies the picture so far, runs it through the passes, and puts the result back.
    void ProcessImage(const std::vector<ImagePass>& passes) {
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        image.Use();
        Fit(scratch[0], Screen::Width(), Screen::Height());
        glBindTexture(GL_TEXTURE_2D, scratch[0].texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Screen::Width(), Screen::Height());

        glBindFramebuffer(GL_FRAMEBUFFER, scratchFramebuffer);
        for (const ImagePass& pass : passes) {
            const int shift = std::clamp(pass.downSample, 0, 8);
            Fit(scratch[1], std::max(Screen::Width() >> shift, 1), std::max(Screen::Height() >> shift, 1));
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch[1].texture, 0);
            glViewport(0, 0, scratch[1].width, scratch[1].height);
            switch (pass.kind) {
            case ImagePass::Kind::Soften: DrawImage(scratch[0], {0.25f, 0.25f}); break;
            case ImagePass::Kind::BlurVertically: DrawImage(scratch[0], {0, pass.spread}); break;
            case ImagePass::Kind::BlurHorizontally: DrawImage(scratch[0], {pass.spread, 0}); break;
            }
            std::swap(scratch[0], scratch[1]);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
        glViewport(0, 0, Screen::Width(), Screen::Height());
        DrawImage(scratch[0], {0, 0});
        glBindVertexArray(vertexArray);
        glEnable(GL_BLEND);
        ForgetApplied();
    }
};

GlRenderer::GlRenderer() : m_device(std::make_unique<Device>()) {
    Atlas::Instance().Reset();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::RenderFrame() {
    RecordFrame(m_list);
    Play(m_list);
}

void GlRenderer::Play(const DrawList& list) {
    Device& device = *m_device;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &device.targetFramebuffer);
    ResetRasterState();
    device.BeginPlay();
    device.FollowAtlas(Atlas::Instance());
    device.UploadGeometry(list);

    glViewport(0, 0, Screen::Width(), Screen::Height());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    GLbitfield clear = GL_COLOR_BUFFER_BIT;
    m_drawCalls = 0;
    for (std::size_t i = 0; i < list.Views().size(); ++i) {
        const DrawList::View& view = list.Views()[i];
        if (view.background) {
            glClearColor(view.background->r, view.background->g, view.background->b, 1);
            clear = GL_COLOR_BUFFER_BIT;
        }
        // What a later view hides wholly is left undrawn, such as the garden under the cover of a change of scene.
        if (i < list.FirstShownView()) {
            continue;
        }
        m_drawCalls += static_cast<int>(view.commands.size());
        if (std::ranges::any_of(view.commands, [](const DrawList::Command& command) {
                return command.state.stencil != Stencil{} || command.state.maskStep != DrawList::MaskStep::None;
            })) {
            clear |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(std::exchange(clear, 0));
        device.BeginView();
        for (const DrawList::Command& command : view.commands) {
            device.Draw(view, command);
        }
        ResetRasterState();
        if (!view.imagePasses.empty()) {
            device.ProcessImage(view.imagePasses);
        }
    }
    glClear(clear);
}

void GlRenderer::Send(std::span<const Atlas::Upload> uploads, std::span<const BakedPixels> baked) {
    m_device->Send(Atlas::Instance(), uploads, baked);
}

unsigned GlRenderer::SheetTexture(int sheet) const {
    const auto found = m_device->sheets.find(sheet);
    return found == m_device->sheets.end() ? 0 : found->second;
}

Bitmap GlRenderer::Capture() {
    RenderFrame();
    Bitmap bitmap{Screen::Width(), Screen::Height(), {}};
    const std::ptrdiff_t pitch = 4 * bitmap.width;
    bitmap.rgba.resize(pitch * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::uint8_t* row = bitmap.rgba.data() + y * pitch;
        std::swap_ranges(row, row + pitch, bitmap.rgba.data() + (bitmap.height - 1 - y) * pitch);
    }
    return bitmap;
}

} // namespace engine
