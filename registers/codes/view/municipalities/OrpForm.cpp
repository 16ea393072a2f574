/*
 * Binds six controls to a municipality record and to the district and region joined to it as Nuts4
 * and Nuts3. Adding and editing are allowed only when the base form agrees and the edition is not
 * the Tpkv one. On saving, the base exchange runs first, then the codes of the joined district and
 * region are checked.
 */
#include "registers/codes/view/municipalities/OrpForm.h"

#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/view/CodeListsControlIds.h"
#include "registers/codes/view/classifications/CodeEd.h"

// Only the name is marked required here; the district and region codes depend on the joined rows
// and are checked in DoDataExchange.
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
}

bool COrpForm::CanAddNew()
{
    return CCodeListForm::CanAddNew() && !CCodeListRules::IsTpkvEdition();
}

bool COrpForm::IsEditable()
{
    return CCodeListForm::IsEditable() && !CCodeListRules::IsTpkvEdition();
}

void COrpForm::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange must come first, because the checks below read the values it leaves in the
    // record.
    CCodeListForm::DoDataExchange(pDX);
    // When the form is being filled rather than saved, or has no recordset, there is nothing to
    // validate.
    if (!pDX->m_bSaveAndValidate || !GetRecordset())
        return;
    const CRsOrp& orp = Record();
    // Either lookup may be null, so both are tested before use. An empty district name skips both
    // code checks, the region's as well.
    if (!orp.m_pCzNuts4 || !orp.m_pCzNuts3 || orp.m_pCzNuts4->m_strNazCzNuts.isEmpty())
        return;
    DDV_Required(pDX, orp.m_pCzNuts4->m_strKodCzNuts, kCapKodOkresu);
    DDV_Required(pDX, orp.m_pCzNuts3->m_strKodCzNuts, kCapKodKraje);
}
