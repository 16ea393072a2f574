#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

// The application's printer, which every report set prints on: the system's default printer, or
// without any a PDF printer (A4 portrait inside margins of kPdfMarginMm), so that printing works
// without print queues. Made on first use and kept, with what the print setup changed on it.
QPrinter* ZyrGetDefaultPrinter();
// Tests put another printer in place (none: no printer at all); the next use makes it anew.
void ZyrSetPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory);
// Tests put a system printer of that name in place that cannot be opened (its queue is gone).
void ZyrSetUnavailablePrinter(const QString& deviceName);
// The margins of the PDF printer's page, in millimetres: the usual ones, which any printer prints within.
constexpr double kPdfMarginMm = 10;
// A high-resolution PDF printer on an A4 page, which it prints inside its margins.
std::unique_ptr<QPrinter> ZyrCreatePdfPrinter();
// The printer can be opened: the PDF printer, or a printer the system knows by its name.
bool ZyrIsPrinterAvailable(const QPrinter& printer);
// The printer's name as the print dialogs show it; "Soubor PDF" for the PDF printer.
QString ZyrPrinterDeviceName(const QPrinter& printer);
