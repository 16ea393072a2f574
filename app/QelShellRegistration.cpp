#include "app/QelShellRegistration.h"

#include "app/QelShellStrings.h"
#include "app/ShellTemplateIds.h"
#include "app/UzivForm.h"
#include "app/UzivList.h"
#include "app/core/RsUziv.h"
#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "app/seed/QelModules.h"
#include "framework/util/ZyrRegistrant.h"

namespace {

using R = EQelRegistration;

// The shell's own rows: the users.

constexpr SQelTemplateRow kShellTemplates[] = {
#include "app/ShellTemplates.inc"
};

constexpr SQelReportRow kShellReports[] = {
#include "app/ShellReports.inc"
};

} // namespace

void QelRegisterShell()
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterRecordsetClassOf<CRsUziv>("CRsUziv");
    ZyrRegisterViewClassOf<CUzivList>("CUzivList");
    ZyrRegisterViewClassOf<CUzivForm>("CUzivForm");
    QelRegisterTemplateRows(kShellTemplates, kShellReports);
    QelRegisterModules();
    // The templates' strings take their captions from every module's rows.
    QelAddShellStrings();
}
