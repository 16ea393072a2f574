/*
 * Supplies two helpers to import tests: header elements as another node would have sent them, and
 * an import run inside a transaction opened and ended here. A test turns the header into a file,
 * then hands that file with a prepared importer and command to ImportInTransaction, which reports
 * failure as text instead of letting the exception out.
 */
#include "exchange/testkit/ImportSteps.h"

#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/transaction/ZyrTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The header is a list of pairs, not a map, so its elements reach the file in this order.
TransferHeader ForeignBatchHeader(const QString& nodeGuid, const QString& type, const QString& caption,
                                  const QString& dbName, const QString& dbVersion)
{
    return {
        {u"datdavky"_s, u"05.03.2010 14:05:09"_s},
        {u"emailuzlu"_s, QString()},
        {u"gdavky"_s, u"0A1B2C3D-0000-1111-2222-333344445555"_s},
        {u"gtypupren"_s, type},
        {u"naztypupren"_s, caption},
        {u"guzlu"_s, nodeGuid},
        {u"nazuzlu"_s, u"Obec Lhota"_s},
        {u"popisdavky"_s, QString()},
        {u"nazdb"_s, dbName},
        {u"verdb"_s, dbVersion},
        {u"pubkeyuzlu"_s, QString()},
    };
}

QString ImportInTransaction(CZyrXmlImport& importer, CZyrTransaction& command, const QString& path,
                            const QString& tables, const QString& dbName, const QString& dbVersion)
{
    CZyrDatabase& database = *command.GetDatabase();
    importer.SetTransaction(&command);
    importer.SetTables(tables);
    importer.SetFileName(path);
    importer.SetFileDbInfo(dbName, dbVersion);
    EXPECT_TRUE(database.BeginTrans());
    QString thrown;
    try {
        importer.Execute();
        database.CommitTrans();
    } catch (const std::exception& e) {
        thrown = e.what()[0] ? QString::fromUtf8(e.what()) : u"<bez textu>"_s;
    }
    // Still open when Execute or the commit threw; a committed run has nothing to undo.
    if (database.InTransaction())
        database.Rollback();
    return thrown;
}
