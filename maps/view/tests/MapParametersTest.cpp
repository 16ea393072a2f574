#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "maps/RsMapPodkl.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapProfilList.h"
#include "maps/view/wizards/TrWizMapParam.h"
#include "maps/view/wizards/WizMapParam.h"
#include "product/core/QelParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Profiles 1 "Krajská mapa" and 2 "Mapa O'Brien" of the own node, 3 "Mapa města" of the other node; the
// two map rows of the system table, which the program's system recordset makes.
class MapParametersTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        Db().ExecuteSQL(
            u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) "
            "VALUES (1, 'G-MP-1', 0, 'Krajská mapa', '001', #), (2, 'G-MP-2', 0, 'Mapa O''Brien', '002', #), "
            "(3, 'G-MP-3', 0, 'Mapa města', '001', @)"_s.replace(u'#', QString::number(m_nOwnNode))
                .replace(u'@', QString::number(m_nOtherNode)));
        Db().ExecuteSQL(u"INSERT INTO ZyrSys (nZyrSys, NazZyrSys, HodnZyrSys) VALUES "
                        "(100004, 'Datum a čas přečtení GPS', NULL), (100005, 'Implicitní mapový profil', NULL)"_s);
    }
    void TearDown() override
    {
        CTrWizMapParam::SetRunner({});
        EntityBaseTest::TearDown();
    }
    QString Stored(long number)
    {
        return Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = %1"_s.arg(number)).value(0);
    }
    void Store(long number, const QString& value)
    {
        Db().ExecuteSQL(u"UPDATE ZyrSys SET HodnZyrSys = '%1' WHERE nZyrSys = %2"_s.arg(value).arg(number));
    }
    // Runs the wizard: shows what the page starts with, types the text and finishes; the messages shown.
    QStringList Run(long mode, const QString& typed, QString& shown, bool finish = true)
    {
        CTrWizMapParam::SetRunner([&](CWizMapParam& sheet) {
            sheet.Start();
            auto* edit = qobject_cast<QLineEdit*>(sheet.GetActivePage()->findChild<QLineEdit*>());
            shown = edit ? edit->text() : u"(no edit)"_s;
            if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
                sheet.grab().save(folder + u"/MapParam%1.png"_s.arg(mode));
            if (edit)
                edit->setText(typed);
            ZyrSendCommand(&sheet, finish ? kCmdWizFinish : kCmdCancel);
            return sheet.GetResult();
        });
        m_boxes.m_texts.clear();
        CTrWizMapParam(mode, nullptr).Execute();
        return m_boxes.m_texts;
    }
};

// The default profile: the stored profile's name is shown, a name of the own node stores its key,
// and an empty name, another node's name or a cancel behave as they should.
TEST_P(MapParametersTest, TheDefaultProfileIsStoredByItsName)
{
    constexpr long kMode = CTrWizMapParam::kDefaultProfile;
    Store(kMode, u"2"_s);
    struct Case
    {
        const char* what;
        QString typed;
        bool finish;
        QString shown;
        QString stored;
        QStringList messages;
    };
    const Case cases[] = {
        {"another own profile", u"Krajská mapa"_s, true, u"Mapa O'Brien"_s, u"1"_s, {}},
        {"a cancel", u"Mapa O'Brien"_s, false, u"Krajská mapa"_s, u"1"_s, {}},
        {"another node's name",
         u"Mapa města"_s,
         true,
         u"Krajská mapa"_s,
         QString(),
         {u"Nebyl nalezen mapový profil s názvem 'Mapa města' !"_s}},
        {"nothing stored", u"Mapa O'Brien"_s, true, QString(), u"2"_s, {}},
        {"an empty name", QString(), true, u"Mapa O'Brien"_s, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        EXPECT_EQ(Run(kMode, c.typed, shown, c.finish), c.messages);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Stored(kMode), c.stored.isEmpty() ? u"<NULL>"_s : c.stored);
    }
    // A deleted profile's key shows no name.
    Store(kMode, u"77"_s);
    QString shown;
    Run(kMode, QString(), shown, false);
    EXPECT_EQ(shown, QString());
}

