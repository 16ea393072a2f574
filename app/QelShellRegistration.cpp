#include "app/QelShellRegistration.h"

#include "app/QelShellStrings.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTemplateIds.h"
#include "app/ZyrMenuTables.h"
#include "app/seed/QelModules.h"
#include "app/seed/TrWizCreasql.h"
#include "app/users/UzivForm.h"
#include "app/users/UzivList.h"
#include "framework/report/ZyrReportView.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/RsUziv.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"

namespace {

using R = EQelRegistration;
using K = CQelRoutedCommand::EKind;

// The shell's own rows: the users.

constexpr SQelTemplateRow kShellTemplates[] = {
#include "app/ShellTemplates.inc"
};

constexpr SQelReportRow kShellReports[] = {
#include "app/ShellReports.inc"
};

// The shell's own commands: the structure creation, the message overview, the node creation and the guidelines;
// each module registers the commands of its own command classes.
constexpr CQelRoutedCommand kShellCommands[] = {
    {kCmdWizCreasql, K::Standard, u"Vytvoření QELZYR na MS SQL databázi", u"CTrWizCreasql"},
    {kCmdMessageOverview, K::MessageOverview, u"Otevřít vše pro bezdrátovou komunikaci", nullptr},
    {kCmdCreateNode, K::CreateNode, u"Vytvoření uzlu", nullptr},
    {kCmdGuidelineTpkvFull, K::GuidelinePdf, u"Otevřít pdf kompletní metodiky TPKV", u"Metodika TPKV kompletni.pdf"},
    {kCmdGuidelineTpkvShort, K::GuidelinePdf, u"Otevřít pdf stručné metodiky TPKV", u"Metodika TPKV strucna.pdf"},
    {kCmdGuidelineTpkvQmt, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro QMT", u"Metodika TPKV QMT.pdf"},
    {kCmdGuidelineTpkvZuka, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro ZUKA", u"Metodika TPKV ZUKA.pdf"},
};

// The shell's own command objects.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizCreasql", QelRunOnStack<CTrWizCreasql>()},
    };
    QelRegisterCommandRunners(runners);
}

} // namespace

void QelRegisterShellCommands()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (!registrant.IsRepeated())
        QelRegisterRoutedCommands(kShellCommands);
}

void QelRegisterShell()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterShellMenuEntries();
    ZYR_REGISTER_RECORDSET_CLASS(CRsUziv);
    ZYR_REGISTER_VIEW_CLASS(CUzivList);
    ZYR_REGISTER_VIEW_CLASS(CUzivForm);
    ZYR_REGISTER_VIEW_CLASS(CUzivFormAdd);
    // The report window's view, and its keys: print again, and zoom by the keypad's plus and minus.
    ZYR_REGISTER_VIEW_CLASS(CZyrReportView);
    ZyrRegisterAccelTable(kMenuReport, {{.keys = Qt::CTRL | Qt::Key_P, .command = kCmdReportPreviewAgain},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Plus, .command = kCmdZoomIn},
                                        {.keys = Qt::KeypadModifier | Qt::Key_Minus, .command = kCmdZoomOut}});
    // The record trees' keys: Enter opens the current item's form as the detail button does.
    ZyrRegisterAccelTable(kMenuTree, {{Qt::ALT | Qt::Key_Insert, kCmdNew},
                                      {Qt::CTRL | Qt::Key_N, kCmdNew},
                                      {Qt::ALT | Qt::Key_Delete, kCmdDelete},
                                      {QKeyCombination(Qt::Key_F5), kCmdReload},
                                      {QKeyCombination(Qt::Key_Return), kCmdOk},
                                      {QKeyCombination(Qt::Key_Enter), kCmdOk},
                                      {QKeyCombination(Qt::Key_Escape), kCmdCancel},
                                      {Qt::CTRL | Qt::Key_C, kCmdStoreRecord},
                                      {Qt::CTRL | Qt::Key_V, kCmdAddFromStored},
                                      {Qt::CTRL | Qt::Key_S, kCmdSave},
                                      {Qt::CTRL | Qt::Key_Z, kCmdRefresh},
                                      {Qt::CTRL | Qt::Key_P, kCmdReport}});
    QelRegisterTemplateRows(kShellTemplates, kShellReports);
    QelRegisterShellCommands();
    RegisterCommandRunners();
    QelRegisterModules();
    // The templates' strings take their captions from every module's rows.
    QelAddShellStrings();
}
