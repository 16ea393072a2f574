/*
 * Carries out the clicks of three check buttons on a stock document, which each handler finds by
 * casting the bound recordset to CRsEvidDokl. One button saves the form if needed, posts the
 * document in a transaction and reloads the view. The other two clear a party and its place and,
 * when checked, refill them through FillPartyFromStore.
 */
#include "stock/view/StockBt.h"

#include "framework/data/ZyrClock.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/TrEvidDoklZpr.h"
#include "stock/view/StockCaptionIds.h"

#include <QGuiApplication>

namespace {

// The transfer takes as its party the organisation of the store's building, and the building's
// abbreviation as the party's place; a store that is missing or cannot be read gives nothing.
void FillPartyFromStore(CRsEvidDokl& document, long store, int party, QString& place)
{
    // Other document kinds leave here, after the caller may already have cleared the party.
    if (!dynamic_cast<CRsEvidDoklPod*>(&document))
        return;
    CRsEvidSkladyBudovy stores(document.GetDatabase());
    if (!stores.OpenWithParty(store))
        return;
    if (!stores.IsEOF()) {
        document.SetPartyOrg(party, *stores.m_pBudovy->m_pOrg);
        document.SetText(place, stores.m_pBudovy->m_strZkrBudovy);
    }
    stores.Close();
}

} // namespace

CJeStavAktBt::CJeStavAktBt(QWidget* parent) : CZyrButton(QStringLiteral("JeStavAkt"), false, parent)
{
    SetCaptionId(kCapNaStavu);
}

void CJeStavAktBt::OnClicked()
{
    CZyrRecordView* view = GetForm();
    CZyrRecordset* bound = GetBoundRecordset();
    const CZyrClock& clock = bound ? bound->GetClock() : CZyrClock::System();
    CZyrRecordset* record = view ? view->GetRecordset() : nullptr;
    if (record && (record->IsEditing() || record->IsAdding())) {
        UpdateValue(false);
        // The flag must reach the form before SaveRecord, which is the save it is kept for.
        if (auto* form = dynamic_cast<CQelStockStateView*>(view))
            form->SetStockStateFlag(IsUnchecked());
        // A failed save ends the click, so an unsaved document is never posted.
        if (!view->SaveRecord())
            return;
        clock.WaitForNextSecond();
    }
    auto* document = dynamic_cast<CRsEvidDokl*>(bound);
    if (!document)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Waiting on both sides of the transaction keeps its clock second apart from the steps before
    // and after it.
    clock.WaitForNextSecond();
    CTrEvidDoklZpr(document->m_nEvidDokl, view).Execute();
    clock.WaitForNextSecond();
    if (view) {
        view->Requery(false);
        view->NotifyAfterSave();
    }
    // Override cursors stack in Qt, so any return added above needs its own restore.
    QGuiApplication::restoreOverrideCursor();
}

CJeOchr1Bt::CJeOchr1Bt(QWidget* parent) : CZyrButton(QStringLiteral("JeOchr1"), false, parent)
{
    SetCaptionId(kCapOchrPred);
}

void CJeOchr1Bt::OnClicked()
{
    auto* document = dynamic_cast<CRsEvidDokl*>(GetBoundRecordset());
    if (!document)
        return;
    // Clearing comes first, so a store that yields nothing leaves the party empty instead of
    // keeping the old one.
    document->ClearParty(1);
    document->SetText(document->m_strZkrMista, QString());
    if (isChecked())
        FillPartyFromStore(*document, document->m_nEvidSkladu, 1, document->m_strZkrMista);
}

CJeOchr2Bt::CJeOchr2Bt(QWidget* parent) : CZyrButton(QStringLiteral("JeOchr2"), false, parent)
{
    SetCaptionId(kCapOchrPreb);
}

void CJeOchr2Bt::OnClicked()
{
    auto* document = dynamic_cast<CRsEvidDokl*>(GetBoundRecordset());
    if (!document)
        return;
    // A missing first button counts as unchecked, which makes this store's organisation party 1.
    const bool first = m_pFirstButton && m_pFirstButton->isChecked();
    // With both buttons checked nothing is cleared and party 2 is filled; with only the first
    // checked party 2 is cleared; with only this one checked party 1 is cleared, then filled.
    if (!first || !isChecked()) {
        document->ClearParty(first ? 2 : 1);
        document->SetText(document->m_strZkrMista2, QString());
    }
    if (isChecked())
        FillPartyFromStore(*document, document->m_nEvidSkladu2, first ? 2 : 1, document->m_strZkrMista2);
}
