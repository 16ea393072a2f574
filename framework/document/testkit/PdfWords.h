#pragma once

#include "framework/document/testkit/PdfMargins.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

// A word that pdftotext reads off a page, its box in points from the page's top left corner.
struct SPdfWord
{
    int page = 0;
    QString text;
    QRectF box;
};

// The words of the PDF in pdftotext's reading order, page by page (counted from 1).
inline std::vector<SPdfWord> PdfWords(const QString& pdf)
{
    QProcess words;
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    words.waitForFinished(60000);
    static const QRegularExpression pageStart(QStringLiteral("<page "));
    static const QRegularExpression wordBox(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<SPdfWord> result;
    int page = 0;
    for (const QString& line : QString::fromUtf8(words.readAllStandardOutput()).split(u'\n')) {
        if (pageStart.match(line).hasMatch())
            ++page;
        else if (const QRegularExpressionMatch w = wordBox.match(line); w.hasMatch())
            result.push_back({.page = page,
                              .text = w.captured(5)
                                          .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                                          .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                          .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                          .replace(QStringLiteral("&quot;"), QStringLiteral("\"")),
                              .box = QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                            QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return result;
}

// The words of the PDF that a border runs through or that stand over another word, one line a fault naming the page.
// The pages are rendered by pdftoppm at 144 dots an inch: a border through a word is a line of pixels darker than the
// paper across the word's letters that goes on beyond its box at both ends, which no letter's stroke does, and is thin,
// as a cell's fill is not.
inline QStringList PdfWordsCutOrOverlapping(const QString& pdf)
{
    constexpr double kPixelsPerPoint = 2;
    // How far beyond a word's box a line must run, in pixels, and how dark its pixels are.
    constexpr int kBeyond = 3;
    constexpr int kDark = 235;
    // How far from a line its side is looked at, in pixels.
    constexpr int kAside = 4;
    const std::vector<SPdfWord> words = PdfWords(pdf);
    QStringList faults;
    const auto where = [](const SPdfWord& word) {
        return QStringLiteral("page %1: '%2' at %3-%4 pt across, %5 pt down")
            .arg(word.page)
            .arg(word.text)
            .arg(word.box.left(), 0, 'f', 1)
            .arg(word.box.right(), 0, 'f', 1)
            .arg(word.box.top(), 0, 'f', 1);
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const QRectF a = words[i].box.adjusted(0.5, 0.5, -0.5, -0.5);
        for (size_t j = i + 1; j < words.size(); ++j) {
            if (words[j].page == words[i].page && a.intersects(words[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
                faults << where(words[i]) + QStringLiteral(" overlaps '") + words[j].text + QLatin1Char('\'');
        }
    }

    const QList<SPdfGreyPage> images = PdfGreyPages(pdf, 144);
    for (int page = 1; page <= int(images.size()); ++page) {
        const SPdfGreyPage& image = images[page - 1];
        const int width = image.width;
        const int height = image.height;
        if (image.pixels.isEmpty()) {
            faults << QStringLiteral("page %1: pdftoppm wrote no grey picture").arg(page);
            continue;
        }
        const auto dark = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < width && y < height && uchar(image.pixels[qsizetype(y) * width + x]) < kDark;
        };
        for (const SPdfWord& word : words) {
            if (word.page != page)
                continue;
            const int left = int(word.box.left() * kPixelsPerPoint);
            const int right = int(word.box.right() * kPixelsPerPoint);
            const int top = int(word.box.top() * kPixelsPerPoint);
            const int bottom = int(word.box.bottom() * kPixelsPerPoint);
            // A line is thin: beside it, a little further off, the paper or a fill shows through somewhere.
            const auto column = [&](int x) {
                for (int y = top - kBeyond; y <= bottom + kBeyond; ++y)
                    if (!dark(x, y))
                        return false;
                return true;
            };
            const auto row = [&](int y) {
                for (int x = left - kBeyond; x <= right + kBeyond; ++x)
                    if (!dark(x, y))
                        return false;
                return true;
            };
            bool cut = false;
            for (int x = left + 2; x <= right - 2 && !cut; ++x)
                cut = column(x) && (!column(x - kAside) || !column(x + kAside));
            // pdftotext's box holds the font's whole ascent: a line through the letters crosses their middle.
            for (int y = top + (bottom - top) * 2 / 5; y <= bottom - (bottom - top) / 4 && !cut; ++y)
                cut = row(y) && (!row(y - kAside) || !row(y + kAside));
            if (cut)
                faults << where(word) + QStringLiteral(" has a border running through it");
        }
    }
    return faults;
}
