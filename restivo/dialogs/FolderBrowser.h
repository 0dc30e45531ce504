#pragma once

#include <QString>

class ILiveUpdateUi;
class QWidget;

// Asks for the download folder; on a choice, `folder` becomes it and the answer is true.
bool BrowseForFolder(ILiveUpdateUi &ui, QWidget *owner, QString &folder);
