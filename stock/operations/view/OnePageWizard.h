#pragma once

#include <functional>

class CZyrPropertyPageEx;
class CZyrPropertySheetEx;
class QObject;

// A wizard of one page over the calling window, the page offering Finish only.
class COnePageWizard
{
public:
    // Runs the sheet to its end and answers its result; the tests answer it themselves.
    using SheetRunner = std::function<int(CZyrPropertySheetEx&)>;

    // True when the user finished the page; the page outlives the sheet.
    static bool Run(CZyrPropertyPageEx& page, int captionId, QObject* callingWindow, const SheetRunner& run = {});
};
