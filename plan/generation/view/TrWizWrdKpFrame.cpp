/*
 * Types the frame through m_pWord at the current caret position, mostly inside WrdKpGuard with a
 * Czech message naming the step. WriteHeading is the shared piece: ancestor headings, the HTML
 * contents page and child links all go through it, and with newSection it also breaks the section
 * and sets that section's header and footer. m_nLevel carries the outline depth between the
 * methods, so the order of calls matters: WriteAncestorHeadings and WriteHtmlContentsPage set it,
 * WriteChildLinks reads it. In HTML output links are relative paths that end in the fixed page
 * name.
 */
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"

#include <algorithm>

// The document's frame: title page, contents, headings with their sections, headers and footers,
// and the pages of HTML output.

namespace {

// The view and seek numbers are Word's own WdViewType and WdSeekView values, passed on unchanged,
// so they cannot be renumbered here.
constexpr int kViewNormal = 1;
constexpr int kViewPrintLayout = 3;
constexpr int kSeekMain = 0;
constexpr int kSeekHeader = 9;
constexpr int kSeekFooter = 10;
constexpr int kTitleSize = 36;
constexpr int kVersionSize = 26;
constexpr int kTextSize = 12;
constexpr int kContentsSize = 14;

const QString kHtmlFile = QStringLiteral("Dokument.htm");

} // namespace

// Has no guard of its own: callers run it inside theirs, so that a failure is reported with the
// message of the page or heading being written.
void CTrWizWrdKp::SelectionStep()
{
    m_pWord->InsertSectionBreak();
    m_pWord->RestoreMargins();
}

void CTrWizWrdKp::WriteTitlePage()
{
    if (IsHtml())
        return;
    CZyrMsWord& word = *m_pWord;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit titulní stranu !"), [&] {
        const auto paragraphs = [&](int count) {
            for (int k = 0; k < count; ++k)
                word.TypeParagraph();
        };
        // Bold is switched by toggling, so the calls must stay paired: an odd number would turn
        // labels plain and values bold from there on and leak into the next page. The block
        // assumes that it starts with bold off.
        word.SetFont(QString(), kTitleSize);
        word.ToggleBold();
        paragraphs(5);
        word.AlignCenter();
        word.TypeText(m_options.strNazKp);
        word.SetFont(QString(), kVersionSize);
        paragraphs(2);
        word.TypeText(QStringLiteral("Verze: ") + m_options.strIdeVerKp);
        word.TypeParagraph();
        word.AlignLeft();
        word.ToggleBold();
        paragraphs(8);
        word.SetFont(QString(), kTextSize);
        word.ToggleBold();
        word.TypeText(QStringLiteral("Zpracovatel dokumentu:\t\t"));
        word.ToggleBold();
        word.TypeText(m_options.strNazOrg);
        word.ToggleBold();
        word.TypeParagraph();
        word.TypeText(QStringLiteral("Oddělení zpracovatele:\t\t"));
        word.ToggleBold();
        word.TypeText(m_options.strNazZpr);
        SelectionStep();
    });
}

void CTrWizWrdKp::WriteContents()
{
    CZyrMsWord& word = *m_pWord;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit obsah !"), [&] {
        SelectionStep();
        word.SetNormalStyle();
        word.SetFont(QStringLiteral("Arial"), kContentsSize);
        word.ToggleBold();
        word.TypeText(QStringLiteral("Obsah"));
        word.ToggleBold();
        word.TypeParagraph();
        word.TypeParagraph();
        word.AddTableOfContents();
    });
}

void CTrWizWrdKp::WriteHeading(int level, const QString& text, bool newSection, bool headerHidden, bool footerHidden,
                               const QString& bookmark, const QString& link)
{
    // The level is held between 1 and kMaxHeadingLevel: a chapter nested deeper gets the deepest
    // heading style, and level 0 gets style 1.
    const int written = std::min(level, kMaxHeadingLevel);
    CZyrMsWord& word = *m_pWord;
    const QString message = QStringLiteral("Nepodařilo se vložit nadpis '") + text + QStringLiteral("' !");
    // The break must come before SetHeaderFooter, which works on the section holding the caret; in
    // the other order it would empty the header of the preceding chapter. SetHeaderFooter guards
    // its own steps, so it stays outside the guard here.
    if (newSection) {
        WrdKpGuard(message, [&] { SelectionStep(); });
        SetHeaderFooter(headerHidden, footerHidden);
    }
    WrdKpGuard(message, [&] {
        if (!bookmark.isEmpty())
            word.AddBookmark(bookmark);
        word.SetHeadingStyle(std::max(written, 1));
        word.TypeText(text);
        if (!link.isEmpty())
            word.MakeHyperlink(link, static_cast<int>(text.size()));
        word.TypeParagraph();
    });
}

