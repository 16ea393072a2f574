#include "app/QelTemplateRegistration.h"

#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"

namespace {

using R = EQelRegistration;

struct Operation
{
    EQelRegistration registration;
    int menu;
    EZyrTemplateKind kind;
    const char16_t* frame; // the frame unless the row names one
};

constexpr Operation kOperations[] = {
    {R::ListTemplate, 20003, EZyrTemplateKind::Single, u"CBaseListFrame"},
    {R::ListTemplateInFrame, 20003, EZyrTemplateKind::Single, nullptr},
    {R::TreeTemplate, 20039, EZyrTemplateKind::Single, u"CBaseTreeFrame"},
    {R::FormTemplate, 20002, EZyrTemplateKind::Single, u"CBaseFormFrame"},
    {R::KpFormTemplate, 20002, EZyrTemplateKind::Single, u"CBaseFormKpFrame"},
    {R::FormListTemplate, 20008, EZyrTemplateKind::FormList, u"CBaseFormListFrame"},
    {R::FormReadListTemplate, 20003, EZyrTemplateKind::FormReadList, u"CBaseFormReadListFrame"},
    {R::FormReadListTemplateInFrame, 20003, EZyrTemplateKind::FormReadList, nullptr},
    {R::FormReadTreeTemplate, 20039, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreeFrame"},
    {R::FormReadTreePrjTemplate, 20040, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreePrjFrame"},
    {R::DetailSaveTemplate, 20024, EZyrTemplateKind::Single, u"CBaseDetailSaveFrame"},
    {R::ListTemplateFw, 20003, EZyrTemplateKind::Single, u"CZyrListFrame"},
    {R::ListTemplateInFrameFw, 20003, EZyrTemplateKind::Single, nullptr},
    {R::ListOnlyDetailTemplate, 20003, EZyrTemplateKind::Single, u"CZyrListOnlyDetailFrame"},
    {R::FormTemplateFw, 20002, EZyrTemplateKind::Single, u"CZyrFormFrame"},
    {R::FormListTemplateFw, 20008, EZyrTemplateKind::FormList, u"CZyrFormListFrame"},
    {R::FormReadTreeTemplateFw, 20039, EZyrTemplateKind::FormReadTree, u"CZyrFormReadTreeFrame"},
    {R::DetailSaveTemplateFw, 20024, EZyrTemplateKind::Single, u"CZyrDetailSaveFrame"},
    {R::DocTemplateFw, 105, EZyrTemplateKind::Document, nullptr},
};

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

const Operation& OperationOf(EQelRegistration registration)
{
    for (const Operation& operation : kOperations) {
        if (operation.registration == registration)
            return operation;
    }
    return kOperations[0];
}

} // namespace

// Each block below holds the rows of one module with all that they need.

// The shell's own: the users.
#include "app/ShellTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kShellTemplates[] = {
#include "app/ShellTemplates.inc"
};

constexpr SQelReportRow kShellReports[] = {
#include "app/ShellReports.inc"
};

} // namespace

// Persons, organisations, sites, resources, railway and the shared code lists.
#include "registers/view/RegistersTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kRegistersTemplates[] = {
#include "registers/view/RegistersTemplates.inc"
};

constexpr SQelReportRow kRegistersReports[] = {
#include "registers/view/RegistersReports.inc"
};

} // namespace

// Threats and risk analysis.
#include "risk/view/RiskTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kRiskTemplates[] = {
#include "risk/view/RiskTemplates.inc"
};

constexpr SQelReportRow kRiskReports[] = {
#include "risk/view/RiskReports.inc"
};

} // namespace

// Measures, their plans and the emergency events they solve.
#include "measures/view/MeasuresTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kMeasuresTemplates[] = {
#include "measures/view/MeasuresTemplates.inc"
};

constexpr SQelReportRow kMeasuresReports[] = {
#include "measures/view/MeasuresReports.inc"
};

} // namespace

// Crisis-plan documents.
#include "plan/view/PlanTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kPlanTemplates[] = {
#include "plan/view/PlanTemplates.inc"
};

