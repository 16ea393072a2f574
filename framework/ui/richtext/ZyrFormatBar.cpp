/*
 * Shows and changes the character and paragraph format of one rich text, the one that last got the
 * focus in the bar's window. Cursor moves in that text refresh the combo boxes and buttons, and a
 * choice in the bar is merged into the format of its selection. Commands arrive as events and end
 * in OnCommand and OnUpdateCommand, where m_pEdit is tested before the methods that use it are
 * called. The size box counts in twentieths of a point, while Qt's formats count in points.
 */
#include "framework/ui/richtext/ZyrFormatBar.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrColorMenu.h"
#include "framework/ui/richtext/ZyrFormatParaDlg.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

constexpr int kTrueType = 0x200;
// Offered for fonts that scale smoothly or that report no sizes of their own.
const int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// 0: no character of the selection has it, 1: all have it, 2: some have it.
int SelectionState(const QTextCursor& cursor, const std::function<bool(const QTextCharFormat&)>& test)
{
    // Without a selection the format at the cursor decides, so the answer is 0 or 1 and never 2.
    if (!cursor.hasSelection())
        return test(cursor.charFormat()) ? 1 : 0;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    bool any = false;
    bool all = true;
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Blocks are walked whole, so fragments beside the selection must be left out. For a
            // selection from 5 to 10, a fragment at 0 with length 5 ends where the selection
            // starts and does not count.
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            if (test(fragment.charFormat()))
                any = true;
            else
                all = false;
        }
    }
    // If no fragment was tested, as with empty paragraphs only, all is still true and the result
    // is 1.
    return all ? 1 : (any ? 2 : 0);
}

// The same over the paragraphs of the selection.
int BlockState(const QTextCursor& cursor, const std::function<bool(const QTextBlock&)>& test)
{
    const QTextDocument* document = cursor.document();
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    bool any = false;
    bool all = true;
    for (; block.isValid(); block = block.next()) {
        if (test(block))
            any = true;
        else
            all = false;
        // The last paragraph counts even if the selection ends at its very start.
        if (block == last)
            break;
    }
    return all ? 1 : (any ? 2 : 0);
}

Qt::Alignment AlignmentOfCommand(int nId)
{
    return nId == kCmdParaCenter ? Qt::AlignHCenter : (nId == kCmdParaRight ? Qt::AlignRight : Qt::AlignLeft);
}

QIcon TrueTypeGlyph()
{
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // The grey letter goes first so that the black one, shifted by 4 and 2 pixels, lies over it.
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(0, 0, 11, 13), Qt::AlignCenter, QStringLiteral("T"));
    painter.setPen(Qt::black);
    painter.drawText(QRect(4, 2, 11, 13), Qt::AlignCenter, QStringLiteral("T"));
    return QIcon(pixmap);
}

} // namespace

// ---- The combo boxes.

CZyrLocalComboBox::CZyrLocalComboBox(CZyrFormatBar* bar) : m_pBar(bar)
{
    setEditable(true);
    // Text typed by the user must not become an item of the list.
    setInsertPolicy(QComboBox::NoInsert);
    setFont(QApplication::font());
}

QString CZyrLocalComboBox::GetCurrentText() const
{
    return currentIndex() >= 0 && itemText(currentIndex()) == currentText() ? itemText(currentIndex())
                                                                            : lineEdit()->text();
}

