/*
 * Implements the file chooser interface over a parent window that can be replaced between dialogs.
 */
#pragma once

#include "platform/FileChooser.h"

#include <QPointer>

class QWidget;

// Real file dialogs for the running program, over `parent`.
class QtFileChooser : public IFileChooser
{
public:
    explicit QtFileChooser(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &folder, const QString &filter,
                     const QString &defaultSuffix) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;

private:
    // Becomes null when the widget is destroyed, so a later dialog opens without a parent instead
    // of over a dangling pointer.
    QPointer<QWidget> m_parent;
};
