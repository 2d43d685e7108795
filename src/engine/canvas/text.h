#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

#include <functional>

namespace engine {

// A label, in a canvas or in the world. It wraps within its rectangle and shrinks when it must; a rectangle with no
// size sets no limit. Give it text in reading order: it joins letters and orders mixed directions itself.
class Text : public Graphic, public ILayoutController {
public:
    Text() { raycastTarget = false; }
    void Describe(Fields& fields) override;

    // The outline shows when its colour does. Lengths are fractions of the font size.
    Drawn<Color> outlineColor = Color::Clear();
    Drawn<float> outlineWidth = 0.09f;
    // How far below itself the text, with its outline, is repeated in the outline's colour or else in this one.
    Drawn<float> shadowDrop = 0;
    Drawn<Color> shadowColor = Color{0, 0, 0, 0.35f};
    // Multiplies the colour towards the foot of each line.
    Drawn<Color> gradient = Color::White();

    const std::string& GetText() const;
    // Replaces any term.
    void SetText(std::string text);
    // Shows the term in whichever language is chosen.
    void SetTerm(std::string term);
    // What every label given a term shows of the term's text, for a language whose texts are set for the screen in a
    // form of their own; by default the text as it stands.
    static void SetTermForm(std::function<std::string(const std::string&)> form);
    // Has the letters made, on other threads, that the labels up now would show of their terms in another language,
    // ahead of a change to it that the player is about to make: they then show their new words from the frame of the
    // change, where they showed none until a later frame had the letters.
    static void MakeLettersAhead(std::string_view language);
    // The same for words that labels in `font` are about to be given in the language chosen, such as the rows of a
    // list still being made.
    static void MakeLettersAhead(std::span<const std::string> texts, FontId font = FontId::Main);
    // For a text put together from terms: `make` writes it again whenever another language is chosen. Replaces any
    // term; the next SetText or SetTerm replaces it.
    void SetLocalized(std::function<std::string()> make);
    const std::string& Term() const { return m_term.key; }
    // A literal text has no tags: for what players write.
    bool IsLiteral() const { return m_literal; }
    void SetLiteral(bool literal);
    // The typeface that is tried first.
    FontId Font() const { return m_font; }
    void SetFont(FontId font);

    // In the units of its rectangle.
    float FontSize() const { return m_format.fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    const TextFormat& Format() const { return m_format; }
    void SetFormat(const TextFormat& format);
    void SetFit(Fit fit);
    // Takes the text and the whole look of another label, with the font sizes multiplied.
    void CopyFrom(const Text& other, float fontScale = 1);

    // At the full font size: with no limit to the width, and wrapped to its rectangle's width.
    float PreferredWidth() const { return PreferredSize(0).x; }
    float PreferredHeight() const { return PreferredSize(GetRectTransform()->Width()).y; }
    Vector2 PreferredSize(float maxWidth) const;
    // The same for a text that it does not show.
    Vector2 Measure(std::string_view text, float maxWidth) const;
    // As it is shown, from the lower left corner of its rectangle.
    const TextLayout& CurrentLayout() const;
    Rect LocalRect() const override;
    // Where the words stand, in its object's space: a short line fills only part of its rectangle.
    Rect WordsRect() const;
    // What it draws of them, in the same space: across, as wide as the words, and up and down, as far as their letters
    // reach; with the outline and the shadow that it draws about them.
    Rect DrawnWordsRect() const;

    // Raised with four vertices for each visible glyph, in reading order, whenever they are made. Listeners may move
    // and recolour them. While there are listeners that happens in the frame of a change, drawn or not.
    Event<std::span<ShapeVertex>> VerticesBuilt;
    void RebuildVertices();
    // Whether its text waits for letters still being made, and in the meantime it shows none of its words: as a label
    // does for a frame or two once another language is chosen.
    bool IsBlankForLetters() const { return m_awaitsLetters && m_vertices.empty(); }
    // Whether the letters of its words are all made, so that the next frame that draws it shows every one of them;
    // those that are not are begun on other threads, as drawing it would begin them. For a panel that holds itself
    // back until its labels can show their words, a frame at a time.
    bool MakeLetters() const;

    void Arrange() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void DrawWith(DrawList& list, const Material& shaded) override;

private:
    struct TermField {
        std::string key;
        // Throws for a term that the English table lacks.
        static TermField FromField(std::string_view key);
    };
    // A run of quads from one sheet of glyphs.
    struct Batch {
        std::shared_ptr<Texture> sheet;
        size_t first = 0;
        size_t count = 0;
    };

    void MarkChanged();
    void FollowLanguage() const;
    ShapedText Shape(std::string_view text) const;
    const ShapedText& Shaped() const;
    void UpdateVertices();
    void ClearVertices();
    void AddGlyph(const PlacedGlyph& glyph, Vector2 origin, float em);
    void DrawLayer(DrawList& list, std::span<const ShapeVertex> vertices, const Paint& paint, float drop,
                   std::vector<KeptQuads>& kept) const;

    TermField m_term;
    std::function<std::string()> m_make;
    TextFormat m_format;
    Fit m_fit = Fit::None;
    float m_maxWidth = 0; // where a text that fits its width begins to wrap
    bool m_literal = false;
    FontId m_font = FontId::Main;

    // Each of these is worked out from the one before, when it is needed.
    mutable std::string m_text;
    mutable std::string m_language;
    struct Shaping;
    mutable std::shared_ptr<Shaping> m_shaped;
    mutable std::optional<TextLayout> m_layout;
    mutable Rect m_layoutRect;
    mutable std::uint32_t m_layouts = 0; // counts the layouts made, the first being 1
    struct LocalRectOf {
        Rect rect;
        std::uint32_t layout = 0; // the layout that it was found with, 0 for none
        Alignment alignment = Alignment::TopLeft;
    };
    mutable LocalRectOf m_localRect;
    mutable bool m_verticesStale = true;
    std::vector<ShapeVertex> m_vertices;
    std::vector<ShapeVertex> m_silhouette; // the same in white, for the outline and the shadow
    std::vector<Batch> m_batches;
    std::array<Color, 2> m_builtColors;
    std::string m_builtLanguage;  // the language chosen when the vertices were built
    bool m_awaitsLetters = false; // since the last build asked for letters that were not all made
    // What drawing each layer's batches keeps, for the vertices of the build that it counts.
    std::uint32_t m_builds = 0;
    mutable std::array<std::vector<KeptQuads>, 3> m_kept; // the shadow's, the outline's and the letters' own
};

} // namespace engine
