/*
 * Keeps a list of word-processor documents in memory and edits them through their models, without
 * an office program running. NewDocument and OpenHtmlDocument build a document and pass it to
 * Activate, which puts it at the end of the list; the methods that edit or query a document work
 * on that last one, at its caret. Edits go through EditDocument, which marks the document as
 * changed, and that mark later decides in HandOver whether the document's own file or a temporary
 * copy is opened. File reading goes by the content of the bytes, so Word 97, RTF and .docx input
 * end in the same model. Calls that need a document raise CZyrComError or return false when none
 * is open.
 */
#include "framework/office/ZyrMsWord.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/document/ZyrDocSearch.h"
#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrHtmlDocument.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrPictureInfo.h"
#include "framework/document/ZyrZipArchive.h"
#include "framework/office/ZyrRtfImport.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// The two bookmarks that bracket an inserted file while InsertRtfFile works on it. Both are
// deleted at the end of a finished insertion, so a document should not use these names for
// bookmarks of its own.
const QString kRtfStart = QStringLiteral("Novy_soubor");
const QString kRtfEnd = QStringLiteral("Konec_soubor");

// A target that ends with a quote is taken as complete by the target functions below, which then
// add no extension to it.
bool EndsWithQuote(const QString& text)
{
    return text.endsWith(QLatin1Char('\'')) || text.endsWith(QLatin1Char('"'));
}

// Without a current application the run counts as attended, so HandOver opens the documents.
bool IsCommandLineRun()
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app && app->IsCommandLineRun();
}

// The folder with its separator.
QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// The text is kept as UTF-8, so what() has to be read back with QString::fromUtf8 for the Czech
// letters to survive.
CZyrComError::CZyrComError(long code, const QString& text) : std::runtime_error(text.toStdString()), m_nCode(code) {}

CZyrMsWord::CZyrMsWord() : m_opener(OpenWithDesktop) {}

CZyrMsWord::~CZyrMsWord() = default;

// A log function that was set takes the text instead of the application's log, not in addition to
// it. With neither, the text is dropped.
void CZyrMsWord::Log(const QString& text) const
{
    if (m_log)
        m_log(text);
    else if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(text);
}

// Gives the font Activate stored when a document was last opened or created; later edits and
// CloseDocument do not refresh it. GetFont reads the current one.
void CZyrMsWord::GetDefaultFont(QString& name, int& size) const
{
    name = m_strDefaultFont;
    size = m_nDefaultFontSize;
}

// Sets the flag and succeeds whatever the argument is. SaveAsHtml, AddBookmark, InsertRtfFile and
// InsertPicture refuse to work without this flag.
bool CZyrMsWord::Start(bool)
{
    m_bStarted = true;
    return true;
}

// Drops the open documents without saving them or handing them over; call HandOver or SaveDocument
// first for what the user should keep.
void CZyrMsWord::Quit()
{
    if (!m_bStarted)
        return;
    m_documents.clear();
    m_bStarted = false;
}

void CZyrMsWord::GetFont(QString& name, int& size)
{
    CZyrDocModel& document = GetActiveDocument().model;
    const QString style = document.ParagraphAt(document.m_active).strStyle;
    // Formatting set at the caret lies over that of the paragraph's style, so the style only fills
    // in what the caret's own format leaves open.
    const CZyrDocCharFormat format = document.FormatAtCaret().Over(document.ResolvedCharFormat(style));
    name = format.strFont;
    // The fraction is cut off, not rounded: 10.5 points are returned as 10.
    size = static_cast<int>(format.dSize);
}

// The active document is the last in the list. The reference stays good while further documents
// are added, since the list holds pointers, but ends with CloseDocument, Quit or HandOver.
CZyrWordDocument& CZyrMsWord::GetActiveDocument()
{
    if (m_documents.empty())
        throw CZyrComError(kZyrErrorPointer, QStringLiteral("Není otevřen žádný dokument."));
    return *m_documents.back();
}

// The way to the model for every change. Code that changes the model through GetActiveDocument
// alone leaves bModified unset, and HandOver would then open the old file without the change.
CZyrDocModel& CZyrMsWord::EditDocument()
{
    CZyrWordDocument& document = GetActiveDocument();
    document.bModified = true;
    return document.model;
}

void CZyrMsWord::SetTemplate(const QString& folder, const QString& name)
{
    m_strTemplateFolder = WithSlash(folder);
    m_strTemplateName = name;
}

