/*
 * Gives the measure forms one owner header that shows either a solver or a processor. The mode is
 * read from the context once, at construction, and then decides which lookup PrepareRecord joins
 * and which row OnInitialUpdate binds to the owner field. OpenOnRecord passes the form's own
 * context on before another form opens.
 */
#include "measures/view/AnPrjOwnerForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgZprEd.h"

namespace {

template <typename Edit> QWidget* OwnerField(const CZyrControlDecl&)
{
    return new Edit;
}

} // namespace

void QelUseLookups(std::initializer_list<CZyrRecordset*> lookups)
{
    // The order matters to callers that pass a lookup together with its own nested lookup, as
    // PrepareRecord does with the owner and its organisation.
    for (CZyrRecordset* lookup : lookups) {
        lookup->Initialize();
        lookup->SetUsed();
    }
}

CAnPrjOwnerForm::CAnPrjOwnerForm(const CZyrFormDecl& decl) : CEntityForm(decl), m_bSolverMode(SolverModeOfContext()) {}

CAnPrjOwnerForm::CAnPrjOwnerForm(const CZyrFormDecl& decl, SProcessorOnly) : CEntityForm(decl)
{
    // The solver is cleared in the form's own context too, so OpenOnRecord hands on 0;
    // m_bSolverMode keeps its default of false.
    m_context.CurRes = 0;
    const long processor = m_context.CurZpr;
    SetRight(CZyrUser::kProcessor, processor > 0 && ZyrIsSetKey(processor) ? processor : -1);
}

bool CAnPrjOwnerForm::SolverModeOfContext()
{
    const long solver = QelGetContext().CurRes;
    // Both an unset key and 0 mean processor mode.
    return ZyrIsSetKey(solver) && solver > 0;
}

CZyrControlDecl CAnPrjOwnerForm::OwnerRow(bool bSolverMode)
{
    if (bSolverMode)
        return {.id = kNazOwner,
                .field = OwnerField<CNazOrgResEd>,
                .label = "Název řešitele:",
                .resize = EZyrResize::Right};
    return {.id = kNazOwner,
            .field = OwnerField<CNazOrgZprEd>,
            .label = "Název zpracovatele:",
            .resize = EZyrResize::Right};
}

QString CAnPrjOwnerForm::MeasureLabel(bool bSolverMode)
{
    return bSolverMode ? QStringLiteral("Událost:") : QStringLiteral("Opatření:");
}

bool CAnPrjOwnerForm::PrepareRecord(CRsAnPrj& project)
{
    // Joins and aliases shape the query, so a set that is already open is left as it is.
    if (project.IsOpen())
        return true;
    project.Initialize();
    // The owner's organisation gets an alias of its own, so that "Org" names the responsible one.
    if (m_bSolverMode) {
        QelUseLookups({project.m_pRes, project.m_pRes->m_pOrg});
        project.m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    } else {
        QelUseLookups({project.m_pZpr, project.m_pZpr->m_pOrg});
        project.m_pZpr->m_pOrg->SetSourceName(QStringLiteral("OrgZpr"));
    }
    return true;
}

void CAnPrjOwnerForm::OnInitialUpdate()
{
    // The field is bound to the owner's row, not to the measure, before the base class runs its
    // own initial update.
    if (auto* owner = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); owner && GetRecordset()) {
        CZyrRecordset* row =
            m_bSolverMode ? static_cast<CZyrRecordset*>(Record().m_pRes) : static_cast<CZyrRecordset*>(Record().m_pZpr);
        owner->Bind(GetContent(), kNazOwner, row);
    }
    CEntityForm::OnInitialUpdate();
}

QString CAnPrjOwnerForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

void CAnPrjOwnerForm::OpenOnRecord(int nTemplateId)
{
    if (!GetRecordset() || (GetState() != kBrowse && !SaveRecord()))
        return;
    // The context is filled before the form opens, since a form of this class takes its mode from
    // it while being made.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurZpr(m_context.CurZpr);
        param->SetCurRes(m_context.CurRes);
        param->SetCurAnPrj(m_context.CurAnPrj);
    }
    OpenLinkedWithOwnSet(nTemplateId);
}