void CTrWizWrdKp::WriteAncestorHeadings()
{
    m_ancestorNames.clear();
    m_ancestorStems.clear();
    m_nLevel = 0;
    CRsKpObj chapter(GetDatabase());
    if (!ReadChapter(chapter, m_nStartChapter) || !ZyrIsSetKey(chapter.m_nKpObjVys))
        return;
    long parent = chapter.m_nKpObjVys;
    for (;;) {
        CRsKpObj ancestor(GetDatabase());
        // A chapter without a parent ends the climb before its name is taken, so the root of the
        // plan gets no heading. The lists fill from the nearest ancestor upwards, which is why the
        // headings below are written from the back.
        if (!ReadChapter(ancestor, parent) || !ZyrIsSetKey(ancestor.m_nKpObjVys))
            break;
        if (!WrdKpIsOn(ancestor.m_strJeNazSkryt) && ancestor.m_nKodTypuKpObj != kKindPictures)
            m_ancestorNames << ancestor.m_strNazKpObj;
        if (IsHtml())
            m_ancestorStems << GetFileStem(ancestor.m_strNazZalozky, ancestor.m_strNazKpObj);
        parent = ancestor.m_nKpObjVys;
    }
    for (qsizetype k = m_ancestorNames.size() - 1; k >= 0; --k) {
        // With two names, k = 1 gives a level 1 heading linked to "../../Dokument.htm", then k = 0
        // gives level 2 linked to "../Dokument.htm". m_nLevel ends as the number of headings
        // written.
        ++m_nLevel;
        // The topmost heading leads up the most folders to its file.
        const QString link = IsHtml() ? QStringLiteral("../").repeated(k + 1) + kHtmlFile : QString();
        WriteHeading(m_nLevel, m_ancestorNames[k], false, false, false, QString(), link);
    }
}

void CTrWizWrdKp::SetPageView()
{
    WrdKpGuard(QStringLiteral("Nepodařilo se nastavit Page View !"), [&] { m_pWord->SetViewType(kViewPrintLayout); });
}

void CTrWizWrdKp::SetNormalView()
{
    WrdKpGuard(QStringLiteral("Nepodařilo se nastavit Normal View !"), [&] { m_pWord->SetViewType(kViewNormal); });
}

void CTrWizWrdKp::SetHeaderFooter(bool headerHidden, bool footerHidden)
{
    // Word reaches headers and footers through the seek view only in print layout, so the view is
    // switched first.
    SetPageView();
    CZyrMsWord& word = *m_pWord;
    const QString message = QStringLiteral("Nepodařilo se nastavit Header - Foot !");
    // The story of this section alone: unlinked from the previous one, then emptied.
    const auto ownStory = [&](int seek) {
        WrdKpGuard(message, [&] {
            word.SetSeekView(seek);
            word.SetLinkToPrevious(false);
            word.ShowPreviousHeaderFooter();
            word.ShowNextHeaderFooter();
            word.ClearStory();
        });
    };
    // The story is unlinked and emptied even when it is to be hidden; otherwise the section would
    // go on showing the text of the one before.
    ownStory(kSeekHeader);
    if (!headerHidden)
        WrdKpBestEffort([&] {
            word.AlignRight();
            word.TypeText(m_strTitle);
        });
    ownStory(kSeekFooter);
    if (!footerHidden)
        WrdKpBestEffort([&] {
            word.AlignCenter();
            word.InsertPageNumberField();
        });
    // Without the return to the main text, the chapter would be typed into the footer.
    WrdKpGuard(message, [&] { word.SetSeekView(kSeekMain); });
}

void CTrWizWrdKp::WriteHtmlContentsPage(const QString& title)
{
    m_nLevel = 1;
    const QString root = RootHtmlFolder();
    SaveChapterAsHtml(root);
    m_strFileToOpen = root + kHtmlFile;
    WriteHeading(1, title, false, false, false, QString(), QString());
    CZyrMsWord& word = *m_pWord;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit nadpis kapitoly do obsahu HTML dokumentu !"), [&] {
        word.TypeParagraph();
        for (size_t j = 1; j < m_chapters.Size(); ++j) {
            if (!m_chapters.ownFile[j])
                continue;
            m_nLevel = m_chapters.levels[j];
            const QString& name = m_chapters.names[static_cast<qsizetype>(j)];
            // Level 3 gives two tabs before the name. The link length below counts the name alone,
            // so the tabs stay outside the link.
            word.TypeText(QString(std::max(m_nLevel - 1, 0), u'\t') + name);
            // Cutting off the root by its length makes the link relative to the contents page.
            // This relies on each stored path beginning with exactly that root, its closing slash
            // included.
            const QString file = m_chapters.paths[static_cast<qsizetype>(j)] + u'/' + kHtmlFile;
            word.MakeHyperlink(file.mid(root.size()), static_cast<int>(name.size()));
            word.TypeParagraph();
        }
    });
}

void CTrWizWrdKp::WriteChildLinks(long chapter)
{
    // Links are written at the current m_nLevel, which the caller must have set. Hidden chapters
    // and picture chapters are passed over, as in the ancestor headings.
    CRsKpObj children(GetDatabase());
    children.InitializeWithoutLookups();
    children.SetFilter(QStringLiteral("nKpObjVys = ") + QString::number(chapter));
    children.SetSort(QStringLiteral("PorKpObj"));
    children.OpenOrThrow();
    for (; !children.IsEOF(); children.MoveNextRow()) {
        if (WrdKpIsOn(children.m_strJeNazSkryt) || children.m_nKodTypuKpObj == kKindPictures)
            continue;
        WriteHeading(m_nLevel, children.m_strNazKpObj, false, false, false, QString(),
                     GetFileStem(children.m_strNazZalozky, children.m_strNazKpObj) + u'/' + kHtmlFile);
    }
    children.Close();
}
