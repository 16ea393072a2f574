#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>

class QCheckBox;
class QGroupBox;

// The program's own font dialog with a live preview: face, style, size, strike-out, underline
// and script, the lists built from the faces installed.
class CZyrFontDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 20050;
    static constexpr int kIdFont = 20712;
    static constexpr int kIdStyle = 20714;
    static constexpr int kIdSize = 20716;
    static constexpr int kIdStrikeOut = 20717;
    static constexpr int kIdUnderline = 20718;
    static constexpr int kIdScriptGroup = 20719;
    static constexpr int kIdScript = 20720;
    static constexpr int kIdStyleGroup = 20721;
    static constexpr int kIdPreviewGroup = 20722;
    static constexpr int kIdPreview = 20723;
    // Font kinds of m_nFontTypes; bit 31 shows the scripts, bit 30 the effects.
    static constexpr unsigned kRaster = 0x1;
    static constexpr unsigned kTrueType = 0x4;
    static constexpr unsigned kShowScripts = 0x80000000u;
    static constexpr unsigned kShowEffects = 0x40000000u;

    // The list of faces, with an outline glyph beside outline faces.
    class CZyrFontCombo : public QComboBox
    {
    public:
        explicit CZyrFontCombo(unsigned nFontTypes) : m_nFontTypes(nFontTypes) {}
        unsigned m_nFontTypes;
    };
    // The preview: the sample text in the chosen font and colours, on a sunken field.
    class CZyrFontPreviewButton : public QLabel
    {
    public:
        CZyrFontPreviewButton();
        void SetColors(const QColor& text, const QColor& back);
    };

    explicit CZyrFontDialog(QWidget* parent = nullptr, unsigned nFontTypes = 0xFFFFFFFFu);

    // The current font shown when the dialog opens.
    void SetPreviewFont(const QFont* pFont);
    virtual void AdjustLayout();
    bool OnInitDialog();

    QFont m_font;
    QColor m_crText = Qt::black;
    QColor m_crBack;
    QString m_strLastSize;
    QString m_strLastStyle;
    unsigned m_nFontTypes;

private:
    void FillFonts();
    void OnFontChanged();
    void UpdatePreview();
    void ShowFont();
    // Typing the text of an item selects it.
    void OnTyped(QComboBox* combo);

    CZyrFontCombo* m_pFont;
    QComboBox* m_pStyle;
    QComboBox* m_pSize;
    QCheckBox* m_pStrikeOut;
    QCheckBox* m_pUnderline;
    QGroupBox* m_pStyleGroup;
    QGroupBox* m_pPreviewGroup;
    CZyrFontPreviewButton* m_pPreview;
    QGroupBox* m_pScriptGroup;
    QComboBox* m_pScript;
    bool m_bInitialised = false;
    bool m_bFilling = false;
};
