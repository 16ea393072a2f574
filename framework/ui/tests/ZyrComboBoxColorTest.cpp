/*
 * Tests the colour tables and the two colour combos without a database, each combo being bound
 * directly to a long of the fixture. UpdateValue(false) brings that long into the combo, and the
 * activated signal carries a choice back. Drawing is tested by calling DrawItem on an image and
 * sampling single pixels.
 */
#include "framework/ui/controls/ZyrComboBoxColor.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kColour = 8201;
constexpr long kRed = 0x0000FF;
// The high byte is blue: 0x80 there is 128, so this value converts to QColor(0, 0, 128).
constexpr long kNavy = 0x800000;

class ZyrComboBoxColorTest : public testing::Test
{
protected:
    template <typename Combo> Combo* Make(bool allowEmpty)
    {
        auto* combo = new Combo;
        // The window owns the combo from here and deletes it at the end of the test.
        combo->setParent(&m_window);
        ZyrSetControlId(combo, kColour);
        combo->SetAllowEmpty(allowEmpty);
        combo->Bind(&m_window, kColour, &m_nColour, nullptr);
        return combo;
    }

    // Declared first and so destroyed last: the window deletes its combos while the application
    // object still exists.
    CUiTestApp m_app;
    QWidget m_window;
    long m_nColour = kPseudoNullLong;
};

TEST_F(ZyrComboBoxColorTest, TheTablesHoldTheNamedColoursInTheirOrders)
{
    // The sizes are asserted fatally, since the indexed reads after them would run past the end of
    // a shorter table.
    ASSERT_EQ(ZyrNamedColoursByFamily().size(), 138u);
    EXPECT_EQ(ZyrNamedColoursByFamily().front().name, "Black");
    EXPECT_EQ(ZyrNamedColoursByFamily()[8].name, "LightGrey");
    EXPECT_EQ(ZyrNamedColoursByFamily()[8].colour, 0xD3D3D3u);
    EXPECT_EQ(ZyrNamedColoursByFamily().back().name, "White");
    ASSERT_EQ(ZyrNamedColours().size(), 140u);
    EXPECT_EQ(ZyrNamedColours()[0].name, "AliceBlue");
    EXPECT_EQ(ZyrNamedColours()[2].name, "Aqua");
    QStringList basic;
    for (const NamedColourEntry& entry : ZyrBasicColours())
        basic << entry.name;
    EXPECT_EQ(basic, QStringList({"Black", "Blue", "Cyan", "Lime", "Magenta", "Red", "Yellow", "White", "Navy", "Teal",
                                  "Green", "Purple", "Maroon", "Olive"}));
    // Windows colour values keep red in the low byte.
    EXPECT_EQ(ZyrBasicColours()[5].colour, unsigned(kRed));
    EXPECT_EQ(ZyrBasicColours()[8].colour, unsigned(kNavy));
    EXPECT_EQ(ZyrColorFromColorref(kNavy), QColor(0, 0, 128));
}

TEST_F(ZyrComboBoxColorTest, AChosenColourIsStoredAndAStoredColourIsSelected)
{
    CZyrComboBoxColor* combo = Make<CZyrComboBoxColor>(true);
    // The 138 colours of the family table and the empty item; the word combo below allows no empty
    // item and has just its 14.
    EXPECT_EQ(combo->count(), 139);
    struct Case
    {
        long stored;
        QString selected;
    };
    // The last two cases both show an empty text. Only the index tells them apart: 0x123456 is in
    // no table and gives -1, while the null value selects the empty item at 0.
    for (const Case& c : std::vector<Case>{{kRed, "Red"}, {kNavy, "Navy"}, {0x123456, ""}, {kPseudoNullLong, ""}}) {
        m_nColour = c.stored;
        ASSERT_TRUE(combo->UpdateValue(false));
        EXPECT_EQ(combo->currentText(), c.selected);
        EXPECT_EQ(combo->currentIndex() < 0, c.stored == 0x123456) << "a colour outside the table selects nothing";
    }
    combo->setCurrentIndex(combo->findText("Navy"));
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so
    // the test emits it to have the value stored.
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(m_nColour, kNavy);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(m_nColour, kPseudoNullLong) << "the empty item is no colour";

    auto* word = Make<CZyrComboBoxWordColor>(false);
    EXPECT_EQ(word->count(), 14);
    EXPECT_EQ(word->itemText(0), "Black");
}

TEST_F(ZyrComboBoxColorTest, ItemsAreDrawnAsASwatchAndANameAndTheEmptyItemAsItsBackground)
{
    CZyrComboBoxColor* combo = Make<CZyrComboBoxColor>(true);
    const int red = combo->findText("Red");
    const int rowHeight = 20;
    // Three rows of 20 pixels: the empty item, red unselected and red selected.
    QImage image(200, 3 * rowHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    combo->DrawItem(&painter, QRect(0, 0, 200, rowHeight), 0, false, false);
    combo->DrawItem(&painter, QRect(0, rowHeight, 200, rowHeight), red, false, false);
    combo->DrawItem(&painter, QRect(0, 2 * rowHeight, 200, rowHeight), red, true, false);
    painter.end();
    image.save("/tmp/iss9-colourcombo.png");

    const QColor base = combo->palette().color(QPalette::Base);
    for (int y = 0; y < rowHeight; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(image.pixelColor(x, y), base) << "the empty item draws nothing on its background";
    EXPECT_EQ(image.pixelColor(25, rowHeight + 10), QColor(255, 0, 0)) << "the swatch has the item's colour";
    // Two pixels below the top of the row lies the swatch's upper edge; the sample before it, at
    // 10, is in its middle.
    EXPECT_EQ(image.pixelColor(25, rowHeight + 2), QColor(0, 0, 0)) << "the swatch is framed in black";
    // Far to the right and near the bottom of the row, clear of the short name, so the sample hits
    // the background.
    EXPECT_EQ(image.pixelColor(150, 2 * rowHeight + 18), combo->palette().color(QPalette::Highlight));
    const QColor text = combo->palette().color(QPalette::WindowText);
    const QColor inverted(255 - text.red(), 255 - text.green(), 255 - text.blue());
    bool invertedText = false;
    // Starts at 52 to keep the swatch out of the search. One exact match is enough, as softened
    // glyph edges have mixed colours; black text, for example, has to show a pure white pixel.
    for (int y = 2 * rowHeight; y < 3 * rowHeight && !invertedText; ++y)
        for (int x = 52; x < 200 && !invertedText; ++x)
            invertedText = image.pixelColor(x, y) == inverted;
    EXPECT_TRUE(invertedText) << "a selected name is written in the inverted window text colour";
}

} // namespace ZYR_UNITY_ID
} // namespace
