/*
 * Checks the text of phone contact rows and the way lines reach a file. The row tests set cells by
 * number, starting at 1, and look at the joined line, in which each cell stands in double quotes
 * and semicolons part the cells. The file tests write through AppendLineToFile and compare the raw
 * bytes, or the message of the exception when the write cannot succeed.
 */
#include "registers/contactexport/NokiaRow.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/values/Cp1250.h"
#include "registers/contactexport/PhoneContactFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The cells of a written line, each checked to stand in double quotes.
QStringList Cells(const QString& line)
{
    // Splitting at quote, semicolon, quote leaves one quote at the start of the first cell and one
    // at the end of the last, which are cut off below. Doubled quotes inside a cell stay doubled.
    QStringList cells = line.split(u"\";\""_s);
    EXPECT_TRUE(line.startsWith(u'"') && line.endsWith(u'"')) << line.toStdString();
    cells.first().remove(0, 1);
    cells.last().chop(1);
    return cells;
}

QByteArray ReadAll(const QString& path)
{
    // Opened without text mode, so the CR LF pairs reach the comparison as they are.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Gives the message of a CDBException, or an empty string when the call succeeds, so a missing
// failure shows as a mismatch. Other exceptions pass through.
QString ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CDBException& e) {
        return e.m_strError;
    }
    return QString();
}

TEST(NokiaRowTest, HeadersHoldThePhonesFieldNamesInEveryCell)
{
    CNokiaRow contact;
    contact.SetHeader();
    const QStringList cells = Cells(contact.GetLine());
    ASSERT_EQ(cells.size(), 56);
    const std::pair<int, const char16_t*> expected[] = {
        {1, u"Titul"},
        {2, u"Jméno"},
        {4, u"Příjmení"},
        {12, u"ID uživatele"},
        {14, u"Obecné mobilní"},
        {21, u"Obecný P.O. Box"},
        {35, u"Domácí adresa - P.O. Box"},
        {43, u"Telefon do práce"},
        {49, u"Adresa do práce - P.O.Box"},
        {55, u"Adresa do práce - země"},
        {56, u""},
    };
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(cells[cell - 1], QString::fromUtf16(text)) << cell;
    EXPECT_TRUE(contact.GetLine().endsWith(u"\"Adresa do práce - země\";\"\""_s));

    CNokiaSkupinaRow group;
    group.SetHeader();
    const QStringList groupCells = Cells(group.GetLine());
    ASSERT_EQ(groupCells.size(), 58);
    // Both headers share cells 1 to 55. The group row then has Skupina in 56 and Oddělení in 57,
    // and like the contact row it ends with an empty cell.
    EXPECT_EQ(groupCells.mid(0, 55), cells.mid(0, 55));
    EXPECT_TRUE(group.GetLine().endsWith(u"\"Skupina\";\"Oddělení\";\"\""_s));
}

TEST(NokiaRowTest, CellsOutsideTheRowAreIgnoredAndQuotesInsideACellAreDoubled)
{
    CNokiaRow row;
    row.SetColumn(0, u"nula"_s);
    row.SetColumn(57, u"mimo"_s);
    // Cells 0 and 57 lie just outside 1 to 56, so the row still consists of 56 empty quoted cells.
    // Cell 57 is valid in the wider group row below.
    EXPECT_EQ(row.GetLine(), QStringList(56, u"\"\""_s).join(u';'));
    EXPECT_EQ(row.GetColumn(0), QString());
    EXPECT_EQ(row.GetColumn(57), QString());

    row.SetColumn(2, u"A \"B\""_s);
    row.SetColumn(3, u"x;y"_s);
    EXPECT_EQ(row.GetColumn(2), u"A \"B\""_s);
    // A "B" is written as "A ""B""", while the semicolon in x;y needs no escape, as the quotes
    // enclose it.
    EXPECT_TRUE(row.GetLine().startsWith(u"\"\";\"A \"\"B\"\"\";\"x;y\";\"\";"_s)) << row.GetLine().toStdString();
    row.Clear();
    EXPECT_EQ(row.GetColumn(2), QString());

    CNokiaSkupinaRow group;
    group.SetColumn(57, u"Odbor"_s);
    EXPECT_EQ(group.GetColumn(57), u"Odbor"_s);
    EXPECT_TRUE(group.GetLine().endsWith(u"\"Odbor\";\"\""_s));
}

TEST(NokiaRowTest, LinesAreAppendedInWindows1250WithCrLfAndTruncateReplacesTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"QelZyrNokia.csv"_s);
    AppendLineToFile(path, u"\"Jméno\""_s, true);
    AppendLineToFile(path, QString(), false);
    AppendLineToFile(path, u"\"Šťáva\""_s, false);
    // The empty line added nothing, not even a line end, so the file has two lines.
    EXPECT_EQ(ReadAll(path), Cp1250::Encode(u"\"Jméno\"\r\n\"Šťáva\"\r\n"_s));
    EXPECT_FALSE(ReadAll(path).startsWith("\xEF\xBB\xBF"));

    AppendLineToFile(path, u"nový"_s, true);
    EXPECT_EQ(ReadAll(path), Cp1250::Encode(u"nový\r\n"_s)) << "a new run replaces the file";

    // A read-only file is still removed on Linux.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    AppendLineToFile(path, u"další"_s, true);
    EXPECT_EQ(ReadAll(path), Cp1250::Encode(u"další\r\n"_s));
}

TEST(NokiaRowTest, FileFailuresEndTheWriteWithTheirMessage)
{
    QTemporaryDir folder;
    // A folder in the file's place cannot be removed as a file, whoever runs the test.
    const QString blocked = folder.filePath(u"blocked.csv"_s);
    ASSERT_TRUE(QDir().mkpath(blocked + u"/inner"_s));
    const QString missing = folder.filePath(u"missing/x.csv"_s);
    // Each case stops at a different step: removing the old file, opening something that exists,
    // creating a file in a missing folder, and writing. On Linux /dev/full can be opened, but
    // writes to it fail for lack of space.
    const struct
    {
        QString path;
        bool truncate;
        QString error;
    } cases[] = {
        {blocked, true, u"Existující soubor '"_s + blocked + u"' se nepodařilo vymazat !"_s},
        {blocked, false, u"Soubor \""_s + blocked + u"\" se nepodařilo otevřít !"_s},
        {missing, false, u"Nepodařilo se vytvořit: "_s + missing},
        {u"/dev/full"_s, false, u"Nepodařilo se zapsat: /dev/full"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { AppendLineToFile(c.path, u"řádek"_s, c.truncate); }), c.error);
}

} // namespace ZYR_UNITY_ID
} // namespace
