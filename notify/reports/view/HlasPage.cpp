/*
 * Asks for the template of a new report on a one-page wizard and hands its identifier to the copy
 * command. The identifier is held twice, in the edit field and in m_strIdeHlas: the data exchange
 * moves it between the two, and a template picked from the list is written to both. Run reads the
 * member once the sheet has ended with Finish. ShowInSheet knows nothing of templates, so it can
 * run any other property page the same way.
 */
#include "notify/reports/view/HlasPage.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsHlas.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"

#include <QLineEdit>

namespace {

QWidget* IdentifierField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 30);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = CHlasPage::kDialog,
    .controls =
        {{.id = kIdeHlas, .field = IdentifierField, .label = "Ident. šabl:", .required = CHlasPage::kCapIdeHlas},
         {.id = kBrowseFile, .field = QelPushButtonField, .label = "...", .row = kIdeHlas}},
};

} // namespace

CHlasPage::CHlasPage() : CZyrPropertyPageEx(kDeclaration, 0, kCapSheet, kCapSubtitle) {}

QLineEdit* CHlasPage::IdentifierEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kIdeHlas));
}

void CHlasPage::DoDataExchange(CDataExchange* pDX)
{
    // An exchange meant for another control stops here, so it neither moves the identifier nor
    // raises the check for a missing one.
    if (IsSingleControlExchange() && GetExchangeCtrlId() != kIdeHlas)
        return;
    DDX_FieldText(pDX, kIdeHlas, m_strIdeHlas, nullptr);
    ValidateDeclaredRequired(pDX, kDeclaration.controls);
}

bool CHlasPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    // The cast gives null for a null recordset or one of another type, so only a template row
    // picked for the identifier is taken here; saving and everything else goes to the base class.
    const auto* picked = dynamic_cast<const CRsHlas*>(pSet);
    if (nCtrlId != kIdeHlas || bSave || !picked)
        return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    // Both copies are set, so GetIdentifier agrees with the field even before the next full
    // exchange.
    m_strIdeHlas = picked->m_strIdeHlas;
    IdentifierEdit()->setText(m_strIdeHlas);
    return true;
}

bool CHlasPage::OnCommand(int nId, qintptr argument)
{
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    // Without parameters the list still opens, with 0 as the node in its condition.
    CQelParam* param = QelGetParam();
    OpenTemplate(kTplHlasSablList, kIdeHlas, nullptr,
                 SqlKeyTerm(QStringLiteral("Hlas.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
                 QStringLiteral("Hlas.NazHlas"), nullptr);
    return true;
}

bool CHlasPage::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kBrowseFile)
        return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
    cmdUI.Enable(true);
    return true;
}

bool CHlasPage::ShowInSheet(CZyrPropertyPageEx& page, int captionId, const CTrCopyHlas& copy, const SheetRunner& run)
{
    int result = kCmdCancel;
    {
        // A calling window that is no widget casts to null, and the sheet then has no parent.
        CZyrPropertySheetEx sheet(captionId, qobject_cast<QWidget*>(copy.GetCallingWindow()));
        sheet.AddPage(&page);
        sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
        result = run ? run(sheet) : sheet.DoModal();
        // The page outlives the sheet, which must not delete it with its widgets.
        page.setParent(nullptr);
    }
    // Anything but Finish counts as cancelled, and this also holds for the number a test's runner
    // gives back.
    return result == kCmdWizFinish;
}

bool CHlasPage::Run(CTrCopyHlas& copy, const SheetRunner& run)
{
    CHlasPage page;
    // The command is asked only after Finish, so a cancelled sheet leaves it untouched. A false
    // result can therefore come from the sheet or from ChooseTemplate itself.
    return ShowInSheet(page, kCapSheet, copy, run) && copy.ChooseTemplate(page.GetIdentifier().trimmed());
}
