/*
 * Builds the form for one storage record from a table of controls and keeps the building and
 * organisation names in step with the warehouse chosen. PrepareRecord sets up the chain from
 * storage to warehouse, building and organisation; OnInitialUpdate and ExchangeSingleControl later
 * reach through that same chain and depend on it. After a warehouse is picked,
 * QelTakeWarehouseBuilding fetches the two dependent names.
 */
#include "registers/sites/view/UlozeniNLForm.h"

#include "codelists/RsMJ.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/units/MJCb.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/NebLatkyEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/WarehouseBuilding.h"

namespace {

using L = EZyrControlLink;

} // namespace

// CUlozeniNLFormAdd runs this constructor too, so a change to an entry shows in both the detail
// form and the form for a new row. Columns of joined tables are written with their table name, and
// each of those tables has to be marked used in PrepareRecord.
CUlozeniNLForm::CUlozeniNLForm()
    : CEntityForm({
          .templateId = kTplUlozeniNLForm,
          .newTemplateId = kTplUlozeniNLFormAdd,
          .controls =
              {
                  {.id = kNazNebLatky,
                   .field = QelField<QE::NazNebLatky>,
                   .column = "NebLatky.NazNebLatky",
                   .label = "Název nebezpečné látky",
                   .required = kCapNazNebLatky,
                   .resize = EZyrResize::Right},
                  {.id = kPickNebLatky,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kNazNebLatky,
                   .resize = EZyrResize::RightMove,
                   .picks = kNazNebLatky},
                  {.id = kNebLatkyVice,
                   .field = ZyrCommandButtonField,
                   .label = "O látce více",
                   .row = kNazNebLatky,
                   .resize = EZyrResize::RightMove,
                   .more = {.templateId = kTplNebLatkyForm, .field = kNazNebLatky}},
                  {.id = kMnoUlozeniNL,
                   .field = ZyrEditField,
                   .column = "MnoUlozeniNL",
                   .label = "Množství",
                   .required = kCapMnoUlozeniNL,
                   .resize = EZyrResize::RightMove},
                  {.id = kIdeMJ,
                   .field = QelField<QS::IdeMJ>,
                   .column = "MJ.IdeMJ",
                   .label = "MJ",
                   .required = kCapZkratkaMJ,
                   .resize = EZyrResize::RightMove},
                  {.id = kNazSkladu,
                   .field = QelField<QE::NazSkladu>,
                   .column = "Sklady.NazSkladu",
                   .label = "Název skladu:",
                   .required = kCapNazSkladu,
                   .resize = EZyrResize::Right},
                  {.id = kPickSkladu,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kNazSkladu,
                   .resize = EZyrResize::RightMove,
                   .picks = kNazSkladu},
                  {.id = kSkladVice,
                   .field = ZyrCommandButtonField,
                   .label = "O skladu více",
                   .row = kNazSkladu,
                   .resize = EZyrResize::RightMove,
                   .more = {.templateId = kTplSkladyForm, .field = kNazSkladu}},
                  {.id = kNazBudovy,
                   .field = QelReadOnlyMember<QE::NazBudovy>,
                   .column = "Budovy.NazBudovy",
                   .label = "v:",
                   .follows = kNazSkladu,
                   .link = L::Dependent,
                   .resize = EZyrResize::RightMove},
                  {.id = kNazOrgZpr,
                   .field = QelReadOnlyMember<QE::NazOrg>,
                   .column = "Org.NazOrg",
                   .label = "Organizace zpracovatele:",
                   .resize = EZyrResize::Right},
                  {.id = kOrgVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zpr. více",
                   .row = kNazOrgZpr,
                   .resize = EZyrResize::RightMove,
                   .more = {.templateId = kTplOrgExtForm, .field = kNazOrgZpr}},
              },
      })
{
    SetNotifyOwnerList(true);
    SetNotifyOwnerForm(true);
}

// Switches on the joined tables from the storage outwards. The code keeps one order: a recordset
// is initialized before its own members are reached, so m_pSklady follows storage.Initialize(),
// m_pBudovy follows warehouse.Initialize() and m_pOrg follows the building's Initialize(). Keep to
// it when adding a join. The organisation is the last link and nothing below it is needed here.
bool CUlozeniNLForm::PrepareRecord(CRsUlozeniNL& storage)
{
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
    // The organisation gets a read-only mark of its own beside the building's; the substance, unit
    // and warehouse get none, as they are what the user chooses here.
    warehouse.m_pBudovy->m_pOrg->SetReadOnly(true);
    return true;
}

// The warehouse editor receives the address of the string inside the record, not a copy. What it
// finds there is the organisation name the record holds at that moment, and the pointer is good
// only as long as that organisation recordset lives.
void CUlozeniNLForm::OnInitialUpdate()
{
    CEntityForm::OnInitialUpdate();
    // The warehouses offered are those of the processor organisation the form shows.
    if (auto* store = dynamic_cast<CQelStoreEd*>(GetControl(kNazSkladu)); store && GetRecordset())
        store->m_pOrgNameValue = &Record().m_pSklady->m_pBudovy->m_pOrg->m_strNazOrg;
}

QString CUlozeniNLForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// The text is read from the control, not from the record, so the answer follows what is typed at
// the moment. An empty field answers false for either name, and for any other id the control is
// not read at all.
bool CUlozeniNLForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazBudovy || nCtrlId == kNazNebLatky) && !ControlText(nCtrlId).isEmpty();
}

bool CUlozeniNLForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A record coming back through a "more" button is handled like one from the "..." button of
    // the same field. For example kSkladVice becomes kPickSkladu, so the base exchange and the
    // building refresh below both see a warehouse pick.
    if (nCtrlId == kSkladVice)
        nCtrlId = kPickSkladu;
    else if (nCtrlId == kNebLatkyVice)
        nCtrlId = kPickNebLatky;
    // The base exchange runs first and its result is what the caller gets; the refresh below does
    // not alter it.
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    auto* picked = dynamic_cast<CRsSklady*>(pValue);
    // Refreshes only when the value really is a warehouse and bSave is false. Just the key is
    // taken from the picked record; the names of the building and organisation are read anew by
    // that key.
    if (nCtrlId == kPickSkladu && picked && !bSave && GetRecordset())
        QelTakeWarehouseBuilding(*this, *Record().m_pSklady, picked->m_nSkladu, kNazBudovy, kNazOrgZpr);
    return exchanged;
}
