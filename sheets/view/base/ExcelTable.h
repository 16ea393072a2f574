#pragma once

#include "framework/office/ZyrMsExcelExchangeTable.h"
#include "framework/platform/values/PseudoNull.h"

#include <QAnyStringView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CExcelExchange;
class CRsOrg;
class CRsOrgStrukt;
class CRsProstr;
class CRsShp;
class CRsSmlouvy;
class CRsSmlouvyProstr;
struct CZyrColumn;
class CZyrDateTime;
class CZyrMsExcelColumn;
class CZyrRecordset;

// The base of the product's standardised sheets: an export restricted to one node, the conditions
// that keep an import to the own node, the readers that move a cell into a field (a missing value
// as NULL) and the lookups that several sheets share. A row's failure is a database exception
// with its Czech text, which the exchange marks beside the row.
class CExcelTable : public CZyrMsExcelExchangeTable
{
public:
    CExcelTable(CExcelExchange* exchange, int tableNumber);

    // The export node's rows only, when the export names one.
    QString GetExportFilter() override;

    // ---- Conditions.
    static long GetOwnNode();
    // "<source>.nUzlu = <own node>".
    static QString MakeNodeCondition(const CZyrRecordset& set);
    QString NodeCondition() const;
    QString MakeExportNodeCondition(const CZyrRecordset& set) const;
    QString ExportNodeCondition() const;
    // The own node's record whose column (of the sheet's table) holds the cell's text.
    QString NodeTextCondition(const char* column, const CZyrMsExcelColumn* cell) const;
    // The same as the row match of a sheet whose rows write no other row of its table.
    SRowMatch NodeTextMatch(const char* column, const CZyrMsExcelColumn* cell) const;
    // The same within the parent of the key (the NULL stand-in names none, which no row holds).
    SRowMatch NodeTextMatchInParent(const char* parentColumn, long parent, const char* column,
                                    const CZyrMsExcelColumn* cell) const;
    // The row's match, made once for the row: the row's conditions ask it several times, and
    // finding its parent or its number reads other tables.
    SRowMatch RowMatch(const std::function<SRowMatch()>& make);
    // Forgets the previous row's match.
    void ReadRow(int row) override;
    // The base, keeping the base filter the sheet made its recordset with: each row's look-up
    // replaces the recordset's own.
    void PrepareRecordset() override;

    // ---- Readers of the current row. A column is present when the sheet's header has it.
    static bool IsPresent(const CZyrMsExcelColumn* column);
    // The column's value of the row; empty for an absent column.
    static QString ValueOf(const CZyrMsExcelColumn* column);
    // The field takes the value (an empty one too) of a present column; a value longer than the
    // field's column fails the row.
    void GetCellText(QString& field, const CZyrMsExcelColumn* column);
    // The rename's value when filled, else the key's; an absent column counts as empty.
    void SetFieldRenamed(QString& field, const CZyrMsExcelColumn* key, const CZyrMsExcelColumn* rename);
    // Empty: NULL; "0": 0; otherwise the leading integer, and the field stays as it is when that is 0.
    // An absent column leaves the field.
    static void GetCellLong(long& field, const CZyrMsExcelColumn* column, CZyrRecordset& set);
    // The value read as a date, a time or both (the shown text of a formula); NULL when it is empty
    // or cannot be read. An absent column leaves the field.
    static void GetCellDate(CZyrDateTime& field, const CZyrMsExcelColumn* column, CZyrRecordset& set);
    static void SetLongOrNull(long& field, long value, CZyrRecordset& set);
    // "A" for a present column holding "A" or "ano", "N" for "N", "ne" or an empty cell, in any case; any other
    // value fails the row, naming the cell and the column.
    void SetFlagField(QString& field, const CZyrMsExcelColumn* column) const;
    // A decimal number with a comma or a point, stored as plain text at the field's decimals;
    // empty gives NULL, anything else fails the row. An absent column leaves the field.
    static void GetCellDecimal(QString& field, const CZyrMsExcelColumn* column, CZyrRecordset& set);
    // The same at the given decimals, whatever the field's column keeps (a unit's coefficient).
    static void GetCellDecimal(QString& field, const CZyrMsExcelColumn* column, int decimals, CZyrRecordset& set);
    // The column's decimal number as plain text with a point; empty for an empty cell, anything
    // else fails the row.
    static QString DecimalCellText(const CZyrMsExcelColumn* column);
    // The field takes the column's text, refused when it is longer than the field's column or has
    // blanks around it (a code that would be found under another spelling).
    static void SetFieldCheckedText(QString& field, const CZyrMsExcelColumn* column, const CZyrRecordset& set);
    // The field takes the column's text trimmed, refused when that is longer than the field's
    // declared column; an absent column gives an empty text.
    static void SetTrimmedText(QString& field, const CZyrMsExcelColumn* column, const CZyrRecordset& set);
    // Whether the sheet has the column and the row's cell of it holds a text.
    static bool IsCellFilled(const CZyrMsExcelColumn* column);
    // Whether the field is empty and the row's cell of the column holds a text.
    static bool IsEmptyAndCellFilled(const QString& field, const CZyrMsExcelColumn* column);
    // An empty field takes the text of a present column; a filled one stays.
    static void FillTextIfEmpty(QString& field, const CZyrMsExcelColumn* column);
    // A filled cell names the lookup's record anew by its identifying text; an empty one leaves
    // the record the row already has.
    static void SetLookupTextWhenFilled(CZyrRecordset& lookup, QString& field, const CZyrMsExcelColumn* column);
    // The same only while the lookup's identifying text is empty: a record already named stays.
    static void FillLookupTextIfEmpty(CZyrRecordset& lookup, QString& field, const CZyrMsExcelColumn* column);

