#include "app/tests/AppTestSupport.h"
#include "framework/platform/ProgramPath.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"

#include <QApplication>
#include <QDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A new installation has the default map profile of the seed, whose base files lie in the program's MAPY folder,
// which has no map data until the user adds them.
class MapOnAFreshInstallationTest : public AppStartedTest
{
};

TEST_P(MapOnAFreshInstallationTest, TheMapWindowOpensAndOneNoticeNamesTheBaseFilesNotThere)
{
    const QString folder = ProgramDirectory() + u"/MAPY/SJTSK"_s;
    ASSERT_FALSE(QDir(folder).exists()) << folder.toStdString();
    App().m_boxes.m_texts.clear();
    CQelParamCreate request;
    ZyrGetDocManager()->OpenTemplate(kTplQelZyrMapView, &request);
    CQelZyrMapView* view = nullptr;
    // The view's class has no meta-object of its own: told by its C++ type.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<CQelZyrMapView*>(child); found && window->isVisible())
                view = found;
        }
    }
    ASSERT_NE(view, nullptr) << App().m_boxes.m_texts.join(u'\n').toStdString();
    ASSERT_EQ(App().m_boxes.m_texts.size(), 1) << App().m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(App().m_boxes.m_texts[0], u"Soubory mapových podkladů nebyly nalezeny, mapa je zobrazena bez nich. "
                                        "Chybějící soubory patří do složky:\n"_s +
                                            folder);
    // The shown base files of the profile, each with its index and table.
    const QStringList files = App().m_boxes.m_details.value(0).split(u'\n');
    EXPECT_TRUE(files.contains(folder + u"/stat.shp"_s)) << files.join(u'\n').toStdString();
    EXPECT_TRUE(files.contains(folder + u"/stat.shx"_s));
    EXPECT_TRUE(files.contains(folder + u"/kraje.dbf"_s));
    EXPECT_GT(view->GetProfile(), 0);
    if (const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grabs.isEmpty())
        view->window()->grab().save(grabs + u"/map-fresh-installation.png"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapOnAFreshInstallationTest);

} // namespace ZYR_UNITY_ID
} // namespace
