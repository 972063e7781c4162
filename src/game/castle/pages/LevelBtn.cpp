/*
 * Draws one of three states and passes a tap on to onClicked unless the level is locked. The owner
 * sets the state, the stars and the action, while the number shown comes from the bound level.
 */
#include "game/castle/pages/LevelBtn.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(castle::LevelBtn);

namespace castle {

void LevelBtn::Bind(Binder& bind)
{
    BIND_REQUIRED(level, lvText, starGroup, curGo, stars, grayStarSp, lightStarSp, bg, grayBg, lightBg);
    BIND_HANDLERS(OnClick);
}

void LevelBtn::OnCreate()
{
    lvText->SetText(ToText(level));
}

void LevelBtn::SetState(BtnState value)
{
    state = value;
    starGroup->SetActive(state == BtnState::Finished);
    curGo->SetActive(state == BtnState::UnLocked);
    bg->SetSprite(state == BtnState::Locked ? grayBg : lightBg);
}

void LevelBtn::SetStarCount(int count)
{
    // A count of 2 lights the first two stars and turns the others grey, so a button can be set
    // again at will.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetSprite(i < count ? lightStarSp : grayStarSp);
}

void LevelBtn::OnClick()
{
    if (state == BtnState::Locked)
        return;
    onClicked();
    Game::audioMgr->PlaySound(SoundDefine::soundClick);
}

} // namespace castle
