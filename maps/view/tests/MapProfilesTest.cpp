/*
 * Tests the recordset of map profiles and the list that shows them. SetUp() puts one profile into
 * the other node, and Save() adds profiles of the current own node through the recordset, leaving
 * the key in m_nKey or the refusal in m_strError. The recordset tests then check numbering, lookup
 * by name, the name of the coordinate system and the deletion of a profile with its entries. The
 * last test drives the list by commands: it stores the current profile, starts a copy from it and
 * hands it to the map.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/RsMapPodkl.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapProfilList.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The other node's profile 1 "001" "Mapa O'Brien".
class MapProfilesTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) "
                        "VALUES (1, 'G-MP-1', 0, 'Mapa O''Brien', '001', %1)"_s.arg(m_nOtherNode));
        Param().SetCurNode(m_nOwnNode);
        // 0 means nothing is remembered; a key left from before would make the copy command
        // available at once.
        Param().SetMemoryMapProfil(0);
    }
    // Saves a new profile of the own node; false with the refusal in m_strError.
    bool Save(const QString& name, const QString& identifier = QString(), long system = 0)
    {
        m_strError.clear();
        CRsMapPodkl profiles;
        profiles.InitializeWithoutLookups();
        profiles.SetEmptyFilter();
        EXPECT_TRUE(profiles.Open());
        profiles.AddNew();
        profiles.m_strNazMapPodkl = name;
        // Left empty, the identifier is assigned on saving, starting with '001'.
        profiles.m_strIdeMapPodkl = identifier;
        profiles.m_nKodSourPodkl = system;
        // m_nKey changes only on success, so after a refusal it still holds the last saved
        // profile. Update() may refuse by false or by exception; both go on to CancelUpdate().
        try {
            if (profiles.Update()) {
                m_nKey = profiles.GetKey();
                return true;
            }
        } catch (const CDBException& e) {
            m_strError = e.m_strError;
        }
        profiles.CancelUpdate();
        return false;
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    QString m_strError;
    long m_nKey = 0;
};

// Each node numbers its own profiles from "001" and may use another node's name; within the node
// the name and the identifier are unique.
TEST_P(MapProfilesTest, ProfilesAreNumberedAndUniqueWithinTheirNode)
{
    EXPECT_TRUE(Save(u"Mapa O'Brien"_s)) << m_strError.toStdString();
    // Only one value clashes in each refused save: here the name, as '009' is free, and below the
    // identifier, as the name is new. The refusals use up no number, since the next profile gets
    // '002'.
    EXPECT_FALSE(Save(u"Mapa O'Brien"_s, u"009"_s)) << "the name twice in the node";
    EXPECT_TRUE(m_strError.contains(u"duplicitní"_s)) << m_strError.toStdString();
    EXPECT_FALSE(Save(u"Jiná mapa"_s, u"001"_s)) << "the identifier twice in the node";
    EXPECT_TRUE(Save(u"Jiná mapa"_s)) << m_strError.toStdString();
    // The sort by node puts the own node first; both nodes have a '001' of their own.
    EXPECT_EQ(Rows(u"SELECT IdeMapPodkl, NazMapPodkl, nUzlu FROM MapPodkl ORDER BY nUzlu, IdeMapPodkl"_s),
              (QStringList{u"001|Mapa O'Brien|%1"_s.arg(m_nOwnNode), u"002|Jiná mapa|%1"_s.arg(m_nOwnNode),
                           u"001|Mapa O'Brien|%1"_s.arg(m_nOtherNode)}));
}

// A name with an apostrophe finds the own node's profile of that name only, whatever the case.
TEST_P(MapProfilesTest, AProfileIsFoundByItsNameInTheOwnNodeOnly)
{
    CRsMapPodkl profiles;
    EXPECT_EQ(profiles.FindByName(u"Mapa O'Brien"_s), 0) << "another node's profile";
    EXPECT_EQ(profiles.FindDefaultLayer(), 0);
    ASSERT_TRUE(Save(u"Mapa O'Brien"_s));
    const long own = m_nKey;
    ASSERT_TRUE(Save(CRsMapPodkl::kDefaultLayerName));
    EXPECT_EQ(profiles.FindByName(u"Mapa O'Brien"_s), own);
    EXPECT_EQ(profiles.FindByName(u"MAPA O'BRIEN"_s), own);
    // 'Mapa' is only the start of the stored name, and a part of a name must not match.
    EXPECT_EQ(profiles.FindByName(u"Mapa"_s), 0);
    EXPECT_EQ(profiles.FindDefaultLayer(), m_nKey);
}

// The coordinate system's name: its code's text, nothing for a code outside the list.
TEST_P(MapProfilesTest, TheCoordinateSystemIsNamedByItsCode)
{
    // Code 5 can be saved although the list has no name for it, which gives the empty text. The
    // rows are later sorted as 'Mapa 0', 'Mapa 1', 'Mapa 5', so the expected names follow the
    // codes.
    for (const long system : {0L, 1L, 5L})
        ASSERT_TRUE(Save(u"Mapa %1"_s.arg(system), QString(), system));
    CRsMapPodkl profiles;
    profiles.InitializeWithoutLookups();
    profiles.SetFilter(u"MapPodkl.nUzlu = %1"_s.arg(m_nOwnNode));
    profiles.SetSort(u"NazMapPodkl"_s);
    QStringList names;
    ASSERT_TRUE(profiles.Open());
    for (; !profiles.IsEOF(); profiles.MoveNext())
        names << profiles.GetFieldTextByName(u"varNazSourPodkl"_s);
    profiles.Close();
    EXPECT_EQ(names, (QStringList{u"S-JTSK"_s, u"WGS-84"_s, QString()}));
}

// A deleted profile takes its background files, data layers and mobile-resource layers with their
// styles; another profile keeps its own.
TEST_P(MapProfilesTest, ADeletedProfileTakesItsEntriesWithTheirStyles)
{
    ASSERT_TRUE(Save(u"Mazaná"_s));
    const long deleted = m_nKey;
    ASSERT_TRUE(Save(u"Zůstává"_s));
    const long kept = m_nKey;
    // Styles 11, 12 and 13 go to the file, data layer and resource layer of the deleted profile,
    // 14 to the file of the kept one.
    Db().ExecuteSQL(u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nUzlu) VALUES (11, 'G-A-11', 1, #), "
                    "(12, 'G-A-12', 2, #), (13, 'G-A-13', 3, #), (14, 'G-A-14', 4, #)"_s.replace(
                        u'#', QString::number(m_nOwnNode)));
    // Both files are named a.shp and have order 10, so a deletion by name or order instead of the
    // profile key would also take row 22.
    Db().ExecuteSQL(
        u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, nMapAtrib, "
        "nUzlu) VALUES (21, 'G-S-21', %1, 'a.shp', 10, 11, %3), (22, 'G-S-22', %2, 'a.shp', 10, 14, %3)"_s.arg(deleted)
            .arg(kept)
            .arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, nMapAtrib, nUzlu) "
                    "VALUES (31, 'G-D-31', %1, 2, 12, %2)"_s.arg(deleted)
                        .arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, PorPodklZdroje, "
                    "nMapAtrib, nUzlu) VALUES (41, 'G-Z-41', %1, 10, 13, %2)"_s.arg(deleted)
                        .arg(m_nOwnNode));

    CRsMapPodkl profile;
    profile.InitializeWithoutLookups();
    profile.SetKeyFilter(deleted);
    ASSERT_TRUE(profile.Open());
    ASSERT_FALSE(profile.IsEOF());
    profile.Delete();
    profile.Close();
    // Key 1 is the other node's profile from SetUp().
    EXPECT_EQ(Rows(u"SELECT nMapPodkl FROM MapPodkl ORDER BY nMapPodkl"_s),
              (QStringList{u"1"_s, QString::number(kept)}));
    EXPECT_EQ(Rows(u"SELECT nMapPodklSoub FROM MapPodklSoub"_s), QStringList{u"22"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapPodklDat"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapPodklZdroje"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT nMapAtrib FROM MapAtrib"_s), QStringList{u"14"_s});
}

// The list shows its columns; 20514 remembers the current profile, after which 20515 is offered and
// asks for the copy, which "Ne" cancels; 7000 hands the profile to the show-in-map command.
TEST_P(MapProfilesTest, TheListRemembersItsRowAndShowsItInTheMap)
{
    ASSERT_TRUE(Save(u"Krajská mapa"_s, QString(), 1));
    const long key = m_nKey;
    auto* list = OpenInFrame<CRsMapPodkl>(m_frames, new CMapProfilList, kTplMapProfilList, QString());
    ASSERT_NE(list, nullptr);
    for (const QString& column : {u"NazMapPodkl"_s, u"IdeMapPodkl"_s, u"MapPodkl.Pozn"_s, u"MapPodkl.JeZLokal"_s,
                                  u"varNazSourPodkl"_s, u"MapPodkl.w_datupd"_s, u"MapPodkl.w_osoupd"_s})
        EXPECT_TRUE(list->GetColumnNames().contains(column)) << column.toStdString();
    // The list is opened with an empty filter, so it leaves out the other node's profile by
    // itself.
    ASSERT_EQ(list->GetRowCount(), 1) << "the own node's profiles";
    const int system = int(list->GetColumnNames().indexOf(u"varNazSourPodkl"_s));
    EXPECT_EQ(list->GetCellText(0, system), u"WGS-84"_s);
    list->SetCurrentRow(0);
    list->SelectRow(0);
    EXPECT_FALSE(list->IsCommandEnabled(kCmdAddFromStored)) << "nothing remembered";
    ASSERT_TRUE(list->IsCommandEnabled(kCmdStoreRecord));
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryMapProfil(), key);
    EXPECT_TRUE(list->IsCommandEnabled(kCmdAddFromStored));
    QString asked;
    // The command opens a modal dialog and returns only after it closes, so the answer must be
    // queued beforehand; the timer fires in the dialog's own event loop. Without a dialog the
    // title stays empty and the check below fails.
    QTimer::singleShot(0, CaseObject(), [&asked] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = dialog->windowTitle();
            dialog->reject();
        }
    });
    ZyrSendCommand(list, kCmdAddFromStored);
    EXPECT_EQ(asked, u"Kopírování"_s);
    EXPECT_EQ(Boxes(), u"Kopírování bylo zrušeno !"_s);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        list->window()->grab().save(folder + u"/MapProfilList.png"_s);

    // Created before the command, because it has to be there when the map is opened to record it.
    COpenRecorder recorder;
    EXPECT_TRUE(list->IsCommandEnabled(kCmdShowInMap));
    ZyrSendCommand(list, kCmdShowInMap);
    // The opening is recorded under the id kCmdShowDataInMap, not that of the list command, and
    // the profile's key travels in ZakrGroup.
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kCmdShowDataInMap});
    EXPECT_EQ(recorder.Last().context.ZakrGroup, key);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapProfilesTest);

} // namespace ZYR_UNITY_ID
} // namespace
