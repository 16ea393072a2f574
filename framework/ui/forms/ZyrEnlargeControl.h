#pragma once

#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// One resize rule of a form: whether one control stretches or moves when the form's client area
// grows beyond its design size. A control never shrinks below, nor moves before, its design
// rectangle; its label goes where it goes.
class CZyrEnlargeControl
{
public:
    explicit CZyrEnlargeControl(int nCtrlId) : m_nCtrlId(nCtrlId), m_strCtrlId(QString::number(nCtrlId)) {}
    virtual ~CZyrEnlargeControl() = default;

    // Once only: records the form and the control's rectangle in the form's client coordinates.
    void Attach(QWidget* pForm);
    // Takes where the form's layout put the control and its label at the design size; the form's
    // layout asks before every pass, as hidden tabs and group boxes move controls within it.
    void TakeDesignPlace();
    // dx, dy: the form's client size less its design size.
    virtual void Apply(int dx, int dy);
    // The control's rectangle for the growth; a scroll bar of the form stops its direction.
    QRect Compute(int dx, int dy, bool bHorzScroll, bool bVertScroll) const;
    // Puts the control at the rectangle of the form's client coordinates, its label moved as far
    // as the control moved from its design place.
    void Place(const QRect& rect) const;
    // A group box lays its controls out only when it shows: a design place taken before the
    // control showed is not the layout's, and is taken anew rather than restored.
    bool IsDesignBeforeShow() const;
    // Whether the design place was taken where the control showed, so that its box had laid it out there.
    bool IsDesignShown() const { return m_bDesignShown; }

    int GetCtrlId() const { return m_nCtrlId; }
    bool IsAttached() const { return m_bAttachedRule; }
    QRect GetDesignRect() const { return m_rcDesign; }
    QWidget* GetControl() const;
    // The label whose buddy the control is; null when it has none.
    QLabel* GetLabel() const;

protected:
    bool m_bMove = false;
    QRect m_rcDesign;
    QPoint m_ptLabelDesign;
    QPointer<QWidget> m_pForm;
    mutable QPointer<QWidget> m_pControl;
    // The label last found, for which control and in which box; whether that control had one.
    mutable QPointer<QLabel> m_pLabel;
    mutable QPointer<QWidget> m_pLabelled;
    mutable QPointer<QWidget> m_pLabelledIn;
    mutable bool m_bHasLabel = false;
    bool m_bAttachedRule = false;
    bool m_bDesignShown = false;
    int m_nCtrlId;
    // The control's name, which is its id.
    QString m_strCtrlId;
    bool m_bRight = false;
    bool m_bBottom = false;
    bool m_bStretchVert = false;
    bool m_bStretchHorz = false;
};

// Stretches to the right.
class CZyrECRight : public CZyrEnlargeControl
{
public:
    explicit CZyrECRight(int nCtrlId) : CZyrEnlargeControl(nCtrlId) { m_bRight = true; }
};

// Moves with the right edge.
class CZyrECRightMove : public CZyrECRight
{
public:
    explicit CZyrECRightMove(int nCtrlId) : CZyrECRight(nCtrlId) { m_bMove = true; }
};

// Stretches down.
class CZyrECBottom : public CZyrEnlargeControl
{
public:
    explicit CZyrECBottom(int nCtrlId) : CZyrEnlargeControl(nCtrlId) { m_bBottom = true; }
};

// Moves with the bottom edge.
class CZyrECBottomMove : public CZyrECBottom
{
public:
    explicit CZyrECBottomMove(int nCtrlId) : CZyrECBottom(nCtrlId) { m_bMove = true; }
};

// Stretches right and down.
class CZyrECBottomRight : public CZyrEnlargeControl
{
public:
    explicit CZyrECBottomRight(int nCtrlId) : CZyrEnlargeControl(nCtrlId)
    {
        m_bRight = true;
        m_bBottom = true;
    }
};

// Moves right and down.
class CZyrECBottomRightMove : public CZyrECBottomRight
{
public:
    explicit CZyrECBottomRightMove(int nCtrlId) : CZyrECBottomRight(nCtrlId) { m_bMove = true; }
};

// Stretches to the right and moves down.
class CZyrECBottomRightMoveOnlyBottom : public CZyrECBottomRightMove
{
public:
    explicit CZyrECBottomRightMoveOnlyBottom(int nCtrlId) : CZyrECBottomRightMove(nCtrlId) { m_bStretchHorz = true; }
};
