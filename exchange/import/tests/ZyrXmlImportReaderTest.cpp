/*
 * Sends transfer files at and just past the reader's limits through an import and checks that the
 * row arrives or the file is refused. The first two tests build their files as text, write them to
 * Data.xml and call Import(), whose result is empty on success and the error text otherwise; a
 * CRecordingImport shows which writes got through. The value limit is read from the settings file,
 * so it is set before the import runs. The last test replays stored inputs from a directory beside
 * this source.
 */
#include "exchange/import/tests/ImportFixture.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZyrXmlImportReaderTest : public ImportTest
{
protected:
    void SetMaxValueMB(const QByteArray& value)
    {
        // The existing settings stay and a section is added behind them; the leading line break
        // keeps its heading on a line of its own even if the file ends without one.
        QByteArray text = ReadBytes(SettingsPath());
        text += "\r\n[Transfer]\r\nMaxValueMB=" + value + "\r\n";
        WriteBytes(SettingsPath(), text);
    }
};

QString PersonWith(const QString& columns)
{
    return u"<Table Name=\"Osoby\"><Row><nOsoby>7</nOsoby><gOsoby>O7</gOsoby>%1</Row></Table>"_s.arg(columns);
}

// Depth 2 gives an element a within an element a around the text x. The recursion ends at 0, so
// the depth must not be negative.
QString Nested(int depth)
{
    return depth == 0 ? u"x"_s : u"<a>"_s + Nested(depth - 1) + u"</a>"_s;
}

// Files that a hostile or damaged peer may send: within the limits they read as the format
// says, beyond them they are refused before their row is matched.
TEST_P(ZyrXmlImportReaderTest, TheReaderKeepsToItsLimitsAndExpandsNoEntities)
{
    QString attributes;
    // The text starts with a space, so section(' ', 0, 16) below yields an empty field 0 and then
    // a0 to a15, which are 16 attributes; the whole text runs to a16 and has 17.
    for (int i = 0; i < 17; ++i)
        attributes += u" a%1=\"%1\""_s.arg(i);
    struct CCase
    {
        const char* name;
        QByteArray xml;
        bool refused;
        QString surname{}; // the value read when accepted
    };
    const QByteArray doctype = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                               "<!DOCTYPE nst [<!ENTITY x \"boom\"><!ENTITY y SYSTEM \"/etc/passwd\">]>";
    // The first case cuts this file at its root element and puts the prologue with the DOCTYPE in
    // front, since a document may have just one XML declaration. The predefined amp still becomes
    // an ampersand.
    const QByteArray plain = TransferXml(PersonWith(u"<Prijmeni>&x;&y;&amp;</Prijmeni>"_s));
    const auto DeepHeader = [this] {
        Header header = DefaultHeader();
        header[0].second = Nested(14);
        return header;
    };
    // The cases come mostly in pairs on both sides of a limit. Prijmeni itself stands on level 5,
    // so 11 nested elements reach depth 16 and 12 reach 17. The accepted one reads as an empty
    // value: text inside child elements does not count as the column's own.
    const std::vector<CCase> cases = {
        {.name = "entities of a DOCTYPE stay unexpanded",
         .xml = doctype + plain.mid(plain.indexOf("<nst>")),
         .refused = false,
         .surname = u"&x;&y;&"_s},
        {.name = "a name of 255 characters",
         .xml = TransferXml(PersonWith(u"<%1>v</%1><Prijmeni>a</Prijmeni>"_s.arg(QString(255, u'N')))),
         .refused = false,
         .surname = u"a"_s},
        {.name = "a name of 256 characters",
         .xml = TransferXml(PersonWith(u"<%1>v</%1>"_s.arg(QString(256, u'N')))),
         .refused = true},
        {.name = "16 attributes",
         .xml = TransferXml(PersonWith(u"<Prijmeni%1>b</Prijmeni>"_s.arg(attributes.section(u' ', 0, 16)))),
         .refused = false,
         .surname = u"b"_s},
        {.name = "17 attributes",
         .xml = TransferXml(PersonWith(u"<Prijmeni%1>b</Prijmeni>"_s.arg(attributes))),
         .refused = true},
        {.name = "nesting to depth 16",
         .xml = TransferXml(PersonWith(u"<Prijmeni>%1</Prijmeni>"_s.arg(Nested(11)))),
         .refused = false,
         .surname = QString()},
        {.name = "nesting beyond depth 16",
         .xml = TransferXml(PersonWith(u"<Prijmeni>%1</Prijmeni>"_s.arg(Nested(12)))),
         .refused = true},
        {.name = "a header element nesting too deep",
         .xml = TransferXml(u"nst"_s, DeepHeader(), QString()),
         .refused = true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(u"Data.xml"_s), c.xml);
        CRecordingImport importer;
        const QString thrown = Import(importer, u"Data.xml"_s);
        if (c.refused) {
            EXPECT_TRUE(thrown.contains(u"Nepodařilo se "_s) &&
                        thrown.endsWith(u" v XML souboru: '%1' !"_s.arg(Path(u"Data.xml"_s))))
                << thrown.toStdString();
            EXPECT_EQ(importer.m_writes.size(), 0u);
            continue;
        }
        EXPECT_EQ(thrown, QString());
        // An assertion, because the lines below look into the first write and dereference its
        // value.
        ASSERT_EQ(importer.Writes(), QStringList{u"insert Osoby O7"_s});
        ASSERT_NE(importer.Value(0, u"Prijmeni"_s), nullptr);
        EXPECT_EQ(*importer.Value(0, u"Prijmeni"_s), c.surname);
    }
}

