/*
 * Exports and imports organisation units below their roots, with codes written relative to the
 * root. For each imported row GetRowMatch loads the root's outline and matches the full code;
 * Store then either updates the unit found or has PlaceNewUnit check the code, parent and position
 * of a new one. AfterRowStored collects the written keys, by which a later row that names the same
 * unit differently is refused.
 */
#include "sheets/view/structure/ExcelTableQelOrgStrukt.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsPracov.h"

#include <QStringList>
#include <algorithm>

namespace {

// The largest number a level's five digits hold.
constexpr long kLastPosition = 99999;

} // namespace

const CExcelTableQelOrgStrukt::Columns& CExcelTableQelOrgStrukt::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOrg", "Název organizace", 300)
            .Mandatory()
            .Text({&CRsOrgStrukt::m_pOrg, &CRsOrg::m_strNazOrg}),
        // The parent is found by the code; the tree name, renamed by the new name, is read trimmed.
        Column::UnitCode(),
        Column::UnitTreeName(),
        Column::ImportOnly("NazOrgStruktNew", "Nový název org.jedn.", 150),
        Column::Field("IdeOrgStrukt", "Ident.org.jedn.", 100).Text(&CRsOrgStrukt::m_strIdeOrgStrukt),
        // Read by the rules: the unit's workplace is the sheet's own lookup.
        Column::Field("NazPracov", "Název pracoviště", 300),
        Column::Field("PocetPrac", "Počet pracovníků", 50).Long(&CRsOrgStrukt::m_nPocetPrac),
        Column::Field("JePobocka", "Pobočka?", 70).Center().Flag(&CRsOrgStrukt::m_strJePobocka),
    };
    return columns;
}

std::unique_ptr<CRsOrgStrukt> CExcelTableQelOrgStrukt::CreateSet()
{
    auto set = NewSet();
    set->SetAutoRootUnit(true);
    UseOrgByName(*set->m_pOrg);
    // The typed lookup is kept in a member because Store writes the workplace's name through it;
    // the column itself is bound to no field.
    m_pWorkplace = set->LookupAs<CRsPracov>(*set->m_pPracov);
    UseFoundOrMade(*m_pWorkplace);
    m_pWorkplace->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelOrgStrukt::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableQelOrgStrukt::GetExportFilter()
{
    return SqlAnd(CExcelTable::GetExportFilter(),
                  m_pRecordset->GetSourceName() + QStringLiteral(".nOrgStruktVys IS NOT NULL"));
}

QString CExcelTableQelOrgStrukt::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, WbsOrgStrukt");
}

void CExcelTableQelOrgStrukt::BeforeImport()
{
    CExcelSheetOf::BeforeImport();
    // Keys left from an earlier import would make RefuseUnitOfOtherRow refuse units that this
    // import has not written.
    m_writtenUnits.clear();
}

std::optional<CExcelTableQelOrgStrukt::SRowMatch> CExcelTableQelOrgStrukt::GetRowMatch()
{
    // The organisation and its root are looked up once for the row's conditions.
    return RowMatch([this] {
        const QString source = m_pRecordset->GetSourceName();
        const QString orgColumn = source + QStringLiteral(".nOrg");
        const QString org = FindOrgKeyText(Cell("NazOrg"));
        // The root's outline has to be loaded before MakeFullWbs below, which builds the full
        // outline from the row's relative code.
        LoadRootWbs(NodeCondition() + QStringLiteral(" AND ") + orgColumn + QStringLiteral(" = ") + org);
        return SRowMatch{.within = NodeCondition(),
                         .column = source + QStringLiteral(".WbsOrgStrukt"),
                         .value = MakeFullWbs(ValueOf(Cell("WbsOrgStrukt"))),
                         .parent = CZyrParentKey{.column = orgColumn, .key = org.toLong()}};
    });
}

bool CExcelTableQelOrgStrukt::FindParentInMemo(CRsOrgStrukt& set)
{
    CZyrTableMemo* memo = TableMemo();
    if (!memo || ZyrIsSetKey(set.m_nOrgStruktVys))
        return false;
    const QString code = ValueOf(Cell("WbsOrgStrukt"));
    const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
    // Code 2.5.3 asks for the outline of 2.5. A first-level code such as 2 has no parent code, so
    // the method returns false and the caller asks the table.
    const QString parentWbs = dot < 0 ? QString() : MakeFullWbs(code.left(dot));
    if (parentWbs.isEmpty())
        return false;
    // The parent is looked for in every node and organisation by its outline alone.
    const std::optional<long> parent =
        memo->OnlyKeyOf(QString(), m_pRecordset->GetSourceName() + QStringLiteral(".WbsOrgStrukt"), parentWbs);
    if (!parent)
        return false;
    // A memo that knows there is no such parent also returns true, with the field left unset.
    // PlaceNewUnit then refuses a code of several levels without asking the table.
    if (ZyrIsSetKey(*parent)) {
        set.m_nOrgStruktVys = *parent;
        set.SetFieldNull(&set.m_nOrgStruktVys, false);
    }
    return true;
}