// Without bExact the start of an item is enough: "Ari" picks the first item that begins with it,
// regardless of case. Text that fits no item stays in the box as typed, with no item current.
void CZyrLocalComboBox::SelectText(const QString& text, bool bExact)
{
    const int index = text.isEmpty() ? -1 : findText(text, bExact ? Qt::MatchFixedString : Qt::MatchStartsWith);
    if (index >= 0) {
        if (index != currentIndex())
            setCurrentIndex(index);
        // Set even if the index stays the same, since the user may have typed over the item's
        // text.
        setEditText(itemText(index));
    } else {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

void CZyrLocalComboBox::SetTextLimit(int n)
{
    m_nLimit = n;
    lineEdit()->setMaxLength(n);
}

void CZyrLocalComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape drops what was typed by showing the format of the selection again.
        m_pBar->ShowSelectionFormat();
        m_pBar->ReturnFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key does not reach the line edit, so its signal is raised here; the bar's handler
        // applies the value before the focus goes back to the text.
        lineEdit()->editingFinished();
        m_pBar->ReturnFocus();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A plain arrow opens the list instead of stepping through the items; with Alt or Ctrl the
        // key goes to the base class.
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

CZyrFontComboBox::CZyrFontComboBox(CZyrFormatBar* bar) : CZyrLocalComboBox(bar)
{
    SetTextLimit(32);
}

void CZyrFontComboBox::FillFonts()
{
    // Taken before clear() empties the box and put back at the end, so that filling does not
    // change the font shown.
    const QString current = GetCurrentText();
    clear();
    m_entries.clear();
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        // Fonts of fixed sizes only are not offered, as on the display.
        if (!QFontDatabase::isScalable(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        m_entries.push_back({family, QString(), QFontDatabase::isSmoothlyScalable(family) ? kTrueType : 0});
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const CZyrFontEntry& a, const CZyrFontEntry& b) {
        return QString::localeAwareCompare(a.m_strFace, b.m_strFace) < 0;
    });
    const QIcon glyph = TrueTypeGlyph();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // The item data is the index into m_entries, which GetEntry relies on; the entries must be
        // sorted before this loop and keep their order after it.
        addItem(m_entries[i].m_strFace, int(i));
        if (m_entries[i].m_nFontKind & kTrueType)
            setItemIcon(int(i), glyph);
    }
    SelectText(current, false);
}

void CZyrFontComboBox::SelectFont(const QString& name)
{
    SelectText(name, true);
}

// A negative index or one without an entry gives null. The pointer refers into m_entries and is
// valid until FillFonts runs again.
const CZyrFontEntry* CZyrFontComboBox::GetEntry(int nIndex) const
{
    const int entry = nIndex >= 0 ? itemData(nIndex).toInt() : -1;
    return entry >= 0 && size_t(entry) < m_entries.size() ? &m_entries[size_t(entry)] : nullptr;
}

CZyrSizeComboBox::CZyrSizeComboBox(CZyrFormatBar* bar) : CZyrLocalComboBox(bar)
{
    SetTextLimit(4);
}

// Rebuilds the choices for one font and keeps the text in the box as it is; an empty face leaves
// the list empty. Each item carries its size in twips, so 12 points are stored as 240.
void CZyrSizeComboBox::FillSizes(const QString& face)
{
    const QString text = lineEdit()->text();
    clear();
    if (!face.isEmpty()) {
        if (QFontDatabase::isSmoothlyScalable(face) || QFontDatabase::pointSizes(face).isEmpty()) {
            for (int size : kStandardSizes)
                addItem(QString::number(size), size * 20);
        } else {
            QList<int> sizes = QFontDatabase::pointSizes(face);
            std::sort(sizes.begin(), sizes.end());
            // unique removes only neighbours, so the sizes have to be sorted first.
            sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
            for (int size : sizes)
                addItem(QString::number(size), size * 20);
        }
    }
    // Adding the first item to an empty combo box makes it current and changes the text, hence the
    // reset and the saved text.
    setCurrentIndex(-1);
    setEditText(text);
}

// Gives twips, -1 for a blank box and -2 for text that is no number. "12" gives 240, "10.5" gives
// 210 and "10,5" gives -2; a negative number becomes 0, which SendFontSize refuses as too small.
int CZyrSizeComboBox::ParseSize() const
{
    const QString text = lineEdit()->text();
    if (text.trimmed().isEmpty())
        return -1;
    // A number as the C library reads it, with only blanks after it.
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double points = trimmed.toDouble(&ok);
    if (!ok || trimmed.contains(u',') || text.endsWith(u'\t'))
        return -2;
    return points < 0 ? 0 : int(points * 20);
}

void CZyrSizeComboBox::ShowSize(int twips)
{
    // A text that already means this size is left alone, so a typed "12.0" does not turn into
    // "12".
    if (twips != ParseSize())
        SelectText(FormatSize(twips), true);
    m_nLastSize = twips;
}

QString CZyrSizeComboBox::FormatSize(int twips)
{
    if (twips < 0)
        return QString();
    // Rounded to the nearest half point: 240 gives 24 halves and "12", 210 gives 21 and "10.5",
    // and 166 gives 17 and "8.5".
    const int halfPoints = (twips + 5) / 10;
    if (halfPoints % 2 == 0)
        return QString::number((twips + 5) / 20);
    return QString::number(halfPoints / 2.0, 'f', 1);
}

void CZyrSizeComboBox::showPopup()
{
    // The sizes depend on the font, which may have changed since the last time, so they are read
    // when the list opens.
    FillSizes(m_pBar->GetFontCombo()->GetCurrentText());
    QComboBox::showPopup();
}

// ---- The bar.

CZyrFormatBar::CZyrFormatBar(QWidget* parent)
    : QToolBar(parent), m_pFont(new CZyrFontComboBox(this)), m_pSize(new CZyrSizeComboBox(this)),
      m_pColorMenu(new CZyrColorMenu(this, this))
{
    setWindowTitle(ZyrUiString(kStrFormatting));
    ZyrSetControlId(this, kBarId);
    ZyrSetControlId(m_pFont, kIdFont);
    ZyrSetControlId(m_pSize, kIdSize);
    const int average = fontMetrics().averageCharWidth();
    m_pFont->setMinimumWidth(average * 18);
    m_pSize->setFixedWidth(average * 10);
    addWidget(m_pFont);
    addSeparator();
    addWidget(m_pSize);
    addSeparator();
    struct Button
    {
        int nId;
        const char* text;
    };
    const Button buttons[] = {
        {kCmdCharBold, "Tučné"},
        {kCmdCharItalic, "Kurzíva"},
        {kCmdCharUnderline, "Podtržené"},
        {0, nullptr},
        {kCmdCharColor, "Barva"},
        {0, nullptr},
        {kCmdParaLeft, "Doleva"},
        {kCmdParaCenter, "Na střed"},
        {kCmdParaRight, "Doprava"},
        {kCmdParaBullet, "Odrážky"},
        {0, nullptr},
        {kCmdFormatParagraph, "Odstavec ..."},
    };
    for (const Button& button : buttons) {
        // An entry without text stands for a separator.
        if (!button.text) {
            addSeparator();
            continue;
        }
        QAction* action = ZyrCommandAction(this, button.nId, QString::fromUtf8(button.text), this);
        addAction(action);
    }
    m_pFont->FillFonts();
    // activated reports choices by the user only, so filling the boxes from the selection does not
    // send the format back to the text.
    connect(m_pFont, &QComboBox::activated, this, [this] { SendFontName(); });
    connect(m_pFont->lineEdit(), &QLineEdit::editingFinished, this, [this] { SendFontName(); });
    connect(m_pSize, &QComboBox::activated, this, [this] { SendFontSize(); });
    connect(m_pSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { SendFontSize(); });
    // The bar follows the rich text that gets the focus in its window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A combo box that takes the focus is no text edit, so the bar keeps its text while the
        // user works in the bar itself.
        if (auto* edit = dynamic_cast<QTextEdit*>(now); edit && edit->window() == window())
            SetActiveEdit(edit);
    });
    UpdateActions();
}

