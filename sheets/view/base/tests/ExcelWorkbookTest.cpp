/*
 * Exports two sheets of the own node, edits the workbook as a user would, passes it through the
 * office suite and imports the result, once as xlsx and once as xls. The edits are typed a single
 * time; both passes start from the same saved workbook and from reset rows, so they must end in
 * the same values, units and failure messages. The fixture supplies the exporting, typing, saving
 * and importing, and collects the messages compared here.
 */
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/util/TextHelpers.h"
#include "sheets/view/base/tests/ExcelWorkbookTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One character over the 255 that the name column accepts, so row F3 fails on its length.
const QString kLongName = QString(256, u'x');

TEST_P(ExcelWorkbookTest, AnExportConvertedByTheOfficeSuiteImportsAgainWithEveryReadersValue)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString exported = Export({CZkExcelExchange::kTableMj, CZkExcelExchange::kTableHodnoty}, kOwnNode);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(exported, book));
    CZyrWorksheet* values = SheetOf(book, u"QelOrgHlavni"_s);
    CZyrWorksheet* units = SheetOf(book, u"TPKV_CMJ"_s);
    // Both pointers are followed below without another test, so a missing sheet has to end the
    // test here.
    ASSERT_TRUE(values && units);
    // The node's rows only, in the sheet's order; the rename column stays empty.
    EXPECT_EQ(ZyrFormulaBarText(*values->Find(1, 2)), u"Kód nový"_s);
    EXPECT_EQ(ZyrFormulaBarText(*values->Find(2, 1)), u"R1"_s);
    EXPECT_EQ(ZyrFormulaBarText(*values->Find(3, 1)), u"R2"_s);
    EXPECT_EQ(values->Find(4, 1), nullptr) << "the row of node 2 stays out";
    EXPECT_EQ(values->Find(2, 2), nullptr);
    EXPECT_EQ(ZyrFormulaBarText(*units->Find(3, 1)), u"ks"_s);

    // R1 keeps what was exported; R2 is renamed and its count is letters; new rows read each kind.
    const auto row = [&](int at, const QStringList& cells) { TypeRow(*values, at, cells); };
    // Column 2 renames a record: R2 is found by column 1 and stored as R2N. The letters in the
    // count column leave the stored 7 in place, as the expected row shows.
    values->Enter(3, 2, u"R2N"_s);
    values->Enter(3, 4, u"xy"_s);
    row(4, {"N1", "", "Nový", "12", "1.2.2024", "", "12,5", "A", "ks"});
    row(5, {"N2", "", "", "", "", "", "3.25", "a", ""});
    row(6, {"N3", "", "", "0", "31.12.9999", "", "", "", "kg"});
    row(7, {"N4", "", "", "12x", "nesmysl", "", "-7", "N", ""});
    // The F rows are the ones to fail: two amounts are not numbers, one name is too long, and F4
    // has well-formed cells but a child record that cannot be saved.
    row(8, {"F1", "", "Čárka", "1", "", "", "12,5x", "A", "NOVA"});
    row(9, {"F2", "", "Tečky", "1", "", "", "1.2.3", "A", "NOVA"});
    row(10, {"F3", "", kLongName, "1", "", "", "1", "A", "NOVA"});
    row(11, {"F4", "", "Selže", "1", "", "", "1", "A", "NOVA"});
    // The unit kg becomes KG here, while N3 above still names it kg; N3 and R2N are both expected
    // with KG.
    units->Enter(2, 2, u"KG"_s);
    units->Enter(3, 3, u"kusy"_s);
    const QString edited = Saved(book, u"upraveny.xlsx"_s);

    const QStringList expected = {
        u"N1|Nový|12|1.2.2024|-|12.5|A|ks"_s,
        // A yes/no column reads a lower-case letter too.
        u"N2||-|-|-|3.25|A|"_s,
        // The unit of the row was renamed by the sheet of units before.
        u"N3||0|-|-|-|N|KG"_s,
        u"N4||12|-|-|-7|N|"_s,
        u"R1|První|5|15.1.2024|5.3.2024 14:30:00|1.5|A|ks"_s,
        u"R2N|Druhá|7|-|-|2.25|N|KG"_s,
    };
    const QStringList failures = {
        u"Hodnota '12,5x' ve sloupci 'Částka' není číslo !"_s,
        u"Hodnota '1.2.3' ve sloupci 'Částka' není číslo !"_s,
        u"Délka '%1' ve sloupci 'Jméno' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(kLongName)),
        u"Podřízený záznam nelze uložit !"_s,
    };
    for (const QString& format : {u"xlsx"_s, u"xls"_s}) {
        SCOPED_TRACE(format.toStdString());
        // The pass before has renamed records and added rows, so the second format needs the
        // starting rows back.
        ResetRows();
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(ReadFile(edited), u"xlsx"_s, format, error);
        ASSERT_TRUE(converted) << error.toStdString();
        const QString file = m_folder.filePath(u"sada."_s + format);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(*converted);
        out.close();
        m_opened.clear();
        // One answer is queued for each of the four failing rows.
        Product().m_messages.m_answers = {true, true, true, true};
        const QStringList shown = Import(file);
        EXPECT_EQ(Values(), expected);
        EXPECT_EQ(Units(), (QStringList{u"KG|kilogram|N"_s, u"ks|kusy|N"_s, u"m|metr|N"_s}))
            << "the failed rows' unit was never kept";
        QStringList asked;
        for (const QString& text : shown) {
            for (const QString& failure : failures) {
                // Only the expected texts are picked out, in the order shown, so the comparison
                // below checks order and repeats but ignores other messages.
                if (text.contains(failure))
                    asked << failure;
            }
        }
        EXPECT_EQ(asked, failures) << shown.join(u'\n').toStdString();
        // Sheet rows 2 to 11 make ten; the four failed ones leave six.
        EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'QelOrgHlavni' počet řádků: 6 z 10"_s))
            << shown.join(u'\n').toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelWorkbookTest);

} // namespace ZYR_UNITY_ID
} // namespace
