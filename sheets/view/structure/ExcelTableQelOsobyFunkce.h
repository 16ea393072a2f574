#pragma once

#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The persons in the functions: found by the function (organisation, unit code, name) and the
// person of the unit's organisation; the function, its unit and the person are made when missing.
class CExcelTableQelOsobyFunkce : public CExcelSheetOf<CRsOsobyFunkce>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // The person's key within the function's: a link writes its row alone, and the function, its
    // unit and the person it makes are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The functions and the persons, which the rows find by name or make.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // A link's unique checks ask of the person's links: answered by the memo, each person would
    // hold an entry of it. The table's statements answer, over its indexes.
    bool SavesThroughTheMemo() const override { return false; }
    // The keys kept from an earlier import are forgotten.
    void BeforeImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsobyFunkce> CreateSet() override;
    void Store(CRsOsobyFunkce& set) override;

private:
    // A key found for the texts of a row, kept for the rows after it that name the same.
    struct SKeptKey
    {
        QStringList texts;
        long key = 0;
    };
    // The kept key where the texts are those it was found for and it names a row, else the found one.
    static long KeptKey(SKeptKey& kept, const QStringList& texts, const std::function<long()>& find);
    // The keys of the own node's function of the row (in the unit of its organisation and code)
    // and of its person (of the unit's organisation), the NULL stand-in for none.
    long FindRowFunction();
    long FindRowPerson();

    // The rows of one unit and organisation follow one another, and a unit or an organisation once
    // found stays the one its texts name (the rows make only missing ones): each is looked up once
    // for them. The parent that the unit's last look-up found stays the one the store hangs it under.
    SKeptKey m_unit;
    SKeptKey m_org;
};
