#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/ui/BasePage.h"
#include "game/ui/PageType.h"

class Image;
class Tips;
class UnLockTips;

// Makes, shows, stacks and hides every screen. Pages stand side by side; dialogs stack over a dim mask and close in
// reverse. It also owns the floating tips, the full-screen masks and the clouds between the map and the city.
class UIManager : public Component {
public:
    void Bind(Binder& bind) override;

    void Init();
    void PreLoadAllPage();
    void Tick(float dt);

    // A page that is shown already, or is still fading out, ignores these.
    void ShowPage(PageType type, const Args& datas = {});
    void ShowDialog(PageType type, const Args& datas = {});
    // Hides the page without its animation first, so that the show is never ignored. Open dialogs stay in front.
    void ShowPageAnew(PageType type);
    // These two leave the stack as it is.
    void HidePage(PageType type, bool isPopup = false, Action callBack = {});
    void HideDialog(PageType type);
    // Closes the top dialog.
    void Popup();
    // Closes that dialog wherever it stands in the stack, for a dialog that closes itself when an animation ends: by
    // then another may have opened over it.
    void Close(PageType type);
    void HideAllPage();
    // For a page that shows only once something else has played out: what its template shows is decoded meanwhile,
    // and its large sheets are loaded, so that its first picture waits for none of them. A page shown has those of
    // the pages that it `Opens` sent ahead while it stays.
    void Prefetch(PageType type) const;

    // Dropped unless the page is shown.
    void PostNotification(PageType pageType, const Args& datas = {});
    bool IsPageShow(PageType pageType) const;
    bool IsTopDialog(PageType type) const { return !showStack.empty() && showStack.back() == type; }
    int GetDialogShowCount() const { return static_cast<int>(showStack.size()); }
    int GetPopupCount() const { return GetDialogShowCount(); }
    PageType CurShowPageType() const { return curShowPageType; }

    template <class T>
    bool IsTopPage() const
    {
        return uiRoot->ChildCount() > 0 && uiRoot->Child(uiRoot->ChildCount() - 1)->Get<T>();
    }

    void ShowBlackMask(bool isShow) { blackMask->SetActive(isShow); }
    void SetIsSwallowBorderEvent(bool swallows) { tranSwallowEvent->SetActive(swallows); }
    void SetIsShowSkillMask(bool isShow);

    void ShowTips(const std::string& desc);
    // Asking for the one that is shown hides it.
    void ShowUnLockTips(const std::string& strName, const std::string& strDesc, Vec2 position);
    void HideUnLockTips(bool runAction);

    void OpenCloudEffect(Action callBack);
    void CloseCloudEffect(Action callBack);
    // From when they start to close until they have opened again.
    bool AreCloudsOut() const;
    // Closes the clouds, leaves what they hide and prepares what comes behind them; opens them on it once what its
    // pictures draw is at hand.
    void SwitchBehindClouds(Action leave, Action prepare, Action arrive);
    // From the city to the map, and back.
    void GotoFight();
    void GotoMainCity();
    // At once, and without touching any page.
    static void ShowCityInPlaceOfMap();
    // At once when nothing sent ahead is still on its way, else in the first frame after it has all come in.
    void WhenPrefetched(Action then);
    // The same for the answer to a tap, and no touch is taken until then.
    void WhenPrefetchedTakingTouches(Action then);

    Ref<Node> canvasRect;
    Ref<Node> uiRoot;
    // Above the pages, for tips and flying rewards.
    Ref<Node> uiRootUpper;
    Ref<Node> uiRootCloudsUpper;

private:
    void Update() override;
    void Show(PageType type, bool isPopup, Action callBack, const Args& datas);
    void LoadPage(PageType type, bool isPopup, const Args& datas);
    Ref<BasePage> CreatePage(const Prefab& prefab);
    Ref<BasePage> FindPage(PageType type) const { return pageDir.Get(NameOf(type)); }
    void ShowDimMask();
    void FadeOutDimMask();
    void PutDimMaskBehindTopDialog();
    void OnClickPop();

    Tween MoveCloud(int index, Vec2 to, float seconds);
    void SetCloudsActive(bool isActive);
    void SendOpenedAhead();
    void WhenDrawnHidden(int since, Action then);
    void ShowMapPage();

    Ref<Node> blackMask;
    Ref<Image> dialogBlackMask;
    Ref<Node> tranSwallowEvent;
    Prefab tips;
    Ref<UnLockTips> unLockTips;
    Ref<Node> tranClouds;
    // Takes the touches while the clouds are out.
    Ref<Node> cloudShield;
    Ref<Node> skillMaskTf;

    OrderedMap<std::string, Ref<BasePage>> pageDir;
    std::vector<Ref<Tips>> cacheTips;
    std::vector<PageType> showStack;
    // Held by WhenPrefetched, in the order asked.
    std::vector<Action> afterPrefetch;
    struct Opened {
        PageType opener;
        PageType page;
    };
    // What the pages shown may open, to be sent ahead while they stay, from that frame on.
    std::vector<Opened> toSendAhead;
    int sendsAheadFrom = 0;
    Tween maskFadeOut;
    // Where the closed clouds stand, within their parent, so that a resized window keeps them in place.
    Vec2 cloudPos1;
    Vec2 cloudPos2;
    Vec2 cloudPos3;
    std::string showTipsLastDesc;
    int showTipsLastFrame = 0;
    int showDialogLastFrame = 0;
    PageType curShowPageType = PageType::None;
};
