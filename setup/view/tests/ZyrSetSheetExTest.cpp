/*
 * Runs the setup wizard as a user would and checks its pages, its answer, its folder field and its
 * pictures. The modal tests queue a callback first and then call RunWizard, which blocks until
 * that callback presses Finish or Cancel. The other tests build the sheet directly and add its
 * pages themselves, so no modal loop is involved. The prompt with the canned folder answer stands
 * in for the chooser dialog throughout.
 */
#include "setup/view/ZyrSetSheetEx.h"

#include "framework/platform/tests/support/CaseObject.h"
#include "setup/view/ZyrSetPageExPath.h"
#include "setup/view/ZyrSetWidgetPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The screen's prompt with the folder chooser answered.
class CChoosingPrompt : public CZyrSetWidgetPrompt
{
public:
    // Keeps the title of each request and answers at once, so a press of the browse button opens
    // no dialog that would block the test. As long as m_strChosen is not set, the answer stands
    // for a chooser left without a choice.
    QString ChooseFolder(const QString& title) override
    {
        m_titles << title;
        return m_strChosen;
    }
    QString m_strChosen;
    QStringList m_titles;
};

void Grab(QWidget& window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        window.grab().save(folder + u"/setup-"_s + name + u".png"_s);
}

// What the wizard shows on its current page: its caption and the buttons a user can press.
struct SPageSeen
{
    QString caption;
    QStringList buttons;
    // Lets EXPECT_EQ compare whole vectors of pages, caption and buttons together.
    bool operator==(const SPageSeen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SPageSeen; without it a failure would print raw bytes instead of the caption and buttons.
void PrintTo(const SPageSeen& seen, std::ostream* out)
{
    *out << seen.caption.toStdString() << " [" << seen.buttons.join(u", "_s).toStdString() << "]";
}

SPageSeen Seen(QWizard& sheet)
{
    QStringList buttons;
    // The order of this list is the order of the texts in the result, so expected button lists
    // must be written as back, next, finish, cancel.
    for (const QWizard::WizardButton which :
         {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton}) {
        const QAbstractButton* button = sheet.button(which);
        // The wizard keeps button objects that the current page does not offer, so both visibility
        // and the enabled state decide whether one counts.
        if (button->isVisible() && button->isEnabled())
            buttons << button->text();
    }
    return {sheet.windowTitle(), buttons};
}

TEST(ZyrSetSheetExTest, ThePagesFollowInOrderOrTheFolderPageStandsAlone)
{
    const SPageSeen intro{u"Úvodní informace"_s, {u"Další >"_s, u"Storno"_s}};
    const SPageSeen path{u"Umístění programu"_s, {u"< Zpět"_s, u"Další >"_s, u"Storno"_s}};
    const SPageSeen finish{u"Závěrečné informace"_s, {u"< Zpět"_s, u"Dokončit"_s, u"Storno"_s}};
    // The same folder page stands here without neighbours, so it has no way back and finishes the
    // wizard itself.
    const SPageSeen pathAlone{u"Umístění programu"_s, {u"Dokončit"_s, u"Storno"_s}};
    const struct
    {
        const char* name;
        bool pathOnly;
        std::vector<SPageSeen> pages;
        std::vector<QString> grabs;
    } cases[] = {
        {"by hand", false, {intro, path, finish}, {u"intro"_s, u"path"_s, u"finish"_s}},
        {"from the update", true, {pathAlone}, {u"path-log"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CChoosingPrompt prompt;
        std::vector<SPageSeen> seen;
        QString finishedWith;
        // Queued before RunWizard, because the zero timer can fire only once the wizard's own
        // modal loop is running; a call placed after RunWizard would come too late to press
        // anything.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* sheet = dynamic_cast<CZyrSetSheetEx*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            for (size_t page = 0; page < c.pages.size(); ++page) {
                seen.push_back(Seen(*sheet));
                Grab(*sheet, c.grabs[page]);
                // No step forward after the last page: three pages take two calls of next(), which
                // leaves the wizard where Finish can be pressed.
                if (page + 1 < c.pages.size())
                    sheet->next();
            }
            sheet->button(QWizard::FinishButton)->click();
        });
        // The folder goes in without a closing slash and comes back with one.
        EXPECT_EQ(prompt.RunWizard(u"/home/u/.local/share/QelZyr830"_s, c.pathOnly),
                  std::optional<QString>(u"/home/u/.local/share/QelZyr830/"_s));
        EXPECT_EQ(seen, c.pages);
    }
}

TEST(ZyrSetSheetExTest, TheWizardLeftGivesNoFolder)
{
    for (const bool pathOnly : {false, true}) {
        SCOPED_TRACE(pathOnly);
        CChoosingPrompt prompt;
        QTimer::singleShot(0, CaseObject(), [] {
            auto* sheet = dynamic_cast<QWizard*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            sheet->button(QWizard::CancelButton)->click();
        });
        EXPECT_EQ(prompt.RunWizard(u"/opt/qel"_s, pathOnly), std::nullopt);
    }
}

TEST(ZyrSetSheetExTest, TheFolderPageNormalisesTheTextAndTakesTheChosenFolder)
{
    CChoosingPrompt prompt;
    CZyrSetSheetEx sheet(prompt, u"/opt/qel"_s, true);
    // The sheet is not shown in this test; the field and the button are worked directly on the
    // page.
    sheet.AddPages(true);
    CZyrSetPageExPath& page = *sheet.GetPathPage();
    auto* edit = page.findChild<QLineEdit*>(u"folder"_s);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), u"/opt/qel"_s);
    // An absolute path just gains its closing slash, a leading ~ becomes the home directory, and a
    // relative name is taken from the current directory: with /tmp as the current one, Apps
    // becomes /tmp/Apps/.
    const struct
    {
        QString typed;
        QString folder;
    } cases[] = {
        {u"/opt/qel"_s, u"/opt/qel/"_s},
        {u"~/QelTest"_s, QDir::cleanPath(QDir::homePath() + u"/QelTest"_s) + u'/'},
        {u"Apps"_s, QDir::cleanPath(QDir::currentPath() + u"/Apps"_s) + u'/'},
        {u""_s, u"/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        edit->setText(c.typed);
        // This call also writes the normalised folder back into the field, so it has to come
        // before the check of the field's text.
        EXPECT_EQ(sheet.GetWizardFolder(), c.folder);
        EXPECT_EQ(edit->text(), c.folder);
    }

    auto* browse = page.findChild<QPushButton*>(u"browse"_s);
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->text(), u"Vyhledat ..."_s);
    // Setting the text does not normalise it, which is why the checks below expect no closing
    // slash, neither on the kept folder nor on the chosen one.
    edit->setText(u"/opt/qel"_s);
    browse->click();
    EXPECT_EQ(edit->text(), u"/opt/qel"_s) << "no folder chosen";
    prompt.m_strChosen = u"/srv/programy"_s;
    browse->click();
    EXPECT_EQ(edit->text(), u"/srv/programy"_s);
    EXPECT_EQ(prompt.m_titles, QStringList({u"Vyberte adresář"_s, u"Vyberte adresář"_s}));
}

