#include "risk/view/RiskModule.h"

#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrProgress.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/view/MapEngineModule.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/sites/view/SitesRegister.h"
#include "risk/RiskTables.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/evaluation/TrDopadyCalc.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/threats/TrOhrozOsoby.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskCommandIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/analysis/OhrozeniAnalysisLists.h"
#include "risk/view/analysis/RiskNodeCommands.h"
#include "risk/view/codelists/RiskCodeListForms.h"
#include "risk/view/codelists/RiskCodeLists.h"
#include "risk/view/codelists/RiskGroupForms.h"
#include "risk/view/codelists/RiskGroupLists.h"
#include "risk/view/consequences/RegisterEntryForms.h"
#include "risk/view/consequences/RegisterEntryLists.h"
#include "risk/view/places/RizMistaForm.h"
#include "risk/view/places/RizMistaList.h"
#include "risk/view/search/WizQDzRiziko.h"
#include "risk/view/threats/OhrozDetailLists.h"
#include "risk/view/threats/OhrozeniBudForm.h"
#include "risk/view/threats/OhrozeniForm.h"
#include "risk/view/threats/OhrozeniList.h"
#include "risk/view/threats/OhrozeniMrList.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "risk/view/RiskTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "risk/view/RiskReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "risk/view/RiskCaptions.inc"
};

// A building's persons are recounted for the building form, which says so itself; for the node
// form those of the node's buildings, threats and places.
bool RecountPersons(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = QelRequestCaller(request);
    if (const long building = QelRequestKey(request, QStringLiteral("Budovy.nBudovy")))
        return CTrOhrozOsobyBud(building, caller, -1, false).Execute();
    const long node = QelRequestNode(request);
    return node && RecountNodePersons(caller, node, true);
}

// The risk commands of the node form and the building form, for the record of the request.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrOhrozOsobyBud", RecountPersons},
        {u"CTrRizHodnUzle",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             const long node = QelRequestNode(request);
             return node && EvaluateNodeRisks(QelRequestCaller(request), node);
         }},
        // The impact recalculation says its own success.
        {u"CTrDopadyCalc",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             const long node = QelRequestNode(request);
             return node && CTrDopadyCalc(node, QelRequestCaller(request)).Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    const CZyrToolButton sep;
    ZyrRegisterToolBar(kToolBarOhrozList, ListToolBar({sep,
                                                       {kCmdRecountAll, QStringLiteral("Přepočítat odhady dopadů")},
                                                       {kCmdShowInMap, QStringLiteral("Zobrazit v mapě")}}));
}

} // namespace

