/*
 * Builds the menus and toolbars of the program's windows from tables in code. One half turns a
 * menu or toolbar id into a list of entries, and the other turns such a list into Qt actions whose
 * commands go to a given receiver. An id that the switches here don't know is looked up in the
 * registry, where the modules put theirs. The main menus are merged from registered places at the
 * moment they are loaded, so ZyrRegisterShellMenuEntries has to run before that for the shell's
 * own entries to appear.
 */
#include "app/ZyrMenuTables.h"

#include "app/ShellCommandIds.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/ZyrIcons.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace ZyrMenuItems;

// Shared by the form and list menus, so that both offer the same four moves as the navigation
// toolbar.
CZyrMenu RecordNavigation()
{
    return {Cmd(kCmdRecordFirst, u"&První záznam"), Cmd(kCmdRecordPrev, u"&Předchozí záznam"),
            Cmd(kCmdRecordNext, u"&Další záznam"), Cmd(kCmdRecordLast, u"P&oslední záznam")};
}

CZyrMenu FormMenu()
{
    // Join takes two lists, so three parts need two of them: the editing commands, the record
    // moves, then the code list entry. The separators sit at the ends of the parts and keep the
    // groups apart.
    return {FileMenu(),
            Popup(u"&Záznamy",
                  Join(Join({Cmd(kCmdNew, u"&Nový záznam\tAlt+Ins"), Cmd(kCmdDelete, u"S&mazat záznam\tAlt+Del"), Sep(),
                             Cmd(kCmdOk, u"P&otvrdit\tEnter"), Cmd(kCmdCancel, u"Storno&vat\tEsc"), Sep()},
                            RecordNavigation()),
                       {Sep(), Cmd(kCmdLookup, u"A&ktuální číselník\tAlt+A")}))};
}

CZyrMenu ListMenu()
{
    // kCmdOk is captioned as the detail here, while the form menu captions it as the confirmation:
    // the command is one, and the window that receives it gives it the meaning its caption
    // promises.
    return {FileMenu(), Popup(u"&Záznamy", Join(Join({Cmd(kCmdNew, u"&Nový záznam\tAlt+Ins"),
                                                      Cmd(kCmdDelete, u"S&mazat záznam\tAlt+Del"), Sep(),
                                                      Cmd(kCmdOk, u"&Detail\tEnter"), Sep()},
                                                     RecordNavigation()),
                                                {Sep(), Cmd(kCmdReload, u"Znovu načíst záznamy\tF5")}))};
}

CZyrMenuItem MainOptions()
{
    return Popup(u"&Možnosti", {Cmd(kCmdRememberPositions, u"Zapamatovat si pozice &oken a nastavení přehledů"),
                                Cmd(kCmdStatusBar, u"Zobrazit lištu se &stavem")});
}

// The shell's own entries of the search and tools menus, among the modules': the search menu's groups that several
// modules fill, its dividers and its end.
constexpr SZyrMenuEntry kShellMenuEntries[] = {
    {kPlaceSearch, 20},
    {.place = kPlaceSearch, .order = 30, .text = u"Kon&takty", .popup = kPlaceSearchContacts},
    {.place = kPlaceSearch, .order = 40, .text = u"&Prostory", .popup = kPlaceSearchPremises},
    {.place = kPlaceSearch, .order = 50, .text = u"K&atalogy", .popup = kPlaceSearchCatalogues},
    {.place = kPlaceSearch, .order = 60, .text = u"&Zdroje", .popup = kPlaceSearchResources},
    {.place = kPlaceSearch, .order = 120, .variants = kMenuVariantFull},
    {.place = kPlaceSearch, .order = 130, .text = u"&Rizika", .popup = kPlaceSearchRisks, .variants = kMenuVariantFull},
    {.place = kPlaceSearch,
     .order = 150,
     .text = u"M&imořádné události",
     .popup = kPlaceSearchEvents,
     .variants = kMenuVariantFull},
    {kPlaceSearch, 180},
    {kPlaceSearch, 190, kCmdExit, u"&Konec"},
    {kPlaceToolsHead, 10, kCmdEmptyDatabase, u"&Vymazat všechny záznamy"},
    {kPlaceToolsHead, 30, kCmdWizCreasql, u"Vytvořit QELZYR na MS SQL"},
    {kPlaceToolsTpkv, 40},
    {kPlaceToolsTransfer, 10, kCmdTpkvCheck, u"Zkontrolovat data pro TPKV"},
    {kPlaceToolsTransfer, 20, kCmdTransfer, u"Provést přenos souborů"},
};

