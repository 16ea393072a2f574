#include "app/QelShellRegistration.h"

#include "app/QelShellStrings.h"
#include "app/ShellTemplateIds.h"
#include "app/UzivForm.h"
#include "app/UzivList.h"
#include "app/seed/QelModules.h"
#include "app/seed/TrWizCreasql.h"
#include "exchange/update/TrEvidPlanNst.h"
#include "framework/report/ZyrReportView.h"
#include "framework/ui/ZyrAccelTable.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrProgress.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelMenuIds.h"
#include "product/core/RsUziv.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelTemplateRow.h"

namespace {

using R = EQelRegistration;

// The shell's own rows: the users.

constexpr SQelTemplateRow kShellTemplates[] = {
#include "app/ShellTemplates.inc"
};

constexpr SQelReportRow kShellReports[] = {
#include "app/ShellReports.inc"
};

// The plan sender: a plan list hands over its kind and selected plans and learns how many files went out; the menu
// and the command line send the own node's issue plans marked for automatic sending.
bool RunEvidPlanNst(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = QelRequestCaller(request);
    auto* list = dynamic_cast<CQelCommandParam*>(request);
    std::unique_ptr<CTrEvidPlanNst> command =
        list && caller ? std::make_unique<CTrEvidPlanNst>(caller, list->m_nExportMode, list->m_recordKeys)
                       : std::make_unique<CTrEvidPlanNst>();
    command->SetProgressFactory([caller](const QString& caption) { return CZyrProgressStatus::Open(caption, caller); });
    const bool done = command->Execute();
    if (done && list)
        list->m_nProblems = long(command->GetGroups().size());
    return done;
}

// The shell's own command objects.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizCreasql", QelRunOnStack<CTrWizCreasql>()},
        {u"CTrEvidPlanNst", RunEvidPlanNst},
    };
    QelRegisterCommandRunners(runners);
}

} // namespace

void QelRegisterShell()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (registrant.IsRepeated())
        return;
    ZYR_REGISTER_RECORDSET_CLASS(CRsUziv);
    ZYR_REGISTER_VIEW_CLASS(CUzivList);
    ZYR_REGISTER_VIEW_CLASS(CUzivForm);
    // The report window's view, and its keys: print again, and zoom by the keypad's plus and minus.
    ZYR_REGISTER_VIEW_CLASS(CZyrReportView);
    ZyrRegisterAccelTable(kMenuReport, {{.keys = Qt::CTRL | Qt::Key_P, .command = kCmdReportPreviewAgain},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Plus, .command = kCmdZoomIn},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Minus, .command = kCmdZoomOut}});
    QelRegisterTemplateRows(kShellTemplates, kShellReports);
    RegisterCommandRunners();
    QelRegisterModules();
    // The templates' strings take their captions from every module's rows.
    QelAddShellStrings();
}
