/*
 * Lists the rows of a recordset of its own, whose filter is rebuilt from the holder row whenever
 * the page becomes active. The page leaves the recordset open, so the code that ran the wizard can
 * walk the same rows through GetInventories. SetHolder must come before the first activation,
 * because BuildFilter reads the group's and the organisation's names from the holder.
 */
#include "stock/operations/view/WizInventSel.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/records/view/EvidInventHromList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

namespace {

constexpr int kPageTemplateId = 8430;

const CZyrFormDecl kDeclaration{
    .templateId = kPageTemplateId,
    .controls = {{.id = kInventHromList, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight}},
};

} // namespace

CWizInventSel::CWizInventSel()
    : CZyrPropertyPageEx(kDeclaration, kStrHromInventuraPage, kStrHromInventura, kStrHromInventuraSel),
      m_pInventories(std::make_unique<CRsEvidInvent>()), m_pList(new CEvidInventHromList)
{
    m_pList->setParent(this);
    // Room for the list's columns.
    m_pList->setMinimumSize(760, 260);
    m_pList->SetRecordset(m_pInventories.get());
    m_pList->EmbedInForm(kInventHromList);
    ZyrReplaceControl(m_pList, this, kInventHromList);
}

// Members are destroyed before the QObject base deletes its children, so a list left to Qt would
// outlive m_pInventories. A child deleted by hand leaves its parent's child list and is not
// deleted a second time.
CWizInventSel::~CWizInventSel()
{
    // The list goes before the rows it shows.
    delete m_pList;
}

// The group and the organisation are matched by name, not by key. For the group Stroje the first
// condition ends in .NazEvidInventSkup = 'Stroje'. The prefixes come from GetSourceName of this
// page's own recordset, while the values come from the holder.
QString CWizInventSel::BuildFilter() const
{
    CRsEvidSklady* store = m_pInventories->m_pEvidSklady;
    const CRsOrg* holderOrg = m_pHolder->m_pEvidSklady->m_pBudovy->m_pOrg;
    return m_pInventories->m_pEvidInventSkup->GetSourceName() + QStringLiteral(".NazEvidInventSkup = ") +
           SqlTextLiteral(m_pHolder->m_pEvidInventSkup->m_strNazEvidInventSkup) + QStringLiteral(" AND ") +
           SqlTextEquals(store->m_pBudovy->m_pOrg->GetSourceName() + QStringLiteral(".NazOrg"),
                         holderOrg->m_strNazOrg) +
           QStringLiteral(" AND ") + store->GetSourceName() + QStringLiteral(".JeArchiv = 'N'");
}

bool CWizInventSel::OnInitDialog()
{
    m_pList->OnInitialUpdate();
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizInventSel::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    // The recordset may be open from an earlier visit. Closing it lets the user go back, choose
    // another group and get a fresh query on return.
    if (m_pInventories->IsOpen())
        m_pInventories->Close();
    m_pInventories->SetFilter(BuildFilter());
    if (m_pInventories->Open())
        m_pList->Reload();
    return CZyrPropertyPageEx::OnSetActive();
}
