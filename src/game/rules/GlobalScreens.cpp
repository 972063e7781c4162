/*
 * Puts icons, avatars, names, prompts and materials on the screen for the other pages. Unit icons
 * pass through ShowAtNativeSize, while avatars keep the size of their image. The player's picture
 * and name follow the same idea: the user's own choice, the account's data and a built-in default
 * stand in for one another. The prop icons are cached here and shared by the calls to GetPropIcon.
 */
#include "game/rules/GlobalScreens.h"

#include "engine/core/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/PropIcons.h"
#include "game/frame/ResMgr.h"
#include "game/net/NetUtils.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/PromptData.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kUnitPictureRoot = "Textures/UI/Soldiers/";
constexpr const char* kDefaultAvatar = "1";
constexpr const char* kDefaultPlayerName = "Player98782";

std::shared_ptr<const PropIcons> propIcons;
// After a reset the cache is empty, and LoadPropIcons or the next GetPropIcon fills it again.
const StaticReset reset{Lifetime::Run, propIcons};

void ShowAtNativeSize(Image& image, Sprite sprite)
{
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
}

void ShowAccountPhoto(Ref<Image> image, const std::string& fallbackAvatar)
{
    // The photo may arrive after the caller has returned, so the image reference and the name are
    // captured by value. The image is tested when the answer comes, and an empty photo falls back
    // to the avatar.
    NetUtils::GetHeadSprite([image, fallbackAvatar](const Sprite& photo) {
        if (image)
            image->SetSprite(photo ? photo : ResMgr::GetAvatarSprite(fallbackAvatar));
    });
}

} // namespace

void Global::detail::LoadPropIcons()
{
    propIcons = ResMgr::GetPropIcons();
}

Sprite Global::GetPropIcon(int propId, PropIconType iconType)
{
    // Loads on demand for a caller that comes before Global::Init. If there are still no icons,
    // the result is an empty sprite.
    if (!propIcons)
        propIcons = ResMgr::GetPropIcons();
    return propIcons ? propIcons->GetIcon(propId, iconType) : Sprite();
}

void Global::SetSoldiersIcon(Ref<Image> image, const std::string& res)
{
    if (image)
        ShowAtNativeSize(*image, ResMgr::LoadSprite(kUnitPictureRoot + res));
}

void Global::SetSoldiersIcon(Ref<Image> image, int id)
{
    // Without an image the lookup is skipped, and without a row the image keeps its present
    // sprite.
    if (const SoldiersCfg* cfg = image ? GetSoldiersCfg(id) : nullptr)
        SetSoldiersIconByRes(image, cfg->res);
}

void Global::SetSoldiersIconByRes(Ref<Image> image, const std::string& res)
{
    if (image)
        ShowAtNativeSize(*image, ResMgr::GetSoliderIcon(res));
}

void Global::SetUserPhoto(Ref<Image> image, const std::string& avatar)
{
    image->SetSprite(ResMgr::GetAvatarSprite(avatar));
}

void Global::SetPlayerAvatar(Ref<Image> image, bool isNativePriority)
{
    const std::string& chosen = Game::user->PlayerAvatar();
    const std::string avatar = GetPlayerAvatarName();
    // The chosen avatar is shown at once when there is no account photo, or when it has priority
    // and has been set. Otherwise the photo is requested, with the avatar as its fallback.
    if (NetUtils::UserPhoto().empty() || (isNativePriority && !chosen.empty())) {
        SetUserPhoto(image, avatar);
        return;
    }
    // Reached with priority only if no avatar was chosen. The old sprite is cleared so that it
    // doesn't show while the photo is on its way.
    if (isNativePriority)
        image->SetSprite(nullptr);
    ShowAccountPhoto(image, avatar);
}

std::string Global::GetPlayerAvatarName()
{
    const std::string& chosen = Game::user->PlayerAvatar();
    return chosen.empty() ? kDefaultAvatar : chosen;
}

std::string Global::GetPlayerName()
{
    // The name set in the game comes first, then the account's name, then the default, so the
    // result is not empty.
    if (!Game::user->PlayerName().empty())
        return Game::user->PlayerName();
    return NetUtils::UserName().empty() ? kDefaultPlayerName : NetUtils::UserName();
}

void Global::ShowNormalPrompt(const std::string& text, Callback<bool> onConfirm, Callback<bool> onCancel)
{
    // Both callbacks are stored in the button data, and cancel is passed first in the list. The
    // flag isCancelBtn marks which of the two it is.
    const PromptBtnInfo cancel{.btnColor = PromptBtnColor::Green,
                               .btnDesc = Localization::Get("common_btn_8"),
                               .callBack = onCancel,
                               .isCancelBtn = true};
    const PromptBtnInfo confirm{
        .btnColor = PromptBtnColor::Blue, .btnDesc = Localization::Get("common_btn_1"), .callBack = onConfirm};
    Game::uiMgr->ShowDialog(PageType::PromptPage, Args{PromptData(text, {cancel, confirm})});
}

float Global::CalculateLengOfText(const std::string& text, const Text& label)
{
    return label.MeasureWidth(text);
}

void Global::ChangeImageMaterial(Ref<Node> node, Material material)
{
    // Touches the node's own image only, and does nothing if it has none.
    if (const Ref<Image> image = node->Get<Image>())
        image->SetMaterial(material);
}

void Global::ChangeImagesMaterial(Ref<Node> node, Material material)
{
    // Covers the images of the whole subtree, so a button's icons change along with its
    // background. Passing the default material undoes an earlier change.
    for (const Ref<Image>& image : node->GetAllInSubtree<Image>())
        image->SetMaterial(material);
}
