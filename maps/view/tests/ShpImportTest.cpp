/*
 * Runs the shapefile import against a database object with known points and compares the stored
 * rows, the message boxes and the progress calls with expected values. The wizard is answered from
 * a zero timer queued before Execute, because Execute blocks while the wizard is modal. The
 * geometry is read back as joined text rows, so a test states its result as the five initial
 * points, followed or replaced by the imported ones.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/testkit/TestProgress.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "mapengine/view/layers/MapObject.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/objects/ShpList.h"
#include "maps/view/shapefiles/TrImportShpData.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "maps/view/wizards/WizMapShp.h"
#include "product/core/ids/QelControlIds.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A point object "Vrty" of the own node with parts 0 to 4 of one point each under shape row 20.
class ShpImportTest : public QelZyrMapViewTest
{
protected:
    void SetUp() override
    {
        QelZyrMapViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp, JeXY) VALUES "
             "(10, 'G-S-10', #, 0, 'Vrty', 'V-1', 'A')"_s.replace(u'#', node));
        Exec(
            u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (20, 'G-SO-20', #, 10, 3)"_s.replace(
                u'#', node));
        // Part 2 becomes row 102 with Obj 2, X 3.5 and Y -3.5; the ".5" is literal text after the
        // placeholder. The negative Y sets these points apart from the imported ones, whose Y is
        // positive.
        for (int part = 0; part < 5; ++part)
            Exec(u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) VALUES "
                 "(%1, 'G-SD-%1', #, 20, %2, 0, %3.5, -%3.5)"_s.arg(100 + part)
                     .arg(part)
                     .arg(part + 1)
                     .replace(u'#', node));
    }

    // How the wizard is answered: a new object of the name, or the existing object 10 in the mode.
    struct SAnswer
    {
        QString newName = {};
        // Offset of the radio button from kFirstMode: 0 makes a new object, 2 overwrites the
        // coordinates of object 10 and 3 appends to them. The name is used with mode 0 only.
        int mode = 0;
    };

    // Runs the import of the file with the wizard answered and the progress window logged.
    bool Import(const QString& file, const SAnswer& answer, STestProgressLog* progress = nullptr)
    {
        CTrImportShpData command(nullptr, file);
        STestProgressLog unused;
        command.SetProgressFactory(TestProgressOf(progress ? *progress : unused));
        QTimer::singleShot(0, CaseObject(), [answer] {
            auto* sheet = dynamic_cast<CWizMapShp*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            qobject_cast<QRadioButton*>(ZyrFindControl(&sheet->m_sel, kFirstMode + answer.mode))->setChecked(true);
            ZyrSendCommand(sheet, kCmdWizNext);
            if (answer.mode == 0) {
                qobject_cast<QLineEdit*>(ZyrFindControl(&sheet->m_add, kNazShp))->setText(answer.newName);
            } else {
                ZyrSendCommand(sheet, kCmdWizNext);
                CShpList* list = sheet->m_list.GetList();
                // The row is found by its key, so the answer does not depend on the order of the
                // list.
                for (int row = 0; row < list->GetRowCount(); ++row)
                    if (list->GetRowKey(row) == 10)
                        list->SelectRow(row);
            }
            ZyrSendCommand(sheet, kCmdWizFinish);
            // Still visible means that Finish did not close the wizard. Rejecting it ends the
            // modal loop, so the test fails instead of hanging.
            if (sheet->isVisible())
                sheet->reject();
        });
        return command.Execute();
    }

    // The map objects with their shape rows and points: "name|kind|JeXY|shape kind|Obj|Poradi|X|Y".
    QStringList Geometry()
    {
        // The inner joins leave out objects without points and shape rows without an object. The
        // ordering makes the lists comparable row by row, with object 10 first as long as new
        // objects get higher numbers.
        return Rows(u"SELECT Shp.NazShp, Shp.KodMapObj, Shp.JeXY, ShpObj.KodShpObj, ShpObjData.Obj, "
                    "ShpObjData.Poradi, ShpObjData.X, ShpObjData.Y FROM Shp "
                    "JOIN ShpObj ON ShpObj.nShp = Shp.nShp JOIN ShpObjData ON ShpObjData.nShpObj = ShpObj.nShpObj "
                    "ORDER BY Shp.nShp, ShpObj.nShpObj, ShpObjData.Obj, ShpObjData.Poradi"_s);
    }
    // The five points that object 10 holds before an import.
    static QStringList Drilled()
    {
        QStringList rows;
        // Repeats the arithmetic of the set-up: part 2 gives "Vrty|0|A|3|2|0|3.5|-3.5".
        for (int part = 0; part < 5; ++part)
            rows << u"Vrty|0|A|3|%1|0|%2.5|-%2.5"_s.arg(part).arg(part + 1);
        return rows;
    }
    QString Write(const SShapeFixture& fixture, const QString& name)
    {
        fixture.Write(FilePath(name));
        return FilePath(name + u".shp"_s);
    }
};

// Every shape of a file becomes parts of one new object: a part per point of a point or multipoint
// file, a part per ring of a polygon file, its points in file order and as the file holds them.
TEST_P(ShpImportTest, ANewObjectGetsEveryPartOfTheFile)
{
    SShapeFixture points(SHPT_POINT);
    points.Add({{{1.5, 2.5}}}).Add({{{3.5, 4.5}}}).Add({{{5.5, 6.5}}});
    SShapeFixture multipoints(SHPT_MULTIPOINT);
    // Shape 0 gives parts 0 and 1 and shape 1 gives part 2, so the coordinates equal those of the
    // point file.
    multipoints.Add({{{1.5, 2.5}, {3.5, 4.5}}}).Add({{{5.5, 6.5}}});
    // Obj counts on across the shapes while Poradi restarts in each ring: outer ring 0, hole 1,
    // triangle 2. The repeated closing point is stored too, so the square's four corners make five
    // rows.
    SShapeFixture areas(SHPT_POLYGON);
    // A square with a square hole, then a triangle.
    areas
        .Add({{{0.5, 0.5}, {0.5, 10.5}, {10.5, 10.5}, {10.5, 0.5}, {0.5, 0.5}},
              {{2.5, 2.5}, {4.5, 2.5}, {4.5, 4.5}, {2.5, 2.5}}})
        .Add({{{20.5, 0.5}, {25.5, 5.5}, {30.5, 0.5}, {20.5, 0.5}}});
    SShapeFixture lines(SHPT_ARC);
    lines.Add({{{1.5, 2.5}, {3.5, 4.5}}});
    const struct
    {
        QString name;
        const SShapeFixture& fixture;
        QStringList geometry;
    } cases[] = {
        {u"Body"_s, points, {u"Body|0|A|3|0|0|1.5|2.5"_s, u"Body|0|A|3|1|0|3.5|4.5"_s, u"Body|0|A|3|2|0|5.5|6.5"_s}},
        {u"Více bodů"_s,
         multipoints,
         {u"Více bodů|0|A|3|0|0|1.5|2.5"_s, u"Více bodů|0|A|3|1|0|3.5|4.5"_s, u"Více bodů|0|A|3|2|0|5.5|6.5"_s}},
        {u"Plochy"_s,
         areas,
         {u"Plochy|2|A|6|0|0|0.5|0.5"_s, u"Plochy|2|A|6|0|1|0.5|10.5"_s, u"Plochy|2|A|6|0|2|10.5|10.5"_s,
          u"Plochy|2|A|6|0|3|10.5|0.5"_s, u"Plochy|2|A|6|0|4|0.5|0.5"_s, u"Plochy|2|A|6|1|0|2.5|2.5"_s,
          u"Plochy|2|A|6|1|1|4.5|2.5"_s, u"Plochy|2|A|6|1|2|4.5|4.5"_s, u"Plochy|2|A|6|1|3|2.5|2.5"_s,
          u"Plochy|2|A|6|2|0|20.5|0.5"_s, u"Plochy|2|A|6|2|1|25.5|5.5"_s, u"Plochy|2|A|6|2|2|30.5|0.5"_s,
          u"Plochy|2|A|6|2|3|20.5|0.5"_s}},
        {u"Úsek"_s, lines, {u"Úsek|1|A|4|0|0|1.5|2.5"_s, u"Úsek|1|A|4|0|1|3.5|4.5"_s}},
    };
    // A shape row that belongs to no object: a new object must not take it for its own.
    Exec(u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (30, 'G-SO-30', #, NULL, 3)"_s.replace(
        u'#', QString::number(m_nOwnNode)));
    for (const auto& c : cases) {
        // Removes the previous case from the points up to the object, so that no row refers to a
        // deleted parent in between. Object 10, its shape row 20 and the unowned row 30 stay.
        Exec(u"DELETE FROM ShpObjData WHERE nShpObj <> 20"_s);
        Exec(u"DELETE FROM ShpObj WHERE nShpObj NOT IN (20, 30)"_s);
        Exec(u"DELETE FROM Shp WHERE nShp <> 10"_s);
        m_boxes.m_texts.clear();
        STestProgressLog progress;
        EXPECT_TRUE(Import(Write(c.fixture, u"soubor"_s), {.newName = c.name}, &progress)) << c.name.toStdString();
        EXPECT_EQ(Geometry(), Drilled() + c.geometry) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObjData WHERE nShpObj = 30"_s), QStringList{u"0"_s});
        // Progress counts shapes, not parts or points: the polygon file has the range 0 to 2 and
        // two steps for its three parts.
        EXPECT_EQ(progress.range, std::make_pair(0, int(c.fixture.records.size())));
        EXPECT_EQ(progress.steps, int(c.fixture.records.size()));
        EXPECT_TRUE(progress.closed);
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Import shape souboru do datového objektu byl úspěšně ukončen."_s});
    }
}

// An existing object takes the file's parts after its own under its shape row, or in place of its
// coordinates when they are overwritten.
TEST_P(ShpImportTest, AnExistingObjectIsContinuedOrOverwritten)
{
    SShapeFixture points(SHPT_POINT);
    points.Add({{{7.5, 8.5}}}).Add({{{9.5, 10.5}}});
    const QString file = Write(points, u"vrty"_s);

    // Mode 3 continues after the highest part, 4, so the two points become parts 5 and 6. Shape
    // row 20 is reused.
    EXPECT_TRUE(Import(file, {.mode = 3})) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Geometry(), Drilled() + QStringList({u"Vrty|0|A|3|5|0|7.5|8.5"_s, u"Vrty|0|A|3|6|0|9.5|10.5"_s}));
    EXPECT_EQ(Rows(u"SELECT nShpObj FROM ShpObj"_s), QStringList{u"20"_s});

    // Runs on the seven parts left by the import above. Overwriting drops them all and numbers
    // from 0 again, without adding a second object.
    EXPECT_TRUE(Import(file, {.mode = 2})) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Geometry(), (QStringList{u"Vrty|0|A|3|0|0|7.5|8.5"_s, u"Vrty|0|A|3|1|0|9.5|10.5"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp"_s), QStringList{u"1"_s});
}

// A cancel in the progress window and a damaged shape record end the import: the overwritten
// object keeps its previous coordinates.
TEST_P(ShpImportTest, AnImportThatEndsEarlyLeavesThePreviousCoordinates)
{
    SShapeFixture points(SHPT_POINT);
    points.Add({{{7.5, 8.5}}}).Add({{{9.5, 10.5}}}).Add({{{11.5, 12.5}}});
    const QString whole = Write(points, u"cele"_s);
    const QString damaged = Write(points, u"poskozene"_s);
    QFile main(damaged);
    // Cuts the last coordinate, eight bytes, off the third point. The first two shapes can still
    // be read, so the error comes after the import has begun, and the old coordinates have to
    // survive that.
    ASSERT_TRUE(main.resize(main.size() - 8));
    const struct
    {
        QString file;
        // Tells the log when to cancel. The damaged case passes 0 and has to end with the read
        // error instead.
        int cancelAt;
        QString message;
    } cases[] = {
        {whole, 2, u"Předčasné ukončení uživatelem !"_s},
        {damaged, 0, u"Chyba na souboru '"_s + damaged + u"': chybná délka čtení !"_s},
    };
    // Nothing is reset between the cases: the second relies on the first having left the five
    // points untouched.
    for (const auto& c : cases) {
        m_boxes.m_texts.clear();
        STestProgressLog progress{.cancelAt = c.cancelAt};
        EXPECT_FALSE(Import(c.file, {.mode = 2}, &progress));
        EXPECT_EQ(Geometry(), Drilled()) << c.message.toStdString();
        EXPECT_EQ(Rows(u"SELECT nShpObj FROM ShpObj"_s), QStringList{u"20"_s});
        ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_TRUE(m_boxes.m_texts[0].endsWith(c.message)) << m_boxes.m_texts[0].toStdString();
    }
}

// The progress window names the shape, and the point within a part of more than ten points.
TEST_P(ShpImportTest, TheProgressNamesTheShapeAndThePointOfALongPart)
{
    // Records the texts alone. It refers to the caller's list because the window object is handed
    // over in a unique_ptr, while the list is read after the run. TakeCancel stays false so that
    // the import reaches its end.
    class CTextLog : public CZyrProgressCallback
    {
    public:
        explicit CTextLog(QStringList& texts) : m_texts(texts) {}
        void SetRange(int, int) override {}
        void SetStep(int) override {}
        int SetPos(int) override { return 0; }
        int StepIt() override { return 0; }
        void SetText(const QString& text) override { m_texts << text; }
        bool TakeCancel() override { return false; }
        void SetCancelShown(bool) override {}

    private:
        QStringList& m_texts;
    };
    std::vector<MapPoint> eleven;
    for (int k = 0; k < 11; ++k)
        eleven.push_back({k + 0.5, 0.5});
    SShapeFixture lines(SHPT_ARC);
    // Ten and eleven points lie on both sides of the limit: the first line must produce no point
    // texts, the second one text for each point.
    lines.Add({std::vector<MapPoint>(eleven.begin(), eleven.begin() + 10)}).Add({eleven});
    CTrImportShpData command(nullptr, Write(lines, u"linie"_s));
    QStringList texts;
    command.SetProgressFactory([&texts] { return std::make_unique<CTextLog>(texts); });
    QTimer::singleShot(0, CaseObject(), [] {
        auto* sheet = dynamic_cast<CWizMapShp*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sheet);
        // No mode button is pressed, so this relies on the wizard starting with the choice for a
        // new object.
        ZyrSendCommand(sheet, kCmdWizNext);
        qobject_cast<QLineEdit*>(ZyrFindControl(&sheet->m_add, kNazShp))->setText(u"Linie"_s);
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
    ASSERT_TRUE(command.Execute()) << m_boxes.m_texts.join(u'|').toStdString();
    QStringList expected{u"Probíhá import shape souboru ... "_s, u"Probíhá import shape souboru ... (1/2)"_s,
                         u"Probíhá import shape souboru ... (2/2)"_s};
    // The second shape's own text comes first, then its points counted from 1: k = 3 gives "(2/2)
    // // (3/11)".
    for (int k = 1; k <= 11; ++k)
        expected << u"Probíhá import shape souboru ... (2/2) // (%1/11)"_s.arg(k);
    EXPECT_EQ(texts, expected);
}

// What the import refuses before the wizard, with its message; nothing is written.
TEST_P(ShpImportTest, RefusedFilesWriteNothing)
{
    SShapeFixture patches(SHPT_MULTIPATCH);
    patches.Add({{{0, 0}, {0, 1}, {1, 1}, {0, 0}}});
    const QString multipatch = Write(patches, u"plast"_s);
    const QString empty = Write(SShapeFixture(SHPT_NULL), u"prazdny"_s);
    // The test writes no obce.dbf, yet the message expected for it is about the type: the
    // extension is judged before the file is looked for.
    const struct
    {
        QString file;
        QString message;
    } cases[] = {
        {QString(), u"Název podkladového souboru musí být vyplněn !"_s},
        {FilePath(u"obce.dbf"_s), u"Název podkladového souboru musí být typ 'SHP' !"_s},
        {FilePath(u"chybi.shp"_s), u"Soubor '"_s + FilePath(u"chybi.shp"_s) + u"' nebyl nalezen !"_s},
        {multipatch, u"Soubor '"_s + multipatch + u"' obsahuje nepodporovaný typ SHP souboru !"_s},
        {empty, u"Soubor: '"_s + empty + u"' obsahuje formát, který není pro import podporovaný !"_s},
    };
    for (const auto& c : cases) {
        m_boxes.m_texts.clear();
        // A name is supplied although no wizard is expected: a file accepted by mistake would be
        // imported under it, and the checks below would show the new rows.
        EXPECT_FALSE(Import(c.file, {.newName = u"Nový"_s}));
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        EXPECT_EQ(Geometry(), Drilled());
    }
}

// TEST_P only defines the tests; they run with the parameters that this line supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(ShpImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
