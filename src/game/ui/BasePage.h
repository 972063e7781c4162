#pragma once

#include "engine/core/Args.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class BhvTweenFadeScale;

// What every screen is to the page manager. A page pops in and fades out when its first child has a
// BhvTweenFadeScale; it counts as shown until that fade is over.
class BasePage : public Component {
public:
    virtual void Init();
    virtual void Show(const Args& datas);
    virtual void Hide();
    virtual void OnNotification(const Args& /*datas*/) {}
    virtual void Tick(float /*dt*/) {}
    virtual void ShowAction();
    virtual void ShowActionFinish() {}
    virtual void HideAction(Action callBack);

    bool IsShow() const { return isShow; }

protected:
    Ref<BhvTweenFadeScale> showFadeScale;
    Vec2 initScale{1, 1};
    // Of the last show.
    Args datas;

private:
    void RaiseShield();

    // Over a page that fades out, so that a second tap neither repeats its action nor closes the dialog below.
    Ref<Node> shield;
    bool isShow = false;
};
