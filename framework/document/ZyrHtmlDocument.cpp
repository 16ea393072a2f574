/*
 * Turns a document model into an XHTML-style page with its pictures in a folder beside it, and
 * reads such a page back. Saving lets CWriter walk the blocks and build the markup in memory,
 * storing pictures as it meets them, and the page goes to disk only once that has succeeded.
 * Loading passes the bytes to CReader, a recursive descent over QXmlStreamReader that fills a
 * fresh model, which replaces the caller's only on success. The two sides mirror each other
 * through class names, the picture unit and the placeholder for empty paragraphs, so a change to
 * one usually needs a matching change in the other.
 */
#include "framework/document/ZyrHtmlDocument.h"

#include "framework/document/ZyrDocSelection.h"
#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrPictureInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

// Converts picture sizes both ways: 952500 EMU is written as 100 pixels, and 100 pixels is read
// back as 952500 EMU.
constexpr long long kEmuPerPixel = 9525;
constexpr qint64 kMaxHtmlBytes = 64LL << 20;
constexpr qint64 kMaxPictureBytes = 32LL << 20;
const QString kPictureSuffix = QStringLiteral("_soubory");
// Stands in for the content of an empty paragraph: WriteParagraph puts it in and ReadParagraph
// takes it out again.
const QString kNonBreakingSpace = QString(QChar(0xA0));

// This passes through writeTextElement, which escapes markup characters, while a browser does not
// undo escapes inside a style element. Keep the characters <, >, & and the double quote out of it;
// font names use single quotes for that reason.
const char* const kCss = "body { font-family: 'Times New Roman', serif; font-size: 12pt; }\n"
                         "h1, h2, h3, h4, h5, h6, p.Nadpis7, p.Nadpis8, p.Nadpis9, p.Nadpis10 { font-weight: bold; }\n"
                         "span.tab { white-space: pre; }\n"
                         "table { border-collapse: collapse; }\n"
                         "td { vertical-align: top; border: 1px solid black; }\n";

// Returns 0 for anything that is not a heading: another style name, a suffix that is not a number
// (toInt gives 0), or a number outside 1 to kZyrHeadingLevels.
int HeadingLevel(const QString& style)
{
    const QString prefix = QString::fromUtf8(kZyrStyleHeadingPrefix);
    if (!style.startsWith(prefix))
        return 0;
    const int level = style.mid(prefix.size()).toInt();
    return level >= 1 && level <= kZyrHeadingLevels ? level : 0;
}

// Serves one save: the picture counter and the success flag run on through the whole document. The
// byte array given to the constructor must outlive the writer, because m_xml writes straight into
// it.
class CWriter
{
public:
    CWriter(const QString& path, QByteArray& bytes) : m_xml(&bytes)
    {
        const QFileInfo info(path);
        m_strFolder = info.absolutePath();
        m_strPictureFolder = CZyrHtmlDocument::PictureFolderName(path);
    }

    // Writes the bodies of all sections one after another into a single HTML body, with no mark
    // where one section ends. The result is false when a picture could not be stored; the markup
    // is still completed in that case.
    bool Write(const CZyrDocModel& document, const QString& title)
    {
        m_xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
        m_xml.writeStartElement(QStringLiteral("html"));
        m_xml.writeAttribute(QStringLiteral("lang"), QStringLiteral("cs"));
        m_xml.writeStartElement(QStringLiteral("head"));
        m_xml.writeEmptyElement(QStringLiteral("meta"));
        m_xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
        m_xml.writeTextElement(QStringLiteral("title"), ZyrXmlAllowedText(title));
        m_xml.writeTextElement(QStringLiteral("style"), QLatin1String(kCss));
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("body"));
        for (const CZyrDocSection& section : document.m_sections)
            for (const CZyrDocBlock& block : section.body) {
                if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block))
                    WriteParagraph(*paragraph);
                else
                    WriteTable(std::get<CZyrDocTable>(block));
            }
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return m_bOk;
    }

