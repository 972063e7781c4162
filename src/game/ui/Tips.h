#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class FadeEffect;
class Image;
class Text;

// A line of text that rises and fades. The page manager pools them.
class Tips : public Component {
public:
    void Bind(Binder& bind) override;
    void ShowTips(const std::string& desc, Callback<Ref<Tips>> callBack);

private:
    Ref<Text> textTips;
    Ref<FadeEffect> fadeTips;
};

// An explanation bubble that pops in, and closes at the next touch anywhere.
class NoteTips : public Component {
public:
    void Bind(Binder& bind) override;
    // Does nothing unless there is one text for each of its labels.
    void ShowTips(const std::vector<std::string>& datas);
    void HideTips();

private:
    void Update() override;

    std::vector<Ref<Text>> textTips;
    Tween tweenScale;
};

// The bubble that tells what a locked element needs.
class UnLockTips : public Component {
public:
    void Bind(Binder& bind) override;
    void Show(const std::string& strName, const std::string& strDesc);
    void HideAction();
    void Hide() { node->SetActive(false); }
    bool IsRepeatShowSomeInfo(const std::string& strName) const;

private:
    Ref<Text> textName;
    Ref<Text> textDesc;
    Ref<Image> imgBg;
    Tween tweenScale;
};
