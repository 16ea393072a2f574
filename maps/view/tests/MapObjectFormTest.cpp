/*
 * Drives the map object forms and lists through their controls and commands, against a test
 * database, and checks the messages shown, the rows stored and the views requested. The fixture
 * sets the context node and answers questions with Yes; its helpers open a form, type into it,
 * send a command and return the messages as one string. A test prepares rows by SQL or fills in a
 * new form, acts as a user would, and reads the tables back, so a refusal has to leave the
 * database unchanged as well as show its text. Where a command opens another view, a recorder
 * installed beforehand captures the request with its filter and context.
 */
#include "codelists/RsObr.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/PngBytes.h"
#include "mapengine/coordinates/GeoPoint.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/RsShpQel.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/objects/ShpForm.h"
#include "maps/view/objects/ShpKindList.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "risk/testkit/RiskTestProgress.h"
#include "risk/view/threats/WizMapOsoby.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Message boxes do not wait for a user here: m_boxes gathers their texts in m_texts and replies
// with m_answer. The texts accumulate until cleared, so whoever compares them clears the list
// before acting.
class MapObjectFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that call only. Without
        // this check the lines below would go on with a fixture that is not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        // With Yes as the answer a confirmed deletion goes through, and its question can still be
        // read from m_texts afterwards.
        m_boxes.m_answer = EZyrAnswer::Yes;
    }
    void TearDown() override
    {
        // The recorder sits over the base fixture's document manager, so it has to go before the
        // base tears that down.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // Must be called before the command whose view is to be captured. A repeated call destroys the
    // former recorder before building the next, so the requests recorded earlier are dropped.
    void RecordOpenedViews() { m_recorder.emplace(); }
    // The form's save moves the context node to the record's; each form opens on the own node.
    CShpForm* OpenNew()
    {
        Param().SetCurNode(m_nOwnNode);
        // The filter 1 = 0 matches no record, so the form opens without one. It may already be in
        // the new state then; kCmdNew is sent only when it is not.
        auto* form = OpenInFrame<CRsShpQel>(m_frames, new CShpFormAdd, kTplShpFormAdd, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form;
    }
    // Opens a stored object by its key; for 7 the filter reads Shp.nShp = 7. The row has to be
    // inserted before the call.
    CShpForm* OpenObject(long key)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsShpQel>(m_frames, new CShpForm, kTplShpForm, u"Shp.nShp = %1"_s.arg(key));
    }
    static QString Text(CShpForm* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    }
    // Replaces the field's text as a user does: select all, erase, type.
    static void Retype(CShpForm* form, int id, const QString& text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        // A fatal assertion leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(edit, nullptr) << id;
        // With the whole text selected a single Backspace erases it. An empty replacement then
        // sends no further keys, so the field stays empty.
        edit->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(edit, &erase);
        for (const QChar c : text) {
            // The line edit inserts the text carried by the event, so key code 0 is enough for
            // digits, letters and the minus sign. One event for each character lets the field
            // react to every keystroke.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
    // Saves the form; the messages shown.
    QString Save(CShpForm* form)
    {
        // Clearing first limits the result to what this save shows. An empty string means that it
        // showed nothing, which the tests take as a save without objection.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // What the save posts for afterwards, as the event loop would run it.
        QCoreApplication::sendPostedEvents();
        return m_boxes.m_texts.join(u'|');
    }
    // Works as Save does but leaves posted events waiting, so a caller that depends on deferred
    // work has to run the event loop itself.
    QString Command(CShpForm* form, int id)
    {
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, id);
        return m_boxes.m_texts.join(u'|');
    }
    // Gives one "X|Y" string for each vertex in the table, whatever object it belongs to. Its size
    // is an object's vertex count only while the test stores a single object.
    QStringList Vertices() { return Rows(u"SELECT X, Y FROM ShpObjData ORDER BY nShpObjData"_s); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// One position as typed into the form. An empty string leaves its field blank, which is how the
// half-entered cases are made.
struct PositionCase
{
    const char* name;
    QString x, y;
    // Degrees, minutes and seconds, in this order; the test pairs them by index with the control
    // ids.
    QString latitude[3], longitude[3];
    const char* message; // a part of the refusal, nullptr when the point is saved
};

// A point is entered in S-JTSK or in WGS-84 degrees; the save stores the S-JTSK vertex, ticks the
// flag and shows both systems. A half-entered or out-of-range position is refused with nothing stored.
TEST_P(MapObjectFormTest, APointIsStoredFromEitherSystemAndAHalfPositionIsRefused)
{
    // The accepted cases come first, so each refused one must find exactly three objects stored.
    // Sixty seconds are accepted and carry over, 50° 5' 60" being 50° 6' 0", while sixty minutes
    // are refused.
    const PositionCase cases[] = {
        {"S-JTSK", u"-743000"_s, u"-1043000"_s, {}, {}, nullptr},
        {"WGS-84", {}, {}, {u"50"_s, u"5"_s, u"0"_s}, {u"14"_s, u"25"_s, u"0"_s}, nullptr},
        {"seconds 60", {}, {}, {u"50"_s, u"5"_s, u"60"_s}, {u"14"_s, u"25"_s, {}}, nullptr},
        {"X only", u"-743000"_s, {}, {}, {}, "Pokud je vyplněna jedna S-JTSK souřadnice, musí být vyplněna i druhá !"},
        {"latitude only",
         {},
         {},
         {u"50"_s, {}, {}},
         {},
         "Pokud je vyplněna jedna WGS-84 souřadnice, musí být vyplněna i druhá !"},
        {"latitude 91", {}, {}, {u"91"_s, {}, {}}, {u"14"_s, {}, {}}, "90"},
        {"minutes 60", {}, {}, {u"50"_s, u"60"_s, {}}, {u"14"_s, {}, {}}, "59"},
    };
    int saved = 0;
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CShpForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        auto* kind = dynamic_cast<QComboBox*>(form->GetControl(kKodMapObj));
        ASSERT_NE(kind, nullptr);
        // Index 0 is the point kind, the one that shows the coordinate fields; without a kind the
        // save would be refused for another reason than the position.
        kind->setCurrentIndex(0);
        ::Type(*form, kNazShp, u"Bod "_s + QString::fromUtf8(c.name));
        ::Type(*form, kX, c.x);
        ::Type(*form, kY, c.y);
        const int latitude[] = {kSirkaStupne, kSirkaMinuty, kSirkaVteriny};
        const int longitude[] = {kDelkaStupne, kDelkaMinuty, kDelkaVteriny};
        for (int i = 0; i < 3; ++i) {
            ::Type(*form, latitude[i], c.latitude[i]);
            ::Type(*form, longitude[i], c.longitude[i]);
        }
        const QString shown = Save(form);
        if (c.message) {
            // Only a part of the message is compared: the range cases look for the limit named in
            // it, 90 for the degrees of latitude and 59 for the minutes.
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.toStdString();
            // Refused cases do not raise the counter, so an object written in spite of the message
            // shows up as one row too many.
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp"_s), QStringList{QString::number(saved)});
            continue;
        }
        ++saved;
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        // The name carries the case's own text, for example 'Bod S-JTSK', so the query finds this
        // case's object among those saved before it. The joins give one row for each vertex, and a
        // point must have exactly one.
        const QStringList stored = Rows(u"SELECT Shp.JeXY, ShpObj.KodShpObj, ShpObjData.X, ShpObjData.Y FROM Shp, "
                                        "ShpObj, ShpObjData WHERE ShpObj.nShp = Shp.nShp AND ShpObjData.nShpObj = "
                                        "ShpObj.nShpObj AND Shp.NazShp = 'Bod %1'"_s.arg(QString::fromUtf8(c.name)));
        ASSERT_EQ(stored.size(), 1);
        // Rows joins the columns with a bar, so the parts are JeXY, KodShpObj, X and Y, in the
        // order of the SELECT.
        const QStringList parts = stored[0].split(u'|');
        EXPECT_EQ(parts[0], u"A"_s);
        EXPECT_EQ(parts[1], u"3"_s);
        if (!c.x.isEmpty()) {
            EXPECT_DOUBLE_EQ(parts[2].toDouble(), c.x.toDouble());
            EXPECT_DOUBLE_EQ(parts[3].toDouble(), c.y.toDouble());
            // The degrees of the position are shown after the save.
            EXPECT_EQ(Text(form, kSirkaStupne), u"50"_s);
            EXPECT_EQ(Text(form, kDelkaStupne), u"14"_s);
        } else {
            // The expected vertex is worked out from the typed degrees, apart from the form. Blank
            // minutes or seconds convert to 0, so they count as zero here.
            CGpsDms north{.Degrees = c.latitude[0].toInt(),
                          .Minutes = c.latitude[1].toInt(),
                          .Seconds = c.latitude[2].toDouble(),
                          .IsNull = 0};
            CGpsDms east{.Degrees = c.longitude[0].toInt(),
                         .Minutes = c.longitude[1].toInt(),
                         .Seconds = c.longitude[2].toDouble(),
                         .IsNull = 0};
            CGeoPoint position;
            position.SetFromDms(north, east);
            const SSjtskPoint grid = CSjtskConverter().Wgs84ToSjtsk(position);
            // The stored axes are swapped and negated against the converter's: X is minus grid.Y
            // and Y is minus grid.X. A grid point with Y 743000 and X 1043000 is stored as
            // -743000, -1043000.
            EXPECT_NEAR(parts[2].toDouble(), -grid.Y, 0.01);
            EXPECT_NEAR(parts[3].toDouble(), -grid.X, 0.01);
            // Prague lies about 743 km west and 1043 km south of the grid's origin.
            EXPECT_NEAR(parts[2].toDouble(), -743000.0, 5000.0);
            // The wide tolerance covers both accepted WGS-84 cases: one minute of latitude more
            // moves the point by less than 2 km. It catches swapped axes or a wrong sign, which
            // the comparison above would miss if the converter itself were wrong.
            EXPECT_NEAR(parts[3].toDouble(), -1043000.0, 5000.0);
            // The reverse direction: a position typed in degrees must fill the S-JTSK fields too.
            EXPECT_FALSE(Text(form, kX).isEmpty());
        }
        // The test never ticks the flag, so a checked box comes from the save.
        auto* flag = dynamic_cast<QAbstractButton*>(form->GetControl(kJeXY));
        ASSERT_NE(flag, nullptr);
        EXPECT_TRUE(flag->isChecked());
    }
}

// A save that empties both coordinates clears the flag; "Smazat souřadnice" removes the stored position and
// clears it too; a second time it finds none.
TEST_P(MapObjectFormTest, EmptyingOrDeletingCoordinatesClearsTheFlagAndAnObjectWithoutAnyIsTold)
{
    CShpForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    dynamic_cast<QComboBox*>(form->GetControl(kKodMapObj))->setCurrentIndex(0);
    ::Type(*form, kNazShp, u"Hydrant"_s);
    ::Type(*form, kX, u"-743000"_s);
    ::Type(*form, kY, u"-1043000"_s);
    // An assertion, because the rounds below need an object with a stored position to start from.
    ASSERT_EQ(Save(form), QString());
    auto* flag = dynamic_cast<QAbstractButton*>(form->GetControl(kJeXY));
    ASSERT_NE(flag, nullptr);

    // The order matters: the first round removes the position stored above, the second enters it
    // again and so leaves a vertex for the delete command that follows.
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled again" : "emptied");
        Retype(form, kX, filled ? u"-743000"_s : QString());
        Retype(form, kY, filled ? u"-1043000"_s : QString());
        // Removing the stored position is confirmed as by "Smazat souřadnice".
        EXPECT_EQ(Save(form), filled ? QString() : u"Přejete si opravdu smazat souřadnice pro 'Hydrant (0001)' ?"_s);
        // Emptying has to delete the vertex row, not store a blank or zero position in it.
        EXPECT_EQ(Vertices().size(), filled ? 1 : 0) << Vertices().join(u';').toStdString();
        EXPECT_EQ(Rows(u"SELECT JeXY FROM Shp"_s), QStringList{filled ? u"A"_s : u"N"_s});
        EXPECT_EQ(flag->isChecked(), filled);
    }
    ASSERT_EQ(Vertices().size(), 1);

    // Only a part is compared, since the joined text also holds the confirmation question.
    EXPECT_TRUE(Command(form, kSmazatSouradnice).contains(u"Souřadnice odstraněny !"_s));
    EXPECT_TRUE(Vertices().isEmpty());
    EXPECT_EQ(Rows(u"SELECT JeXY FROM Shp"_s), QStringList{u"N"_s});
    // The full text is compared this time: with nothing stored the command must tell so at once,
    // without asking for a confirmation first.
    EXPECT_EQ(Command(form, kSmazatSouradnice), u"Mapový objekt nemá souřadnice !"_s);
}

// A link opens only as an internet address; a local path or another scheme is refused.
TEST_P(MapObjectFormTest, OnlyInternetAddressesAreOpened)
{
    const struct
    {
        QString text;
        QString opened; // empty: refused
    } cases[] = {
        {u"www.seznam.cz"_s, u"http://www.seznam.cz"_s},
        {u"mapy.cz:8080/x"_s, u"http://mapy.cz:8080/x"_s},
        {u"https://example.org/a?b=c"_s, u"https://example.org/a?b=c"_s},
        {u"FTP://files.example.org/x.zip"_s, u"ftp://files.example.org/x.zip"_s},
        {u"mailto:info@example.org"_s, u"mailto:info@example.org"_s},
        {u"file:///etc/passwd"_s, {}},
        {u"/usr/bin/xterm"_s, {}},
        {u"C:\\Windows\\system32\\calc.exe"_s, {}},
        {u"..\\tajne.doc"_s, {}},
        {u"javascript:alert(1)"_s, {}},
        {u"smb://server/share"_s, {}},
        {u"http://"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<QUrl> address = CShpForm::InternetAddress(c.text);
        // A missing address is turned into an empty string, so refused and accepted texts are
        // compared by the same line.
        EXPECT_EQ(address ? address->toString() : QString(), c.opened);
    }

    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (7, 'G-SHP-7', %1, 2, "
                    "'Areál', 'N')"_s.arg(m_nOwnNode));
    // The link is written by SQL, past the form, to show that the open command checks a stored
    // text too and not only one typed in.
    Db().ExecuteSQL(u"INSERT INTO ShpLink (nShpLink, gShpLink, nUzlu, nShp, PorShpLink, Link) VALUES (1, 'G-L-1', %1, "
                    "7, 1, 'file:///etc/passwd')"_s.arg(m_nOwnNode));
    CShpForm* form = OpenObject(7);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kLink), u"file:///etc/passwd"_s);
    // The command checks the text before opening, and the message quotes the refused link.
    EXPECT_EQ(Command(form, kOtevritOdkaz), u"Odkaz na internet 'file:///etc/passwd' není internetová adresa !"_s);
    ::Type(*form, kLink, QString());
    // An empty field has a message of its own. No save comes between, so the command goes by what
    // the field shows now, not by the stored link.
    EXPECT_EQ(Command(form, kOtevritOdkaz), u"Odkaz na internet není vyplněn !"_s);
}

