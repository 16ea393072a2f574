/*
 * Rebuilds the own node's car series, types and holder rows from an outside database. Exec opens
 * the source, empties the node's former rows, takes over the described series and types, and then
 * counts the vehicles one by one. The steps share the outside connection and the node number, and
 * each of them goes through FindOrAdd, which finds a row or adds it. Counting has to come last,
 * because it raises counts that the earlier steps have set to 0. Failures leave as database
 * errors, not as a false result.
 */
#include "registers/railway/TrImportDrazniUrad.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrOpenDataSource.h"
#include "framework/data/errors/ZyrDbError.h"
#include "product/core/QelParam.h"
#include "product/core/TablePkZdrCil.h"
#include "registers/railway/infra/RsDuRnvInf.h"
#include "registers/railway/infra/RsDuTypyInf.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

namespace {

constexpr int kOutsideTimeoutSeconds = 15;
const QString kNotGiven = QStringLiteral("Neuveden");
const QString kNone = QStringLiteral("-");

// Compared as the unique key compares: the database holds an empty text as NULL, and a text that
// differs only in case is the same series.
QString TextIs(const QString& column, const QString& text)
{
    // An SQL comparison with "=" is not true for NULL, so without the first branch a row with an
    // empty text would not be found again after it was added.
    return text.isEmpty() ? column + QStringLiteral(" IS NULL") : SqlTextEquals(column, text);
}

const QString kSeriesFailure = QStringLiteral("Chyba aktualizace na VlakyVozy !");
const QString kTypeFailure = QStringLiteral("Chyba aktualizace na VlakyVozyTypy !");
const QString kHolderFailure = QStringLiteral("Chyba aktualizace na VlakyVozyOrg !");

// A count the register's own description leaves empty starts from none.
long CarCount(long count)
{
    // The pseudo-null value marks an empty column and must not be counted on from: an empty count
    // becomes 0, and the first car makes it 1.
    return count == kPseudoNullLong ? 0 : count;
}

QString OrDefault(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

CTrImportDrazniUrad::CTrImportDrazniUrad() : m_pOutside(std::make_unique<CZyrDatabase>())
{
    m_pOutside->SetLoginTimeout(kOutsideTimeoutSeconds);
    m_pOutside->SetQueryTimeout(kOutsideTimeoutSeconds);
}

CTrImportDrazniUrad::~CTrImportDrazniUrad() = default;

bool CTrImportDrazniUrad::Exec()
{
    ZyrOpenDataSource(*m_pOutside, kDataSource);
    CQelParam* param = QelGetParam();
    // Set before EmptyOwnRows, whose deletes are limited by this number. It is 0 when there are no
    // parameters.
    m_nOwnNode = param ? param->GetOwnNode() : 0;
    EmptyOwnRows();
    TakeSeries();
    TakeTypes();
    CountVehicles();
    m_pOutside->Close();
    return true;
}

void CTrImportDrazniUrad::EmptyOwnRows()
{
    // Holder rows go first, because they carry the keys of the series and types deleted after
    // them. The condition on the node is set once and serves both of the first two deletes.
    CZyrDatabase* database = GetDatabase();
    const QString node = MakeEqualsCondition(QStringLiteral("nUzlu"), m_nOwnNode);
    database->SetSqlTable(QStringLiteral("VlakyVozyOrg"));
    database->SetSqlWhere(node);
    database->SqlDelete();
    database->SetSqlTable(QStringLiteral("VlakyVozyTypy"));
    database->SqlDelete();
    // A series a train's specification car uses stays, counted anew from 0, so that the train keeps its car.
    database->SetSqlTable(QStringLiteral("VlakyVozy"));
    // The inner query leaves out NULL keys for a reason: NOT IN against a list that holds a NULL
    // is true for no row, so nothing would be deleted.
    database->SetSqlWhere(node + QStringLiteral(" AND nVlakyVozu NOT IN (SELECT nVlakyVozu FROM VlakySpecVozy "
                                                "WHERE nVlakyVozu IS NOT NULL)"));
    database->SqlDelete();
    database->SetSqlWhere(node);
    database->SqlUpdate(QStringLiteral("MnoVozu = 0"));
}

template <class T>
void CTrImportDrazniUrad::FindOrAdd(T& rows, const QString& condition, const std::function<void(T&)>& fill,
                                    const QString& failure)
{
    // The node is part of the condition, so an equal series or type of another node is not taken
    // for an own one. A row that is found stays as it is: fill runs for a new row only.
    rows.SetFilter(MakeEqualsCondition(QStringLiteral("nUzlu"), m_nOwnNode) + QStringLiteral(" AND ") + condition);
    rows.OpenOrThrow();
    if (!rows.IsEOF())
        return;
    rows.AddNew();
    fill(rows);
    Save(rows, failure);
    // Opened again so that the members hold the stored row, with the key that CountVehicles reads
    // from it.
    rows.Close();
    rows.OpenOrThrow();
    if (rows.IsEOF())
        ZyrThrowDbError(failure);
}

// Throws the failure text both for a text longer than its column and for a refused update. A text
// exactly as long as the column passes. The cast relies on Varchar columns being bound to QString
// members.
void CTrImportDrazniUrad::Save(CZyrRecordset& rows, const QString& failure)
{
    // A register text may run past its column, which not every database refuses by itself.
    for (const CZyrColumn& column : rows.GetColumns())
        if (column.type == EZyrColumnType::Varchar &&
            static_cast<const QString*>(column.member)->size() > column.length)
            ZyrThrowDbError(failure);
    if (!rows.Update())
        ZyrThrowDbError(failure);
}

void CTrImportDrazniUrad::TakeSeries()
{
    CRsVlakyVozy described(m_pOutside.get());
    described.InitializeWithoutLookups();
    described.OpenOrThrow();
    for (; !described.IsEOF(); described.MoveNext()) {
        CRsVlakyVozy own(GetDatabase());
        own.InitializeWithoutLookups();
        FindOrAdd<CRsVlakyVozy>(
            own, TextIs(QStringLiteral("IdeRadyVozu"), described.m_strIdeRadyVozu),
            [&](CRsVlakyVozy& row) {
                // The count is set after the copy, so that cars are counted from 0 whatever the
                // source row holds. A series that EmptyOwnRows kept is found and does not come
                // here.
                row.CopyFrom(described);
                row.m_nMnoVozu = 0;
            },
            kSeriesFailure);
    }
}

void CTrImportDrazniUrad::TakeTypes()
{
    CRsDuTypyInf types(m_pOutside.get());
    types.OpenOrThrow();
    for (; !types.IsEOF(); types.MoveNext()) {
        // Blanks are taken out of the number before the search, so "12 34" and "1234" are one
        // type.
        const QString type = QString(types.m_strTypCis).remove(u' ');
        CRsVlakyVozyTypy own(GetDatabase());
        own.InitializeWithoutLookups();
        // The first register row of a type number wins.
        FindOrAdd<CRsVlakyVozyTypy>(
            own, TextIs(QStringLiteral("IdeTypuVozu"), type),
            [&](CRsVlakyVozyTypy& row) {
                row.m_strIdeTypuVozu = type;
                row.m_strNazTypuVozu = types.m_strCharakt;
                row.m_strProvedTypuVozu = types.m_strProved;
                row.m_strTechPruTypuVozu = types.m_strTpADod;
                row.m_strNazOrgVyrobce = types.m_strKdo;
            },
            kTypeFailure);
    }
}

void CTrImportDrazniUrad::CountVehicles()
{
    CRsDuRnvInf vehicles(m_pOutside.get());
    vehicles.OpenOrThrow();
    for (; !vehicles.IsEOF(); vehicles.MoveNext()) {
        // A series is written with its check part after a blank: "410 7" is the series 410.
        const QString& rada = vehicles.m_strRada;
        // Without a blank indexOf gives -1, and left(-1) returns the whole text, so "410" stays
        // "410". An empty series is counted under "-".
        const QString seriesText = rada.isEmpty() ? kNone : rada.left(rada.indexOf(u' '));
        const QString typeText = OrDefault(vehicles.m_strTypOznac, kNone);

        CRsVlakyVozy series(GetDatabase());
        series.InitializeWithoutLookups();
        FindOrAdd<CRsVlakyVozy>(
            series, TextIs(QStringLiteral("IdeRadyVozu"), seriesText),
            [&](CRsVlakyVozy& row) {
                row.m_strIdeRadyVozu = seriesText;
                row.m_nMnoVozu = 0;
            },
            kSeriesFailure);
        const long seriesKey = series.m_nVlakyVozu;
        series.Edit();
        // Raised and saved for each vehicle: "410 7" and then "410 3" both find the series 410 and
        // bring its count from 0 to 2.
        series.m_nMnoVozu = CarCount(series.m_nMnoVozu) + 1;
        Save(series, kSeriesFailure);

        CRsVlakyVozyTypy type(GetDatabase());
        type.InitializeWithoutLookups();
        FindOrAdd<CRsVlakyVozyTypy>(
            type, TextIs(QStringLiteral("IdeTypuVozu"), typeText),
            [&](CRsVlakyVozyTypy& row) { row.m_strIdeTypuVozu = typeText; }, kTypeFailure);
        const long typeKey = type.m_nVlakyVozyTypy;

        const QString holder = OrDefault(vehicles.m_strDrzitel, kNotGiven);
        const QString owner = OrDefault(vehicles.m_strVlastnik, kNotGiven);
        CRsVlakyVozyOrg holders(GetDatabase());
        holders.InitializeWithoutLookups();
        // One row stands for one combination of series, type, holder and owner; a vehicle that
        // differs in any of them opens another row. As every vehicle adds 1 here and 1 to its
        // series, the counts of a series' holder rows add up to the count of the series.
        FindOrAdd<CRsVlakyVozyOrg>(
            holders,
            MakeEqualsCondition(QStringLiteral("nVlakyVozu"), seriesKey) + QStringLiteral(" AND ") +
                MakeEqualsCondition(QStringLiteral("nVlakyVozyTypy"), typeKey) + QStringLiteral(" AND ") +
                TextIs(QStringLiteral("NazOrgDrzitele"), holder) + QStringLiteral(" AND ") +
                TextIs(QStringLiteral("NazOrgVlastnika"), owner),
            [&](CRsVlakyVozyOrg& row) {
                row.m_nVlakyVozu = seriesKey;
                row.m_nVlakyVozyTypy = typeKey;
                row.m_strNazOrgDrzitele = holder;
                row.m_strNazOrgVlastnika = owner;
                row.m_nMnoVozu = 0;
            },
            kHolderFailure);
        holders.Edit();
        holders.m_nMnoVozu = CarCount(holders.m_nMnoVozu) + 1;
        Save(holders, kHolderFailure);
    }
}
