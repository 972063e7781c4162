// Text that the player types or pastes into a field: here the player's name, which is saved and shown. Control
// bytes of the input stand for the editing keys, and the rest is typed as it comes, a frame for each run.

#include "engine/input/Input.h"
#include "fuzz/support/Fuzzing.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"

#include <array>

namespace {

constexpr std::array kKeys{Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::SelectAll};
// Each input starts from the same name.
constexpr const char* kName = "Player";

void TypeAndShow(Driver& driver, std::string& typed)
{
    if (!typed.empty())
        Input::Type(std::exchange(typed, ""));
    driver.RunFrames();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Driver& driver = Fuzzing::OnHomePage();
    Game::user->SetPlayerName(kName);
    Fuzzing::Play("open ChangeNamePage\ntap ChangeNamePage/nameField");
    std::string typed;
    for (const std::uint8_t byte : Fuzzing::Text(data, size)) {
        if (byte >= kKeys.size()) {
            typed.push_back(static_cast<char>(byte));
            continue;
        }
        TypeAndShow(driver, typed);
        Input::PressKey(kKeys[byte]);
    }
    TypeAndShow(driver, typed);
    Fuzzing::Play("tap ChangeNamePage/confirm\nwait 1");
    while (Game::uiMgr->GetPopupCount() > 0) {
        Game::uiMgr->Popup();
        driver.RunFrames();
    }
    return 0;
}
