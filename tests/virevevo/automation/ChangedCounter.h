#pragma once

#include <QObject>

// Counts the item's Changed signals the host receives.
class ChangedCounter : public QObject
{
    Q_OBJECT
public:
    int count = 0;
public Q_SLOTS:
    void changed() { ++count; }
};
