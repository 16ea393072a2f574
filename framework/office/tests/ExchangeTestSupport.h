/*
 * Gives tests of the spreadsheet exchange a database with two small tables, an exchange that knows
 * them, and helpers to build and compare workbooks. ExchangeTest creates and fills the tables;
 * CZkExchange lists the templates and builds a table object for a number; that object declares
 * columns, gives search conditions and stores rows. Paths of workbooks handed over gather in
 * m_opened and are read back from there. Settings for the municipality sheet go from the test's
 * m_configure through RunOn and the exchange to the new table object.
 */
#pragma once

#include "ExcelTestSupport.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelExchange.h"
#include "framework/office/ZyrMsExcelExchangeTable.h"
#include "framework/ui/ZyrUiStrings.h"

#include <QFile>
#include <functional>
#include <memory>

// Captions of the exchange sheets' columns.
inline constexpr int kCapKrajKod = 9201;
inline constexpr int kCapKrajNazev = 9202;
inline constexpr int kCapKrajPocet = 9203;
inline constexpr int kCapKrajRozloha = 9204;
inline constexpr int kCapObecKod = 9211;
inline constexpr int kCapObecNazev = 9212;
inline constexpr int kCapObecKraj = 9213;

// The standardised tables of the fixture: regions, municipalities and the active regions (the
// regions once more, with an export filter).
inline constexpr int kTableKraje = 1;
inline constexpr int kTableObce = 3;
inline constexpr int kTableAktivniKraje = 5;

// Regions: a code, a name, a population and an area.
class CRsZkKraj : public CZyrDynCreate<CRsZkKraj>
{
public:
    explicit CRsZkKraj(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ZkKraj"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nZkKraj"), &m_nZkKraj);
        AddColumn(QStringLiteral("KodZkKraj"), &m_strKod, 10);
        AddColumn(QStringLiteral("NazZkKraj"), &m_strNaz, 50);
        AddColumn(QStringLiteral("PocZkKraj"), &m_nPoc);
        AddNumericColumn(QStringLiteral("RozZkKraj"), &m_strRoz, 10, 2);
        // 'A' lets a region through the export filter of kTableAktivniKraje; another value keeps
        // it out.
        AddColumn(QStringLiteral("JeZkKraj"), &m_strJe, 1);
    }

    long m_nZkKraj = 0;
    QString m_strKod;
    QString m_strNaz;
    long m_nPoc = 0;
    QString m_strRoz;
    QString m_strJe;
};

// Municipalities with the code of their region.
class CRsZkObec : public CZyrDynCreate<CRsZkObec>
{
public:
    explicit CRsZkObec(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ZkObec"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nZkObec"), &m_nZkObec);
        AddColumn(QStringLiteral("KodZkObec"), &m_strKod, 10);
        AddColumn(QStringLiteral("NazZkObec"), &m_strNaz, 50);
        AddColumn(QStringLiteral("KrajZkObec"), &m_strKraj, 10);
    }

    long m_nZkObec = 0;
    QString m_strKod;
    QString m_strNaz;
    QString m_strKraj;
};

// The sheet of regions: found by the code, which may be missing in a row (the row then has no
// condition); the name must be filled; a population that is no whole number fails the row.
class CZkKrajTable : public CZyrMsExcelExchangeTable
{
public:
    CZkKrajTable(CZyrMsExcelExchange* exchange, int number) : CZyrMsExcelExchangeTable(exchange, number) {}

