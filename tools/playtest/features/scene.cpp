// The scene as a tree of objects, and the texts on the screen.

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_fit.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/rig/rig.h"
#include "engine/scene/templates_ahead.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_sheets.h"
#include "engine/values/utf.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/board/camera_manager.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_base.h"

#include <array>
#include <chrono>
#include <regex>
#include <thread>

using engine::Text, engine::World;

namespace playtest {
namespace {

std::vector<std::string> TextsOf(const std::vector<Ref<Text>>& labels) {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : labels) {
        if (label->IsActiveAndEnabled() && !label->GetText().empty())
            texts.push_back(label->GetText());
    }
    return texts;
}

// A label that shows a term's key, such as "Script/Button_Okay", where its words belong.
bool LooksLikeATermKey(const std::string& text) {
    static const std::regex kKey("[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+");
    if (std::regex_match(text, kKey))
        return true;
    // Some terms are named by their English words, which are then no sign of a missing lookup.
    const std::string_view words = engine::Locale::Text(text);
    return !words.empty() && words != text;
}

std::vector<std::string> BlankForLetters() {
    std::vector<Ref<Text>> labels = World::FindComponents<Text>();
    std::erase_if(labels,
                  [](const Ref<Text>& label) { return !label->IsActiveAndEnabled() || !label->IsBlankForLetters(); });
    return TextsOf(labels);
}

std::vector<std::string> TermKeysShown() {
    std::vector<std::string> keys = TextsOf(World::FindComponents<Text>());
    std::erase_if(keys, [](const std::string& text) { return !LooksLikeATermKey(text); });
    return keys;
}

// A label that stands in the garden itself, such as what an elf says, shows through the garden's camera.
Rect OnScreen(const engine::RectTransform& transform) {
    if (engine::Canvas::RootOf(transform.Object()) || !CameraManager::Instance())
        return transform.ScreenRect();
    const engine::Camera& camera = *CameraManager::Camera();
    const auto corners = transform.WorldCorners();
    const Vector2 a(camera.WorldToScreenPoint(corners[0])), b(camera.WorldToScreenPoint(corners[2]));
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

// Whether the whole rectangle shows: on the screen, and cut by no clip above it, such as a list's viewport.
bool ShowsWhole(const SceneObject& object, const engine::RectTransform& rect) {
    constexpr float kSlack = 1; // pixels
    const Rect shown = OnScreen(rect);
    const auto within = [&shown](const Rect& bounds) {
        return shown.x >= bounds.x - kSlack && shown.y >= bounds.y - kSlack && shown.XMax() <= bounds.XMax() + kSlack &&
               shown.YMax() <= bounds.YMax() + kSlack;
    };
    if (!within({0, 0, engine::Screen::Size().x, engine::Screen::Size().y}))
        return false;
    for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
        const Ref<engine::RectTransform> clip =
            above->GetComponent<engine::ClipRect>() ? above->GetComponent<engine::RectTransform>() : nullptr;
        if (clip && !within(clip->ScreenRect()))
            return false;
    }
    return true;
}

// "#rrggbbaa", as templates write colours.
std::string ColorText(const engine::Color& color) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The words that a label sets on its last line, to tell a closing word left alone there; null for a label that shows
// none, or whose words carry tags, which its glyphs do not count.
Json LastLineOf(const Text& label) {
    const engine::TextLayout& layout = label.CurrentLayout();
    if (layout.glyphs.empty() || label.GetText().find('<') != std::string::npos)
        return {};
    const std::u32string characters = engine::ToUtf32(label.GetText());
    const float foot = layout.glyphs.back().offset.y;
    size_t first = characters.size(), last = 0;
    for (const engine::PlacedGlyph& glyph : layout.glyphs) {
        if (std::abs(glyph.offset.y - foot) < layout.fontSize / 2 && glyph.character < characters.size()) {
            first = std::min(first, glyph.character);
            last = std::max(last, glyph.character);
        }
    }
    return first <= last ? Json(engine::ToUtf8(std::u32string_view(characters).substr(first, last + 1 - first)))
                         : Json();
}

Json Describe(const Objects& found) {
    if (found.empty())
        return {};
    const Ref<SceneObject>& object = found.back();
    const std::vector<std::string> texts = TextsOf(object->GetComponentsInChildren<Text>());
    const bool reachable =
        std::ranges::any_of(found, [](const auto& each) { return ReachablePoint(each).has_value(); });
    const Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
    const Vector2 size = rect ? rect->ScreenRect().Size() : Vector2(0);
    // The units that layouts are written in, which the canvas scales to the screen: the same at every size of it,
    // also in a panel or card that is drawn smaller to fit the screen.
    const Ref<engine::Canvas> canvas = rect ? engine::Canvas::RootOf(object) : nullptr;
    float fitted = 1;
    for (const SceneObject* above = object.Get(); above; above = above->ParentPointer()) {
        if (above->GetComponent<Qelm::UI::UIBase>() || above->GetComponent<engine::ShrinkToFit>())
            fitted *= above->LocalScale().x;
    }
    const Vector2 layout = size / (canvas ? canvas->ScaleFactor() : 1.0f) / fitted;
    const Vector2 screen = engine::Screen::Size();
    const Rect common = rect ? rect->ScreenRect().Intersection({0, 0, screen.x, screen.y}) : Rect{};
    const float screenShare = std::max(0.0f, common.width) * std::max(0.0f, common.height) / (screen.x * screen.y);
    const auto icon = object->GetComponentInChildren<Component_Overlay_DrawnObjectIcon>();
    const Ref<engine::Control> control = object->GetComponent<engine::Control>();
    const Ref<engine::Image> image = object->GetComponent<engine::Image>();
    const Ref<engine::Rig> rig = object->GetComponent<engine::Rig>();
    const Ref<Text> label = object->GetComponent<Text>();
    // A label that shrank to fit its rectangle shows at less than 1.
    const Json textScale = label && label->FontSize() > 0 && !label->GetText().empty()
                               ? Json(label->CurrentLayout().fontSize / label->FontSize())
                               : Json();
    const Json textLines = label && !label->GetText().empty() ? Json(label->CurrentLayout().lineCount) : Json();
    const Json lastLine = label ? LastLineOf(*label) : Json();
    // How opaque the groups that fade it, its own and those above it, let it be drawn.
    float alpha = 1;
    for (const SceneObject* above = object.Get(); above; above = above->ParentPointer()) {
        if (const Ref<engine::CanvasGroup> group = above->GetComponent<engine::CanvasGroup>();
            group && group->IsEnabled())
            alpha *= group->alpha;
    }
    return Json::Object({{"path", object->Path()},
                         {"picture", image && image->picture ? Json(image->picture->path) : Json()},
                         {"color", image ? Json(ColorText(image->GetColor())) : Json()},
                         {"skin", rig ? Json(rig->Skin()) : Json()},
                         {"icon", icon && icon->HasDrawnObject() ? Json(icon->PrefabNameOfDrawnObject()) : Json()},
                         {"count", static_cast<int>(found.size())},
                         {"reachable", reachable},
                         {"interactable", control ? Json(control->IsInteractable()) : Json()},
                         {"text", engine::Join(" ", texts)},
                         {"text_scale", textScale},
                         {"text_lines", textLines},
                         {"text_last_line", lastLine},
                         {"x", object->Position().x},
                         {"y", object->Position().y},
                         {"width", size.x},
                         {"height", size.y},
                         {"layout", Json::Object({{"width", layout.x}, {"height", layout.y}})},
                         {"screen_share", screenShare},
                         {"whole", rect && ShowsWhole(*object, *rect)},
                         {"scale", object->LocalScale().x},
                         {"alpha", alpha}});
}

Json DescribeObject(const std::string& path) {
    return Describe(FindControls(path));
}

Objects LabelsShowing(const std::string& text) {
    Objects showing;
    for (const Ref<Text>& label : World::FindComponents<Text>()) {
        if (label->IsActiveAndEnabled() && label->GetText() == text)
            showing.push_back(label->Object());
    }
    return showing;
}

void PrintTree(const Objects& objects, int indent, int depthLeft) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->IsActive())
            continue;
        std::vector<std::string> components;
        for (const Component* component : object->ComponentPointers())
            components.push_back(engine::Replace(engine::ReadableName(typeid(*component)), "engine::", ""));
        std::erase(components, "RectTransform");
        for (const std::string& text : TextsOf(object->GetComponents<Text>()))
            components.push_back(Json(text).Dump());
        fmt::print("{:{}}{}  {}\n", "", indent, object->Name(), engine::Join(" ", components));
        if (depthLeft > 0)
            PrintTree(object->Children(), indent + 2, depthLeft - 1);
    }
}

