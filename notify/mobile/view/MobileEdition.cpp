#include "notify/mobile/view/MobileEdition.h"

#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"

bool MobileIsExtendedEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsExtendedEdition();
}
