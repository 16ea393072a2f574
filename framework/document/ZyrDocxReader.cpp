#include "framework/document/ZyrDocxReader.h"

#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrOfficeXml.h"
#include "framework/document/ZyrPictureInfo.h"
#include "framework/document/ZyrZipArchive.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace {

// Nesting of tables in cells deeper than this is refused rather than followed.
constexpr int kMaxTableDepth = 16;

struct SRelationship
{
    QString type;
    QString target;
    bool external = false;
};

bool IsOn(const QXmlStreamReader& x)
{
    const QStringView value = x.attributes().value(QStringLiteral("w:val"));
    return !(value == u"0" || value == u"false" || value == u"off" || value == u"none");
}

QString Attribute(const QXmlStreamReader& x, const char* name)
{
    return x.attributes().value(QLatin1String(name)).toString();
}

double TwipsAttribute(const QXmlStreamReader& x, const char* name)
{
    return x.attributes().value(QLatin1String(name)).toDouble() / 20.0;
}

bool HasAttribute(const QXmlStreamReader& x, const char* name)
{
    return x.attributes().hasAttribute(QLatin1String(name));
}

// The folder part of a package path, with its slash.
QString FolderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target resolved against the folder of its source part.
QString Resolve(const QString& folder, const QString& target)
{
    QStringList path =
        target.startsWith(QLatin1Char('/')) ? QStringList() : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (!path.isEmpty())
                path.removeLast();
        } else if (piece != QLatin1String(".")) {
            path << piece;
        }
    }
    return path.join(QLatin1Char('/'));
}

class CReader
{
public:
    CReader(CZyrDocModel& document, QString& error) : m_document(document), m_strError(error) {}

    bool Read(const QByteArray& package)
    {
        if (!m_zip.Open(package))
            return Fail(QStringLiteral("Soubor není dokument ve formátu Office Open XML."));
        QString main = QStringLiteral("word/document.xml");
        std::map<QString, SRelationship> packageRels;
        if (!ReadRelationships(QStringLiteral("_rels/.rels"), QString(), packageRels))
            return false;
        for (const auto& [id, rel] : packageRels)
            if (rel.type.endsWith(QLatin1String("/officeDocument")))
                main = rel.target;
        if (!m_zip.Has(main))
            return Fail(QStringLiteral("V balíku chybí hlavní část dokumentu."));
        m_document = CZyrDocModel{};
        m_document.m_styles.clear();
        m_strFolder = FolderOf(main);
        if (!ReadRelationships(m_strFolder + QStringLiteral("_rels/") + main.mid(m_strFolder.size()) +
                                   QStringLiteral(".rels"),
                               m_strFolder, m_rels))
            return false;
        for (const auto& [id, rel] : m_rels) {
            if (rel.type.endsWith(QLatin1String("/styles")) && !ReadStyles(rel.target))
                return false;
            if (rel.type.endsWith(QLatin1String("/numbering")))
                m_bNumbering = m_zip.Has(rel.target);
        }
        if (m_document.m_styles.empty())
            m_document.m_styles = ZyrNormalTemplate().m_styles;
        m_document.m_bNumberedHeadings = m_bNumbering && m_bHeadingNumbered;
        m_document.m_sections.clear();
        if (!ReadDocument(main))
            return false;
        for (CZyrDocSection& section : m_document.m_sections) {
            ZyrDocEnsureFinalParagraph(section.body);
            if (section.header)
                ZyrDocEnsureFinalParagraph(*section.header);
            if (section.footer)
                ZyrDocEnsureFinalParagraph(*section.footer);
        }
        m_document.SetCaret(CZyrDocPosition{});
        return true;
    }

private:
    bool Fail(const QString& text)
    {
        if (m_strError.isEmpty())
            m_strError = text;
        return false;
    }