// The tools menu of the edition, from the entries of its places.
CZyrMenu MainTools(bool tpkv)
{
    // The order of the joins is the order on screen: the head, the edition's own part, the
    // transfer commands and, in the full edition alone, the end.
    CZyrMenu tools = Join(ZyrMenuEntries(kPlaceToolsHead), ZyrMenuEntries(tpkv ? kPlaceToolsTpkv : kPlaceTools));
    tools = Join(tools, ZyrMenuEntries(kPlaceToolsTransfer));
    return tpkv ? tools : Join(tools, ZyrMenuEntries(kPlaceToolsEnd));
}

// The editions differ in more than the entries of their places: the TPKV one has no insert popup
// and lists its guidelines in the help popup.
CZyrMenu MainMenu(bool tpkv)
{
    // Both editions show these two, so they are made once and only their surroundings differ.
    const CZyrMenuItem help = Cmd(kCmdHelp, u"Nápo&věda pro QELZYR\tF1");
    const CZyrMenuItem about = Cmd(kCmdAbout, u"&O aplikaci QELZYR ...");
    if (tpkv) {
        return {Popup(u"Vyhled&at", ZyrMenuEntries(kPlaceSearch, kMenuVariantTpkv)), MainOptions(),
                Popup(u"&Nástroje", MainTools(true)),
                Popup(u"Nápo&věda", {help, Sep(), Cmd(kCmdGuidelineTpkvQmt, u"Metodika TPKV &QMT"),
                                     Cmd(kCmdGuidelineTpkvZuka, u"Metodika TPKV ZUK&A"),
                                     Cmd(kCmdGuidelineTpkvFull, u"Metodika TPKV &kompletní"),
                                     Cmd(kCmdGuidelineTpkvShort, u"Metodika TPKV &stručná"), Sep(), about})};
    }
    // The variant chooses among the entries of a shared place. The shell's own table marks its
    // orders 120, 130 and 150 of the search menu with kMenuVariantFull, and the entries beside
    // them carry no mark.
    return {Popup(u"Vyhled&at", ZyrMenuEntries(kPlaceSearch, kMenuVariantFull)),
            Popup(u"V&ložit", {Cmd(kCmdInsertPlanDocument, u"&Dokument krizového plánování"),
                               Cmd(kCmdWordDocument, u"Dokument MS &Word"), Sep(),
                               Cmd(kCmdInsertEvent, u"&Mimořádnou událost a její řešení"),
                               Cmd(kCmdInsertSituationReport, u"&Situační hlášení")}),
            MainOptions(), Popup(u"&Nástroje", MainTools(false)), Popup(u"Nápo&věda", {help, Sep(), about})};
}

} // namespace

void ZyrRegisterShellMenuEntries()
{
    // The table has static storage, so it stays valid for as long as the registry may want to look
    // at it.
    ZyrRegisterMenuEntries(kShellMenuEntries);
}

