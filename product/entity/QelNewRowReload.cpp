/*
 * Makes a newly created row visible in the open windows by first waiting until it can be read and
 * only then sending the reloads. A timeout or a database error gives false and no window reloads.
 */
#include "product/entity/QelNewRowReload.h"

#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/QelShellApp.h"

#include <QWidget>

bool QelReloadForNewRow(CZyrRecordset& rows, long key, QObject* caller)
{
    try {
        rows.InitializeWithoutLookups();
        if (!rows.OpenWaitForRows(key))
            return false;
        rows.Close();
    } catch (const CDBException& e) {
        // The windows show the row on their next reload.
        ZyrLogFailure("QelReloadForNewRow", e);
        return false;
    }
    const CQelShellApp* app = QelGetShellApp();
    QWidget* main = app ? app->GetMainWindow() : nullptr;
    if (main)
        ZyrSendCommand(main, kCmdReload);
    // When the main window itself started the command, it has already been told to reload.
    if (caller && caller != main)
        ZyrSendCommand(caller, kCmdReload);
    return true;
}
