#include "engine/canvas/text.h"

#include "engine/locale/locale.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_sheets.h"

#include <list>
#include <unordered_map>

namespace engine {
namespace {

// The height, in ems, over which the gradient runs.
constexpr float kGradientHeight = 0.7f;

Color FromRgba(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

// Labels notice a new language when they are next asked for anything; this makes the layout pass ask, and tells the
// canvases that they draw otherwise.
[[maybe_unused]] const bool kHooked =
    (Locale::Changed().Subscribe(&Layout::MarkDirty), Locale::Changed().Subscribe(&DrawnFields::Count), true);

std::function<std::string(const std::string&)>& TermForm() {
    static std::function<std::string(const std::string&)> form;
    return form;
}

std::string TermText(std::string_view term) {
    std::string text(Locale::Text(term));
    return TermForm() && !text.empty() ? TermForm()(text) : text;
}

} // namespace

REGISTER_COMPONENT(Text);

// A text shaped for labels, with the layout last made of it.
struct Text::Shaping {
    ShapedText shaped;
    TextFormat format;
    Vector2 box{0};
    std::optional<TextLayout> layout;

    const TextLayout& LayoutIn(const TextFormat& in, Vector2 size) {
        if (!layout || in != format || size != box) {
            layout = TextLayout::Build(shaped, in, size);
            format = in;
            box = size;
        }
        return *layout;
    }
};

namespace {

// The texts shaped last, by their words, whether tags count, the font tried first and the language: a label given
// words that it or another showed a moment ago, as the object bar is for each object selected again, takes them as
// they were shaped and laid out, where shaping them again cost more than the rest of the frame.
template <class Shaping>
class ShapedLately {
public:
    static constexpr size_t kKept = 128;

