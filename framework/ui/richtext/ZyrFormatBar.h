#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QComboBox>
#include <QPointer>
#include <QTextCharFormat>
#include <QToolBar>
#include <vector>

class CZyrColorMenu;
class CZyrFormatBar;
class QTextEdit;

// A combo box of the format bar: Enter and Escape give the text back its focus (Escape after
// showing the selection's format again), the arrows open the list.
class CZyrLocalComboBox : public QComboBox
{
public:
    explicit CZyrLocalComboBox(CZyrFormatBar* bar);

    // The selected item's text, or the edit text when nothing is selected.
    QString GetCurrentText() const;
    // Selects the item that matches exactly or by prefix; without one the text is typed.
    void SelectText(const QString& text, bool bExact);
    void SetTextLimit(int n);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    CZyrFormatBar* m_pBar;
    int m_nLimit = 0;
};

// One face of the font list.
struct CZyrFontEntry
{
    QString m_strFace;
    QString m_strScriptName;
    int m_nFontKind = 0; // 0x200 for an outline font
};

class CZyrFontComboBox : public CZyrLocalComboBox
{
public:
    explicit CZyrFontComboBox(CZyrFormatBar* bar);

    // The outline faces of the display, sorted; the text shown before stays selected.
    void FillFonts();
    void SelectFont(const QString& name);
    const CZyrFontEntry* GetEntry(int nIndex) const;

private:
    std::vector<CZyrFontEntry> m_entries;
};

class CZyrSizeComboBox : public CZyrLocalComboBox
{
public:
    explicit CZyrSizeComboBox(CZyrFormatBar* bar);

    // The sizes of the face: the sixteen standard sizes of an outline face, else its own.
    void FillSizes(const QString& face);
    // -1 for a blank text, -2 for a text that is not a number, else twips.
    int ParseSize() const;
    void ShowSize(int twips);
    static QString FormatSize(int twips);
    int GetLastSize() const { return m_nLastSize; }

protected:
    void showPopup() override;

private:
    int m_nLastSize = 0;
};

// The format bar of rich text: font and size boxes, bold, italic, underline, the colour menu,
// alignment, bullets and the paragraph dialog, applied to the selection of the rich text that
// last had the focus in the bar's window.
class CZyrFormatBar : public QToolBar, public CZyrCommandTarget
{
public:
    static constexpr int kBarId = 59394;
    static constexpr int kIdFont = 20341;
    static constexpr int kIdSize = 20340;

    explicit CZyrFormatBar(QWidget* parent = nullptr);
    ~CZyrFormatBar() override;

    // The rich text the bar acts on; it follows the focus within the bar's window.
    void SetActiveEdit(QTextEdit* edit);
    QTextEdit* GetActiveEdit() const;

    // Applies the format to the selection; false without text to format.
    bool ApplyCharFormat(const QTextCharFormat& format);
    // The selection's common format; false without text to format.
    bool GetSelectionFormat(QTextCharFormat& format) const;
    // Shows the selection's font and size in the boxes.
    void ShowSelectionFormat();
    // Gives the focus back to the text.
    void ReturnFocus();

    CZyrFontComboBox* GetFontCombo() const { return m_pFont; }
    CZyrSizeComboBox* GetSizeCombo() const { return m_pSize; }
    CZyrColorMenu* GetColorMenu() const { return m_pColorMenu; }
    // The bar's action of the command, for a menu that offers it too; null without one.
    QAction* GetCommandAction(int nId) const;

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;

private:
    void SendFontName();
    void SendFontSize();
    void ToggleCharFormat(int nId);
    void SetAlignment(Qt::Alignment alignment);
    void ToggleBullets();
    void EditParagraph();
    void UpdateActions();
    bool ComboHasFocus() const;

    CZyrFontComboBox* m_pFont;
    CZyrSizeComboBox* m_pSize;
    CZyrColorMenu* m_pColorMenu;
    QPointer<QTextEdit> m_pEdit;
    QMetaObject::Connection m_editConnection;
};
