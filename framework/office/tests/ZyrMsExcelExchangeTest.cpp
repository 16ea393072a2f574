/*
 * Drives an exchange object directly through selecting tables, running, saving and importing. An
 * export takes its tables from SelectTable and gives a workbook with one sheet per table, while an
 * import finds them by the sheets of the file named with SetFileName. Errors come out as
 * CDBException with a message for the user. The tests let the exchange go out of scope before they
 * look into m_opened for the workbook handed over, and m_created records which tables were
 * processed and in what order.
 */
#include "ExchangeTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using ZyrMsExcelExchangeTest = ExchangeTest;

TEST_P(ZyrMsExcelExchangeTest, SelectedTablesAreExportedInTheListsOrderOnceEachIntoSheetsNamedByTheirCodes)
{
    {
        std::unique_ptr<CZkExchange> exchange = NewExchange();
        exchange->Init();
        EXPECT_EQ(exchange->m_nListed, 1) << "the tables are listed once";
        // Chosen out of order and with one table twice; the selection must come back in the order
        // of the list, each table once.
        exchange->SelectTable(kTableAktivniKraje);
        exchange->SelectTable(kTableKraje);
        exchange->SelectTable(kTableObce);
        exchange->SelectTable(kTableAktivniKraje);
        exchange->Run();
        // Processed from the last table of the list to the first.
        EXPECT_EQ(exchange->m_created, (std::vector<int>{kTableAktivniKraje, kTableObce, kTableKraje}));
        EXPECT_EQ(exchange->GetSelection(), (std::vector<int>{kTableKraje, kTableObce, kTableAktivniKraje}));
    }
    ASSERT_EQ(m_opened.size(), 1);
    const CZyrWorkbook book = HandedOver(0);
    EXPECT_EQ(SheetNames(book), QStringList({"Kraje", "Obce", "AktivniKraje"}));
    EXPECT_EQ(SheetRows(*SheetOf(book, QStringLiteral("Kraje"))),
              QStringList({"Kód|Název kraje|Počet obyvatel|Rozloha", "CZ010|Praha|1300000|496,21",
                           "CZ020|Středočeský|1400000|10928,5", "CZ099|Zrušený|0"}));
    EXPECT_EQ(SheetRows(*SheetOf(book, QStringLiteral("AktivniKraje"))),
              QStringList({"Kód|Název kraje|Počet obyvatel|Rozloha", "CZ010|Praha|1300000|496,21",
                           "CZ020|Středočeský|1400000|10928,5"}))
        << "the export filter of the table";
    EXPECT_EQ(SheetRows(*SheetOf(book, QStringLiteral("Obce"))),
              QStringList({"Kód obce|Název obce|Kraj", "500054|Akát|CZ020", "554782|Praha|CZ010"}))
        << "codes stay texts";
    // The second column's caption, "Název kraje", stands for the mandatory ones.
    const CZyrCell name = CellOf(*SheetOf(book, QStringLiteral("Kraje")), QStringLiteral("B1"));
    EXPECT_EQ(name.format.fill, 0xFF0000u) << "a mandatory caption is red";
    EXPECT_EQ(name.format.bold, true);
}

