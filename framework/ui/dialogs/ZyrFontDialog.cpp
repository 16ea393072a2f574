/*
 * Builds the font dialog in code and keeps m_font in step with its controls. A new face goes
 * through OnFontChanged, which refills the size, style and script lists and then calls
 * UpdatePreview; changes of the other controls lead to UpdatePreview, which rebuilds m_font from
 * what they show. m_bFilling is raised while lists are refilled, so that their signals do not
 * start this path halfway. SetPreviewFont works the other way, from m_font to the controls,
 * through ShowFont.
 */
#include "framework/ui/dialogs/ZyrFontDialog.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct CStyleRow
{
    const char* text;
    int weight;
    bool italic;
};
// The order is that of the style list, whose first entry is the fallback when a face lacks the
// style asked for.
const CStyleRow kStyles[] = {
    {"Normální", 400, false},
    {"Tučné", 700, false},
    {"Kurzíva", 400, true},
    {"Tučná kurzíva", 700, true},
};
// Lies above the weights, so weight and slant share one item value: bold italic is 700 |
// kItalicBit, and masking with kItalicBit - 1 gives back 700.
constexpr int kItalicBit = 1 << 28;
const int kStandardSizes[] = {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

template <typename Control> Control* WithId(Control* control, int nId)
{
    ZyrSetControlId(control, nId);
    return control;
}

unsigned FontTypeOf(const QString& family)
{
    return QFontDatabase::isSmoothlyScalable(family) ? CZyrFontDialog::kTrueType : CZyrFontDialog::kRaster;
}

} // namespace

CZyrFontDialog::CZyrFontPreviewButton::CZyrFontPreviewButton() : QLabel(QStringLiteral("AaBbÁáÂâ"))
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setMinimumSize(180, 60);
}

void CZyrFontDialog::CZyrFontPreviewButton::SetColors(const QColor& text, const QColor& back)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Window, back);
    setPalette(colours);
}

// The controls are made without a parent and get one when the layouts take them in. The signals
// are connected before OnInitDialog, so the first fill already runs with them live and relies on
// m_bFilling.
CZyrFontDialog::CZyrFontDialog(QWidget* parent, unsigned nFontTypes)
    : CZyrDialog(kTemplateId, parent), m_crBack(QApplication::palette().color(QPalette::Button)),
      m_nFontTypes(nFontTypes), m_pFont(WithId(new CZyrFontCombo(nFontTypes), kIdFont)),
      m_pStyle(WithId(new QComboBox, kIdStyle)), m_pSize(WithId(new QComboBox, kIdSize)),
      m_pStrikeOut(WithId(new QCheckBox(QStringLiteral("Přeškrtnuté")), kIdStrikeOut)),
      m_pUnderline(WithId(new QCheckBox(QStringLiteral("Podtržené")), kIdUnderline)),
      m_pStyleGroup(WithId(new QGroupBox(QStringLiteral("Styl")), kIdStyleGroup)),
      m_pPreviewGroup(WithId(new QGroupBox(QStringLiteral("Náhled")), kIdPreviewGroup)),
      m_pPreview(WithId(new CZyrFontPreviewButton, kIdPreview)),
      m_pScriptGroup(WithId(new QGroupBox(QStringLiteral("Skript")), kIdScriptGroup)),
      m_pScript(WithId(new QComboBox, kIdScript))
{
    setWindowTitle(QStringLiteral("Výběr písma"));
    for (QComboBox* combo : {static_cast<QComboBox*>(m_pFont), m_pStyle, m_pSize}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Písmo:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Řez písma:")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Velikost:")), 0, 2);
    grid->addWidget(m_pFont, 1, 0);
    grid->addWidget(m_pStyle, 1, 1);
    grid->addWidget(m_pSize, 1, 2);
    auto* effects = new QVBoxLayout(m_pStyleGroup);
    effects->addWidget(m_pStrikeOut);
    effects->addWidget(m_pUnderline);
    grid->addWidget(m_pStyleGroup, 2, 0);
    (new QVBoxLayout(m_pPreviewGroup))->addWidget(m_pPreview);
    grid->addWidget(m_pPreviewGroup, 2, 1, 1, 2);
    (new QVBoxLayout(m_pScriptGroup))->addWidget(m_pScript);
    grid->addWidget(m_pScriptGroup, 3, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 3);

    connect(m_pFont, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnFontChanged();
    });
    for (QComboBox* combo : {m_pStyle, m_pScript}) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_bFilling)
                UpdatePreview();
        });
    }
    connect(m_pSize, &QComboBox::currentIndexChanged, this, [this] {
        if (m_bFilling)
            return;
        m_pSize->setEditText(m_pSize->currentText());
        UpdatePreview();
    });
    for (QCheckBox* check : {m_pStrikeOut, m_pUnderline})
        connect(check, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // textEdited is sent for the user's typing and not for setEditText, so text put in by code
    // does not come back through OnTyped.
    for (QComboBox* combo : {static_cast<QComboBox*>(m_pFont), m_pStyle, m_pSize})
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, combo] { OnTyped(combo); });
    OnInitDialog();
}

