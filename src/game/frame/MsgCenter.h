#pragma once

#include "engine/core/Args.h"
#include "engine/core/SafeList.h"
#include "engine/scene/Component.h"
#include "game/frame/MsgEventDefine.h"

#include <map>

class MsgCenter;

struct MsgEvent {
    Ref<MsgCenter> sender;
    std::string name;
    Args datas;
};

// The bus on which data managers and controls announce changes by name. A post returns when every observer has run.
//
// A handler is a bound method (BIND_HANDLERS) that bears the message's name and takes a `const MsgEvent&` or nothing.
// It is called on every component of the observer's node that has one, active or not.
class MsgCenter : public Component {
public:
    Ref<MsgCenter> Init();

    void AddMessage(Ref<Component> observer, const std::string& name);
    void RemoveMessage(Ref<Component> observer, const std::string& name);
    void PostMessage(const std::string& name, Args datas = {});

private:
    std::map<std::string, SafeList<Ref<Component>>> mHashtable;
};
