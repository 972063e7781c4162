#include "game/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/city/MainCityMgr.h"
#include "game/city/MainCityPlatform.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/home/StageTaskPage.h"
#include "game/map/IslandManager.h"
#include "game/map/SceneCameraController.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/SentAhead.h"
#include "game/ui/Tips.h"

REGISTER_COMPONENT(UIManager);

namespace {

constexpr float kMaskFadeInSeconds = 0.05f;
constexpr float kMaskFadeOutSeconds = 0.1f;
// The tap that opens a dialog must not close it again.
constexpr int kFramesBeforeMaskCloses = 10;
constexpr int kFramesBetweenEqualTips = 30;

constexpr Vec2 kCloudTravel{1200, 0};
constexpr float kOpenSeconds = 0.8f;
constexpr float kOpenFrontSeconds = 0.6f;
constexpr float kCloseSeconds = 0.575f;
constexpr float kCloseFrontSeconds = 0.45f;

// A page's own sheets come in over its first frames: those of the pages that it opens wait until then.
constexpr int kFramesBeforeSendingAhead = 30;

} // namespace

void UIManager::Bind(Binder& bind)
{
    BIND_REQUIRED(canvasRect, uiRoot, uiRootUpper, uiRootCloudsUpper, blackMask, dialogBlackMask, tranSwallowEvent,
                  tips, unLockTips, tranClouds, cloudShield);
    BIND_FIELDS(skillMaskTf);
    BIND_HANDLERS(OnClickPop);
}

void UIManager::Init()
{
    dialogBlackMask->node->SetActive(false);
    cloudPos1 = tranClouds->Child(0)->LocalPosition();
    cloudPos2 = tranClouds->Child(1)->LocalPosition();
    cloudPos3 = tranClouds->Child(2)->LocalPosition();
    ShowBlackMask(false);
    for (const auto& [name, page] : pageDir) {
        page->Init();
        page->Hide();
    }
}

void UIManager::PreLoadAllPage()
{
    for (const Prefab& prefab : Prefab::LoadAll("Prefabs/UI/preload"))
        CreatePage(prefab)->node->SetActive(false);
}

Ref<BasePage> UIManager::CreatePage(const Prefab& prefab)
{
    const auto page = prefab.Make<BasePage>(uiRoot);
    page->Init();
    return pageDir.Set(prefab.Name(), page);
}

void UIManager::Tick(float dt)
{
    for (const auto& entry : pageDir) {
        if (entry.second->IsShow())
            Guarded([&] { entry.second->Tick(dt); });
    }
}

void UIManager::ShowPage(PageType type, const Args& datas)
{
    Log::Debug("ShowPage=>" + NameOf(type));
    Show(type, false, nullptr, datas);
}

void UIManager::ShowPageAnew(PageType type)
{
    if (const Ref<BasePage> page = FindPage(type))
        page->Hide();
    ShowPage(type);
    for (const PageType dialog : showStack)
        FindPage(dialog)->node->MoveToEnd();
    PutDimMaskBehindTopDialog();
}

void UIManager::ShowDialog(PageType type, const Args& datas)
{
    showDialogLastFrame = Time::FrameCount();
    Show(
        type, true, [this] { ShowDimMask(); }, datas);
    Game::msgCenter->PostMessage(MsgEventDefine::MsgOpenOrCloseDialog, {true, type});
}

void UIManager::Show(PageType type, bool isPopup, Action callBack, const Args& datas)
{
    curShowPageType = type;
    const Ref<BasePage> page = FindPage(type);
    if (!page) {
        LoadPage(type, isPopup, datas);
        return;
    }
    if (page->IsShow())
        return;

    AnalyticsMgr::LogEvent("page_show", "pageName", page->node->Name());
    page->node->MoveToEnd();
    if (type == PageType::BattlePage)
        HideAllPage();
    page->ShowAction();
    page->Show(datas);
    if (isPopup)
        showStack.push_back(type);
    // The page shown last is the one in front of the player: what it opens goes first.
    if (const Ref<Opens> opens = page->node->Get<Opens>()) {
        std::vector<Opened> first;
        for (const PageType opened : opens->pages)
            first.push_back({type, opened});
        toSendAhead.insert(toSendAhead.begin(), first.begin(), first.end());
        sendsAheadFrom = Time::FrameCount() + kFramesBeforeSendingAhead;
    }
    callBack();
}