bool CZyrFontDialog::OnInitDialog()
{
    m_font = font();
    AdjustLayout();
    FillFonts();
    // SetPreviewFont calls ShowFont only from here on, when the face list is filled.
    m_bInitialised = true;
    ShowFont();
    return true;
}

void CZyrFontDialog::AdjustLayout()
{
    const bool scripts = m_nFontTypes & kShowScripts;
    m_pScriptGroup->setVisible(scripts);
    m_pScript->setEnabled(scripts);
    const bool effects = m_nFontTypes & kShowEffects;
    m_pStyleGroup->setVisible(effects);
    m_pStrikeOut->setEnabled(effects);
    m_pUnderline->setEnabled(effects);
    // Without the effects the preview takes their place as well.
    if (!effects) {
        // The cast holds because the constructor gives the dialog a QGridLayout. The group is
        // taken out before it is added again with its new span.
        auto* grid = static_cast<QGridLayout*>(layout());
        grid->removeWidget(m_pPreviewGroup);
        grid->addWidget(m_pPreviewGroup, 2, 0, 1, 3);
    }
}

void CZyrFontDialog::FillFonts()
{
    // Adding the first item to an empty combo box selects it; the flag keeps that from running
    // OnFontChanged during the fill.
    m_bFilling = true;
    m_pFont->clear();
    for (const QString& family : QFontDatabase::families()) {
        const unsigned type = FontTypeOf(family);
        if (!(type & m_nFontTypes) || QFontDatabase::isPrivateFamily(family) || m_pFont->findText(family) >= 0)
            continue;
        m_pFont->addItem(family, type);
    }
    m_bFilling = false;
}

void CZyrFontDialog::SetPreviewFont(const QFont* pFont)
{
    if (pFont)
        m_font = *pFont;
    if (m_bInitialised)
        ShowFont();
}

// Calls OnFontChanged twice. The first call fills the lists for the face, so that the size and
// style can be looked up in them; the second runs with both chosen, remembers them as the last
// ones and brings the preview up to date with the check boxes, whose signals are blocked here.
void CZyrFontDialog::ShowFont()
{
    // The lists rebuild the font from the controls; the font to show is kept apart.
    const QFont shown = m_font;
    // Takes the first listed name that begins with the family; without one the index is -1, the
    // face is empty and OnFontChanged leaves the lists empty.
    const int face = m_pFont->findText(shown.family(), Qt::MatchStartsWith);
    m_bFilling = true;
    m_pFont->setCurrentIndex(face);
    m_bFilling = false;
    OnFontChanged();
    const QSignalBlocker strike(m_pStrikeOut);
    const QSignalBlocker under(m_pUnderline);
    m_pUnderline->setChecked(shown.underline());
    m_pStrikeOut->setChecked(shown.strikeOut());
    const QString size = QString::number(qRound(shown.pointSizeF()));
    m_pSize->setCurrentIndex(m_pSize->findText(size));
    m_pSize->setEditText(size);
    // Weights from bold up are looked up as 700 and lighter ones as 400, so an italic font of
    // weight 600 is found as 400 | kItalicBit.
    const int style =
        m_pStyle->findData((shown.weight() >= QFont::Bold ? 700 : 400) | (shown.italic() ? kItalicBit : 0));
    if (style >= 0)
        m_pStyle->setCurrentIndex(style);
    OnFontChanged();
}

