#include "exchange/view/ExchangeModule.h"

#include "app/entity/QelTemplateRow.h"
#include "exchange/view/ExchangeTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "exchange/view/ExchangeTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "exchange/view/ExchangeReports.inc"
};

} // namespace

void QelRegisterExchangeModule()
{
    QelRegisterTemplateRows(kTemplates, kReports);
}
