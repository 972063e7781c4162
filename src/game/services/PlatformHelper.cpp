/*
 * Forwards ad and event requests to two components that OnStart adds to the same node. Until
 * OnStart has run, both references are empty: the questions answer false and events are dropped.
 */
#include "game/services/PlatformHelper.h"

#include "engine/scene/Binder.h"
#include "game/services/BackupAdSource.h"
#include "game/services/PlatformManager.h"

REGISTER_COMPONENT(PlatformHelper);
REGISTER_COMPONENT(ServicePlatformHelper);

void ServiceAnalytics::LogEvent(const std::string& name, const std::string& parameters)
{
    PlatformManager::LogEvent(name, parameters);
}

void ServicePlatformHelper::OnStart()
{
    backupAdSource = node->Add<BackupAdSource>();
    serviceAnalytics = node->Add<ServiceAnalytics>();
}

void ServicePlatformHelper::ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onResult)
{
    // With no source, onResult is dropped without being called, so a caller that waits for an
    // answer has to ask IsLoaded first.
    if (backupAdSource)
        backupAdSource->ShowVideoAd(placement, std::move(onResult));
}

void ServicePlatformHelper::LogEvent(const std::string& name, const std::string& parameters)
{
    if (serviceAnalytics)
        serviceAnalytics->LogEvent(name, parameters);
}

bool ServicePlatformHelper::IsLoaded() const
{
    return backupAdSource && backupAdSource->IsLoaded();
}

void ServicePlatformHelper::ShowIad(const std::string& placement, Callback<bool> onResult)
{
    if (backupAdSource)
        backupAdSource->ShowIad(placement, std::move(onResult));
}

bool ServicePlatformHelper::IsIadLoaded() const
{
    return backupAdSource && backupAdSource->IsIadLoaded();
}
