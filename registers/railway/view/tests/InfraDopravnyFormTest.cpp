/*
 * Exercises the traffic point form against a test database, by typing into its controls and
 * sending it commands as a user would. The helpers insert points, open the form on one of them or
 * on a new one, and save. Results are checked both in the message boxes a command raised and in
 * the rows read back by SQL, so a form that merely looks right does not pass.
 */
#include "registers/railway/view/infra/InfraDopravnyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/persons/view/addressbook/SpojeDopravnyList.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraKolejeList.h"
#include "registers/railway/view/infra/InfraRampyList.h"
#include "registers/railway/view/tests/InfraFormTest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class InfraDopravnyFormTest : public InfraFormTest
{
protected:
    CInfraDopravnyForm* OpenNew()
    {
        // The filter asks for key 0, which is meant to match no row, so the form starts on an
        // empty recordset.
        auto* form = new CInfraDopravnyFormAdd;
        if (!Open(form, kTplInfraDopravnyFormAdd, std::make_unique<CRsInfraDopravny>(),
                  u"InfraDopravny.nInfraDopravny = 0"_s))
            return nullptr;
        return form;
    }
    CInfraDopravnyForm* OpenPoint(long key)
    {
        auto* form = new CInfraDopravnyForm;
        // A null result means the form did not open; the tests assert on it and print the
        // collected boxes as the reason.
        if (!Open(form, kTplInfraDopravnyForm, std::make_unique<CRsInfraDopravny>(),
                  u"InfraDopravny.nInfraDopravny = %1"_s.arg(key)))
            return nullptr;
        return form;
    }
    QStringList Save(CZyrRecordView* form)
    {
        // Earlier texts are dropped first, so the returned list holds just the boxes of this save.
        // An empty list means that it raised none.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        return m_boxes.m_texts;
    }
    void AddPoint(long key, const QString& shp = u"NULL"_s)
    {
        // The first arg replaces every %1, so key 1 gives 'G-ID-1', number '51' and name 'Bod 1'.
        // The shp text goes in unquoted, either NULL or a key such as 40. NazTarifni is left out
        // and stays NULL, which the map test relies on.
        Db().ExecuteSQL(
            u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny, "
            "KodObvodu, KodSpravy, nShp) VALUES (%1, 'G-ID-%1', %2, '5%1', 'Bod %1', 'O1', 'S1', %3)"_s.arg(key)
                .arg(m_nOwnNode)
                .arg(shp));
    }
};

// The four required fields are asked for in their order and nothing is stored before they are
// all filled (the district and administration start with their defaults, cleared here); a track
// typed on its page is written with the new point's key.
TEST_P(InfraDopravnyFormTest, ANewPointNeedsItsFourFieldsAndKeepsItsTrack)
{
    CInfraDopravnyForm* form = OpenNew();
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    Type(form, kKodObvodu, QString());
    Type(form, kKodSpravy, QString());
    // Each row fills the field that the row before was refused for. The first fills NazTarifni
    // instead, so all four are still empty and the number is asked for.
    const struct
    {
        int id;
        QString text;
        QString refusal;
    } steps[] = {
        {kNazTarifni, u"Tarif"_s, u"Pole \"Evid číslo\" není vyplněné !"_s},
        {kIdeDopravny, u"54321"_s, u"Pole \"Název dopravny\" není vyplněné !"_s},
        {kNazDopravny, u"Lhota"_s, u"Pole \"Obvod\" není vyplněné !"_s},
        {kKodObvodu, u"O7"_s, u"Pole \"Správa\" není vyplněné !"_s},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        Type(form, step.id, step.text);
        EXPECT_EQ(Save(form), QStringList{step.refusal});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraDopravny"_s), QStringList{u"0"_s});
    }
    // This is the last of the four fields; with it the save goes through without a box.
    Type(form, kKodSpravy, u"SŽ"_s);
    Type(form, kPorKoleje, u"3a"_s);
    EXPECT_EQ(Save(form), QStringList());
    EXPECT_EQ(Rows(u"SELECT IdeDopravny, NazDopravny, KodObvodu, KodSpravy, NazTarifni FROM InfraDopravny"_s),
              QStringList{u"54321|Lhota|O7|SŽ|Tarif"_s});
    // The join finds the track only if it carries the key of the stored point, so a track saved
    // under another key gives an empty result.
    EXPECT_EQ(Rows(u"SELECT k.PorKoleje FROM InfraKoleje k JOIN InfraDopravny d ON d.nInfraDopravny = "
                   "k.nInfraDopravny"_s),
              QStringList{u"3a"_s});
}

