#pragma once

#include <QString>

#include <map>
#include <memory>

class CVirevevoDoc;
class TemporaryPrivateFolder;

// The pictures saved in layouts, written for a viewer of the user's to show: each under
// its name in a private folder of its own in the folder for temporary files, kept with the
// object so that a viewer that opens one late still finds it, and removed with it.
class ReviewedPictures
{
public:
    ReviewedPictures();
    ~ReviewedPictures();
    ReviewedPictures(const ReviewedPictures &) = delete;
    ReviewedPictures &operator=(const ReviewedPictures &) = delete;

    // Writes the picture saved in the layout at `layout`: the path a viewer reads it at.
    // Empty where there is nothing to show (the document has said why it could not read
    // one), or with `error` set to why no folder could be made for it.
    QString Write(CVirevevoDoc &doc, const QString &layout, QString *error);

private:
    std::map<QString, std::unique_ptr<TemporaryPrivateFolder>> m_folders;
};
