#include "product/entity/QelTableCaptions.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeSectionItems.h"

#include <QHash>
#include <QMutex>
#include <functional>
#include <map>
#include <typeindex>

namespace {

using namespace Qt::StringLiterals;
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

// Each recordset class that a template shows with the register's name it gives: the main tree's titles first, then
// the lists' names.
void ForEachNamedRecordset(const std::function<void(const QString& recordset, const QString& caption)>& take)
{
    // The title of the main tree's item that opens the template: a section's item, or a branch's item its row names.
    const auto treeTitle = [](const SQelTemplateRow& row) -> const char16_t* {
        return row.treeItem || QelTreeSectionCaptionOf(row.id) ? QelTemplateCaption(row) : nullptr;
    };
    for (const bool treeTitles : {true, false}) {
        for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
            for (const SQelTemplateRow& row : module.templates) {
                if (!row.recordset || (treeTitles ? !treeTitle(row) : !IsList(row.registration)))
                    continue;
                const QString caption =
                    treeTitles ? QString::fromUtf16(treeTitle(row)) : QelTemplateLine(row.id, kTemplateNameLine);
                if (!caption.isEmpty())
                    take(QString::fromUtf16(row.recordset), caption);
            }
        }
    }
}

bool IsTablesOwnClass(const QString& recordset, const QString& table)
{
    return recordset.compare(u"CRs"_s + table, Qt::CaseInsensitive) == 0;
}

// Each table (in lower case, as PostgreSQL names it) with its register's name: a view of the table's own recordset
// class before one of a class derived from it (a kind of the rows).
QHash<QString, QString> Captions()
{
    QHash<QString, QString> captions;
    for (const bool ownClass : {true, false}) {
        ForEachNamedRecordset([&](const QString& recordset, const QString& caption) {
            const QString table = QelTableOfRecordsetClass(recordset).toLower();
            if (!table.isEmpty() && !captions.contains(table) && (!ownClass || IsTablesOwnClass(recordset, table)))
                captions.insert(table, caption);
        });
    }
    return captions;
}

// The register's name of each recordset class that a template shows but that is not its table's own class (a kind of
// the table's rows), by the class.
std::map<std::type_index, QString> KindCaptions()
{
    std::map<std::type_index, QString> captions;
    ForEachNamedRecordset([&](const QString& recordset, const QString& caption) {
        const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(recordset);
        const QString table = QelTableOfRecordsetClass(recordset);
        if (runtimeClass && !table.isEmpty() && !IsTablesOwnClass(recordset, table))
            captions.emplace(std::type_index(runtimeClass->GetType()), caption);
    });
    return captions;
}

} // namespace

QString QelRecordsetCaption(const CZyrRecordset& recordset)
{
    static const std::map<std::type_index, QString> captions = KindCaptions();
    if (const auto found = captions.find(std::type_index(typeid(recordset))); found != captions.end())
        return found->second;
    return QelTableCaption(recordset.GetDefaultSQL());
}

QString QelTableOfRecordsetClass(const QString& recordset)
{
    // Making a recordset makes its lookups' recordsets too, and the templates name the same classes many times.
    static QMutex mutex;
    static QHash<QString, QString> tables;
    {
        const QMutexLocker lock(&mutex);
        if (const auto known = tables.constFind(recordset); known != tables.cend())
            return *known;
    }
    const std::unique_ptr<CZyrRecordset> rows = ZyrCreateRecordsetOfClass(recordset, nullptr);
    if (!rows)
        return QString();
    const QMutexLocker lock(&mutex);
    return *tables.insert(recordset, rows->GetTableName());
}

QString QelTableCaption(const QString& table, const QString& column)
{
    if (const int templateId = QelReferringRegister(table, column); templateId != 0) {
        for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
            for (const SQelTemplateRow& row : module.templates) {
                if (row.id != templateId)
                    continue;
                const char16_t* title = QelTemplateCaption(row);
                const QString caption = title ? QString::fromUtf16(title) : QelTemplateLine(row.id, kTemplateNameLine);
                if (!caption.isEmpty())
                    return caption;
            }
        }
    }
    static const QHash<QString, QString> captions = Captions();
    return captions.value(table.toLower(), table);
}