    // Parses one part; the handler sees each start element below the root.
    bool Parse(const QString& part, QXmlStreamReader& x, QByteArray& bytes)
    {
        if (!m_zip.Read(part, bytes))
            return Fail(QStringLiteral("Část '") + part + QStringLiteral("' nelze přečíst."));
        x.clear();
        x.addData(bytes);
        x.setNamespaceProcessing(false);
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::DTD)
                return Fail(QStringLiteral("Část '") + part + QStringLiteral("' obsahuje definici typu dokumentu."));
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return Fail(QStringLiteral("Část '") + part + QStringLiteral("' není XML."));
    }

    bool Finish(const QString& part, QXmlStreamReader& x)
    {
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::DTD)
                return Fail(QStringLiteral("Část '") + part + QStringLiteral("' obsahuje definici typu dokumentu."));
        if (x.hasError())
            return Fail(QStringLiteral("Část '") + part + QStringLiteral("' je poškozena: ") + x.errorString());
        return true;
    }

    bool ReadRelationships(const QString& part, const QString& folder, std::map<QString, SRelationship>& rels)
    {
        if (!m_zip.Has(part))
            return true;
        QXmlStreamReader x;
        QByteArray bytes;
        if (!Parse(part, x, bytes))
            return false;
        while (x.readNextStartElement()) {
            if (x.qualifiedName() == u"Relationship") {
                const bool external = Attribute(x, "TargetMode") == QLatin1String("External");
                const QString target = Attribute(x, "Target");
                rels[Attribute(x, "Id")] =
                    SRelationship{Attribute(x, "Type"), external ? target : Resolve(folder, target), external};
            }
            x.skipCurrentElement();
        }
        return Finish(part, x);
    }

    void ReadCharFormat(QXmlStreamReader& x, CZyrDocCharFormat& format)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:b")
                format.bBold = IsOn(x);
            else if (name == u"w:i")
                format.bItalic = IsOn(x);
            else if (name == u"w:strike")
                format.bStrike = IsOn(x);
            else if (name == u"w:u")
                format.nUnderline = ZyrOfficeXml::UnderlineOfName(HasAttribute(x, "w:val") ? Attribute(x, "w:val")
                                                                                           : QStringLiteral("single"));
            else if (name == u"w:sz")
                format.dSize = Attribute(x, "w:val").toDouble() / 2.0;
            else if (name == u"w:rFonts" && HasAttribute(x, "w:ascii"))
                format.strFont = Attribute(x, "w:ascii");
            else if (name == u"w:color")
                format.nColorIndex = ZyrOfficeXml::IndexOfColor(Attribute(x, "w:val"));
            else if (name == u"w:highlight")
                format.nHighlight = ZyrOfficeXml::IndexOfHighlight(Attribute(x, "w:val"));
            x.skipCurrentElement();
        }
    }

    // pPr of a paragraph or a style; a sectPr in it is read into the section.
    void ReadParaProperties(QXmlStreamReader& x, CZyrDocParaFormat& format, QString* style, CZyrDocStyle* owner,
                            std::optional<CZyrDocSection>* section, CZyrDocCharFormat* mark = nullptr)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:rPr" && mark) {
                ReadCharFormat(x, *mark);
                continue;
            }
            if (name == u"w:shd") {
                const QString value = Attribute(x, "w:val");
                if (value.startsWith(QLatin1String("pct")))
                    format.nShading = value.mid(3).toInt();
            } else if (name == u"w:pStyle" && style) {
                *style = m_styleNames.value(Attribute(x, "w:val"), Attribute(x, "w:val"));
            } else if (name == u"w:jc") {
                format.nAlignment = ZyrOfficeXml::AlignmentOfName(Attribute(x, "w:val"));
            } else if (name == u"w:spacing") {
                if (HasAttribute(x, "w:before"))
                    format.dSpaceBefore = TwipsAttribute(x, "w:before");
                if (HasAttribute(x, "w:after"))
                    format.dSpaceAfter = TwipsAttribute(x, "w:after");
                if (HasAttribute(x, "w:line") && Attribute(x, "w:lineRule") == QLatin1String("exact")) {
                    format.nLineSpacingRule = 2;
                    format.dLineSpacing = TwipsAttribute(x, "w:line");
                } else if (HasAttribute(x, "w:line") && Attribute(x, "w:lineRule") != QLatin1String("atLeast")) {
                    format.nLineSpacingRule = Attribute(x, "w:line").toInt() >= 360 ? 1 : 0;
                }
            } else if (name == u"w:ind") {
                const char* left = HasAttribute(x, "w:left") ? "w:left" : "w:start";
                if (HasAttribute(x, left))
                    format.dLeftIndent = TwipsAttribute(x, left);
                if (HasAttribute(x, "w:firstLine"))
                    format.dFirstLineIndent = TwipsAttribute(x, "w:firstLine");
                if (HasAttribute(x, "w:hanging"))
                    format.dFirstLineIndent = -TwipsAttribute(x, "w:hanging");
            } else if (name == u"w:outlineLvl" && owner) {
                owner->nOutlineLevel = Attribute(x, "w:val").toInt();
            } else if (name == u"w:keepNext" && owner) {
                owner->bKeepNext = IsOn(x);
            } else if (name == u"w:numPr" && owner) {
                m_numberedStyles.insert(owner->strName);
            } else if (name == u"w:sectPr" && section) {
                section->emplace();
                ReadSection(x, **section);
                continue;
            }
            x.skipCurrentElement();
        }
    }

    bool ReadStyles(const QString& part)
    {
        QXmlStreamReader x;
        QByteArray bytes;
        if (!Parse(part, x, bytes))
            return false;
        CZyrDocCharFormat defaults;
        std::vector<std::pair<CZyrDocStyle, QString>> styles;
        while (x.readNextStartElement()) {
            if (x.qualifiedName() == u"w:docDefaults") {
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == u"w:rPrDefault") {
                        while (x.readNextStartElement()) {
                            if (x.qualifiedName() == u"w:rPr")
                                ReadCharFormat(x, defaults);
                            else
                                x.skipCurrentElement();
                        }
                    } else {
                        x.skipCurrentElement();
                    }
                }
                continue;
            }
            if (x.qualifiedName() != u"w:style") {
                x.skipCurrentElement();
                continue;
            }
            const QString type = Attribute(x, "w:type");
            const QString id = Attribute(x, "w:styleId");
            CZyrDocStyle style{.bCharacter = type == QLatin1String("character")};
            QString basedOn;
            while (x.readNextStartElement()) {
                const QStringView name = x.qualifiedName();
                if (name == u"w:name")
                    style.strName = ZyrStyleProgramName(Attribute(x, "w:val"));
                else if (name == u"w:basedOn")
                    basedOn = Attribute(x, "w:val");
                if (name == u"w:pPr") {
                    ReadParaProperties(x, style.paragraph, nullptr, &style, nullptr);
                } else if (name == u"w:rPr") {
                    ReadCharFormat(x, style.character);
                } else {
                    x.skipCurrentElement();
                }
            }
            if (type != QLatin1String("paragraph") && type != QLatin1String("character"))
                continue;
            if (style.strName.isEmpty())
                style.strName = id;
            m_styleNames[id] = style.strName;
            styles.emplace_back(std::move(style), basedOn);
        }
        for (auto& [style, basedOn] : styles) {
            style.strBasedOn = m_styleNames.value(basedOn);
            if (style.strName == QString::fromUtf8(kZyrStyleNormal))
                style.character = style.character.Over(defaults);
            m_document.m_styles.push_back(std::move(style));
        }
        m_bHeadingNumbered = m_numberedStyles.contains(QStringLiteral("Nadpis 1"));
        if (!m_document.FindStyle(QString::fromUtf8(kZyrStyleNormal)))
            m_document.m_styles.insert(
                m_document.m_styles.begin(),
                CZyrDocStyle{.strName = QString::fromUtf8(kZyrStyleNormal), .character = defaults});
        return Finish(part, x);
    }

    void ReadSection(QXmlStreamReader& x, CZyrDocSection& section)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:pgSz") {
                section.page.dWidth = TwipsAttribute(x, "w:w");
                section.page.dHeight = TwipsAttribute(x, "w:h");
                section.page.nOrientation = Attribute(x, "w:orient") == QLatin1String("landscape") ? 1 : 0;
            } else if (name == u"w:pgMar") {
                section.page.dTop = TwipsAttribute(x, "w:top");
                section.page.dBottom = TwipsAttribute(x, "w:bottom");
                section.page.dLeft = TwipsAttribute(x, HasAttribute(x, "w:left") ? "w:left" : "w:start");
                section.page.dRight = TwipsAttribute(x, HasAttribute(x, "w:right") ? "w:right" : "w:end");
                section.page.dHeader = TwipsAttribute(x, "w:header");
                section.page.dFooter = TwipsAttribute(x, "w:footer");
            } else if ((name == u"w:headerReference" || name == u"w:footerReference") &&
                       Attribute(x, "w:type") == QLatin1String("default")) {
                const auto rel = m_rels.find(Attribute(x, "r:id"));
                if (rel != m_rels.end() && m_nDepth == 0) {
                    CZyrDocStory story;
                    ++m_nDepth;
                    ReadStoryPart(rel->second.target, story);
                    --m_nDepth;
                    (name == u"w:headerReference" ? section.header : section.footer) = std::move(story);
                }
            }
            x.skipCurrentElement();
        }
    }

    bool ReadStoryPart(const QString& part, CZyrDocStory& story)
    {
        QXmlStreamReader x;
        QByteArray bytes;
        if (!Parse(part, x, bytes))
            return false;
        std::map<QString, SRelationship> saved;
        std::swap(saved, m_rels);
        const QString folder = FolderOf(part);
        const bool ok = ReadRelationships(
            folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels"), folder, m_rels);
        if (ok)
            ReadBlocks(x, story, nullptr, 0);
        std::swap(saved, m_rels);
        return ok && Finish(part, x);
    }

    bool ReadDocument(const QString& part)
    {
        QXmlStreamReader x;
        QByteArray bytes;
        if (!Parse(part, x, bytes))
            return false;
        CZyrDocSection current;
        current.body.clear();
        while (x.readNextStartElement()) {
            if (x.qualifiedName() != u"w:body") {
                x.skipCurrentElement();
                continue;
            }
            ReadBlocks(x, current.body, &current, 0);
        }
        m_document.m_sections.push_back(std::move(current));
        return Finish(part, x);
    }

    // The blocks of a container until its end; with a section, paragraphs that end a section
    // close it into the document.
    void ReadBlocks(QXmlStreamReader& x, CZyrDocStory& story, CZyrDocSection* section, int depth)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:p") {
                std::optional<CZyrDocSection> ends;
                CZyrDocParagraph paragraph = ReadParagraph(x, section ? &ends : nullptr);
                story.emplace_back(std::move(paragraph));
                if (ends && section) {
                    CZyrDocSection closed = std::move(*ends);
                    closed.body = std::move(section->body);
                    m_document.m_sections.push_back(std::move(closed));
                    section->body.clear();
                }
            } else if (name == u"w:tbl") {
                if (depth >= kMaxTableDepth) {
                    Fail(QStringLiteral("Tabulky jsou vnořeny příliš hluboko."));
                    x.raiseError(QStringLiteral("table depth"));
                    return;
                }
                story.emplace_back(ReadTable(x, depth + 1));
            } else if (name == u"w:sectPr" && section) {
                CZyrDocStory body = std::move(section->body);
                *section = CZyrDocSection{};
                ReadSection(x, *section);
                section->body = std::move(body);
            } else if (name == u"w:sdt" || name == u"w:sdtContent" || name == u"w:customXml" || name == u"w:ins") {
                ReadBlocks(x, story, section, depth);
            } else {
                x.skipCurrentElement();
            }
        }
    }

    CZyrDocTable ReadTable(QXmlStreamReader& x, int depth)
    {
        CZyrDocTable table;
        std::vector<double> grid;
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:tblPr") {
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == u"w:tblInd") {
                        table.dLeftIndent = TwipsAttribute(x, "w:w");
                    } else if (x.qualifiedName() == u"w:tblBorders") {
                        while (x.readNextStartElement()) {
                            if (x.qualifiedName() == u"w:insideH")
                                table.nInsideHorizontal = BorderOf(x);
                            else if (x.qualifiedName() == u"w:insideV")
                                table.nInsideVertical = BorderOf(x);
                            x.skipCurrentElement();
                        }
                        continue;
                    }
                    x.skipCurrentElement();
                }
            } else if (name == u"w:tblGrid") {
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == u"w:gridCol")
                        grid.push_back(TwipsAttribute(x, "w:w"));
                    x.skipCurrentElement();
                }
            } else if (name == u"w:tr") {
                table.rows.push_back(ReadRow(x, grid, depth));
            } else {
                x.skipCurrentElement();
            }
        }
        return table;
    }

    static bool IsDoubleBorder(const QXmlStreamReader& x) { return Attribute(x, "w:val") == QLatin1String("double"); }

    static int BorderOf(const QXmlStreamReader& x)
    {
        const QString value = Attribute(x, "w:val");
        if (value == QLatin1String("nil") || value == QLatin1String("none"))
            return 0;
        return std::max(1, Attribute(x, "w:sz").toInt());
    }

    CZyrDocRow ReadRow(QXmlStreamReader& x, const std::vector<double>& grid, int depth)
    {
        CZyrDocRow row;
        std::size_t column = 0;
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:trPr") {
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == u"w:trHeight")
                        row.dHeight = TwipsAttribute(x, "w:val");
                    else if (x.qualifiedName() == u"w:cantSplit")
                        row.bAllowBreak = !IsOn(x);
                    else if (x.qualifiedName() == u"w:tblHeader")
                        row.bHeading = IsOn(x);
                    x.skipCurrentElement();
                }
            } else if (name == u"w:tc") {
                row.cells.push_back(ReadCell(x, grid, column, depth));
            } else {
                x.skipCurrentElement();
            }
        }
        return row;
    }

    CZyrDocCell ReadCell(QXmlStreamReader& x, const std::vector<double>& grid, std::size_t& column, int depth)
    {
        CZyrDocCell cell;
        cell.paragraphs.clear();
        int span = 1;
        double width = -1;
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:tcPr") {
                while (x.readNextStartElement()) {
                    const QStringView property = x.qualifiedName();
                    if (property == u"w:tcW" && Attribute(x, "w:type") == QLatin1String("dxa")) {
                        width = TwipsAttribute(x, "w:w");
                    } else if (property == u"w:gridSpan") {
                        span = std::clamp(Attribute(x, "w:val").toInt(), 1, 64);
                    } else if (property == u"w:vAlign") {
                        cell.nVerticalAlign = Attribute(x, "w:val") == QLatin1String("center") ? 1 : 0;
                    } else if (property == u"w:vMerge") {
                        cell.eVerticalMerge = Attribute(x, "w:val") == QLatin1String("restart")
                                                  ? EZyrVerticalMerge::First
                                                  : EZyrVerticalMerge::Continued;
                    } else if (property == u"w:shd") {
                        const QString value = Attribute(x, "w:val");
                        if (value.startsWith(QLatin1String("pct")))
                            cell.nShading = value.mid(3).toInt();
                        cell.nBackgroundColorIndex = ZyrOfficeXml::IndexOfColor(Attribute(x, "w:fill"));
                    } else if (property == u"w:tcBorders") {
                        while (x.readNextStartElement()) {
                            const QStringView side = x.qualifiedName();
                            CZyrDocBorders& b = cell.borders;
                            if (side == u"w:top") {
                                b.nTop = BorderOf(x);
                                b.bDoubleTop = IsDoubleBorder(x);
                            } else if (side == u"w:bottom") {
                                b.nBottom = BorderOf(x);
                                b.bDoubleBottom = IsDoubleBorder(x);
                            } else if (side == u"w:left" || side == u"w:start") {
                                b.nLeft = BorderOf(x);
                                b.bDoubleLeft = IsDoubleBorder(x);
                            } else if (side == u"w:right" || side == u"w:end") {
                                b.nRight = BorderOf(x);
                                b.bDoubleRight = IsDoubleBorder(x);
                            }
                            x.skipCurrentElement();
                        }
                        continue;
                    }
                    x.skipCurrentElement();
                }
            } else if (name == u"w:p") {
                cell.paragraphs.push_back(ReadParagraph(x, nullptr));
            } else if (name == u"w:tbl") {
                if (depth >= kMaxTableDepth) {
                    Fail(QStringLiteral("Tabulky jsou vnořeny příliš hluboko."));
                    x.raiseError(QStringLiteral("table depth"));
                    break;
                }
                // A table in a cell is kept as its paragraphs.
                const CZyrDocStory inner{ReadTable(x, depth + 1)};
                for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(inner))
                    cell.paragraphs.push_back(*paragraph);
            } else {
                x.skipCurrentElement();
            }
        }
        if (width < 0) {
            width = 0;
            for (std::size_t i = column; i < column + static_cast<std::size_t>(span) && i < grid.size(); ++i)
                width += grid[i];
        }
        column += static_cast<std::size_t>(span);
        cell.dWidth = width;
        if (cell.paragraphs.empty())
            cell.paragraphs.emplace_back();
        return cell;
    }

    // The state of a field spread over runs.
    struct SField
    {
        int nDepth = 0;
        bool bResult = false;
        QString strCode{};
        std::size_t nResultStart = 0;
        bool bInParagraph = false;
    };

    CZyrDocParagraph ReadParagraph(QXmlStreamReader& x, std::optional<CZyrDocSection>* section)
    {
        CZyrDocParagraph paragraph;
        // A field that goes on in later paragraphs keeps its result there as text.
        SField field;
        ReadInlines(x, paragraph, section, QString(), field);
        return paragraph;
    }

    void ReadInlines(QXmlStreamReader& x, CZyrDocParagraph& paragraph, std::optional<CZyrDocSection>* section,
                     const QString& link, SField& field)
    {
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            if (name == u"w:pPr") {
                ReadParaProperties(x, paragraph.format, &paragraph.strStyle, nullptr, section, &paragraph.markFormat);
            } else if (name == u"w:r") {
                ReadRun(x, paragraph, link, field);
            } else if (name == u"w:hyperlink") {
                const auto rel = m_rels.find(Attribute(x, "r:id"));
                QString address = rel != m_rels.end() ? rel->second.target : QString();
                if (address.isEmpty() && HasAttribute(x, "w:anchor"))
                    address = QLatin1Char('#') + Attribute(x, "w:anchor");
                ReadInlines(x, paragraph, nullptr, address, field);
            } else if (name == u"w:fldSimple") {
                const QString code = Attribute(x, "w:instr").trimmed();
                CZyrDocParagraph result;
                SField inner;
                ReadInlines(x, result, nullptr, QString(), inner);
                CZyrDocInline item{.eKind = CZyrDocInline::EKind::Field,
                                   .strText = result.Text(),
                                   .strHyperlink = link,
                                   .strFieldCode = code};
                for (const CZyrDocInline& part : result.inlines)
                    if (part.eKind == CZyrDocInline::EKind::Text) {
                        item.format = part.format;
                        break;
                    }
                paragraph.inlines.push_back(std::move(item));
            } else if (name == u"w:bookmarkStart" || name == u"w:bookmarkEnd") {
                const bool start = name == u"w:bookmarkStart";
                const QString id = Attribute(x, "w:id");
                if (start)
                    m_bookmarks[id] = Attribute(x, "w:name");
                const QString bookmark = m_bookmarks.value(id);
                if (!bookmark.isEmpty() && !bookmark.startsWith(QLatin1Char('_')))
                    paragraph.inlines.push_back(CZyrDocInline{.eKind = start ? CZyrDocInline::EKind::BookmarkStart
                                                                             : CZyrDocInline::EKind::BookmarkEnd,
                                                              .strText = bookmark});
                x.skipCurrentElement();
            } else if (name == u"w:ins" || name == u"w:smartTag" || name == u"w:sdt" || name == u"w:sdtContent" ||
                       name == u"w:customXml") {
                ReadInlines(x, paragraph, section, link, field);
            } else {
                x.skipCurrentElement();
            }
        }
    }

    void AddText(CZyrDocParagraph& paragraph, const QString& text, const CZyrDocCharFormat& format, const QString& link)
    {
        if (text.isEmpty())
            return;
        if (!paragraph.inlines.empty()) {
            CZyrDocInline& last = paragraph.inlines.back();
            if (last.eKind == CZyrDocInline::EKind::Text && last.format == format && last.strHyperlink == link) {
                last.strText += text;
                return;
            }
        }
        paragraph.inlines.push_back(CZyrDocInline{.strText = text, .format = format, .strHyperlink = link});
    }

    void ReadRun(QXmlStreamReader& x, CZyrDocParagraph& paragraph, const QString& link, SField& field)
    {
        CZyrDocCharFormat format;
        while (x.readNextStartElement()) {
            const QStringView name = x.qualifiedName();
            const bool codePart = field.nDepth > 0 && !field.bResult;
            if (name == u"w:rPr") {
                ReadCharFormat(x, format);
                continue;
            }
            if (name == u"w:fldChar") {
                const QString type = Attribute(x, "w:fldCharType");
                if (type == QLatin1String("begin")) {
                    if (field.nDepth++ == 0)
                        field = SField{.nDepth = 1, .bInParagraph = true};
                } else if (type == QLatin1String("separate") && field.nDepth == 1) {
                    field.bResult = true;
                    field.nResultStart = paragraph.inlines.size();
                } else if (type == QLatin1String("end") && field.nDepth > 0 && --field.nDepth == 0) {
                    if (field.bInParagraph) {
                        const std::size_t start = field.bResult ? field.nResultStart : paragraph.inlines.size();
                        CZyrDocParagraph result;
                        result.inlines.assign(paragraph.inlines.begin() + static_cast<std::ptrdiff_t>(start),
                                              paragraph.inlines.end());
                        paragraph.inlines.erase(paragraph.inlines.begin() + static_cast<std::ptrdiff_t>(start),
                                                paragraph.inlines.end());
                        paragraph.inlines.push_back(CZyrDocInline{.eKind = CZyrDocInline::EKind::Field,
                                                                  .strText = result.Text(),
                                                                  .format = format,
                                                                  .strHyperlink = link,
                                                                  .strFieldCode = field.strCode.trimmed()});
                    }
                    field = SField{};
                }
            } else if (name == u"w:instrText") {
                const QString text = x.readElementText(QXmlStreamReader::SkipChildElements);
                if (field.nDepth == 1 && !field.bResult)
                    field.strCode += text;
                continue;
            } else if (codePart) {
                // Runs between a field's beginning and its result belong to its code.
            } else if (name == u"w:t") {
                AddText(paragraph, x.readElementText(QXmlStreamReader::SkipChildElements), format, link);
                continue;
            } else if (name == u"w:tab") {
                AddText(paragraph, QStringLiteral("\t"), format, link);
            } else if (name == u"w:br" || name == u"w:cr") {
                AddText(paragraph,
                        Attribute(x, "w:type") == QLatin1String("page") ? QStringLiteral("\f") : QStringLiteral("\v"),
                        format, link);
            } else if (name == u"w:noBreakHyphen") {
                AddText(paragraph, QStringLiteral("-"), format, link);
            } else if (name == u"w:drawing") {
                ReadDrawing(x, paragraph, link);
                continue;
            }
            x.skipCurrentElement();
        }
    }

    void ReadDrawing(QXmlStreamReader& x, CZyrDocParagraph& paragraph, const QString& link)
    {
        // Only inline pictures are kept; floating shapes (wp:anchor) are passed over.
        long long cx = 0;
        long long cy = 0;
        QString embed;
        int border = 0;
        bool inlineShape = false;
        int depth = 1;
        while (depth > 0 && !x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                const QStringView name = x.qualifiedName();
                if (name == u"wp:anchor") {
                    x.skipCurrentElement();
                    --depth;
                } else if (name == u"wp:inline") {
                    inlineShape = true;
                } else if (name == u"wp:extent") {
                    cx = Attribute(x, "cx").toLongLong();
                    cy = Attribute(x, "cy").toLongLong();
                } else if (name == u"a:blip") {
                    embed = Attribute(x, "r:embed");
                } else if (name == u"a:ln" && HasAttribute(x, "w")) {
                    border = static_cast<int>(Attribute(x, "w").toLongLong() * 8 / kZyrEmuPerPoint);
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        const auto rel = m_rels.find(embed);
        if (!inlineShape || rel == m_rels.end() || rel->second.external)
            return;
        auto picture = std::make_shared<CZyrDocPicture>();
        if (!m_zip.Read(rel->second.target, picture->data))
            return;
        SZyrPictureInfo info;
        if (!ZyrReadPictureInfo(picture->data, info))
            return;
        picture->strExtension = info.strExtension;
        picture->nNaturalCx = info.NaturalCx();
        picture->nNaturalCy = info.NaturalCy();
        picture->nCx = cx > 0 ? cx : picture->nNaturalCx;
        picture->nCy = cy > 0 ? cy : picture->nNaturalCy;
        picture->nBorderEighths = border;
        paragraph.inlines.push_back(CZyrDocInline{
            .eKind = CZyrDocInline::EKind::Picture, .strHyperlink = link, .pPicture = std::move(picture)});
    }

    CZyrDocModel& m_document;
    QString& m_strError;
    CZyrZipReader m_zip;
    QString m_strFolder;
    std::map<QString, SRelationship> m_rels;
    QHash<QString, QString> m_styleNames;
    QHash<QString, QString> m_bookmarks;
    QSet<QString> m_numberedStyles;
    bool m_bNumbering = false;
    bool m_bHeadingNumbered = false;
    int m_nDepth = 0;
};

} // namespace

bool CZyrDocxReader::Read(const QByteArray& package, CZyrDocModel& document, QString& error)
{
    error.clear();
    CZyrDocModel read;
    CReader reader(read, error);
    if (!reader.Read(package))
        return false;
    document = std::move(read);
    return true;
}

bool ZyrReadFileCapped(const QString& path, qint64 cap, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > cap)
        return false;
    content = file.read(cap + 1);
    return content.size() <= cap && file.error() == QFile::NoError;
}

bool CZyrDocxReader::ReadFile(const QString& path, CZyrDocModel& document, QString& error)
{
    QByteArray package;
    if (!ZyrReadFileCapped(path, CZyrZipReader::kMaxPackageBytes, package)) {
        error = QStringLiteral("Soubor '") + path + QStringLiteral("' nelze přečíst.");
        return false;
    }
    return Read(package, document, error);
}