// A picture row typed with its order alone names no picture: the save is refused by the picture's name and no
// link is written.
TEST_P(MapObjectFormTest, APictureRowWithItsOrderAloneIsRefusedByThePicturesName)
{
    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (7, 'G-SHP-7', %1, 2, "
                    "'Areál', 'N')"_s.arg(m_nOwnNode));
    CShpForm* form = OpenObject(7);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // Starts a new picture row in the opened object; the order typed below belongs to that row.
    ASSERT_TRUE(ZyrSendCommand(form, kNovyObrazekShp));
    auto* order = dynamic_cast<QLineEdit*>(form->GetControl(kPorShpObr));
    ASSERT_NE(order, nullptr);
    // The field takes the focus first, as when a user enters it, and only then gets the keys.
    order->setFocus();
    Retype(form, kPorShpObr, u"2"_s);
    // The order 2 makes the row a typed one, so it may not be dropped silently: the save has to
    // ask for the picture.
    EXPECT_EQ(Save(form), u"Pole \"Název obrázku\" není vyplněné !"_s);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the typed row stays to be completed";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObr"_s), QStringList{u"0"_s});
}

// A map object is a point, a segment or an area, each listed and picked among its kind: one saved without its type
// is refused by the type's name, and saves once the type is chosen.
TEST_P(MapObjectFormTest, AMapObjectWithoutItsTypeIsRefusedByTheTypesName)
{
    CShpForm* form = OpenNew();
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    auto* kind = dynamic_cast<QComboBox*>(form->GetControl(kKodMapObj));
    ASSERT_NE(kind, nullptr);
    // The refusal below is meaningful only if the form itself chooses no kind for a new object.
    ASSERT_EQ(kind->currentText(), QString()) << "no kind preset";
    ::Type(*form, kNazShp, u"Bez typu"_s);
    EXPECT_EQ(Save(form), u"Pole \"Typ mapového objektu\" není vyplněné !"_s);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp"_s), QStringList{u"0"_s});
    // The same form goes on after the refusal, so the name typed before must still be there. Index
    // 2 is stored as KodMapObj 2, an area.
    kind->setCurrentIndex(2);
    EXPECT_EQ(Save(form), QString());
    EXPECT_EQ(Rows(u"SELECT NazShp, KodMapObj FROM Shp"_s), QStringList{u"Bez typu|2"_s});
}

