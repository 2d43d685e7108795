#include "host/services/card_showing.h"

#include "engine/render/atlas.h"
#include "engine/render/pictures_under.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace host {

namespace {

// The darkened screen behind a card, which reads no picture of its own.
constexpr std::string_view kDim = "Dim";

} // namespace

Task<> ShowOnceRead(Ref<SceneObject> card) {
    std::vector<Ref<SceneObject>> hidden;
    for (const Ref<SceneObject>& part : card->Children()) {
        if (part->IsActive() && part->Name() != kDim) {
            part->SetActive(false);
            hidden.push_back(part);
        }
    }
    // Those of its parts that show later, such as a tick that takes a button's place, are small, and read with it.
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    for (engine::Texture* texture : engine::PicturesUnder(*card, true)) {
        engine::Atlas::Instance().ReadAhead(*texture);
        pictures.push_back(texture->shared_from_this());
    }
    co_await WaitFrame();
    co_await engine::WaitUntilPicturesRead(card, std::move(pictures));
    for (const Ref<SceneObject>& part : hidden) {
        if (part)
            part->SetActive(true);
    }
}

} // namespace host
