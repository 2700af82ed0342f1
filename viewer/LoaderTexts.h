// The loader's texts for display: UTF-8 messages that may carry scene names as Windows-1252 bytes.
#pragma once

#include <QString>
#include <string_view>

// Valid UTF-8 is taken as it is, anything else is read as Windows-1252.
QString TextFromLoader(std::string_view bytes);
// A scene name (Windows-1252 bytes) for display.
QString NameForDisplay(std::string_view name);
