/*
 * Walks the program's windows and gathers the places where a control is cut or overlaps a
 * neighbour at the size the window opens with. The walk hands each frame to a callback, which
 * checks it as it stands and again after each tab page is turned to. Findings gather in one list
 * over all windows and are asserted once at the end, so a single run reports them together.
 */
#include "app/ZyrTemplateFrame.h"
#include "app/tests/ViewWalk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// The controls a user reads or types into; containers and the insides of lists are not among them.
bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

QString Describe(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    // Labels and buttons give their text, other controls an empty pair of quotes. The result also
    // serves as the sort key that orders a pair of overlapping controls.
    return QString::fromLatin1(widget->metaObject()->className()) + u" '"_s + text + u"' "_s + widget->objectName();
}

// What the user would not see whole: a one-line text wider than its control (tool buttons show their icons only),
// a text box lower than two lines.
QString Cut(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    // The ampersand marks a shortcut letter and takes no width of its own.
    const auto plain = [](QString text) { return text.remove(u'&'); };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = plain(label->text());
        // Wrapped, rich or multi-line text is passed over, since the advance of a single line says
        // nothing about its fit.
        if (!label->wordWrap() && label->textFormat() != Qt::RichText && !text.contains(u'\n') &&
            metrics.horizontalAdvance(text) > label->contentsRect().width() + 1)
            return u"cut"_s;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !qobject_cast<QToolButton*>(widget)) {
        const QString text = plain(button->text());
        // A push button 80 wide with a text of 75 counts as cut (75 + 6 > 80), one of 74 fits.
        // Other buttons also need room for an icon beside the text.
        const int padding = qobject_cast<QPushButton*>(widget) ? 6 : button->iconSize().width() + 8;
        if (!text.isEmpty() && metrics.horizontalAdvance(text) + padding > button->width())
            return u"cut"_s;
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        // The viewport leaves out the frame and scroll bars: with a line spacing of 15, anything
        // under 30 is reported.
        if (area->viewport()->height() < 2 * metrics.lineSpacing())
            return u"lower than two lines"_s;
    }
    return QString();
}

class GeometryWalkTest : public ViewWalkBase
{
protected:
    // The visible controls of the frame as they stand: cut texts, titles and overlapping neighbours.
    void CheckFrame(CZyrTemplateFrame* frame, int templateId)
    {
        const QString where = QString::number(templateId) + u' ';
        for (QWidget* widget : frame->findChildren<QWidget*>()) {
            // The insert comes last, so a control on a hidden page is not marked as seen and is
            // still checked once its page is shown.
            if (!widget->isVisible() || !IsControl(widget) || !m_seen.insert(widget).second)
                continue;
            ++m_nControls;
            if (const QString cut = Cut(widget); !cut.isEmpty())
                m_failures << where + Describe(widget) + u' ' + cut;
            for (QObject* child : widget->parentWidget()->children()) {
                auto* neighbour = qobject_cast<QWidget*>(child);
                if (!neighbour || neighbour == widget || !neighbour->isVisible() || !IsControl(neighbour))
                    continue;
                // Siblings share their parent's coordinates, so the rectangles compare directly.
                // An overlap of up to 2 pixels in either direction is tolerated.
                const QRect both = widget->geometry().intersected(neighbour->geometry());
                // A pair can be met from both sides; the ordering lets only one of them report it.
                if (both.width() > 2 && both.height() > 2 && Describe(widget) < Describe(neighbour))
                    m_failures << where + Describe(widget) + u" overlaps "_s + Describe(neighbour);
            }
        }
        for (QGroupBox* group : frame->findChildren<QGroupBox*>())
            if (group->isVisible() && group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
                m_failures << where + u"group '"_s + group->title() + u"' cut"_s;
    }

    QStringList m_failures;
    std::set<QWidget*> m_seen;
    int m_nControls = 0;
};

TEST_P(GeometryWalkTest, EveryWindowShowsItsControlsWholeAtItsFirstSize)
{
    int frames = 0;
    WalkEveryTemplate([&](CZyrTemplateFrame* frame, int templateId) {
        ++frames;
        // Widget addresses may be reused by a later window, so the set holds for one window only.
        m_seen.clear();
        CheckFrame(frame, templateId);
        // The other pages of every tab widget, each as the user turns to it.
        for (QTabWidget* tabs : frame->findChildren<QTabWidget*>()) {
            for (int page = 1; tabs->isVisible() && page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                // Lets the turned page finish its pending layout before its geometry is read.
                QApplication::processEvents();
                CheckFrame(frame, templateId);
            }
        }
    });
    std::cout << "[ walk     ] " << frames << " windows, " << m_nControls << " controls\n";
    // A walk that reached no control would otherwise pass with an empty list.
    EXPECT_GT(m_nControls, 0);
    // Group titles are not tracked in m_seen, so a cut one is added again on every page turn.
    m_failures.removeDuplicates();
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(u'\n').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(GeometryWalkTest);

} // namespace