constexpr SQelReportRow kPlanReports[] = {
#include "plan/view/PlanReports.inc"
};

} // namespace

// The map window, map profiles, drawings and map objects.
#include "maps/view/MapsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kMapsTemplates[] = {
#include "maps/view/MapsTemplates.inc"
};

constexpr SQelReportRow kMapsReports[] = {
#include "maps/view/MapsReports.inc"
};

} // namespace

// Mobile resources, activations, messages and situation reports.
#include "notify/view/NotifyTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kNotifyTemplates[] = {
#include "notify/view/NotifyTemplates.inc"
};

constexpr SQelReportRow kNotifyReports[] = {
#include "notify/view/NotifyReports.inc"
};

} // namespace

// Nodes.
#include "exchange/view/ExchangeTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kExchangeTemplates[] = {
#include "exchange/view/ExchangeTemplates.inc"
};

constexpr SQelReportRow kExchangeReports[] = {
#include "exchange/view/ExchangeReports.inc"
};

} // namespace

// Stock records and the reserve-system interfaces.
#include "stock/view/StockTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kStockTemplates[] = {
#include "stock/view/StockTemplates.inc"
};

constexpr SQelReportRow kStockReports[] = {
#include "stock/view/StockReports.inc"
};

} // namespace

namespace {

struct ModuleRows
{
    std::span<const SQelTemplateRow> templates;
    std::span<const SQelReportRow> reports;
};

// The shell's own rows first, then the modules' in the order they build; the map engine, the query wizards and the
// installer have no templates of their own.
constexpr ModuleRows kModules[] = {
    {.templates = kShellTemplates, .reports = kShellReports},
    {.templates = kRegistersTemplates, .reports = kRegistersReports},
    {.templates = kRiskTemplates, .reports = kRiskReports},
    {.templates = kMeasuresTemplates, .reports = kMeasuresReports},
    {.templates = kPlanTemplates, .reports = kPlanReports},
    {.templates = kMapsTemplates, .reports = kMapsReports},
    {.templates = kNotifyTemplates, .reports = kNotifyReports},
    {.templates = kExchangeTemplates, .reports = kExchangeReports},
    {.templates = kStockTemplates, .reports = kStockReports},
};

// Every view template's document is the framework's document with recordsets; the map window's document is the
// map's own.
void RegisterViews(CZyrClientDocManager& manager, std::span<const SQelTemplateRow> rows)
{
    for (const SQelTemplateRow& row : rows) {
        const Operation& operation = OperationOf(row.registration);
        const QString frame = row.frame ? Text(row.frame) : Text(operation.frame);
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, row.menu ? row.menu : operation.menu, operation.kind,
                                                   Text(row.recordset), frame, Text(row.view), row.flag);
        docTemplate->SetSecondViewClass(Text(row.secondView));
        docTemplate->SetFormRecordsetClass(Text(row.formRecordset));
        manager.AddTemplate(std::move(docTemplate));
    }
}

// A report window shows its report class in the report view.
void RegisterReports(CZyrClientDocManager& manager, std::span<const SQelReportRow> rows)
{
    for (const SQelReportRow& row : rows) {
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, 20007, EZyrTemplateKind::Report, QString(),
                                                   QStringLiteral("CZyrReportFrame"), QStringLiteral("CZyrReportView"));
        docTemplate->SetReportClass(Text(row.reportClass));
        manager.AddTemplate(std::move(docTemplate));
    }
}

} // namespace

void QelRegisterTemplates(CZyrClientDocManager& manager)
{
    for (const ModuleRows& module : kModules) {
        RegisterViews(manager, module.templates);
        RegisterReports(manager, module.reports);
    }
    manager.LogDuplicateIds();
}

std::vector<std::span<const SQelTemplateRow>> QelTemplateRows()
{
    std::vector<std::span<const SQelTemplateRow>> rows;
    for (const ModuleRows& module : kModules)
        rows.push_back(module.templates);
    return rows;
}
