/*
 * Drives four effects on text labels: fitting a background, typing, revealing by glyph, and
 * blinking. The fitting and the typing poll the label and act when its text differs from the one
 * they remember. The reveal works on the mesh instead: Update advances the opacities in arrVertex
 * and asks for a rebuild, and ModifyMesh paints them onto the vertices and detects the end.
 */
#include "ui/widgets/text_effects.h"

#include "engine/values/regex.h"

using engine::Text;

namespace {

constexpr size_t kVerticesPerGlyph = 4;
constexpr float kReleaseSeconds = 0.05f;
constexpr float kFadeStepSeconds = 0.01f;
constexpr float kFadeStep = 0.1f;

Vector2 PreferredSize(const Text& label) {
    return label.PreferredSize(label.GetRectTransform()->Width());
}

} // namespace

REGISTER_COMPONENT(AutoSizeFloatingTextBg);
REGISTER_COMPONENT(TypewriterText);
REGISTER_COMPONENT(CommonStoryText);
REGISTER_COMPONENT(BlinkingTextSmooth);

void AutoSizeFloatingTextBg::Describe(Fields& fields) {
    fields.Add("tmp", tmp);
    fields.Add("imgTran", imgTran);
    fields.Add("tmp_ui", tmp_ui);
}

bool AutoSizeFloatingTextBg::Measured::CatchUp(const Text& label) {
    // OnEnabled empties `text`, which then differs from any string, so the label is measured
    // again.
    if (text == label.GetText())
        return false;
    text = label.GetText();
    const float newWidth = PreferredSize(label).x;
    // Compares with the last accepted width, so small changes add up: from 2.000 a step to 2.006
    // is ignored, but a further one to 2.012 counts.
    if (std::abs(newWidth - width) <= 0.01f)
        return false;
    width = newWidth;
    return true;
}

void AutoSizeFloatingTextBg::LateUpdate() {
    if (tmp && imgTran && m_world.CatchUp(*tmp))
        RefreshSize_TMP();
    if (tmp_ui && m_ui.CatchUp(*tmp_ui))
        RefreshSize_TMP_ui();
}

void AutoSizeFloatingTextBg::RefreshSize_TMP() const {
    constexpr Vector2 kMargin{0.3f, 0.1f};
    constexpr Vector2 kBackgroundSize{3.77f, 0.86f};
    // A text of 3.47 by 0.76 plus the margin is 3.77 by 0.86, which gives scale 1.
    imgTran->SetLocalScale({(PreferredSize(*tmp) + kMargin) / kBackgroundSize, 1});
}

void AutoSizeFloatingTextBg::RefreshSize_TMP_ui() const {
    constexpr Vector2 kMargin{60, 10};
    const auto background = GetComponent<engine::RectTransform>();
    if (!background)
        return;
    Vector2 size = PreferredSize(*tmp_ui);
    // A label 300 wide whose text wants 420 by 40 gets a background of 360 by 50. A width of zero
    // sets no limit.
    if (const float limit = tmp_ui->GetRectTransform()->Width(); limit > 0)
        size.x = std::min(size.x, limit);
    background->SetSize(size + kMargin);
}

void TypewriterText::Describe(Fields& fields) {
    fields.Add("wordInterval", wordInterval);
}

void TypewriterText::OnCreated() {
    textUI = GetComponent<Text>();
    lastText = textUI->GetText();
    textUI->SetText("");
}

void TypewriterText::Update() {
    if (IsTyping() || textUI->GetText() == lastText)
        return;
    lastText = textUI->GetText();
    StartTyping(lastText);
}

void TypewriterText::StartTyping(std::string newText) {
    m_typing.Stop();
    m_typing = StartRoutine(Type(std::move(newText)));
}

std::vector<std::string> TypewriterText::Tokenize(std::string_view text) {
    static const engine::Regex token(R"([A-Za-z0-9']+|[\s\S])");
    std::vector<std::string> tokens;
    for (const engine::RegexMatch& match : token.Matches(text))
        tokens.push_back(match.Value());
    return tokens;
}

Routine TypewriterText::Type(std::string fullText) {
    textUI->SetText("");
    for (const std::string& token : Tokenize(fullText)) {
        textUI->SetText(textUI->GetText() + token);
        // Blanks cost no time, so a space appears together with the token after it.
        if (!engine::IsBlank(token))
            co_await WaitSeconds(PauseAfter(token));
    }
    // After a direct call of StartTyping, Update would otherwise take the finished text for a new
    // one and type it again.
    lastText = fullText;
}