    // ---- Lookups in the own node: the key of the first row named by the value, or the NULL
    // stand-in when none is.
    long FindOrgByName(CRsOrg& orgs, const CZyrMsExcelColumn* column);
    long FindSmlouvaByIde(CRsSmlouvy& contracts, const CZyrMsExcelColumn* column);
    long FindSmlouvyProstr(CRsSmlouvyProstr& items, long contract, const QString& name);
    // The key of the own node's catalogue means named by the column, as a number text (the NULL
    // stand-in when none).
    QString FindProstrKeyText(const CZyrMsExcelColumn* column);
    // The means of the column's name with the unit of the catalogue's means of that name ("-"
    // when the catalogue has none); an empty value changes nothing.
    void SetProstrWithUnit(const CZyrMsExcelColumn* column, CRsProstr& means);
    // The unit of the own node's catalogue means of the name ("-" when the catalogue has none).
    QString CatalogueUnit(const QString& name);
    // Marks a lookup used: the stored record that its typed values name is linked as it is, or
    // made of them.
    static void UseFoundOrMade(CZyrRecordset& lookup);
    // Marks a code-list lookup used that neither inserts nor writes: the sheet shows its text and
    // the row writes the key of an existing value itself.
    static void UseCodeListReadOnly(CZyrRecordset& lookup);
    // Marks the organisation lookup used: the organisation of the name is linked, or made with only
    // its name. It is no owner's own, and a code that several organisations share picks none.
    static void UseOrgByName(CRsOrg& orgs);
    // Empties a lookup's reference and its identifying text: saving then finds the row of the
    // code the caller sets, or adds it.
    static void ResetLookup(long& reference, CZyrRecordset& lookup);
    // The key of the own node's organisation named by the column, as a number text (the NULL
    // stand-in, which no row has, when there is none).
    QString FindOrgKeyText(const CZyrMsExcelColumn* column);
    // The key of the own node's person of the organisation and identifier named by the columns.
    QString FindPersonKeyText(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* ident);
    // The key of the own node's workplace named by the column.
    QString FindPracovKeyText(const CZyrMsExcelColumn* column);
    // The key of the own node's municipality with extended powers named by the column.
    QString FindOrpKeyText(const CZyrMsExcelColumn* column);
    // The key of the own node's map object of the name, identifier and kind name (a name that is
    // no kind finds none).
    QString FindShpKeyText(const CZyrMsExcelColumn* name, const CZyrMsExcelColumn* ident,
                           const CZyrMsExcelColumn* kind);
    // The first shape object of the map object of the key text.
    QString FindShpObjKeyText(const QString& shpKey);
    // The key of the direct child of the code-list root (by its GUID) named by the cell; the NULL
    // stand-in for an empty cell. Any other name fails the row.
    long FindTypeKeyByName(const QString& rootGuid, const CZyrMsExcelColumn* column);
    // The field takes that key, NULL for an empty cell; an absent column leaves it.
    void SetTypeKeyField(long& field, const CZyrMsExcelColumn* column, const QString& rootGuid, CZyrRecordset& set);
    // The keys, as number texts (the NULL stand-in when none), of the own node's processor, cause
    // and consequence named by the column, and of the threat of the processor and the name.
    QString KeyOfZprByName(const CZyrMsExcelColumn* column);
    QString KeyOfPricinyByName(const CZyrMsExcelColumn* column);
    QString KeyOfDusledkuByName(const CZyrMsExcelColumn* column);
    QString KeyOfOhrozeniByName(const CZyrMsExcelColumn* processorColumn, const CZyrMsExcelColumn* threatColumn);
    // The map object lookup used; one made through it gets the kind of the map data type.
    static void UseMapObject(CRsShp& shp, long dataType);
    // A present column names the map object, which is then found or made by that name alone.
    void SetMapObjectByName(CRsShp& shp, const CZyrMsExcelColumn* column);
    // ---- Units named by their organisation and their code below its root ("1.2").
    // The outline of the root unit under the condition on OrgStrukt; loaded again only for
    // another condition or while none was found.
    void LoadRootWbs(const QString& condition);
    // The stored outline of the code under the loaded root; empty while no root is known.
    QString MakeFullWbs(const QString& relative) const;
    // The key of the own node's unit of the organisation and code, as a number text (the NULL
    // stand-in when none); its parent is kept as the found parent.
    QString FindOrgStruktByWbsInOrg(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code);
    // A unit's parent left empty takes the found parent, else the unit of the code's parent
    // code; a first-level code leaves it for the root. Below the first level of an organisation
    // without a root the row fails.
    void FindOrgStruktByWbs(long& parent, const CZyrMsExcelColumn* code, CZyrRecordset& unit);
    // The key of the own node's function of the name in the unit of the organisation and code.
    QString FindFunkceKeyText(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code,
                              const CZyrMsExcelColumn* name);
    // The text and rename rules with the leading blanks of an indented tree name cut.
    void SetFieldTextTrimmed(QString& field, const CZyrMsExcelColumn* column);
    void SetFieldRenamedTrimmed(QString& field, const CZyrMsExcelColumn* key, const CZyrMsExcelColumn* rename);

