#include "notify/view/NotifyModule.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "notify/NotifyTables.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/dispatch/RsVzdUkol.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/reports/view/HlasParList.h"
#include "notify/reports/view/HlasSablForm.h"
#include "notify/reports/view/HlasSablList.h"
#include "notify/reports/view/HlasSitForm.h"
#include "notify/reports/view/HlasSitList.h"
#include "notify/reports/view/SitParForm.h"
#include "notify/reports/view/SitParList.h"
#include "notify/reports/view/WizQHlas.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/activations/VzdAktForm.h"
#include "notify/view/activations/VzdAktList.h"
#include "notify/view/activations/VzdKodForm.h"
#include "notify/view/activations/VzdKodList.h"
#include "notify/view/commserver/VzdUkolForm.h"
#include "notify/view/commserver/VzdUkolList.h"
#include "notify/view/commserver/ZyrEventList.h"
#include "notify/view/messages/ZpravyOdeList.h"
#include "notify/view/messages/ZpravyPriForm.h"
#include "notify/view/messages/ZpravyPriList.h"
#include "notify/view/messages/ZpravyUnionList.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "notify/view/NotifyTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "notify/view/NotifyReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "notify/view/NotifyCaptions.inc"
};

} // namespace

void QelRegisterNotifyModule()
{
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
    QelRegisterNotifyTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterNotifySearchPages();
    ZyrRegisterRecordsetClassOf<CRsVzdKod>("CRsVzdKod");
    ZyrRegisterRecordsetClassOf<CRsVzdKodVyr>("CRsVzdKodVyr");
    ZyrRegisterRecordsetClassOf<CRsVzdKodRes>("CRsVzdKodRes");
    ZyrRegisterRecordsetClassOf<CRsVzdAkt>("CRsVzdAkt");
    ZyrRegisterRecordsetClassOf<CRsZpravyOde>("CRsZpravyOde");
    ZyrRegisterRecordsetClassOf<CRsZpravyPri>("CRsZpravyPri");

    ZyrRegisterViewClassOf<CVzdKodVyrForm>("CVzdKodVyrForm");
    ZyrRegisterViewClassOf<CVzdKodVyrFormAdd>("CVzdKodVyrFormAdd");
    ZyrRegisterViewClassOf<CVzdKodVyrList>("CVzdKodVyrList");
    ZyrRegisterViewClassOf<CVzdKodResForm>("CVzdKodResForm");
    ZyrRegisterViewClassOf<CVzdKodResFormAdd>("CVzdKodResFormAdd");
    ZyrRegisterViewClassOf<CVzdKodResList>("CVzdKodResList");
    ZyrRegisterViewClassOf<CVzdAktForm>("CVzdAktForm");
    ZyrRegisterViewClassOf<CVzdAktList>("CVzdAktList");
    ZyrRegisterViewClassOf<CZpravyOdeList>("CZpravyOdeList");
    ZyrRegisterViewClassOf<CZpravyPriList>("CZpravyPriList");
    ZyrRegisterViewClassOf<CZpravyPriForm>("CZpravyPriForm");
    ZyrRegisterViewClassOf<CZyrEventList>("CZyrEventList");
    ZyrRegisterViewClassOf<CZpravySpoList>("CZpravySpoList");
    ZyrRegisterViewClassOf<CZpravyStaList>("CZpravyStaList");
    ZyrRegisterViewClassOf<CHlasSablList>("CHlasSablList");
    ZyrRegisterViewClassOf<CHlasSitList>("CHlasSitList");
    ZyrRegisterViewClassOf<CSitParList>("CSitParList");
    // The remote tasks.
    ZyrRegisterRecordsetClassOf<CRsVzdUkol>("CRsVzdUkol");
    ZyrRegisterRecordsetClassOf<CRsVzdUkolZas>("CRsVzdUkolZas");
    ZyrRegisterRecordsetClassOf<CRsVzdUkolPri>("CRsVzdUkolPri");
    ZyrRegisterViewClassOf<CVzdUkolZasForm>("CVzdUkolZasForm");
    ZyrRegisterViewClassOf<CVzdUkolPriForm>("CVzdUkolPriForm");
    ZyrRegisterViewClassOf<CVzdUkolZasList>("CVzdUkolZasList");
    ZyrRegisterViewClassOf<CVzdUkolPriList>("CVzdUkolPriList");
    // The situation reports with their parameters.
    ZyrRegisterViewClassOf<CHlasParList>("CHlasParList");
    // The situation report, template and parameter forms.
    ZyrRegisterViewClassOf<CHlasSablForm>("CHlasSablForm");
    ZyrRegisterViewClassOf<CHlasSablFormAdd>("CHlasSablFormAdd");
    ZyrRegisterViewClassOf<CHlasSitForm>("CHlasSitForm");
    ZyrRegisterViewClassOf<CHlasSitFormAdd>("CHlasSitFormAdd");
    ZyrRegisterViewClassOf<CSitParForm>("CSitParForm");
    ZyrRegisterViewClassOf<CSitParFormAdd>("CSitParFormAdd");
}
