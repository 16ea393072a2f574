#include "measures/plans/view/OpaKpReadForm.h"

#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrDataExchange.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/entity/QelField.h"

namespace {

using F = COpaKpReadForm;

CZyrFormDecl Declaration()
{
    const bool solver = F::SolverModeOfContext();
    return {.templateId = 0,
            .focusId = F::kNazAnPrj,
            .controls = {
                F::OwnerRow(solver),
                {.id = F::kNazAnPrj,
                 .field = QelField<QE::NazAnPrjHlv>,
                 .column = "NazAnPrj",
                 .label = F::MeasureLabel(solver),
                 .resize = EZyrResize::Right},
                {.id = F::kIdeAnPrj,
                 .field = QelField<QE::IdeAnPrjHlv>,
                 .column = "IdeAnPrj",
                 .label = "Ident.:",
                 .row = F::kNazAnPrj,
                 .resize = EZyrResize::RightMove},
            }};
}

} // namespace

COpaKpReadForm::COpaKpReadForm() : CAnPrjOwnerForm(Declaration()) {}

bool COpaKpReadForm::PrepareRecord(CRsAnPrj& project)
{
    if (!CAnPrjOwnerForm::PrepareRecord(project))
        return false;
    if (project.IsOpen())
        return true;
    project.RemoveUnusedLookups();
    // The plan below belongs to the context measure; without one there is nothing to show.
    const long measure = m_context.CurAnPrj;
    project.SetKeyFilter(ZyrIsSetKey(measure) && measure > 0 ? measure : 0);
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