// The lists show their kind with their columns, the points with their WGS-84 position; with several
// areas selected the map gets them all.
TEST_P(MapObjectFormTest, TheListsShowTheirKindAndHandSelectedAreasToTheMap)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(
        u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (1, 'G-SS-1', %1, 'Hasiči')"_s.arg(node));
    // One point, one segment and three areas: the counts 1, 1 and 3 below show that each list
    // filters by KodMapObj. Only the point has a vertex, from which its position is computed.
    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, nShpSkup, KodMapObj, NazShp, IdeShp, JeXY) VALUES "
                    "(1, 'G-1', %1, 1, 0, 'Hydrant', '0001', 'A'), (2, 'G-2', %1, NULL, 1, 'Trasa', '0001', 'N'), "
                    "(3, 'G-3', %1, NULL, 2, 'Areál A', '0001', 'N'), (4, 'G-4', %1, NULL, 2, 'Areál B', '0002', 'N'), "
                    "(5, 'G-5', %1, NULL, 2, 'Areál C', '0003', 'N')"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'G-O-1', %1, 1, 3)"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y, "
                    "KodSourData) VALUES (1, 'G-D-1', %1, 1, 0, 0, -743000, -1043000, 0)"_s.arg(node));

    auto* points = OpenInFrame<CRsShpBody>(m_frames, new CShpBodyList, kTplShpBodyList, QString());
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->GetRowCount(), 1);
    EXPECT_EQ(points->GetCellText(0, points->FindColumn(u"NazShp"_s)), u"Hydrant"_s);
    EXPECT_EQ(points->GetCellText(0, points->FindColumn(u"NazShpSkup"_s)), u"Hasiči"_s);
    // No such text is inserted above; it is derived from the vertex -743000, -1043000, which lies
    // at about 50° north.
    const QString gps = points->GetCellText(0, points->FindColumn(u"varGps"_s));
    EXPECT_TRUE(gps.startsWith(u"N50°"_s)) << gps.toStdString();
    // The position shows whole at the column's first width, with the cell's margins.
    EXPECT_LE(points->fontMetrics().horizontalAdvance(gps) + 8, points->GetColumnWidthByName(u"varGps"_s))
        << gps.toStdString();
    // Only the presence of these columns is checked, as FindColumn gives a negative index for an
    // unknown one.
    for (const QString& column : {u"JeXY"_s, u"IdeShp"_s, u"Shp.Pozn"_s, u"varX"_s, u"varY"_s, u"Vyska"_s,
                                  u"Shp.w_datupd"_s, u"Shp.w_osoupd"_s})
        EXPECT_GE(points->FindColumn(column), 0) << column.toStdString();

    auto* segments = OpenInFrame<CRsShpUseky>(m_frames, new CShpUsekyList, kTplShpUsekyList, QString());
    ASSERT_NE(segments, nullptr);
    ASSERT_EQ(segments->GetRowCount(), 1);
    EXPECT_EQ(segments->GetCellText(0, segments->FindColumn(u"NazShp"_s)), u"Trasa"_s);

    auto* areas = OpenInFrame<CRsShpPlochy>(m_frames, new CShpPlochyList, kTplShpPlochyList, QString());
    ASSERT_NE(areas, nullptr);
    // The row count and the selection of rows 1 and 2 below rely on all three areas being loaded.
    areas->LoadAllRows();
    ASSERT_EQ(areas->GetRowCount(), 3);
    RecordOpenedViews();
    QItemSelectionModel* selection = areas->selectionModel();
    // Whole rows are selected and any former selection is cleared, so the first command is sent
    // with exactly one area.
    selection->setCurrentIndex(areas->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ZyrSendCommand(areas, kCmdShowInMap);
    EXPECT_EQ(m_recorder->Last().templateId, kCmdShowDataInMap);
    // The areas are passed on as kind 102, that is 100 more than their KodMapObj of 2.
    EXPECT_EQ(m_recorder->Last().context.MapObjKind, 102);
    const long first = areas->GetRowKey(0);
    EXPECT_EQ(m_recorder->Last().Filter(), u"Shp.nShp = %1"_s.arg(first));
    // Select without a clear adds to the selection, so row 0 stays in it and three areas are
    // handed over.
    for (int row = 1; row < 3; ++row)
        selection->select(areas->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ZyrSendCommand(areas, kCmdShowInMap);
    // With several rows the filter names no key and keeps a bare percent sign; the keys have to be
    // read from the list passed along.
    EXPECT_EQ(m_recorder->Last().Filter(), u"Shp.nShp = %"_s);
    // A list of map objects hands over itself: its selected rows are the map objects.
    const auto* several = m_recorder->Last().RequestAs<CQelShowInMapParam>();
    ASSERT_NE(several, nullptr);
    // No separate set of keys is sent, which is why the receiver needs the source list and its
    // selection.
    EXPECT_FALSE(several->m_keys);
    ASSERT_EQ(several->m_pSourceList, areas);
    std::vector<long> keys;
    for (const QModelIndex& index : areas->selectionModel()->selectedRows())
        keys.push_back(areas->GetRowKey(index.row()));
    // The selection and the list may give the rows in another order, so the keys are sorted before
    // they are compared.
    std::ranges::sort(keys);
    EXPECT_EQ(keys, (std::vector<long>{3, 4, 5}));
}

// The form shows the coordinates page's fields for a point only, and shows a point in the map as one.
TEST_P(MapObjectFormTest, TheCoordinatePageAndTheMapCommandFollowTheKind)
{
    const QString node = QString::number(m_nOwnNode);
    // The flag is set against the kind on purpose of the check: the point has 'N' and the area
    // 'A', so a page that followed JeXY instead of KodMapObj would fail both rounds.
    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES "
                    "(1, 'G-1', %1, 0, 'Hydrant', 'N'), (3, 'G-3', %1, 2, 'Areál', 'A')"_s.arg(node));
    RecordOpenedViews();
    const struct
    {
        long key;
        bool coordinates;
        long mapKind;
    } cases[] = {{1, true, 100}, {3, false, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CShpForm* form = OpenObject(c.key);
        ASSERT_NE(form, nullptr);
        auto* tabs = form->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        // With QELZYR_GRAB_DIR set each page is saved there to be looked at.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the page just chosen lay itself out and paint before it is grabbed.
            QApplication::processEvents();
            if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
                form->window()->grab().save(folder + u"/shp-%1-%2.png"_s.arg(c.key).arg(page));
        }
        // The coordinates are on the third page. It has to be the current one, because the
        // controls of a hidden page do not count as visible to the form.
        tabs->setCurrentIndex(2);
        EXPECT_EQ(form->GetControl(kX)->isVisibleTo(form), c.coordinates);
        EXPECT_EQ(form->GetControl(kSirkaStupne)->isVisibleTo(form), c.coordinates);
        ZyrSendCommand(form, kCmdShowInMap);
        EXPECT_EQ(m_recorder->Last().templateId, kCmdShowDataInMap);
        EXPECT_EQ(m_recorder->Last().Filter(), u"Shp.nShp = %1"_s.arg(c.key));
        // The map kind is 100 plus KodMapObj in both rounds: 0 gives 100 and 2 gives 102.
        EXPECT_EQ(m_recorder->Last().context.MapObjKind, c.mapKind);
        EXPECT_EQ(m_recorder->Last().context.MapObjId, c.key);
    }
}