void UIManager::Prefetch(PageType type) const
{
    std::vector<Sprite> sprites;
    if (const Ref<BasePage> page = FindPage(type))
        ResMgr::AddSpritesShown(*page->node, sprites);
    else if (const Prefab prefab = Prefab::Load("Prefabs/UI/" + NameOf(type)))
        ResMgr::AddSpritesShown(*prefab.BuildApart(), sprites);
    // Nothing waits for it: it may not be opened at all.
    Rendering::Prefetch(sprites, false);
}

void UIManager::LoadPage(PageType type, bool isPopup, const Args& datas)
{
    const Prefab prefab = Prefab::Load("Prefabs/UI/" + NameOf(type));
    if (!prefab)
        return;
    CreatePage(prefab);
    isPopup ? ShowDialog(type, datas) : ShowPage(type, datas);
}

void UIManager::HidePage(PageType type, bool /*isPopup*/, Action callBack)
{
    const Ref<BasePage> page = FindPage(type);
    if (!page)
        return;
    page->HideAction([page, callBack] {
        page->node->MoveToIndex(0);
        callBack();
        page->Hide();
    });
}

void UIManager::HideDialog(PageType type)
{
    HidePage(type, true, [this] { PutDimMaskBehindTopDialog(); });
    Game::msgCenter->PostMessage(MsgEventDefine::MsgOpenOrCloseDialog, {false, type});
    if (showStack.empty())
        FadeOutDimMask();
}

void UIManager::Popup()
{
    if (!showStack.empty())
        Close(showStack.back());
}

void UIManager::Close(PageType type)
{
    const auto found = std::find(showStack.rbegin(), showStack.rend(), type);
    if (found == showStack.rend())
        return;
    showStack.erase(std::next(found).base());
    HideDialog(type);
}

void UIManager::HideAllPage()
{
    while (!showStack.empty()) {
        const PageType top = showStack.back();
        showStack.pop_back();
        HidePage(top);
    }
    // With the stack empty no tap would ever close it, and it would swallow every touch on the map.
    FadeOutDimMask();
}

void UIManager::OnClickPop()
{
    if (Time::FrameCount() - showDialogLastFrame > kFramesBeforeMaskCloses)
        Popup();
}

// A mask that is still fading out behind the last dialog is brought back, or the new one would be left without.
void UIManager::ShowDimMask()
{
    const bool isHidden = !dialogBlackMask->node->IsActiveItself();
    if (isHidden) {
        dialogBlackMask->SetColor(Color::White().WithAlpha(0));
        dialogBlackMask->node->SetActive(true);
    }
    if (isHidden || maskFadeOut.IsActive()) {
        maskFadeOut.Kill();
        Tweens::ToAlpha(dialogBlackMask, 1, kMaskFadeInSeconds);
    }
    PutDimMaskBehindTopDialog();
}

void UIManager::FadeOutDimMask()
{
    if (!dialogBlackMask->node->IsActiveItself())
        return;
    maskFadeOut.Kill();
    maskFadeOut = Tweens::ToAlpha(dialogBlackMask, 0, kMaskFadeOutSeconds).OnDone([mask = dialogBlackMask->node] {
        mask->SetActive(false);
    });
}

// The dialog is looked up, not taken to be the last child: a page may have been shown over it since.
void UIManager::PutDimMaskBehindTopDialog()
{
    if (showStack.empty())
        return;
    dialogBlackMask->node->MoveToEnd();
    dialogBlackMask->node->MoveToIndex(FindPage(showStack.back())->node->IndexInParent());
}

void UIManager::PostNotification(PageType pageType, const Args& datas)
{
    if (IsPageShow(pageType))
        FindPage(pageType)->OnNotification(datas);
}

