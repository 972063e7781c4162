#pragma once

#include <string>
#include <vector>

// The reminders that call the player back: scheduled as the game goes to the background, cancelled when it returns.
// Their ids are saved, so that the next run cancels those of a run that was killed.
class GameNotificationsMgr {
public:
    static void Init();
    // Does nothing before Init. `data` comes back from GetLastNotificationData; `number` is not used.
    static void ScheduleNotification(const std::string& title, const std::string& text, float delaySeconds, int number,
                                     const std::string& data);
    static void OnBackground();
    static void OnForeground();
    // The data of the notification that brought the player back, given once; else the empty text.
    static std::string GetLastNotificationData();

private:
    static constexpr const char* channel_id = "quenbrook_gildmarrow";

    static void LoadIds();
    static void SaveIds();
    static void ClearAllNotification();

    static inline bool isInited = false;
    static inline std::vector<int> Ids;
    static const class StaticReset reset;
};
