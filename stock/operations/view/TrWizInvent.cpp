/*
 * Runs a two-page wizard and then writes one inventory list for each row that the second page
 * holds open. DoPrepare gives both pages the same unsaved holder row, so what the first page puts
 * into its lookups is what the second page filters by. Exec takes the reference from that row, the
 * two numbers from the first page and the keys from the second, so it relies on a finished
 * DoPrepare.
 */
#include "stock/operations/view/TrWizInvent.h"

#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "stock/operations/view/WizInventPar.h"
#include "stock/operations/view/WizInventSel.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/view/StockCaptionIds.h"

#include <QWidget>
#include <utility>

CTrWizInvent::CTrWizInvent(QObject* callingWindow, SheetRunner run)
    : CZyrTransaction(callingWindow), m_run(std::move(run)), m_pHolder(std::make_unique<CRsEvidInvent>()),
      m_pPar(std::make_unique<CWizInventPar>()), m_pSel(std::make_unique<CWizInventSel>())
{
}

CTrWizInvent::~CTrWizInvent()
{
    if (m_pHolder->IsOpen())
        m_pHolder->Close();
}

bool CTrWizInvent::DoPrepare()
{
    // The organisation is reached through the store's building; all of it joins the holder's query.
    CRsEvidInvent& holder = *m_pHolder;
    holder.Initialize();
    holder.UseStoreBuilding();
    if (!holder.OpenEmpty())
        return false;
    // The added row is what the pages write into; it needs an open recordset, which OpenEmpty
    // provides without reading stored rows.
    holder.AddNew();
    m_pPar->SetHolder(&holder);
    m_pSel->SetHolder(&holder);

    int result = kCmdCancel;
    {
        CZyrPropertySheetEx sheet(kStrHromInventura, qobject_cast<QWidget*>(GetCallingWindow()));
        sheet.AddPage(m_pPar.get());
        sheet.AddPage(m_pSel.get());
        result = m_run ? m_run(sheet) : sheet.DoModal();
        // The pages outlive the sheet, which must not delete them with its widgets.
        m_pPar->setParent(nullptr);
        m_pSel->setParent(nullptr);
    }
    return result == kCmdWizFinish || result == kCmdOk;
}

bool CTrWizInvent::Exec()
{
    CRsEvidInvent& inventories = m_pSel->GetInventories();
    CTrEvidWrd2011 writer(this);
    if (m_pWord)
        writer.SetMsWord(m_pWord);
    const QString annex = QString::number(m_pPar->GetPrilohaCislo());
    const QString copy = QString::number(m_pPar->GetVytiskCislo());
    // False for the first list and true for those after it: three inventories pass false, true,
    // true, and so end up in one document.
    bool append = false;
    if (inventories.IsOpen()) {
        for (inventories.MoveFirstRow(); !inventories.IsEOF(); inventories.MoveNextRow()) {
            writer.SetInventHeading(m_pHolder->m_strCisloJednaci, annex, copy);
            writer.SetInvent(inventories.GetFieldText(0, true).toLong(), append);
            if (!writer.Execute())
                return false;
            append = true;
        }
    }
    // This run also takes place when the recordset is closed or has no rows; it is then the one
    // run of the writer.
    writer.SetInventBulk();
    return writer.Execute();
}
