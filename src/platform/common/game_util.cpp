#include "platform/common/game_util.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/system/application.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "engine/values/regex.h"

using engine::Camera;

namespace Qelm {
namespace {

engine::Random s_randomNumberGenerator;

} // namespace

Rect GameUtil::GetMainCameraViewportToWorldRect() {
    return Camera::Main()->VisibleRect();
}

bool GameUtil::IsInScreen(Vector3 worldPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Vector3 point = camera->WorldToViewportPoint(worldPos);
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void GameUtil::UnEnableDebug() {
    Log::SetTerminalLevel(Log::Level::Error);
}

int GameUtil::GetDeviceMaxFPS() {
    return engine::RoundToInt(engine::Screen::RefreshRate());
}

int GameUtil::GetTargetFPS(int deviceMaxFPS) {
    for (const int rate : {120, 90, 60}) {
        if (deviceMaxFPS >= rate)
            return rate;
    }
    return 30;
}

void GameUtil::AutoCheckGameQuality(float, int maxFps) {
    const int deviceMax = GetDeviceMaxFPS();
    const int limit = deviceMax >= 30 ? std::min(maxFps, deviceMax) : 30;
    const int target = GetTargetFPS(limit);
    engine::Application::SetTargetFrameRate(target);
    Log::Info("[GameQuality] Device Max FPS: {0}, Initial Target FPS: {1}", limit, target);
}

int StringUtil::TryParseString(std::string_view value, int def) {
    return engine::TryParseInt(value).value_or(def);
}

std::string StringUtil::FormatXNum(int num) {
    return fmt::format("X{0}", num);
}

std::string StringUtil::FormatNum(int num, int figureLimit) {
    const std::string digits = std::to_string(num);
    if (num < 0 || figureLimit < 1)
        return digits;
    return std::ssize(digits) > figureLimit ? std::string(figureLimit, '9') + "+" : engine::ToText(num, "n0");
}

std::string StringUtil::ProgressString(float progress) {
    return fmt::format("{0}%", engine::TruncateToInt(progress * 100));
}

bool StringUtil::ContainsFormatPlaceholder(std::string_view pattern) {
    static const engine::Regex placeholder(R"(\{[0-9]\})");
    return placeholder.IsMatch(pattern);
}

bool StringUtil::CanFormat(std::string_view pattern, int argumentCount) {
    // An escaped brace, a placeholder with its index, or a stray brace.
    static const engine::Regex braces(R"((\{\{|\}\})|\{([0-9]+)(?:[,:][^{}]*)?\}|[{}])");
    const auto isSound = [&](const engine::RegexMatch& match) {
        return !match.Groups[1].empty() || engine::TryParseInt(match.Groups[2]).value_or(INT_MAX) < argumentCount;
    };
    return argumentCount > 0 && ContainsFormatPlaceholder(pattern) &&
           std::ranges::all_of(braces.Matches(pattern), isSound);
}

float RandomUtil::Random(float min, float max) {
    return static_cast<float>(min + (max - min) * s_randomNumberGenerator.NextDouble());
}

int RandomUtil::RandomInt(int min, int max) {
    return std::min(engine::TruncateToInt(Random(static_cast<float>(min), static_cast<float>(max) + 0.9999f)), max);
}

bool PardoExtenstions::SetActive(const Ref<Component>& component, bool flag) {
    if (component)
        component->Object()->SetActive(flag);
    return static_cast<bool>(component);
}

bool PardoExtenstions::SetEnable(const Ref<Component>& behaviour, bool flag) {
    if (behaviour)
        behaviour->SetEnabled(flag);
    return static_cast<bool>(behaviour);
}

void PardoExtenstions::SetParent(const Ref<Component>& component, const Ref<SceneObject>& parent) {
    if (component && parent && component->Object()->Parent() != parent)
        component->Object()->SetParent(parent);
}

} // namespace Qelm
