/*
 * Opens the sheet and the card of a measure and the sheet of a procedure on seeded rows and checks
 * what they show, save and look up. Open puts each form into m_frames, and the tests then drive it
 * through its controls and commands. Results are read back from a form opened later, from the
 * database or from the recorder of opened templates. Message boxes collect in m_boxes, so a test
 * empties them before the save it wants to judge.
 */
#include "codelists/RsTpOpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/abbreviations/ZkrCb.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpKlForm.h"
#include "measures/view/OpaKpSlozkaKlForm.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A measure "Evakuace MV" with its procedure; the measure's sheet has its legal norms and note,
// the procedure's sheet a note; the node knows the abbreviations HZS, MV, ZZS and a lower-case hzs.
class CatalogueSheetFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so the
        // seeding has to stop here by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // One arg() call replaces every %1, so all rows of a statement get the test's own node.
        // The rows go in from the referenced to the referring: texts, then the sheets that point
        // to them, then the measures.
        Db().ExecuteSQL(u"INSERT INTO Txt (nTxt, gTxt, nUzlu, DataTxt) VALUES (1, 'G-T-1', %1, 'Zakon 240/2000'), "
                        "(2, 'G-T-2', %1, 'Spoluprace s HZS'), (3, 'G-T-3', %1, 'Bez zkratek')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, IdeKatList, NazKatList, nTxtNormy, "
                        "nTxtPozn) VALUES (5, 'G-R-5', %1, 'K-1', 'Evakuace obyvatel', 1, 2), "
                        "(6, 'G-R-6', %1, NULL, NULL, NULL, 3)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nAnPrjRoz, JeKatList) VALUES "
                        "(10, 'G-AP-10', %1, 'O1', 'Evakuace MV', 5, 'A'), "
                        "(20, 'G-AP-20', %1, 'P1', 'Svoz', 6, 'N')"_s.arg(node));
        // A database from before the rule was held keeps the abbreviation in two capitals.
        Db().ExecuteSQL(u"DROP INDEX UX_Zkr_IdeZkr"_s);
        // The rows 1 and 4 differ only in case. A search that ignored case would return both for
        // the note "Spoluprace s HZS", which is how the abbreviation test notices it.
        Db().ExecuteSQL(
            u"INSERT INTO Zkr (nZkr, gZkr, nUzlu, IdeZkr, NazZkr) VALUES (1, 'G-Z-1', %1, 'HZS', 'Hasiči'), "
            "(2, 'G-Z-2', %1, 'MV', 'Ministerstvo vnitra'), (3, 'G-Z-3', %1, 'ZZS', 'Záchranka'), "
            "(4, 'G-Z-4', %1, 'hzs', 'Malými')"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurRes(0);
        Param().SetCurAnPrj(10);
    }
    void TearDown() override
    {
        // The recorder lies over the fixture's document manager, so it is removed before the base
        // class takes the fixture down.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    void RecordOpens() { m_recorder.emplace(); }
    // The measure form hands its measure to the context before it opens a sheet.
    template <typename Form> Form* Open(int templateId, long key)
    {
        // The context holds measure 10 even when the key is 20. Row 20 has no reference to measure
        // 10, so the heading "Evakuace MV" on the procedure's sheet can come only from here.
        Param().SetCurAnPrj(10);
        return OpenInFrame<CRsAnPrj>(m_frames, new Form, templateId, u"AnPrj.nAnPrj = %1"_s.arg(key));
    }
    // Gives the entries of a code combo. A missing control or one of another type gives the single
    // entry "?", so the caller's comparison fails instead of the test crashing.
    static QStringList Items(CZyrRecordView* form, int id)
    {
        auto* combo = dynamic_cast<CIdeZkrCb*>(form->GetControl(id));
        if (!combo)
            return {u"?"_s};
        // Emptied first, so that entries already in the combo cannot add to the counts and lists
        // the tests compare.
        combo->clear();
        combo->FillFromRecordset();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(CatalogueSheetFormTest, TheCodeCombosOfferExactlyTheirBuiltInCodesInByteOrderAndTheOthersTheRegister)
{
    auto* sheet = Open<COpaKpKlForm>(kTplOpaKpKlForm, 10);
    ASSERT_TRUE(sheet) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList authorities = Items(sheet, kSuKatList);
    EXPECT_EQ(authorities.size(), 53) << "no empty entry";
    EXPECT_FALSE(authorities.contains(u"HZS"_s)) << "no row of the register";
    // Windows-1250 bytes: upper case before lower case, every Č after the plain letters, Ú after Č; the blank of
    // "CBS " kept.
    EXPECT_EQ(authorities.first(), u"AČR"_s);
    // In Windows-1250 C is 0x43 and a is 0x61, so KCP precedes KaPS; Z is 0x5A, Č 0xC8 and Ú 0xDA,
    // so ZÚ precedes ČBÚ and ČTÚ precedes ÚZSI. A Czech collation would order several of these
    // pairs differently.
    EXPECT_LT(authorities.indexOf(u"KCP"_s), authorities.indexOf(u"KaPS"_s));
    EXPECT_LT(authorities.indexOf(u"ZÚ"_s), authorities.indexOf(u"ČBÚ"_s));
    EXPECT_LT(authorities.indexOf(u"ČTÚ"_s), authorities.indexOf(u"ÚZSI"_s));
    EXPECT_LT(authorities.indexOf(u"CBS "_s), authorities.indexOf(u"CS"_s));
    EXPECT_TRUE(Items(sheet, kSchvalKatList).contains(u"ZZS"_s)) << "the register's rows";

    auto* procedure = Open<COpaKpSlozkaKlForm>(kTplOpaKpSlozkaKlForm, 20);
    ASSERT_TRUE(procedure) << m_boxes.m_texts.join(u'|').toStdString();
    // Compared as a whole list, so an additional entry, an empty one or another order fails too.
    EXPECT_EQ(Items(procedure, kStavKatList), (QStringList{u"NS"_s, u"NSDH"_s, u"SN"_s, u"SOS"_s, u"SRN"_s, u"VS"_s}));
    EXPECT_TRUE(Items(procedure, kNarizKatList).contains(u"ZZS"_s));
    EXPECT_EQ(ZyrGetWindowText(procedure->GetControl(kNazAnPrjHlv)), u"Evakuace MV"_s);
    EXPECT_EQ(ZyrGetWindowText(procedure->GetControl(kNazAnPrj)), u"Svoz"_s);
}

// Both forms open on measure 10, whose sheet row 5 points to the texts 1 and 2. A norm text saved
// on the card therefore has to appear on the sheet opened afterwards.
TEST_P(CatalogueSheetFormTest, TheCardShowsTheSheetsTextsAndAChangeThereIsTheSheetsToo)
{
    auto* card = Open<COpaKpKoForm>(kTplOpaKpKoForm, 10);
    ASSERT_TRUE(card) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(ZyrGetWindowText(card->GetControl(kTxtNormy)), u"Zakon 240/2000"_s);
    EXPECT_EQ(ZyrGetWindowText(card->GetControl(kTxtPozn)), u"Spoluprace s HZS"_s);
    ASSERT_TRUE(ZyrSendCommand(card, kCmdBeginEdit));
    ZyrSetWindowText(card->GetControl(kTxtNormy), u"Zákon 241/2000"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(card, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();

    auto* sheet = Open<COpaKpKlForm>(kTplOpaKpKlForm, 10);
    ASSERT_TRUE(sheet) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(ZyrGetWindowText(sheet->GetControl(kTxtNormy)), u"Zákon 241/2000"_s);
    // The card's save must leave the catalogue number of the shared sheet row as it was.
    EXPECT_EQ(ZyrGetWindowText(sheet->GetControl(kIdeKatList)), u"K-1"_s);
}

// For measure 10 the name gives MV and the note gives HZS, while ZZS occurs in neither. The
// procedure's own texts, "Svoz" and "Bez zkratek", give nothing, although its sheet also displays
// "Evakuace MV" as the heading: the heading is not searched.
TEST_P(CatalogueSheetFormTest, AnAbbreviationIsFoundAsACaseSensitivePartOfTheTexts)
{
    RecordOpens();
    const struct
    {
        const char* name;
        long key;
        int templateId;
        QStringList found;
    } cases[] = {
        {"the measure's name and its sheet's note", 10, kTplOpaKpKlForm, {u"HZS"_s, u"MV"_s}},
        {"no abbreviation in the procedure's texts", 20, kTplOpaKpSlozkaKlForm, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_recorder->m_opened.clear();
        CZyrRecordView* form = c.templateId == kTplOpaKpKlForm
                                   ? static_cast<CZyrRecordView*>(Open<COpaKpKlForm>(c.templateId, c.key))
                                   : Open<COpaKpSlozkaKlForm>(c.templateId, c.key);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, kZkratky);
        // The list opens even when no abbreviation was found, so the second case also expects one
        // opening.
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplZkrList);
        // The recorded filter is run as a query instead of being compared as text. Its wording may
        // change, but it must stay a valid condition that selects no row when nothing was found.
        EXPECT_EQ(Rows(u"SELECT IdeZkr FROM Zkr WHERE %1 ORDER BY nZkr"_s.arg(m_recorder->m_opened[0].Filter())),
                  c.found);
    }
}

TEST_P(CatalogueSheetFormTest, APickedTypicalMeasureGivesTheNumberAndTheWholeDescription)
{
    // The description is the two name parts joined without a separator: "Evakuace obyva" and "tel"
    // give "Evakuace obyvatel". An empty second part adds nothing, not even a blank.
    const struct
    {
        QString first;
        QString second;
        QString description;
    } cases[] = {
        {u"Evakuace obyva"_s, u"tel"_s, u"Evakuace obyvatel"_s},
        {u"Varování"_s, QString(), u"Varování"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        auto* sheet = Open<COpaKpKlForm>(kTplOpaKpKlForm, 10);
        ASSERT_TRUE(sheet) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(sheet, kCmdBeginEdit));
        CRsTpOpa typical;
        typical.m_strIdeTpOpa = u"1.2.3"_s;
        typical.m_strNazTpOpa = c.first;
        typical.m_strNaz2TpOpa = c.second;
        // Hands over the picked row directly, as a record filled in memory, so neither a picker
        // nor a stored typical measure is needed. The form is already in edit mode, so the values
        // can be saved below.
        sheet->ExchangeSingleControl(kCmdPickTpOpa, &typical, false, nullptr);
        EXPECT_EQ(ZyrGetWindowText(sheet->GetControl(kOblKatList)), u"1.2.3"_s);
        EXPECT_EQ(ZyrGetWindowText(sheet->GetControl(kTxtPopReal)), c.description);
        m_boxes.m_texts.clear();
        ZyrSendCommand(sheet, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // The edited form closes before the measure is opened again, so the values checked next
        // come from the database. The sheet pointer must not be used after this.
        m_frames.clear();
        auto* saved = Open<COpaKpKlForm>(kTplOpaKpKlForm, 10);
        ASSERT_TRUE(saved);
        EXPECT_EQ(ZyrGetWindowText(saved->GetControl(kOblKatList)), u"1.2.3"_s);
        EXPECT_EQ(ZyrGetWindowText(saved->GetControl(kTxtPopReal)), c.description);
        m_frames.clear();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(CatalogueSheetFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