CZyrFormatBar::~CZyrFormatBar() = default;

QTextEdit* CZyrFormatBar::GetActiveEdit() const
{
    return m_pEdit;
}

void CZyrFormatBar::SetActiveEdit(QTextEdit* edit)
{
    if (m_pEdit == edit)
        return;
    // The former text must no longer drive the bar when its cursor moves.
    disconnect(m_editConnection);
    m_pEdit = edit;
    if (edit) {
        m_editConnection = connect(edit, &QTextEdit::cursorPositionChanged, this, [this] {
            // While a combo box has the focus its text belongs to the user, and refreshing it
            // would wipe out what is being typed.
            if (!ComboHasFocus())
                ShowSelectionFormat();
            UpdateActions();
        });
    }
    ShowSelectionFormat();
    UpdateActions();
}

bool CZyrFormatBar::ComboHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus &&
           (m_pFont->isAncestorOf(focus) || m_pSize->isAncestorOf(focus) || focus == m_pFont || focus == m_pSize);
}

void CZyrFormatBar::ReturnFocus()
{
    if (m_pEdit)
        m_pEdit->setFocus(Qt::OtherFocusReason);
}

// Merging touches only the properties set in the format and keeps the others. Without a selection
// it applies to the text typed next.
bool CZyrFormatBar::ApplyCharFormat(const QTextCharFormat& format)
{
    if (!m_pEdit)
        return false;
    m_pEdit->mergeCurrentCharFormat(format);
    return true;
}

