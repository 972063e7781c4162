/*
 * Keeps a lookup from guide type and sub id to the targets of the scene, and drives the step that
 * is bound to a target. Registering makes a target findable and lets a waiting step bind to it.
 * From then on a check late in the frame scrolls it into view and asks GuideMgr to show the step,
 * and later to end it. The hooks that report the step's progress keep the flags that these checks
 * read.
 */
#include "game/guide/GuideTypeRegister.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSpace.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideTools.h"
#include "game/guide/StepCustom.h"
#include "game/ui/behaviours/ButtonExpand.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(GuideTypeRegister);

const StaticReset GuideTypeRegister::reset(Lifetime::Scene, type2RectTfDict, type2MultyRectTfDict);

namespace {

// Only targets that take taps anyway get one: a listener on a mere marker would keep touches from the map under it.
class TapListener : public Component, public PointerListener {
    void OnTap(const PointerEvent&) override { Get<GuideTypeRegister>()->OnTapped(); }
};

template <class Key>
Ref<GuideTypeRegister> FindIn(const std::map<Key, Ref<GuideTypeRegister>>& targets, Key key)
{
    const auto found = targets.find(key);
    return found == targets.end() ? nullptr : found->second;
}

// Those whose content holds it; a node beside a content does not move with it.
template <class Visit>
void ForEachListAround(const Node& node, Visit visit)
{
    // The path holds the node and the ancestors passed so far. A content that holds the node is on
    // it by the time its list is reached; for a scrollbar beside the content it is not, and the
    // list is skipped.
    std::vector<const Node*> path{&node};
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<ScrollRect> list = above->Get<ScrollRect>();
        if (list && list->content && std::ranges::find(path, list->content.Get()) != path.end())
            visit(*list);
        path.push_back(above.Get());
    }
}

} // namespace

void GuideTypeRegister::Bind(Binder& bind)
{
    BIND_FIELDS(isSingle, isAutoRegiterOnStart, type, IsEndBlockTouch, delayShowTime, handType, handPosOffset,
                isClickAnywhereEnd);
}

void GuideTypeRegister::OnStart()
{
    if (isAutoRegiterOnStart)
        Register();
    isButton = static_cast<bool>(Get<ButtonExpand>());
    if (const auto graphic = Get<Graphic>(); isButton || (graphic && graphic->touchTarget))
        node->Add<TapListener>();
}

Ref<GuideTypeRegister> GuideTypeRegister::GetTypeRegister(GuideType type, int subId)
{
    const auto target = subId == 0 ? FindIn(type2RectTfDict, type) : FindIn(type2MultyRectTfDict[type], subId);
    if (!target && (type != GuideType::None || subId != 0))
        Log::Warning("引导类型可能没有注册=>" + NameOf(type) + (subId == 0 ? "" : ToText(subId)));
    return target;
}

void GuideTypeRegister::Register()
{
    // Taking itself out first drops the entry under an old sub id, and keeps a second call from
    // being reported as a duplicate.
    DeRegister();
    custom = Get<StepCustom>();
    isSingle ? RegisterAsSingle() : RegisterAsOneOfMany();
    // The current step may have come up before its target was registered, so it is bound now.
    if (GuideMgr::IsGuiding(type, subId))
        GuideMgr::SetStep();
}

void GuideTypeRegister::RegisterAsSingle()
{
    if (!FindIn(type2RectTfDict, type)) {
        type2RectTfDict[type] = this;
        return;
    }
    Log::Warning("引导类型重复注册当前=>" + NameOf(type));
    Log::Warning("引导类型重复注册已注册=>" + NameOf(type));
}

void GuideTypeRegister::RegisterAsOneOfMany()
{
    // A custom step dictates the sub id, and a later target with the same one replaces the
    // earlier. Without it the first free number from 1 is taken: with 1 and 2 in use, this becomes
    // 3.
    auto& targets = type2MultyRectTfDict[type];
    subId = custom ? custom->GetSubId() : 1;
    while (!custom && targets.contains(subId))
        ++subId;
    targets[subId] = this;
}

void GuideTypeRegister::DeRegister()
{
    // Compares the target and not the key, as subId may have changed since, and a duplicate that
    // was refused must not remove the one in place.
    const auto isThis = [this](const auto& entry) { return entry.second.Get() == this; };
    std::erase_if(type2RectTfDict, isThis);
    std::erase_if(type2MultyRectTfDict[type], isThis);
}