// The qualifier sets the eight type flags on save; the flags themselves take no click.
TEST_P(InfraDopravnyFormTest, TheQualifierSetsTheTypeFlags)
{
    AddPoint(1);
    CInfraDopravnyForm* form = OpenPoint(1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    auto* flag = dynamic_cast<QAbstractButton*>(form->GetControl(kJeVyhybna));
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->isEnabled());
    auto* qualifier = dynamic_cast<QComboBox*>(form->GetControl(kKvalifikator));
    ASSERT_NE(qualifier, nullptr);
    ZyrSendCommand(form, kCmdBeginEdit);
    // findText gives -1 for a text the combo lacks, which would clear the choice; the assertion on
    // currentText catches that before the save.
    qualifier->setCurrentIndex(qualifier->findText(u"11-výhybna"_s));
    ASSERT_EQ(qualifier->currentText(), u"11-výhybna"_s);
    EXPECT_EQ(Save(form), QStringList());
    // The code is stored without its name, so '11-výhybna' becomes 11, and of the flags read here
    // just JeVyhybna turns to A.
    EXPECT_EQ(Rows(u"SELECT KodKvalif, JeVyhybna, JeZastavka, JeOdbocka, JeHradlo FROM InfraDopravny"_s),
              QStringList{u"11|A|N|N|N"_s});
    EXPECT_TRUE(flag->isChecked());
}

// "Zobrazit v mapě" warns before it saves: a point without a map object, or with one without
// coordinates, shows its warning and keeps the edited name unsaved.
TEST_P(InfraDopravnyFormTest, ShowInMapWarnsWithoutAMapObjectOrItsCoordinates)
{
    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp, JeXY) VALUES (40, 'G-SHP-40', %1, 'M40', "
                    "'Objekt bez souřadnic', 'N')"_s.arg(m_nOwnNode));
    AddPoint(1);
    // Point 2 stands on object 40, whose JeXY is 'N'; point 1 has no object at all.
    AddPoint(2, u"40"_s);
    const struct
    {
        long point;
        QString warning;
    } cases[] = {
        {1, u"Nebyl zadán název mapového objektu!"_s},
        {2, u"Mapový objekt nemá souřadnice!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        CInfraDopravnyForm* form = OpenPoint(c.point);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        Type(form, kNazTarifni, u"Změněno"_s);
        // Cleared after the typing, so the comparison sees just what the map command shows.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdShowInMap);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.warning});
        // AddPoint leaves NazTarifni NULL, so a count of 0 proves that the typed name did not
        // reach the table.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraDopravny WHERE NazTarifni IS NOT NULL"_s), QStringList{u"0"_s});
        // Empties the fixture's frames, so the next point does not open beside this one's unsaved
        // edit.
        m_frames.clear();
    }
}

// The pages list the point's tracks, its ramp at one of them and its contact; deleting the point
// deletes them with it.
TEST_P(InfraDopravnyFormTest, ThePagesListThePointsRowsAndTheyGoWithIt)
{
    AddPoint(1);
    AddPoint(2);
    const QString own = QString::number(m_nOwnNode);
    // Track 12 belongs to point 2. It must be missing from the form's list and must survive the
    // deletion of point 1.
    Db().ExecuteSQL(
        u"INSERT INTO InfraKoleje (nInfraKoleje, gInfraKoleje, nUzlu, nInfraDopravny, PorKoleje, KodKoleje) "
        "VALUES (10, 'G-IK-10', %1, 1, '1', 0), (11, 'G-IK-11', %1, 1, '2', 1), "
        "(12, 'G-IK-12', %1, 2, '1', 0)"_s.arg(own));
    Db().ExecuteSQL(u"INSERT INTO InfraRampy (nInfraRampy, gInfraRampy, nUzlu, nInfraDopravny, nInfraKoleje, PorRampy, "
                    "KodRampy) VALUES (20, 'G-IR-20', %1, 1, 11, 1, 2)"_s.arg(own));
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nInfraDopravny, KodSpoje) VALUES "
                    "(30, 'G-SP-30', %1, 1, '+420 111 222 333')"_s.arg(own));
    CInfraDopravnyForm* form = OpenPoint(1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // The three lists are used through their pointers below, so the test stops here if one is
    // missing.
    ASSERT_TRUE(form->GetTracksList() && form->GetRampsList() && form->GetContactsList());
    form->GetTracksList()->LoadAllRows();
    form->GetRampsList()->LoadAllRows();
    form->GetContactsList()->LoadAllRows();
    EXPECT_EQ(form->GetTracksList()->GetRowCount(), 2);
    EXPECT_EQ(Cells(*form->GetRampsList(), {u"PorRampy"_s}), QStringList{u"1"_s});
    EXPECT_EQ(Cells(*form->GetContactsList(), {u"KodSpoje"_s}), QStringList{u"+420 111 222 333"_s});
    // Pictures of the tabs are saved just when the environment variable names a folder; otherwise
    // this block does nothing.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty() && form->GetTabs()) {
        for (int tab = 0; tab < form->GetTabs()->count(); ++tab) {
            form->GetTabs()->setCurrentIndex(tab);
            form->window()->grab().save(folder + u"/1079-tab-%1.png"_s.arg(tab));
        }
    }
    // The deletion asks for confirmation, and the recorded boxes answer it with Yes.
    m_boxes.m_answer = EZyrAnswer::Yes;
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdDelete);
    EXPECT_EQ(Rows(u"SELECT nInfraDopravny FROM InfraDopravny"_s), QStringList{u"2"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nInfraKoleje FROM InfraKoleje"_s), QStringList{u"12"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraRampy"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"0"_s});
}

