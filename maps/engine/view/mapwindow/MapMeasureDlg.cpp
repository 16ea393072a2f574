/*
 * Offers the view's scales in an editable combo box and zooms the view to the chosen one. The
 * handler keeps the scale in m_nScale as the selection changes, and ZoomView reads it after the
 * dialog closes with OK.
 */
#include "maps/engine/view/mapwindow/MapMeasureDlg.h"

#include "framework/ui/ZyrControls.h"
#include "framework/util/ZyrNumber.h"
#include "maps/engine/view/mapwindow/ZyrMapView.h"
#include "maps/engine/view/mapwindow/ZyrMapViewIds.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

CMapMeasureDlg::CMapMeasureDlg(CZyrMapView* view) : CZyrDialog(kDlgMapMeasure, view), m_pView(view)
{
    setWindowTitle(QStringLiteral("Nastavení měřítka"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Zvolte měřítko:  1 : ")));
    m_pCombo = new QComboBox;
    m_pCombo->setEditable(true);
    m_pCombo->setInsertPolicy(QComboBox::NoInsert);
    ZyrSetControlId(m_pCombo, kIdcMapMeasureScale);
    const std::vector<int>& scales = m_pView->GetScaleList();
    // The list is walked backwards, so its last scale becomes the first item.
    for (auto scale = scales.rbegin(); scale != scales.rend(); ++scale) {
        CZyrNumber number(0);
        number.SetValue(*scale);
        m_pCombo->addItem(number.Format());
    }
    // Nothing is chosen until the user chooses.
    m_pCombo->setCurrentIndex(-1);
    m_pCombo->setMinimumContentsLength(10);
    row->addWidget(m_pCombo, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Connected last, so filling the box and clearing its selection above cannot set a scale.
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnSelectionChanged(index); });
}

void CMapMeasureDlg::OnSelectionChanged(int index)
{
    CZyrNumber number(0);
    // The scale comes from the text, not from the list position, and any fraction is cut off
    // below: 2500.7 gives 2500.
    number.ParseText(index >= 0 ? m_pCombo->itemText(index) : m_pCombo->currentText());
    m_nScale = number.IsEmpty() ? 0 : int(std::trunc(number.GetValue()));
}

void CMapMeasureDlg::ZoomView(CZyrMapView& view)
{
    CMapMeasureDlg dialog(&view);
    // A scale of 0 means nothing was chosen, so OK alone leaves the view as it is.
    if (dialog.exec() == QDialog::Accepted && dialog.GetScale() > 0)
        view.ZoomTo(dialog.GetScale());
}