// Refills the lists for the current face and tries to keep the chosen size and style. Both are
// read before the lists are cleared, and the last ones stand in for an empty control.
void CZyrFontDialog::OnFontChanged()
{
    const QString size = m_pSize->currentText().isEmpty() ? m_strLastSize : m_pSize->currentText();
    const QString style = m_pStyle->currentText().isEmpty() ? m_strLastStyle : m_pStyle->currentText();
    const QString family = m_pFont->currentText();
    m_bFilling = true;
    m_pSize->clear();
    m_pStyle->clear();
    m_pScript->clear();
    if (!family.isEmpty()) {
        if (FontTypeOf(family) == kTrueType) {
            for (int points : kStandardSizes)
                m_pSize->addItem(QString::number(points), points);
        } else {
            QList<int> sizes = QFontDatabase::pointSizes(family);
            std::sort(sizes.begin(), sizes.end());
            for (int points : sizes) {
                if (m_pSize->findText(QString::number(points)) < 0)
                    m_pSize->addItem(QString::number(points), points);
            }
        }
        for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family)) {
            const QString name = QFontDatabase::writingSystemName(system);
            if (!name.isEmpty() && m_pScript->findText(name) < 0)
                m_pScript->addItem(name, int(system));
        }
        // QFontInfo describes the font that the probe resolves to, so a style is offered when the
        // face answers with the same weight and slant. A face whose bold resolves to weight 600
        // gets no "Tučné".
        for (const CStyleRow& row : kStyles) {
            QFont probe(family);
            probe.setWeight(QFont::Weight(row.weight));
            probe.setItalic(row.italic);
            const QFontInfo info(probe);
            const QString text = QString::fromUtf8(row.text);
            if (info.weight() == row.weight && info.italic() == row.italic && m_pStyle->findText(text) < 0)
                m_pStyle->addItem(text, row.weight | (row.italic ? kItalicBit : 0));
        }
    }
    // A size that is not listed gives index -1, which empties the edit field, so the text is put
    // back afterwards: 13 stays 13 though kStandardSizes has no such row.
    m_pSize->setCurrentIndex(m_pSize->findText(size));
    m_pSize->setEditText(size);
    m_strLastSize = size;
    m_pStyle->setCurrentIndex(m_pStyle->findText(style));
    if (m_pStyle->currentIndex() < 0 && m_pStyle->count() > 0)
        m_pStyle->setCurrentIndex(0);
    m_strLastStyle = m_pStyle->currentText();
    m_pScript->setCurrentIndex(m_pScript->findData(int(QFontDatabase::Latin)));
    m_bFilling = false;
    UpdatePreview();
}

// Text that names another row selects it, and the index signal carries on to the preview or, for
// the face, to the refilled lists. Other text goes straight to the preview and leaves the index
// where it was.
void CZyrFontDialog::OnTyped(QComboBox* combo)
{
    const QString text = combo->lineEdit()->text();
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0 && index != combo->currentIndex()) {
        combo->setCurrentIndex(index);
        return;
    }
    UpdatePreview();
}

void CZyrFontDialog::UpdatePreview()
{
    // The edit texts are read rather than the rows, so a face or size that is not listed counts
    // too. Size text that is no number gives 0 and keeps the font's default size.
    QFont font(m_pFont->lineEdit()->text().left(31));
    const int points = m_pSize->lineEdit()->text().toInt();
    if (points > 0)
        font.setPointSize(points);
    font.setUnderline(m_pUnderline->isChecked());
    font.setStrikeOut(m_pStrikeOut->isChecked());
    const int style = m_pStyle->currentData().toInt();
    // With no style chosen the data is 0, which is read as weight 400, upright.
    font.setWeight(QFont::Weight((style & (kItalicBit - 1)) ? style & (kItalicBit - 1) : 400));
    font.setItalic(style & kItalicBit);
    // With m_bFilling down, this selection sends a signal that enters UpdatePreview once more; the
    // index is 0 by then, so it goes no deeper.
    if (m_pScript->currentIndex() < 0 && m_pScript->count() > 0)
        m_pScript->setCurrentIndex(0);
    m_font = font;
    m_pPreview->SetColors(m_crText, m_crBack);
    m_pPreview->setFont(m_font);
}