// A value of a column without a length of its own (a text column's length refuses its row).
TEST_P(ZyrXmlImportReaderTest, AValueBeyondTheSettingIsRefused)
{
    SetMaxValueMB("1");
    const auto file = [this](qsizetype length) {
        return TransferXml(u"<Table Name=\"ExpSoub\"><Row><nExpSoub>1</nExpSoub><gExpSoub>B1</gExpSoub><ObsahSoub>"
                           "%1</ObsahSoub></Row></Table>"_s.arg(QString(length, u'A')));
    };
    // One MB counts as 1024 * 1024 = 1048576; that length passes and 1048577 is refused. Each A
    // takes one byte, so characters and bytes agree.
    WriteBytes(Path(u"Data.xml"_s), file(1024 * 1024));
    CRecordingImport within;
    EXPECT_EQ(Import(within, u"Data.xml"_s, u"Uzle;ExpSoub"_s), QString());
    WriteBytes(Path(u"Data.xml"_s), file(1024 * 1024 + 1));
    CRecordingImport beyond;
    EXPECT_TRUE(Import(beyond, u"Data.xml"_s, u"Uzle;ExpSoub"_s)
                    .endsWith(u" v XML souboru: '%1' !"_s.arg(Path(u"Data.xml"_s))));
    EXPECT_EQ(beyond.m_writes.size(), 0u);
}

// Every input that the fuzz target of the transfer file found is read again here as the target
// reads it (the first byte chooses the node replacement, the rest is the file, as an XML file and
// as an envelope): it may be refused, but with the trail of the import, never with a crash.
TEST_P(ZyrXmlImportReaderTest, TheFuzzFindingsAreReadWithoutHarm)
{
    const QDir findings(QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().filePath(u"fuzz-findings"_s));
    const QStringList names = findings.entryList(QDir::Files);
    // With an empty directory the loop would check nothing and the test would still pass.
    ASSERT_FALSE(names.isEmpty());
    Product().m_bCommandLine = true;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray input = ReadBytes(findings.filePath(name));
        ASSERT_FALSE(input.isEmpty());
        for (const QString& target : {u"Data.xml"_s, u"Data.nst"_s}) {
            WriteBytes(Path(target), input.mid(1));
            CRecordingImport importer;
            // The lowest bit decides: 0x30 leaves replacement off, 0x31 turns it on.
            importer.SetReplaceNodes(input[0] & 1);
            importer.SetInsertNodes(true);
            const QString thrown = Import(importer, target);
            EXPECT_TRUE(thrown.isEmpty() || thrown.startsWith(u"[CZyrXmlImport::Execute()]:"_s))
                << thrown.toStdString();
        }
    }
    EXPECT_EQ(TemporaryFiles(), QStringList());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportReaderTest);

} // namespace ZYR_UNITY_ID
} // namespace