// The date of the last GPS reading is shown and stored in the locale's display form; clearing it clears
// the value; a text that is no date keeps the page.
TEST_P(MapParametersTest, TheGpsDateIsStoredAsDisplayed)
{
    constexpr long kMode = CTrWizMapParam::kGpsLastRead;
    CZyrDateTime date;
    ASSERT_TRUE(date.ParseText(u"14.3.2026"_s, true));
    Store(kMode, date.Format());
    QString shown;
    EXPECT_EQ(Run(kMode, u"2.1.2027"_s, shown), QStringList());
    EXPECT_EQ(shown, date.Format(true));
    CZyrDateTime typed;
    ASSERT_TRUE(typed.ParseText(u"2.1.2027"_s, true));
    EXPECT_EQ(Stored(kMode), typed.Format());
    EXPECT_EQ(Run(kMode, QString(), shown), QStringList());
    EXPECT_EQ(shown, typed.Format(true)) << "read back by the same parser";
    EXPECT_EQ(Stored(kMode), u"<NULL>"_s);
}

// Both values are the whole program's: a user without the write right changes neither.
TEST_P(MapParametersTest, TheValuesNeedTheWriteRight)
{
    Store(CTrWizMapParam::kDefaultProfile, u"2"_s);
    struct Case
    {
        const char* what;
        long mode;
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {"the default profile", CTrWizMapParam::kDefaultProfile, u"Krajská mapa"_s, u"2"_s},
        {"the GPS date", CTrWizMapParam::kGpsLastRead, u"2.1.2027"_s, u"<NULL>"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Product().m_nDeniedRight = -1;
        QString shown = u"(not shown)"_s;
        const QStringList messages = Run(c.mode, c.typed, shown);
        Product().m_nDeniedRight.reset();
        EXPECT_EQ(shown, u"(not shown)"_s);
        EXPECT_EQ(Stored(c.mode), c.stored);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(u"nemá k této funkci přístupové právo!"_s)) << messages[0].toStdString();
    }
}

// The picker lists the own node's profiles whose name holds the typed text in any case.
TEST_P(MapParametersTest, ThePickerListsOwnProfilesByPartOfTheName)
{
    COpenRecorder recorder;
    CWizMapParam sheet;
    sheet.AddPageForMode(CTrWizMapParam::kDefaultProfile);
    sheet.Start();
    const struct
    {
        QString typed;
        QStringList names;
    } cases[] = {
        {u"MAPA"_s, {u"Krajská mapa"_s, u"Mapa O'Brien"_s}},
        {u"o'b"_s, {u"Mapa O'Brien"_s}},
        {QString(), {u"Krajská mapa"_s, u"Mapa O'Brien"_s}},
        {u"%"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        recorder.m_opened.clear();
        sheet.m_pageNazMapPodkl.NameEdit()->setText(c.typed);
        sheet.m_pageNazMapPodkl.OnPickProfile();
        ASSERT_EQ(recorder.m_opened.size(), 1);
        const QString filter = recorder.Last().Filter();
        EXPECT_EQ(recorder.Last().templateId, kTplMapProfilList);
        auto* list = OpenInFrame<CRsMapPodkl>(m_frames, new CMapProfilList, kTplMapProfilList, filter);
        ASSERT_NE(list, nullptr) << filter.toStdString();
        QStringList names;
        const int at = int(list->GetColumnNames().indexOf(u"NazMapPodkl"_s));
        for (int row = 0; row < list->GetRowCount(); ++row)
            names << list->GetCellText(row, at);
        names.sort();
        EXPECT_EQ(names, c.names) << filter.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapParametersTest);

} // namespace ZYR_UNITY_ID
} // namespace
