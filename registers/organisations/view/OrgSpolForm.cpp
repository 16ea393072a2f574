#include "registers/organisations/view/OrgSpolForm.h"

#include "app/core/QelTemplateIds.h"
#include "app/entity/CodeListForm.h"
#include "app/entity/QelFormRows.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

#include <QPushButton>

namespace {

constexpr int kCapNazOrgSpol = 4566;

} // namespace

COrgSpolForm::COrgSpolForm() : CEntityForm(kTplOrgSpolForm, kNazOrg)
{
    SetLayout({
        {.id = kNazOrgVys, .field = QelShownOnlyMember<QE::NazOrg>, .column = "OrgVys.NazOrg", .label = "Organizace:"},
        {.id = kNazOrg, .field = QelField<QE::NazOrg>, .column = "Org.NazOrg", .label = "Spolupracující:"},
        {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
        {.id = kOrgVice, .field = QelPushButtonField, .label = "O org. více"},
    });
}

bool COrgSpolForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& cooperation = static_cast<CRsOrgSouc&>(*pSet);
    cooperation.Initialize();
    cooperation.m_pOrg->SetUsed();
    cooperation.m_pOrgVys->SetUsed();
    const long key = m_context.CurOrg;
    if (key <= 0)
        return true;
    const std::optional<QString> name = CRsOrg::ReadName(pSet->GetDatabase(), key);
    if (!name)
        return false;
    // A new row's organisation takes the name and is found again by the node and the name.
    cooperation.m_pOrgVys->SetPresetName(*name);
    return true;
}

void COrgSpolForm::OnInitialUpdate()
{
    for (const int id : {kPickOrg, kOrgVice}) {
        if (auto* button = dynamic_cast<QPushButton*>(GetControl(id)))
            QObject::connect(button, &QPushButton::clicked, this, [this, id] { ZyrSendCommand(this, id); });
    }
    QelJoinFormRow(GetContent(), kNazOrg, {kPickOrg, kOrgVice});
    AddEnlargeControl(new CZyrECRight(kNazOrg));
    AddEnlargeControl(new CZyrECRight(kNazOrgVys));
    AddEnlargeControl(new CZyrECRightMove(kPickOrg));
    AddEnlargeControl(new CZyrECRightMove(kOrgVice));
    CEntityForm::OnInitialUpdate();
}

QString COrgSpolForm::ControlText(int nId) const
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

void COrgSpolForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate)
        DDV_Required(pDX, ControlText(kNazOrg), kCapNazOrgSpol);
}

bool COrgSpolForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kNazOrg && !ControlText(kNazOrg).isEmpty();
}

bool COrgSpolForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the organisation's form the field takes the organisation as from the picker.
    return CEntityForm::ExchangeSingleControl(nCtrlId == kOrgVice ? kPickOrg : nCtrlId, pValue, bSave, pSource);
}

bool COrgSpolForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPickOrg:
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazOrg)))
            edit->OpenLookup();
        return true;
    case kOrgVice:
        if (!ControlText(kNazOrg).isEmpty() && GetRecordset())
            OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, Record().m_pOrg);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
