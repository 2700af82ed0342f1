// The first-show check of the scene file. The scene is accepted only at its exact size and with the
// 3DS main chunk at its start; any other outcome becomes a Portuguese message that names the file,
// so the program can say why it stops instead of loading a file it does not know.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "SceneFiles.h"

// A path as the program keeps it ("0_ModMaps\DuZUVO.TGA") for this platform: NativePath of the
// working folder's layout, for Qt strings.
QString NativeFilePath(const QString& windowsPath);

// Empty when the file at path opens for reading, has exactly kSceneFileSize bytes and starts with
// the 3DS main chunk; otherwise the message for the user. A file that starts like a scene but holds
// nothing else passes: the load then gives an empty scene.
std::optional<QString> SceneFileProblem(const QString& path);

// 29727263 -> "29.727.263".
QString GroupThousands(std::int64_t value);
