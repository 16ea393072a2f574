/*
 * Converts a text block's margins, text indent and alignment to twips, lets the user edit them in
 * a dialog and converts the result back to a block format to merge. The constructor copies the
 * masked parts of m_pf into the member fields, and DoDataExchange moves those to the controls. On
 * OK the same exchange runs the other way and accept rebuilds m_pf from the fields. The mask tells
 * which parts hold a value at every stage.
 */
#include "framework/ui/richtext/ZyrFormatParaDlg.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRtfFormat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kMaxIndent = 31680;

// Rounds to the nearest twip with halves away from zero, so negative indents behave like positive
// ones; a plain cast would cut toward zero.
int ToTwips(double pixels)
{
    return int(std::lround(pixels * ZyrRtf::kTwipsPerPixel));
}

// The control starts without a parent and gets one from the layout: at once, or when a form not
// yet on a widget is added to the dialog's layout.
template <typename Control> Control* AddControl(QFormLayout* form, int nId, const QString& label)
{
    auto* control = new Control;
    ZyrSetControlId(control, nId);
    form->addRow(label, control);
    return control;
}

} // namespace

// Qt measures the first line from the left margin, this structure measures the other lines from
// the first. A left margin of 720 twips with a text indent of -360 gives start indent 360 and
// offset 360.
CZyrParaFormat CZyrParaFormat::FromBlock(const QTextBlockFormat& format)
{
    CZyrParaFormat pf;
    pf.m_nMask = kStartIndent | kRightIndent | kOffset | kAlignment;
    const int left = ToTwips(format.leftMargin());
    const int first = ToTwips(format.textIndent());
    pf.m_nStartIndent = left + first;
    pf.m_nOffset = -first;
    pf.m_nRightIndent = ToTwips(format.rightMargin());
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    // Justified text has no value of its own in EAlignment and counts as left.
    pf.m_nAlignment = align & Qt::AlignHCenter ? kCenter : (align & Qt::AlignRight ? kRight : kLeft);
    return pf;
}

// Reverses FromBlock: start indent 360 and offset 360 give text indent -360 and left margin 720
// again. Parts outside the mask stay unset, so a merge leaves them as they are in the paragraph.
QTextBlockFormat CZyrParaFormat::ToBlock() const
{
    QTextBlockFormat format;
    if (m_nMask & kOffset) {
        format.setTextIndent(-m_nOffset / ZyrRtf::kTwipsPerPixel);
        if (m_nMask & kStartIndent)
            format.setLeftMargin((m_nStartIndent + m_nOffset) / ZyrRtf::kTwipsPerPixel);
    }
    if (m_nMask & kRightIndent)
        format.setRightMargin(m_nRightIndent / ZyrRtf::kTwipsPerPixel);
    if (m_nMask & kAlignment) {
        format.setAlignment(m_nAlignment == kCenter  ? Qt::AlignHCenter
                            : m_nAlignment == kRight ? Qt::AlignRight
                                                     : Qt::AlignLeft);
    }
    return format;
}

CZyrFormatParaDlg::CZyrFormatParaDlg(const CZyrParaFormat& format, QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_pf(format)
{
    setWindowTitle(QStringLiteral("Odstavec"));
    // The index follows the order of the addItems call below: left, right, centre. Without the
    // mask bit it stays -1, which clears the choice the box makes by itself when items are added.
    if (m_pf.m_nMask & CZyrParaFormat::kAlignment) {
        m_nAlignIndex = m_pf.m_nAlignment == CZyrParaFormat::kRight    ? 1
                        : m_pf.m_nAlignment == CZyrParaFormat::kCenter ? 2
                                                                       : 0;
    }
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Odsazení"));
    auto* indents = new QFormLayout(group);
    AddControl<QLineEdit>(indents, kIdLeft, QStringLiteral("&Zleva:"));
    AddControl<QLineEdit>(indents, kIdRight, QStringLiteral("Z&prava:"));
    AddControl<QLineEdit>(indents, kIdFirst, QStringLiteral("&První řádek:"));
    layout->addWidget(group);
    auto* bottom = new QFormLayout;
    auto* align = AddControl<QComboBox>(bottom, kIdAlignment, QStringLiteral("&Zarovnání:"));
    align->addItems({ZyrUiString(kStrAlignLeft), ZyrUiString(kStrAlignRight), ZyrUiString(kStrAlignCentre)});
    layout->addLayout(bottom);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    if (m_pf.m_nMask & CZyrParaFormat::kRightIndent)
        m_nRightIndent = m_pf.m_nRightIndent;
    if (m_pf.m_nMask & CZyrParaFormat::kOffset) {
        m_nFirstIndent = -m_pf.m_nOffset;
        if (m_pf.m_nMask & CZyrParaFormat::kStartIndent)
            m_nLeftIndent = m_pf.m_nStartIndent + m_pf.m_nOffset;
    }
    // Must follow both the creation of the controls and the filling of the members it shows.
    UpdateData(false);
}

void CZyrFormatParaDlg::DoDataExchange(CDataExchange* pDX)
{
    auto* align = static_cast<QComboBox*>(pDX->PrepareCtrl(kIdAlignment));
    if (pDX->m_bSaveAndValidate)
        m_nAlignIndex = align->currentIndex();
    else
        align->setCurrentIndex(m_nAlignIndex);
    DDX_Twips(pDX, kIdLeft, m_nLeftIndent);
    DDV_TwipsRange(pDX, m_nLeftIndent, -kMaxIndent, kMaxIndent);
    DDX_Twips(pDX, kIdRight, m_nRightIndent);
    DDV_TwipsRange(pDX, m_nRightIndent, -kMaxIndent, kMaxIndent);
    DDX_Twips(pDX, kIdFirst, m_nFirstIndent);
    DDV_TwipsRange(pDX, m_nFirstIndent, -kMaxIndent, kMaxIndent);
}

void CZyrFormatParaDlg::accept()
{
    // A failed exchange keeps the dialog open and m_pf unchanged.
    if (!UpdateData(true))
        return;
    // Rebuilt from nothing, so a part the dialog was opened with drops out when its field is
    // emptied.
    m_pf.m_nMask = 0;
    if (m_nAlignIndex >= 0) {
        m_pf.m_nMask |= CZyrParaFormat::kAlignment;
        m_pf.m_nAlignment = m_nAlignIndex == 1   ? CZyrParaFormat::kRight
                            : m_nAlignIndex == 2 ? CZyrParaFormat::kCenter
                                                 : CZyrParaFormat::kLeft;
    }
    if (m_nRightIndent != kNotSet) {
        m_pf.m_nMask |= CZyrParaFormat::kRightIndent;
        m_pf.m_nRightIndent = m_nRightIndent;
    }
    if (m_nFirstIndent != kNotSet) {
        m_pf.m_nMask |= CZyrParaFormat::kOffset;
        m_pf.m_nOffset = -m_nFirstIndent;
        // The start indent is the sum of both fields, so it needs both: left 720 and first line
        // -360 give 360.
        if (m_nLeftIndent != kNotSet) {
            m_pf.m_nMask |= CZyrParaFormat::kStartIndent;
            m_pf.m_nStartIndent = m_nLeftIndent + m_nFirstIndent;
        }
    }
    CZyrDialog::accept();
}
