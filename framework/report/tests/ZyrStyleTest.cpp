/*
 * Pins the text measurements of the report styles to fixed numbers. Lengths are in hundredths of a
 * millimetre, so a page 210 mm wide counts 21000. The exact figures depend on the fonts installed,
 * which is why the first test checks the families that the report faces resolve to.
 */
#include "framework/report/ZyrStyle.h"

#include "framework/report/ZyrReportItem.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrStyleTest, TheReportFacesResolveToTheirMetricTwins)
{
    const struct
    {
        const char* face;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}};
    for (const auto& c : cases) {
        SZyrLogFont logFont;
        logFont.face = QString::fromLatin1(c.face);
        logFont.nHeight = 318;
        // QFontInfo reports the family the system really supplies, while the QFont itself would
        // only repeat the requested name. The streamed face names the case that failed.
        EXPECT_EQ(QFontInfo(CZyrStyle::MakeFont(logFont)).family(), QString::fromLatin1(c.family)) << c.face;
    }
}

TEST(ZyrStyleTest, FontSizesAndHeights)
{
    // Points are converted and rounded: 9 * 2540 / 72 = 317.5 is stored as 318, and 24 points as
    // 847. With inUnits set the number is stored unchanged.
    const struct
    {
        int size;
        bool inUnits;
        int stored;
    } sizes[] = {{9, false, 318}, {7, false, 247}, {24, false, 847}, {300, true, 300}};
    for (const auto& c : sizes) {
        CZyrStyleItemNormal style;
        style.SetFontSize(c.size, c.inUnits);
        EXPECT_EQ(style.GetFontSize(), c.stored) << c.size;
    }
    // The cell of 318 has 285 of em: 33 of internal and 9 of external leading.
    CZyrStyleItemNormal normal;
    // Both leadings are added to the stored size: 318 + 33 + 9 = 360.
    normal.PrepareFontHeight();
    EXPECT_EQ(normal.GetLogFont().nHeight, 360);
    // Measured once, a style keeps its font.
    normal.SetFontSize(24);
    normal.PrepareFontHeight();
    EXPECT_EQ(normal.GetLogFont().nHeight, 360);
}

TEST(ZyrStyleTest, Measurements)
{
    CZyrStyleItemNormal normal;
    EXPECT_EQ(normal.MeasureText(QString()), QSize(0, 360));
    EXPECT_EQ(normal.MeasureChars(0).width(), 0);
    // The weighted average of the small letters, as the printed reports measured it: 0.441 em of
    // the 322 em of the 360 cell, 142 a character, and 15 % more; the font's own average width
    // would give 2124.
    EXPECT_EQ(normal.MeasureChars(10).width(), 1633);
    CZyrStyleItemBold bold;
    CZyrStyleHeader header;
    EXPECT_EQ(header.MeasureText("Příjmení").height(), bold.MeasureText("Příjmení").height() + 100);
    EXPECT_EQ(header.MeasureText("Příjmení").width(), bold.MeasureText("Příjmení").width());
    CZyrStyleTitle title;
    // A title wider than the page starts at the left edge instead of at a negative position.
    EXPECT_EQ(title.GetTitlePos(QString(200, u'W')), QSize(0, 500));
    const QSize centred = title.GetTitlePos("Seznam osob");
    EXPECT_EQ(centred.width(), (21000 - title.MeasureText("Seznam osob").width()) / 2);
    EXPECT_EQ(normal.GetPageNoPos(), QSize(18900, 500));
    EXPECT_EQ(normal.GetRuleSize(), QSize(19950, 0));
}

TEST(ZyrStyleTest, TruncatingWithAnEllipsis)
{
    CZyrStyleItemNormal style;
    style.CreateGdiObjects();
    const QFont& font = style.GetFont();
    const int tenChars = style.MeasureChars(10).width();
    const QString long20 = QStringLiteral("abcdefghijklmnopqrst");
    const QString cut = CZyrRIText::TruncateWithEllipsis(font, long20, tenChars, 0);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_LE(CZyrStyle::TextWidth(font, cut), tenChars);
    // The cut must be the longest that fits: without its dots it has size() - 3 letters, and one
    // letter more plus the dots has to be too wide.
    EXPECT_GT(CZyrStyle::TextWidth(font, long20.left(cut.size() - 3 + 1) + "..."), tenChars);
    EXPECT_EQ(CZyrRIText::TruncateWithEllipsis(font, QString(), 10, 0), QString());
    // Even a width too small for the dots alone keeps the first letter.
    EXPECT_EQ(CZyrRIText::TruncateWithEllipsis(font, long20, 1, 0), "a...");
}

} // namespace ZYR_UNITY_ID
} // namespace