// Splits a path into the folder and bare name that TemplateDocument looks up.
// "./forms/letter.dotx" becomes the program folder plus "forms/" and the name "letter". The
// extension is dropped, because TemplateDocument tries .dotx and .dot itself.
void CZyrMsWord::SetTemplateFile(const QString& path)
{
    QString resolved = path;
    // Only the two characters "./" are cut and no separator is put in, so this relies on
    // GetProgramFolder ending with one.
    if (resolved.startsWith(QLatin1String("./")))
        resolved = QString::fromStdString(GetProgramFolder()) + resolved.mid(2);
    const qsizetype slash = resolved.lastIndexOf(QLatin1Char('/'));
    const QString folder = resolved.left(slash + 1);
    QString name = resolved.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    SetTemplate(folder, name);
}

// The file name a document is written under: "letter" and "letter.doc" both become "letter.docx",
// since the writer produces only that format. Targets shorter than four characters, counted with
// their folder, stay as they are.
QString CZyrMsWord::DocumentTarget(const QString& target)
{
    if (target.size() >= 5 && target.endsWith(QLatin1String(".docx")))
        return target;
    if (target.size() < 4 || EndsWithQuote(target))
        return target;
    return target.endsWith(QLatin1String(".doc")) ? target + QLatin1Char('x') : target + QStringLiteral(".docx");
}

// Unlike DocumentTarget this keeps ".doc" and adds it to a bare name, so that NewDocument looks
// for the old format first: "letter" is tried as "letter.doc", then as "letter.docx".
QString CZyrMsWord::OpenTarget(const QString& target)
{
    if (target.size() >= 5 && target.endsWith(QLatin1String(".docx")))
        return target;
    if (target.size() < 4 || EndsWithQuote(target) || target.endsWith(QLatin1String(".doc")))
        return target;
    return target + QStringLiteral(".doc");
}

QString CZyrMsWord::HtmlTarget(const QString& target)
{
    if (target.size() < 4 || target.endsWith(QLatin1String(".htm")) || EndsWithQuote(target))
        return target;
    return target + QStringLiteral(".htm");
}

// Returns a new model each time, so editing a document never alters the template. A template that
// is missing or cannot be read gives the normal template instead of an error. The .dot file is
// looked for only when no .dotx exists; an unreadable .dotx does not lead on to it.
CZyrDocModel CZyrMsWord::TemplateDocument()
{
    if (m_strTemplateName.isEmpty())
        return ZyrNormalTemplate();
    CZyrDocModel document;
    const QString base = m_strTemplateFolder + m_strTemplateName;
    if (FileExistsInFolder(m_strTemplateFolder, m_strTemplateName + QStringLiteral(".dotx"))) {
        if (ReadDocumentFile(base + QStringLiteral(".dotx"), document))
            return document;
    } else if (FileExistsInFolder(m_strTemplateFolder, m_strTemplateName + QStringLiteral(".dot"))) {
        // An old template is taken only as the Word 97 file it names, through the converter.
        QFile old(base + QStringLiteral(".dot"));
        // Eight bytes are enough to test the signature; ReadDocumentFile then reads the file again
        // from its start by name.
        if (old.open(QIODevice::ReadOnly) && ZyrIsWord97File(old.read(8)) && ReadDocumentFile(old.fileName(), document))
            return document;
    }
    return ZyrNormalTemplate();
}

// Chooses the reader by the first bytes, not by the extension, which is only passed on to the
// converter. The order matters: a Word 97 file is first converted to .docx bytes, which then run
// through the checks below like any other input.
bool CZyrMsWord::ReadDocumentFile(const QString& path, CZyrDocModel& document)
{
    QByteArray bytes;
    if (!ZyrReadFileCapped(path, CZyrZipReader::kMaxPackageBytes, bytes)) {
        Log(QStringLiteral("Soubor '") + path + QStringLiteral("' nelze přečíst."));
        return false;
    }
    QString error;
    if (ZyrIsWord97File(bytes)) {
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(bytes, QFileInfo(path).suffix(), QStringLiteral("docx"), error);
        if (!converted) {
            Log(QStringLiteral("Soubor '") + path + QStringLiteral("' ve formátu Word 97 nebyl použit: ") + error);
            return false;
        }
        bytes = *converted;
    }
    if (bytes.startsWith("{\\rtf")) {
        // RTF is read into the body of a normal template, which supplies the section and styles
        // around it. The separate model keeps a failed read from leaving half a text in the
        // caller's document.
        CZyrDocModel read = ZyrNormalTemplate();
        if (!ZyrRtfToStory(bytes, read.m_sections.front().body))
            return false;
        document = std::move(read);
        return true;
    }
    if (!CZyrDocxReader::Read(bytes, document, error)) {
        Log(QStringLiteral("Soubor '") + path + QStringLiteral("' nelze přečíst: ") + error);
        return false;
    }
    return true;
}

