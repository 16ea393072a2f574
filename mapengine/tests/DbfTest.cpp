/*
 * Checks CDbf against dBase tables built byte by byte, so that odd headers, cut files and false
 * lengths can be produced at will. DbfBytes makes the table from descriptors and raw records, the
 * fixture's Write puts it into a temporary folder, and a CDbf given that path in m_strFileName is
 * then opened and read. OpenFailure turns the exception of a failed Open into its text. Expected
 * messages are compared whole, file name included.
 */
#include "mapengine/shapefiles/Dbf.h"

#include "mapengine/layers/MapException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A descriptor as the file holds it: 11 name bytes, the type and the width bytes.
struct SDescriptor
{
    QByteArray name;
    char type = 'C';
    int width = 10;
    int decimals = 0;
};

// A dBase III table of the fields and records (each record's bytes after its deletion flag);
// the header and record lengths can be forced.
QByteArray DbfBytes(const std::vector<SDescriptor>& fields, const std::vector<QByteArray>& records,
                    int headerLength = -1, int recordLength = -1)
{
    // Starts at 1 for the deletion flag in front of the fields.
    int width = 1;
    for (const SDescriptor& field : fields)
        width += field.width;
    // The fixed header, 32 bytes for each field and the closing carriage return: 65 bytes for one
    // field. A forced value is also written into bytes 8 and 9, so the header always declares the
    // length it is cut or padded to.
    const int header = headerLength >= 0 ? headerLength : 32 + 32 * int(fields.size()) + 1;
    const int length = recordLength >= 0 ? recordLength : width;
    QByteArray bytes(32, '\0');
    bytes[0] = 3;
    const int count = int(records.size());
    // Least significant byte first, like the two lengths below: 7 records give the bytes 7, 0, 0,
    // 0.
    for (int k = 0; k < 4; ++k)
        bytes[4 + k] = char(count >> (8 * k));
    bytes[8] = char(header & 0xff);
    bytes[9] = char(header >> 8);
    bytes[10] = char(length & 0xff);
    bytes[11] = char(length >> 8);
    for (const SDescriptor& field : fields) {
        QByteArray d(32, '\0');
        d.replace(0, std::min<qsizetype>(field.name.size(), 11), field.name.left(11));
        d[11] = field.type;
        d[16] = char(field.width & 0xff);
        // Outside N and F fields, byte 17 carries the width's high byte: 300 is written as 44 and
        // 1, since 1 * 256 + 44 = 300.
        d[17] = field.type == 'N' || field.type == 'F' ? char(field.decimals) : char(field.width >> 8);
        bytes += d;
    }
    bytes += '\r';
    bytes.resize(std::max<qsizetype>(bytes.size(), header), '\0');
    // A forced 48 leaves only the first half of a descriptor, and 20 cuts into the fixed header
    // itself; the records follow straight after the cut.
    bytes.truncate(header);
    for (const QByteArray& record : records) {
        QByteArray r = ' ' + record;
        // Short records are filled with blanks and long ones cut, so the cases may leave out
        // trailing blanks.
        r.resize(length, ' ');
        bytes += r;
    }
    return bytes;
}

class DbfTest : public ::testing::Test
{
protected:
    // The file object closes on return, so the bytes are on disk before a table opens the path.
    // Folders in the name are created first.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_folder;
};

// An empty result means that Open succeeded; exceptions of other types are not caught here.
QString OpenFailure(CDbf& dbf)
{
    try {
        dbf.Open();
    } catch (const CMapException& e) {
        return e.GetText();
    }
    return {};
}

