#include "ui/framework/pictures_ahead.h"

#include "engine/async/waits.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/render/atlas.h"
#include "engine/render/kept_reading.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/system/clocks.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>

namespace pictures_ahead {

namespace {

// What a rig may show in `skins`, and the pictures that its clips swap in.
template <class Add>
void AddRigPictures(const engine::RigData& data, std::span<const engine::RigData::Skin* const> skins, const Add& add) {
    for (const engine::RigData::Skin* skin : skins) {
        for (const engine::RigData::Look& look : skin->looks)
            add(look.picture);
    }
    for (const engine::RigData::Clip& clip : data.clips) {
        for (const engine::RigData::Clip::Swap& swap : clip.swaps)
            add(swap.picture);
    }
}

// The pictures that the images, sprites and rigs active under `root`, or all of them, may show, with those of every
// particle system under it: a rig's default and chosen skins, and those that its clips swap in.
std::vector<engine::Texture*> TexturesUnder(const SceneObject& root, bool inactiveToo = false) {
    std::vector<engine::Texture*> textures;
    const auto add = [&](const Shared<engine::Picture>& picture) {
        if (picture && picture->texture)
            textures.push_back(picture->texture.get());
    };
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>(inactiveToo))
        add(image->picture);
    for (const Ref<engine::Sprite>& sprite : root.GetComponentsInChildren<engine::Sprite>(inactiveToo))
        add(sprite->Picture());
    // A particle system draws its pictures from the frame that it is set off in, which comes when the game calls for
    // it, such as a panel's confetti waiting unseen for its prize to be claimed: its pictures, a few small ones, are
    // read with those shown.
    for (const Ref<engine::ParticleSystem>& system : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        for (const Shared<engine::Picture>& picture : system->pictures)
            add(picture);
    }
    for (const Ref<engine::Rig>& rig : root.GetComponentsInChildren<engine::Rig>(inactiveToo)) {
        const Shared<engine::RigData>& data = rig->Data();
        if (!data || data->skins.empty())
            continue;
        const engine::RigData::Skin* shown = data->FindSkin(rig->Skin());
        const engine::RigData::Skin* first = &data->skins.front();
        AddRigPictures(*data, std::array{first, shown ? shown : first}, add);
    }
    return textures;
}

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
            AddRigPictures(*rig, skins, add);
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
    for (engine::Texture* texture : TexturesUnder(root))
        engine::Atlas::Instance().ReadAhead(*texture);
}

void ReadAll(const SceneObject& root) {
    for (engine::Texture* texture : TexturesUnder(root, true))
        engine::Atlas::Instance().ReadAhead(*texture);
}

void ReadAllKeptWhile(const SceneObject& root, const std::shared_ptr<const void>& holder) {
    // Some 250 pixels a side at most, a quarter of a megabyte with its smaller sizes.
    constexpr int kKeptUpToStoredPixels = 256 * 256;
    for (engine::Texture* texture : TexturesUnder(root, true)) {
        engine::Atlas::Instance().ReadAhead(*texture);
        if (texture->StoredWidth() * texture->StoredHeight() <= kKeptUpToStoredPixels)
            engine::KeepReadingWhile(*texture, holder);
    }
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

namespace {

bool IsRead(const engine::Texture& texture) {
    return !texture.IsReadingAhead() || texture.IsReadAhead();
}

} // namespace

bool AreRead(const SceneObject& root) {
    return std::ranges::all_of(TexturesUnder(root), [](const engine::Texture* texture) { return IsRead(*texture); });
}

bool AreReadNamedBy(std::string_view address) {
    const Textures* textures = NamedBy(address);
    return !textures || std::ranges::all_of(*textures, [](const auto& texture) { return IsRead(*texture); });
}

namespace {

// A reader that has stopped short leaves its picture to the frame that shows it: a wait for it ends after this long.
constexpr auto kMostAwaited = std::chrono::seconds(2);

// Waits here for those of the textures still being read, on each in turn, so that the waiting thread takes no
// processor time meanwhile.
void AwaitRead(std::vector<const engine::Texture*> textures) {
    std::erase_if(textures, [](const engine::Texture* texture) { return IsRead(*texture); });
    if (textures.empty())
        return;
    const engine::Waits::Timed timed("a panel's or an icon's pictures being read");
    const auto until = std::chrono::steady_clock::now() + kMostAwaited;
    for (const engine::Texture* texture : textures) {
        if (!texture->AwaitReadAhead(until))
            return;
    }
}

void AwaitReadNamedBy(std::span<const std::string> addresses) {
    std::vector<const engine::Texture*> textures;
    for (const std::string& address : addresses) {
        if (const Textures* named = NamedBy(address)) {
            for (const std::shared_ptr<engine::Texture>& texture : *named)
                textures.push_back(texture.get());
        }
    }
    AwaitRead(std::move(textures));
}

} // namespace

void AwaitReadIfLateResultsWaited(const SceneObject& root) {
    if (!engine::Waits::AreLateResultsWaited())
        return;
    const std::vector<engine::Texture*> textures = TexturesUnder(root);
    AwaitRead({textures.begin(), textures.end()});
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

void Rows::Read() const {
    for (const std::shared_ptr<engine::Texture>& texture : m_textures)
        engine::Atlas::Instance().ReadAhead(*texture);
}

bool Rows::AreRead() const {
    return std::ranges::all_of(m_textures, [](const auto& texture) { return IsRead(*texture); });
}

Task<> WaitUntilRead(Ref<SceneObject> root, Rows rows) {
    // What has come to show under it since its pictures were asked for, such as the hand of a first visit's tip that a
    // panel shows over itself as it fills, is read with the rest.
    if (root)
        Read(*root);
    if (engine::Waits::AreLateResultsWaited()) {
        if (!root)
            co_return;
        const std::vector<engine::Texture*> under = TexturesUnder(*root);
        std::vector<const engine::Texture*> textures(under.begin(), under.end());
        for (const std::shared_ptr<engine::Texture>& texture : rows.All())
            textures.push_back(texture.get());
        AwaitRead(std::move(textures));
        co_return;
    }
    for (const double until = engine::WallMilliseconds() + kMostMillisecondsUnseen;
         root && !(AreRead(*root) && rows.AreRead()) && engine::WallMilliseconds() < until;)
        co_await WaitFrame();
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
    for (const double until = engine::WallMilliseconds() + kMostMillisecondsUnseen;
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
