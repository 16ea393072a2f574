#include "registers/processors/view/ProcessorsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "framework/ui/ZyrUiStrings.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/processors/view/ProcessorsTemplates.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/processors/view/ProcessorsCaptions.inc"
};

} // namespace

void QelRegisterProcessorsRegister()
{
    ZyrAddStringTable(kCaptions);
    QelRegisterProcessorsTables();
    QelRegisterTemplateRows(kTemplates, {});
}