void CExcelTableQelOrgStrukt::Store(CRsOrgStrukt& set)
{
    ReadCells(set);
    if (set.IsEditing())
        RefuseUnitOfOtherRow(set);
    else
        PlaceNewUnit(set);
    // The name is written after RefuseUnitOfOtherRow, which compares the cell with the name the
    // unit still holds.
    SetFieldRenamedTrimmed(set.m_strNazOrgStrukt, Cell("varNazOrgStruktTree"), Cell("NazOrgStruktNew"));
    GetCellText(m_pWorkplace->m_strNazPracov, Cell("NazPracov"));
}

void CExcelTableQelOrgStrukt::RefuseUnitOfOtherRow(const CRsOrgStrukt& set)
{
    // If an earlier row renamed unit A to B, a later row with the same code passes under the name
    // B and is refused under A.
    if (!m_writtenUnits.contains(set.m_nOrgStrukt))
        return;
    QString name;
    SetFieldTextTrimmed(name, Cell("varNazOrgStruktTree"));
    // The same name again updates the unit; another would rename the unit an earlier row wrote.
    if (name == set.m_strNazOrgStrukt)
        return;
    ZyrThrowDbError(QStringLiteral("Hierarchický kód '") + ValueOf(Cell("WbsOrgStrukt")) +
                    QStringLiteral("' již nese organizační jednotka '") + ZyrQuotedValue(set.m_strNazOrgStrukt) +
                    QStringLiteral("' z jiného řádku listu !"));
}

void CExcelTableQelOrgStrukt::PlaceNewUnit(CRsOrgStrukt& set)
{
    const QString code = ValueOf(Cell("WbsOrgStrukt"));
    const QStringList parts = code.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        // all_of is true for an empty part, as in 1..2, hence the separate test. The digit test
        // keeps out signs and spaces that toLong would accept, and toLong clears the flag when the
        // number overflows.
        bool number = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        const long position = number ? part.toLong(&number) : 0;
        if (!number || position < 1 || position > kLastPosition)
            ZyrThrowDbError(QStringLiteral("Hierarchický kód '") + ZyrQuotedValue(code) +
                            QStringLiteral("' smí obsahovat jen čísla 1 až 99999 oddělená tečkou !"));
    }
    if (!FindParentInMemo(set))
        FindOrgStruktByWbs(set.m_nOrgStruktVys, Cell("WbsOrgStrukt"), set);
    // Only a code of several levels needs an existing parent. A first-level unit may arrive here
    // without one, as its root can still be made.
    if (parts.size() > 1 && !ZyrIsSetKey(set.m_nOrgStruktVys))
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena nadřízená organizační jednotka s hierarchickým kódem '") +
                        code.left(code.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("' pro kód '") + code +
                        QStringLiteral("' !"));
    // The unit takes the number its code names, so a later row's code cannot name it.
    set.m_nPorOrgStrukt = parts.last().toLong();
    set.SetFieldNull(&set.m_nPorOrgStrukt, false);
    const QString full = MakeFullWbs(code);
    if (full.isEmpty())
        return;
    CRsOrgStrukt units(GetExchange()->GetDatabase());
    units.InitializeWithoutLookups();
    const QString source = units.GetSourceName();
    // This local key serves only the check of the position and is not written to the set. When no
    // parent was found, the root is looked for by the full outline without its last part.
    long parent = set.m_nOrgStruktVys;
    if (!ZyrIsSetKey(parent))
        parent = FirstKey(units, SqlTextEquals(source + QStringLiteral(".WbsOrgStrukt"),
                                               full.left(full.lastIndexOf(QLatin1Char('.')))) +
                                     QStringLiteral(" AND ") + source + QStringLiteral(".nOrgStruktVys IS NULL"));
    // The place counts as taken when a unit has the same outline or, with a known parent, when a
    // unit under that parent has the same number, whatever its outline says.
    QString held = SqlTextEquals(source + QStringLiteral(".WbsOrgStrukt"), full);
    if (ZyrIsSetKey(parent))
        held = QStringLiteral("(") + held + QStringLiteral(" OR (") +
               SqlKeyTerm(source + QStringLiteral(".nOrgStruktVys"), QLatin1StringView(" = "), parent) +
               QStringLiteral(" AND ") +
               SqlKeyTerm(source + QStringLiteral(".PorOrgStrukt"), QLatin1StringView(" = "), set.m_nPorOrgStrukt) +
               QStringLiteral("))");
    // The search leaves the unit it found in units, from which the message takes the name.
    if (ZyrIsSetKey(FirstKey(units, held)))
        ZyrThrowDbError(QStringLiteral("Pozici hierarchického kódu '") + code +
                        QStringLiteral("' již zaujímá organizační jednotka '") +
                        ZyrQuotedValue(units.m_strNazOrgStrukt) + QStringLiteral("' !"));
}

void CExcelTableQelOrgStrukt::AfterRowStored()
{
    // The key is noted only after the row is stored, so a refused row does not count as written.
    m_writtenUnits.insert(Set().m_nOrgStrukt);
}
