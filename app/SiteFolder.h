// The site folder named on the command line becomes the working folder, so that every relative
// path the viewer keeps (scene, schedule, maps, the save dialogs' start) means what it means when
// the program is started inside that folder.
#pragma once

#include <QString>
#include <optional>

// Makes folder the current folder. Empty when it did; otherwise the missing-scene message for the
// scene that folder would hold, which names the folder.
std::optional<QString> EnterSiteFolder(const QString& folder);
