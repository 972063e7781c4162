/*
 * Binds a handler for each of the kind's messages and subscribes to them on start; every arrival
 * leads to OnMessage, which by default refreshes with empty datas.
 */
#include "game/home/RedPointBase.h"

#include "engine/scene/Binder.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"

REGISTER_COMPONENT(RedPointBase);

void RedPointBase::Bind(Binder& bind)
{
    BIND_REQUIRED(objRedPoint);
    for (const char* message : Messages())
        bind.Add(Handler::Of<&RedPointBase::OnMessage>(message));
}

void RedPointBase::OnStart()
{
    for (const char* message : Messages())
        Game::msgCenter->AddMessage(this, message);
}
