/*
 * Brings the risk module into the program: one call registers its menus, toolbar, frame, commands,
 * captions, templates, tree items and classes, together with the modules it builds on. The larger
 * static tables are filled from .inc files of rows. Three routed commands are tied to their
 * runners by the runner's name; a runner reads the building or node from the request, starts the
 * calculation and returns its result, or false when there is no key to work on. A repeated call of
 * QelRegisterRiskModule returns before it registers anything.
 */
#include "risk/view/RiskModule.h"

#include "codelists/CodeListsTables.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/view/MapEngineModule.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/view/ResourcesRegister.h"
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
#include "risk/view/RiskFrames.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/RiskTreeItemIds.h"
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

// The preprocessor pastes the rows between the braces, so the .inc may hold only initialisers of
// this row type, and constexpr requires each of them to be a constant. The array's length follows
// from the rows.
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
    // A building key wins: with Budovy.nBudovy = 12 only building 12 is recounted and the node is
    // not read. A key of 0 counts as no building and leads on to the node.
    if (const long building = QelRequestKey(request, QStringLiteral("Budovy.nBudovy")))
        return CTrOhrozOsobyBud(building, caller, -1, false).Execute();
    const long node = QelRequestNode(request);
    // With node 0 the && stops before the recount and the command returns false; the two node
    // runners below use the same guard.
    return node && RecountNodePersons(caller, node, true);
}

// The risk commands of the node form and the building form, for the record of the request.
void RegisterCommandRunners()
{
    // The first field is the name by which a command row refers to its runner. It is plain text
    // that the compiler does not check against the rows below, so renaming one here means renaming
    // it there.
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
             // The calculation object is made only for a node other than 0 and is gone once
             // Execute has returned its result.
             return node && CTrDopadyCalc(node, QelRequestCaller(request)).Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // Each row joins a command number, its text and a runner: kCmdEvaluateNodeRisks, 8744, leads
    // to CTrRizHodnUzle and so to EvaluateNodeRisks. kCmdRecalcNodeImpacts is 6398, the same
    // number as kCmdRecountAll on the toolbar of the threats list, so the number alone does not
    // tell those two apart.
    const CQelRoutedCommand commands[] = {
        {kCmdRecountBuildingPersons, K::Standard, u"Přepočítat počty osob v budově", u"CTrOhrozOsobyBud"},
        {kCmdRecalcNodeImpacts, K::Standard, u"Přepočítat odhady dopadů v uzlu", u"CTrDopadyCalc"},
        {kCmdEvaluateNodeRisks, K::Standard, u"Vyhodnotit rizika ohrožení v uzlu", u"CTrRizHodnUzle"},
    };
    QelRegisterRoutedCommands(commands);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // A button made without a command or text serves as the separator ahead of the module's own
    // two.
    const CZyrToolButton sep;
    ZyrRegisterToolBar(kToolBarOhrozList,
                       ListToolBar({sep,
                                    {kCmdRecountAll, QStringLiteral("Přepočítat odhady dopadů"), kPictureRecount},
                                    {kCmdShowInMap, QStringLiteral("Zobrazit v mapě")}}));
}

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "risk/view/RiskTreeItems.inc"
};

// The search menu's entries of the risks: the places, causes and consequences.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchRisks, 20},
    {kPlaceSearchRisks, 30, kQryDzRizMista, u"&Místa vzniku"},
    {kPlaceSearchRisks, 40, kQryDzPriciny, u"&Příčiny"},
    {kPlaceSearchRisks, 50, kQryDzDusledky, u"&Důsledky"},
};

} // namespace