// Each call builds the list anew and returns it by value, so a caller may change its copy, and a
// main menu holds what was registered up to that call.
CZyrMenu ZyrLoadMenu(int nMenuId)
{
    switch (nMenuId) {
    case kMenuMain:
        return MainMenu(false);
    case kMenuMainTpkv:
        return MainMenu(true);
    case kMenuForm:
    case kMenuFormList:
        return FormMenu();
    case kMenuList:
        return ListMenu();
    case kMenuReport:
        // A report has its own file popup instead of FileMenu(), because its printing entry sends
        // kCmdReportPreviewAgain.
        return {Popup(u"&Soubor", {Cmd(kCmdReportPreviewAgain, u"&Tisk...\tCtrl+P"), Sep(), Cmd(kCmdExit, u"&Konec")}),
                Popup(u"&Zobrazit", {Cmd(kCmdReportHeader, u"Zá&hlaví"), Cmd(kCmdReportFooter, u"Zá&patí"), Sep(),
                                     Cmd(kCmdZoomOut, u"Zmenšit\t(-)"), Cmd(kCmdZoomIn, u"Zvětšit\t(+)")})};
    case kMenuDetailSave:
        // Confirm and cancel appear as save and restore here; the ids stay those of the form menu.
        return {FileMenu(), Popup(u"&Záznamy", {Cmd(kCmdOk, u"&Uložit\tCtrl+S"), Cmd(kCmdCancel, u"&Obnovit\tEsc"),
                                                Sep(), Cmd(kCmdLookup, u"A&ktuální číselník\tAlt+A")})};
    case kMenuTree:
        // The moves come from TreeRecords, as a tree has levels that the first, previous, next and
        // last of a list don't cover.
        return {FileMenu(), Popup(u"&Záznamy", Join({Cmd(kCmdNew, u"&Nový záznam\tAlt+Ins"),
                                                     Cmd(kCmdDelete, u"S&mazat záznam\tAlt+Del"), Sep(),
                                                     Cmd(kCmdOk, u"&Detail\tEnter"), Sep()},
                                                    TreeRecords()))};
    // The context menus of the main tree's items are their modules'.
    default:
        return ZyrFindMenu(nMenuId);
    }
}

std::vector<CZyrToolButton> ZyrLoadToolBar(int nToolBarId)
{
    // A default button stands for a divider: ZyrFillToolBar turns the id 0 into a separator.
    const CZyrToolButton sep;
    const CZyrToolButton add = NewButton();
    const CZyrToolButton remove = DeleteButton();
    const CZyrToolButton save = SaveButton();
    const CZyrToolButton cancel = CancelButton();
    const CZyrToolButton detail = DetailButton();
    switch (nToolBarId) {
    case kToolBarForm:
        return {add, remove, sep, save, cancel};
    case kToolBarNavigation:
        return {{kCmdRecordFirst, QStringLiteral("První záznam")},
                {kCmdRecordPrev, QStringLiteral("Předchozí záznam")},
                {kCmdRecordNext, QStringLiteral("Další záznam")},
                {kCmdRecordLast, QStringLiteral("Poslední záznam")}};
    case kToolBarList:
        return {add, remove, detail};
    case kToolBarPick:
        return {{kCmdPickConfirm, QStringLiteral("Potvrdí výběr")}, {kCmdPickCancel, QStringLiteral("Zruší výběr")}};
    case kToolBarDetail:
        return {{kCmdDetailUse, QStringLiteral("Ukončí detail a použije hodnotu aktuálního pole")},
                {kCmdDetailDiscard, QStringLiteral("Ukončí detail bez použití hodnoty")}};
    case kToolBarDetailIndep:
        // Starts with the two buttons of kToolBarDetail and adds saving and restoring, for a
        // detail that has its own data to store.
        return {{kCmdDetailUse, QStringLiteral("Ukončí detail a použije hodnotu aktuálního pole")},
                {kCmdDetailDiscard, QStringLiteral("Ukončí detail bez použití hodnoty")},
                sep,
                {kCmdDetailSave, QStringLiteral("Uloží detail")},
                {kCmdDetailRestore, QStringLiteral("Obnoví původní data detailu")}};
    case kToolBarDetailView:
        return {{kCmdDetailDiscardOther, QStringLiteral("Ukončí pohled na detail")}};
    // A menu id serves as a toolbar id here, so menus and toolbars share one range of numbers and
    // a new toolbar id must not equal a menu id handled in this switch.
    case kMenuDetailSave:
        return {save, cancel};
    case kToolBarListOnlyDetail:
        return {detail};
    case kToolBarTree:
        return {add, remove, sep, detail};
    case kToolBarFormFromTree:
        // Has no button for a new record, unlike kToolBarForm; the template frame takes it for a
        // form that was opened from a tree.
        return {remove, sep, save, cancel};
    case kToolBarTreeLevels:
        return {{kCmdTreeLevelUp, QStringLiteral("O úroveň výš")},
                {kCmdTreeLevelDown, QStringLiteral("O úroveň níž")},
                {kCmdTreeMoveUp, QStringLiteral("Nahoru v úrovni")},
                {kCmdTreeMoveDown, QStringLiteral("Dolů v úrovni")}};
    case kToolBarMemory:
        return {{kCmdStoreRecord, QStringLiteral("Do paměti")}, {kCmdAddFromStored, QStringLiteral("Z paměti")}};
    // This is the search bar under the tree menu's id, which ApplyMenuExtras adds to frames with
    // the search option.
    case kMenuTree:
        return {{kCmdSearch, QStringLiteral("Vyhledat")}};
    // The main window's toolbars.
    case kToolBarMainTpkv:
        return {{kCmdTransfer, QStringLiteral("Přenos dat")}};
    case kToolBarMain:
        // The last button carries a template id instead of a command id, since a template's id is
        // also the command that opens it.
        return {{kCmdTransfer, QStringLiteral("Přenos dat")},
                sep,
                {kCmdInsertPlanDocument, QStringLiteral("Nový dokument krizového plánování")},
                {kCmdWordDocument, QStringLiteral("Vytvoření dokumentu MS Word")},
                sep,
                {kCmdInsertEvent, QStringLiteral("Nová mimořádná událost a její řešení")},
                {kCmdInsertSituationReport, QStringLiteral("Nové situační hlášení")},
                sep,
                {kCmdShowDataInMap, QStringLiteral("Zobrazení dat v mapě")},
                {kTplQelZyrMapView, QStringLiteral("Mapa")}};
    default:
        return ZyrFindToolBar(nToolBarId);
    }
}

