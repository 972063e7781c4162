/*
 * Keeps a list of observers under each message name. A post packs its data into one event and
 * hands it to each observer's node, where the handlers of that name run.
 */
#include "game/frame/MsgCenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

Ref<MsgCenter> MsgCenter::Init()
{
    mHashtable.clear();
    return this;
}

void MsgCenter::AddMessage(Ref<Component> observer, const std::string& name)
{
    if (name.empty()) {
        Log::Error("传入名称错误");
        return;
    }
    SafeList<Ref<Component>>& observers = mHashtable[name];
    // A component listed twice under one name would have its node called twice for each post.
    if (!observers.Contains(observer))
        observers.Add(observer);
}

void MsgCenter::RemoveMessage(Ref<Component> observer, const std::string& name)
{
    if (const auto found = mHashtable.find(name); found != mHashtable.end())
        found->second.Remove(observer);
}

void MsgCenter::PostMessage(const std::string& name, Args datas)
{
    const auto found = mHashtable.find(name);
    if (found == mHashtable.end())
        return;

    const std::any event = MsgEvent{this, name, std::move(datas)};
    found->second.ForEach([&](const Ref<Component>& observer) {
        if (observer)
            SendToNode(*observer->node, found->first, event);
    });
    // References found empty are skipped in the walk and dropped only after it, so a list sheds
    // them even where RemoveMessage was not called.
    found->second.Remove(nullptr);
}
