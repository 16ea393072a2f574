/*
 * Splits a line into its fields in a single pass, resolving quotes on the way.
 */
#include "framework/util/ZyrCsvFile.h"

namespace {

constexpr QChar kSeparator = u';';
constexpr QChar kQuote = u'"';

} // namespace

bool CZyrCsvFile::ReadRecord(QStringList& fields)
{
    QString line;
    if (!ReadString(line) || line.isEmpty())
        return false;
    const qsizetype n = line.size();
    qsizetype pos = 0;
    qsizetype counter = 0;
    while (pos < n) {
        QString field;
        if (line[pos] == kQuote) {
            ++pos;
            while (pos < n) {
                // Inside quotes ";" is ordinary text, and only a quote not followed by another one
                // ends the field.
                if (line[pos] == kQuote) {
                    if (pos + 1 < n && line[pos + 1] == kQuote) {
                        field += kQuote;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                field += line[pos++];
            }
            pos += 2; // the closing quote and the separator after it
        } else {
            qsizetype separator = line.indexOf(kSeparator, pos);
            if (separator < 0)
                separator = n;
            field = line.mid(pos, separator - pos);
            // After the last field this lies beyond n, which ends the loop.
            pos = separator + 1;
        }
        // Entries of a reused list are overwritten in place, and the resize below cuts off those
        // left from a longer record.
        if (counter < fields.size())
            fields[counter] = field;
        else
            fields.append(field);
        ++counter;
    }
    fields.resize(counter);
    return true;
}