// Sets a property only if the whole selection shares its value, so the caller has to ask
// hasProperty: a missing one means mixed. False means that there is no text to ask.
bool CZyrFormatBar::GetSelectionFormat(QTextCharFormat& format) const
{
    if (!m_pEdit)
        return false;
    const QTextCursor cursor = m_pEdit->textCursor();
    const QTextCharFormat current = cursor.charFormat();
    format = QTextCharFormat();
    const QStringList families = current.fontFamilies().toStringList();
    // Text without a font of its own carries no family, so the document's default stands in for
    // it, here and in the comparison below. The size is treated likewise.
    const QString face = families.isEmpty() ? m_pEdit->document()->defaultFont().family() : families.first();
    if (SelectionState(cursor, [&](const QTextCharFormat& f) {
            const QStringList names = f.fontFamilies().toStringList();
            return (names.isEmpty() ? m_pEdit->document()->defaultFont().family() : names.first()) == face;
        }) == 1)
        format.setFontFamilies(QStringList{face});
    const double size =
        current.fontPointSize() > 0 ? current.fontPointSize() : m_pEdit->document()->defaultFont().pointSizeF();
    if (SelectionState(cursor, [&](const QTextCharFormat& f) {
            return (f.fontPointSize() > 0 ? f.fontPointSize() : m_pEdit->document()->defaultFont().pointSizeF()) ==
                   size;
        }) == 1)
        format.setFontPointSize(size);
    return true;
}

// Fonts or sizes that differ within the selection leave the box empty, and without a text both
// boxes are disabled.
void CZyrFormatBar::ShowSelectionFormat()
{
    QTextCharFormat format;
    const bool hasText = GetSelectionFormat(format);
    m_pFont->setEnabled(hasText);
    m_pSize->setEnabled(hasText);
    const QStringList families = format.fontFamilies().toStringList();
    if (format.hasProperty(QTextFormat::FontFamilies) && !families.isEmpty())
        m_pFont->SelectFont(families.first());
    else
        m_pFont->setEditText(QString());
    // Rounded and not cut, since the points are a floating value: 10.5 points become 210.
    if (format.hasProperty(QTextFormat::FontPointSize))
        m_pSize->ShowSize(int(std::lround(format.fontPointSize() * 20)));
    else
        m_pSize->setEditText(QString());
}

void CZyrFormatBar::SendFontName()
{
    const QString typed = m_pFont->lineEdit()->text();
    // Completes a typed beginning to the first matching font; a name that matches none is applied
    // as typed.
    m_pFont->SelectText(typed, false);
    const QString name = m_pFont->GetCurrentText();
    // An empty box stands for mixed fonts, and leaving it must not change them.
    if (name.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{name});
    ApplyCharFormat(format);
}

void CZyrFormatBar::SendFontSize()
{
    const int twips = m_pSize->ParseSize();
    // The two negative results are handled before the range check, which would otherwise report
    // them as sizes too small.
    if (twips == -2) {
        ZyrShowMessage(EZyrMessage::Information, ZyrUiString(kStrBadNumber));
        return;
    }
    if (twips == -1)
        return;
    // The limits are 1 point and 1638 points, in twips.
    if (twips < 20 || twips > 32760) {
        ZyrShowMessage(EZyrMessage::Information, ZyrUiString(kStrSizeRange));
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(twips / 20.0);
    if (ApplyCharFormat(format))
        m_pSize->ShowSize(twips);
}

// Needs an active text, which OnCommand has tested. A selection that has the format only in part
// gives state 2 and so gets it throughout; only a state of 1 turns it off.
void CZyrFormatBar::ToggleCharFormat(int nId)
{
    const QTextCursor cursor = m_pEdit->textCursor();
    QTextCharFormat format;
    switch (nId) {
    case kCmdCharBold:
        format.setFontWeight(
            SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }) == 1
                ? QFont::Normal
                : QFont::Bold);
        break;
    case kCmdCharItalic:
        format.setFontItalic(SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontItalic(); }) != 1);
        break;
    default:
        format.setFontUnderline(SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontUnderline(); }) !=
                                1);
        break;
    }
    ApplyCharFormat(format);
}

void CZyrFormatBar::SetAlignment(Qt::Alignment alignment)
{
    m_pEdit->setAlignment(alignment);
}

void CZyrFormatBar::ToggleBullets()
{
    QTextCursor cursor = m_pEdit->textCursor();
    // The bullets are removed only if each paragraph has a disc bullet; in a mixed selection all
    // of them are made one list.
    const bool bulleted =
        BlockState(cursor, [](const QTextBlock& block) {
            return block.textList() && block.textList()->format().style() == QTextListFormat::ListDisc;
        }) == 1;
    // Groups the changes to all paragraphs into a single undo step.
    cursor.beginEditBlock();
    if (bulleted) {
        QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
        const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
        for (; block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList())
                list->remove(block);
            QTextCursor at(block);
            // Read after the paragraph has left its list, so that setBlockFormat does not put it
            // back. The indent the list leaves behind is then cleared.
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            at.setBlockFormat(format);
            if (block == last)
                break;
        }
    } else {
        cursor.createList(QTextListFormat::ListDisc);
    }
    cursor.endEditBlock();
}

