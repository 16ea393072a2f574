/*
 * Empties one of two history tables after the user has confirmed it. The base class does the work
 * in two stages: DoPrepare counts the rows and asks, Exec deletes them. The derived classes supply
 * the table name and the messages, and the one for the deletion log also refuses a database that
 * has none.
 */
#include "exchange/transfer/TrZyrHistoryDel.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"

namespace {

// The table name here serves both the count and the delete, so the number shown belongs to the
// table that is emptied.
const CTrZyrHistoryDel::CTexts kTransferHistory = {
    .table = u"ZyrExp",
    .empty = u"V historii přenosů není žádný záznam !",
    .question = u"Odstraněním historie přenosů zrychlíte zálohování databáze.\n\n"
                u"Historie přenosů se používá pro nalezení odstraněných záznamů \n"
                u"při synchronizaci vzdálených uzlů.\n\n"
                u"Po odstranění historie je před prvním smazáním jakéhokoliv záznamu\n"
                u"nutné provést synchronizaci se vzdálenými uzly.\n\n"
                u"Přejete si opravdu odstranit záznamy o historii přenosů ?",
    .success = u"Historie přenosů byla úspěšně odstraněna.",
};

const CTrZyrHistoryDel::CTexts kDeletionLog = {
    .table = u"ZyrDel",
    .empty = u"V historii smazaných záznamů není žádný záznam !",
    .question = u"Odstraněním historie smazaných záznamů zrychlíte zálohování databáze.\n\n"
                u"Historie smazaných záznamů se používá pro synchronizaci vzdálených uzlů.\n\n"
                u"Před odstraněním historie je nutné zaslat přenosový soubor dat\n"
                u"těm vzdáleným uzlům, kterým již byla někdy data z této databáze zaslána, "
                u"nebo si musí tyto vzdálené uzly sami dříve zaslaná data kompletně vymazat.\n\n"
                u"Přejete si opravdu odstranit historii smazaných záznamů ?",
    .success = u"Historie smazaných záznamů byla úspěšně odstraněna.",
};

} // namespace

CTrZyrHistoryDel::CTrZyrHistoryDel(QObject* owner, const CTexts& texts) : CTrKeptWork(owner), m_texts(texts) {}

// Returns the user's answer; every other obstacle is thrown.
bool CTrZyrHistoryDel::DoPrepare()
{
    // The count comes before the command's database would be opened for its work.
    if (!OpenDatabase())
        ZyrThrowShownError();
    CZyrDatabase* database = GetDatabase();
    // Must come before the count, which would otherwise query a deletion log the database may not
    // have.
    CheckTable();
    CZyrRecordset rows(database);
    rows.SetDefaultSQL(QString::fromUtf16(m_texts.table));
    const long count = rows.CountAll();
    // A negative count means the query failed, which is kept apart from an empty table and its own
    // message.
    if (count < 0)
        ZyrThrowShownError();
    if (count == 0)
        ZyrThrowDbError(QString::fromUtf16(m_texts.empty));
    // With 250 rows the question ends in " (250 záznamů)".
    return AskYesNo(QString::fromUtf16(m_texts.question) + QStringLiteral(" (") + QString::number(count) +
                    QStringLiteral(" záznamů)"));
}

bool CTrZyrHistoryDel::Exec()
{
    CZyrDatabase* database = GetDatabase();
    // There is no condition, so rows added since the count are deleted too.
    database->ExecuteSQL(QStringLiteral("delete from ") +
                         CZyrRecordset(database).GetTableName(QString::fromUtf16(m_texts.table)));
    // Comes after the delete, so an exception there leaves the work unmarked.
    SetWorkDone();
    return true;
}

void CTrZyrHistoryDel::OnWorkKept()
{
    ShowMessage(QString::fromUtf16(m_texts.success), EZyrMessage::Warning);
}

CTrZyrExpDel::CTrZyrExpDel(QObject* owner) : CTrZyrHistoryDel(owner, kTransferHistory) {}

CTrZyrDelDel::CTrZyrDelDel(QObject* owner) : CTrZyrHistoryDel(owner, kDeletionLog) {}

void CTrZyrDelDel::CheckTable()
{
    if (!GetDatabase()->HasDeletionLog())
        ZyrThrowDbError(kNoDeletionLog);
}