TEST_F(DbfTest, FieldValuesByKind)
{
    struct SCase
    {
        const char* what;
        SDescriptor field;
        QByteArray raw;
        CDbf::EFieldKind kind;
        QByteArray shown;
        double number;
    };
    const std::vector<SCase> cases{
        {"text without trailing blanks", {"NAZEV", 'C', 10}, "Praha     ", CDbf::kText, "Praha", 0},
        {"leading blanks stay", {"NAZEV", 'C', 10}, "  Brno", CDbf::kText, "  Brno", 0},
        {"decimals shown with 3 places", {"PLOCHA", 'N', 8, 2}, "   12.50", CDbf::kDecimal, "12.500", 12.5},
        {"whole number", {"POCET", 'N', 4, 0}, "  42", CDbf::kWhole, "42", 42},
        {"empty whole number", {"POCET", 'N', 4, 0}, "    ", CDbf::kWhole, "0", 0},
        {"empty decimal", {"PLOCHA", 'F', 6, 1}, "      ", CDbf::kDecimal, "0.000", 0},
        {"negative decimal stops at junk", {"PLOCHA", 'N', 8, 3}, " -1.25ab", CDbf::kDecimal, "-1.250", -1.25},
        {"date as a whole number", {"DATUM", 'D', 8}, "20240115", CDbf::kWhole, "20240115", 20240115},
        {"width above 255",
         {"POPIS", 'C', 300},
         QByteArray(299, 'x') + 'y',
         CDbf::kText,
         QByteArray(299, 'x') + 'y',
         0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDbf dbf;
        dbf.m_strFileName = Write(u"t.dbf"_s, DbfBytes({c.field}, {c.raw}));
        dbf.Open();
        int width = 0;
        // Differs from the 0 that some cases expect, so a call that leaves it unset is noticed.
        int decimals = -1;
        QByteArray name;
        EXPECT_EQ(dbf.GetFieldInfo(0, &name, &width, &decimals), c.kind);
        EXPECT_EQ(name, c.field.name);
        EXPECT_EQ(width, c.field.width);
        // For the text 300 wide, byte 17 holds 1, yet 0 decimals are expected: the byte must count
        // as width there.
        EXPECT_EQ(decimals, c.field.decimals);
        EXPECT_EQ(dbf.GetFieldText(0, 0), c.shown);
        EXPECT_DOUBLE_EQ(dbf.ReadDouble(0, 0), c.number);
        // ReadString gives the field at its full width, blanks included, whereas GetFieldText
        // drops the trailing ones: the first case is 10 bytes here and 5 there.
        EXPECT_EQ(dbf.ReadString(0, 0).size(), c.field.width);
        // A record out of range is no error.
        EXPECT_EQ(dbf.GetFieldText(1, 0), c.kind == CDbf::kText ? "" : c.kind == CDbf::kWhole ? "0" : "0.000");
    }
}

TEST_F(DbfTest, HeaderAndNames)
{
    struct SCase
    {
        const char* what;
        QByteArray bytes;
        int fields;
        QByteArray firstName;
    };
    // Descriptors with only a name are text fields 10 wide. The name with NULs needs its length of
    // 11 spelt out, since a plain C string would end at the first NUL.
    const std::vector<SCase> cases{
        {"header of 48 bytes has no fields", DbfBytes({{"A"}}, {"x"}, 48), 0, {}},
        {"header shorter than 32 bytes", DbfBytes({{"A"}}, {"x"}, 20), 0, {}},
        {"blank-padded name trimmed", DbfBytes({{"AB         "}}, {"x"}), 1, "AB"},
        {"NUL-padded name keeps its blank", DbfBytes({{QByteArray("AB \0\0\0\0\0\0\0\0", 11)}}, {"x"}), 1, "AB "},
        {"first character stays", DbfBytes({{"           "}}, {"x"}), 1, " "},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDbf dbf;
        dbf.m_strFileName = Write(u"h.dbf"_s, c.bytes);
        dbf.Open();
        ASSERT_EQ(dbf.GetFieldCount(), c.fields);
        if (c.fields > 0) {
            QByteArray name;
            dbf.GetFieldInfo(0, &name);
            EXPECT_EQ(name, c.firstName);
        }
    }
}

TEST_F(DbfTest, OpensByBaseName)
{
    const QByteArray table = DbfBytes({{"NAZEV"}}, {"Obec"});
    Write(u"mapy/obce.dbf"_s, table);
    Write(u"mapy.old/obce.dbf"_s, table);
    Write(u"velke/obce.DBF"_s, table);
    Write(u"smisene/obce.Dbf"_s, table);
    struct SCase
    {
        QString name;
        bool opens;
    };
    // The expected failures need a file system that tells upper from lower case: obce.DBF is found
    // under neither name, while obce.Dbf is. The dot in mapy.old belongs to the folder and must
    // not be taken for the start of an extension, and a name ending in .shp leads to the .dbf
    // beside it.
    const std::vector<SCase> cases{
        {u"mapy/obce.dbf"_s, true},    {u"mapy/obce"_s, true},       {u"mapy.old/obce"_s, true},
        {u"smisene/obce.dbf"_s, true}, {u"velke/obce.dbf"_s, false}, {u"velke/obce"_s, false},
        {u"mapy/obce.shp"_s, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CDbf dbf;
        dbf.m_strFileName = m_folder.filePath(c.name);
        const QString failure = OpenFailure(dbf);
        EXPECT_EQ(failure.isEmpty(), c.opens);
        // The message quotes the name as it was set, with or without an extension.
        if (!c.opens)
            EXPECT_EQ(failure, u"Soubor '"_s + dbf.m_strFileName + u"' se nepodařilo otevřít !"_s);
        else
            EXPECT_EQ(dbf.GetFieldText(0, 0), "Obec");
    }
}

TEST_F(DbfTest, FailuresAndBuffering)
{
    // Records wider than the stream's buffer, so that every record read reaches the disk.
    const QString path =
        Write(u"f.dbf"_s, DbfBytes({{"NAZEV", 'C', 9000}}, {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}));
    CDbf dbf;
    dbf.m_strFileName = path;
    // The refused access must leave the table closed, because the same object is opened for
    // reading just below.
    dbf.m_strAccess = u"w"_s;
    EXPECT_EQ(OpenFailure(dbf), u"Pro soubor '"_s + path + u"' chybně nastaven přístup !"_s);
    dbf.m_strAccess = u"r"_s;
    dbf.Open();
    EXPECT_EQ(dbf.GetFieldIndex("NAZEV"), 0);
    EXPECT_EQ(dbf.GetFieldIndex("Nazev"), -1);
    // ADD_FAILURE is reached only when the call did not throw.
    try {
        dbf.GetFieldValue(0, "Nazev");
        ADD_FAILURE();
    } catch (const CMapException& e) {
        EXPECT_EQ(e.GetText(), u"Chyba na souboru '"_s + path + u"': atribut +'Nazev' neexistuje !"_s);
    }
    try {
        dbf.GetFieldText(0, 1);
        ADD_FAILURE();
    } catch (const CMapException& e) {
        EXPECT_EQ(e.GetText(), u"Chyba na souboru '"_s + path + u"': chybný index dbf pole !"_s);
    }

    // Record 5 stays buffered: a change on disk shows only once another record was read.
    EXPECT_EQ(dbf.GetFieldValue(5, "NAZEV"), "r5");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Skips the 65 header bytes, five records of 9000 bytes plus flag, and the flag of record 5:
    // 65 + 45005 + 1 = 45071, the first byte of its text.
    file.seek(32 + 32 + 1 + 5 * 9001 + 1);
    file.write("X5");
    file.close();
    EXPECT_EQ(dbf.GetFieldText(5, 0), "r5");
    EXPECT_EQ(dbf.GetFieldText(6, 0), "r6");
    EXPECT_EQ(dbf.GetFieldText(5, 0), "X5");

    // Open on an open table does nothing, whatever its name now says.
    dbf.m_strFileName = m_folder.filePath(u"chybi.dbf"_s);
    EXPECT_NO_THROW(dbf.Open());
    EXPECT_EQ(dbf.GetRecordCount(), 7);
    // Once the table is closed, Open uses the new name, and no such file was written.
    dbf.Close();
    EXPECT_FALSE(OpenFailure(dbf).isEmpty());
}

TEST_F(DbfTest, NeverReadsOutsideItsBuffers)
{
    // A field declared past the record's end gives the bytes inside it; a table whose records
    // end early fails to read them.
    CDbf dbf;
    // The fields need 15 bytes with the flag, but the record length is forced to 8. After the flag
    // and the 4 bytes of A, only 3 of the 10 declared for B remain.
    dbf.m_strFileName = Write(u"k.dbf"_s, DbfBytes({{"A", 'C', 4}, {"B", 'C', 10}}, {"abcdEFG"}, -1, 8));
    dbf.Open();
    EXPECT_EQ(dbf.GetFieldText(0, 0), "abcd");
    EXPECT_EQ(dbf.GetFieldText(0, 1), "EFG");

    QByteArray cut = DbfBytes({{"A", 'C', 4}}, {"abcd", "efgh"});
    // Header and two records of 5 bytes make 75; at 72, record 1 keeps just its flag and one
    // letter, although the header still counts two records. Record 0 is whole and must stay
    // readable.
    cut.chop(3);
    CDbf short_;
    short_.m_strFileName = Write(u"s.dbf"_s, cut);
    short_.Open();
    EXPECT_EQ(short_.GetFieldText(0, 0), "abcd");
    try {
        short_.GetFieldText(1, 0);
        ADD_FAILURE();
    } catch (const CMapException& e) {
        EXPECT_EQ(e.GetText(), u"Chyba na souboru '"_s + short_.m_strFileName + u"': fread() failed on Dbf file !"_s);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
