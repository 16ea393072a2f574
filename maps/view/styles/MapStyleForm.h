#pragma once

#include "maps/RsMapAtrib.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

#include <vector>

class QFont;

// What the two forms of a map style share: the label font command of their button "...", which
// edits the style's font columns in the font dialog, and the ranges their size fields are saved in.
class CMapStyleForm : public CEntityForm<CRsMapAtrib, CCodeListForm>
{
public:
    // A size field and the largest size it takes; the smallest is 1.
    struct SSizeRange
    {
        int id;
        long largest;
    };

    CMapStyleForm(const CZyrFormDecl& decl, const CRules& rules, std::vector<SSizeRange> ranges);

    bool PrepareRecord(CRsMapAtrib& style) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The label font command: the font of the style in the font dialog; OK stores the chosen one
    // (not its colour, which the label colour combo edits).
    void ChooseLabelFont();
    // The style's font as the dialog shows it, for a screen of the vertical dots per inch; the size
    // goes through the logical font height -MulDiv(points, dpi, 72).
    static QFont LabelFont(const CRsMapAtrib& style, int dpi);
    // The chosen font into the style's font columns: the size back from the logical height as
    // -MulDiv(height, 72, dpi).
    static void TakeLabelFont(CRsMapAtrib& style, const QFont& font, int dpi);
    // The controls of the label that close both forms: the check box of the label with its text, the
    // label colour, the font face and the font button.
    static std::vector<CZyrControlDecl> WithLabelControls(std::vector<CZyrControlDecl> controls,
                                                          const char* labelCheck);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<SSizeRange> m_ranges;
};

// A control of a style form's table that the class T makes by itself, as the style combos do.
template <class T> QWidget* MapStyleFieldOf(const CZyrControlDecl&)
{
    return new T;
}
