#pragma once

#include <QLabel>

// The static control of the framework's dialogs; the base of its picture control.
class CZyrStatic : public QLabel
{
public:
    using QLabel::QLabel;
};
