/*
 * Turns a document model into the parts of a WordprocessingML package and hands them to the zip
 * writer. Parts drives everything: it walks the sections with one part writer for the main
 * document, and each header or footer met on the way gets a writer of its own. The part writers
 * share one media list and one picture counter, so picture names stay unique across the package,
 * while each keeps its own relationships and bookmark numbers. A writer's relationships must be
 * read after its content is written, since links, pictures and header references add to them as
 * they go. Styles, numbering, settings and the content type list follow, tied together by fixed
 * ids and part names.
 */
#include "framework/document/ZyrDocxWriter.h"

#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrOfficeXml.h"
#include "framework/document/ZyrZipArchive.h"

#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// Converts points to twentieths of a point, the unit of most lengths in the format, rounded to a
// whole number: 56.7 points give "1134".
QString Twips(double points)
{
    return QString::number(std::lround(points * 20));
}

// One part of XML being written, with the relationships it needs.
class CPartWriter
{
public:
    // Starts the XML declaration at once, so the next call has to open the root element. The media
    // list and the counter are held by reference and must outlive the writer.
    CPartWriter(std::vector<std::pair<QString, QByteArray>>& media, int& pictureCount)
        : m_media(media), m_nPictures(pictureCount), m_xml(&m_bytes)
    {
        // Formatting stays off because added line breaks and indents would become white space
        // within the content.
        m_xml.setAutoFormatting(false);
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
    }

    QXmlStreamWriter& Xml() { return m_xml; }

    // Element names are written here as plain text with their prefix, such as "w:p", so the stream
    // writer declares no namespace by itself. The root has to declare each prefix used below it,
    // and that must happen before its first child is written. The root stays open until Finish
    // closes it.
    void StartRoot(const QString& name)
    {
        m_xml.writeStartElement(name);
        for (const auto& [prefix, uri] : ZyrOfficeXml::kNamespaces)
            m_xml.writeNamespace(QLatin1String(uri), QLatin1String(prefix));
    }

    // Returns the id that the content has to quote. Entries are never removed, so the count plus
    // one is always new within this part: rId1, rId2 and so on. Ids of different parts may be
    // equal, since each part has its own relationships file.
    QString AddRelationship(const QString& type, const QString& target, bool external)
    {
        const QString id = QStringLiteral("rId") + QString::number(m_relationships.size() + 1);
        m_relationships.push_back({id, type, target, external});
        return id;
    }

