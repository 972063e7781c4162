/*
 * Drives two pages: one shows the token reward list with its progress and countdown, the other
 * sells the token. Init copies the reward rows once, and Show hands them to the scroll view and
 * ends in Refresh, which also answers notifications. OnClickBuyToken opens the buy dialog. After a
 * successful payment its DelayReward records the purchase and posts back to the first page, whose
 * Refresh then reads the new ownership.
 */
#include "game/pvp/WarTokenPage.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/rules/GlobalScreens.h"
#include "game/services/RechargeDataMgr.h"
#include "game/services/shop/RechargeRewardItem.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(WarTokenPage);
REGISTER_COMPONENT(WarTokenBuyPage);

void WarTokenPage::Bind(Binder& bind)
{
    BIND_REQUIRED(scrollView, tranBgs, tranOpenTag, textTime, textProgress, textNum, imgProgress, bhvCountDown,
                  btnWarToken);
    BIND_HANDLERS(OnClickBuyToken, OnClickClose);
}

void WarTokenPage::Init()
{
    BasePage::Init();
    // The width of the first tile stands for all three, so the tiles must be equally wide. It has
    // to be known before the scroll callback can run, because each tile position is a multiple of
    // it.
    bgWidth = tranBgs->Child(0)->Size().x;
    scrollView->SetOnValueChangedCallBack([this](float position) { OnValueChangedCallBack(position); });
    for (const auto& [level, row] : TokenRewardCfgMgr::Instance().Dict())
        tokenRewardList.push_back(row);
}

void WarTokenPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    scrollView->SetCommonDatas(tokenRewardList);
    // Cells are built only while the list has none. On a later Show they are still there, and
    // UpdateItems in Refresh brings them up to date.
    if (scrollView->ItemList().empty())
        scrollView->Init(static_cast<int>(tokenRewardList.size()));
    bhvCountDown->Init(PVPDataMgr::GetEndTime());
    Refresh();
}

void WarTokenPage::Hide()
{
    BasePage::Hide();
    Game::uiMgr->PostNotification(PageType::PVPPage);
}

void WarTokenPage::Tick(float dt)
{
    bhvCountDown->Tick(dt);
}

void WarTokenPage::Refresh()
{
    scrollView->UpdateItems();
    const bool isBought = Game::userPvpData->IsBuyToken();
    btnWarToken->SetIsGray(isBought);
    Global::ChangeImagesMaterial(btnWarToken->node, isBought ? Game::gameMgr->uiGray : Material::Default);
    tranOpenTag->SetActive(!isBought);
    ShowProgress(*textNum, *textProgress, *imgProgress);
}

bool WarTokenPage::ShowProgress(Text& level, Text& crowns, Image& bar)
{
    // A negative number means that no further level is left to fill: the label shows the count of
    // levels, the bar is full, and the result is false because nothing more can be reached.
    const int needed = PVPDataMgr::CrownShowMaxNum();
    if (needed < 0) {
        level.SetText(ToText(TokenRewardCfgMgr::Instance().GetDataCount()));
        crowns.SetText(Localization::Get("WarTokenPage_finished"));
        bar.SetFillAmount(1);
        return false;
    }
    // Surplus crowns are cut to the need, so text and bar never pass the end. With 70 crowns and a
    // need of 50 the text is "50/50", the bar is full and the result is true.
    const int owned = std::min(needed, PVPDataMgr::CrownShowNum());
    level.SetText(ToText(Game::userPvpData->GetRewardShowLevel()));
    crowns.SetText(Format("{0}/{1}", owned, needed));
    bar.SetFillAmount(Math::Fraction(static_cast<float>(owned), static_cast<float>(needed)));
    return owned >= needed;
}

// Tile positions are local to tranBgs, which itself moves with the list. Child order must match
// left-to-right order, since the loops take child 0 as the leftmost tile and child 2 as the
// rightmost.
void WarTokenPage::OnValueChangedCallBack(float position)
{
    const auto tileX = [this](int step) { return bgWidth * static_cast<float>(step); };
    const float y = tranBgs->Child(0)->LocalPosition().y;
    tranBgs->SetLocalPosition({position, tranBgs->LocalPosition().y});
    // A loop, because one callback can jump several tiles. With a width of 1000 and curIndex 0,
    // position -2500 sends the leftmost tile to 2000, then the next to 3000, and stops at curIndex
    // 2.
    for (; tileX(curIndex + 1) <= -position; ++curIndex) {
        tranBgs->Child(0)->SetLocalPosition({tileX(curIndex + 2), y});
        tranBgs->Child(0)->MoveToEnd();
    }
    // The way back starts a full tile later than the way forward: at width 1000, curIndex becomes
    // 1 at position -1000 and returns to 0 at position 0. Small movements around one edge
    // therefore don't shuffle tiles.
    for (; tileX(1 - curIndex) <= position; --curIndex) {
        tranBgs->Child(2)->SetLocalPosition({tileX(curIndex - 2), y});
        tranBgs->Child(2)->MoveToIndex(0);
    }
}

void WarTokenPage::OnClickBuyToken()
{
    Game::uiMgr->ShowDialog(PageType::WarTokenBuyPage);
}

void WarTokenPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void WarTokenBuyPage::Bind(Binder& bind)
{
    BIND_REQUIRED(tranItems, textDesc, btnBuy);
    BIND_HANDLERS(OnPaySuccess, OnPayFailed, OnClickClose);
}

void WarTokenBuyPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    rewardData = RechargeDataMgr::Instance().GetWarTokenReward();
    RechargeRewardItem::RefreshRewardItems(tranItems, rewardData);
    textDesc->SetValue(Game::userPvpData->PvpSeasonId());
}

void WarTokenBuyPage::OnPaySuccess()
{
    DelayReward().Start(this);
}

// By the time the store answers, this dialog may be closed, or lie under another.
Routine WarTokenBuyPage::DelayReward()
{
    co_await Wait::EndOfFrame();
    btnBuy->SetIsGray(true);
    // Popup is not told which page to close, so without this test it could take away another
    // dialog. The steps below run either way, since the payment has been made.
    if (Game::uiMgr->IsTopDialog(PageType::WarTokenBuyPage))
        Game::uiMgr->Popup();
    // The purchase is recorded before the notification, because the Refresh that answers it asks
    // IsBuyToken.
    Game::userPvpData->BuyToken();
    Game::uiMgr->PostNotification(PageType::WarTokenPage);
    RechargeRewardItem::GrantGift(rewardData);
}

void WarTokenBuyPage::OnClickClose()
{
    Game::uiMgr->Popup();
}
