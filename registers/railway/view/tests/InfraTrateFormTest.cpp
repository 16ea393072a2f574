/*
 * Exercises the railway line form: required fields on a new line, the list of its sections, a
 * refused delete, and showing the line in the map. The fixture stores one line with two sections
 * that have no map object, and the map tests attach objects by SQL before opening the form. Forms
 * are opened through one helper that serves both new and stored lines. Results are read from the
 * collected message texts, from the database, and from a recorder that tells what the map was
 * asked to show.
 */
#include "registers/railway/view/infra/InfraTrateForm.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraUsekyList.h"
#include "registers/railway/view/tests/InfraFormTest.h"

#include <QComboBox>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Line 1 "Praha - Kolín" with sections 10 (from Praha to Kolín) and 11.
class InfraTrateFormTest : public InfraFormTest
{
protected:
    // Rows are inserted from the referenced to the referring: stations 1 and 2, then the line,
    // then its sections. The base class may skip or fail, and then nothing is inserted.
    void SetUp() override
    {
        InfraFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddPragueAndKolin();
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate, TridaTrate) "
                        "VALUES (1, 'G-IT-1', %1, '011', 'Praha - Kolín', 'D4')"_s.arg(own));
        // Section 11 runs back from Kolín to Praha, and PorUseku puts it second. Both start with a
        // null nShp, so a test that needs the map chooses the objects itself.
        Db().ExecuteSQL(
            u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, PorUseku, nInfraTrate, "
            "nInfraDopravnyZ, nInfraDopravnyDo, nShp) VALUES (10, 'G-IU-10', %1, '011A', 1, 1, 1, 2, NULL), "
            "(11, 'G-IU-11', %1, '011B', 2, 1, 2, 1, NULL)"_s.arg(own));
    }
    // The template id selects the form class, and both results convert to CInfraTrateForm*. For
    // the add template the key is ignored and the filter asks for key 0; otherwise key 1 gives
    // "InfraTrate.nInfraTrate = 1".
    CInfraTrateForm* OpenLine(int templateId, long key)
    {
        return templateId == kTplInfraTrateFormAdd
                   ? OpenForm<CInfraTrateFormAdd, CRsInfraTrate>(templateId, u"InfraTrate.nInfraTrate = 0"_s)
                   : OpenForm<CInfraTrateForm, CRsInfraTrate>(templateId, u"InfraTrate.nInfraTrate = %1"_s.arg(key));
    }
    // Every %1 takes the key, so key 41 yields G-SHP-41, M41 and "Objekt 41". The coordinates
    // argument goes straight into JeXY: "A" for an object with coordinates, "N" for one without.
    void AddMapObject(long key, const char* coordinates)
    {
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp, JeXY) VALUES (%1, 'G-SHP-%1', %2, "
                        "'M%1', 'Objekt %1', '%3')"_s.arg(key)
                            .arg(m_nOwnNode)
                            .arg(QLatin1StringView(coordinates)));
    }
};

// The number, then the name are required and nothing is stored before both are there; the class
// is stored as the text chosen.
TEST_P(InfraTrateFormTest, ANewLineNeedsItsNumberAndName)
{
    CInfraTrateForm* form = OpenLine(kTplInfraTrateFormAdd, 0);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Both fields are empty here, yet one message is expected: checking stops at the first missing
    // field, and the name is reported only once the number is filled in.
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Číslo\" není vyplněné !"_s});
    Type(form, kIdeTrate, u"012"_s);
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Název\" není vyplněné !"_s});
    // The one row is the fixture's line, so neither refused save added another.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraTrate"_s), QStringList{u"1"_s});
    Type(form, kNazTrate, u"Kolín - Pardubice"_s);
    auto* gauge = dynamic_cast<QComboBox*>(form->GetControl(kRozchodTrate));
    ASSERT_NE(gauge, nullptr);
    // The entry is selected by its text. If it were missing, findText would return -1, which
    // clears the selection, and the stored gauge would not match below.
    gauge->setCurrentIndex(gauge->findText(u"R-1524/1520"_s));
    EXPECT_EQ(Run(form, kCmdSave), QStringList());
    EXPECT_EQ(Rows(u"SELECT NazTrate, RozchodTrate FROM InfraTrate WHERE IdeTrate = '012'"_s),
              QStringList{u"Kolín - Pardubice|R-1524/1520"_s});
}

