#include "notify/view/NotifyModule.h"

#include "notify/NotifyTables.h"

void QelRegisterNotifyModule()
{
    QelRegisterNotifyTables();
}