// Late, so that what pages and the battle did in this frame is seen. Each call may end the step.
void GuideTypeRegister::AfterUpdate()
{
    // A list's cell has been filled with another unit.
    if (!isSingle && custom && custom->GetSubId() != subId)
        Register();
    // Holds on to the step, because OnStepEnd clears data while the step may still be needed
    // below.
    const std::shared_ptr<const GuideStepData> step = data;
    if (!GuideMgr::IsGuidingStep(step.get()) || step->subTypeId != subId)
        return;
    if (IsStepCanStart()) {
        BringIntoView();
        if (IsInView())
            GuideMgr::ShowStep(type, subId);
    }
    if (custom && custom->IsStepCanEnd(*step))
        GuideMgr::EndStep(type, subId);
    if (isClickAnywhereEnd && isShowFinished && GuideTools::HasTouchBegun())
        GuideMgr::EndStep(type, subId);
}

bool GuideTypeRegister::IsInView() const
{
    bool isInView = GuideMgr::IsOnScreen(*this);
    ForEachListAround(*node, [&](const ScrollRect& list) { isInView = isInView && list.IsBroughtIntoView(*node); });
    return isInView;
}

void GuideTypeRegister::BringIntoView()
{
    ForEachListAround(*node, [this](ScrollRect& list) {
        if (!list.Shows(*node))
            list.BringIntoView(*node);
    });
    // Looked at again after the scrolling, so the hook is for what the lists could not bring into
    // view.
    if (!IsInView())
        TellCustom(&StepCustom::OnOutOfView);
}

void GuideTypeRegister::OnTapped()
{
    if (isShowing && (!custom || custom->isClickButtonCanEnd))
        GuideMgr::EndStep(type, subId);
}

bool GuideTypeRegister::IsStepCanStart() const
{
    // Once started, a step does not start again until OnStepEnd or OnStepWithdrawn clears the
    // flag.
    return !isShowing && (!custom || (data && custom->IsStepCanStart(*data)));
}

void GuideTypeRegister::TellCustom(void (StepCustom::*hook)(const GuideStepData&))
{
    if (const auto step = data; step && custom)
        (*custom.*hook)(*step);
}

void GuideTypeRegister::OnStepWillStart()
{
    isShowFinished = false;
    Log::Debug("OnStepWillStart=>" + (data ? data->id : ""));
    TellCustom(&StepCustom::OnStepWillStart);
}

void GuideTypeRegister::OnStepStart()
{
    isShowing = true;
    TellCustom(&StepCustom::OnStepStart);
}

void GuideTypeRegister::OnBeforeStepShow()
{
    TellCustom(&StepCustom::OnBeforeStepShow);
}

void GuideTypeRegister::OnAfterStepShow()
{
    TellCustom(&StepCustom::OnAfterStepShow);
    // Set last, so that a touch during the show does not end a step with isClickAnywhereEnd.
    isShowFinished = true;
}

void GuideTypeRegister::OnStepEnd()
{
    Log::Debug("OnStepEnd=>" + (data ? data->id : ""));
    TellCustom(&StepCustom::OnStepEnd);
    isShowing = isShowFinished = false;
    data = nullptr;
}

Rect GuideTypeRegister::GetRectRalativeTransform(Ref<Node> mask) const
{
    const Ref<Canvas> canvas = Canvas::Of(*node);
    if (canvas->IsOverlay())
        return UiSpace::RelativeBounds(*mask, *node);

    // On other canvases the bounds are measured in canvas space, and two opposite corners go
    // through world and screen to the mask. The rectangle starts as one corner and grows to take
    // in the other.
    const Rect bounds = UiSpace::RelativeBounds(*canvas->node, *node);
    const auto inMask = [&](Vec2 corner) {
        return mask->WorldToLocal(canvas->WorldToScreen(canvas->node->LocalToWorld(corner)));
    };
    return Rect{inMask(bounds.min)}.Including(inMask(bounds.Max()));
}

Vec2 GuideTypeRegister::PositionIn(const Node& mask) const
{
    return mask.WorldToLocal(Canvas::Of(*node)->WorldToScreen(node->Position()));
}
