#pragma once

#include "framework/ui/docview/ZyrMenu.h"

// The modules register the menus and toolbars of their windows under their ids; the shell's windows load them
// by id beside the shell's own. An id has one menu and one toolbar: a second registration throws, naming both
// registrants.
void ZyrRegisterMenu(int nMenuId, CZyrMenu menu);
void ZyrRegisterToolBar(int nToolBarId, CZyrToolBar buttons);
// The registered resource of the id; empty for an id without one.
CZyrMenu ZyrFindMenu(int nMenuId);
CZyrToolBar ZyrFindToolBar(int nToolBarId);