    // Used for headers and footers. The body does not come through here, because Parts has to look
    // at the neighbours of each paragraph to place section ends and the contents field.
    void WriteStory(const CZyrDocStory& story)
    {
        for (const CZyrDocBlock& block : story) {
            if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block))
                WriteParagraph(*paragraph);
            else
                WriteTable(std::get<CZyrDocTable>(block));
        }
    }

    // The section properties written at the end of a section's last paragraph or the body.
    std::function<void(int)> m_writeSection;
    // Index of the section whose properties go into the next paragraph written, or -1 for none.
    // Parts sets it on the main writer, and WriteParagraph puts it back to -1 once used, so one
    // section is not written twice.
    int m_nSectionAfterParagraph = -1;

    // Writes the properties first and the runs after them, as the format demands. The order within
    // w:pPr matters as well: style, direct format, format of the paragraph mark, and the section
    // properties last.
    void WriteParagraph(const CZyrDocParagraph& paragraph)
    {
        m_xml.writeStartElement(QStringLiteral("w:p"));
        m_xml.writeStartElement(QStringLiteral("w:pPr"));
        // An empty style name writes no w:pStyle, which leaves the paragraph to the default
        // paragraph style.
        if (!paragraph.strStyle.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:pStyle"));
            m_xml.writeAttribute(QStringLiteral("w:val"), ZyrStyleFileId(paragraph.strStyle));
        }
        WriteParaFormat(paragraph.format);
        // Formats the paragraph mark itself, not the text. A mark format equal to the default one
        // is left out, since WriteCharFormat would write an empty w:rPr for it.
        if (paragraph.markFormat != CZyrDocCharFormat{})
            WriteCharFormat(paragraph.markFormat, false);
        // Writing the section may create header and footer parts, but these use writers of their
        // own. Their paragraphs therefore do not see this pending index, although it is cleared
        // only after the call.
        if (m_nSectionAfterParagraph >= 0 && m_writeSection) {
            m_writeSection(m_nSectionAfterParagraph);
            m_nSectionAfterParagraph = -1;
        }
        m_xml.writeEndElement();
        // The field has to begin after the paragraph properties and before the first run, and end
        // after the last run. The existing contents lines then lie between "separate" and "end"
        // and count as the field's stored result.
        if (m_bContentsBegin)
            WriteContentsFieldStart();
        WriteInlines(paragraph.inlines);
        if (m_bContentsEnd)
            WriteFieldChar("end");
        // Both flags hold for one paragraph only. Without the reset, the next paragraph would open
        // or close a field again.
        m_bContentsBegin = m_bContentsEnd = false;
        m_xml.writeEndElement();
    }

    // The contents field around the next body paragraph: it begins or ends there.
    bool m_bContentsBegin = false;
    // A contents list of a single paragraph has both flags set and holds the whole field; in a
    // longer list the first paragraph has the begin flag and the last one the end flag.
    bool m_bContentsEnd = false;

    // Each field mark stands in a run of its own. Attributes written after writeEmptyElement still
    // belong to that empty element, until the next element or text is written; the whole writer
    // relies on this.
    void WriteFieldChar(const char* type)
    {
        m_xml.writeStartElement(QStringLiteral("w:r"));
        m_xml.writeEmptyElement(QStringLiteral("w:fldChar"));
        m_xml.writeAttribute(QStringLiteral("w:fldCharType"), QLatin1String(type));
        m_xml.writeEndElement();
    }

    // A field that spans paragraphs cannot be a w:fldSimple, so it is built from marks: begin, the
    // instruction text, separate, the result, end. This writes the first three and leaves the end
    // to WriteParagraph.
    void WriteContentsFieldStart()
    {
        WriteFieldChar("begin");
        m_xml.writeStartElement(QStringLiteral("w:r"));
        m_xml.writeStartElement(QStringLiteral("w:instrText"));
        // Keeps the spaces around the field code, which a reader might otherwise drop at the edges
        // of the text.
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_xml.writeCharacters(u' ' + QString::fromUtf8(kZyrContentsFieldCode) + u' ');
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        WriteFieldChar("separate");
    }

    // Writes only the values that are set, so the others still come from the style. It opens no
    // w:pPr of its own and has to be called inside one; both direct paragraph formats and styles
    // use it.
    void WriteParaFormat(const CZyrDocParaFormat& format)
    {
        // An unset shading and a shading of zero are treated alike and write nothing. A value of
        // 10 becomes the pattern "pct10".
        if (format.nShading.value_or(0) > 0) {
            m_xml.writeEmptyElement(QStringLiteral("w:shd"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("pct") + QString::number(*format.nShading));
            m_xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
            m_xml.writeAttribute(QStringLiteral("w:fill"), QStringLiteral("auto"));
        }
        // The three settings share one w:spacing element, so it is opened when one of them is set.
        // A line spacing value without a rule is not written.
        if (format.dSpaceBefore || format.dSpaceAfter || format.nLineSpacingRule) {
            m_xml.writeEmptyElement(QStringLiteral("w:spacing"));
            if (format.dSpaceBefore)
                m_xml.writeAttribute(QStringLiteral("w:before"), Twips(*format.dSpaceBefore));
            if (format.dSpaceAfter)
                m_xml.writeAttribute(QStringLiteral("w:after"), Twips(*format.dSpaceAfter));
            // Rule 2 is an exact height in twips: 14 points give "280". Under "auto" the number
            // counts 240ths of a line instead, so rule 1 writes 360 for one and a half lines and
            // the remaining rules 240 for a single line. An unset rule compares unequal to 2 and
            // is then caught by the second test.
            if (format.nLineSpacingRule == 2) {
                m_xml.writeAttribute(QStringLiteral("w:line"), Twips(format.dLineSpacing.value_or(0)));
                m_xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("exact"));
            } else if (format.nLineSpacingRule) {
                m_xml.writeAttribute(QStringLiteral("w:line"),
                                     *format.nLineSpacingRule == 1 ? QStringLiteral("360") : QStringLiteral("240"));
                m_xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
            }
        }
        if (format.dLeftIndent || format.dFirstLineIndent) {
            m_xml.writeEmptyElement(QStringLiteral("w:ind"));
            if (format.dLeftIndent)
                m_xml.writeAttribute(QStringLiteral("w:left"), Twips(*format.dLeftIndent));
            if (format.dFirstLineIndent) {
                // The format has no negative first line indent. The sign picks the attribute and
                // the size is written without it: -18 points become w:hanging="360", 18 points
                // w:firstLine="360".
                const double first = *format.dFirstLineIndent;
                m_xml.writeAttribute(first < 0 ? QStringLiteral("w:hanging") : QStringLiteral("w:firstLine"),
                                     Twips(std::abs(first)));
            }
        }
        if (format.nAlignment) {
            m_xml.writeEmptyElement(QStringLiteral("w:jc"));
            m_xml.writeAttribute(QStringLiteral("w:val"), ZyrOfficeXml::AlignmentName(*format.nAlignment));
        }
    }

    // Writes w:rPr even when nothing in it is set. Runs, paragraph marks and styles share it; the
    // hyperlink flag adds the character style of links in front, so that the direct format after
    // it can still override the style.
    void WriteCharFormat(const CZyrDocCharFormat& format, bool hyperlink)
    {
        m_xml.writeStartElement(QStringLiteral("w:rPr"));
        if (hyperlink) {
            m_xml.writeEmptyElement(QStringLiteral("w:rStyle"));
            m_xml.writeAttribute(QStringLiteral("w:val"), ZyrStyleFileId(QString::fromUtf8(kZyrStyleHyperlink)));
        }
        // The font name is repeated for plain Latin, other Latin and complex scripts, because each
        // has its own attribute and one left out would keep the inherited font.
        if (!format.strFont.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:rFonts"));
            for (const char* attribute : {"w:ascii", "w:hAnsi", "w:cs"})
                m_xml.writeAttribute(QLatin1String(attribute), format.strFont);
        }
        // Three states are kept apart. Unset writes nothing and inherits, true writes the bare
        // element, which means on, and false writes it with "0", which switches off what a style
        // has switched on.
        auto toggle = [&](const char* name, const std::optional<bool>& value) {
            if (!value)
                return;
            m_xml.writeEmptyElement(QLatin1String(name));
            if (!*value)
                m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("0"));
        };
        toggle("w:b", format.bBold);
        toggle("w:i", format.bItalic);
        toggle("w:strike", format.bStrike);
        if (const QString color = ZyrOfficeXml::ColorOfIndex(format.nColorIndex); !color.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:color"));
            m_xml.writeAttribute(QStringLiteral("w:val"), color);
        }
        // Font sizes are in half points, not twips: 10.5 points give "21". A size of zero or less
        // counts as not set.
        if (format.dSize > 0) {
            m_xml.writeEmptyElement(QStringLiteral("w:sz"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QString::number(std::lround(format.dSize * 2)));
        }
        if (const QString highlight = ZyrOfficeXml::HighlightOfIndex(format.nHighlight); !highlight.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:highlight"));
            m_xml.writeAttribute(QStringLiteral("w:val"), highlight);
        }
        if (format.nUnderline) {
            m_xml.writeEmptyElement(QStringLiteral("w:u"));
            m_xml.writeAttribute(QStringLiteral("w:val"), ZyrOfficeXml::UnderlineName(*format.nUnderline));
        }
        m_xml.writeEndElement();
    }

    // Must be called inside an open w:r. Tabs and breaks cannot stay in the text, so the string is
    // cut at them: "A", tab, "B" becomes a w:t, a w:tab and a second w:t within the same run.
    void WriteText(const QString& text)
    {
        QString pending;
        // Writes what has gathered so far and starts afresh. The test for empty text avoids an
        // empty w:t between two tabs or at either end.
        auto flush = [&] {
            if (pending.isEmpty())
                return;
            m_xml.writeStartElement(QStringLiteral("w:t"));
            // Without this, spaces at the start or end of a piece could be lost, for example the
            // one between two words that lie in different runs.
            m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(pending);
            m_xml.writeEndElement();
            pending.clear();
        };
        for (const QChar c : ZyrXmlAllowedText(text)) {
            // ZyrXmlAllowedText lets the vertical tab and the form feed through just for this
            // loop. The former becomes a plain line break, the latter a page break.
            if (c == u'\t') {
                flush();
                m_xml.writeEmptyElement(QStringLiteral("w:tab"));
            } else if (c == u'\v' || c == u'\f') {
                flush();
                m_xml.writeEmptyElement(QStringLiteral("w:br"));
                if (c == u'\f')
                    m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
            } else {
                pending += c;
            }
        }
        // Text after the last tab or break is still pending here.
        flush();
    }

    // Joins neighbouring inlines with the same link into one w:hyperlink. For the links "", "#a",
    // "#a", "" one element is opened before the second inline and closed before the fourth.
    void WriteInlines(const std::vector<CZyrDocInline>& inlines)
    {
        QString openLink;
        for (const CZyrDocInline& item : inlines) {
            // The old element has to be closed before the next is opened, since links do not nest.
            // An empty link means plain content and opens nothing.
            if (item.strHyperlink != openLink) {
                if (!openLink.isEmpty())
                    m_xml.writeEndElement();
                openLink = item.strHyperlink;
                if (!openLink.isEmpty()) {
                    // An outside address cannot stand in the content: it goes into the
                    // relationships file and only its id is written here. A link that returns
                    // after a gap gets a new relationship.
                    m_xml.writeStartElement(QStringLiteral("w:hyperlink"));
                    // "#name" leads to a bookmark of the document itself.
                    if (openLink.startsWith(u'#'))
                        m_xml.writeAttribute(QStringLiteral("w:anchor"), ZyrXmlAllowedText(openLink.mid(1)));
                    else
                        m_xml.writeAttribute(QStringLiteral("r:id"),
                                             AddRelationship(ZyrOfficeXml::kRelHyperlink, openLink, true));
                    m_xml.writeAttribute(QStringLiteral("w:history"), QStringLiteral("1"));
                }
            }
            WriteInline(item);
        }
        // A link that reaches to the end of the paragraph has no following inline to close it.
        if (!openLink.isEmpty())
            m_xml.writeEndElement();
    }

    // Writes one inline in the place where WriteInlines stands, either directly in the paragraph
    // or within an open link.
    void WriteInline(const CZyrDocInline& item)
    {
        switch (item.eKind) {
        case CZyrDocInline::EKind::Text:
            // An empty text would leave a run with nothing but its format.
            if (item.strText.isEmpty())
                return;
            m_xml.writeStartElement(QStringLiteral("w:r"));
            WriteCharFormat(item.format, !item.strHyperlink.isEmpty());
            WriteText(item.strText);
            m_xml.writeEndElement();
            return;
        // The field code goes into an attribute and the stored text into a run below it, as the
        // result shown until the field is updated. Unlike plain text, a field with an empty result
        // is still written.
        case CZyrDocInline::EKind::Field:
            m_xml.writeStartElement(QStringLiteral("w:fldSimple"));
            m_xml.writeAttribute(QStringLiteral("w:instr"),
                                 QLatin1Char(' ') + ZyrXmlAllowedText(item.strFieldCode) + QLatin1Char(' '));
            m_xml.writeStartElement(QStringLiteral("w:r"));
            WriteCharFormat(item.format, false);
            WriteText(item.strText);
            m_xml.writeEndElement();
            m_xml.writeEndElement();
            return;
        case CZyrDocInline::EKind::Picture:
            WritePicture(item);
            return;
        case CZyrDocInline::EKind::BookmarkStart:
        case CZyrDocInline::EKind::BookmarkEnd: {
            const bool start = item.eKind == CZyrDocInline::EKind::BookmarkStart;
            // Start and end of a bookmark are paired by number, not by name. The map size is read
            // before the insertion, so the first name gets 0 and the second 1; when the name is
            // met again, try_emplace leaves the entry alone and the end finds the number of its
            // start.
            auto [it, added] = m_bookmarkIds.try_emplace(item.strText, static_cast<int>(m_bookmarkIds.size()));
            m_xml.writeEmptyElement(start ? QStringLiteral("w:bookmarkStart") : QStringLiteral("w:bookmarkEnd"));
            m_xml.writeAttribute(QStringLiteral("w:id"), QString::number(it->second));
            if (start)
                m_xml.writeAttribute(QStringLiteral("w:name"), ZyrXmlAllowedText(item.strText));
            return;
        }
        }
    }

    // Stores the picture data as a media part and writes an inline drawing that refers to it by
    // relationship. An inline without picture data writes nothing and uses up no number.
    void WritePicture(const CZyrDocInline& item)
    {
        if (!item.pPicture)
            return;
        const CZyrDocPicture& picture = *item.pPicture;
        // The counter is shared by all part writers, so a picture in a header cannot take the file
        // name or drawing id of one in the body. The same picture used twice is stored twice.
        const int number = ++m_nPictures;
        const QString file =
            QStringLiteral("image") + QString::number(number) + QLatin1Char('.') + picture.strExtension;
        m_media.emplace_back(QStringLiteral("word/media/") + file, picture.data);
        // The target is relative to the folder of the referring part. Document, headers and
        // footers all lie in "word", so "media/image1.png" leads to the part
        // "word/media/image1.png".
        const QString id = AddRelationship(ZyrOfficeXml::kRelImage, QStringLiteral("media/") + file, false);
        // The size is needed twice, as the room taken in the line and as the size of the shape.
        // Both use the same strings, so the two cannot drift apart.
        const QString cx = QString::number(picture.nCx);
        const QString cy = QString::number(picture.nCy);
        QXmlStreamWriter& x = m_xml;
        x.writeStartElement(QStringLiteral("w:r"));
        x.writeStartElement(QStringLiteral("w:drawing"));
        x.writeStartElement(QStringLiteral("wp:inline"));
        for (const char* distance : {"distT", "distB", "distL", "distR"})
            x.writeAttribute(QLatin1String(distance), QStringLiteral("0"));
        x.writeEmptyElement(QStringLiteral("wp:extent"));
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeEmptyElement(QStringLiteral("wp:docPr"));
        x.writeAttribute(QStringLiteral("id"), QString::number(number));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("Obrázek ") + QString::number(number));
        x.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
        x.writeEmptyElement(QStringLiteral("a:graphicFrameLocks"));
        x.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("a:graphic"));
        x.writeStartElement(QStringLiteral("a:graphicData"));
        x.writeAttribute(QStringLiteral("uri"), ZyrOfficeXml::kPictureUri);
        x.writeStartElement(QStringLiteral("pic:pic"));
        x.writeStartElement(QStringLiteral("pic:nvPicPr"));
        x.writeEmptyElement(QStringLiteral("pic:cNvPr"));
        x.writeAttribute(QStringLiteral("id"), QString::number(number));
        x.writeAttribute(QStringLiteral("name"), file);
        x.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
        x.writeEndElement();
        // The picture is tied to its data only through the id in r:embed; the stretch with
        // a:fillRect makes it fill the whole shape.
        x.writeStartElement(QStringLiteral("pic:blipFill"));
        x.writeEmptyElement(QStringLiteral("a:blip"));
        x.writeAttribute(QStringLiteral("r:embed"), id);
        x.writeStartElement(QStringLiteral("a:stretch"));
        x.writeEmptyElement(QStringLiteral("a:fillRect"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("pic:spPr"));
        x.writeStartElement(QStringLiteral("a:xfrm"));
        x.writeEmptyElement(QStringLiteral("a:off"));
        x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        x.writeEmptyElement(QStringLiteral("a:ext"));
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("a:prstGeom"));
        x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        x.writeEmptyElement(QStringLiteral("a:avLst"));
        x.writeEndElement();
        // The line has to follow the geometry within the shape properties. Eighths of a point are
        // turned into drawing units, so 4 eighths give half of kZyrEmuPerPoint; multiplying before
        // dividing by 8 keeps the loss by rounding small.
        if (picture.nBorderEighths > 0) {
            x.writeStartElement(QStringLiteral("a:ln"));
            x.writeAttribute(QStringLiteral("w"), QString::number(picture.nBorderEighths * kZyrEmuPerPoint / 8));
            x.writeStartElement(QStringLiteral("a:solidFill"));
            x.writeEmptyElement(QStringLiteral("a:srgbClr"));
            x.writeAttribute(QStringLiteral("val"), QStringLiteral("000000"));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement(); // spPr
        x.writeEndElement(); // pic
        x.writeEndElement(); // graphicData
        x.writeEndElement(); // graphic
        x.writeEndElement(); // inline
        x.writeEndElement(); // drawing
        x.writeEndElement(); // r
    }

    // A width of zero or less writes "nil", an explicit absence of the line, which differs from
    // leaving the element out. The double line counts only when there is a width. Widths are in
    // eighths of a point, as the format wants them.
    void WriteBorder(const char* name, int eighths, bool doubleLine = false)
    {
        m_xml.writeEmptyElement(QLatin1String(name));
        m_xml.writeAttribute(QStringLiteral("w:val"), eighths <= 0 ? QStringLiteral("nil")
                                                      : doubleLine ? QStringLiteral("double")
                                                                   : QStringLiteral("single"));
        if (eighths > 0) {
            m_xml.writeAttribute(QStringLiteral("w:sz"), QString::number(eighths));
            m_xml.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            m_xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        }
    }

    // Goes over the rows twice: first to gather the column grid, then to write the rows with each
    // cell's span in that grid.
    void WriteTable(const CZyrDocTable& table)
    {
        // The grid: every cell edge of every row, so that rows of different cuts share it.
        std::set<long> edges{0};
        // Widths of 100 and 200 points in one row and 150 and 150 in another give the edges 0,
        // 2000, 3000 and 6000 twips, hence columns of 2000, 1000 and 3000. The set sorts the edges
        // and drops the ones that rows have in common.
        for (const CZyrDocRow& row : table.rows) {
            long x = 0;
            for (const CZyrDocCell& cell : row.cells)
                edges.insert(x += std::lround(cell.dWidth * 20));
        }
        const std::vector<long> grid(edges.begin(), edges.end());
        m_xml.writeStartElement(QStringLiteral("w:tbl"));
        m_xml.writeStartElement(QStringLiteral("w:tblPr"));
        m_xml.writeEmptyElement(QStringLiteral("w:tblW"));
        m_xml.writeAttribute(QStringLiteral("w:w"), QStringLiteral("0"));
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("auto"));
        m_xml.writeEmptyElement(QStringLiteral("w:tblInd"));
        m_xml.writeAttribute(QStringLiteral("w:w"), Twips(table.dLeftIndent));
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        // Only the inner lines are set for the table as a whole; outer lines come from the borders
        // of the cells.
        m_xml.writeStartElement(QStringLiteral("w:tblBorders"));
        WriteBorder("w:insideH", table.nInsideHorizontal);
        WriteBorder("w:insideV", table.nInsideVertical);
        m_xml.writeEndElement();
        // A fixed layout keeps the widths of the grid instead of fitting the columns to their
        // content.
        m_xml.writeEmptyElement(QStringLiteral("w:tblLayout"));
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("w:tblGrid"));
        // Starts at 1 because a column is the gap between two edges: n edges make n - 1 columns.
        for (std::size_t i = 1; i < grid.size(); ++i) {
            m_xml.writeEmptyElement(QStringLiteral("w:gridCol"));
            m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(grid[i] - grid[i - 1]));
        }
        m_xml.writeEndElement();
        for (const CZyrDocRow& row : table.rows) {
            m_xml.writeStartElement(QStringLiteral("w:tr"));
            m_xml.writeStartElement(QStringLiteral("w:trPr"));
            if (!row.bAllowBreak)
                m_xml.writeEmptyElement(QStringLiteral("w:cantSplit"));
            if (row.bHeading)
                m_xml.writeEmptyElement(QStringLiteral("w:tblHeader"));
            // The height is a minimum, so a row still grows with its content; zero leaves it to
            // the content alone.
            if (row.dHeight > 0) {
                m_xml.writeEmptyElement(QStringLiteral("w:trHeight"));
                m_xml.writeAttribute(QStringLiteral("w:val"), Twips(row.dHeight));
                m_xml.writeAttribute(QStringLiteral("w:hRule"), QStringLiteral("atLeast"));
            }
            m_xml.writeEndElement();
            long x = 0;
            for (const CZyrDocCell& cell : row.cells) {
                const long left = x;
                // Must round cell by cell exactly as the first pass did. Adding the widths first
                // and rounding afterwards could miss an edge of the grid by one twip and give a
                // wrong span.
                x += std::lround(cell.dWidth * 20);
                // Counts the edges to the right of the cell's left side, up to and including its
                // right side. With the edges 0, 2000, 3000 and 6000, a cell from 2000 to 6000
                // spans two columns.
                const auto span = std::count_if(grid.begin(), grid.end(), [&](long e) { return e > left && e <= x; });
                WriteCell(cell, static_cast<int>(span));
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // The span is the number of grid columns that WriteTable has counted. The cell properties are
    // written in the order the format prescribes, ahead of the content.
    void WriteCell(const CZyrDocCell& cell, int span)
    {
        m_xml.writeStartElement(QStringLiteral("w:tc"));
        m_xml.writeStartElement(QStringLiteral("w:tcPr"));
        m_xml.writeEmptyElement(QStringLiteral("w:tcW"));
        m_xml.writeAttribute(QStringLiteral("w:w"), Twips(cell.dWidth));
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        // A span of one is the default of the format and is left out.
        if (span > 1) {
            m_xml.writeEmptyElement(QStringLiteral("w:gridSpan"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QString::number(span));
        }
        // The first cell of a vertical merge says "restart"; the cells below carry w:vMerge
        // without a value, which means that they continue the merge above.
        if (cell.eVerticalMerge != EZyrVerticalMerge::None) {
            m_xml.writeEmptyElement(QStringLiteral("w:vMerge"));
            if (cell.eVerticalMerge == EZyrVerticalMerge::First)
                m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("restart"));
        }
        const CZyrDocBorders& b = cell.borders;
        // A side that is not set is left out, so the table's lines hold there. A side set to zero
        // is written and removes the line. The element is skipped when no side is set.
        if (b.nTop || b.nLeft || b.nBottom || b.nRight) {
            m_xml.writeStartElement(QStringLiteral("w:tcBorders"));
            if (b.nTop)
                WriteBorder("w:top", *b.nTop, b.bDoubleTop);
            if (b.nLeft)
                WriteBorder("w:left", *b.nLeft, b.bDoubleLeft);
            if (b.nBottom)
                WriteBorder("w:bottom", *b.nBottom, b.bDoubleBottom);
            if (b.nRight)
                WriteBorder("w:right", *b.nRight, b.bDoubleRight);
            m_xml.writeEndElement();
        }
        const QString fill = ZyrOfficeXml::ColorOfIndex(cell.nBackgroundColorIndex);
        // Pattern and background colour share one element. With a colour alone the pattern is
        // "clear", so the fill shows unmixed; with a pattern alone the fill is "auto".
        if (cell.nShading > 0 || !fill.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:shd"));
            m_xml.writeAttribute(QStringLiteral("w:val"), cell.nShading > 0
                                                              ? QStringLiteral("pct") + QString::number(cell.nShading)
                                                              : QStringLiteral("clear"));
            m_xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
            m_xml.writeAttribute(QStringLiteral("w:fill"), fill.isEmpty() ? QStringLiteral("auto") : fill);
        }
        // Only the value 1, centred, is written; other values leave the cell at the format's
        // default, the top.
        if (cell.nVerticalAlign == 1) {
            m_xml.writeEmptyElement(QStringLiteral("w:vAlign"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("center"));
        }
        m_xml.writeEndElement();
        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
            WriteParagraph(paragraph);
        m_xml.writeEndElement();
    }

    // Closes the elements still open, which is why the functions that build a part never close
    // their root. Nothing may be written afterwards.
    QByteArray Finish()
    {
        m_xml.writeEndDocument();
        return m_bytes;
    }

    // Builds the relationships file that belongs to this part with a stream of its own, so it can
    // be called after Finish. It holds what has been added up to that moment.
    QByteArray Relationships() const
    {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeStartElement(QStringLiteral("Relationships"));
        xml.writeDefaultNamespace(ZyrOfficeXml::kPackageRelationships);
        for (const SRelationship& r : m_relationships) {
            xml.writeEmptyElement(QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), r.id);
            xml.writeAttribute(QStringLiteral("Type"), r.type);
            // The target of a link comes from the document and may hold characters that XML
            // forbids.
            xml.writeAttribute(QStringLiteral("Target"), ZyrXmlAllowedText(r.target));
            if (r.external)
                xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        xml.writeEndDocument();
        return bytes;
    }

private:
    // AddRelationship fills it by position, so the order of the fields must stay as it is.
    struct SRelationship
    {
        QString id;
        QString type;
        QString target;
        // True for addresses outside the package, which must be marked so that they are not looked
        // up as parts.
        bool external;
    };
    std::vector<std::pair<QString, QByteArray>>& m_media;
    int& m_nPictures;
    // Must be declared before m_xml, which is constructed with a pointer to it and writes into it.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
    std::vector<SRelationship> m_relationships;
    // Bookmark name to number. The numbers start at 0 in each part.
    std::map<QString, int> m_bookmarkIds;
};

// Writes the paragraph properties of a style. A negative outline level marks a style that is no
// heading and gets neither a number nor a place in the outline.
void WriteStyleParagraph(CPartWriter& writer, const CZyrDocStyle& style, bool numbered)
{
    QXmlStreamWriter& xml = writer.Xml();
    xml.writeStartElement(QStringLiteral("w:pPr"));
    if (style.bKeepNext)
        xml.writeEmptyElement(QStringLiteral("w:keepNext"));
    // Binds the heading style to the list with the id 1, the one NumberingPart defines. The
    // outline level, counted from 0, is also the level in that list.
    if (numbered && style.nOutlineLevel >= 0) {
        xml.writeStartElement(QStringLiteral("w:numPr"));
        xml.writeEmptyElement(QStringLiteral("w:ilvl"));
        xml.writeAttribute(QStringLiteral("w:val"), QString::number(style.nOutlineLevel));
        xml.writeEmptyElement(QStringLiteral("w:numId"));
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("1"));
        xml.writeEndElement();
    }
    if (style.nOutlineLevel >= 0) {
        xml.writeEmptyElement(QStringLiteral("w:outlineLvl"));
        xml.writeAttribute(QStringLiteral("w:val"), QString::number(style.nOutlineLevel));
    }
    writer.WriteParaFormat(style.paragraph);
    xml.writeEndElement();
}

// Writes the document defaults and then the styles. Ids come from ZyrStyleFileId here as in the
// paragraphs; both have to use it, or the references would not meet their styles.
QByteArray StylesPart(const CZyrDocModel& document, CPartWriter& writer)
{
    QXmlStreamWriter& xml = writer.Xml();
    writer.StartRoot(QStringLiteral("w:styles"));
    // The defaults take font and size from the Normal style as resolved by the model, so that a
    // style without a font or size of its own falls back to the same values.
    const CZyrDocCharFormat defaults = document.ResolvedCharFormat(QString::fromUtf8(kZyrStyleNormal));
    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    writer.WriteCharFormat(CZyrDocCharFormat{.strFont = defaults.strFont, .dSize = defaults.dSize}, false);
    xml.writeEndElement();
    xml.writeEndElement();
    for (const CZyrDocStyle& style : document.m_styles) {
        xml.writeStartElement(QStringLiteral("w:style"));
        xml.writeAttribute(QStringLiteral("w:type"),
                           style.bCharacter ? QStringLiteral("character") : QStringLiteral("paragraph"));
        // Marks the style that applies to paragraphs without a w:pStyle, such as those
        // WriteParagraph writes for an empty style name.
        if (style.strName == QString::fromUtf8(kZyrStyleNormal))
            xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("w:styleId"), ZyrStyleFileId(style.strName));
        xml.writeEmptyElement(QStringLiteral("w:name"));
        xml.writeAttribute(QStringLiteral("w:val"), ZyrStyleFileName(style.strName));
        if (!style.strBasedOn.isEmpty()) {
            xml.writeEmptyElement(QStringLiteral("w:basedOn"));
            xml.writeAttribute(QStringLiteral("w:val"), ZyrStyleFileId(style.strBasedOn));
        }
        xml.writeEmptyElement(QStringLiteral("w:qFormat"));
        // Paragraph properties have no place in a character style.
        if (!style.bCharacter) {
            WriteStyleParagraph(writer, style, document.m_bNumberedHeadings);
        }
        writer.WriteCharFormat(style.character, false);
        xml.writeEndElement();
    }
    return writer.Finish();
}

