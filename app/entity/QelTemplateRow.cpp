/*
 * Collects the rows of templates and reports, one entry per registering call, after claiming their
 * ids. Templates and reports share one set of ids; tree items have their own.
 */
#include "app/entity/QelTemplateRow.h"

#include "framework/util/ZyrRegistrant.h"

namespace {

std::vector<SQelModuleTemplates>& Modules()
{
    // Created on first use, so registration works even during static initialisation.
    static std::vector<SQelModuleTemplates> modules;
    return modules;
}

CZyrRegistrants& TemplateRegistrants()
{
    static CZyrRegistrants registrants(QStringLiteral("šablony"));
    return registrants;
}

CZyrRegistrants& TreeItemRegistrants()
{
    static CZyrRegistrants registrants(QStringLiteral("položky hlavního stromu"));
    return registrants;
}

} // namespace

void QelRegisterTemplateRows(std::span<const SQelTemplateRow> templates, std::span<const SQelReportRow> reports)
{
    for (const SQelTemplateRow& row : templates) {
        TemplateRegistrants().Claim(row.id);
        // Zero means the template has no tree item.
        if (row.treeItem)
            TreeItemRegistrants().Claim(row.treeItem);
    }
    for (const SQelReportRow& row : reports)
        TemplateRegistrants().Claim(row.id);
    // Only the spans are stored, so the rows must outlive the registry.
    Modules().push_back({.templates = templates, .reports = reports});
}

const std::vector<SQelModuleTemplates>& QelRegisteredTemplateRows()
{
    return Modules();
}
