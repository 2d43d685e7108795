// Draws templates or rigs to a PNG file, one row for each and one column for each moment, without the rest of the game.

#include <CLI/CLI.hpp>

#include "engine/async/aside.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "engine/system/window.h"

namespace {

using namespace engine;

// The world advances by this fixed step, however long a frame takes to draw.
constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
    std::vector<std::string> subjects;
    std::string output = "template.png";
    std::vector<float> times{0.5f};
    // Empty, or width and then height.
    std::vector<int> size;
    // Zero or less leaves the height to Frame.
    float view = 0;
    std::string background = "#8fbf6a";
    std::string clip;
    std::string skin;
    bool rigs = false;
};

Ref<SceneObject> Make(const std::string& subject, const Options& options) {
    Ref<SceneObject> object = options.rigs ? SceneObject::Create(subject) : Instantiate(subject);
    if (options.rigs)
        object->AddComponent<Rig>()->SetData(RigData::Get(subject));
    // Comes after both ways of making the object, so rigs inside a template get the skin and clip
    // too.
    for (const Ref<Rig>& rig : object->GetComponentsInChildren<Rig>()) {
        if (!options.skin.empty())
            rig->SetSkin(options.skin);
        if (!options.clip.empty())
            rig->Play(options.clip, true);
    }
    // An interface element without a canvas of its own is put under a new one. The canvas is
    // returned in its place, so Frame measures from that root and Render destroys it.
    if (object->GetComponent<RectTransform>() && !object->GetComponent<Canvas>()) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        object->SetParent(canvas, false);
        return canvas;
    }
    return object;
}

// Looks at what the object draws, or at its origin when it draws nothing yet.
void Frame(Camera& camera, const Ref<SceneObject>& object, float view) {
    // The small square at the origin stays part of the union, so the origin is in the fitted view
    // even when everything is drawn to one side.
    Rect around = Rect::FromCenter(object->Position(), Vector2(0.5f));
    bool drawsAnything = false;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        if (const Rect rect = renderer->WorldBounds().Flat(); rect.width > 0) {
            around = around.Union(rect);
            drawsAnything = true;
        }
    }
    // Dividing the width by the aspect gives the height needed to show it, and 1.3 leaves a
    // margin. At aspect 1, bounds 4 wide and 2 high give 1.3 * 4 = 5.2, so orthographicSize, half
    // the height, becomes 2.6.
    const float fitted = drawsAnything ? 1.3f * std::max(around.height, around.width / camera.Aspect()) : 5;
    camera.orthographicSize = (view > 0 ? view : fitted) / 2;
    camera.Object()->SetPosition({around.Center(), -10});
}

void Paste(const Bitmap& cell, Bitmap& sheet, int column, int row) {
    for (int y = 0; y < cell.height; ++y) {
        // Four bytes a pixel, in rows as wide as the sheet. With cells of 300 by 300 and two
        // columns, row 2 of the cell in column 1 starts at 4 * (2 * 600 + 300) = 6000. The offsets
        // come from the cell's own size, so all cells must be equally large.
        const std::size_t to = 4 * ((row * cell.height + y) * sheet.width + column * cell.width);
        std::copy_n(&cell.rgba[4 * y * cell.width], 4 * cell.width, &sheet.rgba[to]);
    }
}

Bitmap Render(const Options& options) {
    const int columns = static_cast<int>(options.times.size());
    const int rows = static_cast<int>(options.subjects.size());
    // A single picture gets the large size, a sheet of several gets small cells, and --size
    // overrides both.
    const Vector2Int usual = columns * rows == 1 ? Vector2Int(1280, 720) : Vector2Int(300);
    const Vector2Int cell = options.size.empty() ? usual : Vector2Int(options.size[0], options.size[1]);
    Window window({.title = "Template", .width = cell.x, .height = cell.y, .offscreen = true});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->background = Color::Parse(options.background);
    camera->depth = -100;

    Bitmap sheet{cell.x * columns, cell.y * rows, {}};
    sheet.rgba.resize(std::size_t{4} * sheet.width * sheet.height);
    for (int row = 0; row < rows; ++row) {
        // Framed once, before the first tick, so all columns of a row share one view and movement
        // shows between them. What moves or grows later can leave the picture.
        const Ref<SceneObject> object = Make(options.subjects[row], options);
        Frame(*camera, object, options.view);
        // The clock runs on from row to row, so each subject's times count from its own start.
        const float start = Time::Now();
        for (int column = 0; column < columns; ++column) {
            // Ticks at least once before a capture, even for time 0. The clock is not reset
            // between columns, which is why the times must rise: with 0.5,0.2 the second picture
            // comes just one tick after the first.
            do {
                World::Tick(kFrameSeconds);
            } while (Time::Now() - start < options.times[column]);
            Paste(window.Capture(), sheet, column, row);
        }
        // Gone before the next row is made, or it would appear in that row's pictures too.
        DestroyNow(object);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws templates or rigs to a PNG file: a row for each, and a column for each moment.");
    app.add_option("subjects", options.subjects, "Addresses of templates")->required();
    app.add_option("-o,--output", options.output, "The PNG file");
    app.add_option("--times", options.times, "Rising seconds since it was made, apart by commas")->delimiter(',');
    app.add_option("--size", options.size, "Pixels of each cell, as WxH")->delimiter('x')->expected(2);
    app.add_option("--view", options.view, "World units from the bottom of a cell to its top; fitted unless given");
    app.add_option("--background", options.background, "Colour behind it");
    app.add_flag("--rigs", options.rigs, "The subjects are rigs");
    app.add_option("--clip", options.clip, "The clip that rigs play");
    app.add_option("--skin", options.skin, "The skin that rigs wear");
    CLI11_PARSE(app, argc, argv);

    // Kept until the end instead of returned from the catch, so the work aside is finished after a
    // failure as well.
    int code = 0;
    try {
        if (!Render(options).SavePng(options.output))
            throw std::runtime_error("cannot write " + options.output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        code = 1;
    }
    // Before anything static goes, which the work still at it may use.
    engine::FinishWorkAside();
    return code;
}
