#include "framework/office/ZyrMsWord.h"
#include "framework/util/ZyrNumber.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsPracov.h"

#include <algorithm>
#include <iterator>
#include <vector>

// Name tags of the members of a crisis-management group: a grid of equal cells, one tag per forces resource, each
// tag the lines of the chapter's template.

namespace {

constexpr int kDefaultColumns = 2;
constexpr double kDefaultWidth = 8.0;
constexpr double kDefaultHeight = 5.0;
constexpr int kDecimals = 2;
constexpr long kBoldWeight = 700;
constexpr long kFetchRows = 50;

// The field that each line code prints, by code; the code's index in the table is the code.
constexpr const char* kLineValues[] = {
    nullptr,
    "varOsobyFull",
    "varOsobyFullPrijmeni",
    "Org.NazOrg",
    "OrgStrukt.NazOrgStrukt",
    "OrgStrukt.IdeOrgStrukt",
    "Funkce.NazFunkce",
    "AnZdroje.NazAnZdroje",
    "AnZdroje.IdeAnZdroje",
    "Skupiny.NazSkupiny",
    "Skupiny.IdeSkupiny",
    "AnZdroje.PorSkupiny",
    "Pracov.IdePracov",
    "Pracov.NazPracov",
    "Pracov.MistnostPracov",
    "Osoby.MistnostZkpn",
};

constexpr const char* kFetchedColumns =
    "Osoby.TitulPred, Osoby.TitulZa, Osoby.Jmeno, Osoby.Prijmeni, Osoby.MistnostZkpn, Org.NazOrg, "
    "OrgStrukt.NazOrgStrukt, OrgStrukt.IdeOrgStrukt, Funkce.NazFunkce, AnZdroje.NazAnZdroje, AnZdroje.IdeAnZdroje, "
    "AnZdroje.PorSkupiny, Skupiny.NazSkupiny, Skupiny.IdeSkupiny, Pracov.NazPracov, Pracov.IdePracov, "
    "Pracov.MistnostPracov";

// One line of every tag, as the template row holds it.
struct STagLine
{
    long nCode = 0;
    QString strText;
    QString strFont;
    long nSize = 0;
    long nWeight = 0;
    long nCharSet = 0;
    long nItalic = 0;
    long nStrikeOut = 0;
    long nUnderline = 0;
    long nColor = 0;
};

// A size or margin of the chapter in centimetres; the default when the text is empty.
double Centimetres(const QString& text, double fallback)
{
    if (text.trimmed().isEmpty())
        return fallback;
    CZyrNumber number(kDecimals);
    number.SetText(text.trimmed());
    return number.GetValue();
}

bool IsOn(long value)
{
    return WrdKpHasValue(value) && value != 0;
}

// The template's lines in their order; false when the template cannot be read.
bool ReadTemplate(CZyrDatabase* database, const CRsKpObj& chapter, std::vector<STagLine>& lines)
{
    CRsKpData rows(database);
    rows.InitializeWithoutLookups();
    WrdKpFilterLinkedRows(rows, chapter, QStringLiteral("KpData.PorCisKpData"));
    if (!rows.Open())
        return false;
    for (; !rows.IsEOF(); rows.MoveNextRow())
        lines.push_back({.nCode = rows.m_nKodJmenovky,
                         .strText = rows.m_strUzivText,
                         .strFont = rows.m_strFontFaceName,
                         .nSize = rows.m_nFontSize,
                         .nWeight = rows.m_nFontWeight,
                         .nCharSet = rows.m_nFontCharSet,
                         .nItalic = rows.m_nFontItalic,
                         .nStrikeOut = rows.m_nFontStrikeOut,
                         .nUnderline = rows.m_nFontUnderline,
                         .nColor = rows.m_nFontKodBarvy});
    return true;
}

// The grid's first row: the tag cells side by side, the selection left in the first one.
void InsertGrid(CZyrMsWord& word, int columns, double width, double height)
{
    word.InsertTable(width, 0);
    word.SetCellBorders075();
    word.SetRowHeight(height);
    word.SetRowsAllowBreak(false);
    word.AlignCenter();
    for (int column = 1; column < columns; ++column)
        word.InsertTableColumnPlain();
}

void TypeTagLine(CZyrMsWord& word, const STagLine& line, const QString& value)
{
    QString font;
    int size = 0;
    word.GetFont(font, size);
    // A line without its own font keeps the one at the selection.
    word.SetFont(line.strFont.isEmpty() ? font : line.strFont,
                 ZyrIsSetKey(line.nSize) && line.nSize > 0 ? static_cast<int>(line.nSize) : size);
    word.SetColor(WrdKpHasValue(line.nColor) ? static_cast<unsigned long>(line.nColor) : 0);
    word.SetBold(line.nWeight == kBoldWeight);
    word.SetItalic(IsOn(line.nItalic));
    word.SetUnderline(IsOn(line.nUnderline));
    word.SetStrikeThrough(IsOn(line.nStrikeOut));
    word.TypeText(line.strText + value);
}

} // namespace

void CTrWizWrdKp::WriteNameTags(CRsKpObj& chapter)
{
    // Fewer than one column per row would give no grid at all.
    const int columns =
        WrdKpHasValue(chapter.m_nInt003) ? std::max(1, static_cast<int>(chapter.m_nInt003)) : kDefaultColumns;
    const double width = Centimetres(chapter.m_strDes[0], kDefaultWidth);
    const double height = Centimetres(chapter.m_strDes[1], kDefaultHeight);
    std::vector<STagLine> lines;
    if (!ReadTemplate(GetDatabase(), chapter, lines))
        return;
    // The margins hold for the section at the selection only.
    if (!chapter.m_strDes[2].trimmed().isEmpty())
        m_pWord->SetTopMargin(Centimetres(chapter.m_strDes[2], 0));
    if (!chapter.m_strDes[3].trimmed().isEmpty())
        m_pWord->SetLeftMargin(Centimetres(chapter.m_strDes[3], 0));
    InsertGrid(*m_pWord, columns, width, height);
    if (!ZyrIsSetKey(chapter.m_nSkupiny)) {
        m_pWord->EndOfDocument();
        return;
    }
    CRsAnZdrojeSily resources(GetDatabase());
    resources.Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{resources.m_pSkupiny, resources.m_pOrg, resources.m_pOrgStrukt,
                                               resources.m_pFunkce, resources.m_pOsoby, resources.m_pPracov})
        WrdKpJoin(lookup);
    resources.RemoveUnusedLookups();
    resources.UseOsobyFull();
    resources.UseOsobyFullPrijmeni();
    resources.SetFilter(QStringLiteral("AnZdroje.nSkupiny = ") + QString::number(chapter.m_nSkupiny));
    resources.SetSort(QStringLiteral("PorSkupiny"));
    resources.SetMultiFetch(kFetchRows, QLatin1String(kFetchedColumns));
    resources.OpenOrThrow();
    while (!resources.IsEOF()) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const STagLine& line = lines[i];
            const bool known = line.nCode > 0 && line.nCode < static_cast<long>(std::size(kLineValues));
            const QString value =
                known ? resources.GetFieldTextByName(QLatin1String(kLineValues[line.nCode]), false, true) : QString();
            if (i > 0)
                m_pWord->TypeParagraph();
            TypeTagLine(*m_pWord, line, value);
        }
        resources.MoveNextRow();
        if (!resources.IsEOF())
            m_pWord->MoveRightCells(EZyrExtend::Move, 1);
    }
    m_pWord->EndOfDocument();
}
