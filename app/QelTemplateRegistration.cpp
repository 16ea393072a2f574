#include "app/QelTemplateRegistration.h"

#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"

namespace {

// The registration operations and what each gives its template.
enum class ERegistration
{
    ListTemplate,
    ListTemplateInFrame,
    TreeTemplate,
    FormTemplate,
    KpFormTemplate,
    FormListTemplate,
    FormReadListTemplate,
    FormReadListTemplateInFrame,
    FormReadTreeTemplate,
    FormReadTreePrjTemplate,
    DetailSaveTemplate,
    ListTemplateFw,
    ListTemplateInFrameFw,
    ListOnlyDetailTemplate,
    FormTemplateFw,
    FormListTemplateFw,
    FormReadTreeTemplateFw,
    DetailSaveTemplateFw,
    DocTemplateFw,
};

struct Operation
{
    ERegistration registration;
    int menu;
    EZyrTemplateKind kind;
    const char16_t* frame; // the frame unless the row names one
};

constexpr Operation kOperations[] = {
    {ERegistration::ListTemplate, 20003, EZyrTemplateKind::Single, u"CBaseListFrame"},
    {ERegistration::ListTemplateInFrame, 20003, EZyrTemplateKind::Single, nullptr},
    {ERegistration::TreeTemplate, 20039, EZyrTemplateKind::Single, u"CBaseTreeFrame"},
    {ERegistration::FormTemplate, 20002, EZyrTemplateKind::Single, u"CBaseFormFrame"},
    {ERegistration::KpFormTemplate, 20002, EZyrTemplateKind::Single, u"CBaseFormKpFrame"},
    {ERegistration::FormListTemplate, 20008, EZyrTemplateKind::FormList, u"CBaseFormListFrame"},
    {ERegistration::FormReadListTemplate, 20003, EZyrTemplateKind::FormReadList, u"CBaseFormReadListFrame"},
    {ERegistration::FormReadListTemplateInFrame, 20003, EZyrTemplateKind::FormReadList, nullptr},
    {ERegistration::FormReadTreeTemplate, 20039, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreeFrame"},
    {ERegistration::FormReadTreePrjTemplate, 20040, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreePrjFrame"},
    {ERegistration::DetailSaveTemplate, 20024, EZyrTemplateKind::Single, u"CBaseDetailSaveFrame"},
    {ERegistration::ListTemplateFw, 20003, EZyrTemplateKind::Single, u"CZyrListFrame"},
    {ERegistration::ListTemplateInFrameFw, 20003, EZyrTemplateKind::Single, nullptr},
    {ERegistration::ListOnlyDetailTemplate, 20003, EZyrTemplateKind::Single, u"CZyrListOnlyDetailFrame"},
    {ERegistration::FormTemplateFw, 20002, EZyrTemplateKind::Single, u"CZyrFormFrame"},
    {ERegistration::FormListTemplateFw, 20008, EZyrTemplateKind::FormList, u"CZyrFormListFrame"},
    {ERegistration::FormReadTreeTemplateFw, 20039, EZyrTemplateKind::FormReadTree, u"CZyrFormReadTreeFrame"},
    {ERegistration::DetailSaveTemplateFw, 20024, EZyrTemplateKind::Single, u"CZyrDetailSaveFrame"},
    {ERegistration::DocTemplateFw, 105, EZyrTemplateKind::Document, nullptr},
};

// One view template: the main view (the list or tree of a split frame, else the only view), the
// second view (the list below a form, or the read-only form above a list or tree), the main and
// the form's recordset class, the frame when the row names one, the menu when the row names
// one, and the template's flag. Every view template's document is the framework's document
// with recordsets; the map window's document is the map's own.
struct ViewRow
{
    ERegistration registration;
    int id;
    const char16_t* view;
    const char16_t* secondView;
    const char16_t* recordset;
    const char16_t* formRecordset;
    const char16_t* frame;
    int menu;
    int flag;
};

constexpr ViewRow kViewTemplates[] = {
#include "app/QelViewTemplates.inc"
    // Registered a second time later on; the first registration of each id is the one found.
    {ERegistration::FormListTemplate, 1367, u"CSmlouvyForm", u"CSmlouvyList", u"CRsSmlouvy", nullptr, nullptr, 0, 0},
    {ERegistration::ListTemplate, 1503, u"CObrSkupList", nullptr, u"CRsObrSkup", nullptr, nullptr, 0, 0},
};

struct ReportRow
{
    int id;
    const char16_t* reportClass;
};

constexpr ReportRow kReportTemplates[] = {
#include "app/QelReportTemplates.inc"
};

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

const Operation& OperationOf(ERegistration registration)
{
    for (const Operation& operation : kOperations) {
        if (operation.registration == registration)
            return operation;
    }
    return kOperations[0];
}

} // namespace

void QelRegisterTemplates(CZyrClientDocManager& manager)
{
    for (const ViewRow& row : kViewTemplates) {
        const Operation& operation = OperationOf(row.registration);
        const QString frame = row.frame ? Text(row.frame) : Text(operation.frame);
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, row.menu ? row.menu : operation.menu, operation.kind,
                                                   Text(row.recordset), frame, Text(row.view), row.flag);
        docTemplate->SetSecondViewClass(Text(row.secondView));
        docTemplate->SetFormRecordsetClass(Text(row.formRecordset));
        manager.AddTemplate(std::move(docTemplate));
    }
    // A report window shows its report class in the report view.
    for (const ReportRow& row : kReportTemplates) {
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, 20007, EZyrTemplateKind::Report, QString(),
                                                   QStringLiteral("CZyrReportFrame"), QStringLiteral("CZyrReportView"));
        docTemplate->SetReportClass(Text(row.reportClass));
        manager.AddTemplate(std::move(docTemplate));
    }
    manager.LogDuplicateIds();
}
