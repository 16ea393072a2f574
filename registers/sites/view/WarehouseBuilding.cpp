/*
 * Looks a warehouse up by key through a recordset of its own, then writes the names of its
 * building and organisation into both the shown record and the form's edits, so the two agree.
 */
#include "registers/sites/view/WarehouseBuilding.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"

void QelTakeWarehouseBuilding(CZyrRecordView& form, CRsSklady& shown, long nSkladu, int nBudovyId, int nOrgId)
{
    // Without a real key the names already shown stay as they are.
    if (nSkladu <= 0 || nSkladu == kPseudoNullLong || !shown.m_pBudovy)
        return;
    CRsSklady warehouse(shown.GetDatabase());
    warehouse.Initialize();
    warehouse.m_pBudovy->SetUsed();
    warehouse.m_pBudovy->Initialize();
    warehouse.m_pBudovy->m_pOrg->SetUsed();
    warehouse.SetKeyFilter(nSkladu);
    if (!warehouse.Open())
        return;
    // A key that finds no row yields empty names, which clear the old ones; a failed Open leaves
    // them. The names are copied out before Close.
    const bool found = !warehouse.IsEOF();
    const QString building = found ? warehouse.m_pBudovy->m_strNazBudovy : QString();
    const QString org = found ? warehouse.m_pBudovy->m_pOrg->m_strNazOrg : QString();
    warehouse.Close();
    QelSetRowText(shown.m_pBudovy, QStringLiteral("NazBudovy"), building);
    if (auto* edit = dynamic_cast<CZyrEdit*>(form.GetControl(nBudovyId)))
        edit->setText(building);
    if (!nOrgId || !shown.m_pBudovy->m_pOrg)
        return;
    QelSetRowText(shown.m_pBudovy->m_pOrg, QStringLiteral("NazOrg"), org);
    if (auto* edit = dynamic_cast<CZyrEdit*>(form.GetControl(nOrgId)))
        edit->setText(org);
}
