// What the viewer remembers for a site (a working folder) between runs, in the user's own
// settings file, never in the site's files: the status date the planner chose.
#pragma once

#include <QString>

#include "Values.h"

// The settings file: "divare/sites.ini" under the user's configuration folder.
QString SiteSettingsPath();

// The site is named by its folder; the same folder reached by another path is the same site.
// 0 when the planner chose none for it.
TDateTime RememberedStatusDate(const QString& siteFolder);
// 0 forgets the choice.
void RememberStatusDate(const QString& siteFolder, TDateTime statusDate);