const Command kTree("tree [CONTROL] [depth N]", "Prints the active objects, to find a control's name",
                    [](Driver&, Words& words) {
                        const bool whole = words.AtEnd() || words.PeekKeyword() == "depth";
                        const Objects roots = whole ? World::Roots() : FindControls(words.Text());
                        PrintTree(roots, 0, words.Accept("depth") ? words.Int() : whole ? 2 : 99);
                    });

// A template's copy is made as the game makes a panel's: its tree built a share a frame, its pictures read ahead, and
// the fonts open and the letters' threads started, as the game does as it starts, so that the frame that first shows
// the copy stops for none of them. Those are other threads' work, which takes the time of the wall, so the frames in
// between are paced as on a screen. A template that is ready takes no frame.
void ReadyToShow(Driver& driver, const std::string& address) {
    constexpr int kComponentsAFrame = 2500;
    constexpr auto kPatience = std::chrono::seconds(20);
    engine::GlyphSheets::ReadyAhead();
    pictures_ahead::ReadNamedBy(address);
    const auto ready = [&] {
        return engine::BuildTemplateSoon(address, kComponentsAFrame) && pictures_ahead::AreReadNamedBy(address) &&
               engine::FontLibrary::AreOpenAhead();
    };
    for (const auto began = std::chrono::steady_clock::now(); !ready();) {
        if (std::chrono::steady_clock::now() - began > kPatience)
            Fail("{} is not ready to show after {} s", address, kPatience.count());
        const auto next = std::chrono::steady_clock::now() +
                          std::chrono::microseconds(engine::RoundToInt(Driver::kFrameSeconds * 1e6));
        driver.RunFrames(1);
        std::this_thread::sleep_until(next);
    }
}

