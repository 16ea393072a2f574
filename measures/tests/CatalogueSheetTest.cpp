/*
 * Checks catalogue sheets and their long texts against a test database: joining the text, copying,
 * saving empty texts, deleting and building the unique key. The fixture stores one sheet with two
 * texts, and its helpers open or copy sheets through the recordset, while plain SQL checks what
 * reached the tables. Each test relies on the fixture's keys: sheet 5 and texts 1 and 2.
 */
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/forms/RsTxt.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The sheet 5 with a number, a state and the long texts 1 (description) and 2 (note).
class CatalogueSheetTest : public RegisterRecordsetTest
{
protected:
    // The constructor runs before SetUp, so the flag is already set when the base prepares the
    // test.
    CatalogueSheetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base does not end this method by itself, so the inserts
        // must be held back here.
        if (IsSkipped() || HasFatalFailure())
            return;
        const long node = QelGetParam()->GetOwnNode();
        // Text 1 is the description and text 2 the note; the sheet's other three text links get no
        // value.
        Exec(u"INSERT INTO Txt (nTxt, gTxt, nUzlu, DataTxt) VALUES (1, 'T1', %1, 'Popis'), (2, 'T2', %1, 'Pozn')"_s.arg(
            node));
        Exec(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, IdeKatList, StavKatList, nTxtPopReal, nTxtPozn) "
             "VALUES (5, 'R5', %1, 'K-1', 'platný', 1, 2)"_s.arg(node));
    }
    // The sheet of the key with its five long texts read along.
    std::unique_ptr<CRsAnPrjRoz> OpenSheet(long key)
    {
        auto sheet = std::make_unique<CRsAnPrjRoz>(&ZyrDb());
        sheet->Initialize();
        // The texts are marked as used before the sheet is opened, so that they are read along
        // with it.
        for (CRsTxt* text : {sheet->m_pTxtPopReal.get(), sheet->m_pTxtNormy.get(), sheet->m_pTxtSilyProstr.get(),
                             sheet->m_pTxtNdMd.get(), sheet->m_pTxtPozn.get()})
            text->SetUsed();
        sheet->SetKeyFilter(key);
        EXPECT_TRUE(sheet->Open() && !sheet->IsEOF());
        return sheet;
    }
    // Returns the key of a new copy of sheet 5; every call starts again from the stored original.
    long CopySheet()
    {
        CRsAnPrjRoz sheet(&ZyrDb());
        sheet.InitializeWithoutLookups();
        sheet.SetKeyFilter(5);
        EXPECT_TRUE(sheet.Open() && !sheet.IsEOF());
        sheet.SetCopyMode(false);
        sheet.AddNew();
        sheet.LoadCopiedValues(false);
        EXPECT_TRUE(sheet.Update() && sheet.IsRowWritten());
        return sheet.GetKey();
    }
};

TEST_P(CatalogueSheetTest, TheJoinedTextTakesTheFilledTextsAndTheLongTextsReadWithTheSheet)
{
    // Each filled part is followed by a space, hence the one at the end; the three texts without a
    // link add nothing.
    EXPECT_EQ(OpenSheet(5)->CollectKatListText(), u"K-1 platný Popis Pozn "_s);
    CRsAnPrjRoz plain(&ZyrDb());
    plain.InitializeWithoutLookups();
    plain.SetKeyFilter(5);
    ASSERT_TRUE(plain.Open() && !plain.IsEOF());
    // Without lookups the long texts are not read, so only the number and state remain.
    EXPECT_EQ(plain.CollectKatListText(), u"K-1 platný "_s);
}

TEST_P(CatalogueSheetTest, CopiesOfASheetGetLongTextsOfTheirOwn)
{
    // Two copies are needed to show that they share texts neither with the original nor with each
    // other.
    const long first = CopySheet();
    const long second = CopySheet();
    const QStringList links = Rows(u"SELECT nTxtPopReal, nTxtPozn, nTxtNormy FROM AnPrjRoz WHERE nAnPrjRoz IN (%1, %2) "
                                   "ORDER BY nAnPrjRoz"_s.arg(first)
                                       .arg(second));
    ASSERT_EQ(links.size(), 2);
    // Starting with the original's keys 1 and 2, the set must take in four more keys, two from
    // each copy, without a repeat.
    QSet<QString> keys{u"1"_s, u"2"_s};
    for (const QString& row : links) {
        // The third column is a text that sheet 5 does not have, so the copy's link must stay
        // null.
        EXPECT_TRUE(row.endsWith(u"|<NULL>"_s)) << row.toStdString();
        for (const QString& key : row.split(u'|').mid(0, 2)) {
            EXPECT_FALSE(keys.contains(key)) << "shared text " << key.toStdString();
            keys.insert(key);
        }
    }
    EXPECT_EQ(OpenSheet(first)->CollectKatListText(), u"K-1 platný Popis Pozn "_s);
    // Changing the first copy's description must not show in the second, which a shared text row
    // would do.
    Exec(u"UPDATE Txt SET DataTxt = 'Jiný' WHERE nTxt = (SELECT nTxtPopReal FROM AnPrjRoz WHERE nAnPrjRoz = %1)"_s.arg(
        first));
    EXPECT_EQ(OpenSheet(second)->CollectKatListText(), u"K-1 platný Popis Pozn "_s);
    // A text that is gone leaves its link of the copy empty.
    EXPECT_EQ(CRsTxt::CopyRow(&ZyrDb(), 99), kPseudoNullLong);
}

