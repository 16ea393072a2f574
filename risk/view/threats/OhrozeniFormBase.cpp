/*
 * Shows the processor's name in the form header and ties a new threat to that processor. The name
 * is cached together with its key: PrepareRecord fills the cache before the record opens, and
 * ShowProcessor reads it again when the record shown belongs to a different processor. Commands
 * started from the form pass through StoredAndSaved, so they work on a threat that has a key and
 * whose edits are written.
 */
#include "risk/view/threats/OhrozeniFormBase.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"

#include <QWidget>

bool COhrozeniFormBase::PrepareRecord(CRsOhrozeni& threat)
{
    // An open record was prepared earlier; a second pass would attach the form's joins and details
    // again.
    if (threat.IsOpen())
        return true;
    threat.Initialize();
    // A positive key whose processor cannot be read stops the preparation here; a key of 0 passes
    // with an empty header.
    if (!ReadProcessor(threat.GetDatabase(), m_context.CurZpr))
        return false;
    PrepareThreat(threat);
    return true;
}

void COhrozeniFormBase::OnInitialUpdate()
{
    if (auto* header = dynamic_cast<CZyrEdit*>(GetControl(kNazZpr)))
        header->setReadOnly(true);
    CEntityForm::OnInitialUpdate();
}

bool COhrozeniFormBase::ReadProcessor(CZyrDatabase* pDatabase, long key)
{
    m_strProcessor.clear();
    // The key is noted before the read, so a failed read leaves an empty name and ShowProcessor
    // does not repeat the query for the same key.
    m_nProcessor = key;
    if (key <= 0)
        return true;
    CRsZpr processor(pDatabase);
    processor.Initialize();
    // The organisation has to be marked as used before Open, because its name is read below.
    processor.m_pOrg->SetUsed();
    processor.SetKeyFilter(key);
    if (!processor.Open())
        return false;
    const bool found = !processor.IsEOF();
    if (found) {
        m_strProcessor = processor.m_strNazZpr;
        // Department "Sklad" of organisation "Obec" gives "Sklad, Obec"; with no organisation name
        // it stays "Sklad".
        if (!processor.m_pOrg->m_strNazOrg.isEmpty())
            m_strProcessor += QStringLiteral(", ") + processor.m_pOrg->m_strNazOrg;
    }
    processor.Close();
    return found;
}

void COhrozeniFormBase::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        ShowProcessor();
}

void COhrozeniFormBase::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    ShowProcessor();
}

void COhrozeniFormBase::ShowProcessor()
{
    // A record moved to may be another processor's.
    const bool named = GetRecordset() && GetRecordset()->IsOpen() && ZyrIsSetKey(Record().m_nZpr);
    if (const long key = named ? Record().m_nZpr : m_context.CurZpr; GetRecordset() && key != m_nProcessor)
        ReadProcessor(GetRecordset()->GetDatabase(), key);
    if (QWidget* header = GetControl(kNazZpr))
        ZyrSetWindowText(header, m_strProcessor);
}

bool COhrozeniFormBase::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // A new threat belongs to the processor the form was opened for.
    if (GetRecordset() && !ZyrIsSetKey(Record().m_nZpr) && m_context.CurZpr > 0) {
        // Runs after the base validation has passed. A threat that already names a processor keeps
        // it.
        Record().m_nZpr = m_context.CurZpr;
        Record().SetFieldNull(&Record().m_nZpr, false);
    }
    return true;
}

void COhrozeniFormBase::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam()) {
        // The context is set before the base class opens the view, so that the view can start from
        // this processor.
        param->SetCurZpr(m_context.CurZpr);
        param->SetCurRes(0);
    }
    if (GetRecordset() && Record().m_pOsoby && ZyrIsSetKey(Record().m_pOsoby->m_nOrg))
        m_nNextOrg = Record().m_pOsoby->m_nOrg;
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

QString COhrozeniFormBase::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

long COhrozeniFormBase::StoredKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    return ZyrIsSetKey(Record().m_nOhrozeni) ? Record().m_nOhrozeni : 0;
}

bool COhrozeniFormBase::SaveFirst()
{
    return GetRecordset() && SaveIfEditing();
}

bool COhrozeniFormBase::StoredAndSaved()
{
    // The key is tested first, so a new threat gives false without being saved.
    return StoredKey() && SaveFirst();
}

void COhrozeniFormBase::ReportAndReload(const char* done)
{
    ZyrShowMessage(EZyrMessage::Information, QString::fromUtf8(done));
    Requery(false);
}

void COhrozeniFormBase::FitListToForm(QWidget* pList)
{
    if (!pList)
        return;
    pList->setMinimumWidth(0);
    pList->setSizePolicy(QSizePolicy::Ignored, pList->sizePolicy().verticalPolicy());
}
