#include "notify/reports/view/HlasPage.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrCommandTarget.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrPropertySheetEx.h"
#include "measures/RsHlas.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelParam.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CHlasPage::CHlasPage() : CZyrPropertyPageEx(kDialog, 0, kCapSheet, kCapSubtitle), m_pIdentifier(new QLineEdit)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    ZyrSetControlId(m_pIdentifier, kIdeHlas);
    m_pIdentifier->setMinimumWidth(m_pIdentifier->fontMetrics().averageCharWidth() * 30);
    auto* pick = new QPushButton(QStringLiteral("..."));
    ZyrSetControlId(pick, kPickTemplate);
    pick->setAutoDefault(false);
    pick->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A narrow button beside its edit.
    pick->setFixedWidth(pick->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pIdentifier, 1);
    row->addWidget(pick);
    form->addRow(QStringLiteral("Ident. šabl:"), row);
    QObject::connect(pick, &QPushButton::clicked, this, [this] { ZyrSendCommand(this, kPickTemplate); });
}

void CHlasPage::DoDataExchange(CDataExchange* pDX)
{
    if (IsSingleControlExchange() && GetExchangeCtrlId() != kIdeHlas)
        return;
    DDX_FieldText(pDX, kIdeHlas, m_strIdeHlas, nullptr);
    if (!IsSingleControlExchange() && NeedsValidation())
        DDV_Required(pDX, m_strIdeHlas.trimmed(), kCapIdeHlas);
}

bool CHlasPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    const auto* picked = dynamic_cast<const CRsHlas*>(pSet);
    if (nCtrlId != kIdeHlas || bSave || !picked)
        return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    m_strIdeHlas = picked->m_strIdeHlas;
    m_pIdentifier->setText(m_strIdeHlas);
    return true;
}

bool CHlasPage::OnCommand(int nId, qintptr argument)
{
    if (nId != kPickTemplate)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    CQelParam* param = QelGetParam();
    OpenTemplate(kTplHlasSablList, kIdeHlas, nullptr,
                 SqlKeyTerm(QStringLiteral("Hlas.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
                 QStringLiteral("Hlas.NazHlas"), nullptr);
    return true;
}

bool CHlasPage::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kPickTemplate)
        return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
    cmdUI.Enable(true);
    return true;
}

bool CHlasPage::ShowInSheet(CZyrPropertyPageEx& page, int captionId, const CTrCopyHlas& copy, const SheetRunner& run)
{
    int result = kCmdCancel;
    {
        CZyrPropertySheetEx sheet(captionId, qobject_cast<QWidget*>(copy.GetCallingWindow()));
        sheet.AddPage(&page);
        sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
        result = run ? run(sheet) : sheet.DoModal();
        // The page outlives the sheet, which must not delete it with its widgets.
        page.setParent(nullptr);
    }
    return result == kCmdWizFinish;
}

bool CHlasPage::Run(CTrCopyHlas& copy, const SheetRunner& run)
{
    CHlasPage page;
    return ShowInSheet(page, kCapSheet, copy, run) && copy.ChooseTemplate(page.GetIdentifier().trimmed());
}