    template <class Make>
    std::shared_ptr<Shaping> Find(std::string_view text, bool literal, FontId font, std::string_view language,
                                  const Make& make) {
        m_key.assign(language);
        m_key += '\0';
        m_key += static_cast<char>(font);
        m_key += literal ? 'l' : 't';
        m_key += text;
        if (const auto found = m_index.find(m_key); found != m_index.end()) {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->second;
        }
        m_order.emplace_front(m_key, make());
        m_index.emplace(m_order.front().first, m_order.begin());
        if (m_order.size() > kKept) {
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
        return m_order.front().second;
    }

private:
    using Entry = std::pair<std::string, std::shared_ptr<Shaping>>;
    std::list<Entry> m_order; // the last used first
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> m_index;
    std::string m_key;
};

} // namespace

void Text::SetTermForm(std::function<std::string(const std::string&)> form) {
    TermForm() = std::move(form);
    DrawnFields::Count();
}

namespace {

void AddLettersOf(const ShapedText& shaped, std::vector<std::pair<FontId, uint32_t>>& glyphs) {
    for (const TextLine& line : shaped.BreakLines(ShapedText::kUnlimited)) {
        for (const PlacedGlyph& glyph : shaped.Glyphs(line))
            glyphs.emplace_back(glyph.font, glyph.index);
    }
}

} // namespace

void Text::MakeLettersAhead(std::span<const std::string> texts, FontId font) {
    std::vector<std::pair<FontId, uint32_t>> glyphs;
    for (const std::string& text : texts)
        AddLettersOf(ShapedText(RichText::Parse(text), Locale::Selected(), font), glyphs);
    GlyphSheets::MakeAhead(glyphs);
}

void Text::MakeLettersAhead(std::string_view language) {
    if (!Locale::IsAvailable(language) || language == Locale::Selected())
        return;
    std::vector<std::pair<FontId, uint32_t>> glyphs;
    for (const Ref<Text>& label : World::FindComponents<Text>()) {
        if (!label->IsActiveAndEnabled())
            continue;
        // A text written from code keeps its words until the code writes them again, which then has its few new
        // letters made at once; a language may set the same words in fonts of its own, as Japanese does the
        // ideographs of a name in Chinese.
        const std::string_view text =
            label->m_term.key.empty() ? std::string_view(label->GetText()) : Locale::Text(label->m_term.key, language);
        AddLettersOf(
            ShapedText(label->m_literal ? RichText::Literal(text) : RichText::Parse(text), language, label->m_font),
            glyphs);
    }
    GlyphSheets::MakeAhead(glyphs);
}

bool Text::MakeLetters() const {
    std::vector<std::pair<FontId, uint32_t>> glyphs;
    AddLettersOf(Shaped(), glyphs);
    return GlyphSheets::Prepare(glyphs);
}

Text::TermField Text::TermField::FromField(std::string_view key) {
    if (!key.empty() && !Locale::HasTerm(key))
        throw std::invalid_argument("no such term");
    return {std::string(key)};
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("term", m_term);
    fields.Add("literal", m_literal);
    fields.Add("fontSize", m_format.fontSize);
    fields.Add("minFontSize", m_format.minFontSize);
    fields.Add("shrink", m_format.shrinkToFit);
    fields.Add("wrap", m_format.wrap);
    fields.Add("lineSpacing", m_format.lineSpacing);
    fields.Add("align", m_format.alignment);
    fields.Add("fit", m_fit);
    fields.Add("maxWidth", m_maxWidth);
    fields.Add("outline", outlineColor);
    fields.Add("outlineWidth", outlineWidth);
    fields.Add("shadow", shadowDrop);
    fields.Add("shadowColor", shadowColor);
    fields.Add("gradient", gradient);
}

// A label shown again keeps what it had worked out of its words, since all that changes them meanwhile has it work them
// out afresh: the information bar shows again each time an object is selected again, the same four labels laid out as
// they were. One whose vertices are listened for has them made afresh, for its listeners to work on.
void Text::OnEnabled() {
    Graphic::OnEnabled();
    if (VerticesBuilt.HasListeners()) {
        MarkChanged();
        return;
    }
    Object()->NoteChange();
    if (m_fit != Fit::None)
        Layout::Register(this);
}

void Text::OnDisabled() {
    Graphic::OnDisabled();
    Layout::Unregister(this);
}

void Text::MarkChanged() {
    m_layout.reset();
    Object()->NoteChange();
    if (IsActiveAndEnabled() && (m_fit != Fit::None || VerticesBuilt.HasListeners()))
        Layout::Register(this);
}

void Text::FollowLanguage() const {
    if (m_language == Locale::Selected())
        return;
    m_language = Locale::Selected();
    if (!m_term.key.empty())
        m_text = TermText(m_term.key);
    else if (m_make)
        m_text = m_make();
    m_shaped.reset();
    m_layout.reset();
}

const std::string& Text::GetText() const {
    FollowLanguage();
    return m_text;
}

void Text::SetText(std::string text) {
    m_term = {};
    m_make = nullptr;
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_shaped.reset();
    MarkChanged();
}

void Text::SetTerm(std::string term) {
    SetText(TermText(term));
    m_term.key = std::move(term);
}

void Text::SetLocalized(std::function<std::string()> make) {
    SetText(make ? make() : std::string());
    m_make = std::move(make);
    m_language = Locale::Selected();
}

void Text::SetLiteral(bool literal) {
    m_literal = literal;
    m_shaped.reset();
    MarkChanged();
}

void Text::SetFontSize(float size) {
    m_format.fontSize = size;
    MarkChanged();
}

void Text::SetAlignment(Alignment alignment) {
    m_format.alignment = alignment;
    MarkChanged();
}

void Text::SetFont(FontId font) {
    m_font = font;
    m_shaped.reset();
    MarkChanged();
}

void Text::SetFormat(const TextFormat& format) {
    m_format = format;
    MarkChanged();
}

void Text::SetFit(Fit fit) {
    m_fit = fit;
    MarkChanged();
}

void Text::CopyFrom(const Text& other, float fontScale) {
    SetColor(other.GetColor());
    SetMaterial(other.GetMaterial());
    outlineColor = other.outlineColor;
    outlineWidth = other.outlineWidth;
    shadowDrop = other.shadowDrop;
    shadowColor = other.shadowColor;
    gradient = other.gradient;
    m_format = other.m_format;
    m_format.fontSize *= fontScale;
    m_format.minFontSize *= fontScale;
    SetText(other.GetText());
    m_term = other.m_term;
    m_make = other.m_make;
    SetLiteral(other.m_literal);
}

ShapedText Text::Shape(std::string_view text) const {
    return {m_literal ? RichText::Literal(text) : RichText::Parse(text), Locale::Selected(), m_font};
}

const ShapedText& Text::Shaped() const {
    FollowLanguage();
    if (!m_shaped) {
        static ShapedLately<Shaping> lately;
        m_shaped = lately.Find(m_text, m_literal, m_font, Locale::Selected(),
                               [this] { return std::make_shared<Shaping>(Shaping{.shaped = Shape(m_text)}); });
    }
    return m_shaped->shaped;
}

Vector2 Text::PreferredSize(float maxWidth) const {
    return TextLayout::Measure(Shaped(), m_format, maxWidth);
}

Vector2 Text::Measure(std::string_view text, float maxWidth) const {
    return TextLayout::Measure(Shape(text), m_format, maxWidth);
}

const TextLayout& Text::CurrentLayout() const {
    const Rect rect = Graphic::LocalRect();
    Shaped();
    if (!m_layout || rect != m_layoutRect) {
        m_layout = m_shaped->LayoutIn(m_format, rect.Size());
        m_layoutRect = rect;
        m_verticesStale = true;
        ++m_layouts;
    }
    return *m_layout;
}

// Takes in whatever sticks out of the rectangle. Culling asks for it in every frame, and it stands with the layout and
// the alignment that it was found with.
Rect Text::LocalRect() const {
    CurrentLayout();
    if (m_localRect.layout != m_layouts || m_localRect.alignment != m_format.alignment) {
        m_localRect = {m_layoutRect.Union(WordsRect()), m_layouts, m_format.alignment};
    }
    return m_localRect.rect;
}

Rect Text::WordsRect() const {
    const Vector2 size = CurrentLayout().size;
    const Vector2 corner = m_layoutRect.Min() + (m_layoutRect.Size() - size) * AlignmentPoint(m_format.alignment);
    return Rect::FromMinMax(corner, corner + size);
}

Rect Text::DrawnWordsRect() const {
    const TextLayout& layout = CurrentLayout();
    const Rect words = WordsRect();
    const auto [foot, top] = TextLayout::LettersFootAndTop(Shaped(), m_format, m_layoutRect.Size(), layout);
    const float outline = outlineColor->a > 0 && outlineWidth > 0 ? outlineWidth * layout.fontSize : 0;
    const float drop = shadowDrop * layout.fontSize;
    const Vector2 from(words.x - outline, m_layoutRect.y + foot - outline - std::max(drop, 0.0f));
    const Vector2 to(words.x + words.width + outline, m_layoutRect.y + top + outline + std::max(-drop, 0.0f));
    return Rect::FromMinMax(from, to);
}

void Text::Arrange() {
    if (m_fit != Fit::None) {
        Vector2 size = PreferredSize(m_fit == Fit::Height ? GetRectTransform()->Width() : m_maxWidth);
        if (m_maxWidth > 0)
            size.x = std::min(size.x, m_maxWidth);
        Layout::ApplyFit(*GetRectTransform(), m_fit, size);
    }
    if (VerticesBuilt.HasListeners())
        UpdateVertices();
}

void Text::RebuildVertices() {
    m_verticesStale = true;
    Object()->NoteChange();
    if (IsActiveAndEnabled())
        Layout::Register(this);
}

void Text::UpdateVertices() {
    const TextLayout& layout = CurrentLayout();
    const std::array colors{GetColor().WithAlpha(1), gradient.Get()};
    if (!m_verticesStale && colors == m_builtColors)
        return;
    if (m_verticesStale) {
        // A new text's glyphs are made together, on other threads, and the text shows what it showed until a later
        // frame has them. One that is not drawn, but whose vertices are listened for, asks again as it is laid out.
        std::vector<std::pair<FontId, uint32_t>> glyphs;
        for (const PlacedGlyph& glyph : layout.glyphs)
            glyphs.emplace_back(glyph.font, glyph.index);
        // Words of the language before are not left up once another is chosen: the text shows none until the new
        // one's letters are made, where a panel showed its old language for a frame or two. Most of them are made
        // as the language is picked, and the few left are made at once.
        const bool oldWords = m_builtLanguage != Locale::Selected() && !m_vertices.empty();
        m_awaitsLetters = !GlyphSheets::Prepare(glyphs, oldWords);
        if (m_awaitsLetters) {
            if (oldWords) {
                ClearVertices();
                VerticesBuilt.Raise(m_vertices);
            }
            if (VerticesBuilt.HasListeners())
                Layout::MarkDirtyNextFrame();
            return;
        }
        m_verticesStale = false;
    }
    m_builtLanguage = Locale::Selected();
    m_builtColors = colors;
    ClearVertices();
    for (const PlacedGlyph& glyph : layout.glyphs)
        AddGlyph(glyph, m_layoutRect.Min() + glyph.offset, layout.fontSize);
    VerticesBuilt.Raise(m_vertices);

    m_silhouette = m_vertices;
    for (ShapeVertex& vertex : m_silhouette)
        vertex.color = Color::White().WithAlpha(vertex.color.a);
}

// Every build of the vertices begins here, and counts for what drawing them keeps.
void Text::ClearVertices() {
    ++m_builds;
    m_vertices.clear();
    m_batches.clear();
    m_silhouette.clear();
}

void Text::AddGlyph(const PlacedGlyph& glyph, Vector2 origin, float em) {
    const GlyphImage& image = GlyphSheets::Find(glyph.font, glyph.index);
    if (!image.sheet)
        return;
    if (m_batches.empty() || m_batches.back().sheet != image.sheet)
        m_batches.push_back({image.sheet, m_vertices.size()});
    m_batches.back().count += 4;

    const std::optional<uint32_t> tagged = m_shaped->shaped.Source().colors.at(glyph.character);
    const Color base = tagged ? FromRgba(*tagged) : GetColor().WithAlpha(1);
    const PixelRect& area = image.area;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 ems = image.ems.Min() + corner * image.ems.Size();
        m_vertices.push_back({origin + ems * em,
                              Vector2(area.x, area.y + area.height) + corner * Vector2(area.width, -area.height),
                              base * Lerp(gradient, Color::White(), ems.y / kGradientHeight)});
    }
}

void Text::DrawWith(DrawList& list, const Material& shaded) {
    UpdateVertices();
    const auto paint = [&](Color tint, float grow) {
        return Paint{
            .color = tint.WithAlpha(tint.a * GetColor().a), .material = &shaded, .edge = GlyphSheets::EdgeAt(grow)};
    };
    const bool outlined = outlineColor->a > 0 && outlineWidth > 0;
    const Paint behind = outlined ? paint(outlineColor, outlineWidth) : paint(shadowColor, 0);
    if (shadowDrop != 0)
        DrawLayer(list, m_silhouette, behind, shadowDrop * CurrentLayout().fontSize, m_kept[0]);
    if (outlined)
        DrawLayer(list, m_silhouette, behind, 0, m_kept[1]);
    DrawLayer(list, m_vertices, paint(Color::White(), 0), 0, m_kept[2]);
    // Its letters are still being made, and show once they are.
    if (m_verticesStale)
        Object()->NoteChange();
}

// The vertices of a build stay as they are until the next, whose key is another.
void Text::DrawLayer(DrawList& list, std::span<const ShapeVertex> vertices, const Paint& paint, float drop,
                     std::vector<KeptQuads>& kept) const {
    const Affine toWorld = ToWorld() * Affine{.y = -drop};
    kept.resize(m_batches.size());
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        list.AddQuads(*batch.sheet, toWorld, vertices.subspan(batch.first, batch.count), paint, kept[i], m_builds);
    }
}

} // namespace engine