TEST(ZyrSetSheetExTest, TheScreensColoursChooseThePictures)
{
    EXPECT_TRUE(CZyrSetSheetEx::HasHighColorDisplay()) << "the offscreen screen has 32 bits a pixel";
    // The header picture changes its role with the colours: in the modern style a logo is a small
    // picture at the side of the header, while a banner fills the header's background. Hence the
    // different sizes.
    const struct
    {
        bool highColour;
        QString watermark;
        QWizard::WizardPixmap header;
        QString headerFile;
        QSize headerSize;
    } cases[] = {
        {true, u":/setup/watermark256.png"_s, QWizard::LogoPixmap, u":/setup/header256.png"_s, QSize(52, 44)},
        {false, u":/setup/watermark16.png"_s, QWizard::BannerPixmap, u":/setup/header16.png"_s, QSize(499, 59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highColour);
        CChoosingPrompt prompt;
        CZyrSetSheetEx sheet(prompt, u"/opt/qel"_s, c.highColour);
        sheet.AddPages(false);
        EXPECT_EQ(sheet.wizardStyle(), QWizard::ModernStyle);
        // Pictures are compared as QImage, which compares pixels; QPixmap offers no such
        // comparison.
        const QImage watermark = QPixmap(c.watermark).toImage();
        EXPECT_EQ(watermark.size(), QSize(499, 314));
        const QList<int> pages = sheet.pageIds();
        ASSERT_EQ(pages.size(), 3);
        // The first and the last page carry the watermark; the folder page keeps its width.
        EXPECT_EQ(sheet.page(pages[0])->pixmap(QWizard::WatermarkPixmap).toImage(), watermark);
        // A page without a pixmap of its own falls back to the wizard's, so a null one here also
        // shows that the watermark is not set on the sheet as a whole.
        EXPECT_TRUE(sheet.page(pages[1])->pixmap(QWizard::WatermarkPixmap).isNull());
        EXPECT_EQ(sheet.page(pages[2])->pixmap(QWizard::WatermarkPixmap).toImage(), watermark);
        EXPECT_EQ(sheet.pixmap(c.header).size(), c.headerSize);
        EXPECT_EQ(sheet.pixmap(c.header).toImage(), QPixmap(c.headerFile).toImage());
        sheet.show();
        Grab(sheet, c.highColour ? u"colours-high"_s : u"colours-16"_s);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