// The document has to be in the list before the next two calls, because both reach it through
// GetActiveDocument. They record its font and margins as the state that GetDefaultFont and
// RestoreMargins go back to.
void CZyrMsWord::Activate(std::unique_ptr<CZyrWordDocument> document)
{
    m_documents.push_back(std::move(document));
    GetFont(m_strDefaultFont, m_nDefaultFontSize);
    SaveMargins();
}

// With create set, starts a document from the template and, with save, writes it at once;
// otherwise opens an existing file. The save flag counts only for the first case and readOnly only
// for the second. The document joins the list at the very end, so a refused question or a failed
// read or write leaves the previous document active.
bool CZyrMsWord::NewDocument(const QString& folder, const QString& fileName, bool create, bool save, bool readOnly)
{
    if (!Start(true))
        return false;
    auto document = std::make_unique<CZyrWordDocument>();
    if (create) {
        const QString target = DocumentTarget(folder + fileName);
        if (save && FileExists(target) &&
            ZyrAsk(EZyrMessage::Question,
                   QStringLiteral("Soubor: '") + target +
                       QStringLiteral("' již existuje !\n\nPřejete si jej nahradit ?"),
                   EZyrButtons::YesNo) != EZyrAnswer::Yes)
            return false;
        document->model = TemplateDocument();
        document->model.SetCaret(CZyrDocPosition{});
        // A document not saved yet has no path; HandOver then names its temporary file after this.
        document->strName = QFileInfo(target).completeBaseName();
        if (save) {
            if (!CZyrDocxWriter::Write(document->model, target))
                return false;
            document->strPath = target;
            document->bSaved = true;
        }
    } else {
        QString target = OpenTarget(folder + fileName);
        // Neither name is checked after this, so a file missing under both is reported by
        // ReadDocumentFile.
        if (!FileExists(target))
            target = DocumentTarget(folder + fileName);
        if (!ReadDocumentFile(target, document->model))
            return false;
        // The caret starts where the story does, in the first cell when it begins with a table.
        document->model.SetCaret(document->model.StartOfStory(CZyrDocPosition{}));
        document->strPath = target;
        document->bOpenedFromFile = true;
        document->bReadOnly = readOnly;
    }
    Activate(std::move(document));
    return true;
}

bool CZyrMsWord::OpenHtmlDocument(const QString& folder, const QString& fileName)
{
    if (!Start(true))
        return false;
    const QString target = HtmlTarget(folder + fileName);
    auto document = std::make_unique<CZyrWordDocument>();
    QString error;
    if (!CZyrHtmlDocument::Read(target, document->model, error)) {
        Log(error);
        return false;
    }
    document->strPath = target;
    document->bOpenedFromFile = true;
    // From here on SaveDocument writes this document as HTML. HandOver still writes a changed one
    // as .docx.
    document->bHtml = true;
    Activate(std::move(document));
    return true;
}

bool CZyrMsWord::CanSaveAsHtml() const
{
    return m_bStarted && StringToDouble(Version()) >= 9;
}

// Only remembers the folder, without checking that it exists; SaveAsHtml puts it before relative
// names.
bool CZyrMsWord::ChangeFileOpenDirectory(const QString& folder)
{
    if (!m_bStarted)
        return false;
    m_strCurrentFolder = folder;
    return true;
}

bool CZyrMsWord::SaveAsHtml(const QString& folder, const QString& fileName)
{
    // The folder is set before the test for an open document, so it stays changed even when false
    // is returned for lack of one.
    if (!CanSaveAsHtml() || !ChangeFileOpenDirectory(folder) || m_documents.empty())
        return false;
    const QString name = HtmlTarget(fileName);
    const QString path = QFileInfo(name).isAbsolute() ? name : WithSlash(m_strCurrentFolder) + name;
    CZyrWordDocument& document = GetActiveDocument();
    if (!CZyrHtmlDocument::Write(document.model, path))
        return false;
    // The document now belongs to the HTML file: later calls of SaveDocument write there and in
    // that format, even if it was opened from a .docx.
    document.strPath = path;
    document.bHtml = true;
    document.bSaved = true;
    document.bModified = false;
    return true;
}

