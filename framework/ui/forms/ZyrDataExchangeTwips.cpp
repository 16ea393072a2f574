/*
 * Exchanges measurements held in twips and checks their range, with the largest int standing for
 * an unset value throughout.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrMeasureUnit.h"

#include <climits>

void DDX_Twips(CDataExchange* pDX, int nId, int& value)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        // Trimming first makes a control holding only blanks count as unset instead of reaching
        // the parser.
        const QString text = ZyrGetWindowText(control).trimmed();
        if (text.isEmpty()) {
            value = INT_MAX;
            return;
        }
        if (!ZyrParseMeasurement(text, value)) {
            ZyrShowMessage(EZyrMessage::Information, ZyrUiString(kStrBadMeasurement));
            pDX->Fail();
        }
    } else if (value != INT_MAX) {
        ZyrSetWindowText(control, ZyrPrintTwips(value));
    }
}

void DDV_TwipsRange(CDataExchange* pDX, int value, int nMin, int nMax)
{
    // Both limits are allowed: with 0 to 1440, the value 1440 passes and 1441 is refused. The
    // unset value needs its own test, as it would otherwise exceed nearly any maximum.
    if (!pDX->m_bSaveAndValidate || value == INT_MAX || (value >= nMin && value <= nMax))
        return;
    ZyrWarn(ZyrUiFormatString(kStrMeasurementRange, ZyrPrintTwips(nMin), ZyrPrintTwips(nMax)));
    pDX->Fail();
}