private:
    void WriteParagraph(const CZyrDocParagraph& paragraph)
    {
        const int level = HeadingLevel(paragraph.strStyle);
        // HTML has heading elements only up to h6. Level 3 becomes h3, while level 8 becomes a p
        // with class Nadpis8, which the style sheet makes bold and ReadParagraph turns back into a
        // heading.
        const bool heading = level >= 1 && level <= 6;
        m_xml.writeStartElement(heading ? QStringLiteral("h") + QString::number(level) : QStringLiteral("p"));
        if (level > 6)
            m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("Nadpis") + QString::number(level));
        // Value 0 is left out because left is what a browser does anyway, so an explicit 0 comes
        // back as unset. The mask keeps the index within the four entries, whose order must match
        // the numbers that ReadParagraph assigns.
        if (paragraph.format.nAlignment && *paragraph.format.nAlignment > 0) {
            static const char* const kAlign[] = {"left", "center", "right", "justify"};
            m_xml.writeAttribute(QStringLiteral("style"), QStringLiteral("text-align: ") +
                                                              QLatin1String(kAlign[*paragraph.format.nAlignment & 3]));
        }
        // A browser gives an empty p no height, so the blank line would vanish from the page.
        if (paragraph.Length() == 0)
            m_xml.writeCharacters(kNonBreakingSpace);
        QString link;
        for (const CZyrDocInline& item : paragraph.inlines) {
            // Neighbouring inlines with the same target share one a element; it is closed and
            // reopened only when the target changes. An empty target means no link.
            if (item.strHyperlink != link) {
                if (!link.isEmpty())
                    m_xml.writeEndElement();
                link = item.strHyperlink;
                if (!link.isEmpty()) {
                    m_xml.writeStartElement(QStringLiteral("a"));
                    // The slashes are changed in a copy, so that link keeps the original text for
                    // the comparison with the next inline.
                    m_xml.writeAttribute(QStringLiteral("href"),
                                         ZyrXmlAllowedText(QString(link).replace(QLatin1Char('\\'), QLatin1Char('/'))));
                }
            }
            WriteInline(item);
        }
        if (!link.isEmpty())
            m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void WriteInline(const CZyrDocInline& item)
    {
        switch (item.eKind) {
        case CZyrDocInline::EKind::Text:
        case CZyrDocInline::EKind::Field: {
            // Counts the elements opened for this inline, so that the loop at the end closes
            // exactly that many. An inline that is bold and underlined opens b and u, and two end
            // tags follow its text.
            int open = 0;
            auto wrap = [&](bool on, const char* tag) {
                if (on) {
                    m_xml.writeStartElement(QLatin1String(tag));
                    ++open;
                }
            };
            // An unset format value counts as off. Formatting that comes only from the paragraph's
            // style is therefore not written on the inline.
            wrap(item.format.bBold.value_or(false), "b");
            wrap(item.format.bItalic.value_or(false), "i");
            wrap(item.format.nUnderline.value_or(0) != 0, "u");
            wrap(item.format.bStrike.value_or(false), "s");
            // The field's span goes inside the formatting elements, because ReadInlines takes the
            // field's format from the elements around the span and keeps only plain text from
            // within it.
            if (item.eKind == CZyrDocInline::EKind::Field) {
                m_xml.writeStartElement(QStringLiteral("span"));
                m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("pole"));
                m_xml.writeAttribute(QStringLiteral("title"), ZyrXmlAllowedText(item.strFieldCode));
                ++open;
            }
            WriteText(item.strText);
            while (open-- > 0)
                m_xml.writeEndElement();
            return;
        }
        case CZyrDocInline::EKind::Picture:
            // The pointer is followed without a test, so an inline of this kind must carry a
            // picture.
            WritePicture(*item.pPicture);
            return;
        case CZyrDocInline::EKind::BookmarkStart:
            m_xml.writeStartElement(QStringLiteral("a"));
            m_xml.writeAttribute(QStringLiteral("id"), ZyrXmlAllowedText(item.strText));
            // Writing an empty string closes the start tag. Without it the writer would shorten
            // the element to a self-closed a, which an HTML browser takes as an opening tag that
            // swallows the text after it.
            m_xml.writeCharacters(QString());
            m_xml.writeEndElement();
            return;
        // Nothing is written for the end. ReadInlines creates both the start and the end where the
        // anchor stands, so a bookmark comes back as a point rather than a range.
        case CZyrDocInline::EKind::BookmarkEnd:
            return;
        }
    }

    void WriteText(const QString& text)
    {
        QString pending;
        // Ordinary characters are collected and written in one go. They must go out before any
        // element is started, or the text would land behind the tab or break that follows it.
        auto flush = [&] {
            m_xml.writeCharacters(pending);
            pending.clear();
        };
        for (const QChar c : ZyrXmlAllowedText(text)) {
            if (c == u'\t') {
                flush();
                // HTML collapses a bare tab into a space; the tab class sets white-space to pre,
                // which keeps it. The reader needs no special case for this span, since its text
                // is simply the tab.
                m_xml.writeStartElement(QStringLiteral("span"));
                m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("tab"));
                m_xml.writeCharacters(QStringLiteral("\t"));
                m_xml.writeEndElement();
            } else if (c == u'\v' || c == u'\f') {
                flush();
                m_xml.writeEmptyElement(QStringLiteral("br"));
            } else {
                pending += c;
            }
        }
        flush();
    }

    // Stores the picture in its own file and adds an img that points to it. A failure only clears
    // m_bOk and the markup goes on; CZyrHtmlDocument::Write then does not write the page.
    void WritePicture(const CZyrDocPicture& picture)
    {
        // Numbers start at 1 and are padded to three digits, so the first PNG picture is
        // image001.png. The name comes from the order in the document, so saving again to the same
        // path replaces files of the same name.
        const QString name =
            QStringLiteral("image%1.%2").arg(++m_nPictures, 3, 10, QLatin1Char('0')).arg(picture.strExtension);
        // The src attribute holds the path relative to the page, so the page and its picture
        // folder can be moved together.
        const QString relative = m_strPictureFolder + QLatin1Char('/') + name;
        QDir().mkpath(m_strFolder + QLatin1Char('/') + m_strPictureFolder);
        QSaveFile file(m_strFolder + QLatin1Char('/') + relative);
        if (!file.open(QIODevice::WriteOnly) || file.write(picture.data) != picture.data.size() || !file.commit())
            m_bOk = false;
        m_xml.writeEmptyElement(QStringLiteral("img"));
        m_xml.writeAttribute(QStringLiteral("src"), relative);
        // Rounds to whole pixels, so a size can shift slightly on a round trip. A size under half
        // a pixel, such as 4000 EMU, is written as 0, and ReadPicture then uses the picture's
        // natural size.
        m_xml.writeAttribute(QStringLiteral("width"),
                             QString::number(std::llround(double(picture.nCx) / kEmuPerPixel)));
        m_xml.writeAttribute(QStringLiteral("height"),
                             QString::number(std::llround(double(picture.nCy) / kEmuPerPixel)));
        m_xml.writeAttribute(QStringLiteral("alt"), QString());
        if (picture.nBorderEighths > 0)
            m_xml.writeAttribute(QStringLiteral("style"), QStringLiteral("border: 1px solid black"));
    }

    // The rows that a cell merged over rows covers: its own and the continuing ones below it.
    static int RowSpan(const CZyrDocTable& table, std::size_t row, int cell)
    {
        // Cells are matched by their left edge and not by index, because rows may be divided
        // differently. If the two rows below hold a continued cell at this edge and the third does
        // not, the span is 3. A row without cells also ends the span.
        const double left = ZyrDocCellLeft(table.rows[row], cell);
        int span = 1;
        for (std::size_t below = row + 1; below < table.rows.size(); ++below, ++span) {
            const CZyrDocRow& next = table.rows[below];
            if (next.cells.empty() ||
                next.cells[ZyrDocCellHolding(next, left)].eVerticalMerge != EZyrVerticalMerge::Continued)
                break;
        }
        return span;
    }

    void WriteTable(const CZyrDocTable& table)
    {
        m_xml.writeStartElement(QStringLiteral("table"));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const CZyrDocRow& row = table.rows[r];
            m_xml.writeStartElement(QStringLiteral("tr"));
            for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
                const CZyrDocCell& cell = row.cells[c];
                // The rowspan of the first cell above already covers this place; writing a td here
                // would push the later cells of the row to the right.
                if (cell.eVerticalMerge == EZyrVerticalMerge::Continued)
                    continue;
                m_xml.writeStartElement(QStringLiteral("td"));
                if (cell.eVerticalMerge == EZyrVerticalMerge::First)
                    m_xml.writeAttribute(QStringLiteral("rowspan"), QString::number(RowSpan(table, r, c)));
                // Widths are in points with one decimal, such as "width: 120.5pt". ReadTable looks
                // for this very form, so keep the property name and the unit.
                m_xml.writeAttribute(QStringLiteral("style"),
                                     QStringLiteral("width: %1pt").arg(cell.dWidth, 0, 'f', 1));
                for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                    WriteParagraph(paragraph);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    QString m_strFolder;
    // The folder's name without a path. It goes into src as it stands and is joined to m_strFolder
    // for writing.
    QString m_strPictureFolder;
    int m_nPictures = 0;
    bool m_bOk = true;
};