// Writes back to the file the document belongs to. One created without the save flag has none and
// raises, as does one opened read-only.
void CZyrMsWord::SaveDocument()
{
    CZyrWordDocument& document = GetActiveDocument();
    if (document.strPath.isEmpty() || document.bReadOnly)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Dokument nemá soubor, do kterého by se uložil."));
    const bool ok = document.bHtml ? CZyrHtmlDocument::Write(document.model, document.strPath)
                                   : CZyrDocxWriter::Write(document.model, document.strPath);
    if (!ok)
        throw CZyrComError(kZyrErrorFail,
                           QStringLiteral("Dokument '") + document.strPath + QStringLiteral("' se nepodařilo uložit."));
    // Reached only after a successful write; after a failed one the document still counts as
    // changed and HandOver writes it to a temporary file.
    document.bSaved = true;
    document.bModified = false;
}

void CZyrMsWord::CloseDocument()
{
    // Called only for the exception it raises when no document is open, since removing from an
    // empty list is undefined. Unsaved changes are discarded, and the document opened before this
    // one becomes active again.
    GetActiveDocument();
    m_documents.pop_back();
}

// Page settings belong to the section that holds the caret, so in a document of several sections
// the margin and orientation methods touch just that one. It does not mark the document as
// changed; setters call EditDocument first.
CZyrDocPageSetup& CZyrMsWord::PageAtSelection()
{
    CZyrDocModel& document = GetActiveDocument().model;
    return document.SectionAt(document.m_active).page;
}

// Callers speak in centimetres and the model holds points: 2.54 cm, one inch, is stored as 72.
void CZyrMsWord::SetTopMargin(double cm)
{
    EditDocument();
    PageAtSelection().dTop = CentimetersToPoints(cm);
}

void CZyrMsWord::SetLeftMargin(double cm)
{
    EditDocument();
    PageAtSelection().dLeft = CentimetersToPoints(cm);
}

void CZyrMsWord::SetRightMargin(double cm)
{
    EditDocument();
    PageAtSelection().dRight = CentimetersToPoints(cm);
}

void CZyrMsWord::SetBottomMargin(double cm)
{
    EditDocument();
    PageAtSelection().dBottom = CentimetersToPoints(cm);
}

double CZyrMsWord::GetTopMargin()
{
    return PointsToCentimeters(PageAtSelection().dTop);
}

double CZyrMsWord::GetLeftMargin()
{
    return PointsToCentimeters(PageAtSelection().dLeft);
}

double CZyrMsWord::GetRightMargin()
{
    return PointsToCentimeters(PageAtSelection().dRight);
}

double CZyrMsWord::GetBottomMargin()
{
    return PointsToCentimeters(PageAtSelection().dBottom);
}

// Remembers the margins in centimetres for the caret's section at this moment. There is one set
// for the whole object, so activating another document replaces it.
void CZyrMsWord::SaveMargins()
{
    m_dSavedTop = GetTopMargin();
    m_dSavedLeft = GetLeftMargin();
    m_dSavedRight = GetRightMargin();
    m_dSavedBottom = GetBottomMargin();
}

// Writes only margins that differ, so a document whose margins were not touched does not become
// changed through this call. The values go to the section where the caret is now, which need not
// be the one they were saved from.
void CZyrMsWord::RestoreMargins()
{
    // A margin never saved stays as it is.
    if (m_dSavedTop >= 0 && GetTopMargin() != m_dSavedTop)
        SetTopMargin(m_dSavedTop);
    if (m_dSavedLeft >= 0 && GetLeftMargin() != m_dSavedLeft)
        SetLeftMargin(m_dSavedLeft);
    if (m_dSavedRight >= 0 && GetRightMargin() != m_dSavedRight)
        SetRightMargin(m_dSavedRight);
    if (m_dSavedBottom >= 0 && GetBottomMargin() != m_dSavedBottom)
        SetBottomMargin(m_dSavedBottom);
}

