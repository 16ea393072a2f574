/*
 * Synchronises persons by mark and sweep: BeforeImport prefixes the surnames, AcceptRowForImport
 * takes the prefix off the person of the row's number, Store writes the names and AfterImport
 * deletes whoever still carries it. The mark is kept in the surname column itself, so the steps
 * depend on running in this order. BeforeImport also finds the ministry's key, which the
 * conditions of the later steps use.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyImis.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelExchange.h"

#include <vector>

namespace {

const QString kMark = QStringLiteral("* ");

// Lower case with the first character in upper case ("NOVÁKOVÁ" gives "Nováková").
QString Capitalised(const QString& text)
{
    QString result = text.toLower();
    // An empty text has no first character to replace and comes back empty.
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

} // namespace

CExcelTableQbvKontaktyImis::CExcelTableQbvKontaktyImis(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
    m_bAskOnError = false;
}

const CExcelTableQbvKontaktyImis::Columns& CExcelTableQbvKontaktyImis::GetColumns() const
{
    static const Columns columns{
        Column::Computed("Oscpv", "OSČPV", 100).Mandatory().Text(&CRsOsoby::m_strIdeOsoby),
        // The names are read by the rules.
        Column::Computed("Prijmeni", "Příjmení", 100).Mandatory(),
        Column::Computed("Jmeno", "Jméno", 100).Mandatory(),
        Column::Computed("Status", "Status", 100),
    };
    return columns;
}

std::unique_ptr<CRsOsoby> CExcelTableQbvKontaktyImis::CreateSet()
{
    return NewSetWithoutLookups();
}

QString CExcelTableQbvKontaktyImis::MinistryPersonsCondition() const
{
    // The column names stand without a table prefix because the condition goes into an UPDATE of
    // the table; the recordset's filter in AfterImport uses prefixed ones.
    return QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND nOrg = ") +
           QString::number(m_nMinistryOrgKey);
}

void CExcelTableQbvKontaktyImis::BeforeImport()
{
    m_nMinistryOrgKey = FindMinistryOrg();
    CZyrDatabase* database = GetExchange()->GetDatabase();
    // The database object keeps the table and the condition for SqlUpdate, so both are set before
    // the call.
    database->SetSqlTable(m_pRecordset->GetTableName());
    database->SetSqlWhere(MinistryPersonsCondition());
    if (!database->SqlUpdate(QStringLiteral("Prijmeni = ") + SqlTextLiteral(kMark) + QStringLiteral(" || Prijmeni")))
        ZyrThrowDbError(database->GetSqlError());
}

bool CExcelTableQbvKontaktyImis::AcceptRowForImport()
{
    // GetRowMatch returns a match on every path here, so it is dereferenced without a test.
    const SRowMatch match = *GetRowMatch();
    // The condition asks for the mark as well as the number. When a number is listed twice, the
    // second row finds no marked person, and the surname does not lose two more characters.
    QString persons = SqlAnd(SqlAnd(MinistryPersonsCondition(), SqlTextEquals(QStringLiteral("IdeOsoby"), match.value)),
                             SqlLike(QStringLiteral("Prijmeni"), kMark, EZyrLike::Prefix));
    // The memo knows the persons of the number: the update reads them by their keys, not by a scan.
    if (CZyrTableMemo* memo = TableMemo()) {
        const std::vector<long> keys = memo->KeysOf(match.within, match.column, match.value, match.parent);
        // No person has this number, so there is no mark to take off; the row is still accepted.
        if (keys.empty())
            return true;
        persons = SqlAnd(persons, SqlKeyIn(m_pRecordset->GetKeyColumn(), keys));
    }
    CZyrDatabase* database = GetExchange()->GetDatabase();
    database->SetSqlTable(m_pRecordset->GetTableName());
    database->SetSqlWhere(persons);
    // SQL counts characters from 1: the mark has two, so the text is kept from position 3 and "*
    // Novák" becomes "Novák".
    if (!database->SqlUpdate(QStringLiteral("Prijmeni = substr(Prijmeni, ") + QString::number(kMark.size() + 1) +
                             QLatin1Char(')')))
        ZyrThrowDbError(database->GetSqlError());
    return true;
}

std::optional<CExcelTableQbvKontaktyImis::SRowMatch> CExcelTableQbvKontaktyImis::GetRowMatch()
{
    SRowMatch match = NodeTextMatch("IdeOsoby", Cell("Oscpv"));
    match.parent =
        CZyrParentKey{.column = m_pRecordset->GetSourceName() + QStringLiteral(".nOrg"), .key = m_nMinistryOrgKey};
    return match;
}

void CExcelTableQbvKontaktyImis::Store(CRsOsoby& set)
{
    // Set for each stored row, so that a person added by the import belongs to the ministry and is
    // found by the same conditions next time.
    set.m_nOrg = m_nMinistryOrgKey;
    ReadCells(set);
    const QString surname = Capitalised(ValueOf(Cell("Prijmeni")));
    CheckTextFits(surname, &set.m_strPrijmeni);
    set.m_strPrijmeni = surname;
    const QString firstName = Capitalised(ValueOf(Cell("Jmeno")));
    CheckTextFits(firstName, &set.m_strJmeno);
    set.m_strJmeno = firstName;
}

void CExcelTableQbvKontaktyImis::AfterImport()
{
    // The keys are gathered first and the recordset is gone at the end of the block, so no
    // deletion runs while its rows are being read.
    std::vector<long> marked;
    {
        CRsOsoby persons(GetExchange()->GetDatabase());
        persons.InitializeWithoutLookups();
        const QString source = persons.GetSourceName();
        persons.SetFilter(SqlAnd(SqlAnd(MakeNodeCondition(persons),
                                        source + QStringLiteral(".nOrg = ") + QString::number(m_nMinistryOrgKey)),
                                 SqlLike(source + QStringLiteral(".Prijmeni"), kMark, EZyrLike::Prefix)));
        persons.OpenOrThrow();
        for (; !persons.IsEOF(); persons.MoveNextRow())
            marked.push_back(persons.m_nOsoby);
    }
    CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand();
    for (const long key : marked) {
        CZyrTransactionDelete deletion(ZyrRecordsetClassOf<CRsOsoby>(), key, command);
        // The first deletion that fails throws, and the remaining marked persons are not tried.
        if (!deletion.Execute())
            ZyrThrowDbError(deletion.GetErrorText());
    }
}
