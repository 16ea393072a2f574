#include "registers/organisations/view/CinnostiForm.h"

#include "app/entity/CodeListForm.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "registers/organisations/view/CinnostiList.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

#include <QPushButton>

CCinnostiForm::CCinnostiForm() : CEntityForm(kTplCinnostiForm, kNazCinnosti)
{
    SetLayout({
        {.id = kNazCinnosti, .field = ZyrEditField, .column = "NazCinnosti", .label = "Název činnosti:"},
        {.id = kKategorie, .field = ZyrEditField, .column = "Kategorie", .label = "Kategorie:"},
        {.id = kOddil, .field = ZyrEditField, .column = "Oddil", .label = "Oddíl:"},
        {.id = kSeznamOrganizaci, .field = QelPushButtonField, .label = "Seznam organizací"},
    });
}

void CCinnostiForm::OnInitialUpdate()
{
    if (auto* button = dynamic_cast<QPushButton*>(GetControl(kSeznamOrganizaci)))
        QObject::connect(button, &QPushButton::clicked, this, [this] { ZyrSendCommand(this, kSeznamOrganizaci); });
    AddEnlargeControl(new CZyrECRight(kNazCinnosti));
    AddEnlargeControl(new CZyrECRightMove(kSeznamOrganizaci));
    CEntityForm::OnInitialUpdate();
}

void CCinnostiForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        return;
    auto* name = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazCinnosti));
    DDV_Required(pDX, name ? name->GetText() : QString(), CCinnostiList::kCapNazCinnosti);
}

bool CCinnostiForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamOrganizaci)
        return CEntityForm::OnCommand(nId, argument);
    // The address book takes the activity when it is constructed.
    const long activity = GetRecordset() && GetState() != kNew ? Record().m_nCinnosti : 0;
    if (activity <= 0 || activity == kPseudoNullLong)
        return true;
    QelGetParam()->SetCurCinnosti(activity);
    OpenDocument(kTplOrgExtList, nullptr);
    return true;
}
