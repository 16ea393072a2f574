#pragma once

#include "framework/ui/docview/ZyrMenu.h"

#include <span>

// The modules register the menus and toolbars of their windows under their ids; the shell's windows load them
// by id beside the shell's own. An id has one menu and one toolbar: a second registration throws, naming both
// registrants.
void ZyrRegisterMenu(int nMenuId, CZyrMenu menu);
void ZyrRegisterToolBar(int nToolBarId, CZyrToolBar buttons);
// The registered resource of the id; empty for an id without one.
CZyrMenu ZyrFindMenu(int nMenuId);
CZyrToolBar ZyrFindToolBar(int nToolBarId);

// The variants of a menu that shows an entry, as bits: a menu built in variants (a product's editions) shows the
// entries that name its variant.
inline constexpr unsigned kZyrEveryMenuVariant = ~0u;

// An entry of a place of a menu the shell makes (a popup of the main window's menu), given by the shell or a module:
// its order among the place's entries (lowest first, whoever gives them), its command and text; a separator has
// neither; a popup has its text and the place whose entries it holds. It shows in the variants it names.
struct SZyrMenuEntry
{
    int place;
    int order;
    int id = 0;
    const char16_t* text = nullptr;
    int popup = 0;
    unsigned variants = kZyrEveryMenuVariant;
};
// The entries of one registrant, registered once by its entry point; an order of a place, or a command, that an
// entry holds already throws, naming both registrants, and the entries before it stand.
void ZyrRegisterMenuEntries(std::span<const SZyrMenuEntry> entries);
// The entries of the place that the variant shows, in their order, each popup with its place's entries; none while
// nothing gives the place an entry.
CZyrMenu ZyrMenuEntries(int place, unsigned variant = kZyrEveryMenuVariant);
