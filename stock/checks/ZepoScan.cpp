/*
 * Wraps the recordset calls of the comparison's scans, so that a failed open, lookup or save
 * leaves by a database error that names the table or source. It also turns stored numbers into the
 * texts used for keys and for display.
 */
#include "stock/checks/ZepoScan.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "stock/StockDecimals.h"

#include <memory>

QString ZepoText(CZyrRecordset& row, const char* column)
{
    return row.GetFieldTextByName(QString::fromLatin1(column), true);
}

void ZepoOpenScan(CZyrRecordset& scan, const char* table)
{
    if (!scan.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + QString::fromLatin1(table) +
                        QStringLiteral("' !"));
}

CZyrRecordset& ZepoJoin(CZyrRecordset* joined)
{
    joined->Initialize();
    joined->SetUsed();
    return *joined;
}

CZyrRecordset& ZepoJoinLookup(CZyrRecordset& scan, const char* source)
{
    const QString name = QString::fromLatin1(source);
    for (const std::unique_ptr<CZyrRecordset>& lookup : scan.GetLookups()) {
        // An exact, case-sensitive match; the first lookup of that name is taken.
        if (lookup->GetSourceName() == name)
            return ZepoJoin(lookup.get());
    }
    ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + name + QStringLiteral("' !"));
}

long ZepoRowKey(CZyrRecordset& row)
{
    return CZyrRecordset::TextToLong(row.GetFieldText(0, true));
}

void ZepoJoinNode(CRsBase& scan)
{
    ZepoJoin(scan.AddLookup(&scan.m_nUzlu, QStringLiteral("nUzlu"), std::make_unique<CRsUzle>(scan.GetDatabase())));
}

void ZepoSaveRow(CZyrRecordset& row)
{
    if (row.Update())
        return;
    // The pending add or edit is given up before the throw, so the recordset is not left in the
    // middle of it for whoever catches the error.
    row.CancelUpdate();
    ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit záznam do tabulky '") + row.GetTableName() +
                    QStringLiteral("' !"));
}

QString ZepoCoefficientText(const QString& plain)
{
    CZyrNumber coefficient(4);
    coefficient.SetText(plain);
    // The emptiness test keeps a missing coefficient apart from zero. A filled one is rounded and
    // formatted: "0.12341" becomes "0,1234".
    return coefficient.IsEmpty() ? QString() : coefficient.Format(true);
}

QString ZepoNumberOrZero(const QString& plain)
{
    return plain.isEmpty() ? QStringLiteral("0") : plain;
}

QString ZepoPriceKey(const QString& plain)
{
    // The zero is put in last, so it also covers a conversion that returns empty text.
    return ZepoNumberOrZero(DecimalValueText(plain, kStockPriceDecimals, true));
}
