#include "notify/view/NotifyModule.h"

#include "app/core/QelTreeItemIds.h"
#include "app/entity/QelTemplateRow.h"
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
    QelRegisterNotifyTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
