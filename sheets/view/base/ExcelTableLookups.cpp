/*
 * Turns the texts of imported Excel cells into database keys, and prepares the recordsets through
 * which a sheet's row refers to other tables. A finder joins conditions such as the node
 * condition, a parent key and the wanted name, and passes them to FirstKey or KeyTextByName. The
 * key comes back as a number, or as decimal text that can be pasted into a further condition. A
 * name that is not there normally gives kPseudoNullLong, while a table that cannot be opened
 * throws. The smaller helpers decide when a cell may overwrite a field, and treat a column the
 * sheet lacks differently from an empty cell.
 */
#include "codelists/RsMJ.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsPracov.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

// On a hit the set stays open on the matching row, so a caller may go on to read its other fields,
// as CatalogueUnit and LoadRootWbs do. Several matches go unnoticed: the first row the set yields
// is taken.
long CExcelTable::FirstKey(CZyrRecordset& set, const QString& condition)
{
    // The same set may be searched again, so a result still open is closed before the filter
    // changes.
    if (set.IsOpen())
        set.Close();
    set.SetFilter(condition);
    // A lookup that cannot look would add a second row of the name.
    if (!set.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + set.GetDefaultSQL() +
                        QStringLiteral("' v databázi !"));
    // No row is an ordinary answer; the caller decides whether a missing name is an error.
    return set.IsEOF() ? kPseudoNullLong : set.GetKey();
}

// The caller owns and initialises the recordset, and after a hit can read the organisation found
// from it.
long CExcelTable::FindOrgByName(CRsOrg& orgs, const CZyrMsExcelColumn* column)
{
    return FirstKey(orgs, MakeNodeCondition(orgs) + QStringLiteral(" AND ") +
                              SqlTextEquals(orgs.GetSourceName() + QStringLiteral(".NazOrg"), ValueOf(column)));
}

long CExcelTable::FindSmlouvaByIde(CRsSmlouvy& contracts, const CZyrMsExcelColumn* column)
{
    // KeyTextByName leaves no current row behind, so just the key is usable here. Its text is a
    // plain decimal number even for a missing contract, and toLong gives back kPseudoNullLong.
    return KeyTextByName(contracts, QString(), QStringLiteral("IdeSmlouvy"), ValueOf(column)).toLong();
}

// The contract's key is part of the condition, so an item of the same name under another contract
// is not taken.
long CExcelTable::FindSmlouvyProstr(CRsSmlouvyProstr& items, long contract, const QString& name)
{
    const QString source = items.GetSourceName();
    return FirstKey(items, MakeNodeCondition(items) + QStringLiteral(" AND ") +
                               SqlKeyTerm(source + QStringLiteral(".nSmlouvy"), QLatin1StringView(" = "), contract) +
                               QStringLiteral(" AND ") + SqlTextEquals(source + QStringLiteral(".NazProstrSml"), name));
}

QString CExcelTable::FindProstrKeyText(const CZyrMsExcelColumn* column)
{
    // No Initialize here, since KeyTextByName initialises the set it is given.
    CRsProstr catalogue(GetExchange()->GetDatabase());
    return KeyTextByName(catalogue, QString(), QStringLiteral("NazProstr"), ValueOf(column));
}

