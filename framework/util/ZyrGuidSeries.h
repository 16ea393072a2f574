#pragma once

#include <QString>
#include <QtGlobal>

// The GUIDs of the rows of one bulk write, in the form of NewGuidString: the first one random from
// the system's source, each next one the one before plus one in its last 62 bits. A unique index
// then takes a batch's GUIDs at neighbouring places instead of one random page per row, and the
// system's source is asked once per series instead of once per row. A series stays as unique as
// random GUIDs are: its 60 random leading bits would have to match another GUID's first.
class CZyrGuidSeries
{
public:
    CZyrGuidSeries();
    // A series that starts at the GUID of these two halves, as read from left to right (the
    // version and variant bits are set over them).
    CZyrGuidSeries(quint64 high, quint64 low);

    // The next GUID of the series, the first one on the first call.
    QString Next();

private:
    quint64 m_nHigh;
    quint64 m_nLow;
};
