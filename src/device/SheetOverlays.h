#pragma once

#include "device/Overlays.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// The desktop's overlays: the templates under "Prefabs/Services", laid over the whole game.
class SheetOverlays : public Overlays {
public:
    bool ShowVideo(float seconds, Action onWatched, Action onClosed) override;
    bool ShowPurchase(const Product& product, Callback<bool> onAnswer) override;
};

// Stands for an advertiser's video: it counts down to the reward, and can be closed at any time.
class VideoPlaceholder : public Component {
public:
    void Bind(Binder& bind) override;
    void Play(float seconds, Action watched, Action closed);

private:
    void Update() override;
    void ShowProgress();
    void OnClickClose();

    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Node> whilePlaying;
    Ref<Node> whenWatched;

    float totalSeconds = 0;
    float secondsLeft = 0;
    Action onWatched;
    Action onClosed;
};

// Stands for the store's payment sheet: it shows the price, says that nothing is charged, and asks.
class PurchaseSheet : public Component {
public:
    void Bind(Binder& bind) override;
    void Ask(const Product& product, Callback<bool> answered);

private:
    void Answer(bool buys);

    Ref<Text> price;
    Callback<bool> onAnswer;
};
