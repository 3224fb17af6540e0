#pragma once

#include <QStringList>
#include <string>

namespace forms {

// Turns the design's "description|patterns|description|patterns" filter into
// Qt's name filters. The description is shown as written; the patterns match
// upper and lower case alike, so PHOTO.JPG is offered beside photo.jpg.
QStringList ToQtNameFilters(const std::string& filter);

}  // namespace forms