// Works on XML rules, so the page must be well formed. The model is held by reference and needs at
// least one section before Read is called, as the blocks go into the first one.
class CReader
{
public:
    CReader(const QString& folder, CZyrDocModel& document) : m_strFolder(folder), m_document(document) {}

    bool Read(const QByteArray& html, QString& error)
    {
        QXmlStreamReader x(html);
        x.setNamespaceProcessing(false);
        bool body = false;
        while (!x.atEnd()) {
            const auto token = x.readNext();
            // A plain html doctype, or none at all, is accepted. One that declares entities or
            // notations, or names another root, is refused before any content is read.
            if (token == QXmlStreamReader::DTD &&
                (!x.entityDeclarations().isEmpty() || !x.notationDeclarations().isEmpty() || x.dtdName() != u"html")) {
                error = QStringLiteral("Soubor HTML obsahuje deklarace, které program nepřijímá.");
                return false;
            }
            if (token == QXmlStreamReader::StartElement && x.name() == u"body") {
                body = true;
                // ReadBlocks uses up everything to the end tag of the body. The loop then goes on
                // to the end of the input, so that a syntax error behind the body also makes the
                // read fail.
                ReadBlocks(x, m_document.m_sections.front().body);
            }
        }
        // The reader stops at the first syntax error, possibly with blocks already added, so on
        // false the model may be half filled. When only the body is absent, errorString adds
        // nothing to the message.
        if (x.hasError() || !body) {
            error = QStringLiteral("Soubor není dokument HTML tohoto programu: ") + x.errorString();
            return false;
        }
        ZyrDocEnsureFinalParagraph(m_document.m_sections.front().body);
        return true;
    }

private:
    // readNextStartElement returns false at the end tag of the enclosing element. Each branch must
    // therefore consume its element completely, or the loop would end too early and the levels
    // would get mixed up. Text that stands directly between blocks is passed over.
    void ReadBlocks(QXmlStreamReader& x, CZyrDocStory& story)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.name();
            if (name == u"table") {
                story.emplace_back(ReadTable(x));
            } else if (name == u"p" || (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')) {
                story.emplace_back(ReadParagraph(x));
            } else if (name == u"div") {
                // A div has no counterpart in the model; its blocks join the same story in order.
                ReadBlocks(x, story);
            } else {
                x.skipCurrentElement();
            }
        }
    }

    // The name, class and style are read first, because ReadInlines moves the reader off the start
    // tag and they would no longer be available.
    CZyrDocParagraph ReadParagraph(QXmlStreamReader& x)
    {
        CZyrDocParagraph paragraph{.strStyle = QString::fromUtf8(kZyrStyleNormal)};
        const QStringView name = x.name();
        if (name.size() == 2 && name[0] == u'h')
            paragraph.strStyle = QString::fromUtf8(kZyrStyleHeadingPrefix) + name[1];
        const QString css = x.attributes().value(QStringLiteral("class")).toString();
        // Covers the levels above 6: for class Nadpis8, mid(6) leaves "8", which is added to the
        // heading prefix. It comes after the element name and so wins over it.
        if (css.startsWith(QLatin1String("Nadpis")))
            paragraph.strStyle = QString::fromUtf8(kZyrStyleHeadingPrefix) + css.mid(6);
        const QString style = x.attributes().value(QStringLiteral("style")).toString();
        if (style.contains(QLatin1String("center")))
            paragraph.format.nAlignment = 1;
        else if (style.contains(QLatin1String("right")))
            paragraph.format.nAlignment = 2;
        else if (style.contains(QLatin1String("justify")))
            paragraph.format.nAlignment = 3;
        ReadInlines(x, paragraph, CZyrDocCharFormat{}, QString(), 0);
        if (paragraph.Text() == kNonBreakingSpace)
            paragraph.inlines.clear();
        return paragraph;
    }

    // Appends the content of the current element and returns at its end tag. Child elements are
    // consumed by recursion or skipping, so the first end tag seen here belongs to this level.
    // Format and link are passed down by value, so what a child sets ends with that child.
    void ReadInlines(QXmlStreamReader& x, CZyrDocParagraph& paragraph, const CZyrDocCharFormat& format,
                     const QString& link, int depth)
    {
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::EndElement)
                return;
            if (token == QXmlStreamReader::Characters) {
                // White space that contains a line break is taken as layout of the source and
                // dropped. A lone space between two bold words, or the tab in its span, has no
                // line break and stays.
                if (!x.isWhitespace() || !x.text().contains(u'\n'))
                    paragraph.Insert(
                        paragraph.Length(),
                        CZyrDocInline{.strText = x.text().toString(), .format = format, .strHyperlink = link});
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = x.name();
            // Limits the recursion. The paragraph itself is depth 0, so text inside 33 nested
            // elements is still read, while an element nested deeper is dropped with its content.
            if (depth > 32) {
                x.skipCurrentElement();
                continue;
            }
            CZyrDocCharFormat inner = format;
            QString innerLink = link;
            if (name == u"b" || name == u"strong")
                inner.bBold = true;
            else if (name == u"i" || name == u"em")
                inner.bItalic = true;
            else if (name == u"u")
                inner.nUnderline = 1;
            else if (name == u"s" || name == u"strike")
                inner.bStrike = true;
            if (name == u"br") {
                // The break is stored as a vertical tab within the text, with the format and link
                // around it.
                paragraph.Insert(
                    paragraph.Length(),
                    CZyrDocInline{.strText = QStringLiteral("\v"), .format = format, .strHyperlink = link});
                x.skipCurrentElement();
            } else if (name == u"img") {
                ReadPicture(x, paragraph, link);
                x.skipCurrentElement();
            } else if (name == u"a") {
                // An anchor may carry an id, an href or both. The id adds a bookmark ahead of the
                // anchor's text; without an href, the link of the outer element stays in force.
                const QString id = x.attributes().value(QStringLiteral("id")).toString();
                if (!id.isEmpty()) {
                    paragraph.inlines.push_back(
                        CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkStart, .strText = id});
                    paragraph.inlines.push_back(
                        CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkEnd, .strText = id});
                }
                if (x.attributes().hasAttribute(QStringLiteral("href")))
                    innerLink = x.attributes().value(QStringLiteral("href")).toString();
                ReadInlines(x, paragraph, inner, innerLink, depth + 1);
            } else if (name == u"span" && x.attributes().value(QStringLiteral("class")) == u"pole") {
                // The code must be fetched before readElementText, which moves the reader to the
                // end tag, where the attributes are gone.
                const QString code = x.attributes().value(QStringLiteral("title")).toString();
                paragraph.inlines.push_back(
                    CZyrDocInline{.eKind = CZyrDocInline::EKind::Field,
                                  .strText = x.readElementText(QXmlStreamReader::IncludeChildElements),
                                  .format = format,
                                  .strHyperlink = link,
                                  .strFieldCode = code});
            } else {
                // An element with no meaning here is transparent: its text is kept with the
                // current format. ReadBlocks differs, as it drops unknown elements whole.
                ReadInlines(x, paragraph, inner, innerLink, depth + 1);
            }
        }
    }

    // Leaves the reader on the start tag, so the caller has to skip the element. When the picture
    // cannot be used, nothing is added and the rest of the document is still read.
    void ReadPicture(QXmlStreamReader& x, CZyrDocParagraph& paragraph, const QString& link)
    {
        const QString source = x.attributes().value(QStringLiteral("src")).toString();
        // Only pictures below the document's own folder are taken.
        if (source.isEmpty() || QDir::isAbsolutePath(source) || source.contains(QLatin1String("..")) ||
            source.contains(QLatin1Char(':')))
            return;
        auto picture = std::make_shared<CZyrDocPicture>();
        SZyrPictureInfo info;
        if (!ZyrReadFileCapped(m_strFolder + QLatin1Char('/') + source, kMaxPictureBytes, picture->data) ||
            !ZyrReadPictureInfo(picture->data, info))
            return;
        // The extension comes from the picture data and not from the file name in src.
        picture->strExtension = info.strExtension;
        picture->nNaturalCx = info.NaturalCx();
        picture->nNaturalCy = info.NaturalCy();
        // A missing value, or one that is not a whole number such as "50%", gives 0 and falls back
        // to the natural size. Width and height are decided separately.
        const long long width = x.attributes().value(QStringLiteral("width")).toLongLong();
        const long long height = x.attributes().value(QStringLiteral("height")).toLongLong();
        picture->nCx = width > 0 ? width * kEmuPerPixel : picture->nNaturalCx;
        picture->nCy = height > 0 ? height * kEmuPerPixel : picture->nNaturalCy;
        // The writer notes only that there is a border, so any thickness comes back as 8.
        if (x.attributes().value(QStringLiteral("style")).contains(u"border"))
            picture->nBorderEighths = 8;
        paragraph.inlines.push_back(CZyrDocInline{
            .eKind = CZyrDocInline::EKind::Picture, .strHyperlink = link, .pPicture = std::move(picture)});
    }

    CZyrDocTable ReadTable(QXmlStreamReader& x)
    {
        CZyrDocTable table;
        while (x.readNextStartElement()) {
            if (x.name() == u"tbody") {
                // Rows inside a tbody are read by the same method and appended, so several bodies
                // form one table in source order.
                CZyrDocTable body = ReadTable(x);
                table.rows.insert(table.rows.end(), body.rows.begin(), body.rows.end());
                continue;
            }
            if (x.name() != u"tr") {
                x.skipCurrentElement();
                continue;
            }
            CZyrDocRow row;
            while (x.readNextStartElement()) {
                if (x.name() != u"td" && x.name() != u"th") {
                    x.skipCurrentElement();
                    continue;
                }
                CZyrDocCell cell;
                cell.paragraphs.clear();
                const QString style = x.attributes().value(QStringLiteral("style")).toString();
                const qsizetype at = style.indexOf(QLatin1String("width:"));
                // From "width: 120.5pt", six characters are cut off, the space is trimmed and the
                // part before "pt" gives 120.5. Without the property the cell keeps its default
                // width.
                if (at >= 0)
                    cell.dWidth = style.mid(at + 6).trimmed().section(QLatin1String("pt"), 0, 0).toDouble();
                // A cell holds only paragraphs, so its blocks are read into a temporary story and
                // the paragraphs are copied out. The story must live until the copying is done,
                // since the loop works through pointers.
                CZyrDocStory content;
                ReadBlocks(x, content);
                for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(content))
                    cell.paragraphs.push_back(*paragraph);
                // Leaves no cell without a paragraph, even when the td is empty.
                if (cell.paragraphs.empty())
                    cell.paragraphs.emplace_back();
                row.cells.push_back(std::move(cell));
            }
            table.rows.push_back(std::move(row));
        }
        return table;
    }

    QString m_strFolder;
    CZyrDocModel& m_document;
};

} // namespace