bool UIManager::IsPageShow(PageType pageType) const
{
    const Ref<BasePage> page = FindPage(pageType);
    return page && page->IsShow();
}

void UIManager::SetIsShowSkillMask(bool isShow)
{
    if (skillMaskTf)
        skillMaskTf->SetActive(isShow);
}

void UIManager::ShowTips(const std::string& desc)
{
    if (desc == showTipsLastDesc && Time::FrameCount() - showTipsLastFrame <= kFramesBetweenEqualTips)
        return;
    showTipsLastDesc = desc;
    showTipsLastFrame = Time::FrameCount();

    if (cacheTips.empty())
        cacheTips.push_back(tips.Make<Tips>(uiRootUpper));
    const Ref<Tips> tip = cacheTips.front();
    cacheTips.erase(cacheTips.begin());
    tip->ShowTips(desc, [self = Ref(this)](Ref<Tips> idle) { self->cacheTips.push_back(idle); });
}

void UIManager::ShowUnLockTips(const std::string& strName, const std::string& strDesc, Vec2 position)
{
    if (unLockTips->IsRepeatShowSomeInfo(strName)) {
        unLockTips->Hide();
        return;
    }
    unLockTips->Show(strName, strDesc);
    unLockTips->node->SetPosition(position);
}

void UIManager::HideUnLockTips(bool runAction)
{
    runAction ? unLockTips->HideAction() : unLockTips->Hide();
}

Tween UIManager::MoveCloud(int index, Vec2 to, float seconds)
{
    return Tweens::ToLocalPosition(tranClouds->Child(index), to, seconds).SetEasing(Ease::Linear);
}

void UIManager::SetCloudsActive(bool isActive)
{
    for (const Ref<Node>& cloud : tranClouds->Children())
        cloud->SetActive(isActive);
    cloudShield->SetActive(isActive);
}

bool UIManager::AreCloudsOut() const
{
    return tranClouds->Child(0)->IsActiveItself();
}

void UIManager::OpenCloudEffect(Action callBack)
{
    if (!GuideMgr::IsOnGuide())
        Game::sceneCameraControl->SetEnabled(true);
    MoveCloud(2, tranClouds->Child(2)->LocalPosition() - kCloudTravel, kOpenFrontSeconds);
    MoveCloud(0, tranClouds->Child(0)->LocalPosition() - kCloudTravel, kOpenSeconds);
    MoveCloud(1, tranClouds->Child(1)->LocalPosition() + kCloudTravel, kOpenSeconds).OnDone([this, callBack] {
        SetCloudsActive(false);
        callBack();
    });
}

void UIManager::CloseCloudEffect(Action callBack)
{
    SetCloudsActive(true);
    MoveCloud(0, cloudPos1, kCloseSeconds);
    MoveCloud(2, cloudPos3, kCloseFrontSeconds);
    MoveCloud(1, cloudPos2, kCloseSeconds).OnDone([callBack] {
        Log::Debug("CloseCloudEffect 动作播放完成");
        callBack();
    });
    Game::sceneCameraControl->SetEnabled(false);
}

// Closing the closed clouds once more is the wait in which the pages that are left fade out. From when they cover the
// world until they open, what it draws is sent ahead and left out of its pictures until it is at hand; they open once
// a picture of what they hide has been drawn and all that it needs is decoded and written, so that its first picture
// in sight writes none of it.
void UIManager::SwitchBehindClouds(Action leave, Action prepare, Action arrive)
{
    // The clouds come first: making room for what they hide, which is sent ahead, drops none of their sheets.
    std::vector<Sprite> clouds;
    for (const Ref<Node>& cloud : tranClouds->Children())
        ResMgr::AddSpritesShown(*cloud, clouds);
    Rendering::Prefetch(clouds);
    CloseCloudEffect([=, this] {
        leave();
        HidePage(PageType::TopBarPage);
        Rendering::HideWorld(true);
        CloseCloudEffect([=, this] {
            prepare();
            WhenDrawnHidden(Time::FrameCount(), [=, this] {
                Rendering::HideWorld(false);
                OpenCloudEffect(arrive);
            });
        });
    });
}

