#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <climits>

class QComboBox;
class QLineEdit;
class QTextBlockFormat;

// A paragraph's format in twips as the paragraph dialog reads and writes it: the first line
// starts at the start indent, the other lines at start indent + offset.
struct CZyrParaFormat
{
    enum EMask
    {
        kStartIndent = 0x1,
        kRightIndent = 0x2,
        kOffset = 0x4,
        kAlignment = 0x8,
    };
    enum EAlignment
    {
        kLeft = 1,
        kRight = 2,
        kCenter = 3,
    };

    unsigned m_nMask = 0;
    int m_nStartIndent = 0;
    int m_nRightIndent = 0;
    int m_nOffset = 0;
    int m_nAlignment = kLeft;

    // Between the paragraph and a text block's format.
    static CZyrParaFormat FromBlock(const QTextBlockFormat& format);
    // The masked parts as a block format to merge.
    QTextBlockFormat ToBlock() const;
};

// The "Odstavec" dialog: left, right and first-line indents and the alignment of the selected
// paragraphs; a field left empty changes nothing.
class CZyrFormatParaDlg : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 20606;
    static constexpr int kIdLeft = 20601;
    static constexpr int kIdRight = 20602;
    static constexpr int kIdFirst = 20603;
    static constexpr int kIdAlignment = 20604;
    static constexpr int kNotSet = INT_MAX;

    explicit CZyrFormatParaDlg(const CZyrParaFormat& format, QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void accept() override;

    CZyrParaFormat m_pf;
    int m_nAlignIndex = -1;
    int m_nFirstIndent = kNotSet;
    int m_nLeftIndent = kNotSet;
    int m_nRightIndent = kNotSet;
};
