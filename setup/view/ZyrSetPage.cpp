#include "setup/view/ZyrSetPage.h"

#include "setup/ZyrSetStrings.h"

CZyrSetPage::CZyrSetPage(int captionId)
{
    // The sheet shows the caption of its current page in its title bar.
    setWindowTitle(ZyrSetString(captionId));
    setTitle(ZyrSetString(kIdsSetTitle));
    setSubTitle(ZyrSetString(kIdsSetSubtitle));
}
