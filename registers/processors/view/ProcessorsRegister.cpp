/*
 * Plugs the processors and solvers into the application. One entry point first brings in the
 * registers this one builds on, then hands over its own tables, captions, templates, tree
 * branches, menus, recordset and view classes, and at the end the two deletion commands. Menus and
 * deletions meet only through the shared command ids, and each deletion names its recordset class
 * as text.
 */
#include "registers/processors/view/ProcessorsRegister.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgForm.h"
#include "registers/processors/view/NazZprForm.h"
#include "registers/processors/view/OrgForm.h"
#include "registers/processors/view/ProcessorsCommandIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/processors/view/ProcessorsTreeBranches.h"
#include "registers/processors/view/ProcessorsTreeItemIds.h"
#include "registers/processors/view/ResForm.h"
#include "registers/processors/view/ZpridentForm.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

using R = EQelRegistration;

// The preprocessor pastes the rows between the braces, so the .inc file may hold only initialisers
// that are constant expressions.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/processors/view/ProcessorsTemplates.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/processors/view/ProcessorsCaptions.inc"
};

// The deletion of the context's current solver or processor, which the shell carries out on the recordset class.
void RegisterRoutedCommands()
{
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdDeleteSolver, K::DeleteSolver, u"Smazat vybraného řešitele", u"CRsRes"},
        {kCmdDeleteProcessor, K::DeleteProcessor, u"Smazat vybraného zpracovatele", u"CRsZpr"},
    };
    QelRegisterRoutedCommands(commands);
}

// The main tree's menus of a solver's and a processor's items.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // The second entry uses a template id as its command. Template ids and command ids therefore
    // share one range of numbers and must not collide: 1227 and 1300 open forms here, 1400 and
    // 1405 delete.
    ZyrRegisterMenu(kMenuSolver,
                    {Cmd(kCmdDeleteSolver, u"Smazat řešitele"), Cmd(kTplResForm, u"Změnit údaje řešitele")});
    ZyrRegisterMenu(kMenuProcessor,
                    {Cmd(kCmdDeleteProcessor, u"Smazat zpracovatele"), Cmd(kTplOrgForm, u"Změnit údaje zpracovatele")});
}

} // namespace

void QelRegisterProcessorsRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/processors"));
    // Registration can be reached by more than one path; a repeated call leaves here, before
    // anything is registered twice.
    if (registrant.IsRepeated())
        return;
    // These three come first because the forms here use their recordsets, fields and template ids.
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, {});
    QelRegisterProcessorsTreeBranches();
    RegisterMenus();
    ZYR_REGISTER_RECORDSET_CLASS(CRsZprRight);
    ZYR_REGISTER_RECORDSET_CLASS(CRsRes);
    ZYR_REGISTER_RECORDSET_CLASS(CRsResRight);

    ZYR_REGISTER_VIEW_CLASS(CNazZprForm);
    ZYR_REGISTER_VIEW_CLASS(CNazResForm);
    ZYR_REGISTER_VIEW_CLASS(CNazOrgForm);
    ZYR_REGISTER_VIEW_CLASS(CResForm);
    ZYR_REGISTER_VIEW_CLASS(COrgForm);
    ZYR_REGISTER_VIEW_CLASS(COrgFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZpridentForm);
    RegisterRoutedCommands();
}
