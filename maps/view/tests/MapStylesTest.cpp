/*
 * Checks map styles and their icons on two levels: the CRsMapAtrib and CRsMapObr recordsets alone,
 * and the two style forms opened in a frame over them. The fixture stores styles and icons in two
 * nodes, so that the tests can tell which node's icon a style ends up with. Form tests send the
 * edit and save commands a user would give, then read the tables back with Rows, which joins a
 * row's columns with '|' and writes NULL as <NULL>. Messages gathered in m_boxes show whether a
 * save was refused.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrFontDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/styles/MapAtribForm.h"
#include "maps/view/styles/MapAtribPoziceForm.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A small PNG picture of the colour.
QByteArray PngBytes(Qt::GlobalColor colour)
{
    // Stored pictures are compared with a fresh call for the same colour, so one colour has to
    // give the same bytes each time.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, which is complete once save has returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The own node's icon 1 "Hasiči" (a red picture) and style 5 with it; another node's icons 2
// "Hasiči" and 3 "Policie" (blue) and its style 6 with icon 3.
class MapStylesTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base set-up can skip or fail without ending this method, and the inserts below need
        // the database it prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The chained arg calls fill the lowest placeholder first: %1 becomes the own node
        // wherever it stands, then %2 the other one. The differing BodX values 7, 0 and 3 later
        // tell which icon a style is linked to.
        Db().ExecuteSQL(u"INSERT INTO MapObr (nMapObr, gMapObr, NazMapObr, BodX, BodY, nUzlu) VALUES "
                        "(1, 'G-MO-1', 'Hasiči', 7, 15, %1), (2, 'G-MO-2', 'Hasiči', 0, 0, %2), "
                        "(3, 'G-MO-3', 'Policie', 3, 5, %1)"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
        // The pictures are saved as a form saves them, the icon of the other node only then handed over.
        SetPicture(1, PngBytes(Qt::red));
        SetPicture(3, PngBytes(Qt::blue));
        Db().ExecuteSQL(u"UPDATE MapObr SET nUzlu = %1 WHERE nMapObr = 3"_s.arg(m_nOtherNode));
        // Style 5 starts without an icon and style 6 with icon 3. No column has the same value in
        // both, so a value read from the wrong style shows up.
        Db().ExecuteSQL(u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, StylBodu, RozmerBodu, RozmerCary, "
                        "StylPlochy, StylUseku, KodBarvyHranice, JeNadpis, FontFaceName, FontSize, FontWeight, "
                        "FontKodBarvy, KodBarvyPozice, StylPozice, RozmerPozice, RozmerCaryPozice, nMapObr, nUzlu) "
                        "VALUES (5, 'G-MA-5', 255, 19, 7, 2, 1, 2, 0, 'A', 'Times New Roman', 8, 700, 255, 36095, 3, "
                        "15, 1, NULL, %1), (6, 'G-MA-6', 65280, 4, 9, 3, 0, 1, 255, 'N', 'Arial', 10, 400, 0, 0, 2, "
                        "12, 2, 3, %2)"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
        Param().SetCurNode(m_nOwnNode);
    }
    // Goes through the recordset because the picture is binary. A failed ASSERT ends this method
    // but not the SetUp that calls it.
    void SetPicture(long key, const QByteArray& bytes)
    {
        CRsMapObr icon;
        icon.InitializeWithoutLookups();
        icon.SetKeyFilter(key);
        ASSERT_TRUE(icon.Open());
        icon.Edit();
        icon.m_DataMapObr.SetData(bytes);
        // After SetData the field is marked as not null and as changed, so that Update has a value
        // to write.
        icon.SetFieldNull(&icon.m_DataMapObr, false);
        icon.SetFieldDirty(&icon.m_DataMapObr);
        ASSERT_TRUE(icon.Update());
        icon.Close();
    }
    // The filter names one style by its key, so the form stands on that row. Callers check the
    // result for null before they use it.
    template <class Form> Form* Open(int templateId, long key)
    {
        return OpenInFrame<CRsMapAtrib>(m_frames, new Form, templateId, u"MapAtrib.nMapAtrib = %1"_s.arg(key));
    }
    static QString Text(CZyrRecordView* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
    // Gives an empty list for a control that is not a combo box.
    static QStringList Items(CZyrRecordView* form, int id)
    {
        auto* combo = dynamic_cast<QComboBox*>(form->GetControl(id));
        return combo ? ComboItems(*combo) : QStringList();
    }
    static void Grab(QWidget* view, const QString& name)
    {
        // Pending events are handled first so that the picture shows the finished form. Nothing is
        // saved unless QELZYR_GRAB_DIR names a folder, which has to exist already.
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            view->window()->grab().save(folder + u"/"_s + name + u".png"_s);
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// A new style of a background file gets the default style, one of a data or resource layer none.
TEST_P(MapStylesTest, ANewStyleStartsWithTheDefaultsOnlyWhileTheyAreApplied)
{
    for (const bool apply : {true, false}) {
        SCOPED_TRACE(apply);
        CRsMapAtrib style;
        // AddNew starts the row that the defaults go into, so the switch is set ahead of it.
        style.SetApplyDefaults(apply);
        style.InitializeWithoutLookups();
        style.SetEmptyFilter();
        ASSERT_TRUE(style.Open());
        style.AddNew();
        ASSERT_TRUE(style.Update());
        // The key is taken while the recordset is open. The row is then read back with SQL, so the
        // check sees what was stored and not the fields in memory.
        const long key = style.GetKey();
        style.Close();
        // Zero and NULL are different results here: KodBarvy is 0 with the defaults applied and
        // NULL without them.
        EXPECT_EQ(Rows(u"SELECT KodBarvy, StylPlochy, StylUseku, StylBodu, RozmerBodu, RozmerCary, JeNadpis, "
                       "JeNadpisUniq, FontFaceName, FontSize, FontCharSet, FontKodBarvy, KodBarvyPozice "
                       "FROM MapAtrib WHERE nMapAtrib = %1"_s.arg(key)),
                  QStringList{apply ? u"0|1|0|0|5|1|A|A|Times New Roman|8|238|0|36095"_s
                                    : u"<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|"
                                      "<NULL>|<NULL>"_s});
    }
}

// A copied style takes every value; its icon is the own node's icon of the same name, or a copy of
// the icon made once in the own node.
TEST_P(MapStylesTest, ACopiedStyleLinksTheOwnIconOfTheNameOrCopiesItOnce)
{
    CRsMapAtrib source;
    source.InitializeWithoutLookups();
    source.SetKeyFilter(6);
    ASSERT_TRUE(source.Open());
    // Takes source by reference, so closing and reopening it changes what the next copy reads. The
    // outer join keeps a style without an icon in the result, with NULL in the icon's columns.
    const auto copy = [&] {
        CRsMapAtrib style;
        style.InitializeWithoutLookups();
        style.SetEmptyFilter();
        EXPECT_TRUE(style.Open());
        style.AddNew();
        style.CopyStyleFrom(source);
        EXPECT_TRUE(style.Update());
        const long key = style.GetKey();
        style.Close();
        return Rows(u"SELECT KodBarvy, StylBodu, RozmerBodu, StylUseku, KodBarvyHranice, JeNadpis, FontFaceName, "
                    "FontSize, RozmerPozice, RozmerCaryPozice, MapObr.NazMapObr, MapObr.BodX, MapObr.nUzlu "
                    "FROM MapAtrib LEFT OUTER JOIN MapObr ON MapObr.nMapObr = MapAtrib.nMapObr "
                    "WHERE nMapAtrib = %1"_s.arg(key));
    };
    // Icon 3 has no namesake in the own node, so it is copied there. Its name and BodX 3 come
    // along, while nUzlu becomes the own node.
    const QString copied = u"65280|4|9|1|255|N|Arial|10|12|2|Policie|3|%1"_s.arg(m_nOwnNode);
    EXPECT_EQ(copy(), QStringList{copied});
    EXPECT_EQ(copy(), QStringList{copied}) << "the icon copied before is linked";
    // The own node had one icon, "Hasiči", and gets one copy of "Policie", which makes 2. A new
    // copy for each style would make 3.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapObr WHERE nUzlu = %1"_s.arg(m_nOwnNode)), QStringList{u"2"_s});
    CRsMapObr icon;
    icon.InitializeWithoutLookups();
    icon.SetFilter(u"MapObr.NazMapObr = 'Policie' AND MapObr.nUzlu = %1"_s.arg(m_nOwnNode));
    ASSERT_TRUE(icon.Open());
    ASSERT_FALSE(icon.IsEOF());
    // The copied icon has the picture as well, not just the name and point.
    EXPECT_EQ(icon.m_DataMapObr.GetData(), PngBytes(Qt::blue));
    icon.Close();

    // The other node's "Hasiči" links the own node's, whatever the case of its name.
    Db().ExecuteSQL(u"UPDATE MapObr SET NazMapObr = 'HASIČI' WHERE nMapObr = 1"_s);
    // Style 6 now has icon 2, whose BodX is 0. The 7 expected below belongs to icon 1, which shows
    // that the copy links the own node's icon and not the one in the source.
    Db().ExecuteSQL(u"UPDATE MapAtrib SET nMapObr = 2 WHERE nMapAtrib = 6"_s);
    // The open recordset still holds the row read before the UPDATE, so it has to be opened again.
    source.Close();
    ASSERT_TRUE(source.Open());
    EXPECT_EQ(copy(), QStringList{u"65280|4|9|1|255|N|Arial|10|12|2|HASIČI|7|%1"_s.arg(m_nOwnNode)});
    // A style without an icon copies without one.
    Db().ExecuteSQL(u"UPDATE MapAtrib SET nMapObr = NULL WHERE nMapAtrib = 6"_s);
    source.Close();
    ASSERT_TRUE(source.Open());
    EXPECT_EQ(copy(), QStringList{u"65280|4|9|1|255|N|Arial|10|12|2|<NULL>|<NULL>|<NULL>"_s});
    // Three icons from the set-up and the one copy: neither the link by name nor the style without
    // an icon added a row.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapObr"_s), QStringList{u"4"_s});
    source.Close();
}

// A style edited with its icon joined keeps the icon: the joined row brings its picture along.
TEST_P(MapStylesTest, AStyleEditedWithItsJoinedIconKeepsIt)
{
    Db().ExecuteSQL(u"UPDATE MapAtrib SET nMapObr = 1 WHERE nMapAtrib = 5"_s);
    CRsMapAtrib style;
    style.Initialize();
    // The icon has to be marked as used before Open, which then reads its row together with the
    // style's.
    style.m_pMapObr->SetUsed();
    style.SetKeyFilter(5);
    ASSERT_TRUE(style.Open());
    ASSERT_FALSE(style.IsEOF());
    EXPECT_EQ(style.m_pMapObr->m_DataMapObr.GetData(), PngBytes(Qt::red));
    style.Edit();
    // Just the size changes, from 7 to 11; nMapObr has to stay 1 although the joined icon was
    // loaded too.
    style.m_nRozmerBodu = 11;
    ASSERT_TRUE(style.Update());
    style.Close();
    EXPECT_EQ(Rows(u"SELECT nMapObr, RozmerBodu FROM MapAtrib WHERE nMapAtrib = 5"_s), QStringList{u"1|11"_s});
}

// The style form shows the style's columns in its controls; choosing an icon shows its picture and
// the save writes the icon's key, never a picture.
TEST_P(MapStylesTest, TheStyleFormBindsItsColumnsAndLinksTheChosenIcon)
{
    auto* form = Open<CMapAtribForm>(kTplMapAtribForm, 5);
    ASSERT_NE(form, nullptr);
    // Style 5 is stored with StylBodu 19, StylUseku 2 and StylPlochy 1; the form shows the texts
    // of the matching entries instead of the numbers.
    EXPECT_EQ(Text(form, kStylBodu), u"*Bez vektoru, jen ikona*"_s);
    EXPECT_EQ(Text(form, kRozmerBodu), u"7"_s);
    EXPECT_EQ(Text(form, kRozmerCary), u"2"_s);
    EXPECT_EQ(Text(form, kStylUseku), u"Tečkovaná čára"_s);
    EXPECT_EQ(Text(form, kStylPlochy), u"Transparentní výplň"_s);
    EXPECT_EQ(Text(form, kCtrlFontName), u"Times New Roman"_s);
    EXPECT_EQ(Text(form, kNazMapObr), QString());
    EXPECT_TRUE(Items(form, kStylBodu).contains(u"*Bez vektoru, jen ikona*"_s));
    auto* picture = dynamic_cast<CZyrPictureCtrl*>(form->GetControl(kObrazek));
    ASSERT_NE(picture, nullptr);
    // No icon is linked yet, so the name and the picture are both empty.
    EXPECT_TRUE(picture->GetImage().isNull());

    // The icon count before the edit; a save that wrote the joined icon as a new row would raise
    // it.
    const QByteArray stored = Rows(u"SELECT COUNT(*) FROM MapObr"_s).join(u',').toUtf8();
    ZyrSendCommand(form, kCmdBeginEdit);
    UserChooses(form, kNazMapObr, u"Hasiči"_s);
    // The picture follows the choice at once, before anything is saved.
    EXPECT_EQ(picture->GetImage().pixelColor(0, 0), QColor(Qt::red));
    UserChooses(form, kStylUseku, u"Čárkovaná čára"_s);
    Grab(form, u"MapAtribForm"_s);
    ZyrSendCommand(form, kCmdSave);
    // Both nodes have an icon named "Hasiči"; the saved key 1 is the own node's, not 2. The chosen
    // line style is stored as 1 in place of the former 2.
    EXPECT_EQ(Rows(u"SELECT nMapObr, StylUseku FROM MapAtrib WHERE nMapAtrib = 5"_s), QStringList{u"1|1"_s})
        << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapObr"_s).join(u',').toUtf8(), stored);
    // The link is written to MapAtrib alone, so the icon keeps its point and its node.
    EXPECT_EQ(Rows(u"SELECT BodX, BodY, nUzlu FROM MapObr WHERE nMapObr = 1"_s),
              QStringList{u"7|15|%1"_s.arg(m_nOwnNode)});
}

// Sizes out of their ranges refuse the save with the range message; the edges are saved.
TEST_P(MapStylesTest, SizesOutsideTheirRangesRefuseTheSave)
{
    auto* form = Open<CMapAtribPoziceForm>(kTplMapAtribPoziceForm, 5);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kStylPozice), u"Kříž"_s);
    // This form leaves the icon-only entry out of its point styles, even though style 5 has that
    // value stored.
    EXPECT_FALSE(Items(form, kStylBodu).contains(u"*Bez vektoru, jen ikona*"_s));
    EXPECT_FALSE(Items(form, kStylPozice).contains(u"*Bez vektoru, jen ikona*"_s));
    EXPECT_TRUE(Items(form, kStylPozice).contains(u"Vykřičník"_s));
    Grab(form, u"MapAtribPoziceForm"_s);
    // The upper limit depends on the column: RozmerBodu takes 200, while 101 is already too much
    // for RozmerCary and RozmerCaryPozice. The lower limit is 1, so 0 is refused.
    const struct
    {
        int id;
        const char* column;
        const char* value;
        const char* refusal; // empty: saved
    } cases[] = {
        {kRozmerBodu, "RozmerBodu", "201", "Vložte prosím celé číslo mezi 1 a 200."},
        {kRozmerBodu, "RozmerBodu", "0", "Vložte prosím celé číslo mezi 1 a 200."},
        {kRozmerBodu, "RozmerBodu", "200", ""},
        {kRozmerCary, "RozmerCary", "101", "Vložte prosím celé číslo mezi 1 a 100."},
        {kRozmerPozice, "RozmerPozice", "0", "Vložte prosím celé číslo mezi 1 a 100."},
        {kRozmerPozice, "RozmerPozice", "100", ""},
        {kRozmerCaryPozice, "RozmerCaryPozice", "101", "Vložte prosím celé číslo mezi 1 a 100."},
        {kRozmerCaryPozice, "RozmerCaryPozice", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        m_boxes.m_texts.clear();
        // Read anew for each case, since saved values stay for the cases after it: RozmerBodu is 7
        // through the refused 201 and 0, then becomes 200.
        const QStringList before = Rows(u"SELECT %1 FROM MapAtrib WHERE nMapAtrib = 5"_s.arg(QLatin1String(c.column)));
        ZyrSendCommand(form, kCmdBeginEdit);
        TypeAndCommit(*form, c.id, QString::fromLatin1(c.value));
        ZyrSendCommand(form, kCmdSave);
        const QString refusal = QString::fromUtf8(c.refusal);
        // Compares the joined texts, so a refusal gives exactly one message and a successful save
        // gives none.
        EXPECT_EQ(Boxes(), refusal);
        EXPECT_EQ(Rows(u"SELECT %1 FROM MapAtrib WHERE nMapAtrib = 5"_s.arg(QLatin1String(c.column))),
                  refusal.isEmpty() ? QStringList{QString::fromLatin1(c.value)} : before);
        // A refused save can leave the edit open with the bad value in it; cancelling lets the
        // next case begin from the stored row.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// The label font goes to the dialog through its logical height and comes back at the size it had;
// a cancelled dialog changes nothing.
TEST_P(MapStylesTest, TheLabelFontButtonRoundTripsItsSize)
{
    // This recordset is never opened; its fields just carry values into and out of the two font
    // functions.
    CRsMapAtrib style;
    style.m_strFontFaceName = u"DejaVu Serif"_s;
    style.m_nFontSize = 8;
    style.m_nFontWeight = 700;
    style.m_nFontItalic = 1;
    style.m_nFontUnderline = 0;
    style.m_nFontStrikeOut = 0;
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to 11 pixels. On the way back 11 * 72 /
    // 96 = 8.25 has to be rounded to 8, or the size would not survive the round trip.
    const QFont font = CMapStyleForm::LabelFont(style, 96);
    EXPECT_EQ(qRound(font.pointSizeF() * 96 / 72), 11) << "8 points are 11 pixels at 96 dpi";
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    // Cleared so that the 8 checked below can only come from the font.
    style.m_nFontSize = 0;
    CMapStyleForm::TakeLabelFont(style, font, 96);
    EXPECT_EQ(style.m_nFontSize, 8);
    EXPECT_EQ(style.m_strFontFaceName, u"DejaVu Serif"_s);
    EXPECT_EQ(style.m_nFontWeight, 700);
    EXPECT_EQ(style.m_nFontItalic, 1);

    // A face the machine has, so that the dialog offers its bold style.
    Db().ExecuteSQL(u"UPDATE MapAtrib SET FontFaceName = 'DejaVu Serif' WHERE nMapAtrib = 5"_s);
    auto* form = Open<CMapAtribForm>(kTplMapAtribForm, 5);
    ASSERT_NE(form, nullptr);
    // The cancelled round comes first, while the form is still browsing, so that the state check
    // shows whether the dialog alone started an edit.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        // Queued before the command is sent, because the command waits in the dialog until it is
        // closed. The first visible font dialog among the top-level windows gets the answer.
        QTimer::singleShot(0, CaseObject(), [accept] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = dynamic_cast<CZyrFontDialog*>(window); dialog && dialog->isVisible()) {
                    if (accept)
                        dialog->accept();
                    else
                        dialog->reject();
                    return;
                }
            }
            ADD_FAILURE() << "no font dialog";
        });
        ZyrSendCommand(form, kCmdFont);
        // An accepted font puts the form into editing; a cancelled one leaves it browsing.
        EXPECT_EQ(form->GetState() != CZyrRecordView::kBrowse, accept);
        ZyrSendCommand(form, kCmdSave);
        // The same row is expected in both rounds: accepting the font unchanged must not alter its
        // size, weight or colour.
        EXPECT_EQ(Rows(u"SELECT FontFaceName, FontSize, FontWeight, FontKodBarvy FROM MapAtrib WHERE nMapAtrib = 5"_s),
                  QStringList{u"DejaVu Serif|8|700|255"_s});
    }
}

// The TEST_P cases above run only once their suite is instantiated with parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(MapStylesTest);

} // namespace ZYR_UNITY_ID
} // namespace
