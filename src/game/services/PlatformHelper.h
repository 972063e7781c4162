#pragma once

#include "engine/scene/Component.h"
#include "game/services/IAdInterface.h"

class BackupAdSource;

// Ads and analytics for a scene that has no services: every ad succeeds at once, and nothing is logged.
class PlatformHelper : public Component {
public:
    virtual void ShowVideoAd(const std::string& /*placement*/, ShowVideoAdCallBack onResult)
    {
        onResult(kVideoRewarded);
    }
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameters*/) {}
    virtual bool IsLoaded() const { return true; }
    virtual void ShowIad(const std::string& /*placement*/, Callback<bool> onResult) { onResult(true); }
    virtual bool IsIadLoaded() const { return true; }
};

// Logs events whose parameters are one text, as PlatformManager does.
class ServiceAnalytics : public Component {
public:
    void LogEvent(const std::string& name, const std::string& parameters);
};

// Gives its scene the backup ad source, and hands its work to that and to the event service.
class ServicePlatformHelper : public PlatformHelper {
public:
    void ShowVideoAd(const std::string& placement, ShowVideoAdCallBack onResult) override;
    void LogEvent(const std::string& name, const std::string& parameters) override;
    bool IsLoaded() const override;
    void ShowIad(const std::string& placement, Callback<bool> onResult) override;
    bool IsIadLoaded() const override;

private:
    void OnStart() override;

    Ref<BackupAdSource> backupAdSource;
    Ref<ServiceAnalytics> serviceAnalytics;
};
