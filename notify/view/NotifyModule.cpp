#include "notify/view/NotifyModule.h"

#include "app/core/QelTreeItemIds.h"
#include "app/entity/QelTemplateRow.h"
#include "framework/util/ZyrRegistrant.h"
#include "notify/NotifyTables.h"
#include "notify/view/NotifyTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "notify/view/NotifyTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "notify/view/NotifyReports.inc"
};

} // namespace

void QelRegisterNotifyModule()
{
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    QelRegisterNotifyTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
