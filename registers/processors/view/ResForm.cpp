/*
 * Describes the form of one solver: the controls shared with the processor's form, plus the
 * solver's order in the same group.
 */
#include "registers/processors/view/ResForm.h"

#include "framework/data/ZyrUser.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/view/ProcessorsControlIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

CZyrFormDecl Declaration()
{
    using F = CResForm;
    // OwnerControls is static, so it can be called here, while the declaration is being built and
    // no form object exists yet.
    std::vector<CZyrControlDecl> controls = F::OwnerControls(kNazRes, QelField<QE::NazRes>, QStringLiteral("NazRes"),
                                                             QStringLiteral("Název řešitele:"), QE::NazRes.captionId);
    // Added after the shared controls, before the whole vector is moved into the declaration.
    controls.push_back({.id = kPorRes, .field = ZyrLongField, .column = "PorRes", .label = "Pořadí:", .group = kUdaje});
    return {
        .templateId = kTplResForm,
        .focusId = kNazRes,
        .controls = std::move(controls),
        .groups = {{.id = kUdaje, .caption = "Údaje o řešiteli", .resize = EZyrResize::Right}},
    };
}

} // namespace

CResForm::CResForm() : COwnerDataForm(Declaration())
{
    // Whoever opens it, the form acts for a solver; the record is the one the context chose.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
}
