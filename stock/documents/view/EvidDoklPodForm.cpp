/*
 * Keeps the target side of a stock transfer in step with its source side while the document is
 * edited. A chosen source item, or a changed target store or group, leads to
 * FindTargetAccountItem, which asks a command for the counterpart account item and shows it. That
 * search only looks while the user edits; ValidateRecord, through CheckTarget, may also have the
 * counterpart made. The target item hangs on the current item's link record, so the methods that
 * reach it cope with a missing item or link. A reverse transfer is made from the saved document.
 */
#include "stock/documents/view/EvidDoklPodForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelNodeScope.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/documents/view/StockItemCheck.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/operations/TrEvidVydToPriPol.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

bool IsChosen(long key)
{
    // Zero and negative keys count as nothing chosen, as does an unset key, so a search never
    // starts with one of them.
    return ZyrIsSetKey(key) && key > 0;
}

} // namespace

CEvidDoklPodForm::CEvidDoklPodForm() : CEvidDoklForm(CRsEvidDokl::kTransfer, false)
{
    // The pair is linked in both directions, since either the identifier or the name can be the
    // one that changes.
    ZyrLinkControls(GetControl(kIdeAnZdroje2), GetControl(kNazAnZdroje2), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kNazAnZdroje2), GetControl(kIdeAnZdroje2), EZyrControlLink::Dependent);
    // The target offered is the source's counterpart in the target store and group.
    if (auto* target = dynamic_cast<CIdeEvidUct2Ed*>(GetControl(kIdeAnZdroje2))) {
        target->m_pStoreCombo = dynamic_cast<CZyrComboBox*>(GetControl(kIdeEvidSkladu2));
        target->m_pGroupCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazEvidInventSkup2));
        target->m_pItemIdentEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kIdeAnZdroje));
    }
    // The second custodian button gets a pointer to the first. If the first control is of another
    // class the cast gives null, and null is what gets stored.
    if (auto* second = dynamic_cast<CJeOchr2Bt*>(GetControl(kJeOchr2)))
        second->m_pFirstButton = dynamic_cast<CJeOchr1Bt*>(GetControl(kJeOchr1));
}

CRsEvidDoklPol* CEvidDoklPodForm::GetTargetItem() const
{
    // The path runs from the item to its link detail and on to the target item. A break anywhere
    // in it gives null, which callers must test. The link owns the returned item, so don't keep
    // the pointer beyond the link.
    auto* link =
        GetItem() ? dynamic_cast<CRsEvidDoklPolVaz*>(GetItem()->FindDetail(CRsEvidDoklPol::kLinkDetail)) : nullptr;
    return link ? link->m_pEvidDoklPolDo.get() : nullptr;
}

bool CEvidDoklPodForm::FindTargetAccountItem(long sourceKey, bool create)
{
    CRsEvidDokl& transfer = Record();
    CRsEvidDoklPol* target = GetTargetItem();
    if (!target || !IsChosen(transfer.m_nEvidSkladu2) || !IsChosen(transfer.m_nEvidInventSkup2))
        return false;
    // Takes the store and group from the record, not from the controls, so a new choice must have
    // reached the record first. For source key 120, a counterpart 345 becomes the target's key,
    // while a counterpart 0 or 120 ends with false and leaves the target as it was.
    CTrEvidVydToPriPol search(sourceKey, create, transfer.m_nEvidSkladu2, transfer.m_nEvidInventSkup2, this);
    // In the source's own store and group the counterpart is the source itself: no target to offer.
    if (!search.Execute() || search.GetCounterKey() == 0 || search.GetCounterKey() == sourceKey)
        return false;
    target->m_nAnZdroje = search.GetCounterKey();
    // A target just made is written on the command's own connection.
    CRsAnZdrojeProstr& accounting = *target->m_pAnZdroje;
    // The accounting lookup may still be open on the previous target, so it is closed before it is
    // opened for the new key.
    if (accounting.IsOpen())
        accounting.Close();
    if (!accounting.OpenWaitForRows(target->m_nAnZdroje))
        return false;
    ShowRecordValues({kIdeAnZdroje2, kNazAnZdroje2});
    return true;
}

// A typed target is only checked, and passes unchecked when store and group are both empty. With
// no target typed, the source identifier is turned into a key and the counterpart is looked for,
// or made. That path fails when the target store or group is not chosen.
bool CEvidDoklPodForm::CheckTarget(const QString& sourceIdentifier, const QString& targetIdentifier,
                                   const QString& store, const QString& group)
{
    CZyrDatabase* database = GetRecordset()->GetDatabase();
    if (!targetIdentifier.isEmpty())
        return (store.isEmpty() && group.isEmpty()) ||
               CStockItemCheck(database, QelOwnNode()).CheckTarget(store, group, targetIdentifier);
    CRsAnZdroje sources(database);
    sources.InitializeWithoutLookups();
    const QString table = sources.GetSourceName() + u'.';
    // The identifier is looked up within the own node and the one resource kind, so the same
    // identifier elsewhere is not taken for the source.
    sources.SetFilter(SqlAnd(SqlAnd(table + QStringLiteral("nUzlu = ") + QString::number(QelOwnNode()),
                                    table + QStringLiteral("KodTypu = ") + QString::number(CRsAnZdroje::kMeans)),
                             table + QStringLiteral("IdeAnZdroje = ") + SqlTextLiteral(sourceIdentifier)));
    if (!sources.Open())
        return false;
    if (sources.IsEOF()) {
        ZyrWarn(QStringLiteral("Zdroj, ze kterého se převádí, nebyl nalezen !\n"));
        return false;
    }
    const long sourceKey = sources.m_nAnZdroje;
    sources.Close();
    return FindTargetAccountItem(sourceKey, true);
}

