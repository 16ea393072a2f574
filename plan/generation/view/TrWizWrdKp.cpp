/*
 * Writes a crisis plan, or a preview of one chapter, through Word, as one document or as a tree of
 * HTML pages. DoPrepare collects the options for a full document, and Exec then opens the output,
 * writes the start chapter and lets GenerateChapters write its descendants. WriteChapter does the
 * work for a single chapter in either format. The methods pass the current chapter, heading level
 * and HTML folder to each other through members, so the order of the calls matters. Failures of
 * Word or of the file system end the run as database errors with a message.
 */
#include "plan/generation/view/TrWizWrdKp.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrFolders.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/view/PlanCommandIds.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const QString kSection = QStringLiteral("Word");
const QString kFolderValue = QStringLiteral("Cesta");
const QString kHtmlFile = QStringLiteral("Dokument.htm");

QString WithSlash(const QString& folder)
{
    // Both "D:/out" and "D:/out/" give "D:/out/", so a file name can be appended without a further
    // check.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// A chapter that takes a heading level of its own: its name is shown and it is no picture chapter.
bool IsVisible(const QString& nameHidden, long kind)
{
    return !WrdKpIsOn(nameHidden) && kind != CTrWizWrdKp::kKindPictures;
}

} // namespace

// The five lists are parallel: one index describes one chapter in all of them. Clear and Insert
// therefore always change them together.
void SWrdKpChapters::Clear()
{
    levels.clear();
    keys.clear();
    ownFile.clear();
    paths.clear();
    names.clear();
}

// Entries from the given position on move back by one, so an index kept from before the call may
// then mean another chapter.
void SWrdKpChapters::Insert(size_t at, int level, long key, int own, const QString& path, const QString& name)
{
    const auto offset = static_cast<std::ptrdiff_t>(at);
    levels.insert(levels.begin() + offset, level);
    keys.insert(keys.begin() + offset, key);
    ownFile.insert(ownFile.begin() + offset, own);
    paths.insert(static_cast<qsizetype>(at), path);
    names.insert(static_cast<qsizetype>(at), name);
}