const Arrangement kArrangements[] = {
    {"scene ADDRESS", "Loads a scene in place of the open ones",
     [](Driver& driver, Words& words) {
         const Task<> load = World::LoadScene(words.Text());
         driver.RunFrames(2);
         load.Result();
     }},
    {"templates FOLDER", "Adds templates that are no part of the game",
     [](Driver&, Words& words) { engine::Templates::AddFolder(words.Text()); }},
    {"instantiate ADDRESS [in CONTROL]", "Makes a copy of a template, once what it shows is ready",
     [](Driver& driver, Words& words) {
         const std::string address = words.Text();
         const std::string parent = words.Accept("in") ? words.Text() : "";
         ReadyToShow(driver, address);
         Instantiate(address, parent.empty() ? nullptr : FindControls(parent).at(0));
         driver.RunFrames(1);
     }},
};

const Target kText("text TEXT", "The control that shows exactly this text", [](Words& words) {
    const std::string text = words.Text();
    return PointOfControl(LabelsShowing(text), text);
});

const State kStates[] = {
    {"scene", "The name of the active scene", [] { return Json(World::ActiveScene()); }},
    {"texts", "The text of every active label", [] { return Json(TextsOf(World::FindComponents<Text>())); }},
    {"term_keys", "The active labels that show a term's key instead of its words",
     [] { return Json(TermKeysShown()); }},
    {"blank_words",
     "The active labels that show none of their words while their letters are being made, by their texts",
     [] { return Json(BlankForLetters()); }},
};

