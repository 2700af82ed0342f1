// Qt's own texts (the save dialog, its question before replacing a file, the buttons of message
// boxes) in Portuguese, like every other text the planner reads.
#pragma once

#include <QTranslator>

// Loads Qt's Brazilian Portuguese texts into translator and installs it for the application; false
// when they are not installed on this machine (Qt's English texts stay).
bool InstallQtTexts(QTranslator& translator);
