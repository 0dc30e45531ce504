/*
 * A list widget that can carry an owner pointer and an integer.
 */
#include "ostrel/SubListBox.h"

CSubListBox::CSubListBox(QWidget *parent) : QListWidget(parent) {}

CSubListBox::CSubListBox(QWidget *owner, int value, QWidget *parent)
    : QListWidget(parent), m_owner(owner), m_value(value)
{
}

CSubListBox::~CSubListBox() = default;
