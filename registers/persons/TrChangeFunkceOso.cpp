#include "registers/persons/TrChangeFunkceOso.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/db/DbException.h"
#include "product/core/ZyrClassRegistry.h"

namespace {

constexpr char kQuestion[] = "Ve všech zdrojích sil, ve kterých se vyskytuje vybraná funkce osoby, bude stávající "
                             "osoba nahražena aktuální osobou.\n\nPřejete si pokračovat ?";
constexpr char kNoResource[] = "Pro funkci se nepodařilo najít žádný zdroj síly!";
constexpr char kWritten[] = "Počet zdrojů sil, do kterých byla osoba zapsána: ";

// The force resources, a table of a module above this one; none while it is not part of the program.
std::unique_ptr<CZyrRecordset> ForceResources(CZyrDatabase* database)
{
    return ZyrCreateRecordsetOfClass(QStringLiteral("CRsAnZdrojeSily"), database);
}

} // namespace

CTrChangeFunkceOso::CTrChangeFunkceOso(long nFunkce, long nOsoby, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nFunkce(nFunkce), m_nOsoby(nOsoby)
{
}

QString CTrChangeFunkceOso::Condition(CRsBase& forces) const
{
    const QString node = forces.GetSourceName() + QStringLiteral(".nUzlu");
    const QString own = SqlKeyTerm(node, QLatin1StringView("="), forces.GetOwnNode());
    return SqlAnd(SqlAnd(forces.GetActiveBaseFilter(), SqlKeyTerm(forces.GetSourceName() + QStringLiteral(".nFunkce"),
                                                                  QLatin1StringView("="), m_nFunkce)),
                  QLatin1Char('(') + own + QStringLiteral(" OR ") + node + QStringLiteral(" IS NULL)"));
}

bool CTrChangeFunkceOso::DoPrepare()
{
    return AskYesNo(QString::fromUtf8(kQuestion));
}

bool CTrChangeFunkceOso::Exec()
{
    // Counted and written on the command's connection, inside its transaction, so that the message
    // counts the rows written.
    CZyrDatabase* database = GetDatabase();
    const std::unique_ptr<CZyrRecordset> resources = ForceResources(database);
    auto* forces = dynamic_cast<CRsBase*>(resources.get());
    if (!forces)
        throw CDBException(SqlReturn::Error, QString(), 0, QString::fromUtf8(kNoResource));
    forces->InitializeWithoutLookups();
    const QString condition = Condition(*forces);
    m_nCount = CZyrRecordset::SelectCount(*forces, condition);
    if (m_nCount == 0)
        throw CDBException(SqlReturn::Error, QString(), 0, QString::fromUtf8(kNoResource));
    database->SetSqlTable(QStringLiteral("AnZdroje"));
    database->SetSqlWhere(condition);
    if (!database->SqlUpdate(QStringLiteral("nOsoby = ") + QString::number(m_nOsoby))) {
        // The statement's error is kept by the database object alone: the user must learn that nothing was written.
        ReportError(database->GetSqlError());
        return false;
    }
    SetResultText(QString::fromUtf8(kWritten) + QString::number(m_nCount));
    return true;
}
