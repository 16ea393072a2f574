#include "registers/processors/view/ResForm.h"

#include "app/core/QelTemplateIds.h"
#include "app/entity/CodeListForm.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrBoundEdit.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/persons/view/QelEditMemberPersons.h"
#include "registers/processors/view/IdentifierLengthCheck.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

#include <QPushButton>

namespace {

// The organisation is chosen in its own form; here it is shown.
QWidget* OrganisationField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::NazOrg, declaration.column);
    edit->SetEditable(false);
    return edit;
}

} // namespace

CResForm::CResForm() : CEntityForm(kTplResForm, kNazRes)
{
    const int group = kUdaje;
    SetLayout(
        {
            {.id = kNazOrg,
             .field = OrganisationField,
             .column = "Org.NazOrg",
             .label = "Název organizace:",
             .group = group},
            {.id = kOrgVice, .field = QelPushButtonField, .label = "O organizaci více", .group = group},
            {.id = kNazRes,
             .field = QelField<QE::NazRes>,
             .column = "NazRes",
             .label = "Název řešitele:",
             .group = group},
            {.id = kIdeRadyLevy,
             .field = ZyrEditField,
             .column = "IdeRadyLevy",
             .label = "Předpona pro identifikátory:",
             .group = group},
            {.id = kIdeRadyMaxZnaku,
             .field = ZyrLongField,
             .column = "IdeRadyMaxZnaku",
             .label = "Maximální délka identifikátorů:",
             .group = group},
            {.id = kPorRes, .field = ZyrLongField, .column = "PorRes", .label = "Pořadí:", .group = group},
        },
        {{.id = group, .caption = "Údaje o řešiteli"}});
    // Whoever opens it, the form acts for a solver; the record is the one the context chose.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
    SetNotifyOwnerList(true);
}

bool CResForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& solver = static_cast<CRsRes&>(*pSet);
    if (m_context.CurRes > 0)
        solver.SetKeyFilter(m_context.CurRes);
    solver.m_pOrg->SetUsed();
    return true;
}

void CResForm::OnInitialUpdate()
{
    if (auto* name = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazRes)))
        name->SetRequired(true);
    if (auto* button = dynamic_cast<QPushButton*>(GetControl(kOrgVice)))
        QObject::connect(button, &QPushButton::clicked, this, [this] { ZyrSendCommand(this, kOrgVice); });
    // The group box widens with the form; the fields inside it keep the width of their texts.
    AddEnlargeControl(new CZyrECRight(kUdaje));
    CEntityForm::OnInitialUpdate();
}

void CResForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    QelCheckIdentifierLength(pDX, *this, kIdeRadyMaxZnaku);
}

bool CResForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kOrgVice)
        return CEntityForm::OnCommand(nId, argument);
    const auto* name = dynamic_cast<const CZyrEdit*>(GetControl(kNazOrg));
    CRsOrg* organisation = GetRecordset() ? Record().m_pOrg.get() : nullptr;
    if (name && !name->GetText().isEmpty() && organisation) {
        m_nNextNode = organisation->m_nUzlu;
        OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, organisation);
    }
    return true;
}