bool CZyrMsWord::IsLandscape()
{
    return PageAtSelection().nOrientation == 1;
}

bool CZyrMsWord::IsPortrait()
{
    return PageAtSelection().nOrientation == 0;
}

void CZyrMsWord::SetLandscape()
{
    // The test keeps a page that is already landscape from marking the document as changed.
    if (!IsLandscape()) {
        EditDocument();
        PageAtSelection().nOrientation = 1;
    }
}

void CZyrMsWord::SetPortrait()
{
    if (!IsPortrait()) {
        EditDocument();
        PageAtSelection().nOrientation = 0;
    }
}

// Moves the caret between the main text (0), the header (9) and the footer (10) of the caret's
// section. Other views raise before anything is altered.
void CZyrMsWord::SetSeekView(int view)
{
    CZyrWordDocument& document = GetActiveDocument();
    CZyrDocModel& model = document.model;
    if (view != 0 && view != 9 && view != 10)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Neznámé zobrazení záhlaví a zápatí."));
    // Only leaving the main text stores the caret. Going from header to footer keeps the stored
    // place, otherwise view 0 would return to the header instead of the text.
    if (document.nSeekView == 0)
        document.mainCaret = model.m_active;
    const int section = model.m_active.nSection;
    document.nSeekView = view;
    if (view == 0) {
        model.SetCaret(document.mainCaret);
        return;
    }
    const CZyrDocPosition story{.nSection = section, .eStory = view == 9 ? EZyrDocStory::Header : EZyrDocStory::Footer};
    model.StoryAt(story);
    model.SetCaret(model.StartOfStory(story));
}

void CZyrMsWord::SetViewType(int type)
{
    GetActiveDocument().nViewType = type;
}

void CZyrMsWord::ShowPageHeader()
{
    SetSeekView(9);
}

void CZyrMsWord::ShowMainDocument()
{
    SetSeekView(0);
}

void CZyrMsWord::ShowNextHeaderFooter()
{
    StepHeaderFooter(1);
}

void CZyrMsWord::ShowPreviousHeaderFooter()
{
    StepHeaderFooter(-1);
}

