#include "notify/mobile/view/MobileEdition.h"

#include "app/core/QelClientVersion.h"
#include "app/core/QelShellApp.h"

bool MobileIsExtendedEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsExtendedEdition();
}
