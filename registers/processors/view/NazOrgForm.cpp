#include "registers/processors/view/NazOrgForm.h"

#include "app/entity/QelReadOnlyMember.h"
#include "framework/ui/ZyrEdit.h"
#include "registers/organisations/view/OrgEd.h"

// The organisation is edited in its own form.
CNazOrgForm::CNazOrgForm() : CEntityForm(0, kNazOrg)
{
    SetLayout({{.id = kNazOrg,
                .field = QelReadOnlyMember<QE::NazOrg>,
                .column = "NazOrg",
                .label = "Organizace:",
                .resize = EZyrResize::Right}});
}

bool CNazOrgForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    if (m_context.CurOrg > 0)
        pSet->AddFilter(pSet->GetSourceName() + QStringLiteral(".nOrg=") + QString::number(m_context.CurOrg));
    return true;
}
