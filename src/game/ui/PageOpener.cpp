/*
 * Records the page to come back to, hiding the city's, and shows it again on Return.
 */
#include "game/ui/PageOpener.h"

#include "game/frame/Game.h"
#include "game/ui/UIManager.h"

PageOpener PageOpener::Leave()
{
    UIManager& ui = *Game::uiMgr;
    PageOpener opener;
    // A tapped notification can open the shop at any moment.
    if (ui.IsPageShow(PageType::BattlePage) || ui.IsPageShow(PageType::ResultPage) || ui.IsPageShow(PageType::PVPPage))
        return opener;

    // The map's page is the answer whenever the city's is not on show.
    opener.page = ui.IsPageShow(PageType::MainCityPage) ? PageType::MainCityPage : PageType::HomePage;
    if (opener.IsCity())
        ui.HidePage(PageType::MainCityPage);
    return opener;
}

void PageOpener::Return() const
{
    if (page != PageType::None)
        Game::uiMgr->ShowPage(page);
}
