#include "plan/view/TrWizInsKp.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "plan/RsKp.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/WizInsKp.h"
#include "product/core/QelParam.h"
#include "product/entity/QelNewRowReload.h"
#include "registers/processors/RsZpr.h"

#include <QWidget>

CTrWizInsKp::CTrWizInsKp(QObject* callingWindow) : CZyrTransaction(callingWindow)
{
    SetRight(CZyrUser::kProcessor, -1);
}

CTrWizInsKp::CTrWizInsKp(CZyrDatabase* database) : CZyrTransaction(database, true)
{
    SetRight(CZyrUser::kProcessor, -1);
}

void CTrWizInsKp::SetUserDefault(long processor)
{
    const CZyrUser* user = ZyrGetUser();
    const long bound = user && user->HasRight(CZyrUser::kProcessor) ? user->GetRightRecord(CZyrUser::kProcessor) : -1;
    m_nPresetProcessor = bound > 0 ? bound : processor;
}

bool CTrWizInsKp::DoPrepare()
{
    m_insert = {};
    if (m_nPresetProcessor > 0) {
        // Asked before the command opens its own connection: read on the application's.
        CRsZpr processor;
        processor.InitializeWithoutLookups();
        processor.SetKeyFilter(m_nPresetProcessor);
        if (!processor.Open())
            return false;
        if (!processor.IsEOF()) {
            CQelParam* param = QelGetParam();
            if (!param || processor.m_nUzlu != param->GetOwnNode()) {
                ShowMessage(QStringLiteral("Nelze vkládat dokument do cizího uzlu !"), EZyrMessage::Warning);
                return false;
            }
            m_insert.processor = m_nPresetProcessor;
        }
    }
    if (m_wizard)
        return m_wizard(m_insert);
    CWizInsKp wizard(qobject_cast<QWidget*>(GetCallingWindow()));
    return wizard.Ask(m_insert);
}

bool CTrWizInsKp::Exec()
{
    std::unique_ptr<CKpTemplate> outline = QelCreatePlanOutline(CKpTaEmpty::kKind);
    CRsKp document(GetDatabase());
    document.Initialize();
    document.SetEmptyFilter();
    document.OpenOrThrow();
    document.AddNew();
    document.m_nZpr = m_insert.processor;
    document.m_strNazKp = m_insert.name;
    document.m_strIdeVerKp = m_insert.version;
    if (outline)
        document.m_nKodTypuKp = CKpTaEmpty::kKind;
    if (!document.Update())
        return false;
    if (!outline) {
        // The document stays without chapters and nothing opens it: only the log tells why.
        WriteLog(QStringLiteral("Osnova \"Dokument bez osnovy\" není k dispozici, dokument '") + m_insert.name +
                 QStringLiteral("' byl uložen bez kapitol !"));
        return true;
    }
    m_nNewDocument = document.GetKey();
    document.SetKeyFilter(m_nNewDocument);
    document.Requery();
    outline->BuildOutline();
    outline->CreateChapters(document, m_progressFactory
                                          ? m_progressFactory
                                          : CKpTemplate::ProgressFactory(&CTrWizInsKp::CreateProgressWindow));
    return true;
}

bool CTrWizInsKp::Run()
{
    m_nNewDocument = 0;
    if (!Execute()) {
        m_nNewDocument = 0;
        return false;
    }
    CRsKp document;
    if (m_nNewDocument <= 0 || !QelReloadForNewRow(document, m_nNewDocument, GetCallingWindow()))
        return true;
    if (CQelParam* param = QelGetParam()) {
        param->SetCurNode(param->GetOwnNode());
        param->SetCurKp(GetNewPlanKey());
        param->SetCurZpr(GetProcessorKey());
        param->SetCurRes(0);
    }
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kTplKpObjTreeZpr, nullptr);
    return true;
}

std::unique_ptr<CZyrProgressCallback> CTrWizInsKp::CreateProgressWindow()
{
    auto window = std::make_unique<CZyrProgressStatus>(kStrInsertKpTitle);
    if (!window->Create())
        return nullptr;
    window->SetTextId(kStrInsertKpStatus);
    return window;
}
