#include "screens/rewards/templates.h"

#include "screens/rewards/coin_controller.h"
#include "screens/rewards/info_controller.h"
#include "screens/rewards/reward_controller.h"
#include "screens/rewards/rewards_controller.h"
#include "screens/rewards/stars_controller.h"

void AddRewardsTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Rewards", BuildRewards);
    resources.AddTemplate("Prefabs/Scene/Coin", BuildCoin);
    resources.AddTemplate("Prefabs/000Simple/Reward", BuildReward);
    resources.AddTemplate("Prefabs/001Advanced/Info", BuildInfo);
    resources.AddTemplate("Prefabs/999Misc/Camera Stars", BuildStars);
    resources.AddTemplate("Prefabs/999Misc/Star", BuildStar);
}