    // The own node's resource of the sheet's kind whose identifier is the column's value.
    QString GetResourceKeyCondition(const CZyrMsExcelColumn* identColumn) const;
    // The same as the row match of a sheet whose rows write no other resource.
    SRowMatch ResourceKeyMatch(const CZyrMsExcelColumn* identColumn) const;

    // The sheet's column of the field; a field the sheet does not declare is a fault of the sheet.
    CZyrMsExcelColumn* Cell(QAnyStringView field) const;

    // A declared column's field, whether it is bound to the fetched field of that name, and the
    // address of the member of the recordset it fills.
    struct SDeclaredMember
    {
        QString field;
        bool bound = false;
        const void* member = nullptr;
    };
    // The declared column of the member in the recordset or one of its attached recordsets; none
    // for a member the recordset does not declare.
    static const CZyrColumn* DeclaredColumnOf(const CZyrRecordset& set, const void* member);
    // The members the sheet's declared readers fill in the recordset (one the sheet made).
    virtual std::vector<SDeclaredMember> DeclaredMembers(CZyrRecordset& set) const;

    // The node and the processor an export is restricted to (-1: none), given by the exchange.
    long m_nExportNode = -1;
    long m_nExportProcessor = -1;
    // The custodian node (its GUID) an export of pairing rows is restricted to; empty: none.
    QString m_gExportCustodian;

protected:
    // The sheet's columns and the unit's name, from which the tree name is made.
    void FetchWithUnitName();

    // The row's text, refused when it is longer than the column of the field, naming the sheet's
    // column (the one given, else the one whose cell holds the text).
    void CheckTextFits(const QString& text, const QString* field, const CZyrMsExcelColumn* column = nullptr) const;
    // The same for a field of another recordset of the row.
    static void CheckTextFits(const CZyrRecordset& set, const QString& text, const QString* field,
                              const CZyrMsExcelColumn* column = nullptr);
    // The refusal of a text longer than the length, shortened, in the column where one is known.
    [[noreturn]] static void ThrowTooLong(const QString& text, int length, const CZyrMsExcelColumn* column);
    // The sheet's column whose cell of the row holds the text; none when no cell does.
    const CZyrMsExcelColumn* ColumnHolding(const QString& text) const;
    // Whether the text fits the declared column of the recordset's field (any text for an undeclared one).
    static bool TextFits(const CZyrRecordset& set, const QString& text, const QString* field);
    // Opens the recordset with the condition and answers its first key; the stand-in when none.
    static long FirstKey(CZyrRecordset& set, const QString& condition);
    // The key text of the own node's first row whose name column equals the value, within the
    // further condition; the recordset is read without its lookups and closed. Where the sheet keeps
    // a memo of the table (a memo lookup's) and it knows at most one such row, the memo answers.
    QString KeyTextByName(CZyrRecordset& set, const QString& within, const QString& nameColumn, const QString& name);

private:
    std::optional<SRowMatch> m_rowMatch;
    QString m_strSheetBaseFilter;
    QString m_strRootWbs;
    QString m_strRootWbsCondition;
    long m_nFoundParentKey = kPseudoNullLong;
};
