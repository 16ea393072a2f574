/*
 * These tests run the deletes, copies, unique checks, defaults and list texts of plan documents
 * and their chapters against a real database. SetUp stores one document with its file, five
 * chapters and two texts, and each test then works through the recordset classes. Results are read
 * back with plain SQL by Rows, which gives one string a row with the columns joined by "|" and
 * NULL as "<NULL>". The deletes are also checked in ZyrDel, which gets a row for each deleted
 * record. Keys of the fixture are fixed numbers, while those of saved rows come from m_nKey or
 * GetKey.
 */
#include "framework/data/ZyrStrings.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/processors/RsZpr.h"

#include <QTemporaryFile>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A processor's document with a stored file and a chapter tree three levels below its root, the
// middle chapters with a text each.
class PlanDocumentTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Rows go in after the rows they refer to: organisation, processor, texts, file, document,
    // chapters. The chapters form the tree 60 > 61 > 62 > 63, with 64 as a second child of 60.
    // Text 80 hangs on 61 as its description and 81 on 62 as its comment, so both link columns are
    // covered.
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it has to be
        // asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Krajský úřad')"_s);
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', 1, 10, 'Odbor')"_s);
        Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (80, 'G-D-80', 1, 'Před'), "
             "(81, 'G-D-81', 1, 'Komentář')"_s);
        // The file's key is generated, so the file is stored before the document and its key is
        // put into the INSERT.
        m_nFile = StoreFile("%PDF-1.4 plan");
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp, nSoub) "
             "VALUES (50, 'G-K-50', 1, 30, 'Krizový plán', '1.0', %1)"_s.arg(m_nFile));
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nKpObjVys, PorKpObj, NazKpObj, nDocPopKpOb, "
             "nDocKomentar) VALUES (60, 'G-KO-60', 1, 50, NULL, NULL, 'Krizový plán', NULL, NULL), "
             "(61, 'G-KO-61', 1, 50, 60, 1, 'Úvod', 80, NULL), (62, 'G-KO-62', 1, 50, 61, 1, 'Účel', NULL, 81), "
             "(63, 'G-KO-63', 1, 50, 62, 1, 'Rozsah', NULL, NULL), (64, 'G-KO-64', 1, 50, 60, 2, 'Závěr', NULL, "
             "NULL)"_s);
    }

    // A stored file row with the content; its key.
    long StoreFile(const QByteArray& content)
    {
        // The temporary file is removed when this object goes out of scope, so the row must be
        // saved inside this function.
        QTemporaryFile file;
        EXPECT_TRUE(file.open());
        file.write(content);
        // Closing flushes the content to the disk before LoadFile reads the file by its name.
        file.close();
        EXPECT_TRUE(Save<CRsSoub>([&](CRsSoub& row) { EXPECT_TRUE(row.LoadFile(file.fileName(), true)); }));
        // Save leaves the new row's key in m_nKey, and the next Save overwrites it. Callers
        // therefore keep the returned value.
        return m_nKey;
    }

    // Key of the document's file. It is kept apart from m_nKey so that a test can store further
    // files and still find this one.
    long m_nFile = 0;
};

