/*
 * Checks that the compound file reader returns a workbook's stream from a whole file and refuses
 * damaged ones with an exact reason and byte position. Corpus files are the base: Word reads their
 * header and directory fields, assertions pin the values that the later edits rely on, and
 * WithWord makes the changed copies. One loop then runs every row of the table against
 * CZyrCompoundFile::Stream. The offsets and sector numbers belong to these very files, so
 * exchanging one means working out its rows again.
 */
#include "framework/document/ZyrCompoundFile.h"

#include "framework/document/testkit/PackageFiles.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Cutting the last section off __FILE__ leaves the tests folder, and three steps up from there
// lies the folder that holds fuzz. The sources must still be at the path they were compiled from.
const QString kCorpus =
    QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/../../../fuzz/excel/xls-corpus/");

// The little-endian number of the bytes at the position.
quint32 Word(const QByteArray& bytes, qsizetype at, int size = 4)
{
    // The cast through quint8 keeps a byte above 0x7F from spreading its sign over the higher
    // bytes. The bytes 0A 00 read with size 2 give 10. The caller must see to it that the position
    // plus the size lies inside the bytes.
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value |= quint32(quint8(bytes[at + i])) << (8 * i);
    return value;
}

// Takes the bytes by value, so the caller's file stays unchanged and the next row starts from it
// again. Only the lowest bytes of the value are written, as many as the size says.
QByteArray WithWord(QByteArray bytes, qsizetype at, quint32 value, int size = 4)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i));
    return bytes;
}