    void DefineColumns() override
    {
        // The order here fixes the indexes: Column(0) to Column(3) in StoreRow and
        // GetRecordCondition are code, name, population and area.
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("KodZkKraj"), kCapKrajKod, 60, kZyrAlignLeft, false));
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("NazZkKraj"), kCapKrajNazev, 150, kZyrAlignLeft, true));
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("PocZkKraj"), kCapKrajPocet, 80, kZyrAlignRight, false));
        AddColumn(std::make_unique<CZyrMsExcelColumn>(QStringLiteral("RozZkKraj"), kCapKrajRozloha, 80, kZyrAlignRight,
                                                      false));
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        // StoreRow casts m_pRecordset to this type, so both must change together.
        auto set = std::make_unique<CRsZkKraj>(GetExchange()->GetDatabase());
        set->Initialize();
        return set;
    }
    QString GetExportOrderBy() override { return QStringLiteral("KodZkKraj"); }
    QString GetExportFilter() override
    {
        // One class serves both region tables, and the number alone sets them apart.
        return GetTableNumber() == kTableAktivniKraje ? QStringLiteral("JeZkKraj = 'A'") : QString();
    }
    QString GetRecordCondition() override
    {
        const QString code = Column(0).GetValue();
        return code.isEmpty() ? QString() : QStringLiteral("KodZkKraj = ") + SqlTextLiteral(code);
    }
    void StoreRow() override
    {
        auto& set = static_cast<CRsZkKraj&>(*m_pRecordset);
        set.m_strKod = Column(0).GetValue();
        set.m_strNaz = Column(1).GetValue();
        // Starts as true because an empty population skips toLong and is stored as 0.
        bool ok = true;
        const QString count = Column(2).GetValue();
        // toLong refuses the whole text when a part is no digit, so "12,5" fails the row instead
        // of being cut to 12.
        set.m_nPoc = count.isEmpty() ? 0 : count.toLong(&ok);
        if (!ok)
            ZyrThrowDbError(QStringLiteral("Počet obyvatel '") + count + QStringLiteral("' není celé číslo !"));
        // "10928,5" becomes "10928.5", with the mark SQL expects.
        set.m_strRoz = Column(3).GetValue().replace(QLatin1Char(','), QLatin1Char('.'));
        // New regions start as active; an update keeps the stored mark, so a region marked 'N'
        // stays inactive.
        if (set.IsAdding())
            set.m_strJe = QStringLiteral("A");
    }
    CZyrMsExcelColumn& Column(size_t index) const { return *m_columns.at(index); }
};

// The sheet of municipalities: found by the code, else by the name; a copy refuses a
// municipality without a region and says why.
class CZkObecTable : public CZyrMsExcelExchangeTable
{
public:
    CZkObecTable(CZyrMsExcelExchange* exchange, int number) : CZyrMsExcelExchangeTable(exchange, number) {}

    void DefineColumns() override
    {
        // Value(0) to Value(2) follow this order: code, name, region.
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("KodZkObec"), kCapObecKod, 60, kZyrAlignLeft, true));
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("NazZkObec"), kCapObecNazev, 150, kZyrAlignLeft, false));
        AddColumn(
            std::make_unique<CZyrMsExcelColumn>(QStringLiteral("KrajZkObec"), kCapObecKraj, 60, kZyrAlignLeft, false));
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        auto set = std::make_unique<CRsZkObec>(GetExchange()->GetDatabase());
        set->Initialize();
        return set;
    }
    QString GetExportOrderBy() override { return QStringLiteral("KodZkObec"); }
    QString GetRecordCondition() override
    {
        // Without m_bMatchByCode the search conditions are made here, first by code and then by
        // name. With it both come from the base class and GetRowMatch names the column and value
        // to match.
        return m_bMatchByCode ? CZyrMsExcelExchangeTable::GetRecordCondition()
                              : QStringLiteral("KodZkObec = ") + SqlTextLiteral(Value(0));
    }
    QString GetAlternativeRecordCondition() override
    {
        return m_bMatchByCode ? CZyrMsExcelExchangeTable::GetAlternativeRecordCondition()
                              : QStringLiteral("NazZkObec = ") + SqlTextLiteral(Value(1));
    }
    // Found by the code alone from the memo of the table, which the base tells of each committed row (the save's
    // own checks ask the table).
    std::optional<SRowMatch> GetRowMatch() override
    {
        if (!m_bMatchByCode)
            return std::nullopt;
        return SRowMatch{.within = QString(), .column = QStringLiteral("KodZkObec"), .value = Value(0)};
    }
    bool SavesThroughTheMemo() const override { return !m_bMatchByCode; }
    void AfterRowStored() override
    {
        if (m_afterRowStored)
            m_afterRowStored(*this);
    }
    void StoreRow() override
    {
        auto& set = static_cast<CRsZkObec&>(*m_pRecordset);
        set.m_strKod = Value(0);
        set.m_strNaz = Value(1);
        set.m_strKraj = Value(2);
        // The region is checked by its prefix alone, so "CZ777" passes and "X1" fails the row. An
        // empty region passes here, although AcceptRowForCopy refuses it in a copy.
        if (!set.m_strKraj.isEmpty() && !set.m_strKraj.startsWith(QStringLiteral("CZ")))
            ZyrThrowDbError(QStringLiteral("Neznámý kraj '") + set.m_strKraj + QStringLiteral("' !"));
    }
    // Sets flags of the base class in one call; a test can do this from m_configure, which runs
    // before the exchange gets the table.
    void SetFlags(bool appendOnly, bool updateOnly, bool askOnError, bool stopOnError, int blankRows)
    {
        m_bAppendOnly = appendOnly;
        m_bUpdateOnly = updateOnly;
        m_bAskOnError = askOnError;
        m_bStopOnError = stopOnError;
        m_nBlankRowsTolerated = blankRows;
    }
    bool AcceptRowForCopy(int) override
    {
        if (!Value(2).isEmpty())
            return true;
        // The reason goes out through m_strRowMessage, since the return value only says yes or no.
        m_strRowMessage = QStringLiteral("Obec nemá kraj");
        return false;
    }
    QString Value(size_t index) const { return m_columns.at(index)->GetValue(); }
    // What the copy saw of each row, in turn.
    std::vector<int> m_copied;
    bool m_bMatchByCode = false;
    // Runs in each row's transaction before its commit.
    std::function<void(CZkObecTable&)> m_afterRowStored;
    void AfterRowCopied(int targetRow) override { m_copied.push_back(targetRow); }
};

