#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The edge of a sheet that no printer is sure to print in.
constexpr double kPrintableEdgeMm = 10;

// A page of a PDF as pdftoppm renders it in grey: a byte a pixel, row after row, 0 black to 255 white; no pixels
// when pdftoppm wrote no grey picture of it.
struct SPdfGreyPage
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

// The PDF's pages rendered at the resolution, in their order; none when pdftoppm rendered none.
inline QList<SPdfGreyPage> PdfGreyPages(const QString& pdf, int dotsPerInch)
{
    const QTemporaryDir folder;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dotsPerInch), pdf,
                       folder.filePath(QStringLiteral("p"))});
    QList<SPdfGreyPage> pages;
    for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        const QByteArray pgm = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // "P5", the width, the height and the largest value, each after white space, then a byte a pixel.
        const QList<QByteArray> header = pgm.left(64).simplified().split(' ');
        const int width = header.value(1).toInt();
        const int height = header.value(2).toInt();
        const qsizetype start = pgm.size() - qsizetype(width) * height;
        if (header.value(0) != "P5" || width <= 0 || height <= 0 || start < 0)
            pages.append(SPdfGreyPage());
        else
            pages.append({.width = width, .height = height, .pixels = pgm.mid(start)});
    }
    return pages;
}

// What a PDF draws outside its pages' margins, one line a fault naming the page: each word that pdftotext places
// there, and the box of every mark (a border, a line, a letter) that the page rendered by pdftoppm shows there. A
// mark may spill a point over the margin's edge, as a border drawn on it does. Empty when all stands inside.
inline QStringList PdfMarginFaults(const QString& pdf, double marginMm)
{
    constexpr double kPointsPerMm = 72 / 25.4;
    const double margin = marginMm * kPointsPerMm;
    const auto mm = [](double points) { return QString::number(points / kPointsPerMm, 'f', 1); };
    QStringList faults;

    QProcess words;
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    words.waitForFinished(60000);
    static const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression wordBox(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    QRectF inside;
    for (const QString& line : QString::fromUtf8(words.readAllStandardOutput()).split(u'\n')) {
        if (const QRegularExpressionMatch m = pageBox.match(line); m.hasMatch()) {
            ++page;
            inside = QRectF(QPointF(margin, margin),
                            QPointF(m.captured(1).toDouble() - margin, m.captured(2).toDouble() - margin));
        } else if (const QRegularExpressionMatch w = wordBox.match(line); w.hasMatch()) {
            const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                             QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
            // A glyph's box may pass its advance by a hair: a word set against the margin stands inside.
            if (!inside.adjusted(-1, -1, 1, 1).contains(box))
                faults << QStringLiteral("page %1: the word '%2' at %3-%4 mm across, %5-%6 mm down")
                              .arg(page)
                              .arg(w.captured(5), mm(box.left()), mm(box.right()), mm(box.top()), mm(box.bottom()));
        }
    }

    // At 72 dots an inch a pixel is a point; anything darker than the paper's white is a mark.
    const QList<SPdfGreyPage> images = PdfGreyPages(pdf, 72);
    if (images.isEmpty())
        faults << QStringLiteral("pdftoppm rendered no page of %1").arg(pdf);
    page = 0;
    for (const SPdfGreyPage& image : images) {
        ++page;
        const int width = image.width;
        const int height = image.height;
        if (image.pixels.isEmpty()) {
            faults << QStringLiteral("page %1: pdftoppm wrote no grey picture").arg(page);
            continue;
        }
        const QRect allowed =
            QRectF(QPointF(margin - 1, margin - 1), QPointF(width - margin + 1, height - margin + 1)).toAlignedRect();
        QRect marks;
        for (int y = 0; y < height; ++y) {
            const uchar* row = reinterpret_cast<const uchar*>(image.pixels.constData() + qsizetype(y) * width);
            for (int x = 0; x < width; ++x)
                if (row[x] < 240 && !allowed.contains(x, y))
                    marks |= QRect(x, y, 1, 1);
        }
        if (!marks.isEmpty())
            faults << QStringLiteral("page %1: marks in the margin within %2-%3 mm across, %4-%5 mm down")
                          .arg(page)
                          .arg(mm(marks.left()), mm(marks.right() + 1), mm(marks.top()), mm(marks.bottom() + 1));
    }
    return faults;
}
