#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the wait cursor while a save, a requery, a delete or a move runs.
class CZyrWaitCursor
{
public:
    CZyrWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CZyrWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    CZyrWaitCursor(const CZyrWaitCursor&) = delete;
    CZyrWaitCursor& operator=(const CZyrWaitCursor&) = delete;
};
