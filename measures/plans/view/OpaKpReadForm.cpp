#include "measures/plans/view/OpaKpReadForm.h"

#include "app/entity/QelField.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrDataExchange.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"

COpaKpReadForm::COpaKpReadForm() : CAnPrjOwnerForm(0, kNazAnPrj)
{
    SetLayout({
        OwnerRow(),
        {.id = kNazAnPrj,
         .field = QelField<QE::NazAnPrjHlv>,
         .column = "NazAnPrj",
         .label = MeasureLabel(),
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrj,
         .field = QelField<QE::IdeAnPrjHlv>,
         .column = "IdeAnPrj",
         .label = "Ident.:",
         .row = kNazAnPrj,
         .resize = EZyrResize::RightMove},
    });
}

bool COpaKpReadForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CAnPrjOwnerForm::PrepareRecordset(pSet))
        return false;
    if (pSet->IsOpen())
        return true;
    pSet->RemoveUnusedLookups();
    // The plan below belongs to the context measure; without one there is nothing to show.
    const long measure = m_context.CurAnPrj;
    pSet->SetKeyFilter(ZyrIsSetKey(measure) && measure > 0 ? measure : 0);
    return true;
}

void COpaKpReadForm::DoDataExchange(CDataExchange* pDX)
{
    CAnPrjOwnerForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    DDV_Required(pDX, Record().m_strNazAnPrj, kCapNazAnPrjHlv);
    DDV_Required(pDX, Record().m_strIdeAnPrj, kCapIdeAnPrjHlv);
}
