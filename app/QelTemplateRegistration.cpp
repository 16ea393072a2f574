#include "app/QelTemplateRegistration.h"

#include "app/QelShellRegistration.h"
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

// The shell's own rows first, then the modules' in the order they build.
const std::vector<SQelModuleTemplates>& AllRows()
{
    QelRegisterShell();
    return QelRegisteredTemplateRows();
}

} // namespace

void QelRegisterTemplates(CZyrClientDocManager& manager)
{
    for (const SQelModuleTemplates& module : AllRows()) {
        RegisterViews(manager, module.templates);
        RegisterReports(manager, module.reports);
    }
}

std::vector<std::span<const SQelTemplateRow>> QelTemplateRows()
{
    std::vector<std::span<const SQelTemplateRow>> rows;
    for (const SQelModuleTemplates& module : AllRows())
        rows.push_back(module.templates);
    return rows;
}
