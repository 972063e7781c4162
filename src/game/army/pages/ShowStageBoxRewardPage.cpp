/*
 * Pays out a reward row and shows what was paid as icons that burst from the box into a centred
 * line. Show does the paying itself through Grant, so each call pays again and must happen once
 * per box. The icons are built from the list that Grant returns, which keeps the display equal to
 * the payment. Closing the page is what lets the paused battle go on.
 */
#include "game/army/pages/ShowStageBoxRewardPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/battle/BattleMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/rules/GlobalScreens.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(StageBoxRewardItem);
REGISTER_COMPONENT(ShowStageBoxRewardPage);

namespace {

constexpr Vec2 kAboveTheBox{0, 10};
constexpr float kSpacing = 220;
constexpr float kStagger = 0.2f;
constexpr float kBurstFromScale = 0.2f;
constexpr float kBurstSeconds = 0.3f;

// The fight's end saves the record.
std::vector<RewardInfo> Grant(int rewardId)
{
    const RewardCfg* row = RewardCfgMgr::Instance().GetDataByID(rewardId);
    // An unknown id pays nothing, and the empty list makes Show bring up the backdrop at once.
    if (row == nullptr) {
        Log::Error("there is no reward row " + ToText(rewardId));
        return {};
    }
    std::vector<RewardInfo> granted;
    // Takes the User method to pay with as a parameter, so that paying and listing can't drift
    // apart. A currency with an amount of zero is neither added nor listed.
    const auto grant = [&](int type, int amount, void (User::*add)(std::int64_t, bool)) {
        if (amount > 0) {
            (*Game::user.*add)(amount, false);
            granted.push_back({type, amount});
        }
    };
    grant(PropType::Gold, row->gold, &User::AddGlod);
    grant(PropType::Diamond, row->diamond, &User::AddDiamond);
    grant(PropType::Wood, row->wood, &User::AddWood);
    grant(PropType::Medal, row->medal, &User::AddMedal);
    for (const auto [id, count] : Tools::ParseChipDatas(row->chips)) {
        Game::user->AddChip(id, count, false);
        // Chips carry their id as a third value, which MakeIcon needs to choose the picture.
        granted.push_back({PropType::Chip, count, id});
    }
    return granted;
}

} // namespace

void StageBoxRewardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(textCount, imgIcon);
}

void StageBoxRewardItem::InitStageBoxRewardItem(int propType, std::int64_t count)
{
    imgIcon->SetSprite(Global::GetPropIcon(propType, PropIconType::Shop));
    // Follows the sprite change, since the native size is that of the sprite in place.
    imgIcon->SetNativeSize();
    textCount->SetText(Utils::FormatUnit(count));
}

void ShowStageBoxRewardPage::Bind(Binder& bind)
{
    BIND_REQUIRED(chipPrefab, itemPrefab, tranItems, tranBg);
    BIND_HANDLERS(OnClickClose);
}

void ShowStageBoxRewardPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    // Icons are made anew for each showing, so those of the last box have to go first.
    tranItems->DestroyChildren();
    const std::vector<RewardInfo> rewards = Grant(datas.Get<int>(0));
    // The backdrop takes the tap that closes the page, so with nothing to wait for it is there at once.
    tranBg->SetActive(rewards.empty());

    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Node> icon = MakeIcon(rewards[i]);
        // Each icon starts just above the box, in screen coordinates, and later moves to a local
        // position inside tranItems.
        icon->SetPosition(datas.Get<Vec2>(1) + kAboveTheBox);
        // Three rewards start at 0, 0.2 and 0.4 s.
        ShowItemAction(icon, static_cast<float>(i) * kStagger, i, count);
    }
}

Ref<Node> ShowStageBoxRewardPage::MakeIcon(const RewardInfo& reward) const
{
    const bool isChip = reward.RewardType == PropType::Chip;
    const Ref<Node> icon = (isChip ? chipPrefab : itemPrefab).Make(tranItems);
    // The chip's component may sit deeper in its prefab, while the currency's is on the root node.
    if (isChip)
        icon->GetInSubtree<SoldiersChipItem>()->InitChipItem(reward.RewardId, static_cast<int>(reward.RewardCount));
    else
        icon->Get<StageBoxRewardItem>()->InitStageBoxRewardItem(reward.RewardType, reward.RewardCount);
    return icon;
}

void ShowStageBoxRewardPage::ShowItemAction(Ref<Node> icon, float delay, int index, int maxCount)
{
    icon->SetScale(kBurstFromScale);
    // Captures by copy, because the callback can run after this method has returned. Every icon
    // switches the backdrop on; the first one makes the page closable, and for the others it
    // changes nothing.
    Tools::DelayTime(icon, delay, [=, this] {
        tranBg->SetActive(true);
        Tweens::ToLocalPosition(icon, GetItemPos(index, maxCount), kBurstSeconds);
        Tweens::ToScale(icon, 1, kBurstSeconds);
    });
}

Vec2 ShowStageBoxRewardPage::GetItemPos(int index, int maxCount)
{
    // Centres the line around x = 0: three icons land at -220, 0 and 220, two at -110 and 110.
    return {(static_cast<float>(index) - static_cast<float>(maxCount - 1) / 2) * kSpacing, 0};
}

void ShowStageBoxRewardPage::OnClickClose()
{
    Game::uiMgr->HidePage(PageType::ShowStageBoxRewardPage);
    // The battle resumes only here, so any other way of closing the page would have to do these
    // steps too.
    Game::battleMgr->SetIsPaused(false);
    Game::battleMgr->isExsitBoxUnits = false;
}
