/*
 * Keeps one printer in a state shared by the whole process and answers questions of name and
 * availability about a printer handed in. ZyrGetDefaultPrinter makes the kept one on first use,
 * from the factory if one is set, else from the system's default printer or as a PDF printer.
 * Setting a factory destroys the kept printer, so a pointer from an earlier call must not be used
 * afterwards.
 */
#include "framework/report/ZyrReportPrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct SPrinterState
{
    std::function<std::unique_ptr<QPrinter>()> factory;
    std::unique_ptr<QPrinter> printer;
    // Kept apart from the pointer, since a factory may return null; testing the pointer alone
    // would run the factory on each call.
    bool made = false;
    QString unavailableName;
};

SPrinterState& State()
{
    static SPrinterState state;
    return state;
}

std::unique_ptr<QPrinter> CreateSystemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return ZyrCreatePdfPrinter();
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace

std::unique_ptr<QPrinter> ZyrCreatePdfPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // A file has no unprintable edge of its own; the page keeps the margins a printer it is printed on needs.
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                       QPageLayout::Millimeter));
    return printer;
}

QPrinter* ZyrGetDefaultPrinter()
{
    SPrinterState& state = State();
    if (!state.made) {
        state.printer = state.factory ? state.factory() : CreateSystemPrinter();
        state.made = true;
    }
    return state.printer.get();
}

void ZyrSetPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory)
{
    SPrinterState& state = State();
    state.factory = std::move(factory);
    state.printer.reset();
    state.made = false;
    state.unavailableName.clear();
}

void ZyrSetUnavailablePrinter(const QString& deviceName)
{
    // The name goes in second, because setting the factory clears it.
    ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
    State().unavailableName = deviceName;
}

namespace {

bool IsUnavailable(const QPrinter& printer)
{
    const SPrinterState& state = State();
    // Compares addresses, so only the kept printer counts as unavailable; another printer object
    // is judged on its own, even under the same name.
    return !state.unavailableName.isEmpty() && &printer == state.printer.get();
}

} // namespace

QString ZyrPrinterDeviceName(const QPrinter& printer)
{
    if (IsUnavailable(printer))
        return State().unavailableName;
    return printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("Soubor PDF") : printer.printerName();
}

bool ZyrIsPrinterAvailable(const QPrinter& printer)
{
    if (IsUnavailable(printer))
        return false;
    return printer.outputFormat() == QPrinter::PdfFormat || !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}