// The container is read from bytes on the heap, as a fuzz target hands them over, so that a read past
// their end is a memory error of the instrumented build and not the zero padding of a mapped file.
TEST(ZyrCompoundFileTest, AContainerCutInsideItsSectorsIsRefusedWithoutAReadPastItsBytes)
{
    const QByteArray saved = ReadAll(kCorpus + QStringLiteral("libreoffice-rows.xls"));
    ASSERT_FALSE(saved.isEmpty());
    // The uncut file has to be read successfully first, so that the refusals of its shortened
    // copies can be put down to the cut.
    const CByteRead<QByteArray> whole = CZyrCompoundFile::Stream(saved, {QStringLiteral("workbook")});
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->size(), 28000);
    EXPECT_TRUE(whole->startsWith(QByteArray::fromHex("0908")));

    // A file the office suite saved, whose directory's first sector holds the root's entry and the workbook's.
    const QByteArray cells = ReadAll(kCorpus + QStringLiteral("cells.xls"));
    ASSERT_FALSE(cells.isEmpty());
    // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512. The positions
    // expected below follow the same sum: sector 60 gives 61 * 512 = 31232 and sector 117 gives
    // 118 * 512 = 60416.
    const qsizetype root = (qsizetype(Word(cells, 0x30)) + 1) * 512;
    const qsizetype workbook = root + 128;
    // Directory entries are 128 bytes long, so the second one follows the root directly. This
    // confirms that the edits at workbook + offset hit the entry they mean.
    ASSERT_EQ(Word(cells, workbook, 2), u'W');
    // The workbook is a small stream, kept in the root's mini stream of 37 sectors of 64 bytes.
    ASSERT_LT(Word(cells, workbook + 0x78), 4096u);
    // The row that moves the small stream's start to sector 40 depends on this size: 40 * 64 =
    // 2560 already lies past 2368.
    ASSERT_EQ(Word(cells, root + 0x78), 2368u);
    // A file whose 110 allocation sectors are named by the header (109) and one sector of the list after it.
    const QByteArray listed = ReadAll(kCorpus + QStringLiteral("cut-last-difat-sector.xls"));
    ASSERT_EQ(Word(listed, 0x2C), 110u);
    ASSERT_EQ(Word(listed, 0x48), 1u);
    // Most rows change one field of a readable file, so that a single rule is broken. Name lengths
    // count bytes of UTF-16 with the closing null: 'Workbook' takes 18 and its null stands at byte
    // 16, while 66 exceeds the field of 64, 17 splits a character and 0 leaves no name.
    const struct
    {
        const char* name;
        QByteArray bytes;
        // Compared word for word, so a reworded message of the reader has to be changed here too.
        QString reason;
        // Not always the byte that was changed: the three size rules share 0x1E, and both counts
        // of the allocation table are reported at 0x2C.
        qint64 position;
    } refused[] = {
        // The list of allocation sectors goes on in the last sector, which the file holds only a part of.
        {"the last sector of the allocation list cut", ReadAll(kCorpus + QStringLiteral("cut-last-difat-sector.xls")),
         u"sektor 117 leží za koncem souboru"_s, 60416},
        {"the stream's last sector cut", saved.left(saved.size() - 1000), u"sektor 60 leží za koncem souboru"_s, 31232},
        {"the header cut", saved.left(300), u"soubor je kratší než hlavička složeného souboru"_s, 0},
        {"a signature of another format", WithWord(cells, 0, 0x04034B50), u"soubor nemá podpis složeného souboru"_s, 0},
        {"more allocation sectors than the file has", WithWord(cells, 0x2C, 1000),
         u"hlavička udává více sektorů tabulky přidělení, než soubor má"_s, 0x2C},
        {"more sectors of the allocation list than the file has", WithWord(cells, 0x48, 1000),
         u"hlavička udává více sektorů tabulky přidělení, než soubor má"_s, 0x2C},
        {"sectors of another size", WithWord(cells, 0x1E, 10, 2),
         u"hlavička udává velikosti sektorů, které formát nezná"_s, 0x1E},
        {"small streams' sectors of another size", WithWord(cells, 0x20, 7, 2),
         u"hlavička udává velikosti sektorů, které formát nezná"_s, 0x1E},
        {"another bound of the small streams", WithWord(cells, 0x38, 2048),
         u"hlavička udává velikosti sektorů, které formát nezná"_s, 0x1E},
        {"the allocation list starting past the file's end", WithWord(listed, 0x44, 118),
         u"seznam sektorů tabulky přidělení ukazuje za konec souboru"_s, 0x44},
        {"an allocation list shorter than the header says", WithWord(listed, 0x48, 0),
         u"seznam sektorů tabulky přidělení je kratší, než hlavička udává"_s, 0x2C},
        {"a directory of no sector", WithWord(cells, 0x30, 0xFFFFFFFE), u"adresář nemá ani jednu položku"_s, 0x30},
        {"a first entry that is not the root", WithWord(cells, root + 0x42, 2, 1),
         u"položka adresáře 0 je neznámého druhu"_s, root + 0x42},
        {"a name longer than its field", WithWord(cells, workbook + 0x40, 66, 2),
         u"délka názvu položky adresáře 1 neodpovídá jejímu poli"_s, workbook + 0x40},
        {"a stream without a name", WithWord(cells, workbook + 0x40, 0, 2),
         u"délka názvu položky adresáře 1 neodpovídá jejímu poli"_s, workbook + 0x40},
        {"a root stream longer than the file", WithWord(cells, root + 0x78, 0x7FFFFFFF),
         u"kořenový proud je podle adresáře delší než soubor"_s, root + 0x78},
        {"a small stream past the root's mini stream", WithWord(cells, workbook + 0x74, 40),
         u"malý proud leží za koncem kořenového proudu"_s, workbook + 0x74},
        {"an allocation sector past the file's end", WithWord(cells, 0x4C, 11),
         u"sektor tabulky přidělení leží za koncem souboru"_s, 0x4C},
        {"more small streams' sectors than the file has", WithWord(cells, 0x40, 1000),
         u"hlavička udává více sektorů malých proudů, než soubor má"_s, 0x40},
        {"a directory that starts outside the allocation table", WithWord(cells, 0x30, 5000),
         u"řetěz sektorů ukazuje mimo tabulku přidělení"_s, 0x30},
        {"an entry of an unknown kind", WithWord(cells, workbook + 0x42, 7, 1),
         u"položka adresáře 1 je neznámého druhu"_s, workbook + 0x42},
        {"a name length of an odd count of bytes", WithWord(cells, workbook + 0x40, 17, 2),
         u"délka názvu položky adresáře 1 neodpovídá jejímu poli"_s, workbook + 0x40},
        {"a name without its null character", WithWord(cells, workbook + 16, u'x', 2),
         u"název položky adresáře 1 nekončí nulovým znakem"_s, workbook + 16},
        {"a stream longer than the file", WithWord(cells, workbook + 0x78, 0x7FFFFFFF),
         u"proud 'Workbook' je podle adresáře delší než soubor"_s, workbook + 0x78},
        {"a small stream that starts outside its table", WithWord(cells, workbook + 0x74, 60000),
         u"řetěz malého proudu ukazuje mimo jeho tabulku přidělení"_s, workbook + 0x74},
        {"no workbook stream", WithWord(cells, workbook, u'V', 2), u"soubor neobsahuje proud 'Workbook'"_s, 0},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // ReadAll returns nothing for a file it cannot open; without this stop such a row would be
        // tested on empty bytes.
        ASSERT_GT(c.bytes.size(), 0);
        // Building from pointer and length copies the bytes into an allocation of their own, where
        // a plain QByteArray copy would share the existing one.
        const QByteArray heap(c.bytes.constData(), c.bytes.size());
        const CByteRead<QByteArray> stream = CZyrCompoundFile::Stream(heap, {QStringLiteral("Workbook")});
        // Stops the test at a row that is accepted, since there is no refusal to look into then.
        // The two checks after it go on when they fail, so a wrong reason and a wrong position
        // both show.
        ASSERT_FALSE(stream);
        EXPECT_EQ(stream.Refusal().reason, c.reason);
        EXPECT_EQ(stream.Refusal().position, c.position);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
