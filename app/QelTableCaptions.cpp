#include "app/QelTableCaptions.h"

#include "app/QelShellStrings.h"
#include "app/QelTemplateRegistration.h"
#include "framework/data/ZyrRecordset.h"
#include "product/core/ZyrClassRegistry.h"

#include <QHash>

namespace {

using R = EQelRegistration;

bool IsList(R registration)
{
    switch (registration) {
    case R::ListTemplate:
    case R::ListTemplateInFrame:
    case R::ListTemplateFw:
    case R::ListTemplateInFrameFw:
    case R::FormListTemplate:
    case R::FormListTemplateFw:
        return true;
    default:
        return false;
    }
}

// Each table (in lower case, as PostgreSQL names it) with its register's name; the tree's titles first, so that a list
// name only stands in for them.
QHash<QString, QString> Captions()
{
    QHash<QString, QString> captions;
    QHash<QString, QString> tables;
    const auto tableOf = [&tables](const char16_t* recordset) {
        const QString name = QString::fromUtf16(recordset);
        if (!tables.contains(name)) {
            const std::unique_ptr<CZyrRecordset> rows = ZyrCreateRecordsetOfClass(name, nullptr);
            tables.insert(name, rows ? rows->GetTableName().toLower() : QString());
        }
        return tables.value(name);
    };
    for (const bool treeTitles : {true, false}) {
        for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
            for (const SQelTemplateRow& row : rows) {
                if (!row.recordset || (treeTitles ? !row.caption || !row.treeItem : !IsList(row.registration)))
                    continue;
                const QString table = tableOf(row.recordset);
                const QString caption =
                    treeTitles ? QString::fromUtf16(row.caption) : QelTemplateString(row.id, kTemplateNameLine);
                if (!table.isEmpty() && !caption.isEmpty() && !captions.contains(table))
                    captions.insert(table, caption);
            }
        }
    }
    return captions;
}

} // namespace

QString QelTableCaption(const QString& table)
{
    static const QHash<QString, QString> captions = Captions();
    return captions.value(table.toLower(), table);
}