// An edited line is saved before the map opens: a save that fails opens nothing.
TEST_P(InfraTrateFormTest, ShowInMapOfALineThatCannotBeSavedOpensNothing)
{
    // Both sections get an object with coordinates, so the map has something to show and only the
    // failed save can hold it back.
    AddMapObject(41, "A");
    Db().ExecuteSQL(u"UPDATE InfraUseky SET nShp = 41"_s);
    COpenRecorder recorder;
    CInfraTrateForm* form = OpenLine(kTplInfraTrateForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdBeginEdit);
    Type(form, kNazTrate, QString());
    EXPECT_EQ(Run(form, kCmdShowInMap), QStringList{u"Pole \"Název\" není vyplněné !"_s});
    EXPECT_EQ(ShownInMap(recorder), QString());
    // The emptied name stays in the form; the stored line must still have its old one.
    EXPECT_EQ(Rows(u"SELECT NazTrate FROM InfraTrate"_s), QStringList{u"Praha - Kolín"_s});
}

// The form lists the line's sections in their order; a line its sections name cannot be deleted.
TEST_P(InfraTrateFormTest, TheSectionsAreListedAndKeepTheirLine)
{
    CInfraTrateForm* form = OpenLine(kTplInfraTrateForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_NE(form->GetSectionsList(), nullptr);
    form->GetSectionsList()->LoadAllRows();
    EXPECT_EQ(Cells(*form->GetSectionsList(), {u"IdeUseku"_s}), (QStringList{u"011A"_s, u"011B"_s}));
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1090.png"_s);
    // Answering Yes takes the delete past its question, so what keeps the line is the sections'
    // reference to it and not a declined prompt.
    m_boxes.m_answer = EZyrAnswer::Yes;
    const QStringList texts = Run(form, kCmdDelete);
    // The list is searched, not compared whole, because it may hold other texts from the delete.
    // The character before the exclamation mark is a no-break space and must match exactly.
    EXPECT_TRUE(
        texts.contains(u"Záznam nelze vymazat, protože na něj odkazuje záznam tabulky 'Traťové úseky'\u00a0!"_s))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraTrate"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraUseky WHERE nInfraTrate = 1"_s), QStringList{u"2"_s});
}

// "Zobrazit v mapě" needs a section with a map object, then one whose object has coordinates; the
// map then shows the whole line around the first such section.
TEST_P(InfraTrateFormTest, ShowInMapNeedsASectionWithCoordinates)
{
    AddMapObject(40, "N");
    AddMapObject(41, "A");
    const struct
    {
        // Each statement sets nShp on both sections, so no case inherits objects from the one
        // before.
        const char* update;
        QStringList warnings;
        QString shown;
    } cases[] = {
        {"UPDATE InfraUseky SET nShp = NULL",
         {u"Neexistuje žádný traťový úsek na trati, který by měl mapový objekt!"_s},
         QString()},
        {"UPDATE InfraUseky SET nShp = 40",
         {u"Neexistuje žádný traťový úsek na trati, jehož mapový objekt by měl souřadnice!"_s},
         QString()},
        {"UPDATE InfraUseky SET nShp = CASE WHEN nInfraUseku = 11 THEN 41 ELSE 40 END",
         {},
         u"InfraUseky.nInfraTrate = 1 [] kind 15 object 41"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        // The update runs before the form is opened, so the form works with this case's objects
        // from the start.
        Db().ExecuteSQL(QString::fromLatin1(c.update));
        COpenRecorder recorder;
        CInfraTrateForm* form = OpenLine(kTplInfraTrateForm, 1);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Run(form, kCmdShowInMap), c.warnings);
        EXPECT_EQ(ShownInMap(recorder), c.shown);
        m_frames.clear();
    }
}

// Supplies the parameters for the TEST_P cases above; GoogleTest does not run them without it.
ZYR_INSTANTIATE_DATABASE_TESTS(InfraTrateFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
