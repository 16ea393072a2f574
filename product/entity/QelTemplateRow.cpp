/*
 * Collects the view and report template rows that modules hand in and answers questions about
 * them. QelRegisterTemplateRows claims every id and main-tree item before it keeps the rows, so a
 * clash throws with that module's rows left out of the list. Captions and string lines are looked
 * up at the time of the call.
 */
#include "product/entity/QelTemplateRow.h"

#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/entity/QelListReport.h"
#include "product/entity/QelTreeSectionItems.h"

namespace {

std::vector<SQelModuleTemplates>& Modules()
{
    static std::vector<SQelModuleTemplates> modules;
    return modules;
}

CZyrRegistrants& TemplateRegistrants()
{
    static CZyrRegistrants registrants(QStringLiteral("šablony"));
    return registrants;
}

} // namespace

void QelRegisterTemplateRows(std::span<const SQelTemplateRow> templates, std::span<const SQelReportRow> reports)
{
    for (const SQelTemplateRow& row : templates) {
        TemplateRegistrants().Claim(row.id);
        if (row.treeItem)
            QelTreeItemRegistrants().Claim(row.treeItem);
    }
    for (const SQelReportRow& row : reports) {
        TemplateRegistrants().Claim(row.id);
        if (!row.titleId)
            continue;
        ZyrAddStrings({{row.titleId, QString::fromUtf8(row.title)}});
        ZyrRegisterReportset(QString::fromUtf16(row.reportClass),
                             [nTitleId = row.titleId] { return std::make_unique<CQelListReport>(nTitleId); });
    }
    // Only the spans are kept, so the arrays behind them have to live as long as the program.
    Modules().push_back({.templates = templates, .reports = reports});
}

const std::vector<SQelModuleTemplates>& QelRegisteredTemplateRows()
{
    return Modules();
}

const char16_t* QelTemplateCaption(const SQelTemplateRow& row)
{
    return row.caption ? row.caption : QelTreeSectionCaptionOf(row.id);
}

QString QelTemplateLine(int templateId, int line)
{
    return ZyrUiString(templateId).split(u'\n').value(line);
}
