#include "measures/tree/view/PrjLabel.h"

namespace {

constexpr qsizetype kLabelLength = 255;
const QString kEllipsis = QStringLiteral("...");

// A delay of "0" is not shown.
QString Delay(const QString& delay)
{
    return delay == QStringLiteral("0") ? QString() : delay;
}

// "Zač: start, Trv: span, Kon: end", each part only when it has a value.
QString PlanLine(const QString& start, const QString& span, const QString& end)
{
    QString line;
    if (!start.isEmpty())
        line += QStringLiteral("Zač: ") + start;
    if (!span.isEmpty())
        line += QStringLiteral(", Trv: ") + span;
    if (!end.isEmpty())
        line += QStringLiteral(", Kon: ") + end;
    return line;
}

// The state mark of an event tree.
QString StateMark(const QString& state)
{
    switch (state.trimmed().toInt()) {
    case 1:
        return QStringLiteral("+ ");
    case 2:
        return QStringLiteral("* ");
    default:
        return QString();
    }
}

// The name in front of the text, cut so that both fit in 255 characters.
QString WithName(const QString& name, const QString& text)
{
    if (name.size() + text.size() <= kLabelLength)
        return name + text;
    const qsizetype room = std::max<qsizetype>(0, kLabelLength - kEllipsis.size() - text.size());
    return name.left(room) + kEllipsis + text;
}

// "name (code), " or "(code), ".
QString NeedHead(const QString& name, const QString& code)
{
    return (name.isEmpty() ? QString() : name + u' ') + u'(' + code + QStringLiteral("), ");
}

QString Organisation(const QString& organisation, const QString& unit)
{
    if (!organisation.isEmpty())
        return QStringLiteral(" *** ") + organisation + (unit.isEmpty() ? QString() : QStringLiteral(", ") + unit);
    if (!unit.isEmpty())
        return QStringLiteral(" *** ") + unit;
    return QString();
}

} // namespace

QString FormatPrjLabel(const CPrjNodeLabel& label)
{
    using P = CPrjNodeLabel;
    const auto& t = label.texts;
    QString text = QStringLiteral(" (") + t[P::kCode] + QStringLiteral(") \\\\\\ ");
    if (label.events)
        text = StateMark(t[P::kState]) + text;
    const QString first = label.events ? PlanLine(t[P::kFirstStartDate], t[P::kFirstSpan], t[P::kFirstEndDate])
                                       : PlanLine(t[P::kFirstStart], t[P::kFirstSpan], t[P::kFirstEnd]);
    const QString last = label.events ? PlanLine(t[P::kLastStartDate], t[P::kLastSpan], t[P::kLastEndDate])
                                      : PlanLine(t[P::kLastStart], t[P::kLastSpan], t[P::kLastEnd]);
    if (!last.isEmpty() && last != first)
        text += QStringLiteral(" Nejdříve: ") + first + QStringLiteral(" \\\\\\ Nejpozději: ") + last;
    else
        text += u' ' + first;
    if (const QString delay = Delay(t[P::kDelay]); !delay.isEmpty())
        text += QStringLiteral(", Zpo: ") + delay;
    text = WithName(t[P::kName], text);
    if (!t[P::kNote].isEmpty())
        text += QStringLiteral(" \\\\\\ Pozn: ") + t[P::kNote];
    return text;
}

QString FormatEdgeLabel(const CPrjNodeLabel& label)
{
    using E = CPrjNodeLabel;
    const auto& t = label.texts;
    const bool spans = t[E::kStartNode] == t[E::kProjectStartNode] && t[E::kEndNode] == t[E::kProjectEndNode];
    QString text =
        QStringLiteral(" (") + t[E::kEdgeCode] + QStringLiteral(") *") + (spans ? u'=' : u'*') + QStringLiteral("* ");
    const QString& start = label.events ? t[E::kStartDate] : t[E::kStart];
    const QString& end = label.events ? t[E::kEndDate] : t[E::kEnd];
    if (!start.isEmpty())
        text += QStringLiteral(" Zač: ") + start;
    if (!t[E::kSpan].isEmpty())
        text += QStringLiteral(", Trv: ") + t[E::kSpan];
    if (!end.isEmpty())
        text += QStringLiteral(", Kon: ") + end;
    if (const QString delay = Delay(t[E::kEdgeDelay]); !delay.isEmpty())
        text += QStringLiteral(", Zpo: ") + delay;
    if (label.events)
        text = StateMark(t[E::kEdgeState]) + text;
    if (t[E::kTaskCode].trimmed().toInt() == 1)
        text += QStringLiteral(", (D)");
    text = WithName(t[E::kEdgeName], text);
    if (!t[E::kEdgeNote].isEmpty())
        text += QStringLiteral(" *** Pozn: ") + t[E::kEdgeNote];
    return text;
}

QString FormatForceNeedLabel(const CPrjForceLabel& label)
{
    QString text = NeedHead(label.name, label.code) + label.kind + QStringLiteral(": ") + label.quantity +
                   QStringLiteral(" prac.");
    const QString function = label.function.isEmpty() ? QString() : QStringLiteral(", ") + label.function;
    if (!label.personName.isEmpty())
        text += QStringLiteral(" *** ") + label.personName + QStringLiteral(" (") + label.personCode + u')' + function;
    else if (!label.personCode.isEmpty())
        text += QStringLiteral(" *** (") + label.personCode + u')' + function;
    else if (!label.function.isEmpty())
        text += QStringLiteral(" *** ") + label.function;
    return text + Organisation(label.organisation, label.unit);
}

QString FormatMeansNeedLabel(const CPrjNeedLabel& label)
{
    QString text = NeedHead(label.name, label.code) + label.kind + QStringLiteral(": ") + label.quantity + u' ' +
                   label.measureUnit;
    if (!label.means.isEmpty())
        text += QStringLiteral(" *** ") + label.means;
    return text + Organisation(label.organisation, label.unit);
}
