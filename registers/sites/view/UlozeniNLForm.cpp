#include "registers/sites/view/UlozeniNLForm.h"

#include "app/core/QelTemplateIds.h"
#include "app/entity/CodeListForm.h"
#include "app/entity/QelField.h"
#include "app/entity/QelFormRows.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/view/MJCb.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/NebLatkyEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/WarehouseBuilding.h"

#include <QPushButton>

namespace {

using F = CUlozeniNLForm;

constexpr int kCapNazNebLatky = 4506;
constexpr int kCapMnoUlozeniNL = 4442;
constexpr int kCapIdeMJ = 4175;
constexpr int kCapNazSkladu = 4559;

constexpr int kButtons[] = {F::kPickNebLatky, F::kNebLatkyVice, F::kPickSkladu, F::kSkladVice, F::kZprVice};

} // namespace

CUlozeniNLForm::CUlozeniNLForm() : CEntityForm(kTplUlozeniNLForm)
{
    using L = EZyrControlLink;
    SetNewTemplateId(kTplUlozeniNLFormAdd);
    SetNotifyOwnerList(true);
    SetNotifyOwnerForm(true);
    SetLayout({
        {.id = kNazNebLatky,
         .field = QelField<QE::NazNebLatky>,
         .column = "NebLatky.NazNebLatky",
         .label = "Název nebezpečné látky"},
        {.id = kPickNebLatky, .field = QelPushButtonField, .label = "..."},
        {.id = kNebLatkyVice, .field = QelPushButtonField, .label = "O látce více"},
        {.id = kMnoUlozeniNL, .field = ZyrEditField, .column = "MnoUlozeniNL", .label = "Množství"},
        {.id = kIdeMJ, .field = QelField<QS::IdeMJ>, .column = "MJ.IdeMJ", .label = "MJ"},
        {.id = kNazSkladu, .field = QelField<QE::NazSkladu>, .column = "Sklady.NazSkladu", .label = "Název skladu:"},
        {.id = kPickSkladu, .field = QelPushButtonField, .label = "..."},
        {.id = kSkladVice, .field = QelPushButtonField, .label = "O skladu více"},
        {.id = kNazBudovy,
         .field = QelReadOnlyMember<QE::NazBudovy>,
         .column = "Budovy.NazBudovy",
         .label = "v:",
         .follows = kNazSkladu,
         .link = L::Dependent},
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Organizace zpracovatele:"},
        {.id = kZprVice, .field = QelPushButtonField, .label = "O zpr. více"},
    });
    QelJoinFormRow(GetContent(), kNazNebLatky, {kPickNebLatky, kNebLatkyVice});
    QelJoinFormRow(GetContent(), kNazSkladu, {kPickSkladu, kSkladVice});
    QelJoinFormRow(GetContent(), kNazOrg, {kZprVice});
}

bool CUlozeniNLForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& storage = static_cast<CRsUlozeniNL&>(*pSet);
    storage.Initialize();
    storage.m_pNebLatky->SetUsed();
    storage.m_pMJ->SetUsed();
    CRsSklady& warehouse = *storage.m_pSklady;
    warehouse.SetUsed();
    warehouse.Initialize();
    warehouse.m_pBudovy->SetUsed();
    warehouse.m_pBudovy->Initialize();
    warehouse.m_pBudovy->m_pOrg->SetUsed();
    // The building and its processor are shown; a storage never writes them.
    warehouse.m_pBudovy->SetReadOnly(true);
    warehouse.m_pBudovy->m_pOrg->SetReadOnly(true);
    return true;
}

void CUlozeniNLForm::OnInitialUpdate()
{
    for (const int id : kButtons) {
        if (auto* button = dynamic_cast<QPushButton*>(GetControl(id)))
            QObject::connect(button, &QPushButton::clicked, this, [this, id] { ZyrSendCommand(this, id); });
    }
    for (const int id : {kNazNebLatky, kNazSkladu, kNazOrg})
        AddEnlargeControl(new CZyrECRight(id));
    for (const int id :
         {kNebLatkyVice, kIdeMJ, kMnoUlozeniNL, kPickNebLatky, kSkladVice, kPickSkladu, kNazBudovy, kZprVice})
        AddEnlargeControl(new CZyrECRightMove(id));
    CEntityForm::OnInitialUpdate();
    // The warehouses offered are those of the processor organisation the form shows.
    if (auto* store = dynamic_cast<CQelStoreEd*>(GetControl(kNazSkladu)); store && GetRecordset())
        store->m_pOrgNameValue = &Record().m_pSklady->m_pBudovy->m_pOrg->m_strNazOrg;
}

QString CUlozeniNLForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

void CUlozeniNLForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        return;
    const struct
    {
        int id;
        int captionId;
    } required[] = {{kNazNebLatky, kCapNazNebLatky},
                    {kMnoUlozeniNL, kCapMnoUlozeniNL},
                    {kIdeMJ, kCapIdeMJ},
                    {kNazSkladu, kCapNazSkladu}};
    for (const auto& field : required)
        DDV_Required(pDX, ControlText(field.id), field.captionId);
}

bool CUlozeniNLForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazBudovy || nCtrlId == kNazNebLatky) && !ControlText(nCtrlId).isEmpty();
}

bool CUlozeniNLForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (nCtrlId == kSkladVice)
        nCtrlId = kPickSkladu;
    else if (nCtrlId == kNebLatkyVice)
        nCtrlId = kPickNebLatky;
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    auto* picked = dynamic_cast<CRsSklady*>(pValue);
    if (nCtrlId == kPickSkladu && picked && !bSave && GetRecordset())
        QelTakeWarehouseBuilding(*this, *Record().m_pSklady, picked->m_nSkladu, kNazBudovy, kNazOrg);
    return exchanged;
}

bool CUlozeniNLForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPickNebLatky:
    case kPickSkladu: {
        const int field = nId == kPickNebLatky ? kNazNebLatky : kNazSkladu;
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(field)))
            edit->OpenLookup();
        return true;
    }
    case kNebLatkyVice:
        if (!ControlText(kNazNebLatky).isEmpty() && GetRecordset())
            OpenLinkedWithSet(kTplNebLatkyForm, kNebLatkyVice, Record().m_pNebLatky);
        return true;
    case kSkladVice:
        if (!ControlText(kNazSkladu).isEmpty() && GetRecordset())
            OpenLinkedWithSet(kTplSkladyForm, kSkladVice, Record().m_pSklady);
        return true;
    case kZprVice:
        if (!ControlText(kNazOrg).isEmpty() && GetRecordset())
            OpenLinkedWithSet(kTplOrgExtForm, kZprVice, Record().m_pSklady->m_pBudovy->m_pOrg);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
