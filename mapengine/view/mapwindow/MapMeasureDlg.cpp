#include "mapengine/view/mapwindow/MapMeasureDlg.h"

#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"

#include <QComboBox>
#include <cmath>
#include <limits>

namespace {

constexpr int kScaleChars = 10;

// A typed scale is taken as the user chooses, never added to the list.
QWidget* ScaleField(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(kScaleChars);
    return combo;
}

const CZyrFormDecl kDeclaration{
    .templateId = kDlgMapMeasure,
    .controls = {{.id = kIdcMapMeasureScale, .field = ScaleField, .label = "Zvolte měřítko:  1 : "}},
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Storno"},
        },
};

} // namespace

CMapMeasureDlg::CMapMeasureDlg(CZyrMapView* view) : CZyrDialog(kDeclaration, view)
{
    setWindowTitle(QStringLiteral("Nastavení měřítka"));
    QComboBox* combo = Combo();
    const std::vector<int>& scales = view->GetScaleList();
    for (auto scale = scales.rbegin(); scale != scales.rend(); ++scale) {
        CZyrNumber number(0);
        number.SetValue(*scale);
        combo->addItem(number.Format());
    }
    // Nothing is chosen until the user chooses.
    combo->setCurrentIndex(-1);
}

QComboBox* CMapMeasureDlg::Combo() const
{
    return static_cast<QComboBox*>(GetControl(kIdcMapMeasureScale));
}

bool CMapMeasureDlg::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdOk) {
        // Choosing an item puts its text into the edit, so the edit holds what the user sees.
        const QString text = Combo()->currentText().trimmed();
        CZyrNumber number(0);
        number.ParseText(text);
        const double value = number.IsEmpty() ? 0.0 : number.GetValue();
        if (!IsNumberInput(text) || value < 1.0 || value > double(std::numeric_limits<int>::max())) {
            ZyrWarn(QStringLiteral("Měřítko '") + text + QStringLiteral("' není kladné celé číslo !"));
            return true;
        }
        m_nScale = int(std::trunc(value));
    }
    return CZyrDialog::OnCommand(nId, argument);
}

void CMapMeasureDlg::ZoomView(CZyrMapView& view)
{
    CMapMeasureDlg dialog(&view);
    if (dialog.exec() == QDialog::Accepted && dialog.GetScale() > 0)
        view.ZoomTo(dialog.GetScale());
}
