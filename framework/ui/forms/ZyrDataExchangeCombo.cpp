/*
 * Moves text between a combo box and a string in both directions. Saving takes the selected item
 * or the typed text and can refuse the latter by length; loading looks for an item that begins
 * with the value and otherwise falls back according to the kind of box. The recordset variant
 * wraps the same two helpers with the field's NULL state.
 */
#include "framework/platform/db/Recordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"

namespace {

// The first item that begins with the value, over the whole list; -1 when none.
int FindPrefix(const CZyrComboBox* combo, const QString& value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(value, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void SaveComboText(CDataExchange* pDX, QString& value, CZyrComboBox* pCombo, int maxLength)
{
    // An item being selected gives its list text at once, so maxLength applies only to text read
    // from the box below.
    if (pCombo->IsSelecting() && pCombo->GetCurSel() >= 0) {
        value = pCombo->itemText(pCombo->GetCurSel());
        return;
    }
    value = pCombo->currentText();
    if (maxLength > 0 && value.size() > maxLength) {
        ZyrWarn(ZyrUiFormatString(kStrTooLong, QString::number(maxLength)));
        pDX->Fail();
    }
}

void ShowNoSelection(CZyrComboBox* pCombo)
{
    pCombo->setCurrentIndex(-1);
    if (pCombo->isEditable())
        pCombo->setEditText(QString());
}

void LoadComboText(const QString& value, CZyrComboBox* pCombo, bool bFieldNull)
{
    // An empty value has to stop here: every text begins with the empty one, so FindPrefix would
    // pick item 0 of a filled list.
    if (bFieldNull || value.isEmpty()) {
        ShowNoSelection(pCombo);
        return;
    }
    const int found = FindPrefix(pCombo, value);
    if (found >= 0) {
        pCombo->setCurrentIndex(found);
    } else if (pCombo->isEditable()) {
        // The index is cleared before the text is set, because an index change rewrites the edit
        // line and would wipe the value.
        pCombo->setCurrentIndex(-1);
        pCombo->setEditText(value);
    } else if (pCombo->IsAddMissing() && !value.isEmpty()) {
        pCombo->addItem(value);
        pCombo->setCurrentIndex(pCombo->count() - 1);
    } else {
        ShowNoSelection(pCombo);
    }
}

} // namespace

void DDX_FieldCBStringEx(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, CZyrComboBox* pCombo,
                         int maxLength)
{
    pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        SaveComboText(pDX, value, pCombo, maxLength);
        // A refusal throws out of SaveComboText, so the NULL flag changes only for an accepted
        // text.
        if (pSet)
            pSet->SetFieldNull(&value, value.isEmpty());
        return;
    }
    LoadComboText(value, pCombo, !pSet || !pSet->IsOpen() || pSet->IsFieldNull(&value));
}

void DDX_CBStringEx(CDataExchange* pDX, int nId, QString& value, CZyrComboBox* pCombo, int maxLength)
{
    pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate)
        SaveComboText(pDX, value, pCombo, maxLength);
    else
        LoadComboText(value, pCombo, false);
}