void QelRegisterRiskModule()
{
    const CZyrRegistrant registrant(QStringLiteral("risk"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineView();
    QelRegisterCodeListsTables();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsTables();
    QelRegisterContractsRegister();
    QelRegisterRiskTables();
    RegisterMenus();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    // The risk commands show their progress in the program's window over the calling one.
    SetRiskProgressFactory(&CZyrProgressStatus::Open);
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterRecordsetClassOf<CRsMnoRok>("CRsMnoRok");
    ZyrRegisterRecordsetClassOf<CRsKoefDopad>("CRsKoefDopad");
    ZyrRegisterRecordsetClassOf<CRsKoefDopadNasobici>("CRsKoefDopadNasobici");
    ZyrRegisterRecordsetClassOf<CRsKoefDopadDelici>("CRsKoefDopadDelici");
    ZyrRegisterRecordsetClassOf<CRsRizHodn>("CRsRizHodn");
    ZyrRegisterRecordsetClassOf<CRsOhrozSkup>("CRsOhrozSkup");
    ZyrRegisterRecordsetClassOf<CRsKoefSkup>("CRsKoefSkup");
    ZyrRegisterRecordsetClassOf<CRsDuslSkup>("CRsDuslSkup");
    ZyrRegisterRecordsetClassOf<CRsRizMistaSkup>("CRsRizMistaSkup");
    ZyrRegisterRecordsetClassOf<CRsDusledky>("CRsDusledky");
    ZyrRegisterRecordsetClassOf<CRsPriciny>("CRsPriciny");
    ZyrRegisterRecordsetClassOf<CRsOhrozeni>("CRsOhrozeni");
    ZyrRegisterRecordsetClassOf<CRsOhrozDusl>("CRsOhrozDusl");
    ZyrRegisterRecordsetClassOf<CRsOhrozPric>("CRsOhrozPric");
    ZyrRegisterRecordsetClassOf<CRsOhrozBud>("CRsOhrozBud");
    ZyrRegisterRecordsetClassOf<CRsRizMista>("CRsRizMista");

    ZyrRegisterViewClassOf<CRizMistaForm>("CRizMistaForm");
    ZyrRegisterViewClassOf<COhrozeniForm>("COhrozeniForm");
    ZyrRegisterViewClassOf<COhrozeniFormAdd>("COhrozeniFormAdd");
    ZyrRegisterViewClassOf<COhrozeniBudForm>("COhrozeniBudForm");
    ZyrRegisterViewClassOf<CRizMistaFormAdd>("CRizMistaFormAdd");
    ZyrRegisterViewClassOf<CRizMistaList>("CRizMistaList");
    ZyrRegisterViewClassOf<CRizMistaOblastList>("CRizMistaOblastList");
    ZyrRegisterViewClassOf<CMnoRokForm>("CMnoRokForm");
    ZyrRegisterViewClassOf<CMnoRokFormAdd>("CMnoRokFormAdd");
    ZyrRegisterViewClassOf<CMnoRokList>("CMnoRokList");
    ZyrRegisterViewClassOf<CKoefDopadForm>("CKoefDopadForm");
    ZyrRegisterViewClassOf<CKoefDopadFormAdd>("CKoefDopadFormAdd");
    ZyrRegisterViewClassOf<CKoefDopadList>("CKoefDopadList");
    ZyrRegisterViewClassOf<CRizHodnForm>("CRizHodnForm");
    ZyrRegisterViewClassOf<CRizHodnFormAdd>("CRizHodnFormAdd");
    ZyrRegisterViewClassOf<CRizHodnList>("CRizHodnList");
    ZyrRegisterViewClassOf<COhrozSkupForm>("COhrozSkupForm");
    ZyrRegisterViewClassOf<COhrozSkupFormAdd>("COhrozSkupFormAdd");
    ZyrRegisterViewClassOf<COhrozSkupList>("COhrozSkupList");
    ZyrRegisterViewClassOf<CKoefSkupForm>("CKoefSkupForm");
    ZyrRegisterViewClassOf<CKoefSkupFormAdd>("CKoefSkupFormAdd");
    ZyrRegisterViewClassOf<CKoefSkupList>("CKoefSkupList");
    ZyrRegisterViewClassOf<CDuslSkupForm>("CDuslSkupForm");
    ZyrRegisterViewClassOf<CDuslSkupFormAdd>("CDuslSkupFormAdd");
    ZyrRegisterViewClassOf<CDuslSkupList>("CDuslSkupList");
    ZyrRegisterViewClassOf<CRizMistaSkupForm>("CRizMistaSkupForm");
    ZyrRegisterViewClassOf<CRizMistaSkupList>("CRizMistaSkupList");
    ZyrRegisterViewClassOf<CDusledkyForm>("CDusledkyForm");
    ZyrRegisterViewClassOf<CDusledkyFormAdd>("CDusledkyFormAdd");
    ZyrRegisterViewClassOf<CDusledkyList>("CDusledkyList");
    ZyrRegisterViewClassOf<CDusledkyOblastRizList>("CDusledkyOblastRizList");
    ZyrRegisterViewClassOf<CPricinyForm>("CPricinyForm");
    ZyrRegisterViewClassOf<CPricinyFormAdd>("CPricinyFormAdd");
    ZyrRegisterViewClassOf<CPricinyList>("CPricinyList");
    ZyrRegisterViewClassOf<CPricinyOblastRizList>("CPricinyOblastRizList");
    ZyrRegisterViewClassOf<COhrozeniList>("COhrozeniList");
    ZyrRegisterViewClassOf<COhrozeniMrList>("COhrozeniMrList");
    ZyrRegisterViewClassOf<COhrozeniAnalyzaList>("COhrozeniAnalyzaList");
    ZyrRegisterViewClassOf<COhrozeniAnalyzaSumList>("COhrozeniAnalyzaSumList");
    ZyrRegisterViewClassOf<COhrozeniPrevopaList>("COhrozeniPrevopaList");
    ZyrRegisterViewClassOf<COhrozeniPricinyList>("COhrozeniPricinyList");
    ZyrRegisterViewClassOf<COhrozeniBudovyList>("COhrozeniBudovyList");
    ZyrRegisterViewClassOf<COhrozDuslNazList>("COhrozDuslNazList");
    ZyrRegisterViewClassOf<COhrozPricNazList>("COhrozPricNazList");
    ZyrRegisterViewClassOf<COhrozBudNazList>("COhrozBudNazList");
    QelRegisterRiskSearchPages();
}