bool CEvidDoklPodForm::ValidateRecord()
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    const QString sourceStore = text(kEvidSklad);
    const QString sourceGroup = text(kInventSkup);
    const QString targetStore = text(kIdeEvidSkladu2);
    const QString targetGroup = text(kNazEvidInventSkup2);
    // Only a full match is refused: store S1 with group A into store S1 with group B goes through,
    // as does a pair with an empty store or group, which this test leaves to the later checks.
    if (!sourceStore.isEmpty() && sourceStore == targetStore && !sourceGroup.isEmpty() && sourceGroup == targetGroup) {
        ZyrWarn(QStringLiteral("Převodka nesmí mít stejný evidenční sklad a zároveň stejnou inventurní skupinu!\n\n"
                               "Změňte buď evidenční sklad nebo inventurní skupinu, na kterou převádíte !"));
        return false;
    }
    // The source passes the check of the receipts and issues against the source store and group; an item
    // row nobody typed into is no item, which the base lets go of.
    const bool noItem = IsUntouchedNewItem();
    // The untouched state is read before the base runs, because the base lets go of such a row.
    // The base check comes first in the condition, so no counterpart is made for a transfer it has
    // already refused.
    if (!CEvidDoklForm::ValidateRecord() ||
        (!noItem && !CheckTarget(text(kIdeAnZdroje), text(kIdeAnZdroje2), targetStore, targetGroup)))
        return false;
    if (noItem)
        ForgetNewTargetSide();
    const CRsEvidDokl& transfer = Record();
    // One flag equal to "A" is enough, and both may be set; a transfer with neither is refused.
    if (transfer.m_strJeOchr1 != QLatin1String("A") && transfer.m_strJeOchr2 != QLatin1String("A")) {
        ZyrWarn(QStringLiteral("Zvolte, zda ochraňovatel předáva nebo přebírá!\n"));
        return false;
    }
    return true;
}

bool CEvidDoklPodForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The base goes first because the searches below read the source key, store and group it has
    // just put into the records. Its result is returned whatever the searches find.
    const bool taken = CEvidDoklForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    const bool source =
        nCtrlId == kPickIdeProstr || nCtrlId == kPickNazProstr || nCtrlId == kZdrojProstrVice || nCtrlId == kUctPolVice;
    if (taken && source && !bSave && GetItem())
        FindTargetAccountItem(GetItem()->m_nAnZdroje, false);
    // The target item belongs to the target store and group: another choice looks for it there again.
    if (taken && bSave && (nCtrlId == kIdeEvidSkladu2 || nCtrlId == kNazEvidInventSkup2))
        ForgetTargetItem();
    return taken;
}

void CEvidDoklPodForm::ForgetNewTargetSide()
{
    auto* link =
        GetItem() ? dynamic_cast<CRsEvidDoklPolVaz*>(GetItem()->FindDetail(CRsEvidDoklPol::kLinkDetail)) : nullptr;
    if (!link)
        return;
    // Both pointers are collected before the loop cancels anything, so the target is still reached
    // through an intact link. Only records being added are cancelled; stored ones stay untouched.
    for (CZyrRecordset* side : {static_cast<CZyrRecordset*>(link), static_cast<CZyrRecordset*>(GetTargetItem())}) {
        if (side && side->IsAdding())
            side->CancelUpdate();
    }
}

void CEvidDoklPodForm::ForgetTargetItem()
{
    CRsEvidDoklPol* target = GetTargetItem();
    if (!target || !GetItem() || !GetItem()->IsEditing())
        return;
    // The old target goes before the new search. If the store changes and source 120 has no
    // counterpart there, key and texts stay empty, and the empty identifier makes CheckTarget have
    // one made on save.
    target->m_nAnZdroje = kPseudoNullLong;
    target->SetFieldNull(&target->m_nAnZdroje);
    for (const int id : {kIdeAnZdroje2, kNazAnZdroje2})
        ZyrSetWindowText(GetControl(id), QString());
    if (ZyrIsSetKey(GetItem()->m_nAnZdroje))
        FindTargetAccountItem(GetItem()->m_nAnZdroje, false);
}

bool CEvidDoklPodForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kZpetnaPrevodka && GetRecordset()) {
        CreateReverse();
        return true;
    }
    return CEvidDoklForm::OnCommand(nId, argument);
}

void CEvidDoklPodForm::CreateReverse()
{
    // The copy command is given just the document's key, so pending edits must be saved first; if
    // the save does not succeed, no reverse is made.
    if (!SaveIfEditing())
        return;
    CTrCopyEvidDokl copy(Record().m_nEvidDokl, this, m_reverseQuestion);
    copy.SetReverse();
    if (copy.Execute())
        OpenCreatedDocument(copy.GetNewKey(), kTplEvidDoklPodForm);
}