// The area 5, the triangle (100,100) (120,100) (100,120), holds the building at Husova 5 where
// "Novák" lives: the persons wizard writes him into a new group and the group's forces open; an
// area not saved yet runs nothing.
TEST_P(MapObjectFormTest, ThePersonsOfTheAreaGoIntoANewGroupAndItsForcesOpen)
{
    const QString node = QString::number(m_nOwnNode);
    // Each # becomes the node's key. The rows form a chain: point 6 at (105,105) lies in the
    // triangle, since 105 + 105 = 210 is below the 220 of its slanted side; building 1 stands on
    // that point, has address 1, and person 1 lives at that address.
    for (QString sql : {
             u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (5, 'G-S-5', #, 2, 'Les', 'A'), "
             "(6, 'G-S-6', #, 0, 'Dům', 'A')"_s,
             u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (5, 'G-SO-5', #, 5, 6), "
             "(6, 'G-SO-6', #, 6, 3)"_s,
             u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
             "VALUES (1, 'G-D-1', #, 5, 1, 0, 0, 100, 100), (2, 'G-D-2', #, 5, 1, 0, 1, 120, 100), "
             "(3, 'G-D-3', #, 5, 1, 0, 2, 100, 120), (4, 'G-D-4', #, 6, 1, 0, 0, 105, 105)"_s,
             u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES (1, 'G-A-1', #, 'Brno', "
             "'60200', 'Husova 5')"_s,
             u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nShp) VALUES (1, 'G-B-1', #, "
             "'Škola', 1, 6)"_s,
             u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nAdresyTrv) VALUES (1, 'G-P-1', #, 'Novák', 1)"_s,
         })
        ZyrDb().ExecuteSQL(sql.replace(u'#', node));
    RiskTestProgress progress;
    // The unsaved form comes first, while no group has been made yet; it must leave the wizard
    // closed and request no view.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "new");
        // Drops the form of the former round, so that the command meets only the one opened here.
        m_frames.clear();
        CShpForm* form = saved ? OpenObject(5) : OpenNew();
        ASSERT_NE(form, nullptr);
        RecordOpenedViews();
        m_boxes.m_texts.clear();
        bool shown = false;
        // The wizard is modal and keeps the command below from returning, so the presses are
        // queued beforehand and run inside the wizard's own event loop.
        QTimer::singleShot(0, CaseObject(), [&shown] {
            // In the unsaved round no wizard is up when the timer fires; the cast gives null and
            // shown stays false.
            auto* sheet = dynamic_cast<CWizMapOsoby*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            shown = true;
            const auto press = [sheet](int button) {
                qobject_cast<QPushButton*>(ZyrFindControl(sheet, button))->click();
            };
            press(kCmdWizNext);
            press(kCmdWizNext);
            // The group's name belongs to the page reached by the second Next, so it is filled in
            // just before Finish.
            qobject_cast<QLineEdit*>(sheet->m_add.GetControl(kNazSkupiny))->setText(u"Les - osoby"_s);
            press(kCmdWizFinish);
        });
        // Whatever its name says, this command starts the persons wizard on the form.
        ZyrSendCommand(form, kFullRestore);
        // Without a wizard the timer is still pending here. It has to fire now, while the variable
        // it captures by reference exists.
        QApplication::processEvents();
        EXPECT_EQ(shown, saved);
        if (!saved) {
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        // The number in brackets is the count of persons added: one, as only Novák lives in the
        // area.
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Podle mapové plochy byly úspěšně přidány ohrožené osoby! (1)"_s});
        EXPECT_EQ(Rows(u"SELECT NazSkupiny FROM AnZdroje JOIN Skupiny ON Skupiny.nSkupiny = AnZdroje.nSkupiny WHERE "
                       "AnZdroje.nOsoby = 1"_s),
                  QStringList{u"Les - osoby"_s});
        // The wizard must open exactly one view, the list of the group's forces.
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplZdrojeSilyList);
    }
}

struct PictureNameCase
{
    const char* name;
    int field;
    QString typed;
    long linked;  // the picture the object links after the save
    bool refused; // refused by the field's name, nothing written
};

// A picture is stored with its data by its own form: the name or identifier of a stored picture typed over the
// object's picture links that one, one of no picture is refused by the field's name and the link stays.
TEST_P(MapObjectFormTest, APictureTypedOverTheLinkedOneMustBeStored)
{
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (7, 'G-SHP-7', %1, 0, 'Hydrant')"_s.arg(
        m_nOwnNode));
    Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr, ExtObr) VALUES (5, 'G-O-5', %1, 'O5', 'Foto', 'png'), "
         "(6, 'G-O-6', %1, 'O6', 'Most', 'png')"_s.arg(m_nOwnNode));
    // The INSERT leaves the image data out, so each picture gets it through its recordset. Both
    // have it before the first case, so a refusal can come only from the text typed.
    for (long key : {5L, 6L}) {
        CRsObr picture;
        picture.InitializeWithoutLookups();
        picture.SetKeyFilter(key);
        ASSERT_TRUE(picture.Open());
        picture.Edit();
        picture.m_DataObr.SetData(PngBytes());
        ASSERT_TRUE(picture.Update());
    }
    // A snapshot taken before the cases. Typing over a linked picture must change the link, never
    // rename the stored picture.
    const QStringList pictures = Rows(u"SELECT nObr, IdeObr, NazObr FROM Obr ORDER BY nObr"_s);
    // Each case starts with picture 5 linked, so 5 means that the link stayed and 6 that it moved
    // to 'Most'.
    const PictureNameCase cases[] = {
        {"an unknown name", kNazObr, u"Neznámý"_s, 5, true},
        {"an unknown identifier", kIdeObr, u"X9"_s, 5, true},
        {"a stored picture's name", kNazObr, u"Most"_s, 6, false},
    };
    for (const PictureNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The link is set back to picture 5, because the last accepted case would otherwise decide
        // what the next one starts from.
        Exec(u"DELETE FROM ShpObr"_s);
        Exec(u"INSERT INTO ShpObr (nShpObr, gShpObr, nUzlu, nShp, nObr, PorShpObr) VALUES "
             "(1, 'G-SOB-1', %1, 7, 5, 1)"_s.arg(m_nOwnNode));
        CShpForm* form = OpenObject(7);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(Text(form, kNazObr), u"Foto"_s);
        m_boxes.m_texts.clear();
        TypeAndCommit(*form, c.field, c.typed);
        // Read before Save, which clears the texts; this keeps the message for leaving the field
        // apart from the one for saving.
        const QString left = m_boxes.m_texts.join(u'|');
        // The expected text takes the field's name from the control itself, so it fits the name
        // and the identifier field alike.
        const QString refusal = ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(form->GetControl(c.field)), c.typed);
        // Leaving the field and the save both refuse it.
        EXPECT_EQ(left, c.refused ? refusal : QString());
        EXPECT_EQ(Save(form), c.refused ? refusal : QString());
        EXPECT_EQ(Rows(u"SELECT nShp, nObr FROM ShpObr"_s), QStringList{u"7|%1"_s.arg(c.linked)});
        EXPECT_EQ(Rows(u"SELECT nObr, IdeObr, NazObr FROM Obr ORDER BY nObr"_s), pictures);
        m_frames.clear();
    }
}

// TEST_P bodies run only with parameters supplied by an instantiation; a test added above needs no
// line of its own here.
ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
