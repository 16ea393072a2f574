#include "notify/mobile/view/ShpZdrojeForm.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/MobileEd.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <algorithm>

CShpZdrojeForm::CShpZdrojeForm()
    : CEntityForm({
          .templateId = kTplShpZdrojeForm,
          .newTemplateId = kTplShpZdrojeFormAdd,
          .focusId = kDatPozice,
          .controls =
              {
                  {.id = kDatPozice, .field = ZyrDateTimeField, .column = "DatPozice", .label = "Datum pozice:"},
                  {.id = kJePosledni, .field = ZyrCheckField, .column = "JePosledni", .label = "Poslední pozice ?"},
                  {.id = kX, .field = ZyrDoubleField, .column = "X", .label = "Zem. délka:"},
                  {.id = kY, .field = ZyrDoubleField, .column = "Y", .label = "Zem. šířka:", .row = kX},
                  {.id = kNazAnZdroje,
                   .field = QelField<QE::NazAnZdrojeMob>,
                   .column = "AnZdroje.NazAnZdroje",
                   .label = "Název mob. zdroje:",
                   .required = kCapNazAnZdrojeMob,
                   .resize = EZyrResize::Right},
                  {.id = kPickAnZdroje,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kNazAnZdroje,
                   .resize = EZyrResize::RightMove,
                   .picks = kNazAnZdroje},
                  {.id = kMobilVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zdroji více",
                   .row = kNazAnZdroje,
                   .resize = EZyrResize::RightMove},
                  {.id = kIdeAnZdroje,
                   .field = QelField<QE::IdeAnZdrojeMob>,
                   .column = "AnZdroje.IdeAnZdroje",
                   .label = "Ident./IMEI:",
                   .required = kCapIdeAnZdrojeMob},
                  {.id = kKodMobEmail,
                   .field = QelField<QE::KodMobEmail>,
                   .column = "AnZdroje.KodMobEmail",
                   .label = "Email na zdroj:",
                   .resize = EZyrResize::Right},
                  {.id = kKodMobSpoje,
                   .field = QelField<QE::KodMobSpoje>,
                   .column = "AnZdroje.KodMobSpoje",
                   .label = "Spojení na zdroj:"},
              },
      })
{
}

bool CShpZdrojeForm::PrepareRecord(CRsShpZdroje& position)
{
    position.Initialize();
    CRsAnZdroje& resource = *position.m_pAnZdroje;
    resource.SetUsed();
    resource.Initialize();
    // A resource typed here is a mobile one, registered in its own form: the position links it and never writes it.
    resource.SetKodTypu(CRsAnZdroje::kMobileUnits);
    resource.SetLookupPolicy(EZyrLookupPolicy::Find);
    return true;
}

bool CShpZdrojeForm::NeedsCodeListCheck(int nCtrlId)
{
    // A resource is named first: the name is required, and a resource is not looked up without it.
    return IsResourceField(nCtrlId) && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty() &&
           !ZyrGetWindowText(GetControl(kNazAnZdroje)).isEmpty();
}

bool CShpZdrojeForm::IsResourceField(int nCtrlId)
{
    constexpr int kResourceFields[] = {kNazAnZdroje, kIdeAnZdroje, kKodMobEmail, kKodMobSpoje};
    return std::find(std::begin(kResourceFields), std::end(kResourceFields), nCtrlId) != std::end(kResourceFields);
}

void CShpZdrojeForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    const CRsShpZdroje* position = GetRecordset() ? &Record() : nullptr;
    m_strShownLast = position && !position->IsAdding() ? position->m_strJePosledni : QString();
}

void CShpZdrojeForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // The flag arrives with the position and is never typed.
    if (QWidget* flag = GetControl(kJePosledni))
        flag->setEnabled(false);
}

void CShpZdrojeForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The flag is shown as it arrived and never written back.
    if (pDX->m_bSaveAndValidate && GetRecordset())
        Record().m_strJePosledni = m_strShownLast;
}

bool CShpZdrojeForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The resource's form hands its saved row back, or a resource is found by a field typed: the resource's fields
    // follow it, as a pick does.
    if (nCtrlId == kMobilVice || (!bSave && IsResourceField(nCtrlId)))
        nCtrlId = kPickAnZdroje;
    CZyrRecordset* resource = Record().m_pAnZdroje.get();
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource ? pSource : resource);
    if (bSave || nCtrlId != kPickAnZdroje)
        return exchanged;
    // The resource's other fields show the row taken, so that the save links it and not the one they showed.
    bool shown = exchanged;
    for (const int id : {kIdeAnZdroje, kKodMobEmail, kKodMobSpoje})
        shown = CEntityForm::ExchangeSingleControl(id, resource, false, nullptr) && shown;
    return shown;
}

void CShpZdrojeForm::OpenResource()
{
    if (ZyrGetWindowText(GetControl(kNazAnZdroje)).isEmpty() || !GetRecordset())
        return;
    CRsAnZdroje* resource = Record().m_pAnZdroje;
    m_nNextNode = resource->m_nUzlu;
    OpenLinkedWithSet(kTplZdrojeMobilForm, kMobilVice, resource);
}

bool CShpZdrojeForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kMobilVice:
        OpenResource();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
