#include "ui/framework/pictures_ahead.h"

#include "engine/async/waits.h"
#include "engine/canvas/image.h"
#include "engine/render/atlas.h"
#include "engine/render/kept_reading.h"
#include "engine/render/picture.h"
#include "engine/render/pictures_under.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/system/clocks.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

namespace pictures_ahead {

namespace {

// The rig that a text describes, such as a creature's "_elf; picture=...": a copy's rig is built from it. Null for a
// text that names no rig, or a rig that is wrong, which its copy will report.
Shared<engine::RigData> RigDescribedBy(const std::string& text) {
    if (!engine::RigData::Exists(text))
        return nullptr;
    try {
        return engine::RigData::Get(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

using Textures = std::vector<std::shared_ptr<engine::Texture>>;

// The pictures that a template names, and those of the templates that it refers to, such as the parts that its
// components make: each template's are worked out once.
std::map<std::string, Textures, std::less<>>& Named() {
    static auto& named = *new std::map<std::string, Textures, std::less<>>;
    return named;
}

const Textures* NamedBy(std::string_view address) {
    auto& named = Named();
    if (const auto found = named.find(address); found != named.end())
        return &found->second;
    const std::vector<std::string> texts = engine::Templates::FieldTexts(address);
    // An address not read yet names nothing so far, and is looked through again when it is next asked for.
    if (texts.empty())
        return nullptr;
    // Entered before the references are followed, so that a template that refers back to one of those is no loop.
    Textures& textures = named[std::string(address)];
    Textures found;
    const auto add = [&](const Shared<engine::Picture>& picture) {
        if (picture && picture->texture)
            found.push_back(picture->texture);
    };
    for (const std::string& text : texts) {
        for (const std::string_view piece : engine::SplitField(text, ';'))
            add(engine::Picture::Find(piece));
        // Which skin a copy's rig wears is not known from its texts, so all of them are read.
        if (const Shared<engine::RigData> rig = RigDescribedBy(text)) {
            std::vector<const engine::RigData::Skin*> skins;
            for (const engine::RigData::Skin& skin : rig->skins)
                skins.push_back(&skin);
            engine::ForEachRigPicture(*rig, skins, add);
        }
        for (const std::string_view piece : engine::SplitField(text, ',')) {
            if (!piece.starts_with('@'))
                continue;
            if (const Textures* referred = NamedBy(piece.substr(1)))
                found.insert(found.end(), referred->begin(), referred->end());
        }
    }
    textures = std::move(found);
    return &textures;
}

} // namespace

void Read(const SceneObject& root) {
    engine::ReadPicturesUnder(root);
}

void ReadAll(const SceneObject& root) {
    engine::ReadPicturesUnder(root, true);
}

namespace {

// Reads a picture ahead, and keeps it read while `holder` lives if it is a small one: 256 pixels a side at most, with
// the margin that each keeps around it, a third of a megabyte with its smaller sizes.
void ReadKeptWhile(engine::Texture& texture, const std::shared_ptr<const void>& holder) {
    constexpr int kKeptUpToStoredPixels = 264 * 264;
    engine::Atlas::Instance().ReadAhead(texture);
    if (texture.StoredWidth() * texture.StoredHeight() <= kKeptUpToStoredPixels)
        engine::KeepReadingWhile(texture, holder);
}

} // namespace

void ReadAllKeptWhile(const SceneObject& root, const std::shared_ptr<const void>& holder) {
    for (engine::Texture* texture : engine::PicturesUnder(root, true))
        ReadKeptWhile(*texture, holder);
}

namespace {

// Does `each` with every picture that the template at `address` names; true where they were worked out now.
template <class Each>
bool ForEachNamedBy(std::string_view address, const Each& each) {
    const bool known = Named().contains(address);
    if (const Textures* textures = NamedBy(address)) {
        for (const std::shared_ptr<engine::Texture>& texture : *textures)
            each(texture);
    }
    return !known;
}

} // namespace

bool ReadNamedBy(std::string_view address) {
    return ForEachNamedBy(address, [](const auto& texture) { engine::Atlas::Instance().ReadAhead(*texture); });
}

bool ReadNamedByKeptWhile(std::string_view address, const std::shared_ptr<const void>& holder) {
    return ForEachNamedBy(address, [&](const auto& texture) { ReadKeptWhile(*texture, holder); });
}

bool AreRead(const SceneObject& root) {
    return std::ranges::all_of(engine::PicturesUnder(root),
                               [](const engine::Texture* texture) { return engine::IsReadByNow(*texture); });
}

bool AreReadNamedBy(std::string_view address) {
    const Textures* textures = NamedBy(address);
    return !textures ||
           std::ranges::all_of(*textures, [](const auto& texture) { return engine::IsReadByNow(*texture); });
}

void AwaitReadNamedBy(std::span<const std::string> addresses) {
    std::vector<const engine::Texture*> textures;
    for (const std::string& address : addresses) {
        if (const Textures* named = NamedBy(address)) {
            for (const std::shared_ptr<engine::Texture>& texture : *named)
                textures.push_back(texture.get());
        }
    }
    engine::AwaitRead(std::move(textures));
}

void AwaitReadIfLateResultsWaited(const SceneObject& root) {
    if (!engine::Waits::AreLateResultsWaited())
        return;
    const std::vector<engine::Texture*> textures = engine::PicturesUnder(root);
    engine::AwaitRead({textures.begin(), textures.end()});
}

Task<> WaitUntilRead(Ref<SceneObject> root) {
    return WaitUntilRead(std::move(root), Rows{});
}

void Rows::Template(std::string_view address) {
    if (const Textures* named = NamedBy(address))
        m_textures.insert(m_textures.end(), named->begin(), named->end());
}

void Rows::Picture(std::string_view path) {
    Picture(engine::Picture::Find(path));
}

void Rows::Picture(const Shared<engine::Picture>& picture) {
    if (picture && picture->texture)
        m_textures.push_back(picture->texture);
}

void Rows::Under(const SceneObject& root) {
    for (engine::Texture* texture : engine::PicturesUnder(root, true))
        m_textures.push_back(texture->shared_from_this());
}

void Rows::Read() const {
    for (const std::shared_ptr<engine::Texture>& texture : m_textures)
        engine::Atlas::Instance().ReadAhead(*texture);
}

void Rows::ReadKeptWhile(const std::shared_ptr<const void>& holder) const {
    for (const std::shared_ptr<engine::Texture>& texture : m_textures)
        pictures_ahead::ReadKeptWhile(*texture, holder);
}

bool Rows::AreRead() const {
    return std::ranges::all_of(m_textures, [](const auto& texture) { return engine::IsReadByNow(*texture); });
}

Task<> WaitUntilRead(Ref<SceneObject> root, Rows rows) {
    return engine::WaitUntilPicturesRead(std::move(root), rows.All());
}

Task<> WaitUntilReadNamedBy(std::string address) {
    co_await WaitUntilReadNamedBy(std::vector{std::move(address)});
}

Task<> WaitUntilReadNamedBy(std::vector<std::string> addresses) {
    if (engine::Waits::AreLateResultsWaited()) {
        AwaitReadNamedBy(addresses);
        co_return;
    }
    const auto areRead = [&] { return std::ranges::all_of(addresses, AreReadNamedBy); };
    for (const double until = engine::WallMilliseconds() + engine::kMostMillisecondsUnseen;
         !areRead() && engine::WallMilliseconds() < until;)
        co_await WaitFrame();
}

bool KeepNamedBy(std::string_view address) {
    return ForEachNamedBy(address, [](const auto& texture) { engine::Atlas::Instance().Keep(texture); });
}

void Keep(const SceneObject& root) {
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>(true)) {
        if (image->picture)
            engine::Atlas::Instance().Keep(image->picture->texture);
    }
}

} // namespace pictures_ahead
