#include "registers/persons/view/PersonsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/persons/view/PersonsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/persons/view/PersonsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/persons/view/PersonsCaptions.inc"
};

} // namespace

void QelRegisterPersonsRegister()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterPersonsTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
