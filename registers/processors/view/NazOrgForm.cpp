#include "registers/processors/view/NazOrgForm.h"

#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "registers/organisations/view/OrgEd.h"

namespace {

// The organisation is edited in its own form.
QWidget* OrganisationField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::NazOrg, declaration.column);
    edit->SetEditable(false);
    return edit;
}

} // namespace

CNazOrgForm::CNazOrgForm() : CEntityForm(0, kNazOrg)
{
    SetLayout({{.id = kNazOrg, .field = OrganisationField, .column = "NazOrg", .label = "Organizace:"}});
}

bool CNazOrgForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    if (m_context.CurOrg > 0)
        pSet->AddFilter(pSet->GetSourceName() + QStringLiteral(".nOrg=") + QString::number(m_context.CurOrg));
    return true;
}

void CNazOrgForm::OnInitialUpdate()
{
    AddEnlargeControl(new CZyrECRight(kNazOrg));
    CEntityForm::OnInitialUpdate();
}