TEST_P(PlanDocumentTest, ADocumentGoesWithItsWholeChapterTreeTextsAndFileAndLeavesItsProcessor)
{
    // The empty list means that no answer is prepared, because this delete is expected to ask
    // nothing. "no exception" is the result of a delete that went through.
    EXPECT_EQ(DeleteAsList<CRsKp>(50, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKpObj FROM KpObj"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty());
    // The document refers to its processor, not the other way round, so processor 30 and its
    // organisation 10 must come out unchanged.
    EXPECT_EQ(Rows(u"SELECT NazZpr, nOrg FROM Zpr"_s), QStringList{u"Odbor|10"_s});
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org"_s), QStringList{u"Krajský úřad"_s});
    // The counts follow from the fixture: texts 80 and 81, document 50, chapters 60 to 64 and one
    // file. A chapter on the third level that was removed without its ZyrDel row would show here
    // as a count below 5.
    EXPECT_EQ(Rows(u"SELECT NazTabulky, COUNT(*) FROM ZyrDel GROUP BY NazTabulky ORDER BY NazTabulky"_s),
              (QStringList{u"Doc|2"_s, u"Kp|1"_s, u"KpObj|5"_s, u"Soub|1"_s}));
}

TEST_P(PlanDocumentTest, AChapterDeletedOnItsOwnTakesItsSubchaptersAndTheirTexts)
{
    // Chapter 61 is in the middle of the tree. Its delete has to go down through 62 to 63, yet
    // leave its parent 60 and its sibling 64 with their links intact.
    EXPECT_EQ(DeleteAsList<CRsKpObj>(61, {}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nKpObj, nKpObjVys FROM KpObj ORDER BY nKpObj"_s),
              (QStringList{u"60|<NULL>"_s, u"64|60"_s}));
    // Text 80 belongs to 61 itself and 81 to its subchapter 62, so an empty table shows that the
    // texts go on both levels.
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Soub"_s).size(), 1) << "the document's file stays";
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE NazTabulky = 'KpObj' ORDER BY gDel"_s),
              (QStringList{u"G-KO-61"_s, u"G-KO-62"_s, u"G-KO-63"_s}));
}

TEST_P(PlanDocumentTest, AProcessorDeletedAfterYesTakesItsDocumentWithTheTree)
{
    // Unlike the document's own delete, this one asks first, so one "yes" is prepared. It then has
    // to reach through document 50 to the chapters, the texts and the file, none of which refers
    // to the processor in the fixture.
    EXPECT_EQ(DeleteAsList<CRsZpr>(30, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nZpr FROM Zpr"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKpObj FROM KpObj"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty());
}

TEST_P(PlanDocumentTest, ACopiedChapterOwnsNewFileAndTextRowsThatItsDeleteTakesAlone)
{
    // The fixture's chapters have no file, so 61 gets one here. It then has both a file and a text
    // that the copy must duplicate.
    const long chapterFile = StoreFile("chapter file");
    Exec(u"UPDATE KpObj SET nSoub = %1 WHERE nKpObj = 61"_s.arg(chapterFile));
    CRsKpObj copies;
    copies.SetCopyMode(false);
    copies.SetKeyFilter(61);
    // The copy is made from the row the recordset stands on, so the test stops if chapter 61 was
    // not found.
    ASSERT_TRUE(copies.Open() && !copies.IsEOF());
    copies.AddNew();
    copies.LoadCopiedValues(false);
    // The target is set after LoadCopiedValues and before Update: document 50, parent 64 and a new
    // name. Chapter 64 has no subchapters yet, so with the order reset the copy becomes number 1
    // below it.
    copies.m_nDefaultKp = 50;
    copies.m_nCopyKpObjVys = 64;
    copies.m_bCopyResetOrder = true;
    copies.m_strCopyNazKpObj = u"Úvod (kopie)"_s;
    ASSERT_TRUE(copies.Update());
    // The key is read before Close, while the recordset still stands on the new row.
    const long copy = copies.GetKey();
    copies.Close();

    EXPECT_EQ(Rows(u"SELECT NazKpObj, nKpObjVys, PorKpObj, nDocKomentar FROM KpObj WHERE nKpObj = %1"_s.arg(copy)),
              QStringList{u"Úvod (kopie)|64|1|<NULL>"_s});
    const QStringList copied = Rows(u"SELECT nSoub, nDocPopKpOb, gKpObj FROM KpObj WHERE nKpObj = %1"_s.arg(copy));
    // The row is split by index below, so a missing one has to stop the test here.
    ASSERT_EQ(copied.size(), 1);
    const QStringList keys = copied[0].split(u'|');
    // The copy must not share the source's file, text or identifier. With a shared file or text
    // row, deleting one chapter would take the content of the other.
    EXPECT_NE(keys[0].toLong(), chapterFile);
    EXPECT_NE(keys[1].toLong(), 80);
    EXPECT_NE(keys[2], u"G-KO-61"_s);
    // Length and extension are compared between the two file rows, since the content was copied.
    // The version, order and name checked next are set anew.
    const QString fileRow = u"SELECT DelkaSoub, ExtSoub FROM Soub WHERE nSoub = %1"_s;
    EXPECT_EQ(Rows(fileRow.arg(keys[0])), Rows(fileRow.arg(chapterFile)));
    EXPECT_EQ(
        Rows(u"SELECT IdeVerSoub, PorVerSoub, CASE WHEN NazSoub = gSoub THEN 'A' END FROM Soub WHERE nSoub = %1"_s.arg(
            keys[0])),
        QStringList{u"1.00|1|A"_s})
        << "the copy starts as a new file named after itself";
    EXPECT_NE(Rows(u"SELECT gSoub FROM Soub WHERE nSoub = %1"_s.arg(keys[0])),
              Rows(u"SELECT gSoub FROM Soub WHERE nSoub = %1"_s.arg(chapterFile)));
    // The count goes from two to three: 80, 81 and the copy of 80. Text 81 belongs to subchapter
    // 62, which is not copied, and 61 has no comment of its own.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), QStringList{u"3"_s}) << "only the text the chapter has";
    // The content is read through the recordset, because equal lengths alone would not prove equal
    // bytes.
    CRsSoub file;
    file.InitializeWithoutLookups();
    file.SetKeyFilter(keys[0].toLong());
    ASSERT_TRUE(file.Open() && !file.IsEOF());
    EXPECT_EQ(file.m_DataSoub.GetData(), "chapter file");
    file.Close();

    // The copy's delete takes only the rows made for it. Both stored files, both fixture texts and
    // the links of chapter 61 are still there afterwards.
    EXPECT_EQ(DeleteAsList<CRsKpObj>(copy, {}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Soub ORDER BY nSoub"_s),
              (QStringList{QString::number(m_nFile), QString::number(chapterFile)}));
    EXPECT_EQ(Rows(u"SELECT nDoc FROM Doc ORDER BY nDoc"_s), (QStringList{u"80"_s, u"81"_s}));
    EXPECT_EQ(Rows(u"SELECT nSoub, nDocPopKpOb FROM KpObj WHERE nKpObj = 61"_s),
              QStringList{u"%1|80"_s.arg(chapterFile)});
}

TEST_P(PlanDocumentTest, TheNameAndVersionAreUniquePerOwnerWhileEmptyOnesAreNot)
{
    // Builds the function that Save uses to fill a row. It captures by value, since it runs after
    // this lambda has returned. The unique check is switched on explicitly for each row.
    const auto document = [](const QString& name, const QString& version, long processor) {
        return [=](CRsKp& row) {
            row.SetCheckUnique(true);
            row.m_nZpr = processor;
            row.m_strNazKp = name;
            row.m_strIdeVerKp = version;
        };
    };
    // Letter case does not make a name different: "krizový PLÁN" 1.0 collides with the fixture's
    // "Krizový plán" 1.0 of the same processor 30.
    EXPECT_FALSE(Save<CRsKp>(document(u"krizový PLÁN"_s, u"1.0"_s, 30)));
    // Only the first 20 characters are compared, so the details that the real message names
    // further on play no part.
    EXPECT_EQ(m_strError.left(20), ZyrFormatString(kStrDuplicateRecord, u"Kp"_s, QString()).left(20));
    // One differing part of the key is enough: first version 2.0 with the same processor, then
    // processor 31 with the same name and version.
    EXPECT_TRUE(Save<CRsKp>(document(u"Krizový plán"_s, u"2.0"_s, 30)));
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (31, 'G-Z-31', 1, 10, 'Jiný odbor')"_s);
    EXPECT_TRUE(Save<CRsKp>(document(u"Krizový plán"_s, u"1.0"_s, 31)));
    EXPECT_TRUE(Save<CRsKp>(document(QString(), QString(), 30)));
    EXPECT_TRUE(Save<CRsKp>(document(QString(), QString(), 30))) << "an alternative of empty texts takes no part";
}

TEST_P(PlanDocumentTest, ANewDocumentAndChapterStartWithTheirDefaults)
{
    CRsKp documents;
    documents.Initialize();
    // The default has to be set before AddNew, which copies it into the new record. The empty
    // filter opens the table without loading rows.
    documents.m_strDefaultNazKp = u"Nový plán"_s;
    documents.SetEmptyFilter();
    ASSERT_TRUE(documents.Open());
    documents.AddNew();
    EXPECT_EQ(documents.m_strNazKp, u"Nový plán"_s);
    EXPECT_EQ(documents.m_strIdeVerKp, QString());
    EXPECT_EQ(documents.m_nKodStavuKp, 0);
    // Nothing of this record is to be stored; only the values given by AddNew are of interest.
    documents.CancelUpdate();

    // The node identifier is set before the chapter is added, because the saved row is expected to
    // carry it in GidUzlu.
    Product().TestCore().TestParam().m_strOwnNodeGuid = u"G-UZEL-1"_s;
    CRsKpObj chapters;
    chapters.Initialize();
    chapters.m_nDefaultKp = 50;
    chapters.SetEmptyFilter();
    ASSERT_TRUE(chapters.Open());
    chapters.AddNew();
    chapters.m_nKpObjVys = 60;
    chapters.m_strNazKpObj = u"Přílohy"_s;
    ASSERT_TRUE(chapters.Update());
    m_nKey = chapters.GetKey();
    // The test itself gives only the document, the parent and the name. Processor 30 is that of
    // document 50, and the remaining values are defaults.
    EXPECT_EQ(Rows(u"SELECT nKp, nZpr, JeNovaSekce, Log015, Int001, Int002, Int003, TabSirka, GidUzlu FROM KpObj "
                   "WHERE nKpObj = %1"_s.arg(m_nKey)),
              QStringList{u"50|30|N|N|60|100|2|160|G-UZEL-1"_s});
}

TEST_P(PlanDocumentTest, AListShowsTheFileMarkOnlyWithAFileAndTheStateTextOnlyForAKnownState)
{
    // Together with document 50 the rows cover a known state with a file, a known state without
    // one, the unknown state 7 and NULL. The last two must both give an empty text.
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, KodStavuKp) VALUES (51, 'G-K-51', 1, 30, 'Cvičení', 3), "
         "(52, 'G-K-52', 1, 30, 'Neznámý stav', 7), (53, 'G-K-53', 1, 30, 'Bez stavu', NULL)"_s);
    Exec(u"UPDATE Kp SET KodStavuKp = 1 WHERE nKp = 50"_s);
    // The two marks are computed, not stored, so they are checked in both ways of reading. In bulk
    // mode the column list has to name nSoub and KodStavuKp, from which they are derived.
    for (const bool bulk : {true, false}) {
        SCOPED_TRACE(bulk ? "list" : "form");
        CRsKp documents;
        if (bulk)
            documents.SetMultiFetch(10, u"Kp.NazKp, Kp.nSoub, Kp.KodStavuKp"_s);
        documents.InitializeWithoutLookups();
        documents.InitStateTexts();
        documents.SetSort(u"Kp.nKp"_s);
        EXPECT_EQ(ListRows(documents, {u"varJeSoub"_s, u"varNazKodStavuKp"_s}),
                  (QStringList{u"A|Platná"_s, u"|Cvičná"_s, u"|"_s, u"|"_s}));
    }
    CRsKp states;
    // The state texts are filled only by InitStateTexts; without that call even the known state 1
    // gives an empty text.
    EXPECT_EQ(states.GetStateText(1), QString()) << "before the texts are filled";
    states.InitStateTexts();
    EXPECT_EQ(states.GetStateText(7), QString());
    EXPECT_EQ(states.FindStateByText(u"Archívní"_s), 2);
    // The search is case-sensitive, and 0 is its answer for a text it does not find.
    EXPECT_EQ(states.FindStateByText(u"archívní"_s), 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PlanDocumentTest);

} // namespace ZYR_UNITY_ID
} // namespace