// A ramp placed at a track typed in the same form stands at that one track, and the window saves again and again
// with a change between, each save writing just the change.
TEST_P(InfraDopravnyFormTest, ARampAtATrackTypedInTheSameFormKeepsOneTrackAndLaterSaves)
{
    AddPoint(1);
    CInfraDopravnyForm* form = OpenPoint(1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdBeginEdit);
    Type(form, kPorKoleje, u"1a"_s);
    Type(form, kPorRampy, u"4"_s);
    // The ramp names its track by number, and that track has no row in the database yet, so the
    // save has to match the two.
    Type(form, kPorKolejeRampy, u"1a"_s);
    EXPECT_EQ(Save(form), QStringList());
    EXPECT_EQ(Rows(u"SELECT nInfraDopravny, PorKoleje FROM InfraKoleje"_s), QStringList{u"1|1a"_s});
    EXPECT_EQ(Rows(u"SELECT r.PorRampy, k.PorKoleje FROM InfraRampy r JOIN InfraKoleje k ON k.nInfraKoleje = "
                   "r.nInfraKoleje WHERE r.nInfraDopravny = 1"_s),
              QStringList{u"4|1a"_s});
    // The first save already inserted the track and the ramp. Both counts must stay at 1 through
    // the two further saves, which shows that neither row is inserted again.
    for (const QString& name : {u"Jednou"_s, u"Podruhé"_s}) {
        SCOPED_TRACE(name.toStdString());
        ZyrSendCommand(form, kCmdBeginEdit);
        Type(form, kNazTarifni, name);
        EXPECT_EQ(Save(form), QStringList());
        EXPECT_EQ(Rows(u"SELECT NazTarifni FROM InfraDopravny"_s), QStringList{name});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraKoleje"_s), QStringList{u"1"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraRampy"_s), QStringList{u"1"_s});
    }
}

// A network region that the list lacks (a directorate seat the sheet exchange stored) shows as
// stored and is saved unchanged.
TEST_P(InfraDopravnyFormTest, AStoredRegionOutsideTheListStays)
{
    AddPoint(1);
    Db().ExecuteSQL(u"UPDATE InfraDopravny SET KodOpr = 'Pardubice' WHERE nInfraDopravny = 1"_s);
    CInfraDopravnyForm* form = OpenPoint(1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    auto* region = dynamic_cast<QComboBox*>(form->GetControl(kKodOpr));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->currentText(), u"Pardubice"_s);
    ZyrSendCommand(form, kCmdBeginEdit);
    // Another field is changed so that the save has something to write; the region must come
    // through it untouched.
    Type(form, kNazTarifni, u"Změněno"_s);
    EXPECT_EQ(Save(form), QStringList());
    EXPECT_EQ(Rows(u"SELECT KodOpr, NazTarifni FROM InfraDopravny"_s), QStringList{u"Pardubice|Změněno"_s});
}

// TEST_P only defines the tests; this line supplies the parameters they run with.
ZYR_INSTANTIATE_DATABASE_TESTS(InfraDopravnyFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
