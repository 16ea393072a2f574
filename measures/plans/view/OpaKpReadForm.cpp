/*
 * Shows the context measure as a fixed header of three fields: owner, name and identifier. The
 * declaration is built during construction and PrepareRecord later ties the recordset to the
 * measure's key, so the context has to be set before the form is made.
 */
#include "measures/plans/view/OpaKpReadForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = COpaKpReadForm;

// The solver mode is read once, when the form is constructed, and decides both the owner row and
// the label of the measure.
CZyrFormDecl Declaration()
{
    const bool solver = F::SolverModeOfContext();
    return {.templateId = 0,
            .focusId = kNazAnPrjHlv,
            .controls = {
                F::OwnerRow(solver),
                {.id = kNazAnPrjHlv,
                 .field = QelField<QE::NazAnPrjHlv>,
                 .column = "NazAnPrj",
                 .label = F::MeasureLabel(solver),
                 .required = kCapNazAnPrjHlv,
                 .resize = EZyrResize::Right},
                {.id = kIdeAnPrjHlv,
                 .field = QelField<QE::IdeAnPrjHlv>,
                 .column = "IdeAnPrj",
                 .label = "Ident.:",
                 .required = kCapIdeAnPrjHlv,
                 .row = kNazAnPrjHlv,
                 .resize = EZyrResize::RightMove},
            }};
}

} // namespace

COpaKpReadForm::COpaKpReadForm() : CAnPrjOwnerForm(Declaration()) {}

bool COpaKpReadForm::PrepareRecord(CRsAnPrj& project)
{
    if (!CAnPrjOwnerForm::PrepareRecord(project))
        return false;
    // A recordset that is already open keeps the filter it has.
    if (project.IsOpen())
        return true;
    project.RemoveUnusedLookups();
    // The plan below belongs to the context measure; without one there is nothing to show.
    const long measure = m_context.CurAnPrj;
    // An unset or negative key becomes 0, which leaves the header empty instead of unfiltered.
    project.SetKeyFilter(ZyrIsSetKey(measure) && measure > 0 ? measure : 0);
    return true;
}
