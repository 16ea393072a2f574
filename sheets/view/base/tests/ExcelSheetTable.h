#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// One standardised table as data/Sheets.txt lists it: its number, sheet code, caption and column headers.
struct SExcelSheetTableRow
{
    int number = 0;
    QString code{};
    QString caption{};
    QStringList headers{};
};

// The standardised tables in the order the exchange processes them.
inline QList<SExcelSheetTableRow> ReadExcelSheetTable()
{
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/data/Sheets.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QList<SExcelSheetTableRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        if (line.startsWith(u'\t')) {
            if (!rows.isEmpty())
                rows.back().headers = line.mid(1).split(u'\t');
            continue;
        }
        const QStringList fields = line.split(u'\t');
        rows.push_back({.number = fields.value(0).toInt(), .code = fields.value(1), .caption = fields.value(2)});
    }
    return rows;
}
