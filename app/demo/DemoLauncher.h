// What divare-demo.exe does on Windows, where the desktop has no shell script to start: the demo
// site is written once under the user's application data, then the viewer opens there.
#pragma once

#include <QString>
#include <optional>

// The demo site's folder under the user's application data (%APPDATA% on Windows).
QString DemoSiteFolder(const QString& applicationData);

// Writes the demo site into folder unless its scene is already there. A schedule the planner has
// edited there is never replaced: the scene and maps are then written beside it. The message to show
// when the site cannot be written; nothing when it is ready.
std::optional<QString> PrepareDemoSite(const QString& folder);
