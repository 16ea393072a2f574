#include "app/entity/QelTemplateRow.h"

namespace {

std::vector<SQelModuleTemplates>& Modules()
{
    static std::vector<SQelModuleTemplates> modules;
    return modules;
}

} // namespace

void QelRegisterTemplateRows(std::span<const SQelTemplateRow> templates, std::span<const SQelReportRow> reports)
{
    Modules().push_back({.templates = templates, .reports = reports});
}

const std::vector<SQelModuleTemplates>& QelRegisteredTemplateRows()
{
    return Modules();
}
