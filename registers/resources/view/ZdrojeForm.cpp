/*
 * Turns button clicks into commands and resolves them through the tables that the derived form
 * returns from Pickers and MoreAbouts. A picker opens its field's list, and a more-about button
 * opens the related record, whose saved row comes back through ExchangeSingleControl. The context
 * group, node and organisation are set before a view is opened.
 */
#include "registers/resources/view/ZdrojeForm.h"

#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEdit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/resources/RsSkupiny.h"

#include <QPushButton>

void CZdrojeForm::UseLookups(std::initializer_list<CZyrRecordset*> lookups)
{
    for (CZyrRecordset* lookup : lookups) {
        lookup->Initialize();
        lookup->SetUsed();
    }
}

bool CZdrojeForm::PresetContextGroup(CRsAnZdroje& resource) const
{
    // A missing, zero or negative group key leaves nothing to preset and counts as success. False
    // comes back only when the group's query fails to open; a key without a row leaves the presets
    // unchanged.
    if (!ZyrIsSetKey(m_context.CurSkupiny) || m_context.CurSkupiny <= 0)
        return true;
    CRsSkupiny group(resource.GetDatabase());
    group.InitializeWithoutLookups();
    group.SetKeyFilter(m_context.CurSkupiny);
    if (!group.Open())
        return false;
    if (!group.IsEOF()) {
        resource.m_pSkupiny->m_strPresetIdeSkupiny = group.m_strIdeSkupiny;
        resource.m_pSkupiny->m_strPresetNazSkupiny = group.m_strNazSkupiny;
    }
    group.Close();
    return true;
}

void CZdrojeForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(m_context.CurSkupiny);
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

void CZdrojeForm::ConnectButtons()
{
    for (QPushButton* button : GetContent()->findChildren<QPushButton*>()) {
        const int id = ZyrGetControlId(button);
        // The id is read once, while connecting, so the button must have it by then. Calling this
        // twice would send each command twice.
        QObject::connect(button, &QPushButton::clicked, this, [this, id] { ZyrSendCommand(this, id); });
    }
}

QString CZdrojeForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

bool CZdrojeForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A related form's saved row refills what its picker would.
    for (const SMoreAbout& more : MoreAbouts()) {
        // The more-about button's id is replaced by its picker's, so the base fills the same
        // fields as after a pick. A source passed by the caller is kept.
        if (more.button == nCtrlId && more.picker) {
            nCtrlId = more.picker;
            if (!pSource)
                pSource = LookupOfPicker(more.picker);
            break;
        }
    }
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CZdrojeForm::OnCommand(int nId, qintptr argument)
{
    for (const SPicker& picker : Pickers()) {
        if (picker.button != nId)
            continue;
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(picker.field)))
            edit->OpenLookup();
        return true;
    }
    for (const SMoreAbout& more : MoreAbouts()) {
        if (more.button != nId)
            continue;
        CZyrRecordset* row = LookupOfPicker(more.picker);
        // With no text, recordset or lookup there is nothing to open, yet the click counts as
        // handled and does not reach the base.
        if (ControlText(more.field).isEmpty() || !GetRecordset() || !row)
            return true;
        if (auto* related = dynamic_cast<CRsBase*>(row); related && more.takesNode)
            m_nNextNode = related->m_nUzlu;
        OpenLinkedWithSet(more.templateId, more.button, row);
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

void CZdrojeForm::OpenOrganisationStructure(int nUnitField)
{
    if (ControlText(nUnitField).isEmpty() || !GetRecordset())
        return;
    // The tree opens over saved data: outside browsing, a failed save stops here.
    if (GetState() != kBrowse && !SaveRecord())
        return;
    CRsOrg* organisation = Record().m_pOrg;
    m_nNextOrg = organisation->m_nOrg;
    m_nNextNode = organisation->m_nUzlu;
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}
