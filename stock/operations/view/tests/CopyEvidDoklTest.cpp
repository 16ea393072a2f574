/*
 * Checks that copying a stock document, plainly or in reverse, writes the expected header, items,
 * links, texts and dates, and that a refused copy writes nothing. Copy runs the command with a
 * callback in place of the identifier dialog and records what the callback was asked. The reading
 * helpers then return the stored rows as texts with the columns joined by bars, which the tests
 * compare with values worked out from the rows of SetUp. The last test drives the two dialogs
 * directly, without the command.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/operations/view/EvidDoklCopyDialog.h"
#include "stock/operations/view/TrCopyEvidDokl.h"
#include "stock/view/StockControlIds.h"

#include <QDate>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Transfer 86 "007" (posted) takes resource 40 from store 50, group 60 into resource 41 of store
// 51, group 61 by items 87 (out) and 88 (in) and their link 89; its first item 83 (resource 42) is linked to
// item 96 of issue 95 "V'1", which has no texts. Receipt 97 is "008".
class CopyEvidDoklTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The refusal test gives this second node a document of its own, to show that an
        // identifier used by another node is not taken.
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, NazEvidSkladu) VALUES "
             "(50, 'G-ES-50', 1, 'A'), (51, 'G-ES-51', 1, 'B')"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
             "(60, 'G-IS-60', 1, 'G1'), (61, 'G-IS-61', 1, 'G2')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, "
             "nEvidInventSkup) VALUES (40, 'G-A-40', 1, 1, 'P1', 20, 50, 60), (41, 'G-A-41', 1, 1, 'P2', 20, 51, 61), "
             "(42, 'G-A-42', 1, 1, 'P3', 20, 50, 60)"_s);
        Exec(u"INSERT INTO EvidDoc (nEvidDoc, gEvidDoc, nUzlu) VALUES (90, 'G-D-90', 1)"_s);
        // The two sides of transfer 86 differ in each pair, 50/51, 60/61, A/N and ZA/ZB, so a pair
        // left unswapped in a reverse copy would show. The doubled apostrophe is SQL's way of
        // writing one, so document 95 is named V'1.
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
             "nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, JeOchr1, JeOchr2, ZkrMista, ZkrMista2, JeStavAkt, "
             "nEvidDocText, NazOrg1, DatEvidDokl) VALUES "
             "(86, 'G-ED-86', 1, 3, '007', 50, 51, 60, 61, 'A', 'N', 'ZA', 'ZB', 'A', 90, 'Hasiči', "
             "{ts '2020-05-01 10:00:00'}), "
             "(95, 'G-ED-95', 1, 1, 'V''1', 50, NULL, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(97, 'G-ED-97', 1, 0, '008', 50, NULL, 60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
        // Znam is 0 for an item that goes out and 1 for one that comes in: items 87 and 88 move a
        // quantity of 3 from resource 40 to resource 41. Item 83 has the lowest key and is
        // therefore listed first.
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(83, 'G-EP-83', 1, 86, 42, 0, 1), (87, 'G-EP-87', 1, 86, 40, 0, 3), (88, 'G-EP-88', 1, 86, 41, 1, 3), "
             "(96, 'G-EP-96', 1, 95, 40, 0, 2)"_s);
        // Link 84 leads out of document 86 to an item of document 95, while link 89 has both ends
        // inside 86. The copies are expected to carry over the second alone.
        Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
             "VALUES (84, 'G-EV-84', 1, 83, 96), (89, 'G-EV-89', 1, 87, 88)"_s);
    }
    // Runs the copy of the document, answering with the identifier (none: the proposal) or
    // cancelling; the new key, or 0 with the error in m_strError.
    long Copy(long source, bool reverse, const QString* identifier, bool answer = true)
    {
        CTrCopyEvidDokl command(
            source, nullptr,
            [&](bool asked, const QString& sourceIdentifier, int maxLength, QString& newIdentifier, QObject*) {
                m_bAskedReverse = asked;
                m_strAskedSource = sourceIdentifier;
                // The identifier comes in holding the proposal and goes out holding the answer, so
                // the proposal is saved before it is overwritten. A null identifier leaves the
                // proposal as the answer.
                m_strProposed = newIdentifier;
                m_nMaxLength = maxLength;
                if (identifier)
                    newIdentifier = *identifier;
                return answer;
            });
        if (reverse)
            command.SetReverse();
        command.SetQuiet();
        const bool ok = command.Execute();
        // Cleared on success, so an error from an earlier call in the same test does not linger.
        m_strError = ok ? QString() : command.GetErrorText();
        return ok ? command.GetNewKey() : 0;
    }
    QStringList Header(long key)
    {
        // The paired columns stand side by side, first side then second, so a swap can be read
        // straight from the text. A null column reads as <NULL>.
        return Rows(
            u"SELECT KodEvidDokl, IdeEvidDokl, nEvidSkladu, nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, "
            "JeOchr1, JeOchr2, ZkrMista, ZkrMista2, JeStavAkt, NazOrg1 FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(key));
    }
    // The items of the document by key: resource, direction, quantity.
    QStringList Items(long key)
    {
        // The cast makes the quantity read as 3 instead of a text with decimals, and the order by
        // key fixes the sequence that the tests compare.
        return Rows(
            u"SELECT nAnZdroje, Znam, CAST(Mno AS INTEGER) FROM EvidDoklPol WHERE nEvidDokl = %1 ORDER BY nEvidDoklPol"_s
                .arg(key));
    }
    // The links between the document's items as the resource and direction of each end.
    QStringList Links(long key)
    {
        // Both ends are joined, but just the starting end is limited to the document. A link that
        // led from the copy to a foreign item would thus appear as an additional row and fail the
        // comparison.
        return Rows(
            u"SELECT PolOd.nAnZdroje, PolOd.Znam, PolDo.nAnZdroje, PolDo.Znam FROM EvidDoklPolVaz V "
            "JOIN EvidDoklPol PolOd ON PolOd.nEvidDoklPol = V.nEvidDoklPolOd "
            "JOIN EvidDoklPol PolDo ON PolDo.nEvidDoklPol = V.nEvidDoklPolDo WHERE PolOd.nEvidDokl = %1"_s.arg(key));
    }
    // The three dates of the copy, which all are today at 00:00.
    QStringList Dates(long key)
    {
        return Rows(u"SELECT DatEvidDokl, Dat3, Dat4 FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(key));
    }

    // These four are set by the callback in Copy and keep their values until it is called again.
    bool m_bAskedReverse = false;
    QString m_strAskedSource;
    QString m_strProposed;
    int m_nMaxLength = 0;
};

TEST_P(CopyEvidDoklTest, TheReverseTransferTakesTheMaterialBackWithItsTextCopiedAndTheForeignLinkLeftOut)
{
    const long copy = Copy(86, true, nullptr);
    ASSERT_GT(copy, 0) << m_strError.toStdString();
    EXPECT_TRUE(m_bAskedReverse);
    EXPECT_EQ(m_strAskedSource, u"007"_s);
    // The proposal follows 007 within the transfers. Receipt 97 already has 008, but it is of
    // another kind and does not block it.
    EXPECT_EQ(m_strProposed, u"008"_s);
    EXPECT_GT(m_nMaxLength, 0);
    // Against the source's 50|51|60|61|A|N|ZA|ZB each pair has changed places. JeStavAkt is null
    // where the source has A, so the copy does not inherit the posted state, while the
    // organisation stays.
    EXPECT_EQ(Header(copy), QStringList({u"3|008|51|50|61|60|N|A|ZB|ZA|<NULL>|Hasiči"_s}));
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
    EXPECT_EQ(Dates(copy), QStringList({today + u'|' + today + u'|' + today}));
    // The text is a copy of its own; the source keeps its text.
    const QList<long> texts = Keys(u"SELECT nEvidDocText FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(copy));
    ASSERT_EQ(texts.size(), 1);
    // A key other than 90 shows that the text is not shared, and the next check shows that the new
    // key leads to a stored row.
    EXPECT_NE(texts.front(), 90);
    EXPECT_EQ(Keys(u"SELECT nEvidDoc FROM EvidDoc WHERE nEvidDoc = %1"_s.arg(texts.front())).size(), 1);
    // The source has directions 0, 0 and 1 for resources 42, 40 and 41; the reverse copy has 1, 1
    // and 0 with the quantities unchanged.
    EXPECT_EQ(Items(copy), QStringList({u"42|1|1"_s, u"40|1|3"_s, u"41|0|3"_s}));
    // From the item that leaves B to the item that enters A.
    EXPECT_EQ(Links(copy), QStringList({u"41|0|40|1"_s}));
    EXPECT_EQ(Header(86), QStringList({u"3|007|50|51|60|61|A|N|ZA|ZB|A|Hasiči"_s}));
}

TEST_P(CopyEvidDoklTest, APlainCopyKeepsTheSidesAndADocumentWithoutTextsGivesNoTexts)
{
    // The apostrophe checks that a typed identifier reaches the database unchanged.
    const QString identifier = u"P'2"_s;
    const long transfer = Copy(86, false, &identifier);
    ASSERT_GT(transfer, 0) << m_strError.toStdString();
    EXPECT_FALSE(m_bAskedReverse);
    // The sides stay as they are, but JeStavAkt is null here too, so a plain copy also starts
    // without the source's state.
    EXPECT_EQ(Header(transfer), QStringList({u"3|P'2|50|51|60|61|A|N|ZA|ZB|<NULL>|Hasiči"_s}));
    EXPECT_EQ(Items(transfer), QStringList({u"42|0|1"_s, u"40|0|3"_s, u"41|1|3"_s}));
    EXPECT_EQ(Links(transfer), QStringList({u"40|0|41|1"_s}));

    const QString issue = u"V2"_s;
    const long copy = Copy(95, false, &issue);
    ASSERT_GT(copy, 0) << m_strError.toStdString();
    // Both text keys stay null; no empty text is created for a source that has none.
    EXPECT_EQ(Rows(u"SELECT nEvidDocText, nEvidDocPozn FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(copy)),
              QStringList({u"<NULL>|<NULL>"_s}));
    EXPECT_EQ(Items(copy), QStringList({u"40|0|2"_s}));
}

TEST_P(CopyEvidDoklTest, TheSameOrATakenIdentifierOrANoIsRefusedAndNothingIsWritten)
{
    // Document 98 takes T'9 within the transfers of node 1. Document 99 is a transfer as well, but
    // of node 9002.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) VALUES "
         "(98, 'G-ED-98', 1, 3, 'T''9'), (99, 'G-ED-99', 9002, 3, 'CIZ')"_s);
    const QStringList before = Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s);
    struct Case
    {
        long source;
        const char16_t* identifier;
        bool answer;
        const char16_t* error;
    };
    // In turn: the source's own identifier, a taken one, a cancelled question and a source key
    // that does not exist. X is not in use, so the last two cases fail for their own reason and
    // not over the identifier.
    const Case cases[] = {
        {86, u"007", true, u"Nebyl změněn identifikátor evidenčního dokladu !"},
        {86, u"T'9", true, u"Evidenční doklad s identifikátorem 'T'9' již existuje !"},
        {86, u"X", false, u"Kopírování bylo zrušeno !"},
        {12345, u"X", true, u"Nepodařilo se nalézt evidenční doklad pro kopírování !"},
    };
    for (const Case& c : cases) {
        const QString identifier = QString::fromUtf16(c.identifier);
        EXPECT_EQ(Copy(c.source, false, &identifier, c.answer), 0) << identifier.toStdString();
        // The end alone is compared, so a text that the command puts in front of the message does
        // not matter.
        EXPECT_TRUE(m_strError.endsWith(QString::fromUtf16(c.error))) << m_strError.toStdString();
    }
    // Compared once after all four refusals: a document written by one of them would add a key to
    // the list.
    EXPECT_EQ(Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s), before);
    // Another kind's identifier, and another node's, are free.
    for (const char16_t* free : {u"008", u"CIZ"}) {
        const QString identifier = QString::fromUtf16(free);
        // 008 belongs to receipt 97, which is of another kind, and CIZ to document 99 of node
        // 9002, so both copies must succeed.
        EXPECT_GT(Copy(86, false, &identifier), 0) << m_strError.toStdString();
    }
}

TEST_P(CopyEvidDoklTest, TheDialogsShowTheSourceAndTakeTheTypedIdentifier)
{
    CEvidDoklReverseCopyDialog reverse(u"007"_s, u"008"_s, 5);
    reverse.show();
    GrabWindow(reverse, u"EvidDoklReverseCopyDialog"_s);
    CEvidDoklCopyDialog copy(u"007"_s, u"008"_s, 5);
    copy.show();
    GrabWindow(copy, u"EvidDoklCopyDialog"_s);
    EXPECT_EQ(reverse.windowTitle(), u"Vytvoření zpětné převodky"_s);
    EXPECT_EQ(copy.windowTitle(), u"Kopírování zdroje věcného prostředku"_s);
    // The edit is found by its object name, which is the control id written as a number.
    auto* edit = copy.findChild<QLineEdit*>(QString::number(kNovyIdeEvidDokl));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), u"008"_s);
    EXPECT_EQ(edit->maxLength(), 5);
    edit->setText(u"009"_s);
    // The typed text reaches m_strNewIdentifier through accept, so the dialog need not run modally
    // here.
    copy.accept();
    EXPECT_EQ(copy.m_strNewIdentifier, u"009"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(CopyEvidDoklTest);

} // namespace ZYR_UNITY_ID
} // namespace