// Moves to the same kind of story, header or footer, in a neighbouring section. The stored main
// caret is not moved, so ShowMainDocument returns to where the text was left, not to the section
// stepped to.
void CZyrMsWord::StepHeaderFooter(int sections)
{
    CZyrWordDocument& document = GetActiveDocument();
    if (document.nSeekView == 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr není v záhlaví ani v zápatí."));
    CZyrDocModel& model = document.model;
    const int section = model.m_active.nSection + sections;
    // Past the first or the last section there is no story to step to. Word raises there; the view
    // stays, so that stepping back and forth in a document of one section ends where it began.
    if (section < 0 || section >= static_cast<int>(model.m_sections.size()))
        return;
    const EZyrDocStory kind = document.nSeekView == 9 ? EZyrDocStory::Header : EZyrDocStory::Footer;
    model.SetCaret(model.StartOfStory(CZyrDocPosition{.nSection = section, .eStory = kind}));
}

// A section without a header or footer of its own shows the previous section's; linking therefore
// means removing its own and unlinking means giving it one. Asking for the state it already has
// does nothing to the stories, nor does linking the first section, which has none before it.
void CZyrMsWord::SetLinkToPrevious(bool link)
{
    CZyrWordDocument& document = GetActiveDocument();
    if (document.nSeekView == 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr není v záhlaví ani v zápatí."));
    CZyrDocModel& model = EditDocument();
    const int section = model.m_active.nSection;
    const EZyrDocStory kind = document.nSeekView == 9 ? EZyrDocStory::Header : EZyrDocStory::Footer;
    std::optional<CZyrDocStory>& own =
        kind == EZyrDocStory::Header ? model.m_sections.at(section).header : model.m_sections.at(section).footer;
    if (!link && !own) {
        // The section's own story starts as a copy of what it showed.
        own = model.StoryAt(CZyrDocPosition{.nSection = section, .eStory = kind});
    } else if (link && own && section > 0) {
        // This destroys the story the caret stands in, so the caret must be set anew, into the
        // story the section now shows.
        own.reset();
        model.SetCaret(model.StartOfStory(CZyrDocPosition{.nSection = section, .eStory = kind}));
    }
}

void CZyrMsWord::InsertPageNumberField()
{
    // The "1" is only the text stored as the field's result; a program that evaluates PAGE
    // replaces it with the real number. The field takes the formatting in force at the caret.
    CZyrDocModel& model = EditDocument();
    model.InsertItem(CZyrDocInline{.eKind = CZyrDocInline::EKind::Field,
                                   .strText = QStringLiteral("1"),
                                   .format = model.FormatAtCaret(),
                                   .strFieldCode = QStringLiteral("PAGE")});
}

void CZyrMsWord::InsertPageCountField()
{
    CZyrDocModel& model = EditDocument();
    model.InsertItem(CZyrDocInline{.eKind = CZyrDocInline::EKind::Field,
                                   .strText = QStringLiteral("1"),
                                   .format = model.FormatAtCaret(),
                                   .strFieldCode = QStringLiteral("NUMPAGES")});
}

// Word's own limits: at most 40 characters, a letter first, then letters, digits or underscores.
// Letters are those of Unicode, so Czech ones pass, while "_part" and "2nd" are refused for their
// first character.
bool CZyrMsWord::IsValidBookmarkName(const QString& name)
{
    if (name.isEmpty() || name.size() > 40 || !name.front().isLetter())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

bool CZyrMsWord::AddBookmark(const QString& name)
{
    if (!m_bStarted || m_documents.empty() || !IsValidBookmarkName(name))
        return false;
    ZyrDocAddBookmark(EditDocument(), name);
    return true;
}

// Reads a file into blocks that can be inserted at the caret. RTF fills only the blocks and leaves
// source without styles to bring along; a Word file is read whole into source first.
bool CZyrMsWord::ReadInsertedFile(const QString& path, CZyrDocStory& blocks, CZyrDocModel& source)
{
    QByteArray bytes;
    if (!ZyrReadFileCapped(path, CZyrZipReader::kMaxPackageBytes, bytes)) {
        Log(QStringLiteral("Soubor '") + path + QStringLiteral("' nelze přečíst, nic nebylo vloženo."));
        return false;
    }
    if (bytes.startsWith("{\\rtf")) {
        if (ZyrRtfToStory(bytes, blocks))
            return true;
        Log(QStringLiteral("Soubor '") + path + QStringLiteral("' není čitelný text RTF, nic nebylo vloženo."));
        return false;
    }
    // A .docx is a ZIP package and begins with these four bytes. Other content is turned away here
    // with a message that says nothing was inserted.
    if (!bytes.startsWith("PK\x03\x04") && !ZyrIsWord97File(bytes)) {
        Log(QStringLiteral("Soubor '") + path + QStringLiteral("' není RTF ani dokument Word, nic nebylo vloženo."));
        return false;
    }
    if (!ReadDocumentFile(path, source))
        return false;
    // The bodies of all sections are joined into one run of blocks; page settings, headers and
    // footers of the inserted file are not taken over.
    for (const CZyrDocSection& section : source.m_sections)
        blocks.insert(blocks.end(), section.body.begin(), section.body.end());
    return true;
}

// Inserts an RTF or Word file at the caret, turns its link markers into hyperlinks and can remove
// the paragraph end left behind it. False means that no document is open; a file that cannot be
// read is reported in the log only.
bool CZyrMsWord::InsertRtfFile(const QString& path, bool removeLastParagraph)
{
    if (!m_bStarted || m_documents.empty())
        return false;
    CZyrDocModel& model = EditDocument();
    ZyrDocAddBookmark(model, kRtfStart);
    CZyrDocStory blocks;
    CZyrDocModel source;
    if (!ReadInsertedFile(path, blocks, source))
        return true;
    // The styles of the document win; styles it lacks come with the inserted file.
    for (const CZyrDocStyle& style : source.m_styles)
        if (!model.FindStyle(style.strName))
            model.m_styles.push_back(style);
    model.InsertBlocks(blocks);
    // Set before the links are converted, because that moves the caret to the end of the story and
    // the end of the insertion could not be found again without it.
    ZyrDocAddBookmark(model, kRtfEnd);
    ConvertLinkMarkers();
    if (removeLastParagraph) {
        if (const auto end = ZyrDocFindBookmark(model, kRtfEnd)) {
            // Without this the backspace would act at the end of the story, where
            // ConvertLinkMarkers left the caret, instead of right behind the inserted text.
            model.SetCaret(*end);
            ZyrDocBackspace(model);
        }
    }
    ZyrDocDeleteBookmark(model, kRtfEnd);
    ZyrDocDeleteBookmark(model, kRtfStart);
    return true;
}

// Looks for "<...>" from the start bookmark on and passes each marker to ConvertLinkMarker. The
// end bookmark is not consulted. In "a<b<c>" the search resumes one character after each "<", so
// both "<b<c>" and "<c>" are tried.
void CZyrMsWord::ConvertLinkMarkers()
{
    CZyrDocModel& model = EditDocument();
    const auto start = ZyrDocFindBookmark(model, kRtfStart);
    if (!start)
        return;
    const QString text = ZyrDocTextFrom(model, *start);
    model.SetCaret(*start);
    // The markers are taken from the text as read, before any of them is changed.
    for (qsizetype m = text.indexOf(QLatin1Char('<')); m >= 0; m = text.indexOf(QLatin1Char('<'), m + 1)) {
        const qsizetype w = text.indexOf(QLatin1Char('>'), m + 1);
        if (w < 0)
            break;
        // For "see<abc>" m is 3 and w is 7, so five characters are passed, both brackets included.
        ConvertLinkMarker(text.mid(m, w - m + 1));
    }
    model.SetCaret(model.EndOfStory(model.m_active));
}

// Expects an underlined marker behind the underlined text it belongs to: the marker is deleted and
// that text becomes the link. A marker that is not found underlined stays as plain text. "<abc>"
// yields the target "abc", the brackets cut off.
void CZyrMsWord::ConvertLinkMarker(const QString& marker)
{
    CZyrDocModel& model = EditDocument();
    if (!ZyrDocFindUnderlinedForward(model, marker))
        return;
    model.DeleteSelection();
    if (ZyrDocSelectUnderlinedBefore(model))
        model.SetHyperlink(marker.mid(1, marker.size() - 2));
}

// Reads the picture and checks it before the document is touched, so a bad file leaves the
// document unchanged. Sizes start at the natural size, shrink to the space available and are then
// scaled if a percentage is given.
bool CZyrMsWord::InsertPicture(const QString& path, int scalePercent, bool border)
{
    if (!m_bStarted || m_documents.empty())
        return false;
    auto picture = std::make_shared<CZyrDocPicture>();
    SZyrPictureInfo info;
    if (!ZyrReadFileCapped(path, CZyrZipReader::kMaxPartBytes, picture->data) ||
        !ZyrReadPictureInfo(picture->data, info)) {
        Log(QStringLiteral("Obrázek '") + path + QStringLiteral("' nelze vložit."));
        return false;
    }
    CZyrDocModel& model = EditDocument();
    picture->strExtension = info.strExtension;
    picture->nNaturalCx = picture->nCx = info.NaturalCx();
    picture->nNaturalCy = picture->nCy = info.NaturalCy();
    // Inserted as the office program does: no wider than the text, or the cell.
    const CZyrDocPageSetup& page = model.SectionAt(model.m_active).page;
    double width = page.dWidth - page.dLeft - page.dRight;
    // Inside a table of the body the cell's width is the limit instead of the page's text width. A
    // row index of 0 or more means that the caret is in a table.
    if (model.m_active.nRow >= 0 && model.m_active.eStory == EZyrDocStory::Body)
        width = std::get<CZyrDocTable>(model.StoryAt(model.m_active).at(model.m_active.nBlock))
                    .rows.at(model.m_active.nRow)
                    .cells.at(model.m_active.nCell)
                    .dWidth;
    const long long textWidth = std::llround(width * kZyrEmuPerPoint);
    if (textWidth > 0 && picture->nCx > textWidth) {
        // The height is worked out first, as it needs the width from before the cut. A picture of
        // 2000 by 1000 in a space of 1000 becomes 1000 by 500.
        picture->nCy = std::llround(double(picture->nCy) * double(textWidth) / double(picture->nCx));
        picture->nCx = textWidth;
    }
    // The percentage counts from the natural size, not from the fitted one. For 2000 by 1000
    // fitted to 1000 by 500, scaleWidth is 50 and naturalWidth is again 2000, so 50 percent gives
    // a width of 1000 and 100 percent gives 2000, wider than the text.
    if (scalePercent > 0) {
        const double scaleWidth =
            picture->nNaturalCx > 0 ? double(picture->nCx) * 100 / double(picture->nNaturalCx) : 100;
        const double scaleHeight =
            picture->nNaturalCy > 0 ? double(picture->nCy) * 100 / double(picture->nNaturalCy) : 100;
        const double naturalWidth = double(picture->nCx) * 100 / (scaleWidth > 0 ? scaleWidth : 100);
        const double naturalHeight = double(picture->nCy) * 100 / (scaleHeight > 0 ? scaleHeight : 100);
        picture->nCx = std::llround(scalePercent * naturalWidth / 100);
        picture->nCy = std::llround(scalePercent * naturalHeight / 100);
    }
    // Eight eighths of a point make a line one point wide.
    if (border)
        picture->nBorderEighths = 8;
    model.InsertItem(CZyrDocInline{.eKind = CZyrDocInline::EKind::Picture, .pPicture = std::move(picture)});
    return true;
}

void CZyrMsWord::TypeBackspace()
{
    ZyrDocBackspace(EditDocument());
}

void CZyrMsWord::InsertSectionBreak()
{
    CZyrDocModel& model = EditDocument();
    if (model.m_active.eStory != EZyrDocStory::Body || model.m_active.nRow >= 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Konec oddílu lze vložit jen do textu mimo tabulku."));
    model.InsertSectionBreak();
}

// Goes to the end of the story the caret is in, so in a header it stays in the header. Moving the
// caret does not count as a change.
void CZyrMsWord::EndOfDocument()
{
    CZyrDocModel& model = GetActiveDocument().model;
    model.SetCaret(model.EndOfStory(model.m_active));
}

void CZyrMsWord::ClearStory()
{
    CZyrDocModel& model = EditDocument();
    if (model.m_active.eStory == EZyrDocStory::Body)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr není v záhlaví ani v zápatí."));
    const CZyrDocPosition story = model.StartOfStory(model.m_active);
    // One empty paragraph remains, so that the caret has a place to stand.
    model.StoryAt(story) = CZyrDocStory{CZyrDocParagraph{}};
    // The start of the emptied story: a table that began the old one is gone.
    model.SetCaret(model.StartOfStory(story));
}

// Gives the documents to the user and empties the list. An unchanged document with a file is
// opened from that file; any other is first written to a temporary .docx, leaving its own file as
// it was.
void CZyrMsWord::HandOver()
{
    const bool unattended = IsCommandLineRun();
    for (const std::unique_ptr<CZyrWordDocument>& document : m_documents) {
        QString path;
        if (!document->bModified && (document->bOpenedFromFile || document->bSaved)) {
            path = document->strPath;
            // Takes the write permissions from the file itself, so that the office program cannot
            // save over it. They are not restored here.
            if (document->bReadOnly && !unattended)
                QFile::setPermissions(path, QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                         QFile::WriteGroup | QFile::WriteOther));
        } else {
            const QString name =
                QFileInfo(document->strPath.isEmpty() ? document->strName : document->strPath).completeBaseName();
            path = GetTempDocumentName(name.isEmpty() ? QStringLiteral("Dokument") : name, QStringLiteral(".docx"));
            if (path.isEmpty() || !CZyrDocxWriter::Write(document->model, path)) {
                Log(QStringLiteral("Dokument se nepodařilo zapsat do dočasného souboru, nebyl předán."));
                if (!path.isEmpty())
                    QFile::remove(path);
                // One document that cannot be written does not stop the others; what was written
                // of it is removed.
                continue;
            }
        }
        // Nobody is there to use a window in a command-line run, so only the path is logged.
        if (unattended)
            Log(QStringLiteral("Dokument zůstal k otevření: ") + path);
        else if (!m_opener || !m_opener(path))
            ZyrReportNotOpened(QStringLiteral("Dokument"), path);
    }
    // Documents that failed are dropped too. The started flag stays set, so new documents can
    // follow at once.
    m_documents.clear();
}

void ZyrReportNotOpened(const QString& what, const QString& path)
{
    // The warning goes to the log with the box, once.
    ZyrShowMessage(EZyrMessage::Warning,
                   what + QStringLiteral(" se nepodařilo otevřít v kancelářském programu. Je uložen v souboru:\n") +
                       path);
}

CZyrMsWord& GetWord()
{
    // Created at the first call and kept until the program ends, so callers share one list of
    // documents, one template and one set of saved margins.
    static CZyrMsWord word;
    return word;
}
