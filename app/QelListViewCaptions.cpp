/*
 * Collects list captions by walking the registered template rows, so the rows, their recordset
 * classes and their UI strings must be registered before the call; whatever is missing by then is
 * left out without a message.
 */
#include "app/QelListViewCaptions.h"

#include "app/QelTemplateRegistration.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"

namespace {

using R = EQelRegistration;

// The registrations whose main view is a list, or whose form has a list below it.
bool ShowsList(EQelRegistration registration)
{
    switch (registration) {
    case R::ListTemplate:
    case R::ListTemplateInFrame:
    case R::ListTemplateFw:
    case R::ListTemplateInFrameFw:
    case R::ListOnlyDetailTemplate:
    case R::FormReadListTemplate:
    case R::FormReadListTemplateInFrame:
    case R::FormListTemplate:
    case R::FormListTemplateFw:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<SQelListViewCaption> QelListViewCaptions()
{
    std::vector<SQelListViewCaption> captions;
    for (const std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            if (!ShowsList(row.registration) || !row.recordset)
                continue;
            const CZyrRecordsetClass* recordsetClass = ZyrFindRecordsetClass(QString::fromUtf16(row.recordset));
            // Sections count from 0 and an empty one counts too: "Nastavení uživatelských
            // práv\n\nUživatelé\nuzivatel_list.htm" yields "Uživatelé". A text with fewer sections
            // yields an empty caption, and its row is skipped.
            const QString caption = ZyrUiString(row.id).section(QLatin1Char('\n'), 2, 2);
            if (recordsetClass && !caption.isEmpty())
                captions.push_back({.recordsetClass = recordsetClass, .caption = caption});
        }
    }
    return captions;
}
