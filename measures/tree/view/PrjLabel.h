#pragma once

#include <QString>
#include <array>

// The column values of one tree row that the label formats read; a derived tree fills them.

// Fifteen texts of a project or of an edge, each kind with its own places.
struct CPrjNodeLabel
{
    enum EProject
    {
        kName,
        kNote,
        kCode,
        kState,
        kFirstStartDate,
        kFirstEndDate,
        kFirstStart,
        kFirstEnd,
        kFirstSpan,
        kLastStartDate,
        kLastEndDate,
        kLastStart,
        kLastEnd,
        kLastSpan,
        kDelay,
    };
    enum EEdge
    {
        kStartNode,
        kEndNode,
        kProjectStartNode,
        kProjectEndNode,
        kEdgeName,
        kEdgeNote,
        kEdgeCode,
        kStartDate,
        kEndDate,
        kStart,
        kEnd,
        kEdgeDelay,
        kSpan,
        kEdgeState,
        kTaskCode,
    };

    std::array<QString, 15> texts;
    // The tree shows events (dates) rather than measures (times).
    bool events = false;
};

struct CPrjForceLabel
{
    QString code;
    QString name;
    QString quantity;
    QString kind;
    QString personName;
    QString personCode;
    QString organisation;
    QString unit;
    QString function;
};

struct CPrjNeedLabel
{
    QString code;
    QString name;
    QString quantity;
    QString kind;
    QString measureUnit;
    QString means;
    QString organisation;
    QString unit;
};

QString FormatPrjLabel(const CPrjNodeLabel& label);
QString FormatEdgeLabel(const CPrjNodeLabel& label);
QString FormatForceNeedLabel(const CPrjForceLabel& label);
QString FormatMeansNeedLabel(const CPrjNeedLabel& label);
