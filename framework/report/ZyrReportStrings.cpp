#include "framework/report/ZyrReportStrings.h"

#include "framework/ui/ZyrUiStrings.h"

QString ZyrReportString(int nId)
{
    switch (nId) {
    case kStrNoTitle:
        return QStringLiteral("Bez názvu");
    case kStrPageNumber:
        return QStringLiteral("Str. %u");
    default:
        return ZyrUiString(nId);
    }
}