// Drops only the last extension: "plan.v2.html" gives "plan.v2_soubory".
QString CZyrHtmlDocument::PictureFolderName(const QString& path)
{
    return QFileInfo(path).completeBaseName() + kPictureSuffix;
}

// Pictures are stored while the markup is being built, ahead of the page itself. QSaveFile
// replaces the old page only at commit, so a failed write leaves that page as it was.
bool CZyrHtmlDocument::Write(const CZyrDocModel& document, const QString& path)
{
    QByteArray bytes;
    CWriter writer(path, bytes);
    if (!writer.Write(document, QFileInfo(path).completeBaseName()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool CZyrHtmlDocument::ReadMarkup(const QByteArray& html, const QString& folder, CZyrDocModel& document, QString& error)
{
    // Reads into a separate model, so the caller's document stays unchanged on failure. The
    // template supplies the styles and the first section; its own body is cleared so that it does
    // not precede the text read.
    CZyrDocModel read = ZyrNormalTemplate();
    read.m_sections.front().body.clear();
    CReader reader(folder, read);
    if (!reader.Read(html, error))
        return false;
    document = std::move(read);
    // The caret is set after the move, when the document already holds the new content.
    document.SetCaret(CZyrDocPosition{});
    return true;
}

bool CZyrHtmlDocument::Read(const QString& path, CZyrDocModel& document, QString& error)
{
    QByteArray html;
    if (!ZyrReadFileCapped(path, kMaxHtmlBytes, html)) {
        error = QStringLiteral("Soubor '") + path + QStringLiteral("' nelze přečíst.");
        return false;
    }
    // The page's own folder is passed on, because picture sources are relative to it.
    return ReadMarkup(html, QFileInfo(path).absolutePath(), document, error);
}
