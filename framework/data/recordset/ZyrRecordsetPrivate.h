#pragma once

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/recordset/ZyrSelect.h"
#include "framework/data/recordset/ZyrUniqFilter.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CZyrClock;
class CZyrDatabase;
class CZyrLookupLink;
class CZyrTableMemo;

// The state of a recordset behind CZyrRecordset: its declaration, modes, relations and fetch
// position. Only the recordset's own sources include it.
// What a result column's cells show as, decided once per open: the rows only repeat it.
struct CZyrShownColumn
{
    bool known = false;
    // No joined recordset that fetches the column shows its dates with the time.
    bool joinedShowDateOnly = true;
    std::optional<int> decimals;
};

// A unique condition as the look-up runs it. Declared before the private data, so that an optional of the
// identifier's alternative can be made within its members (Clang does not take them as constructible earlier).
struct SZyrBoundCondition
{
    QString sql;
    std::vector<QString> values;
    QString rendered;
    bool valid = true;
    // The alternatives as a table memo answers them, while each of them has that shape.
    std::vector<CZyrUniqFilter::STextMatch> matches;
    bool matchable = true;
};

// The alternative of the unique key that holds the identifier, asked on its own first.
struct SZyrIdentifierAlternative
{
    QString condition;
    SZyrBoundCondition bound;
};

struct CZyrRecordsetPrivate
{
    CZyrDatabase* m_pZyrDatabase = nullptr;
    std::vector<CZyrColumn> m_columns;
    std::vector<CZyrColumn> m_tableOnlyColumns;
    size_t m_nTrailingColumns = 0;

    QString m_strDefaultSQL;
    QString m_strSourceName;
    QString m_strKeyColumn;
    long* m_pKey = nullptr;
    QString m_strGuidColumn;
    QString* m_pGuid = nullptr;
    QString m_strParentColumn;
    long* m_pParent = nullptr;
    QString m_strOrderColumn;
    long* m_pOrder = nullptr;
    QString m_strGroupColumn;
    long* m_pGroup = nullptr;
    QString m_strWbsColumn;
    QString* m_pWbs = nullptr;

    QString m_strBaseFilter;
    QString m_strLastIdentifier;
    // The parent of the rows AutoIdentifierWithin numbers, while it numbers them through the memo.
    std::optional<CZyrParentKey> m_numberedParent;
    // The identifier the save numbered, and how: a refused row numbers it again.
    struct SNumbering
    {
        QString condition;
        QString column;
        int minWidth = 0;
        QString prefix;
        std::optional<CZyrParentKey> parent;
        QString given;
    };
    std::optional<SNumbering> m_numbering;
    std::vector<CZyrUniqueRule> m_uniqueRules;
    std::vector<QStringList> m_sortIndexes;
    // The lookups a sort leads through, read as ordered parts, each with the name of the index of the table before
    // it, and the lead column's NULL-or-value filter.
    std::vector<std::pair<const CZyrRecordset*, QString>> m_sortSteps;
    QStringList m_sortLookupColumns;
    // The further ways the rows without the first step's row sort by next, in turn: each lookup of this recordset,
    // the name of the index of this recordset its rows are read through, and its columns as the sort names them.
    struct SSortBreak
    {
        const CZyrRecordset* lookup = nullptr;
        QString index;
        QStringList orderColumns;
    };
    std::vector<SSortBreak> m_sortBreaks;
    QString m_strLeadColumn;
    long m_nLeadValue = 0;
    QString m_strLeadCondition;
    // The warning that generated identifiers grew longer is shown once per recordset.
    bool m_bIdentifierGrewWarned = false;
    bool m_bBaseFilterOff = false;
    bool m_bDefaultOrder = true;
    bool m_bKeyOrder = true;
    QString m_strDefaultOrder;

    bool m_bHasBinaryData = false;
    bool m_bHasBinary = false;
    bool m_bKeepValuesOnInsert = false;
    bool m_bCheckUnique = false;
    CZyrTableMemo* m_pTableMemo = nullptr;
    // The memo that serves the table and source, as found at the memos' last change (CZyrTableMemo::ServingChanges).
    CZyrTableMemo* m_pServingMemo = nullptr;
    std::uint64_t m_nServingChanges = 0;
    bool m_bGenerateKey = false;
    bool m_bRowNotify = true;
    bool m_bReadOnly = false;
    bool m_bMultiLine = false;
    bool m_bFormatNumbers = true;
    std::vector<std::pair<QString, int>> m_fieldDecimals;
    bool m_bInitialized = false;
    bool m_bCopyMode = false;
    bool m_bEmptyOnPurpose = false;
    long m_nKeyGiven = 0;
    long m_nReplacedKey = 0;
    long m_nRightCode = -1;
    long m_nRightRecord = -1;
    bool m_bAddNewMarked = false;
    bool m_bRowWritten = false;
    bool m_bKeyGenerated = false;
    long m_nCopySourceKey = 0;
    bool m_bDeleteDependants = false;
    bool m_bMayOfferDependants = false;
    bool m_bOmKeyMode = false;
    bool m_bCascadeChild = false;