// Defines one multilevel list and one instance of it. The styles refer to the instance, and its
// levels refer back to the styles, so both sides must agree on ids and levels.
QByteArray NumberingPart(CPartWriter& writer)
{
    QXmlStreamWriter& xml = writer.Xml();
    writer.StartRoot(QStringLiteral("w:numbering"));
    xml.writeStartElement(QStringLiteral("w:abstractNum"));
    xml.writeAttribute(QStringLiteral("w:abstractNumId"), QStringLiteral("0"));
    xml.writeEmptyElement(QStringLiteral("w:multiLevelType"));
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("multilevel"));
    // Grows from level to level and is not reset: "%1", then "%1.%2", then "%1.%2.%3". The reader
    // replaces each %n by the current number of that level, which gives headings such as 2.1.3.
    QString text;
    // Nine is the number of levels the format allows in a list.
    for (int level = 0; level < 9; ++level) {
        text += (level ? QStringLiteral(".%") : QStringLiteral("%")) + QString::number(level + 1);
        xml.writeStartElement(QStringLiteral("w:lvl"));
        xml.writeAttribute(QStringLiteral("w:ilvl"), QString::number(level));
        auto value = [&](const char* name, const QString& v) {
            xml.writeEmptyElement(QLatin1String(name));
            xml.writeAttribute(QStringLiteral("w:val"), v);
        };
        value("w:start", QStringLiteral("1"));
        value("w:numFmt", QStringLiteral("decimal"));
        // Ties the level to its heading style by the style's file id; level 0 belongs to "Nadpis
        // 1".
        value("w:pStyle", ZyrStyleFileId(QStringLiteral("Nadpis ") + QString::number(level + 1)));
        value("w:suff", QStringLiteral("space"));
        value("w:lvlText", text);
        value("w:lvlJc", QStringLiteral("left"));
        // Zero indents keep numbered headings at the margin, with a space after the number in
        // place of a tab.
        xml.writeStartElement(QStringLiteral("w:pPr"));
        xml.writeEmptyElement(QStringLiteral("w:ind"));
        xml.writeAttribute(QStringLiteral("w:left"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("w:firstLine"), QStringLiteral("0"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // Instances have to follow the abstract definitions. The 1 is the number WriteStyleParagraph
    // quotes, the 0 the definition above.
    xml.writeStartElement(QStringLiteral("w:num"));
    xml.writeAttribute(QStringLiteral("w:numId"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("w:abstractNumId"));
    xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("0"));
    xml.writeEndElement();
    return writer.Finish();
}

// Builds a small part that needs no relationships. The body is called while the root's start tag
// is still open, so it has to write the root's namespaces and attributes before its first element.
QByteArray SimplePart(const QString& root, const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(root);
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

} // namespace

// Drops the characters that XML 1.0 cannot hold, even in escaped form, since a single one would
// make the whole part unreadable. "a", U+0001, "b" becomes "ab".
QString ZyrXmlAllowedText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond U+FFFF is two units in a QString and is kept only as a complete pair.
        // A lone half falls through to the test below, whose ranges leave out D800 to DFFF, and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed =
            u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD);
        // Tabs and breaks of the model survive for the writer that turns them into elements.
        if (allowed || u == 0xB || u == 0xC)
            result += c;
    }
    return result;
}

