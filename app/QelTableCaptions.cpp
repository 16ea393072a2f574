/*
 * Finds the caption under which the user knows a database table, by matching the registered view
 * templates with the tables of their recordset classes. The whole map is built at the first
 * question and kept until the program ends, so the template strings have to be in the string table
 * before that. The first caption found for a table stays, which makes the order of the passes the
 * ranking of the sources.
 */
#include "app/QelTableCaptions.h"

#include "app/QelShellStrings.h"
#include "app/QelTemplateRegistration.h"
#include "framework/data/ZyrRecordset.h"
#include "product/core/ZyrClassRegistry.h"

#include <QHash>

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

// Each table (in lower case, as PostgreSQL names it) with its register's name: a view of the table's own recordset
// class before one of a class derived from it (a kind of the rows), and the main tree's title before a list's name.
QHash<QString, QString> Captions()
{
    QHash<QString, QString> captions;
    QHash<QString, QString> tables;
    // Creates a recordset once per class name to ask for its table. A class that cannot be created
    // is remembered with an empty name, so it is not tried again for the next row.
    const auto tableOf = [&tables](const QString& recordset) {
        if (!tables.contains(recordset)) {
            const std::unique_ptr<CZyrRecordset> rows = ZyrCreateRecordsetOfClass(recordset, nullptr);
            tables.insert(recordset, rows ? rows->GetTableName().toLower() : QString());
        }
        return tables.value(recordset);
    };
    // The loops give four passes: own class by tree title, own class by list name, then any class
    // by tree title and by list name. A list name of the own class therefore goes before the tree
    // title of a derived one.
    for (const bool ownClass : {true, false}) {
        for (const bool treeTitles : {true, false}) {
            for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
                for (const SQelTemplateRow& row : rows) {
                    if (!row.recordset || (treeTitles ? !row.caption || !row.treeItem : !IsList(row.registration)))
                        continue;
                    const QString recordset = QString::fromUtf16(row.recordset);
                    const QString table = tableOf(recordset);
                    // For the table "uziv" the own-class passes take CRsUziv and leave a class
                    // with a longer name to the later ones. Case is ignored because the table name
                    // was lowered.
                    if (table.isEmpty() || captions.contains(table) ||
                        (ownClass && recordset.compare(u"CRs"_s + table, Qt::CaseInsensitive) != 0))
                        continue;
                    const QString caption =
                        treeTitles ? QString::fromUtf16(row.caption) : QelTemplateString(row.id, kTemplateNameLine);
                    // An empty text is not stored, because it would keep the later passes from
                    // filling in this table.
                    if (!caption.isEmpty())
                        captions.insert(table, caption);
                }
            }
        }
    }
    return captions;
}

} // namespace

QString QelTableCaption(const QString& table)
{
    static const QHash<QString, QString> captions = Captions();
    // A table without a caption comes back exactly as the caller wrote it, not in lower case.
    return captions.value(table.toLower(), table);
}
