#pragma once

#include "engine/core/OrderedMap.h"
#include "game/frame/Singleton.h"
#include "game/rules/PropType.h"
#include "game/services/RechargeData.h"

#include <any>
#include <cstdint>
#include <optional>

// The shop's catalogue, the rolls that turn a box or a gift into rewards, and the goods of the day.
class RechargeDataMgr : public Singleton<RechargeDataMgr> {
public:
    // The price of each of the day's chips.
    static constexpr int spendDiamondCount = 100;
    // The heroes that the middle and the large box can bring.
    static inline const std::vector<int> box2HeroIds{110, 120, 130, 140, 150, 160, 180, 190, 210};
    static inline const std::vector<int> box3HeroIds{190, 200, 210, 220, 140, 150, 170, 120};

    const std::vector<RechargeData> rechargeDataList;
    const std::vector<RechargeData> freeDataList;

    RechargeDataMgr();

    const std::vector<GiftData>& GetBoxDatas() const { return boxDatas; }
    // Without the starter gift, once that was bought.
    const std::vector<GiftData>& GetGiftDatas();
    const GiftData& GetWarTokenReward() const { return warTokenReward; }

    // Nothing for what is no box.
    std::optional<std::vector<RewardInfo>> GetBoxRewards(const GiftData& box) const;
    std::vector<RewardInfo> GetGiftRewards(const GiftData& gift) const;

    // Draws with repetition.
    static std::vector<int> GetIdRandomCount(const std::vector<int>& ids, int count);
    // How often each id occurs.
    static OrderedMap<int, int> FomatChipInfoNum(const std::vector<int>& ids);
    // Those that the player does not have.
    static std::vector<int> CheckHeroLock(const std::vector<int>& heroIds);

    // The free good, a RechargeData, and then a CommonPram {unit, count} for each chip offer. An index below is a
    // place in this list.
    std::vector<std::any> GetDailyGoodsDatas();
    void RefreshDailyGoodsDatas();
    std::int64_t GetRefreshDailyGoodsCountDown() const;
    bool IsCanBuyDailyGoods(int index) const;
    // Charges and grants a chip offer, but only marks the free good as taken: the shop's page pays that.
    void BuyDailyGoods(int index);
    // -1 before the daily gift was ever bought.
    std::int64_t GetDailyGiftCountdown() const;

private:
    std::vector<GiftData> giftData;
    const std::vector<GiftData> boxDatas;
    const GiftData warTokenReward;
};