// Returns part names with their content, in the order they were finished: headers and footers come
// before the main document, because they are written while it is still being built. The template
// flag changes nothing but the content type of the main part.
std::vector<std::pair<QString, QByteArray>> CZyrDocxWriter::Parts(const CZyrDocModel& document, bool asTemplate)
{
    std::vector<std::pair<QString, QByteArray>> parts;
    std::vector<std::pair<QString, QByteArray>> media;
    int pictures = 0;
    CPartWriter main(media, pictures);
    // Added before any content, so styles, settings and numbering take the first ids; links,
    // pictures, headers and footers follow.
    main.AddRelationship(ZyrOfficeXml::kRelStyles, QStringLiteral("styles.xml"), false);
    main.AddRelationship(ZyrOfficeXml::kRelSettings, QStringLiteral("settings.xml"), false);
    if (document.m_bNumberedHeadings)
        main.AddRelationship(ZyrOfficeXml::kRelNumbering, QStringLiteral("numbering.xml"), false);
    // Each entry is a part name and its content type, joined by a bar and split again when the
    // content type list is written.
    QStringList overrides;
    int stories = 0;
    // Writes a header or footer as a part of its own, with its relationships file, and returns the
    // id under which the main document refers to it. The counter serves both kinds, so a header
    // and a footer become header1.xml and footer2.xml.
    auto storyPart = [&](const CZyrDocStory& story, bool header) {
        const QString kind = header ? QStringLiteral("header") : QStringLiteral("footer");
        const QString file = kind + QString::number(++stories) + QStringLiteral(".xml");
        CPartWriter part(media, pictures);
        part.StartRoot(header ? QStringLiteral("w:hdr") : QStringLiteral("w:ftr"));
        part.WriteStory(story);
        parts.emplace_back(QStringLiteral("word/") + file, part.Finish());
        parts.emplace_back(QStringLiteral("word/_rels/") + file + QStringLiteral(".rels"), part.Relationships());
        overrides << QStringLiteral("/word/") + file + QLatin1Char('|') +
                         (header ? ZyrOfficeXml::kTypeHeader : ZyrOfficeXml::kTypeFooter);
        return main.AddRelationship(header ? ZyrOfficeXml::kRelHeader : ZyrOfficeXml::kRelFooter, file, false);
    };

    QXmlStreamWriter& xml = main.Xml();
    // Called by WriteParagraph for an inner section and directly for the last one. It writes into
    // the main stream at its current place, while storyPart fills other streams, so the two do not
    // mix.
    main.m_writeSection = [&](int index) {
        const CZyrDocSection& section = document.m_sections.at(index);
        xml.writeStartElement(QStringLiteral("w:sectPr"));
        if (section.header) {
            xml.writeEmptyElement(QStringLiteral("w:headerReference"));
            xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
            xml.writeAttribute(QStringLiteral("r:id"), storyPart(*section.header, true));
        }
        if (section.footer) {
            xml.writeEmptyElement(QStringLiteral("w:footerReference"));
            xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
            xml.writeAttribute(QStringLiteral("r:id"), storyPart(*section.footer, false));
        }
        xml.writeEmptyElement(QStringLiteral("w:type"));
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("nextPage"));
        const CZyrDocPageSetup& page = section.page;
        // The orientation decides which side is the width, whatever order the model holds them in.
        // For 842 by 595 points, portrait writes a width of 11900 and a height of 16840 twips,
        // landscape the reverse.
        const bool landscape = page.nOrientation == 1;
        xml.writeEmptyElement(QStringLiteral("w:pgSz"));
        xml.writeAttribute(QStringLiteral("w:w"), Twips(landscape ? std::max(page.dWidth, page.dHeight)
                                                                  : std::min(page.dWidth, page.dHeight)));
        xml.writeAttribute(QStringLiteral("w:h"), Twips(landscape ? std::min(page.dWidth, page.dHeight)
                                                                  : std::max(page.dWidth, page.dHeight)));
        if (landscape)
            xml.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
        xml.writeEmptyElement(QStringLiteral("w:pgMar"));
        xml.writeAttribute(QStringLiteral("w:top"), Twips(page.dTop));
        xml.writeAttribute(QStringLiteral("w:right"), Twips(page.dRight));
        xml.writeAttribute(QStringLiteral("w:bottom"), Twips(page.dBottom));
        xml.writeAttribute(QStringLiteral("w:left"), Twips(page.dLeft));
        xml.writeAttribute(QStringLiteral("w:header"), Twips(page.dHeader));
        xml.writeAttribute(QStringLiteral("w:footer"), Twips(page.dFooter));
        xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
        xml.writeEndElement();
    };
    main.StartRoot(QStringLiteral("w:document"));
    xml.writeStartElement(QStringLiteral("w:body"));
    const int sections = static_cast<int>(document.m_sections.size());
    // False for a null block and for a table, so both the edge of a section and a table end a run
    // of contents paragraphs.
    const auto isContents = [](const CZyrDocBlock* block) {
        const auto* paragraph = block ? std::get_if<CZyrDocParagraph>(block) : nullptr;
        return paragraph && paragraph->strStyle.startsWith(QLatin1String(kZyrStyleContentsPrefix));
    };
    bool hasContents = false;
    for (int s = 0; s < sections; ++s) {
        const CZyrDocStory& body = document.m_sections[s].body;
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (s + 1 < sections && i + 1 == body.size())
                main.m_nSectionAfterParagraph = s;
            if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&body[i])) {
                // Finds the first and last paragraph of each unbroken run by looking at the
                // neighbours. For the sequence text, contents, contents, text the field begins in
                // the second block and ends in the third. Neighbours are sought within the
                // section, so a field does not reach across a section end.
                if (isContents(&body[i])) {
                    main.m_bContentsBegin = i == 0 || !isContents(&body[i - 1]);
                    main.m_bContentsEnd = !isContents(i + 1 < body.size() ? &body[i + 1] : nullptr);
                    hasContents = true;
                }
                main.WriteParagraph(*paragraph);
            } else
                main.WriteTable(std::get<CZyrDocTable>(body[i]));
        }
    }
    // The last section's properties stand directly in the body, as its last element; the format
    // keeps those of earlier sections inside paragraph properties. The document needs at least one
    // section, since the index is the count less one.
    main.m_writeSection(sections - 1);
    xml.writeEndElement();
    parts.emplace_back(QStringLiteral("word/document.xml"), main.Finish());

    CPartWriter styles(media, pictures);
    parts.emplace_back(QStringLiteral("word/styles.xml"), StylesPart(document, styles));
    // Has to depend on the same flag as the relationship above and the numbering in the styles, or
    // one would refer to a part that is not there.
    if (document.m_bNumberedHeadings) {
        CPartWriter numbering(media, pictures);
        parts.emplace_back(QStringLiteral("word/numbering.xml"), NumberingPart(numbering));
        overrides << QStringLiteral("/word/numbering.xml|") + ZyrOfficeXml::kTypeNumbering;
    }
    parts.emplace_back(QStringLiteral("word/settings.xml"),
                       SimplePart(QStringLiteral("w:settings"), [hasContents](QXmlStreamWriter& x) {
                           // SimplePart declares no namespaces, so the prefix used here is
                           // declared by hand.
                           x.writeAttribute(QStringLiteral("xmlns:w"), ZyrOfficeXml::kWordNamespace);
                           x.writeEmptyElement(QStringLiteral("w:defaultTabStop"));
                           x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("708"));
                           // The office program is asked to update the contents when it opens the file.
                           if (hasContents) {
                               x.writeEmptyElement(QStringLiteral("w:updateFields"));
                               x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("true"));
                           }
                       }));
    // Read only now, because the links, pictures, headers and footers of all sections, the last
    // included, have added to it.
    parts.emplace_back(QStringLiteral("word/_rels/document.xml.rels"), main.Relationships());
    // Complete only when the body and all headers and footers are written, since each of them may
    // add pictures.
    parts.insert(parts.end(), media.begin(), media.end());

    overrides << QStringLiteral("/word/document.xml|") +
                     (asTemplate ? ZyrOfficeXml::kTypeTemplate : ZyrOfficeXml::kTypeDocument)
              << QStringLiteral("/word/styles.xml|") + ZyrOfficeXml::kTypeStyles
              << QStringLiteral("/word/settings.xml|") + ZyrOfficeXml::kTypeSettings;
    parts.emplace_back(QStringLiteral("[Content_Types].xml"),
                       SimplePart(QStringLiteral("Types"), [&](QXmlStreamWriter& x) {
                           x.writeDefaultNamespace(ZyrOfficeXml::kContentTypes);
                           // Types by file extension. Pictures get no entry of their own below, so
                           // their extensions have to be in this table.
                           for (const auto& [extension, type] : ZyrOfficeXml::kDefaultTypes) {
                               x.writeEmptyElement(QStringLiteral("Default"));
                               x.writeAttribute(QStringLiteral("Extension"), QLatin1String(extension));
                               x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
                           }
                           // These name the type of a single part and take precedence over the one
                           // for its extension. The text before the first bar is the part name,
                           // all the rest the type.
                           for (const QString& entry : overrides) {
                               x.writeEmptyElement(QStringLiteral("Override"));
                               x.writeAttribute(QStringLiteral("PartName"), entry.section(QLatin1Char('|'), 0, 0));
                               x.writeAttribute(QStringLiteral("ContentType"), entry.section(QLatin1Char('|'), 1));
                           }
                       }));
    // The entry point of the package: a reader starts here to find the main document.
    parts.emplace_back(QStringLiteral("_rels/.rels"),
                       SimplePart(QStringLiteral("Relationships"), [](QXmlStreamWriter& x) {
                           x.writeDefaultNamespace(ZyrOfficeXml::kPackageRelationships);
                           x.writeEmptyElement(QStringLiteral("Relationship"));
                           x.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
                           x.writeAttribute(QStringLiteral("Type"), ZyrOfficeXml::kRelOfficeDocument);
                           x.writeAttribute(QStringLiteral("Target"), QStringLiteral("word/document.xml"));
                       }));
    return parts;
}

// All parts are built in memory before the file is written; the result is that of the zip writer.
bool CZyrDocxWriter::Write(const CZyrDocModel& document, const QString& path, bool asTemplate)
{
    return ZyrWriteZip(path, Parts(document, asTemplate));
}
