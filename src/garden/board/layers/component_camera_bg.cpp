#include "garden/board/layers/component_camera_bg.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/levels/level.h"

REGISTER_COMPONENT(Component_CameraBg);

namespace {

constexpr float kDistance = 37;
constexpr float kMargin = 1.01f;
// The skies of the garden's stage: the home has its own, levels and events share one.
constexpr std::string_view kHomeSky = "garden/terrain/Sky_Home";
constexpr std::string_view kAwaySky = "garden/terrain/Sky_Level";

// A sky that is still being read ahead waits for it behind the cover, rather than stop the frame that would show it.
bool IsRead(const engine::Picture& sky) {
    const engine::Texture* texture = sky.texture.get();
    return !texture || !texture->IsReadingAhead() || texture->IsReadAhead();
}

} // namespace

void Component_CameraBg::Describe(Fields& fields) {
    fields.Add("place", m_place);
}

void Component_CameraBg::OnCreated() {
    m_camera = GetComponentInParent<engine::Camera>();
    m_sprite = GetComponent<engine::Sprite>();
    if (m_sprite) {
        m_sky = m_sprite->Picture();
        m_sprite->SetPicture(nullptr);
    }
    Object()->SetLocalPosition({0, 0, kDistance});
    engine::World::On(engine::Phase::Layout).Subscribe(this, &Component_CameraBg::Fit);
}

void Component_CameraBg::ReadSkyAhead(bool home) {
    engine::Picture::ReadAhead(std::array{home ? kHomeSky : kAwaySky});
}

// The sky shows once its garden stands. Until then the cover of the change of scene hides it, and its picture, read
// ahead as the garden was asked for, has had the build's frames to be read.
bool Component_CameraBg::BelongsHere() const {
    if (const Shared<Level>& level = Game::Instance()->CurrentLevel; !level || !level->LoadComplete)
        return false;
    if (Game::InAHomeArea())
        return m_place == Place::Home;
    if (Game::InAnEventArea())
        return m_place == Place::Event;
    return m_place == Place::Level && Game::InAwayLevel();
}

// The scene is there before its level is known, and the zoom changes late in the frame, so this runs before drawing.
void Component_CameraBg::Fit() {
    if (!m_camera || !m_sprite || !m_sky) {
        Object()->SetActive(false);
        return;
    }
    const bool shows = BelongsHere() && IsRead(*m_sky);
    m_sprite->SetPicture(shows ? m_sky : nullptr);
    m_sprite->SetEnabled(shows);
    const Vector2 needed = m_camera->VisibleRect().Size() * kMargin / m_sky->Size();
    Object()->SetLocalScale({Vector2(std::max(needed.x, needed.y)), 1});
}
