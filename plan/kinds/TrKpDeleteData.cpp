/*
 * Strips a document's chapters of their data links, overview rows, pictures and groups after the
 * user agrees. Exec works in two passes over the chapters: the first blanks fields in the chapter
 * rows and collects their keys, the second deletes the child rows by those keys.
 */
#include "plan/kinds/TrKpDeleteData.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/KpChapterCommands.h"

#include <vector>

namespace {

// Deletes the rows of the chapter in the table, each with its deletion-log row.
void DeleteChapterRows(const CRsKpObj& chapters, long nKpObj, const QString& table, const QString& guidColumn)
{
    // Table and condition are state of the shared database object, and DeleteWithHistory works on
    // what was set last, so nothing else may use them in between.
    CZyrDatabase* database = chapters.GetDatabase();
    database->SetSqlTable(chapters.GetTableName(table));
    database->SetSqlWhere(QStringLiteral("nKpObj = ") + QString::number(nKpObj));
    if (!database->DeleteWithHistory(guidColumn))
        ZyrThrowDbError(database->GetSqlError());
}

} // namespace

CTrKpDeleteData::CTrKpDeleteData(long nKp, QObject* callingWindow) : CZyrTransaction(callingWindow), m_nKp(nKp) {}

bool CTrKpDeleteData::DoPrepare()
{
    return AskYesNo(QStringLiteral("Přejete si odstranit všechny vazby na datové údaje ?'"));
}

bool CTrKpDeleteData::Exec()
{
    CRsKpObj chapters(GetDatabase());
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp=") + QString::number(m_nKp));
    chapters.OpenOrThrow();
    // The deletes set the database's statement table: the chapters are saved before any of them.
    std::vector<long> keys;
    for (; !chapters.IsEOF(); chapters.MoveNext()) {
        chapters.Edit();
        // Pictures and groups are columns of the chapter row itself, so they are set to null by an
        // update instead of a delete.
        chapters.m_nObr = kPseudoNullLong;
        chapters.m_nSkupiny = kPseudoNullLong;
        QelSaveChapterRow(chapters);
        keys.push_back(chapters.m_nKpObj);
    }
    // A failed delete throws, so the remaining chapters are not touched.
    for (const long key : keys) {
        DeleteChapterRows(chapters, key, QStringLiteral("KpData"), QStringLiteral("gKpData"));
        DeleteChapterRows(chapters, key, QStringLiteral("KpTab"), QStringLiteral("gKpTab"));
    }
    chapters.Close();
    return true;
}
