#include "registers/processors/view/ProcessorsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/processors/view/ProcessorsTemplates.inc"
};

} // namespace

void QelRegisterProcessorsRegister()
{
    QelRegisterProcessorsTables();
    QelRegisterTemplateRows(kTemplates, {});
}