// Appends to what the menu already holds. A nested popup is filled by a recursive call with the
// same receiver, so the depth of the menu follows the nesting of the entries. The records popup of
// ListMenu, for example, becomes eight actions and three separators.
void ZyrFillMenu(QMenu* menu, const CZyrMenu& entries, QObject* receiver)
{
    for (const CZyrMenuItem& entry : entries) {
        if (entry.IsSeparator())
            menu->addSeparator();
        else if (entry.IsPopup())
            ZyrFillMenu(menu->addMenu(entry.text), entry.popup, receiver);
        else
            menu->addAction(ZyrCommandAction(menu, entry.id, entry.text, receiver));
    }
}

void ZyrAppendPopup(QMenuBar* bar, const QString& title, const CZyrMenu& entries, QObject* receiver)
{
    ZyrFillMenu(bar->addMenu(title), entries, receiver);
}

void ZyrFillMenuBar(QMenuBar* bar, const CZyrMenu& menu, QObject* receiver)
{
    // On the bar itself a separator is dropped, and an entry that is neither popup nor separator
    // becomes an action directly on the bar.
    for (const CZyrMenuItem& entry : menu) {
        if (entry.IsPopup())
            ZyrAppendPopup(bar, entry.text, entry.popup, receiver);
        else if (!entry.IsSeparator())
            bar->addAction(ZyrCommandAction(bar, entry.id, entry.text, receiver));
    }
}

QMenu* ZyrFindSubPopup(QMenu* menu, const QString& title)
{
    // A null menu is allowed, so the result of ZyrFindPopup can be passed on without a test. Only
    // direct children are searched.
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Menus are found by their caption, so code that looks for a popup must use the text of the tables
// letter for letter. The bar itself must not be null.
QMenu* ZyrFindPopup(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

bool ZyrFillToolBar(QToolBar* bar, int nToolBarId, QObject* receiver)
{
    // An id without a resource gives an empty list: nothing is added and the result is false, on
    // which AddToolBar drops the bar.
    const std::vector<CZyrToolButton> buttons = ZyrLoadToolBar(nToolBarId);
    for (const CZyrToolButton& button : buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = ZyrCommandAction(bar, button.id, button.tip, receiver);
        // A picture given with the button wins over the icon of its command.
        action->setIcon(button.picture ? ZyrPictureIcon(button.picture) : ZyrCommandIcon(button.id));
        // Without a tooltip of its own, Qt would derive one from the action's text.
        action->setToolTip(button.tip);
        bar->addAction(action);
    }
    return !buttons.empty();
}
