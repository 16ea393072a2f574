/*
 * Turns the template rows of the shell and the modules into document templates and hands them to
 * the document manager, which owns them from then on. A view row names its kind of registration;
 * the table of operations supplies the menu, template kind and frame for that kind, and a menu or
 * frame in the row itself goes before these. Report rows differ only in id and report class. Both
 * public functions get the rows through one helper, so they see the same rows in the same order.
 */
#include "app/QelTemplateRegistration.h"

#include "app/QelShellRegistration.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "product/core/ids/QelMenuIds.h"

namespace {

using R = EQelRegistration;

// What a kind of registration means for its rows: the template kind is fixed by it, while menu and
// frame are defaults that a row can replace.
struct Operation
{
    EQelRegistration registration;
    int menu;
    EZyrTemplateKind kind;
    const char16_t* frame; // the frame unless the row names one
};

// Entries with a null frame have no default, so their rows have to name the frame; otherwise the
// template is created with an empty frame name.
constexpr Operation kOperations[] = {
    {R::ListTemplate, kMenuList, EZyrTemplateKind::Single, u"CBaseListFrame"},
    {R::ListTemplateInFrame, kMenuList, EZyrTemplateKind::Single, nullptr},
    {R::TreeTemplate, kMenuTree, EZyrTemplateKind::Single, u"CBaseTreeFrame"},
    {R::FormTemplate, kMenuForm, EZyrTemplateKind::Single, u"CBaseFormFrame"},
    {R::KpFormTemplate, kMenuForm, EZyrTemplateKind::Single, u"CBaseFormKpFrame"},
    {R::FormListTemplate, kMenuFormList, EZyrTemplateKind::FormList, u"CBaseFormListFrame"},
    {R::FormReadListTemplate, kMenuList, EZyrTemplateKind::FormReadList, u"CBaseFormReadListFrame"},
    {R::FormReadListTemplateInFrame, kMenuList, EZyrTemplateKind::FormReadList, nullptr},
    {R::FormReadTreeTemplate, kMenuTree, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreeFrame"},
    {R::FormReadTreePrjTemplate, kMenuTreePrj, EZyrTemplateKind::FormReadTree, u"CBaseFormReadTreePrjFrame"},
    {R::DetailSaveTemplate, kMenuDetailSave, EZyrTemplateKind::Single, u"CBaseDetailSaveFrame"},
    {R::ListTemplateFw, kMenuList, EZyrTemplateKind::Single, u"CZyrListFrame"},
    {R::ListTemplateInFrameFw, kMenuList, EZyrTemplateKind::Single, nullptr},
    {R::ListOnlyDetailTemplate, kMenuList, EZyrTemplateKind::Single, u"CZyrListOnlyDetailFrame"},
    {R::FormTemplateFw, kMenuForm, EZyrTemplateKind::Single, u"CZyrFormFrame"},
    {R::FormListTemplateFw, kMenuFormList, EZyrTemplateKind::FormList, u"CZyrFormListFrame"},
    {R::FormReadTreeTemplateFw, kMenuTree, EZyrTemplateKind::FormReadTree, u"CZyrFormReadTreeFrame"},
    {R::DetailSaveTemplateFw, kMenuDetailSave, EZyrTemplateKind::Single, u"CZyrDetailSaveFrame"},
    {R::DocTemplateFw, kMenuDocument, EZyrTemplateKind::Document, nullptr},
};

// A null pointer in a row stands for an absent name and becomes an empty QString, since fromUtf16
// is only called on real text.
QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// A registration that has no entry gets the first one, ListTemplate. A new enumerator therefore
// needs its own entry to get another menu, kind or frame.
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
        // A FormTemplate row without a frame gets CBaseFormFrame, and one that names a frame keeps
        // its own. The menu below follows the same rule with 0 as "not given", which leads to
        // kMenuForm here.
        const QString frame = row.frame ? Text(row.frame) : Text(operation.frame);
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, row.menu ? row.menu : operation.menu, operation.kind,
                                                   Text(row.recordset), frame, Text(row.view), row.flag);
        // These calls have to come before AddTemplate, because the move leaves docTemplate null.
        docTemplate->SetSecondViewClass(Text(row.secondView));
        docTemplate->SetFormRecordsetClass(Text(row.formRecordset));
        manager.AddTemplate(std::move(docTemplate));
    }
}

// A report window shows its report class in the report view.
void RegisterReports(CZyrClientDocManager& manager, std::span<const SQelReportRow> rows)
{
    for (const SQelReportRow& row : rows) {
        // Reports have no recordset class of their own in the template; the empty QString takes
        // its place, and the report class is set separately.
        auto docTemplate =
            std::make_unique<CZyrMultiDocTemplate>(row.id, kMenuReport, EZyrTemplateKind::Report, QString(),
                                                   QStringLiteral("CZyrReportFrame"), QStringLiteral("CZyrReportView"));
        docTemplate->SetReportClass(Text(row.reportClass));
        manager.AddTemplate(std::move(docTemplate));
    }
}

// The shell's own rows first, then the modules' in the order they build.
const std::vector<SQelModuleTemplates>& AllRows()
{
    // Runs before the list is read, so that the shell's rows are in it whichever of the two public
    // functions is called first.
    QelRegisterShell();
    return QelRegisteredTemplateRows();
}

} // namespace

void QelRegisterTemplates(CZyrClientDocManager& manager)
{
    for (const SQelModuleTemplates& module : AllRows()) {
        // A module's views are added before its reports. The manager returns the first template
        // with a matching id, so this order decides between equal ids.
        RegisterViews(manager, module.templates);
        RegisterReports(manager, module.reports);
    }
}

std::vector<std::span<const SQelTemplateRow>> QelTemplateRows()
{
    std::vector<std::span<const SQelTemplateRow>> rows;
    // The spans only refer to the registered rows and own nothing; they are valid as long as those
    // rows stay in place.
    for (const SQelModuleTemplates& module : AllRows())
        rows.push_back(module.templates);
    return rows;
}
