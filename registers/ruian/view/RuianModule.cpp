#include "registers/ruian/view/RuianModule.h"

#include "framework/ui/ZyrProgress.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/entity/QelCommandRunners.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/ruian/view/RuianCaptionIds.h"
#include "registers/ruian/view/TrWizObce.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "registers/ruian/view/RuianCaptions.inc"
};

void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizObce",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizObce command(nullptr);
             command.SetProgressFactory(&CZyrProgressStatus::Open);
             return command.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
}

} // namespace

void QelRegisterRuianModule()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/ruian"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    ZyrAddStringTable(kCaptions);
    RegisterCommandRunners();
}
