/*
 * Gives lists of stock-document items an optional memory slot, reached through a getter and a
 * setter passed at construction. Without the setter the store command follows CBaseList, and
 * without the getter so does adding from the stored document.
 */
#include "stock/documents/view/EvidDoklPolList.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/QelParam.h"

bool CEvidDoklPolList::CanDelete()
{
    // An item goes with its document's form, never from an overview.
    return false;
}

void CEvidDoklPolList::StoreRecord()
{
    if (CQelParam* param = QelGetParam(); param && m_setter && GetCurrentKey() > 0)
        (param->*m_setter)(GetCurrentKey());
}

bool CEvidDoklPolList::CanAddFromStored()
{
    if (!m_getter)
        return CBaseList::CanAddFromStored();
    CQelParam* param = QelGetParam();
    // A slot holding 0 or less counts as empty, so nothing is offered from it.
    return CBaseList::CanAddNew() && param && (param->*m_getter)() > 0;
}

bool CEvidDoklPolList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdStoreRecord && m_setter) {
        cmdUI.Enable(HasCurrentRow() && GetSelectedCount() <= 1 && CanShowDetail() && IsOwnNodeList());
        return true;
    }
    return CBaseList::OnUpdateCommand(cmdUI);
}
