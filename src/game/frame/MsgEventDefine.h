#pragma once

// The names of the messages on the bus. A comment gives the data of those that carry any.
namespace MsgEventDefine {

#define MESSAGE(name) inline constexpr const char* name = #name

MESSAGE(MsgGoldMaxOrWoodMaxChanged);
MESSAGE(MsgGoldChanged);
MESSAGE(MsgDiamondChanged);
MESSAGE(MsgWoodChanged);
MESSAGE(MsgChipChanged); // unit id
MESSAGE(MsgMedalChanged);
MESSAGE(MsgDrawCard);
MESSAGE(MsgUpdateStage);
MESSAGE(MsgFlyGoldFinish);
MESSAGE(MsgFlyDiamondFinish);
MESSAGE(MsgSkillSummonSoldiers); // position, the summon flag's node
MESSAGE(MsgSoldiersCountChange);
MESSAGE(MsgClickPlatform); // MsgPlatformData
MESSAGE(MsgClickInvalidZone);
MESSAGE(MsgHeroDie);                    // the hero's skill id
MESSAGE(MsgUpgradeSoldiersOrHero);      // unit id
MESSAGE(MsgUnLockSoldiersOrHero);       // unit id
MESSAGE(MsgRemoveNewSoldiersOrHeroTag); // unit id
MESSAGE(MsgHeroFightingStateChange);
MESSAGE(MsgSoldiersCampChange);           // whether it is of the upper list, the tapped item
MESSAGE(MsgSoldiersUpdradePageClickItem); // the tapped item
MESSAGE(MsgOpenOrCloseDialog);            // whether it opens, PageType
MESSAGE(MsgPlayerNameOrAvatarChanged);    // the avatar item, or nothing
MESSAGE(MsgHeroRevive);                   // hero id
MESSAGE(MsgShakeHomeTopBarIcon);          // prop type
MESSAGE(MsgRefreshNewEnemy);              // unit id
MESSAGE(MsgBattleUnitBoxDeath);           // the box's unit record, its position
MESSAGE(MsgGetResReward);
MESSAGE(MsgWatchVideoAdComplete);
MESSAGE(MsgBuildingUpgrade);         // BuildingType
MESSAGE(MsgBuildingUpgradeFinished); // BuildingType, whether diamonds finished it
MESSAGE(MsgMainBuildingUpgradeFinished);
MESSAGE(MsgBuildingUpgradeCanceled); // BuildingType
MESSAGE(MsgBuildingUpgradeTagRefresh);
MESSAGE(MsgUnLockNewBuilding); // one BuildingType, or the four of the walls or towers
MESSAGE(MsgOnForeground);

#undef MESSAGE

} // namespace MsgEventDefine
