/*
 * Writes small CSV contents to a temporary file, reads them back record by record and compares the
 * result as one printable text.
 */
#include "framework/util/ZyrCsvFile.h"

#include "framework/util/tests/ZyrTestPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Puts the number of fields behind the fields of a record, so that an extra empty field shows in
// the text. The inner block closes the written file before the reader opens it.
QString Records(const QByteArray& content)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    CZyrCsvFile csv;
    if (!csv.Open(path))
        return "not opened";
    QString records;
    QStringList fields; // reused across lines
    while (csv.ReadRecord(fields))
        records += u'[' + fields.join(u'|') + QString::number(fields.size()) + u']';
    csv.Close();
    return records;
}

// A separator at the line end adds no field ("a;b;" has two), doubled quotes give one quote, and
// blanks are kept. An empty line ends the reading, so records behind it are not seen. Bytes are
// read as Windows-1250.
TEST(ZyrCsvFile, SplitsFieldsAsTheImportsExpect)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"a;b;c\n", "[a|b|c3]"},
        {"a;;c\r\n", "[a||c3]"},
        {"a;b;\n", "[a|b2]"},
        {"\"x;\"\"y\";z\n", "[x;\"y|z2]"},
        {"a;\"end\"\n", "[a|end2]"},
        {" a ; b \n", "[ a | b 2]"},
        {"long;line;with;five;fields\nshort;two\n", "[long|line|with|five|fields5][short|two2]"},
        {"first\n\nafter empty\n", "[first1]"},
        {"no line end", "[no line end1]"},
        {"\x8a\xe9\x9e\n", QString::fromUtf8("[Šéž1]")},
        {"", ""},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(S(Records(content)), S(expected)) << content.constData();
}

} // namespace ZYR_UNITY_ID
} // namespace