// The fixture's list of standardised tables: regions, municipalities, active regions.
class CZkExchange : public CZyrMsExcelExchange
{
public:
    using CZyrMsExcelExchange::CZyrMsExcelExchange;

    void ListTables() override
    {
        // Counting the calls lets a test see whether the list is built again.
        ++m_nListed;
        AddTemplate(std::make_unique<CZyrMsExcelExchangeTemplate>(kTableKraje, QStringLiteral("Kraje"),
                                                                  QStringLiteral("Přenos krajů")));
        AddTemplate(std::make_unique<CZyrMsExcelExchangeTemplate>(kTableObce, QStringLiteral("Obce"),
                                                                  QStringLiteral("Přenos obcí")));
        AddTemplate(std::make_unique<CZyrMsExcelExchangeTemplate>(kTableAktivniKraje, QStringLiteral("AktivniKraje"),
                                                                  QStringLiteral("Přenos aktivních krajů")));
    }
    std::unique_ptr<CZyrMsExcelExchangeTable> CreateTableObject(int number) override
    {
        // The number is noted even when no object follows, so requests for an unknown table show
        // in m_created too.
        m_created.push_back(number);
        if (number == kTableObce) {
            auto table = std::make_unique<CZkObecTable>(this, number);
            if (m_configure)
                m_configure(*table);
            return table;
        }
        if (number == kTableKraje || number == kTableAktivniKraje)
            return std::make_unique<CZkKrajTable>(this, number);
        return nullptr;
    }

    int m_nListed = 0;
    std::vector<int> m_created;
    // Sets the flags of every municipality table created.
    std::function<void(CZkObecTable&)> m_configure;
};

