// The player's two inventories, opened from the top bar: the hero roster
// and the item list, with the windows they lead to (a hero's details, the
// dismissal question, the class-up celebration and a material's details).
#pragma once

namespace cw {

class MenuWindow;
class World;

// "heroroster" and "itemmenu": the list of heroes or of found materials.
void item_hero_roster_menu_spawn(World& w, MenuWindow& menu);
// "heroinfo" and "iteminfo": the details of hero or material `buttonnumber`.
void info_menu_spawn(World& w, MenuWindow& menu);
// "dismissconfirm": the no and OK buttons of the small window.
void dismiss_confirm_spawn(World& w, MenuWindow& menu);
// "classup": the celebration after a class-up.
void classup_menu_spawn(World& w, MenuWindow& menu);

}  // namespace cw