TEST_P(CatalogueSheetTest, AnEmptyLongTextIsNeitherWrittenNorCopiedAsText)
{
    // A new sheet with a description and an empty note, both texts read and saved with it.
    CRsAnPrjRoz sheet(&ZyrDb());
    // The lookups are needed here because the sheet and its texts are saved together; those not
    // marked as used are removed before opening.
    sheet.Initialize();
    sheet.m_pTxtPopReal->SetUsed();
    sheet.m_pTxtPozn->SetUsed();
    sheet.RemoveUnusedLookups();
    // The recordset is opened only to add a row, so no existing sheet has to be read.
    sheet.SetEmptyFilter();
    ASSERT_TRUE(sheet.Open());
    sheet.AddNew();
    sheet.m_strNazKatList = u"Evakuace"_s;
    sheet.m_pTxtPopReal->m_DataTxt.SetData(QByteArray("Popis evakuace"));
    sheet.m_pTxtPozn->m_DataTxt.SetData(QByteArray());
    ASSERT_TRUE(sheet.Update() && sheet.IsRowWritten());
    const long key = sheet.GetKey();
    EXPECT_EQ(OpenSheet(key)->m_pTxtPopReal->GetDataTxt(), u"Popis evakuace"_s);
    // The empty note leaves a null link rather than a link to an empty text row.
    EXPECT_EQ(Rows(u"SELECT nTxtPozn FROM AnPrjRoz WHERE nAnPrjRoz = %1"_s.arg(key)), QStringList{u"<NULL>"_s});
    // Two texts come from the fixture and one is the new description; a written note would make it
    // 4.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Txt"_s), QStringList{u"3"_s});

    // A copy of a text row whose text is empty holds no text at all.
    Exec(u"INSERT INTO Txt (nTxt, gTxt, nUzlu, DataTxt) VALUES (7, 'T7', 1, '')"_s);
    const long copy = CRsTxt::CopyRow(&ZyrDb(), 7);
    ASSERT_NE(copy, kPseudoNullLong);
    EXPECT_NE(copy, 7);
    // The source holds an empty string, but the copy must hold null, though the copied row itself
    // exists.
    EXPECT_EQ(Rows(u"SELECT DataTxt FROM Txt WHERE nTxt = %1"_s.arg(copy)), QStringList{u"<NULL>"_s});
}

// Deletes sheet 5 through its own recordset.
class CTrDeleteSheet : public CZyrTransaction
{
public:
    // A sheet that cannot be opened or found makes the command fail, so the test cannot pass
    // without a deletion.
    bool Exec() override
    {
        CRsAnPrjRoz sheet(GetDatabase());
        sheet.InitForDelete();
        sheet.SetKeyFilter(5);
        if (!sheet.Open() || sheet.IsEOF())
            return false;
        sheet.Delete();
        return true;
    }
};

TEST_P(CatalogueSheetTest, ADeletedSheetTakesItsLongTexts)
{
    CTrDeleteSheet command;
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjRoz"_s), QStringList{u"0"_s});
    // The fixture's two texts belonged to sheet 5 alone, so none may remain.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Txt"_s), QStringList{u"0"_s});
}

TEST_P(CatalogueSheetTest, OnlyASheetWithContentHasAUniqueKey)
{
    CRsAnPrjRoz sheet(&ZyrDb());
    sheet.InitializeWithoutLookups();
    // The five text links are set to the null value, leaving the sheet without content even though
    // it gets an identifier below.
    sheet.m_nTxtPopReal = kPseudoNullLong;
    sheet.m_nTxtNormy = kPseudoNullLong;
    sheet.m_nTxtSilyProstr = kPseudoNullLong;
    sheet.m_nTxtNdMd = kPseudoNullLong;
    sheet.m_nTxtPozn = kPseudoNullLong;
    sheet.m_gAnPrjRoz = u"G-1"_s;
    // Clearing the condition first ensures that the empty result below is no leftover.
    sheet.SetUniqueCondition({});
    static_cast<CZyrRecordset&>(sheet).DefineUniqueKey();
    EXPECT_TRUE(sheet.GetUniqueCondition().isEmpty());
    // A name alone counts as content, so the same call now yields a condition on the identifier.
    sheet.m_strNazKatList = u"Evakuace"_s;
    static_cast<CZyrRecordset&>(sheet).DefineUniqueKey();
    EXPECT_TRUE(sheet.GetUniqueCondition().contains(u"gAnPrjRoz"_s)) << sheet.GetUniqueCondition().toStdString();
}

// The tests above are parameterised and run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(CatalogueSheetTest);

} // namespace ZYR_UNITY_ID
} // namespace
