#pragma once

#include <QString>

// What an area-text dialog answers on OK: whether the host accepted the new text, and
// the text. The dialog has already written the area it was opened on.
struct SAreaTextAnswer
{
    bool accepted = false;
    QString text;
};