namespace {

// The default opener of finished HTML output. It is held in a member that can be called like any
// function, so another one can take its place.
bool OpenOnDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

CTrWizWrdKp::CTrWizWrdKp() : m_pWord(&GetWord()), m_htmlOpener(OpenOnDesktop)
{
    // Every logged-in user may write the documents.
    SetRight(-2, -1);
}

CTrWizWrdKp::CTrWizWrdKp(CZyrDatabase* database)
    : CZyrTransaction(database, true), m_pWord(&GetWord()), m_htmlOpener(OpenOnDesktop)
{
    SetRight(-2, -1);
}

CTrWizWrdKp::~CTrWizWrdKp() = default;

// Mode 0 is the full document, 1 a single chapter, 2 a chapter with its descendants, and 3 the
// headings and comments of a chapter and its descendants. An id not listed here counts as the full
// document.
int CTrWizWrdKp::ModeOfCommand(int commandId)
{
    switch (commandId) {
    case kCmdWordPreviewChapter:
        return 1;
    case kCmdWordPreviewSubchapters:
        return 2;
    case kCmdWordPreviewComment:
        return 3;
    default:
        return 0;
    }
}

bool CTrWizWrdKp::RunCommand(int commandId)
{
    QelRegisterPlanGeneration();
    CTrWizWrdKp command;
    const int mode = ModeOfCommand(commandId);
    command.SetPreviewMode(mode);
    // Just a preview starts from the current chapter of the parameters; for the full document the
    // wizard step chooses it.
    if (const CQelParam* param = QelGetParam(); param && mode != 0)
        command.SetChapter(param->GetCurKpObj());
    return command.Execute();
}

void CTrWizWrdKp::SetPreviewMode(int mode)
{
    m_nMode = mode;
    // WriteChapter stops after the comment in this mode, so without the option a comment preview
    // would show headings alone.
    if (mode == 3)
        m_options.bComments = true;
}

bool CTrWizWrdKp::DoPrepare()
{
    // Previews need no wizard: their chapter and mode are set before the command is executed.
    if (m_nMode != 0)
        return true;
    // The wizard record stands on the command's connection, which the run opens only after this step.
    if (!OpenDatabase())
        return false;
    m_pWizardRecord = std::make_unique<CRsKp>(GetDatabase());
    m_pWizardRecord->Initialize();
    if (!m_pWizardRecord->OpenEmpty())
        return false;
    m_pWizardRecord->AddNew();
    // A wizard function that has been set replaces the dialog. It receives the command itself and
    // must set both the options and the start chapter, because the lines that copy them from the
    // dialog are then skipped. False from either one cancels the command.
    if (m_wizard) {
        if (!m_wizard(*this))
            return false;
    } else {
        m_pWizard = std::make_unique<CWizWrdKp>();
        if (!m_pWizard->Run())
            return false;
        m_pWizard->Take(m_options);
        m_nStartChapter = m_pWizard->GetChapter();
    }
    m_pWizardRecord->m_strNazKp = m_options.strNazKp;
    m_pWizardRecord->m_strIdeVerKp = m_options.strIdeVerKp;
    // RootHtmlFolder appends the file name straight to this folder, so the closing slash has to be
    // there from here on.
    m_options.strFolder = WithSlash(m_options.strFolder);
    return true;
}

bool CTrWizWrdKp::ReadChapter(CRsKpObj& chapter, long key)
{
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(key);
    chapter.OpenOrThrow();
    return !chapter.IsEOF();
}

bool CTrWizWrdKp::Exec()
{
    const CZyrWaitCursor wait;
    // Without a start chapter there is nothing to write, and the run ends before Word is touched.
    if (m_nStartChapter <= 0)
        return false;
    CRsKpObj start(GetDatabase());
    if (!ReadChapter(start, m_nStartChapter))
        return false;
    CRsKp document(GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(start.m_nKp);
    document.OpenOrThrow();
    StartOutput(document);

    m_bSolverDocument = ZyrIsSetKey(document.m_nRes);
    // A plan named "Plan" with version "2" gets the title "Plan, ver. 2". When m_nRes is set, the
    // title is the name alone.
    m_strTitle = m_bSolverDocument ? document.m_strNazKp
                                   : document.m_strNazKp + QStringLiteral(", ver. ") + document.m_strIdeVerKp;
    if (!IsHtml())
        SetHeaderFooter(WrdKpIsOn(document.m_strJeZahlaviSkryt), WrdKpIsOn(document.m_strJeZapatiSkryt));

    // A chapter without a parent is the root of the plan. It is not written itself; its
    // descendants come from GenerateChapters.
    const bool isRoot = !ZyrIsSetKey(start.m_nKpObjVys);
    const bool visible = IsVisible(start.m_strJeNazSkryt, start.m_nKodTypuKpObj);
    m_strHtmlFolder = RootHtmlFolder();
    if (!isRoot) {
        if (IsHtml()) {
            NewEmptyDocument();
            SetNormalView();
        }
        if (!m_bSolverDocument)
            WriteAncestorHeadings();
        // A start chapter without a visible name takes no heading level. If the level stands at 2,
        // a visible chapter moves it to 3 and its children get 4, while a hidden one leaves it at
        // 2 and its children get 3.
        if (visible)
            ++m_nLevel;
        WriteChapter(m_nStartChapter, QString());
        if (IsHtml()) {
            // WriteChapter has just set m_strHtmlFolder to the folder of the start chapter. The
            // path is kept now because each later chapter overwrites that member.
            m_strFileToOpen = WithSlash(m_strHtmlFolder) + kHtmlFile;
            SaveDocument();
            CloseDocument();
        }
    }

    if (m_nMode == 0) {
        if (m_options.bSubChapters)
            GenerateChapters();
        // The contents follow the chapters, when the headings have been written.
        if (m_options.bContents)
            WriteContents();
        if (IsHtml()) {
            if (isRoot) {
                NewEmptyDocument();
                SetNormalView();
                WriteHtmlContentsPage(m_strTitle);
                SaveDocument();
            }
            // The HTML pages are already saved and closed, so Word is ended before the result is
            // shown. A Word document is just saved and stays open.
            m_pWord->Quit();
            m_htmlOpener(m_strFileToOpen);
        } else {
            SaveDocument();
        }
        // The folder is remembered at the end, so a run that failed with an exception does not
        // change the stored one.
        WriteProfileString(kSection, kFolderValue, m_options.strFolder);
    } else if (m_nMode >= 2) {
        // Modes 2 and 3 go on to the descendants; mode 1 ends with the chapter written above.
        GenerateChapters();
    }
    return true;
}

void CTrWizWrdKp::StartOutput(const CRsKp& document)
{
    const QString templatePath = m_pWord->GetTemplatePath();
    const bool ownTemplate = !document.m_strNazTemplate.isEmpty();
    if (ownTemplate)
        m_pWord->SetTemplateFile(document.m_strNazTemplate);
    if (m_nMode == 0) {
        if (!FolderExists(m_options.strFolder))
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít cestu s právem zápisu: '") + m_options.strFolder +
                            QStringLiteral("' !"));
        if (IsHtml()) {
            // This document exists just to ask Word whether it can save as HTML. The answer comes
            // before the first page is created, and the document is closed again at once.
            NewEmptyDocument();
            if (!m_pWord->CanSaveAsHtml())
                ZyrThrowDbError(QStringLiteral(
                    "Na verzi MS Word nižší než MS Word 2000\nnelze generovat dokument jako HTML soubor !"));
            CloseDocument();
        } else {
            if (!m_pWord->NewDocument(m_options.strFolder, m_options.strFileName, true, true, false))
                ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít nebo uložit soubor Microsoft Word !"));
            WrdKpGuard(QStringLiteral("Nepodařilo se otevřít nebo uložit soubor Microsoft Word !"),
                       [&] { m_pWord->SaveMargins(); });
            if (m_options.bTitlePage)
                WriteTitlePage();
        }
    } else {
        NewEmptyDocument();
    }
    if (ownTemplate)
        m_pWord->SetTemplateFile(templatePath);
}

QString CTrWizWrdKp::RootHtmlFolder() const
{
    // With the folder "D:/out/" and the file name "Plan" the pages go below "D:/out/Plan/".
    return m_options.strFolder + TextToFileName(m_options.strFileName) + u'/';
}

void CTrWizWrdKp::GenerateChapters()
{
    const long start = m_nStartChapter;
    m_chapters.Clear();
    // Entry 0 is the start chapter, which Exec has already dealt with. It supplies the level and
    // folder its children build on, and the writing loop below therefore begins at 1.
    m_chapters.Insert(0, m_nLevel, start, 1, m_strHtmlFolder, m_strChapterName);
    {
        const CZyrWaitCursor wait;
        // The list grows while it is walked, so the size is read again in each round. Children are
        // inserted directly behind their parent, which gives reading order: S becomes S, A, B, and
        // then S, A, A1, B once A is reached.
        for (size_t i = 0; i < m_chapters.Size(); ++i)
            CollectChildChapters(i, m_chapters.keys[i], m_chapters.levels[i]);
    }
    int sinceSave = 0;
    for (size_t j = 1; j < m_chapters.Size(); ++j) {
        const long key = m_chapters.keys[j];
        if (IsHtml()) {
            // WriteAncestorHeadings takes no argument, so the chapter being written is put in the
            // member first. The original start chapter is put back after the loop.
            m_nStartChapter = key;
            if (m_chapters.ownFile[j]) {
                NewEmptyDocument();
                SetNormalView();
                WriteAncestorHeadings();
                ++m_nLevel;
                WriteChapter(key, QString());
            } else {
                m_nLevel = m_chapters.levels[j];
                // A chapter without a page of its own is appended to the page at its listed path.
                // That page is already on disk, since the ancestor that owns it stands earlier in
                // the list and was saved and closed.
                WriteChapter(key, m_chapters.paths[static_cast<qsizetype>(j)]);
            }
            SaveDocument();
            CloseDocument();
        } else {
            m_nLevel = m_chapters.levels[j];
            WriteChapter(key, QString());
            // Saving at intervals limits what is lost if Word fails in a long document. Chapters
            // after the last full interval are saved by Exec at the end.
            if (++sinceSave == kSaveEvery) {
                SaveDocument();
                sinceSave = 0;
            }
        }
    }
    m_nStartChapter = start;
}

void CTrWizWrdKp::CollectChildChapters(size_t i, long key, int level)
{
    CRsKpObj children(GetDatabase());
    children.InitializeWithoutLookups();
    children.SetFilter(QStringLiteral("nKpObjVys = ") + QString::number(key));
    // Descending order is needed because each child is inserted at the same place, right behind
    // the parent. With A before B, B goes in first and A then pushes it back, leaving A, B.
    children.SetSort(QStringLiteral("PorKpObj DESC"));
    children.OpenOrThrow();
    const int childLevel = level + 1;
    // This has to be a copy, because the inserts below can move the storage of the list it comes
    // from.
    const QString parentFolder = m_chapters.paths[static_cast<qsizetype>(i)];
    for (; !children.IsEOF(); children.MoveNextRow()) {
        const bool visible = IsVisible(children.m_strJeNazSkryt, children.m_nKodTypuKpObj);
        // A child gets its own page if its parent has one and the child is visible. First-level
        // chapters get one in any case, even with a hidden name.
        int own = m_chapters.ownFile[i] ? int(visible) : 0;
        if (childLevel == 1)
            own = 1;
        const QString path =
            own ? WithSlash(parentFolder) + GetFileStem(children.m_strNazZalozky, children.m_strNazKpObj)
                : parentFolder;
        // A hidden child under a level 2 chapter is entered at level 2, not 3. Its own children
        // then get level 3, as if they belonged directly to that chapter.
        const int childEntryLevel = own || visible ? childLevel : level;
        m_chapters.Insert(i + 1, childEntryLevel, children.m_nKpObj, own, path, children.m_strNazKpObj);
    }
    children.Close();
}

QString CTrWizWrdKp::GetFileStem(const QString& bookmark, const QString& name)
{
    // The bookmark is preferred to the name, and the page folders in both CollectChildChapters and
    // BuildChapterFolder depend on this one choice.
    return TextToFileName(bookmark.isEmpty() ? name : bookmark);
}

// The stems are read from the back, so the outermost ancestor must be stored last: the stems b, a
// and the chapter c give "a/b/c" below the root folder. The result has to match the path built in
// CollectChildChapters, because a page saved here is reopened there by that path. There is no
// closing slash; callers add it.
QString CTrWizWrdKp::BuildChapterFolder(const QString& bookmark, const QString& name) const
{
    QString folder = RootHtmlFolder();
    for (qsizetype k = m_ancestorStems.size() - 1; k >= 0; --k)
        folder += m_ancestorStems[k] + u'/';
    return folder + GetFileStem(bookmark, name);
}

void CTrWizWrdKp::WriteChapter(long key, const QString& path)
{
    CRsKpObj chapter(GetDatabase());
    // A chapter that cannot be found is passed over without a message, and the shared members keep
    // their values.
    if (!ReadChapter(chapter, key))
        return;
    m_strChapterName = chapter.m_strNazKpObj;
    const bool newSection = WrdKpIsOn(chapter.m_strJeNovaSekce);
    const long kind = chapter.m_nKodTypuKpObj;
    // A kind of zero or less has texts but no data, and a Word file chapter takes its content from
    // the stored file instead.
    const bool hasData = kind > 0 && kind != kKindWordFile;
    const bool landscape = WrdKpIsOn(chapter.m_strLog[CRsKpObj::kLog015]);
    const bool nameHidden = WrdKpIsOn(chapter.m_strJeNazSkryt);
    const bool headerHidden = WrdKpIsOn(chapter.m_strJeZahlaviSkryt);
    const bool footerHidden = WrdKpIsOn(chapter.m_strJeZapatiSkryt);
    const QString bookmark = chapter.m_strNazZalozky;
    m_strHtmlFolder = BuildChapterFolder(bookmark, m_strChapterName);

    bool breakInserted = false;
    if (IsHtml()) {
        if (!path.isEmpty()) {
            OpenChapterHtml(path);
        } else {
            // The new page is saved as HTML before anything is written into it. This gives the
            // document its place on disk, since the later SaveDocument call passes no path.
            SaveChapterAsHtml(m_strHtmlFolder);
            if (m_nLevel == 1) {
                // First-level pages begin with the plan title, linked to the page one folder up:
                // from "Plan/a/" the link leads to "Plan/".
                WriteHeading(1, m_strTitle, false, false, false, QString(), QStringLiteral("../") + kHtmlFile);
                TypeParagraph();
            }
        }
    } else if (landscape != m_pWord->IsLandscape()) {
        // The orientation is compared with the one Word has now, so a run of landscape chapters
        // causes one change and not one for each chapter.
        WrdKpGuard(QStringLiteral("Nepodařilo se změnit orientaci tisku !"), [&] {
            SelectionStep();
            if (landscape)
                m_pWord->SetLandscape();
            else
                m_pWord->SetPortrait();
        });
        breakInserted = true;
    }

    // A picture chapter shows its name just when its first flag is also on; for other kinds it is
    // enough that the name is not hidden.
    const bool showHeading = !nameHidden && (kind != kKindPictures || WrdKpIsOn(chapter.m_strLog[0]));
    if (showHeading) {
        WriteHeading(m_nLevel, m_strChapterName, newSection, headerHidden, footerHidden, bookmark, QString());
    } else {
        // A chapter without a heading still begins its new section here, unless the change of
        // orientation has already made the step.
        if (!IsHtml() && !breakInserted && newSection) {
            WrdKpGuard(QStringLiteral("Nepodařilo se vložit nadpis '") + m_strChapterName + QStringLiteral("' !"),
                       [&] { SelectionStep(); });
            SetHeaderFooter(headerHidden, footerHidden);
        }
        // The bookmark is set even when the name is hidden, so references to it still have a
        // target.
        if (!bookmark.isEmpty())
            m_pWord->AddBookmark(bookmark);
    }

    if (m_options.bComments)
        InsertDocumentText(chapter.m_nDocKomentar, QString(), false, false);
    // The comment preview ends here, after the heading and the comment, and leaves out texts and
    // data.
    if (m_nMode == 3)
        return;

    if (kind == kKindWordFile) {
        // An unset key or a missing file row adds nothing, and the chapter keeps just its heading
        // and comment.
        if (ZyrIsSetKey(chapter.m_nSoub)) {
            CRsSoub file(GetDatabase());
            file.InitializeWithoutLookups();
            file.SetKeyFilter(chapter.m_nSoub);
            file.OpenOrThrow();
            if (!file.IsEOF())
                InsertStoredDocument(file.m_DataSoub, false, file.m_strExtSoub);
        }
    } else {
        InsertDocumentText(chapter.m_nDocPopKpOb, QString(), false, false);
    }
    // The data stand between two texts: the one inserted above introduces them and this second one
    // follows them. Without data the second text is left out too.
    if (hasData) {
        WriteChapterData(chapter);
        InsertDocumentText(chapter.m_nDocPopKpObZa, QString(), false, false);
    }
    // The children of a chapter with a page of its own get theirs, and links to them; those of an appended chapter
    // follow it in the same page, where a link would lead nowhere.
    if (IsHtml() && path.isEmpty())
        WriteChildLinks(key);
}

void CTrWizWrdKp::SaveDocument()
{
    // Previews are never saved, so callers may call this in every mode.
    if (m_nMode != 0)
        return;
    // Saving is repeated for as long as the user agrees, for instance after freeing a locked file.
    // Refusing ends the whole run with an error. Other kinds of exception are not caught here.
    for (;;) {
        try {
            m_pWord->SaveDocument();
            return;
        } catch (const CZyrComError&) {
            if (!AskYesNo(QStringLiteral("Nepodařilo se uložit soubor !\nPřejete si zopakovat uložení ?"),
                          EZyrDefaultButton::Yes))
                ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit soubor !"));
        }
    }
}

void CTrWizWrdKp::CloseDocument()
{
    // All chapters of a Word document share one open document, so just the separate HTML pages are
    // closed.
    if (!IsHtml())
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se zavřít soubor !"), [&] { m_pWord->CloseDocument(); });
}

void CTrWizWrdKp::NewEmptyDocument()
{
    if (!m_pWord->NewDocument(QString(), QString(), true, false, false))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
}

namespace {

void CheckPathLength(const QString& folder)
{
    // The length is that of the folder with its closing slash, without the file name. A path of
    // exactly the maximum length still passes.
    if (folder.size() > CTrWizWrdKp::kMaxPathLength)
        ZyrThrowDbError(QStringLiteral("Překročena maximální délka pro cestu: '") + folder + QStringLiteral("' !"));
}

} // namespace

void CTrWizWrdKp::SaveChapterAsHtml(const QString& folder)
{
    const QString target = WithSlash(folder);
    CheckPathLength(target);
    // After creating the folder its existence is checked again, so a reported success alone is not
    // enough to go on.
    if (!FolderExists(target) && (!CreateFolderPath(target) || !FolderExists(target)))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + target +
                        QStringLiteral("' !"));
    if (!m_pWord->SaveAsHtml(target, kHtmlFile))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit soubor Microsoft Word jako HTML soubor !"));
}

void CTrWizWrdKp::OpenChapterHtml(const QString& folder)
{
    const QString target = WithSlash(folder);
    CheckPathLength(target);
    if (!m_pWord->OpenHtmlDocument(target, kHtmlFile))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor: '") + target + kHtmlFile + QStringLiteral("' !"));
    // The cursor goes to the end so that the appended chapter follows what the page already holds.
    WrdKpGuard(QStringLiteral("Nepodařil se skok na konec souboru !"), [&] { m_pWord->EndOfDocument(); });
}
