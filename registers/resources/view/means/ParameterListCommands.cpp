/*
 * Routes a delete request to an embedded parameter list, or shows the warning that fits the state
 * of that list.
 */
#include "registers/resources/view/means/ParameterListCommands.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/entity/bases/BaseList.h"

void ResourcesDeleteParameter(CBaseList* pList)
{
    if (!pList)
        return;
    if (pList->GetCurrentRow() >= 0 && pList->CanDelete()) {
        ZyrSendCommand(pList, kCmdDelete);
        return;
    }
    // A selected row means that CanDelete refused; with none selected, 3 rows ask for a selection
    // and 0 rows report an empty list.
    ZyrWarn(pList->GetCurrentRow() >= 0 ? QStringLiteral("Vybraný parametr není povoleno smazat!")
            : pList->GetRowCount() > 0 ? QStringLiteral("V seznamu parametrů označte parametr, který chcete vymazat!")
                                       : QStringLiteral("V parametrech není zadán žádný parametr!"));
}