void CZyrFormatBar::EditParagraph()
{
    QTextCursor cursor = m_pEdit->textCursor();
    // The dialog starts from the paragraph at the cursor, but the result is merged into all
    // paragraphs of the selection. Cancelling changes nothing.
    CZyrFormatParaDlg dialog(CZyrParaFormat::FromBlock(cursor.blockFormat()), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    cursor.mergeBlockFormat(dialog.m_pf.ToBlock());
    m_pEdit->setTextCursor(cursor);
}

QAction* CZyrFormatBar::GetCommandAction(int nId) const
{
    for (QAction* action : actions()) {
        if (ZyrActionCommandId(action) == nId)
            return action;
    }
    return nullptr;
}

void CZyrFormatBar::UpdateActions()
{
    ZyrUpdateActions(actions(), {this});
}

bool CZyrFormatBar::OnCommand(int nId, qintptr)
{
    // Without a text, commands of this range count as handled though nothing happens; any other is
    // reported as not handled.
    if (!m_pEdit)
        return nId >= kCmdCharBold && nId <= kCmdColorAuto;
    switch (nId) {
    case kCmdCharBold:
    case kCmdCharItalic:
    case kCmdCharUnderline:
        ToggleCharFormat(nId);
        break;
    case kCmdCharColor:
        for (QAction* action : actions()) {
            if (ZyrActionCommandId(action) == kCmdCharColor) {
                const QWidget* button = widgetForAction(action);
                // Opens right under the button, or at the mouse if the action has no widget in the
                // bar.
                m_pColorMenu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
            }
        }
        break;
    case kCmdParaLeft:
    case kCmdParaCenter:
    case kCmdParaRight:
        SetAlignment(AlignmentOfCommand(nId));
        break;
    case kCmdParaBullet:
        ToggleBullets();
        break;
    case kCmdFormatParagraph:
        EditParagraph();
        break;
    default:
        // The colour menu sends its commands to this bar, so they arrive here; an id outside their
        // range is not the bar's.
        if (nId < kCmdColorFirst || nId > kCmdColorAuto)
            return false;
        QTextCharFormat format;
        format.setForeground(CZyrColorMenu::ColorOfItem(nId));
        ApplyCharFormat(format);
        break;
    }
    // A new format need not move the cursor, so the buttons would otherwise keep their old state.
    UpdateActions();
    return true;
}

bool CZyrFormatBar::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (!(nId >= kCmdCharBold && nId <= kCmdColorAuto) && nId != kCmdFormatParagraph)
        return false;
    cmdUI.Enable(m_pEdit != nullptr);
    // Handled all the same: the command is the bar's own and stays disabled.
    if (!m_pEdit)
        return true;
    const QTextCursor cursor = m_pEdit->textCursor();
    switch (nId) {
    case kCmdCharBold:
        // The state goes through unchanged, so a selection that is bold in part passes 2 and not
        // just on or off.
        cmdUI.SetCheck(SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }));
        break;
    case kCmdCharItalic:
        cmdUI.SetCheck(SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontItalic(); }));
        break;
    case kCmdCharUnderline:
        cmdUI.SetCheck(SelectionState(cursor, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
        break;
    case kCmdParaLeft:
    case kCmdParaCenter:
    case kCmdParaRight: {
        const Qt::Alignment wanted = AlignmentOfCommand(nId);
        cmdUI.SetCheck(BlockState(cursor, [wanted](const QTextBlock& block) {
                           const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
                           // Left is recognised by the absence of centre and right, so a paragraph
                           // with no explicit alignment counts as left.
                           return wanted == Qt::AlignLeft ? !(align & (Qt::AlignHCenter | Qt::AlignRight))
                                                          : bool(align & wanted);
                       }) == 1);
        break;
    }
    case kCmdParaBullet:
        // A list of any style counts here, while ToggleBullets looks for the disc style.
        cmdUI.SetCheck(BlockState(cursor, [](const QTextBlock& block) { return block.textList() != nullptr; }));
        break;
    default:
        break;
    }
    return true;
}

bool CZyrFormatBar::event(QEvent* event)
{
    bool handled = false;
    // Command events are taken out first; each event that is not one goes on to the tool bar.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QToolBar::event(event);
}