// A database test with the fixture's regions and municipalities; every workbook the exchange
// hands over is kept by its path.
class ExchangeTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // GTEST_SKIP and a fatal assertion leave just the function they stand in, so without this
        // return the set-up would go on after the base gave up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The static variable runs ZyrAddStrings once per process, though SetUp runs for each
        // test; the comma operator supplies the value true.
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapKrajKod, QStringLiteral("Kód")},
                                                                      {kCapKrajNazev, QStringLiteral("Název kraje")},
                                                                      {kCapKrajPocet, QStringLiteral("Počet obyvatel")},
                                                                      {kCapKrajRozloha, QStringLiteral("Rozloha")},
                                                                      {kCapObecKod, QStringLiteral("Kód obce")},
                                                                      {kCapObecNazev, QStringLiteral("Název obce")},
                                                                      {kCapObecKraj, QStringLiteral("Kraj")}}),
                                                       true);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsZkKraj kraje(&ZyrDb());
        // The statement is made from the recordset's own columns, so the table fits the bindings
        // declared in its constructor.
        ZyrDb().ExecuteSQL(CreateTableStatement(kraje, dialect));
        CRsZkObec obce(&ZyrDb());
        ZyrDb().ExecuteSQL(CreateTableStatement(obce, dialect));
        InsertRows();
        // The default opener is shared and holds this fixture, so TearDown must replace it before
        // the fixture is gone. Returning true reports the workbook as opened without starting a
        // program.
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
    }
    void InsertRows()
    {
        // The statements name no columns, so the order of the values must be that of the table.
        // CZ020 goes in before CZ010, so an export has to sort to list them by code.
        Exec(QStringLiteral("INSERT INTO ZkKraj VALUES (1, 'CZ020', 'Středočeský', 1400000, 10928.5, 'A')"));
        Exec(QStringLiteral("INSERT INTO ZkKraj VALUES (2, 'CZ010', 'Praha', 1300000, 496.21, 'A')"));
        // The mark 'N' keeps this region out of the active ones, and its NULL area covers a record
        // with a missing number.
        Exec(QStringLiteral("INSERT INTO ZkKraj VALUES (3, 'CZ099', 'Zrušený', 0, NULL, 'N')"));
        Exec(QStringLiteral("INSERT INTO ZkObec VALUES (1, '500054', 'Akát', 'CZ020')"));
        Exec(QStringLiteral("INSERT INTO ZkObec VALUES (2, '554782', 'Praha', 'CZ010')"));
    }
    void TearDown() override
    {
        CZyrMsExcel::SetDefaultOpener({});
        for (const QString& path : m_opened) {
            if (path.startsWith(QDir::tempPath()))
                QFile::remove(path);
        }
        UiDatabaseTest::TearDown();
    }

    // The fixture's rows again, as they were before a test changed them.
    void ResetRows()
    {
        // The rows have fixed keys, so the old ones must go before InsertRows puts them in again.
        Exec(QStringLiteral("DELETE FROM ZkKraj"));
        Exec(QStringLiteral("DELETE FROM ZkObec"));
        InsertRows();
    }

    QStringList Kraje()
    {
        // The area is read as whole hundredths, so the text doesn't depend on how a database
        // prints decimals: 496.21 gives 49621.
        return Rows(QStringLiteral("SELECT KodZkKraj, NazZkKraj, PocZkKraj, "
                                   "CAST(ROUND(RozZkKraj * 100) AS INTEGER), JeZkKraj FROM ZkKraj ORDER BY KodZkKraj"));
    }
    QStringList Obce()
    {
        return Rows(QStringLiteral("SELECT KodZkObec, NazZkObec, KrajZkObec FROM ZkObec ORDER BY KodZkObec"));
    }

    // Exports the tables into the workbook handed over, which the test then changes.
    CZyrWorkbook Exported(const std::vector<int>& tables)
    {
        {
            // The inner block destroys the exchange before m_opened is checked, because a
            // spreadsheet hands its workbook over while it is destroyed.
            std::unique_ptr<CZkExchange> exchange = NewExchange();
            for (const int table : tables)
                exchange->SelectTable(table);
            exchange->Run();
        }
        // Counts from an empty list, so an earlier workbook still in m_opened would fail this
        // check.
        EXPECT_EQ(m_opened.size(), 1);
        CZyrWorkbook book = HandedOver(0);
        m_opened.clear();
        return book;
    }

    // Runs an import (or copy) of the file and keeps its protocol; the failure's text, empty when none.
    QString RunOn(const QString& file, bool copy = false, bool rejects = false, int required = -1)
    {
        std::unique_ptr<CZkExchange> exchange = NewExchange();
        exchange->m_configure = m_configure;
        // Import and copy exclude each other here: copy turns the import off.
        exchange->SetImport(!copy);
        exchange->SetCopy(copy, rejects);
        exchange->SetFileName(file);
        exchange->SetRequiredTable(required);
        QString failure;
        try {
            exchange->Run();
        } catch (const CDBException& e) {
            // Database errors become the returned text; another exception type would go on to the
            // test.
            failure = e.m_strError;
        }
        // Taken after a failure too, and before the exchange is destroyed on return.
        m_strProtocol = exchange->GetResultText();
        m_created = exchange->m_created;
        return failure;
    }

    // The texts of the questions asked so far.
    QStringList Questions()
    {
        QStringList texts;
        for (const CScriptedMessages::Box& box : Messages().m_boxes) {
            if (box.buttons)
                texts << box.text;
        }
        return texts;
    }

    std::unique_ptr<CZkExchange> NewExchange()
    {
        auto exchange = std::make_unique<CZkExchange>(&ZyrDb());
        exchange->Init();
        return exchange;
    }

    // The workbook handed over at the index, read back.
    CZyrWorkbook HandedOver(size_t index)
    {
        CZyrWorkbook book;
        // A failed EXPECT doesn't end the function, so the index is tested again before the
        // access; the caller then gets an empty workbook.
        EXPECT_LT(index, size_t(m_opened.size()));
        if (index < size_t(m_opened.size())) {
            EXPECT_TRUE(CZyrWorkbookXlsx::Read(m_opened[qsizetype(index)], book));
        }
        return book;
    }

    static QStringList SheetNames(const CZyrWorkbook& book)
    {
        QStringList names;
        for (const auto& sheet : book.m_sheets)
            names << sheet->m_strName;
        return names;
    }

    // The rows of a sheet as their cells' formula-bar values joined by "|", from row 1 to the
    // last row that holds a cell.
    static QStringList SheetRows(const CZyrWorksheet& sheet)
    {
        int lastRow = 0;
        int lastColumn = 0;
        // Finds the extent of the content first. Cells that hold a format alone are Empty and
        // skipped, or a formatted range would add blank rows and columns.
        for (const auto& [position, cell] : sheet.m_cells) {
            if (cell.kind == EZyrCellKind::Empty)
                continue;
            lastRow = std::max(lastRow, position.first);
            lastColumn = std::max(lastColumn, position.second);
        }
        QStringList rows;
        for (int row = 1; row <= lastRow; ++row) {
            QStringList cells;
            for (int column = 1; column <= lastColumn; ++column) {
                const CZyrCell* cell = sheet.Find(row, column);
                cells << (cell ? ZyrFormulaBarText(*cell) : QString());
            }
            // Empty ends are cut but gaps stay: values in A and C give "x||z", and a blank row
            // gives an empty text.
            while (!cells.isEmpty() && cells.back().isEmpty())
                cells.removeLast();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Returns a pointer into the book, null when no sheet has the name, so the book must outlive
    // its use; a temporary won't do.
    static const CZyrWorksheet* SheetOf(const CZyrWorkbook& book, const QString& name)
    {
        for (const auto& sheet : book.m_sheets) {
            if (sheet->m_strName == name)
                return sheet.get();
        }
        return nullptr;
    }

    // Filled by the opener from SetUp; its order gives the index for HandedOver.
    QStringList m_opened;
    QString m_strProtocol;
    std::vector<int> m_created;
    std::function<void(CZkObecTable&)> m_configure;
};

// Writes the workbook into the folder under the name.
inline QString Saved(const CZyrWorkbook& book, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(CZyrWorkbookXlsx::Write(book, path));
    // The path comes back even when writing failed; the test then carries on with a recorded
    // failure.
    return path;
}

inline CZyrWorksheet& Sheet(CZyrWorkbook& book, const QString& name)
{
    for (const auto& sheet : book.m_sheets) {
        if (sheet->m_strName == name)
            return *sheet;
    }
    // A missing sheet is added at the end. The sheets are held by pointer, so a reference returned
    // earlier stays valid when the list grows.
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(name));
    return *book.m_sheets.back();
}

// Types the entries into a row of the sheet from column A on, as a user does.
inline void TypeRow(CZyrWorksheet& sheet, int row, const QStringList& entries)
{
    // Entries go through Enter, so "12" becomes a number and "'12" a text; entries[0] lands in
    // column 1. An empty entry clears its cell instead of skipping it.
    for (qsizetype i = 0; i < entries.size(); ++i)
        sheet.Enter(row, int(i) + 1, entries[i]);
}
