#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/rules/PropType.h"

#include <string>

class Image;
class Node;
class Sprite;
class Text;

// Icons, avatars, prompts and materials that many screens show alike.
namespace Global {

Sprite GetPropIcon(int propId, PropIconType iconType = PropIconType::Normal);

// These three show a unit at its native size, and do nothing without an image. The first takes the large picture
// of an art name, the others the icon.
void SetSoldiersIcon(Ref<Image> image, const std::string& res);
void SetSoldiersIcon(Ref<Image> image, int id);
void SetSoldiersIconByRes(Ref<Image> image, const std::string& res);

void SetUserPhoto(Ref<Image> image, const std::string& avatar);
// With native priority the chosen avatar goes before the account's photo.
void SetPlayerAvatar(Ref<Image> image, bool isNativePriority = true);
// The saved avatar's name, or the one shown in its place while none is saved.
std::string GetPlayerAvatarName();
std::string GetPlayerName();

// Asks with a cancel and a confirm button. The cancel callback also hears, with false, of any other closing.
void ShowNormalPrompt(const std::string& text, Callback<bool> onConfirm, Callback<bool> onCancel = nullptr);
float CalculateLengOfText(const std::string& text, const Text& label);
// On the node's own image, and on those of the whole subtree.
void ChangeImageMaterial(Ref<Node> node, Material material);
void ChangeImagesMaterial(Ref<Node> node, Material material);

namespace detail {
// Loads the icons of the reward kinds. Init calls it.
void LoadPropIcons();
} // namespace detail

} // namespace Global
