#pragma once

#include "engine/core/Enum.h"

// The pages and dialogs. A name is also that of the page's template under "Prefabs/UI/"; some have none.
NAMED_ENUM(PageType, None, DialogMask, HomePage, DrawCardPage, ResultPage, ResPage, SoldiersUpdradePage, HeroPage,
           SetupPage, GMPage, ShopPage, TopBarPage, OpenBoxPage, BattlePage, SoldiersInfoPage, PlayerCampInfoPage,
           BattleInfoPage, ResultInfoPage, StageGroupRewardPage, StageTaskPage, PVPPage, PVPChallengePage,
           PVPPlayerInfoPage, WarTokenPage, RechargePage, SoldiersCampPage, PlayerInfoPage, ChangeNamePage,
           ChangeAvatarPage, PVPPlayerMoreInfoPage, HeroRevivePage, WarTokenBuyPage, SoldiersUpdradeFinishPage,
           PromptPage, AirDropPage, DailyRewardPage, ShowRewardPage, ShowStageBoxRewardPage, MainCityPage,
           BuildingUpgradePage, BuildingInfoPage, BuildingUpgradeDescPage, SkillUpgradeDescPage, BankPage,
           BuildingUpgradeFinishPage, TestEditorPage, TestSelectStageGroupPage);

// The first datum of most notifications that are pushed into a shown page.
NAMED_ENUM(UINotifyType, None, HomeTaskAction, HomeHideAirDropBtn, ClickRechargeBoxItem, ClickSoldiersCampDownItemInfo,
           RechargeShowReward, CloseSoldiersInfoPage, BattlePageHideBottomBtns, BattlePageShowSummonHand);
