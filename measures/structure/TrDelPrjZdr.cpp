/*
 * Deletes the resource rows of the tree's own edges, one logged delete per edge, after the base
 * command has confirmed, loaded the tree and removed its plan rows.
 */
#include "measures/structure/TrDelPrjZdr.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/resources/RsAnHranyPoz.h"

CTrDelPrjZdr::CTrDelPrjZdr(long mainKey, QObject* callingWindow)
    : CTrMeasureTreeCommand(
          mainKey, callingWindow,
          QStringLiteral("Přejete si opravdu odstranit všechny požadavky na zdroje uvedené u úkolů ?"))
{
}

void CTrDelPrjZdr::Change()
{
    // Never opened here: it only supplies the table name.
    CRsAnHranyPoz names(GetDatabase());
    CZyrDatabase* database = GetDatabase();
    // The first delete that fails throws, so the edges after it are not tried.
    for (const long edge : OwnEdges()) {
        database->SetSqlTable(names.GetTableName());
        database->SetSqlWhere(QStringLiteral("nAnHrany = ") + QString::number(edge));
        // Logged, so that the other nodes drop them too.
        if (!database->DeleteWithHistory(QStringLiteral("gAnHranyPoz")))
            ZyrThrowDbError(QStringLiteral("Zdroje úkolů projektu se nepodařilo smazat !\n") + database->GetSqlError());
    }
}
