/*
 * Translates style names between the program's Czech form and the canonical form used in files,
 * and builds the two starting documents. Both directions try the fixed pairs first, then the
 * numbered headings and contents levels, and hand back an unknown name as it came; the file id is
 * derived from the file name. The two templates share one builder and differ in font and heading
 * numbering.
 */
#include "framework/document/ZyrDocStyles.h"

#include <array>

namespace {

struct SStyleName
{
    const char* program;
    const char* file;
};

// Headings and contents levels are named by their number, the rest by this table.
constexpr std::array kNames{
    SStyleName{kZyrStyleNormal, "Normal"},
    SStyleName{kZyrStyleHeader, "header"},
    SStyleName{kZyrStyleFooter, "footer"},
    SStyleName{kZyrStyleHyperlink, "Hyperlink"},
};

const QString kHeading = QString::fromUtf8(kZyrStyleHeadingPrefix);
const QString kContents = QStringLiteral("Obsah ");

// The number after the prefix when the name is the prefix and a level 1-9, else 0.
int LevelOf(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const int level = name.mid(prefix.size()).toInt(&ok);
    // Printing the level again and comparing rejects spellings that parse but are not exact:
    // "Nadpis 1" gives 1, "Nadpis 01" gives 0. "Nadpis 10" gives 0 too, so the tenth heading keeps
    // its program name in files.
    return ok && level >= 1 && level <= 9 && QString::number(level) == name.mid(prefix.size()) ? level : 0;
}

} // namespace

QString ZyrStyleFileName(const QString& name)
{
    for (const SStyleName& entry : kNames)
        if (name == QString::fromUtf8(entry.program))
            return QString::fromLatin1(entry.file);
    if (const int level = LevelOf(name, kHeading))
        return QStringLiteral("heading ") + QString::number(level);
    if (const int level = LevelOf(name, kContents))
        return QStringLiteral("toc ") + QString::number(level);
    return name;
}

QString ZyrStyleProgramName(const QString& fileName)
{
    for (const SStyleName& entry : kNames)
        if (fileName.compare(QString::fromLatin1(entry.file), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry.program);
    // LevelOf compares the prefix exactly, so the name is lowered first: "Heading 2" becomes
    // "Nadpis 2". The unknown name returned at the end is the original, with its case kept.
    const QString lower = fileName.toLower();
    if (const int level = LevelOf(lower, QStringLiteral("heading ")))
        return kHeading + QString::number(level);
    if (const int level = LevelOf(lower, QStringLiteral("toc ")))
        return kContents + QString::number(level);
    return fileName;
}

// Works on the file name: "Nadpis 1" becomes "heading 1", then "heading1", then "Heading1"; "Obsah
// 2" becomes "TOC2".
QString ZyrStyleFileId(const QString& name)
{
    QString id = ZyrStyleFileName(name);
    id.remove(QLatin1Char(' '));
    if (id.startsWith(QLatin1String("heading")))
        id[0] = u'H';
    else if (id.startsWith(QLatin1String("toc")))
        id.replace(0, 3, QStringLiteral("TOC"));
    else if (!id.isEmpty())
        id[0] = id[0].toUpper();
    // Letters outside ASCII are dropped, not transliterated; a name with nothing left gets the
    // fixed id, so the result is never empty.
    QString ascii;
    for (const QChar c : id)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            ascii += c;
    return ascii.isEmpty() ? QStringLiteral("Style") : ascii;
}

namespace {

CZyrDocModel BuildTemplate(const QString& font, bool numbered)
{
    CZyrDocModel document;
    document.m_bNumberedHeadings = numbered;
    auto add = [&](CZyrDocStyle style) { document.m_styles.push_back(std::move(style)); };
    const QString normal = QString::fromUtf8(kZyrStyleNormal);
    add(CZyrDocStyle{.strName = normal, .character = CZyrDocCharFormat{.strFont = font, .dSize = 12}});
    // One size per level: a larger kZyrHeadingLevels with no new entries here would give the added
    // levels size 0.
    constexpr std::array<double, kZyrHeadingLevels> sizes{16, 14, 13, 12, 12, 12, 12, 12, 12, 12};
    for (int level = 1; level <= kZyrHeadingLevels; ++level) {
        CZyrDocStyle heading{.strName = kHeading + QString::number(level), .strBasedOn = normal};
        heading.character.bBold = true;
        heading.character.dSize = sizes.at(level - 1);
        heading.paragraph.dSpaceBefore = level <= 2 ? 12 : 6;
        heading.paragraph.dSpaceAfter = 3;
        heading.bKeepNext = true;
        // Outline levels count from 0, so heading 1 gets 0 and heading 9 gets 8. The tenth would
        // get 8 as well, but the branch below replaces it.
        heading.nOutlineLevel = std::min(level, 9) - 1;
        if (level == kZyrHeadingLevels) {
            // Its own style on the ninth heading's outline level and numbering.
            heading.strBasedOn = kHeading + QStringLiteral("9");
            heading.nOutlineLevel = -1;
        }
        add(heading);
    }
    for (int level = 1; level <= 9; ++level) {
        CZyrDocStyle contents{.strName = kContents + QString::number(level), .strBasedOn = normal};
        // The first contents level starts at the margin and each further one 12 deeper, so level 3
        // is indented by 24.
        contents.paragraph.dLeftIndent = (level - 1) * 12.0;
        add(contents);
    }
    add(CZyrDocStyle{.strName = QString::fromUtf8(kZyrStyleHeader), .strBasedOn = normal});
    add(CZyrDocStyle{.strName = QString::fromUtf8(kZyrStyleFooter), .strBasedOn = normal});
    CZyrDocStyle link{.strName = QString::fromUtf8(kZyrStyleHyperlink), .bCharacter = true};
    link.character.nUnderline = 1;
    link.character.nColorIndex = 2;
    add(link);
    CZyrDocParagraph first{.strStyle = normal};
    // The body needs a paragraph for the caret to stand in, so a new document starts with one
    // empty paragraph.
    document.m_sections.front().body = {first};
    return document;
}

} // namespace

CZyrDocModel ZyrNormalTemplate()
{
    return BuildTemplate(QStringLiteral("Times New Roman"), false);
}

CZyrDocModel ZyrProgramTemplate()
{
    return BuildTemplate(QStringLiteral("Arial"), true);
}