// Where an object of the heads-up display shows: its rectangle, or, for one that draws with none of its own, such as
// the figure of a rig on a panel or a label in the garden, whose words overrun a rectangle of no size, what it draws.
std::optional<Rect> ShownRect(const Ref<SceneObject>& object) {
    const Ref<engine::RectTransform> transform = object->GetComponent<engine::RectTransform>();
    const Ref<engine::Renderer> renderer = object->GetComponent<engine::Renderer>();
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(object);
    const bool drawnOnly = renderer && (!transform || OnScreen(*transform).width * OnScreen(*transform).height <= 0);
    if (drawnOnly && (canvas || CameraManager::Instance())) {
        const Bounds drawn = renderer->WorldBounds();
        const auto toScreen = [&](Vector3 point) {
            return canvas ? canvas->ScreenTransform().Point(Vector2(point))
                          : Vector2(CameraManager::Camera()->WorldToScreenPoint(point));
        };
        const Vector2 a = toScreen(drawn.Min()), b = toScreen(drawn.Max());
        return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
    if (!transform)
        return std::nullopt;
    return OnScreen(*transform);
}

// Where the two controls of a query's pair stand on the screen; nothing unless both are active.
std::optional<std::array<Rect, 2>> ShownRects(const std::vector<std::string>& paths) {
    std::array<Rect, 2> rects;
    for (size_t i = 0; i < rects.size(); ++i) {
        const Objects found = FindControls(paths[i]);
        const std::optional<Rect> shown = found.empty() ? std::nullopt : ShownRect(found.back());
        if (!shown)
            return std::nullopt;
        rects[i] = *shown;
    }
    return rects;
}

// The share of one control's rectangle on the screen that another's covers: a caption that spills over its button's
// border, a tip that hides a badge, or news over what an elf says.
Json Overlap(const std::string& pair) {
    const std::vector<std::string> paths = engine::Split(pair, ',');
    if (paths.size() != 2)
        Fail("overlap[] takes two controls, as in overlap[Shop/Close,Tip]");
    const std::optional<std::array<Rect, 2>> shown = ShownRects(paths);
    if (!shown)
        return {};
    const std::array<Rect, 2>& rects = *shown;
    const float area = rects[0].width * rects[0].height;
    if (area <= 0)
        return 0.0;
    const Rect common = rects[0].Intersection(rects[1]);
    return std::max(0.0f, common.width) * std::max(0.0f, common.height) / area;
}

// Whether `over` is drawn after `under`, and so over it, in the canvas that draws both: later in the tree. Empty when a
// canvas of its own, which sorts by its own order, stands between them.
std::optional<bool> DrawnOver(const Ref<SceneObject>& under, const Ref<SceneObject>& over) {
    const auto chain = [](const Ref<SceneObject>& object) {
        std::vector<const SceneObject*> above;
        for (const SceneObject* at = object.Get(); at; at = at->ParentPointer())
            above.insert(above.begin(), at);
        return above;
    };
    const std::vector<const SceneObject*> a = chain(under), b = chain(over);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    if (common == 0)
        return std::nullopt;
    for (const auto* side : {&a, &b}) {
        for (size_t i = common; i < side->size(); ++i) {
            if ((*side)[i]->GetComponent<engine::Canvas>())
                return std::nullopt;
        }
    }
    if (common == a.size() || common == b.size())
        return common == a.size(); // a child is drawn over its parent
    return b[common]->SiblingIndex() > a[common]->SiblingIndex();
}

const Query
    kCovered("covered[CONTROL,CONTROL]",
             "How much of the first control's rectangle the second one's covers while it is drawn over it, from 0 to "
             "1: as overlap[], but 0 while the second is drawn under the first; null unless both are active and "
             "one canvas draws them in order",
             [](const std::string& pair) -> Json {
                 const Json share = Overlap(pair);
                 const std::vector<std::string> paths = engine::Split(pair, ',');
                 if (share.IsNull())
                     return share;
                 const std::optional<bool> over =
                     DrawnOver(FindControls(paths[0]).back(), FindControls(paths[1]).back());
                 if (!over)
                     return {};
                 return *over ? share : Json(0.0);
             });

const Query
    kOverlap("overlap[CONTROL,CONTROL]",
             "How much of the first control's rectangle the second one's covers, from 0 to 1 (a figure drawn with "
             "no rectangle of its own, such as a rig on a panel, by what it draws); null unless both are active",
             Overlap);

// The room that what a label draws of its words leaves within a control's rectangle at each edge, in the units of the
// label's layout: below 0 where its letters, with their outline and shadow, stand out.
Json WordsRoom(const std::string& pair) {
    const std::vector<std::string> paths = engine::Split(pair, ',');
    if (paths.size() != 2)
        Fail("words_room[] takes a label and a control, as in words_room[Card/Name,Card/Band]");
    const Objects labels = FindControls(paths[0]);
    const Objects around = FindControls(paths[1]);
    if (labels.empty() || around.empty())
        return {};
    const Ref<Text> label = labels.back()->GetComponent<Text>();
    if (!label)
        Fail("{} is no label", paths[0]);
    const Ref<engine::RectTransform> bounds = around.back()->GetComponent<engine::RectTransform>();
    if (!bounds)
        return {};
    const Rect words = label->DrawnWordsRect();
    const Rect room = bounds->RectIn(labels.back());
    return Json::Object({{"left", words.x - room.x},
                         {"right", room.XMax() - words.XMax()},
                         {"bottom", words.y - room.y},
                         {"top", room.YMax() - words.YMax()}});
}

const Query kWordsRoom("words_room[LABEL,CONTROL]",
                       "The room, in the units of the label's layout, that what a label draws of its words (its "
                       "letters as high as they reach, with their outline and shadow) leaves within a control's "
                       "rectangle at each edge (left, right, top, bottom): negative where they stand out; null unless "
                       "both are active",
                       WordsRoom);

// How far the end of a bar's fill stands past the middle of a control, along the bar and in the units of layouts: a
// track whose stages end under their cells has its fill end at a cell's middle when it stands at that stage.
Json FillEndPast(const std::string& pair) {
    const std::vector<std::string> paths = engine::Split(pair, ',');
    if (paths.size() != 2)
        Fail("fill_end[] takes a bar and a control, as in fill_end[Track,Stage1/Cell]");
    const Objects bars = FindControls(paths[0]);
    const Objects marks = FindControls(paths[1]);
    if (bars.empty() || marks.empty())
        return {};
    const Ref<engine::Slider> slider = bars.back()->GetComponent<engine::Slider>();
    const Ref<engine::Image> fill = slider ? slider->FillImage() : nullptr;
    if (!fill || (fill->fill != engine::Image::Fill::Right && fill->fill != engine::Image::Fill::Left))
        Fail("{} is no bar that fills across", paths[0]);
    const std::optional<Rect> mark = ShownRect(marks.back());
    const Ref<engine::RectTransform> fillRect = fill->Object()->GetComponent<engine::RectTransform>();
    if (!mark || !fillRect)
        return {};
    const Rect whole = OnScreen(*fillRect);
    const float middle = mark->x + mark->width / 2;
    const float past = fill->fill == engine::Image::Fill::Right
                           ? whole.x + fill->fillAmount * whole.width - middle
                           : middle - (whole.XMax() - fill->fillAmount * whole.width);
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(fill->Object());
    return past / (canvas ? canvas->ScaleFactor() : 1.0f);
}

const Query kFillEnd("fill_end[BAR,CONTROL]",
                     "How far the end of a bar's fill stands past the middle of a control, along the bar, in the units "
                     "of layouts: negative short of it; null unless both are active",
                     FillEndPast);

// How far the middle of one control stands from the middle of another, along one axis of the screen and in the units
// of layouts: the words of two buttons side by side stand level when its rise is 0, and words set in the middle of a
// card stand there when they are 0 across it.
Json OffsetOf(const std::string& pair, std::string_view query, bool upwards) {
    const std::vector<std::string> paths = engine::Split(pair, ',');
    if (paths.size() != 2)
        Fail("{}[] takes two controls, as in {}[Gift/Label,Visit/Label]", query, query);
    const std::optional<std::array<Rect, 2>> shown = ShownRects(paths);
    if (!shown)
        return {};
    const std::array<Rect, 2>& rects = *shown;
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(FindControls(paths[0]).back());
    const float offset = upwards ? (rects[0].y + rects[0].height / 2) - (rects[1].y + rects[1].height / 2)
                                 : (rects[0].x + rects[0].width / 2) - (rects[1].x + rects[1].width / 2);
    return offset / (canvas ? canvas->ScaleFactor() : 1.0f);
}

const Query kRise("rise[CONTROL,CONTROL]",
                  "How far the middle of the first control stands above the middle of the second, in the units of "
                  "layouts: negative below it; null unless both are active",
                  [](const std::string& pair) { return OffsetOf(pair, "rise", true); });

const Query kAcross("across[CONTROL,CONTROL]",
                    "How far the middle of the first control stands right of the middle of the second, in the units "
                    "of layouts: negative left of it; null unless both are active",
                    [](const std::string& pair) { return OffsetOf(pair, "across", false); });

const Query
    kObject("object[CONTROL]",
            "path, count, reachable, whether a button or other control takes input (interactable), text, for a label "
            "the share of its own font size that it shows its words at once it has shrunk them to fit (text_scale) and "
            "the lines it sets them in (text_lines) and the words of the last (text_last_line), "
            "the board "
            "object that its first icon shows, the picture that its own image shows and its colour (color, as "
            "\"#rrggbbaa\"), the skin that its own rig wears, x and y in world units, "
            "its width and height on the screen in pixels, and in the units of its layout (layout.width and .height, "
            "the same at every size of the screen), how much of the screen it covers (screen_share, from 0 to 1), "
            "its own scale, how opaque the groups that fade it let it be drawn (alpha, from 0 to 1), and whether it "
            "shows whole (on the screen and uncut by the view of a list around it); null unless it is active",
            DescribeObject);

const Query kLabel("label[TEXT]", "The label that shows exactly this text, as object[] describes a control",
                   [](const std::string& text) { return Describe(LabelsShowing(text)); });

} // namespace
} // namespace playtest
