/*
 * Lets a test run the document's file prompts without a window. Answers left unset are null
 * strings or a null image, suggested paths are ignored, and only order warnings, title updates and
 * macro prompts leave a record.
 */
#pragma once

#include "virevevo/document/LayoutFileShell.h"

#include <QColor>
#include <QStringList>

// Answers the prompts from its members and records what the document asked.
class FakeLayoutShell : public ILayoutFileShell
{
public:
    void ShowOrderWarnings() override { ++orderWarnings; }
    void UpdateTitle(bool named) override { titles << named; }
    QString PromptLayoutPath(const QString &) override { return layoutAnswer; }
    QString PromptJpegPath(const QString &) override { return jpegAnswer; }
    QString PromptMacroPath(const QString &) override
    {
        ++macroPrompts;
        return macroAnswer;
    }
    QImage CapturePanel() override { return picture; }

    int orderWarnings = 0;
    QList<bool> titles;
    QString layoutAnswer;
    QString jpegAnswer;
    int macroPrompts = 0;
    QString macroAnswer;
    QImage picture;
};