// A picture drawn after the frame `since` has sent ahead what the hidden world lacks.
void UIManager::WhenDrawnHidden(int since, Action then)
{
    if (Time::FrameCount() > since)
        return WhenPrefetched(then);
    afterPrefetch.push_back([=, this] { WhenDrawnHidden(since, then); });
}

void UIManager::WhenPrefetched(Action then)
{
    if (!Rendering::IsPrefetching())
        return then();
    afterPrefetch.push_back(std::move(then));
}

// No other tap may start anything meanwhile that the answer would then be shown over.
void UIManager::WhenPrefetchedTakingTouches(Action then)
{
    if (!Rendering::IsPrefetching())
        return then();
    cloudShield->SetActive(true);
    afterPrefetch.push_back([this, then = std::move(then)] {
        cloudShield->SetActive(AreCloudsOut());
        then();
    });
}

// A frame that holds costs one look at the sheets on their way, and makes nothing.
void UIManager::Update()
{
    if (Rendering::IsPrefetching())
        return;
    if (afterPrefetch.empty())
        return SendOpenedAhead();
    // One that these ask for while new sheets are on their way waits for those in turn.
    for (const Action& then : std::exchange(afterPrefetch, {}))
        then();
}

// One page a time, and none that has been built already, whose sheets its first showing brought in.
void UIManager::SendOpenedAhead()
{
    while (!toSendAhead.empty() && Time::FrameCount() >= sendsAheadFrom) {
        const Opened next = toSendAhead.front();
        toSendAhead.erase(toSendAhead.begin());
        if (IsPageShow(next.opener) && !FindPage(next.page)) {
            Prefetch(next.page);
            return;
        }
    }
}

void UIManager::GotoFight()
{
    if (!StageGroupCfgMgr::Instance().GetDataByID(Game::user->StageGroup())) {
        ShowTips(Localization::Get("Campaign_finished"));
        return;
    }
    // Decoded while the clouds close, the map's grounds and units are at hand when it is built behind them; those that
    // its first picture draws get their rooms as it is drawn behind them, and the others, out of sight, are not loaded.
    Rendering::Prefetch(IslandManager::GroundsOf(Game::user->StageGroup()), false);
    Rendering::Prefetch(IslandManager::LooksOf(Game::user->StageGroup()), false);
    const auto leaveCity = [this] {
        Game::mainCityMgr->HideMainCityPlatform();
        HidePage(PageType::MainCityPage);
    };
    const auto buildMap = [] { Game::islandMgr->InitStageGroupId(Game::user->StageGroup()); };
    SwitchBehindClouds(leaveCity, buildMap, [this] { ShowMapPage(); });
}

// A group that has not been entered yet opens with its task.
void UIManager::ShowMapPage()
{
    const Action showHome = [] { Game::uiMgr->ShowPage(PageType::HomePage); };
    if (Game::user->IndexPos() == UserData::kNoCamp && Game::user->StageGroup() > 1)
        ShowDialog(PageType::StageTaskPage, {StageTaskPage::Param{Game::user->StageGroup(), false, showHome}});
    else
        showHome();
}

void UIManager::GotoMainCity()
{
    // The city's textures may have been dropped while the map was shown.
    Rendering::Prefetch(MainCityPlatformView::Grounds(), false);
    Rendering::Prefetch(Sprite::LoadAll(ResMgr::mainCityBuilding), false);
    const auto leaveMap = [this] {
        ShowCityInPlaceOfMap();
        HidePage(PageType::HomePage);
    };
    SwitchBehindClouds(leaveMap, nullptr, [this] { ShowPage(PageType::MainCityPage); });
}

void UIManager::ShowCityInPlaceOfMap()
{
    Game::sceneCameraControl->MoveToPosition(0, 0, 0, nullptr, true);
    Game::sceneCameraControl->ScaleToNormal(0, nullptr, true);
    Game::islandMgr->SetIsShowPlatforms(false);
    Game::mainCityMgr->ShowMainCityPlatform();
}