TEST_P(ZyrMsExcelExchangeTest, AnExportWritesTheSheetsOfItsTablesAloneAndAnExtraTextFiltersIt)
{
    // The second case selects the municipalities first, yet its sheets follow the list. None of
    // these exchanges calls Init before SelectTable.
    const struct
    {
        std::vector<int> tables;
        QStringList sheets;
    } cases[] = {
        {.tables = {kTableKraje}, .sheets = {"Kraje"}},
        {.tables = {kTableObce, kTableKraje}, .sheets = {"Kraje", "Obce"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheets.join(u',').toStdString());
        // Workbooks of the case before would otherwise still be counted, and HandedOver(0) would
        // give the old one.
        m_opened.clear();
        {
            std::unique_ptr<CZkExchange> exchange = NewExchange();
            for (const int table : c.tables)
                exchange->SelectTable(table, table == kTableKraje ? QStringLiteral("PocZkKraj > 1350000") : QString());
            exchange->Run();
        }
        ASSERT_EQ(m_opened.size(), 1);
        const CZyrWorkbook book = HandedOver(0);
        EXPECT_EQ(SheetNames(book), c.sheets);
        EXPECT_EQ(SheetRows(*SheetOf(book, QStringLiteral("Kraje"))),
                  QStringList({"Kód|Název kraje|Počet obyvatel|Rozloha", "CZ020|Středočeský|1400000|10928,5"}));
    }
}

TEST_P(ZyrMsExcelExchangeTest, AnUnknownNumberOrNoSelectionIsRefusedWithItsMessage)
{
    std::unique_ptr<CZkExchange> exchange = NewExchange();
    try {
        exchange->SelectTable(7);
        // Reached when nothing was thrown. ADD_FAILURE records the failure without leaving the
        // test, so the remaining checks still run.
        ADD_FAILURE() << "an unknown table was selected";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("V seznamu všech tabulek se nepodařilo najít tabulku č.:7 !"));
    }
    // The refused number must leave no trace, because the Run below relies on an empty selection
    // to get its own message.
    EXPECT_TRUE(exchange->GetSelection().empty());
    try {
        exchange->Run();
        ADD_FAILURE() << "an export without tables ran";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Pro export nebyla zvolena žádná tabulka !"));
    }
    const std::pair<QString, QString> files[] = {
        {QString(), QStringLiteral("Nebylo zadáno jméno MS Excel souboru !")},
        {QStringLiteral("/nikde/neni.xlsx"), QStringLiteral("Soubor '/nikde/neni.xlsx' nebyl nalezen !")},
    };
    // No table is selected for these imports either, so the messages also show that an import
    // complains about its file and not about the selection.
    for (const auto& [file, message] : files) {
        std::unique_ptr<CZkExchange> import = NewExchange();
        import->SetImport(true);
        import->SetFileName(file);
        try {
            import->Run();
            ADD_FAILURE() << "an import of no file ran";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, message);
        }
    }
}

TEST_P(ZyrMsExcelExchangeTest, AnExportIsSavedAsXlsxAndAnImportRunsItsTablesOnceMoreWhenAsked)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("obce.xlsx"));
    {
        std::unique_ptr<CZkExchange> exchange = NewExchange();
        exchange->SelectTable(kTableObce);
        exchange->Run();
        try {
            // Saving without a name throws but must leave the finished workbook intact, since the
            // same exchange saves it right after the name is set.
            exchange->SaveWorkbook();
            ADD_FAILURE() << "a workbook was saved without a name";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, QStringLiteral("Nebylo zadáno jméno MS Excel souboru !"));
        }
        // The name ends in .xls, but the file is written as obce.xlsx, the path the test expects
        // to be shown and then imports.
        exchange->SetFileName(folder.filePath(QStringLiteral("obce.xls")));
        exchange->SaveWorkbook();
        exchange->ImportIfSelected();
        EXPECT_EQ(exchange->m_created, (std::vector<int>{kTableObce})) << "an export runs no import step";
    }
    EXPECT_EQ(m_opened, QStringList({saved})) << "the saved workbook is shown as its file";
    {
        std::unique_ptr<CZkExchange> import = NewExchange();
        import->SetImport(true);
        import->SetFileName(saved);
        import->Run();
        import->ImportIfSelected();
        // Run handles the table once and ImportIfSelected once more, so it is listed twice; for
        // the export above the same call added nothing.
        EXPECT_EQ(import->m_created, (std::vector<int>{kTableObce, kTableObce}));
    }
}

// The suite name is an alias of the shared fixture. Parameterised tests need this instantiation
// under the same name to be run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsExcelExchangeTest);

} // namespace ZYR_UNITY_ID
} // namespace