// Goes from the menu entries and the modules used here to the risk module's own tables, menus,
// commands and texts, and ends with the recordset classes, the view classes and the search pages.
void QelRegisterRiskModule()
{
    // The name identifies the module to the registrant; when IsRepeated reports an earlier call,
    // the function leaves at once, so this test has to stay ahead of every registration.
    const CZyrRegistrant registrant(QStringLiteral("risk"));
    if (registrant.IsRepeated())
        return;
    // The numbers 20 to 50 leave gaps for further entries, and the row at 20 carries no command or
    // text. In the labels & marks the access key, here M, P and D, so a new entry should take
    // another letter.
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterMapEngineView();
    QelRegisterCodeListsTables();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterResourcesRegister();
    QelRegisterProcessorsTables();
    QelRegisterContractsRegister();
    QelRegisterRiskTables();
    RegisterMenus();
    // The frame refers to kToolBarOhrozList, which RegisterMenus has registered just before.
    QelRegisterRiskFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    // The risk commands show their progress in the program's window over the calling one.
    SetRiskProgressFactory(&CZyrProgressStatus::Open);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMnoRok);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKoefDopad);
    // The two NazKoefDopad combos in RiskCb.h take their lists from this set and the next, while
    // their own set is CRsKoefDopad, so all three are registered.
    ZYR_REGISTER_RECORDSET_CLASS(CRsKoefDopadNasobici);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKoefDopadDelici);
    ZYR_REGISTER_RECORDSET_CLASS(CRsRizHodn);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKoefSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsDuslSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsRizMistaSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsDusledky);
    ZYR_REGISTER_RECORDSET_CLASS(CRsPriciny);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozeni);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozDusl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozPric);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOhrozBud);
    ZYR_REGISTER_RECORDSET_CLASS(CRsRizMista);

    // From here on come the forms, their Add variants and the lists. They belong together:
    // CMnoRokList, for example, names one template for opening a record and another for adding
    // one, so its two forms are registered beside it.
    ZYR_REGISTER_VIEW_CLASS(CRizMistaForm);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniForm);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniBudForm);
    ZYR_REGISTER_VIEW_CLASS(CRizMistaFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CRizMistaList);
    ZYR_REGISTER_VIEW_CLASS(CRizMistaOblastList);
    ZYR_REGISTER_VIEW_CLASS(CMnoRokForm);
    ZYR_REGISTER_VIEW_CLASS(CMnoRokFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CMnoRokList);
    ZYR_REGISTER_VIEW_CLASS(CKoefDopadForm);
    ZYR_REGISTER_VIEW_CLASS(CKoefDopadFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CKoefDopadList);
    ZYR_REGISTER_VIEW_CLASS(CRizHodnForm);
    ZYR_REGISTER_VIEW_CLASS(CRizHodnFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CRizHodnList);
    ZYR_REGISTER_VIEW_CLASS(COhrozSkupForm);
    ZYR_REGISTER_VIEW_CLASS(COhrozSkupFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COhrozSkupList);
    ZYR_REGISTER_VIEW_CLASS(CKoefSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CKoefSkupFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CKoefSkupList);
    ZYR_REGISTER_VIEW_CLASS(CDuslSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CDuslSkupFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CDuslSkupList);
    // This group has a form and a list but no Add class, while the three groups above have one
    // each.
    ZYR_REGISTER_VIEW_CLASS(CRizMistaSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CRizMistaSkupList);
    ZYR_REGISTER_VIEW_CLASS(CDusledkyForm);
    ZYR_REGISTER_VIEW_CLASS(CDusledkyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CDusledkyList);
    ZYR_REGISTER_VIEW_CLASS(CDusledkyOblastRizList);
    ZYR_REGISTER_VIEW_CLASS(CPricinyForm);
    ZYR_REGISTER_VIEW_CLASS(CPricinyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CPricinyList);
    ZYR_REGISTER_VIEW_CLASS(CPricinyOblastRizList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniMrList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniAnalyzaList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniAnalyzaSumList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniPrevopaList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniPricinyList);
    ZYR_REGISTER_VIEW_CLASS(COhrozeniBudovyList);
    ZYR_REGISTER_VIEW_CLASS(COhrozDuslNazList);
    ZYR_REGISTER_VIEW_CLASS(COhrozPricNazList);
    ZYR_REGISTER_VIEW_CLASS(COhrozBudNazList);
    QelRegisterRiskSearchPages();
}
