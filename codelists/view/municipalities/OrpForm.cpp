/*
 * Edits a municipality with extended powers together with its district and region. The constructor
 * declares the fields and ties the four classification ones to existing entries, PrepareRecord
 * brings in the lookups behind the "Nuts4." and "Nuts3." columns, and DoDataExchange checks the
 * codes on saving. Adding and editing need both the consent of CCodeListForm and an edition other
 * than TPKV.
 */
#include "codelists/view/municipalities/OrpForm.h"

#include "codelists/RsCzNuts.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelControlIds.h"

COrpForm::COrpForm()
    : CEntityForm({
          .templateId = kTplOrpForm,
          .focusId = kNazOrp,
          .controls =
              {
                  {.id = kNazOrp,
                   .field = QelField<QE::NazOrp>,
                   .column = "NazOrp",
                   .label = "Název obce s r.p.:",
                   .required = kCapNazOrp,
                   .resize = EZyrResize::Right},
                  {.id = kIdeOrp,
                   .field = QelField<QE::IdeOrp>,
                   .column = "IdeOrp",
                   .label = "Kód obce s r.p.:",
                   .resize = EZyrResize::RightMove},
                  {.id = kNuts4KodCzNuts,
                   .field = QelField<QE::KodCzNuts4>,
                   .column = "Nuts4.KodCzNuts",
                   .label = "NUTS okresu:"},
                  {.id = kNuts4NazCzNuts,
                   .field = QelField<QE::NazCzNuts4>,
                   .column = "Nuts4.NazCzNuts",
                   .label = "Název okresu:",
                   .resize = EZyrResize::Right},
                  {.id = kNuts3KodCzNuts,
                   .field = QelField<QE::KodCzNuts3>,
                   .column = "Nuts3.KodCzNuts",
                   .label = "NUTS kraje:",
                   .resize = EZyrResize::RightMove},
                  {.id = kNuts3NazCzNuts,
                   .field = QelField<QE::NazCzNuts3>,
                   .column = "Nuts3.NazCzNuts",
                   .label = "Název kraje:",
                   .resize = EZyrResize::RightMove},
              },
      })
{
    // A municipality lies in a district and a region of the classification: a code or name of none is refused by its
    // field as it is left, never added to the classification.
    for (const int id : {kNuts4KodCzNuts, kNuts4NazCzNuts, kNuts3KodCzNuts, kNuts3NazCzNuts}) {
        // A control that is absent or of another type is passed over without a message, so a field
        // given another control type would lose this restriction.
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetCodeListOnly(true);
    }
}

bool COrpForm::CanAddNew()
{
    return CCodeListForm::CanAddNew() && !CCodeListRules::IsTpkvEdition();
}

bool COrpForm::IsEditable()
{
    return CCodeListForm::IsEditable() && !CCodeListRules::IsTpkvEdition();
}

bool COrpForm::PrepareRecord(CRsOrp& orp)
{
    orp.Initialize();
    // The casts give the list a single element type, so both lookups can go through the same
    // steps.
    for (CZyrRecordset* part :
         {static_cast<CZyrRecordset*>(orp.m_pCzNuts3), static_cast<CZyrRecordset*>(orp.m_pCzNuts4)}) {
        part->SetUsed();
        part->Initialize();
    }
    return true;
}

void COrpForm::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange comes first because the checks below read the record; run earlier, they
    // would test the values from before the user's input.
    CCodeListForm::DoDataExchange(pDX);
    // Filling the form from the record is not checked, only the way back.
    if (!pDX->m_bSaveAndValidate || !GetRecordset())
        return;
    const CRsOrp& orp = Record();
    // Without a district name neither code is asked for, even if the region has a name.
    if (!orp.m_pCzNuts4 || !orp.m_pCzNuts3 || orp.m_pCzNuts4->m_strNazCzNuts.isEmpty())
        return;
    DDV_Required(pDX, orp.m_pCzNuts4->m_strKodCzNuts, kCapKodOkresu);
    DDV_Required(pDX, orp.m_pCzNuts3->m_strKodCzNuts, kCapKodKraje);
}
