#include "registers/processors/view/ResForm.h"

#include "framework/data/ZyrUser.h"
#include "registers/persons/view/QelEditMemberPersons.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

CResForm::CResForm() : COwnerDataForm(kTplResForm, kNazRes)
{
    std::vector<CZyrControlDecl> controls =
        OwnerControls(kNazRes, QelField<QE::NazRes>, QStringLiteral("NazRes"), QStringLiteral("Název řešitele:"));
    controls.push_back({.id = kPorRes, .field = ZyrLongField, .column = "PorRes", .label = "Pořadí:", .group = kUdaje});
    SetLayout(controls, {{.id = kUdaje, .caption = "Údaje o řešiteli", .resize = EZyrResize::Right}});
    // Whoever opens it, the form acts for a solver; the record is the one the context chose.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
}
