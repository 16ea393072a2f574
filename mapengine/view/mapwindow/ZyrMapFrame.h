#pragma once

class CZyrFrameWnd;
class QLabel;
class QWidget;

// Equips the frame of a map view: the status bar with the prompt pane and the panes of the
// coordinates (1), the scale (2, at most 180 pixels wide) and the measure (3), and one row of
// tool bars at the top, main, page, step and insert, with the view's commands.
class CZyrMapFrame
{
public:
    // False when a bar could not be built.
    static bool Create(CZyrFrameWnd& frame);
    // Pane 1-3 of a map frame; null for another window.
    static QLabel* GetPane(const QWidget* frame, int pane);
};