    bool m_bMultiFetch = false;
    bool m_bSelectListOnly = false;
    bool m_bExplicitSql = false;
    CZyrSelect m_select;
    QString m_strGroupBy;
    QString m_strHaving;
    std::vector<CZyrSelect> m_unionParts;
    QString m_strFetchColumns;
    // The columns' indexes by the expressions asked for, while the list they were found in is the one fetched.
    QString m_strIndexedColumns;
    QHash<QString, int> m_fetchIndexes;
    QString m_strSelectPrefix;
    long m_nRowsetIndex = -1;
    long m_nRowNumber = 0;
    bool m_bRowFetched = false;
    bool m_bRunStart = false;
    bool m_bStaticCursor = false;
    bool m_bMergedChildren = false;
    QHash<int, QString> m_textCache;
    std::vector<CZyrShownColumn> m_shownColumns;

    std::vector<std::unique_ptr<CZyrRecordset>> m_lookups;
    std::vector<std::unique_ptr<CZyrRecordset>> m_details;
    std::vector<std::unique_ptr<CZyrRecordset>> m_children;
    std::vector<std::unique_ptr<CZyrRecordset>> m_subRecords;
    CZyrRecordset* m_pParentLookup = nullptr; // one of the lookups, kept for the recordset's life
    CZyrRecordset* m_pMaster = nullptr;
    CZyrRecordset* m_pParentSet = nullptr;
    CZyrRecordset* m_pListSet = nullptr;
    bool m_bUsed = false;
    bool m_bIsChild = false;
    bool m_bIsDetail = false;
    // The lookup whose row a link detail stands for (SetLinkOf).
    const CZyrRecordset* m_pLinkOf = nullptr;
    bool m_bIsSubRecord = false;
    EZyrLookupPolicy m_eLookupPolicy = EZyrLookupPolicy::OwnedFindOrInsertAndUpdate;
    QString m_strFkColumn;
    long* m_pFkValue = nullptr;
    QString* m_pFkText = nullptr;
    QString m_strMasterColumn;
    QString m_strDetailColumn;
    QString m_strRelationName;
    QString m_strJoinCondition;
    int m_nCtrlId = 0;

    struct Variable
    {
        QString name;
        QString* value;
        int type;
        int decimals;
        QString sortText;
    };
    std::vector<Variable> m_variables;

    QString m_strUniqueCondition;
    // The unique condition as the look-up runs it: its texts as "?" markers with their values, built beside
    // m_strUniqueCondition; it holds while that still reads as rendered, else the look-up runs the condition's text.
    using SBoundCondition = SZyrBoundCondition;
    SBoundCondition m_uniqueBound;
    // The member of the identifier column, and the alternative of the unique key that compares it as the last
    // DefineUniqueKey added it.
    const void* m_pIdentifier = nullptr;
    using SIdentifierAlternative = SZyrIdentifierAlternative;
    std::optional<SIdentifierAlternative> m_identifierAlternative;
    QString m_strTryFailure;
    // While DescribeUniqueKey runs: the descriptions of the alternatives, and the stored row whose alternatives alone
    // are described.
    QStringList* m_pUniqueDescription = nullptr;
    std::optional<long> m_describedClash;
    // While a refusal is described: the member holding the identifier the save numbered for the row, whose
    // alternatives are left out.
    const void* m_pUntold = nullptr;
    QHash<QString, QString> m_columnCaptions;
    // By column: the value held as the form showed it, and the text shown for it.
    QHash<QString, std::pair<QString, QString>> m_shownValues;
    // By key column: the lookup's column whose field shows the linked row.
    QHash<QString, QString> m_shownLookupColumns;
    QString m_strShownCaption;
    // The members the user typed into since the form started its record or edit (MarkTyped).
    std::set<void*> m_typed;
    const void* m_pProbe = nullptr;
    bool m_bProbeHit = false;
    // While a lookup asks whether anything identifies its row: a GUID the save would make up is no identity.
    bool m_bNoFreshGuid = false;
    const CZyrColumnValues* m_pUniqueValues = nullptr;

    const CZyrClock* m_pClock = nullptr;
    // The handles that point to this recordset as a lookup.
    std::vector<CZyrLookupLink*> m_lookupLinks;
    // The recordset's part in the transfer, made on first use.
    std::unique_ptr<CZyrRecordsetTransfer> m_transfer;
};

inline int CZyrRecordset::ResultColumn(int nIndex) const
{
    return m_d->m_bSelectListOnly ? nIndex - 1 : nIndex;
}