void CExcelTable::UseFoundOrMade(CZyrRecordset& lookup)
{
    lookup.SetUsed();
    lookup.Initialize();
    // The policy is what separates this from UseCodeListReadOnly: here a name the table lacks may
    // become a new row, there it may not.
    lookup.SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

void CExcelTable::UseCodeListReadOnly(CZyrRecordset& lookup)
{
    lookup.SetUsed();
    lookup.Initialize();
    lookup.SetLookupPolicy(EZyrLookupPolicy::Find);
    lookup.SetReadOnly(true);
}

void CExcelTable::UseOrgByName(CRsOrg& orgs)
{
    UseFoundOrMade(orgs);
    orgs.SkipIdeOrgUniqueKey();
}

// Key and text go together; if one stayed, the reference and its text could speak of different
// rows.
void CExcelTable::ResetLookup(long& reference, CZyrRecordset& lookup)
{
    reference = kPseudoNullLong;
    lookup.ClearLookupText();
}

// A missing organisation gives the digits of kPseudoNullLong, not an empty text, so a condition
// ending in "nOrg = " stays complete when this is appended.
QString CExcelTable::FindOrgKeyText(const CZyrMsExcelColumn* column)
{
    CRsOrg orgs(GetExchange()->GetDatabase());
    orgs.Initialize();
    return QString::number(FindOrgByName(orgs, column));
}

// Takes two searches, the organisation first and then the person inside it. With organisation key
// 12 and ident A7 the second asks for nOrg = 12 and IdeOsoby equal to A7, so the same ident in
// another organisation does not match.
QString CExcelTable::FindPersonKeyText(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* ident)
{
    const QString orgKey = FindOrgKeyText(org);
    CRsOsoby persons(GetExchange()->GetDatabase());
    persons.Initialize();
    const QString source = persons.GetSourceName();
    return QString::number(FirstKey(persons, MakeNodeCondition(persons) + QStringLiteral(" AND ") + source +
                                                 QStringLiteral(".nOrg = ") + orgKey + QStringLiteral(" AND ") +
                                                 SqlTextEquals(source + QStringLiteral(".IdeOsoby"), ValueOf(ident))));
}

QString CExcelTable::FindPracovKeyText(const CZyrMsExcelColumn* column)
{
    CRsPracov workplaces(GetExchange()->GetDatabase());
    workplaces.Initialize();
    return QString::number(FirstKey(
        workplaces, MakeNodeCondition(workplaces) + QStringLiteral(" AND ") +
                        SqlTextEquals(workplaces.GetSourceName() + QStringLiteral(".NazPracov"), ValueOf(column))));
}

// The GUID gives the key of the parent type, and the name is looked for among the types directly
// under it. An empty cell means no type and returns before the table is opened.
long CExcelTable::FindTypeKeyByName(const QString& rootGuid, const CZyrMsExcelColumn* column)
{
    const QString name = ValueOf(column);
    if (name.isEmpty())
        return kPseudoNullLong;
    CRsTypy kinds(GetExchange()->GetDatabase());
    kinds.Initialize();
    const QString source = kinds.GetSourceName();
    const long key =
        FirstKey(kinds, SqlKeyTerm(source + QStringLiteral(".nTypuVys"), QLatin1StringView(" = "),
                                   GetExchange()->GetDatabase()->GetTypeKey(rootGuid)) +
                            QStringLiteral(" AND ") + SqlTextEquals(source + QStringLiteral(".NazTypu"), name));
    // Unlike the other finders, a filled name without a match is an error here, and the message
    // quotes the value for the user.
    if (key == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Hodnota '") + ZyrQuotedValue(name) +
                        QStringLiteral("' není pro typ přípustná !"));
    return key;
}

// A column the sheet lacks leaves the field alone. A column that is there but empty passes
// kPseudoNullLong on to SetLongOrNull.
void CExcelTable::SetTypeKeyField(long& field, const CZyrMsExcelColumn* column, const QString& rootGuid,
                                  CZyrRecordset& set)
{
    if (column && column->IsFound())
        SetLongOrNull(field, FindTypeKeyByName(rootGuid, column), set);
}

QString CExcelTable::CatalogueUnit(const QString& name)
{
    // The means is found by its name as the catalogue's memo knows it, where one is kept; its unit
    // is read by its key.
    CRsProstr named(GetExchange()->GetDatabase());
    const long key = KeyTextByName(named, QString(), QStringLiteral("NazProstr"), name).toLong();
    if (!ZyrIsSetKey(key))
        return QStringLiteral("-");
    CRsProstr catalogue(GetExchange()->GetDatabase());
    catalogue.Initialize();
    // The unit has to be marked as used before the unused lookups are removed, or it would go with
    // them and its text could not be read below.
    catalogue.m_pMJ->SetUsed();
    catalogue.RemoveUnusedLookups();
    // The key may have come from the memo, so the row itself must still be found. The set then
    // stays open on it, which is what lets the unit be read.
    if (FirstKey(catalogue, SqlKeyTerm(catalogue.GetSourceName() + QLatin1Char('.') + catalogue.GetKeyColumn(),
                                       QLatin1StringView(" = "), key)) == kPseudoNullLong)
        return QStringLiteral("-");
    return catalogue.m_pMJ->m_strIdeMJ;
}

// An empty name changes neither the name nor the unit. The unit is written just when the recordset
// has a unit lookup, the name in both cases.
void CExcelTable::SetProstrWithUnit(const CZyrMsExcelColumn* column, CRsProstr& means)
{
    const QString name = ValueOf(column);
    if (name.isEmpty())
        return;
    if (means.m_pMJ)
        means.m_pMJ->m_strIdeMJ = CatalogueUnit(name);
    means.m_strNazProstr = name;
}

QString CExcelTable::GetResourceKeyCondition(const CZyrMsExcelColumn* identColumn) const
{
    const SRowMatch match = ResourceKeyMatch(identColumn);
    return SqlAnd(match.within, SqlTextEquals(match.column, match.value));
}

CExcelTable::SRowMatch CExcelTable::ResourceKeyMatch(const CZyrMsExcelColumn* identColumn) const
{
    SRowMatch match = NodeTextMatch("IdeAnZdroje", identColumn);
    // The sheet's own base filter, not the previous row's condition the recordset holds now: the
    // key condition replaces the recordset's base filter, so it carries the sheet's.
    match.within = SqlAnd(match.within, m_strSheetBaseFilter);
    return match;
}

QString CExcelTable::FindOrpKeyText(const CZyrMsExcelColumn* column)
{
    CRsOrp municipalities(GetExchange()->GetDatabase());
    return KeyTextByName(municipalities, QString(), QStringLiteral("NazOrp"), ValueOf(column));
}

bool CExcelTable::IsCellFilled(const CZyrMsExcelColumn* column)
{
    return column && column->IsFound() && !column->GetValue().isEmpty();
}

bool CExcelTable::IsEmptyAndCellFilled(const QString& field, const CZyrMsExcelColumn* column)
{
    return field.isEmpty() && IsCellFilled(column);
}

// Does not ask whether the cell is filled: an empty cell would merely put an empty text over an
// empty one.
void CExcelTable::FillTextIfEmpty(QString& field, const CZyrMsExcelColumn* column)
{
    if (field.isEmpty() && column && column->IsFound())
        field = column->GetValue();
}

void CExcelTable::SetLookupTextWhenFilled(CZyrRecordset& lookup, QString& field, const CZyrMsExcelColumn* column)
{
    if (!IsCellFilled(column))
        return;
    // Cleared first, so that the new text is not wiped when the field is one of the lookup's own.
    lookup.ClearLookupText();
    field = column->GetValue();
}

void CExcelTable::FillLookupTextIfEmpty(CZyrRecordset& lookup, QString& field, const CZyrMsExcelColumn* column)
{
    if (IsEmptyAndCellFilled(field, column))
        SetLookupTextWhenFilled(lookup, field, column);
}
