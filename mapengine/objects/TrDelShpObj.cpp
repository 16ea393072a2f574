/*
 * Deletes the coordinates of a map object but keeps the object. DoPrepare checks that it exists
 * and belongs to the own node and asks the user, then Exec deletes the rows and marks the object
 * as having no coordinates. The deletion itself is a static method that CTrDelShp shares when the
 * object is to go too.
 */
#include "mapengine/objects/TrDelShpObj.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/util/TextHelpers.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"

CTrDelShpObj::CTrDelShpObj(long nShp, QObject* pOwnerView) : CZyrTransaction(pOwnerView), m_nShp(nShp) {}

CTrDelShpObj::CTrDelShpObj(long nShp, CZyrTransaction* pParent) : CZyrTransaction(pParent), m_nShp(nShp) {}

// Vertices must go before shapes, because they are found only through the shape rows of the
// object. If the first delete fails the shapes are left alone, and the caller reads the error from
// the database.
bool CTrDelShpObj::DeleteGeometry(CZyrDatabase& database, long nShp)
{
    const QString vertices = CRsShpObjData(&database).GetDefaultSQL();
    const QString shapes = CRsShpObj(&database).GetDefaultSQL();
    const QString key = QString::number(nShp);
    database.SetSqlTable(vertices);
    // For object 7 the condition picks each nShpObjData whose nShpObj belongs to a ShpObj row with
    // nShp = 7, so all shapes of the object are covered by one statement.
    database.SetSqlWhere(QStringLiteral("nShpObjData IN (SELECT ") + vertices + QStringLiteral(".nShpObjData FROM ") +
                         vertices + QStringLiteral(", ") + shapes + QStringLiteral(" WHERE ") + vertices +
                         QStringLiteral(".nShpObj = ") + shapes + QStringLiteral(".nShpObj AND ") + shapes +
                         QStringLiteral(".nShp = ") + key + QLatin1Char(')'));
    // The deletion log carries the removal to the other nodes, which would otherwise keep the old vertices.
    if (!database.DeleteWithHistory(QStringLiteral("gShpObjData")))
        return false;
    database.SetSqlTable(shapes);
    database.SetSqlWhere(QStringLiteral("nShp = ") + key);
    return database.DeleteWithHistory(QStringLiteral("gShpObj"));
}

bool CTrDelShpObj::DoPrepare()
{
    if (!OpenDatabase())
        return false;
    CRsShp object(GetDatabase());
    object.InitializeWithoutLookups();
    object.SetKeyFilter(m_nShp);
    if (!object.Open())
        return false;
    if (object.IsEOF()) {
        ReportError(QStringLiteral("Nepodařilo se nalézt mapový objekt ") + QString::number(m_nShp) +
                    QStringLiteral(" !"));
        return false;
    }
    // A fresh recordset answers the installation's node; the open one would answer its row's.
    if (object.m_nUzlu != CRsShp(GetDatabase()).GetOwnNode()) {
        ReportError(QStringLiteral("Nelze mazat souřadnice mapového objektu cizího uzlu !"));
        return false;
    }
    // Under a parent command no question is asked; the checks above still apply.
    if (HasParent())
        return true;
    return AskYesNo(QStringLiteral("Přejete si opravdu smazat souřadnice pro '") + ZyrQuotedValue(object.m_strNazShp) +
                    QStringLiteral(" (") + ZyrQuotedValue(object.m_strIdeShp) + QStringLiteral(")' ?"));
}

bool CTrDelShpObj::Exec()
{
    CZyrDatabase* database = GetDatabase();
    if (!DeleteGeometry(*database, m_nShp)) {
        // The text is taken from the database before another statement runs on it.
        SetErrorText(database->GetSqlError());
        return false;
    }
    // The flag is changed only after both deletes succeeded, and a failure to read the object for
    // it fails the command.
    return CRsShp::MarkCoordinates(database, m_nShp, false);
}