// At the default interval a word waits about 0.035 seconds, a comma 0.07 and a full stop 0.14,
// give or take 0.01. The floor of zero matters for intervals shorter than that spread.
float TypewriterText::PauseAfter(std::string_view token) const {
    float beats = 1;
    if (engine::Contains("。！？.!?", token))
        beats = 4;
    else if (engine::Contains("，、,;；:", token))
        beats = 2;
    return std::max(0.0f, beats * wordInterval + engine::Random::Range(-0.01f, 0.01f));
}

void CommonStoryText::OnCreated() {
    m_label = GetComponent<Text>();
    m_label->VerticesBuilt.Subscribe(this, &CommonStoryText::ModifyMesh);
}

void CommonStoryText::PlayAni(std::string contents) {
    if (state != State::Idle)
        return;
    const Ref<Text> label = GetComponent<Text>(); // it may not have been active yet
    label->SetText(std::move(contents));
    label->RebuildVertices();
    state = State::WaitingForGlyphs;
    arrVertex.clear();
    textIndex = alphaIndex = 0;
}

void CommonStoryText::StopAni() {
    state = State::Idle;
    if (m_label)
        m_label->RebuildVertices();
}

void CommonStoryText::ShowText() {
    if (state != State::Revealing)
        return;
    std::ranges::fill(arrVertex, 1.0f);
    textIndex = alphaIndex = arrVertex.size();
    m_label->RebuildVertices();
}

bool CommonStoryText::EndImmediately() {
    ShowText();
    return state == State::Revealing;
}

void CommonStoryText::Update() {
    // The flag is cleared before the call, and ModifyMesh has already set the state to Idle, so
    // `endAction` may start the next text with PlayAni.
    if (std::exchange(aniComplete, false))
        OnTextAniComplete();
    if (state != State::Revealing)
        return;
    if (Time::Now() - m_charTime > kReleaseSeconds && textIndex < arrVertex.size()) {
        m_charTime = Time::Now();
        ++textIndex;
    }
    if (Time::Now() - m_TimeCount > kFadeStepSeconds) {
        m_TimeCount = Time::Now();
        FadeIn();
    }
}

// Glyphs start in order and gain equal steps, so they also become whole in order, and alphaIndex
// can skip those that are done. The clamp yields exactly 1, which the equality test needs.
void CommonStoryText::FadeIn() {
    for (size_t i = alphaIndex; i < textIndex; ++i) {
        arrVertex[i] = std::min(arrVertex[i] + kFadeStep, 1.0f);
        if (arrVertex[i] == 1)
            alphaIndex = i + 1;
    }
    m_label->RebuildVertices();
}

void CommonStoryText::ModifyMesh(std::span<engine::ShapeVertex> vertices) {
    if (state == State::Idle)
        return;
    // The first mesh after PlayAni fixes the number of glyphs: 40 vertices give 10, all at opacity
    // 0. Without glyphs the list is empty, and the last test below ends the reveal at once.
    if (std::exchange(state, State::Revealing) == State::WaitingForGlyphs)
        arrVertex.assign(vertices.size() / kVerticesPerGlyph, 0);
    for (size_t i = 0; i < std::min(vertices.size(), arrVertex.size() * kVerticesPerGlyph); ++i)
        vertices[i].color.a = arrVertex[i / kVerticesPerGlyph];
    if (alphaIndex == arrVertex.size()) {
        state = State::Idle;
        aniComplete = true;
    }
}

void BlinkingTextSmooth::Describe(Fields& fields) {
    fields.Add("targetText", targetText);
    fields.Add("speed", speed);
    fields.Add("minAlpha", minAlpha);
    fields.Add("maxAlpha", maxAlpha);
}

void BlinkingTextSmooth::Update() {
    // At the default speed the alpha climbs from 0.3 to 1 in half a second, passing 0.65 halfway,
    // and falls back in the next half.
    if (targetText)
        targetText->SetColor(targetText->GetColor().WithAlpha(
            engine::Lerp(minAlpha, maxAlpha, engine::PingPong(Time::Now() * speed, 1))));
}
